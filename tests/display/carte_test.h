// A model with both pictures on recording surfaces (1000 x 800 pixels) and
// the window's menus, to which tests add nodes by world position.
#pragma once

#include <string>

#include "display/commandes_vyrzek.h"
#include "display/menus_vyrzek.h"
#include "display/vue.h"
#include "platform/texte.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

struct TCarteTest : TModeleTest {
  TSurfaceTest ima{1000, 800};
  TSurfaceTest imaVec{1000, 800};

  TCarteTest() {
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    m.Affichage.CoeffZoom = 1;
    m.Affichage.AbscisseZoom = 0;
    m.Affichage.OrdonnéeZoom = 800;
    m.Affichage.NoeudCentreRotation = "";
    DeclareMenusVyrZek(m.Menus);
    InstalleCommandesVyrZek(m);
    // The full redraw draws the road arcs and the nodes' circles.
    m.Options.chkRedessAfficheNoeuds = 1;
  }

  // Returns the node's index; its code is the index unless given.
  int Noeud(float x, float y, double code = 0, float z = 0) {
    TNoeud n;
    n.Nom = "N" + std::to_string(m.NbNoeuds + 1);
    n.Code = code != 0 ? code : m.NbNoeuds + 1;
    n.X = x, n.Y = y, n.Z = z;
    n.Dessine = true;
    m.Noeuds.push_back(n);
    m.OrdreNoeuds.push_back(static_cast<int16_t>(m.NbNoeuds + 1));
    return ++m.NbNoeuds;
  }

  // A two-way road between two nodes.
  void Arc(int de, int vers) {
    TArc a;
    a.dblCodeDe = m.Noeuds[de].Code;
    a.dblCodeVers = m.Noeuds[vers].Code;
    a.IndiceDe = static_cast<int16_t>(de);
    a.IndiceVers = static_cast<int16_t>(vers);
    a.Mode = m.ModeRoute70VI().Code;
    a.Longueur = 10;
    m.Arcs.push_back(a);
    ++m.NbArcs;
  }

  void Projette() { ProjetteNoeuds(m); }
  const TNoeud& N(int i) const { return m.Noeuds[i]; }

  // How many strokes of that kind the bitmap picture holds.
  int Traits(const std::string& genre) const {
    int n = 0;
    for (const TTrait& t : ima.traits) n += t.genre == genre;
    return n;
  }
};

// Trains through a few stations, built by listing their stops, for the
// node timetable, direction and connection tests. Nodes are coded 1..n and
// named as given; every train runs "Corail 110" unless told otherwise.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "editing/clic_carte.h"
#include "editing/etat_edition.h"
#include "model/modes.h"
#include "support/graphe_test.h"
#include "timetables/commandes_horaires_noeuds.h"
#include "timetables/horaires_noeuds.h"

struct TReseauCorrespondances : TGrapheTest {
  int16_t corail = 0, ferry = 0, bus = 0, marche = 0, route = 0;

  explicit TReseauCorrespondances(std::initializer_list<const char*> noms)
      : TGrapheTest(static_cast<int>(noms.size())) {
    int i = 0;
    for (const char* nom : noms) m.Noeuds[static_cast<std::size_t>(++i)].Nom = nom;
    corail = m.TableModes[kModeCorail110].Code;
    ferry = m.TableModes[kModeFerry37].Code;
    bus = m.TableModes[kModeBus25].Code;
    marche = m.TableModes[kModeMarche5].Code;
    route = m.TableModes[kModeRoute70VI].Code;
    m.Dialogues.ModifArcs.listeModes.Elements = {"Corail 110", "Ferry 37", "Bus 25"};
    m.Dialogues.ModifArcs.listeModes.Selection = 0;
    InstalleEditeurs(m);
    InstalleHorairesNoeuds(m);
    ChangeEtatEdition(m, "Noeuds");
  }

  // A train calling at `arrets` (node indices), leaving the first at
  // `depart` and taking `pas` minutes a leg; its arcs in running order.
  std::vector<int32_t> Train(int32_t numero, std::initializer_list<int> arrets, int16_t depart, int16_t pas = 10,
                             int16_t mode = 0) {
    std::vector<int32_t> arcs;
    const int* p = arrets.begin();
    for (int16_t h = depart; p + 1 != arrets.end(); ++p, h = static_cast<int16_t>(h + pas)) {
      const int32_t k = Arc(p[0], p[1], mode != 0 ? mode : corail, h, static_cast<int16_t>(h + pas));
      TArc& a = m.Arcs[static_cast<std::size_t>(k)];
      a.NumeroLigne = numero;
      a.Oriente = true;
      a.Temps = pas;
      a.Jours = "1111111";
      arcs.push_back(k);
    }
    MarqueGrapheModifie(m);
    return arcs;
  }
  // An untimetabled arc, both ways unless `oriente`.
  int32_t Permanent(int de, int vers, int16_t mode, bool oriente = false, int32_t flux = 0) {
    const int32_t k = Arc(de, vers, mode);
    m.Arcs[static_cast<std::size_t>(k)].Oriente = oriente;
    m.Arcs[static_cast<std::size_t>(k)].NumeroLigne = flux;
    MarqueGrapheModifie(m);
    return k;
  }
  void Mode(int position) { m.Dialogues.ModifArcs.listeModes.Selection = position; }
  void Noeud(int i) { m.Editeurs.ModifNoeuds.ListeModifiable1 = i; }

  TEtatHorairesNoeuds& Fenetre() { return m.HorairesNoeuds.frmHorairesNoeuds; }
  static std::vector<std::string> Textes(const TListeHoraires& l) {
    std::vector<std::string> v;
    for (const TLigneHoraire& ligne : l.Lignes) v.push_back(ligne.Texte);
    return v;
  }
  std::vector<std::string> Departs() { return Textes(Fenetre().ListeDéparts); }
  std::vector<std::string> Arrivees() { return Textes(Fenetre().ListeArrivées); }
  // The node editor's timetable button on node i.
  void Horaires(int i) {
    Noeud(i);
    HorairesNoeudDepuisEditeur(m);
  }
  // "Correspond." at node i with the margin typed.
  void Correspond(int i, const std::string& marge = "30") {
    Horaires(i);
    Fenetre().MargeMin = marge;
    frmHorairesNoeuds_btnAnalyseCorres_Click(m);
  }
  // What "Correspond." appended to each arrival line.
  std::vector<std::string> Annotations() {
    std::vector<std::string> v;
    for (const std::string& t : Arrivees()) v.push_back(t.substr(t.rfind(')') + 1));
    return v;
  }
};

// A generated network written as a node file and an arc file, for loads of
// realistic size: nodes on a grid, roads both ways, one-way streets (mostly
// in opposite pairs, some alone), timetabled trains and buses.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/texte.h"

struct TReseauGenere {
  std::string FichierNoeuds;
  std::string FichierArcs;
};

inline std::string LigneNoeudGeneree(int i, int largeur) {
  char t[128];
  const double x = (i - 1) % largeur * 2.5;
  const double y = (i - 1) / largeur * 2.5;
  std::snprintf(t, sizeof t, "%-50s %010d %08d %08.3f %08.3f %010.5f", ("NOEUD " + std::to_string(i)).c_str(),
                100000 + i, 1000 + i, x, y, 0.0);
  return t;
}

inline std::string LigneArcGeneree(int de, int vers, int mode, double longueur, int temps, int depart, int arrivee) {
  char t[160];
  std::snprintf(t, sizeof t, "%010d %010d %04d %08.3f %04d %04d %04d %07d %06d %06d %-10s %-10s", 100000 + de,
                100000 + vers, mode, longueur, temps, depart, arrivee, depart != 0 ? 1111100 : 0, 0, 0,
                ("N" + std::to_string(de)).c_str(), ("N" + std::to_string(vers)).c_str());
  return t;
}

inline TReseauGenere EcritReseauGenere(const std::string& dossier, int nbNoeuds, int nbArcs) {
  TReseauGenere r{dossier + "/noeuds_generes.dat", dossier + "/arcs_generes.dat"};
  int largeur = 1;
  while (largeur * largeur < nbNoeuds) ++largeur;
  std::vector<std::string> lignes;
  lignes.reserve(static_cast<std::size_t>(nbNoeuds));
  for (int i = 1; i <= nbNoeuds; ++i) lignes.push_back(LigneNoeudGeneree(i, largeur));
  EcritLignesFichier(r.FichierNoeuds, lignes);

  lignes.clear();
  lignes.reserve(static_cast<std::size_t>(nbArcs));
  for (int k = 0; k < nbArcs; ++k) {
    const int o = k / 2 % nbNoeuds + 1;
    const int voisin = (k / 2 / nbNoeuds) % 2 == 0 ? o % nbNoeuds + 1 : (o + largeur - 1) % nbNoeuds + 1;
    // Every second arc goes back along the first, so most one-way streets
    // find a partner; every 14th street stays alone.
    const bool retour = k % 2 == 1 && k % 14 != 13;
    const int de = retour ? voisin : o;
    const int vers = retour ? o : voisin;
    switch (k / 2 % 10) {
      case 0:
      case 1:
      case 2:
        lignes.push_back(LigneArcGeneree(de, vers, 7, 2.5, 0, 0, 0));
        break;
      case 3:
      case 4:
        lignes.push_back(LigneArcGeneree(de, vers, 6, 2.5, 0, 0, 0));
        break;
      case 5:
      case 6:
        lignes.push_back(LigneArcGeneree(de, vers, 75, 2.5, 0, 0, 0));
        break;
      case 7: {
        const int depart = (5 + k % 15) * 100 + k % 50;
        lignes.push_back(LigneArcGeneree(de, vers, 4, 2.5, 0, depart, depart + 5));
        break;
      }
      default:
        lignes.push_back(LigneArcGeneree(de, vers, 811, 2.5, 0, 0, 0));
        break;
    }
  }
  EcritLignesFichier(r.FichierArcs, lignes);
  return r;
}

// The seven study areas bundled with the program: where their files lie
// under a data directory and how the dialog names them.
#pragma once

#include <string>

struct TModele;

struct TJeuDonnees {
  const char* Nom;           // the area, as the dialog and its notes name it
  int NbNoeuds;
  const char* FichierNoeuds;  // under "noeuds"
  const char* Dossier;        // under "arcs"; empty: the arc file lies in "arcs" itself
  const char* FichierArcs;    // the network; for the regional sets the base arcs
  // The project variant offered by the second event (national set), or the
  // timetabled services with days and hours (regional sets).
  const char* FichierArcs2;
  const char* FichierMissions;  // regional sets: services with mission numbers
};

// n from 1 to 7.
const TJeuDonnees& JeuDonnees(int n);
// "name (count noeuds)", the caption of the option.
std::string LibelleJeuDonnees(int n);
// The data directory that holds set n: the one in use when it has the set's
// node file, else the bundled data of the installation.
std::string DossierDonneesJeu(const TModele& m, int n);
std::string CheminNoeudsJeu(const TModele& m, int n);
// The folder of the set's arc files, with a sub-folder ("base"...) or not.
std::string DossierArcsJeu(const TModele& m, int n, const std::string& sousDossier = "");

// Helpers for tests that read the small graph files of tests/data/graphe:
// the mode speeds the settings file gives by default, paths of the fixture
// files, a scratch folder, and the installation of the copy as read.
#pragma once

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "model/modele.h"
#include "support/dossier_temporaire.h"

inline void FixeVitessesParDefaut(TModele& m) {
  m.ModeAvion().Vitesse = 600;
  m.ModeTGV220().Vitesse = 220;
  m.ModeTGV120().Vitesse = 120;
  m.ModeCorail110().Vitesse = 110;
  m.ModeAutorail75().Vitesse = 75;
  m.ModeRoute70VI().Vitesse = 70;
  m.ModeRoute60VI().Vitesse = 60;
  m.ModeRoute50VI().Vitesse = 50;
  m.ModeBoulevard35VI().Vitesse = 35;
  m.ModeRue25VI().Vitesse = 25;
  m.ModeAutoRoute110VI().Vitesse = 110;
  m.ModeVoieExpress90VI().Vitesse = 90;
  m.ModeArtereUrbaine50VI().Vitesse = 50;
  m.ModeVoieRapideUrbaine65VI().Vitesse = 65;
  m.ModeFerry37().Vitesse = 37;
  m.ModeMetro24().Vitesse = 24;
  m.ModeBus8().Vitesse = 8;
  m.ModeBus15().Vitesse = 15;
  m.ModeBus25().Vitesse = 25;
  m.ModeTram18().Vitesse = 18;
  m.ModeTram45().Vitesse = 45;
  m.ModeMarche3().Vitesse = 3;
  m.ModeMarche5().Vitesse = 5;
}

inline std::string FichierGrapheTest(const std::string& nom) { return std::string(VYR_TEST_DATA) + "/graphe/" + nom; }

inline std::string LitOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Lines joined by CR LF, each ended, as the program writes them.
inline std::string LignesCrLf(const std::vector<std::string>& lignes) {
  std::string s;
  for (const auto& l : lignes) s += l + "\r\n";
  return s;
}

// What the installer does with the copy as read, for the writers' tests.
inline void InstalleCopieLue(TModele& m) {
  m.Noeuds = m.NoeudsLus;
  m.NbNoeuds = m.NbNoeudsLus;
  m.Arcs = m.ArcsLus;
  m.NbArcs = m.NbArcsLus;
}

// One arc line in the file layout; the fields are given as the columns
// hold them (text), so tests can put any text in any column.
inline std::string LigneArc(const std::string& de, const std::string& vers, const std::string& mode,
                            const std::string& longueur, const std::string& temps, const std::string& depart = "0000",
                            const std::string& arrivee = "0000", const std::string& jours = "0000000",
                            const std::string& numero = "000000", const std::string& capacite = "000000") {
  return de + " " + vers + " " + mode + " " + longueur + " " + temps + " " + depart + " " + arrivee + " " + jours +
         " " + numero + " " + capacite;
}

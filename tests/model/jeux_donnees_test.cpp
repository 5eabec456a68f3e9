// The seven bundled study areas of "Espaces de référence".
#include "model/jeux_donnees.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "model/fichiers_graphe.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace fs = std::filesystem;

namespace {

const std::string kDonnees = std::string(VYR_SOURCE_DIR) + "/data";

struct TFichiersJeu {
  int jeu;
  std::string noeuds;
  std::vector<std::string> arcs;
  int32_t nbNoeuds;
};

std::vector<TFichiersJeu> FichiersJeux() {
  std::vector<TFichiersJeu> v;
  for (int n = 1; n <= kNbJeuxDonnees; ++n) {
    TModeleTest t;
    t.m.RepertoireDonnees = kDonnees;
    const TJeuDonnees& j = JeuDonnees(n);
    TFichiersJeu f{n, CheminNoeudsJeu(t.m, n), {}, j.NbNoeuds};
    const bool regional = *j.FichierMissions;
    f.arcs.push_back(DossierArcsJeu(t.m, n, regional ? "base" : "") + "/" + j.FichierArcs);
    if (*j.FichierArcs2) f.arcs.push_back(DossierArcsJeu(t.m, n, regional ? "horaires" : "") + "/" + j.FichierArcs2);
    if (regional) f.arcs.push_back(DossierArcsJeu(t.m, n, "missions") + "/" + j.FichierMissions);
    v.push_back(f);
  }
  return v;
}

std::set<double> Codes(TModele& m, int32_t nb) {
  std::set<double> codes;
  for (int32_t i = 1; i <= nb; ++i) codes.insert(m.NoeudsLus[i].Code);
  return codes;
}

// Nodes that the permanent arcs do not join to node 1 (no mode of these
// sets is one-way, so joined means reachable both ways).
int32_t NbNonRelies(const TModele& m, int32_t nbNoeuds, int32_t nbArcs) {
  std::vector<int32_t> parent(static_cast<size_t>(nbNoeuds) + 1);
  std::iota(parent.begin(), parent.end(), 0);
  auto racine = [&](int32_t i) {
    while (parent[static_cast<size_t>(i)] != i) i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    return i;
  };
  for (int32_t k = 1; k <= nbArcs; ++k) {
    const TArc& a = m.ArcsLus[k];
    if (a.HeureDepart != 0 || a.HeureArrivee != 0 || a.Temps <= 0) continue;
    parent[static_cast<size_t>(racine(a.IndiceDe))] = racine(a.IndiceVers);
  }
  int32_t n = 0;
  for (int32_t i = 1; i <= nbNoeuds; ++i) n += racine(i) != racine(1);
  return n;
}

TEST(JeuxDonnees, ChaqueJeuSeLitSansMessageEtTientEnUnSeulMorceau) {
  for (const TFichiersJeu& f : FichiersJeux()) {
    for (const std::string& arcs : f.arcs) {
      TModeleTest t;
      ChargeParametres(t.m);
      int32_t nbNoeuds = 0, nbArcs = 0;
      ASSERT_TRUE(LitFichierNoeuds(t.m, f.noeuds, t.m.NbNoeudsMax, nbNoeuds)) << f.noeuds;
      ASSERT_TRUE(LitFichierArcs(t.m, arcs, t.m.NbArcsMax, nbArcs)) << arcs;
      EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{}) << arcs;
      EXPECT_EQ(nbNoeuds, f.nbNoeuds) << f.noeuds;
      EXPECT_EQ(static_cast<int32_t>(Codes(t.m, nbNoeuds).size()), nbNoeuds) << f.noeuds << ": unique codes";
      int32_t horaires = 0, nuit = 0, missions = 0;
      for (int32_t k = 1; k <= nbArcs; ++k) {
        const TArc& a = t.m.ArcsLus[k];
        ASSERT_NE(a.IndiceDe, 0) << arcs << " arc " << k;
        ASSERT_NE(a.IndiceVers, 0) << arcs << " arc " << k;
        if (a.HeureDepart != 0 || a.HeureArrivee != 0) {
          ++horaires;
          nuit += a.HeureArrivee < a.HeureDepart;
        }
        missions += a.NumeroMission != 0;
      }
      EXPECT_EQ(NbNonRelies(t.m, nbNoeuds, nbArcs), 0) << arcs;
      const bool horairesAttendus = arcs.find("/horaires/") != std::string::npos ||
                                    arcs.find("/missions/") != std::string::npos;
      if (horairesAttendus) {
        EXPECT_GT(horaires, 0) << arcs;
        EXPECT_GE(nuit, 1) << arcs << ": one service across midnight";
      }
      if (arcs.find("/base/") != std::string::npos) {
        EXPECT_EQ(horaires, 0) << arcs << ": base arcs are permanent";
      }
      EXPECT_EQ(missions > 0, arcs.find("/missions/") != std::string::npos) << arcs;
    }
  }
}

TEST(JeuxDonnees, LaRegionDetailleeRemplaceTroisVillesParLeursQuartiers) {
  TModeleTest t6, t7;
  int32_t n6 = 0, n7 = 0;
  ASSERT_TRUE(LitFichierNoeuds(t6.m, kDonnees + "/noeuds/n212rf.dat", 15000, n6));
  ASSERT_TRUE(LitFichierNoeuds(t7.m, kDonnees + "/noeuds/n238rf.dat", 15000, n7));
  const std::set<double> c6 = Codes(t6.m, n6), c7 = Codes(t7.m, n7);
  std::vector<double> villes;  // in set 6 only
  std::set_difference(c6.begin(), c6.end(), c7.begin(), c7.end(), std::back_inserter(villes));
  ASSERT_EQ(villes.size(), 3u);
  std::vector<int> quartiers;
  size_t nouveaux = 0;
  for (double v : villes) {
    int n = 0;
    for (double c : c7) n += c >= v * 100 + 1 && c <= v * 100 + 99;
    quartiers.push_back(n);
  }
  for (double c : c7) nouveaux += !c6.count(c);
  std::sort(quartiers.begin(), quartiers.end());
  EXPECT_EQ(quartiers, (std::vector<int>{8, 8, 13}));
  EXPECT_EQ(nouveaux, 29u) << "every other place keeps its code";
}

std::vector<std::string> FichiersDat(const std::string& racine) {
  std::vector<std::string> v;
  for (const auto& e : fs::recursive_directory_iterator(racine))
    if (e.is_regular_file() && e.path().extension() == ".dat") v.push_back(fs::relative(e.path(), racine).string());
  std::sort(v.begin(), v.end());
  return v;
}

std::string Octets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(JeuxDonnees, LesScriptsRedonnentLesFichiersLivresEtLeVerificateurLesAccepte) {
  TDossierTemporaire d;
  fs::create_directories(d / "noeuds");
  fs::create_directories(d / "arcs");
  const std::string outils = kDonnees + "/tools/";
  for (const char* script : {"genere_reseau_europe.py", "genere_jeux_donnees.py", "genere_zooms.py"}) {
    const std::string commande = "/usr/bin/python3 -B '" + outils + script + "' '" + d.Chemin() + "' >/dev/null";
    ASSERT_EQ(std::system(commande.c_str()), 0) << script;
  }
  const std::vector<std::string> faits = FichiersDat(d.Chemin());
  EXPECT_EQ(faits, FichiersDat(kDonnees)) << "every bundled file comes from a script";
  for (const std::string& f : faits) EXPECT_TRUE(Octets(d / f) == Octets(kDonnees + "/" + f)) << f;

  for (const TFichiersJeu& f : FichiersJeux())
    for (const std::string& arcs : f.arcs) {
      const std::string commande = "/usr/bin/python3 -B '" + outils + "verifie_reseau.py' '" + f.noeuds + "' '" + arcs +
                                   "' " + std::to_string(f.nbNoeuds) + " >/dev/null";
      EXPECT_EQ(std::system(commande.c_str()), 0) << arcs;
    }

  // Each zoom sub-network against the graphs it splices into.
  struct Zoom {
    const char* dossier;
    const char* bases;
  };
  const std::string n = kDonnees + "/noeuds/";
  const Zoom zooms[] = {
      {"ZoneZoom01", "n508pf.dat,niv.n-1/ZoneZoom04/nZone04.dat"},
      {"ZoneZoom02", "n212rf.dat"},
      {"ZoneZoom03ZI", "n238rf.dat"},
      {"ZoneZoom04", "n508pf.dat"},
      {"ZoneZoom05", "n157eu.dat"},
      {"ZoneZoom06", "n212rf.dat"},
      {"ZoneZoom07ZI", "n238rf.dat"},
      // The link between two areas is carried by the later zoom's file.
      {"ZoneZoom10", "n212rf.dat,niv.n-1/ZoneZoom02/nZone02.dat"},
      {"ZoneZoom11ZI", "n238rf.dat,niv.n-1/ZoneZoom03ZI/nZone03ZI.dat"},
      {"ZoneZoom12", "n508pf.dat"},
      {"ZoneZoom14", "n508pf.dat,niv.n-1/ZoneZoom04/nZone04.dat,niv.n-1/ZoneZoom01/nZone01.dat"},
  };
  for (const Zoom& z : zooms) {
    std::string bases, virgule;
    for (std::string reste = z.bases; !reste.empty();) {
      const std::size_t i = reste.find(',');
      bases += virgule + n + reste.substr(0, i);
      virgule = ",";
      reste = i == std::string::npos ? "" : reste.substr(i + 1);
    }
    const std::string d = std::string(z.dossier), fin = d.substr(8) + ".dat";
    const std::string commande = "/usr/bin/python3 -B '" + outils + "verifie_reseau.py' --zoom '" + bases + "' '" + n +
                                 "niv.n-1/" + d + "/nZone" + fin + "' '" + kDonnees + "/arcs/niv.n-1/" + d + "/aZone" +
                                 fin + "' >/dev/null";
    EXPECT_EQ(std::system(commande.c_str()), 0) << z.dossier;
  }
}

}  // namespace

// The three zoom commands, on the bundled data sets and zoom presets.
#include "model/commandes_zooms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "model/analyse_reseau.h"
#include "model/chargement.h"
#include "model/jeux_donnees.h"
#include "model/zooms.h"
#include "model/zooms_predefinis.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// The bundled data folder of the source tree, used both for loading the set and for the arc files
// chosen in the dialog.
const std::string kDonnees = std::string(VYR_SOURCE_DIR) + "/data";

enum class TCommande { Nodal, Inverse, Multinodal };

// Loads one numbered data set into a fresh test model, so each case starts from an unzoomed graph
// at level 1.
struct TZoomsTest : TModeleTest {
  TDossierTemporaire dossier;
  explicit TZoomsTest(int jeu) {
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    m.RepertoireDonnees = kDonnees;
    m.RepertoireTravail = "/trav";
    m.Environnement.DossierInstallation.clear();
    // The level directories are set before the load, so the zoom commands find their preset arc
    // files under the bundled data.
    FixeRepertoiresNiveaux(m.AnalyseReseau, kDonnees);
    m.ZekOp.JeuDonnees = jeu;
    const TJeuDonnees& j = JeuDonnees(jeu);
    m.FichierNoeuds = CheminNoeudsJeu(m, jeu);
    // Data sets numbered 6 and up pass "base" to DossierArcsJeu; lower ones pass an empty string.
    m.FichierArcs = DossierArcsJeu(m, jeu, jeu >= 6 ? "base" : "") + "/" + j.FichierArcs;
    EXPECT_TRUE(ChargeGraphe(m));
    // Clears the messages left by the load, so Messages() holds only what the command said.
    plateforme.messages.clear();
  }
  // Ticks the boxes in the dialog, each given its bundled arc file (or a
  // cancelled choice for the boxes in `annules`), then "Ok" or "Annuler".
  void Lance(TCommande c, std::vector<int> cases, std::vector<int> annules = {}, bool ok = true) {
    // MontreModal is replaced by a script, so opening the dialog clicks the boxes at once. Each
    // file answer is queued just before its box's click, which takes it, and nullopt plays a
    // cancelled choice.
    m.Zooms.MontreModal = [this, cases, annules, ok] {
      for (int n : cases) {
        const TZonePredefinie& z = ZonePredefinie(n);
        const bool annule = std::find(annules.begin(), annules.end(), n) != annules.end();
        plateforme.reponsesFichier.push_back(
            annule ? std::nullopt
                   : std::optional<std::string>(kDonnees + "/arcs/niv.n-1/" + z.SousDossier + "/" + z.FichierArcs));
        ZoneZoom_Click(m, n, true);
      }
      // The dialog closes through the same handlers as its buttons.
      ok ? Zooms_Ok_Click(m) : Zooms_Annuler_Click(m);
    };
    // Picks the menu handler for the command; each handler opens the dialog through MontreModal.
    c == TCommande::Nodal        ? menNodal_Click(m)
    : c == TCommande::Inverse    ? menNodalInv_Click(m)
                                 : menMultinodal_Click(m);
    // Unticks the boxes afterwards (Coche is indexed by box number), so a second Lance on the same
    // object starts from clear boxes.
    for (int n : cases) m.Zooms.Coche[static_cast<size_t>(n)] = false;
  }
  // A "|" follows every message, so no message gives "" and one message gives "text|", which is
  // how the cases write their expected text.
  std::string Messages() const {
    std::string s;
    for (const TMessageMontre& mm : plateforme.messages) s += mm.texte + "|";
    return s;
  }
};

TEST(CommandesZooms, SelonLeJeuEtLesCasesCochees) {
  struct Cas {
    int jeu;
    TCommande commande;
    std::vector<int> cases, annules;
    int32_t nbNoeuds;
    int16_t niveau, nodaux;
    int32_t multinodaux;
    const char* fichierNoeuds;
    const char* message;
    const char* raison;
  };
  // Node counts are written as the set's count followed by its changes: set 4 with box 12 gives
  // 508 - 27 + 80 = 561. A refused zoom leaves the count, level 1 and zero zooms, yet the written
  // file name still follows the command: nMulti00, n-1n000 or nNodal00.
  const Cas cas[] = {
      {1, TCommande::Multinodal, {5}, {}, 157 - 39 + 140, 2, 0, 1, "/trav/nMulti00.dat", "", "Europe at national scale"},
      {4, TCommande::Multinodal, {5}, {}, 508, 1, 0, 0, "/trav/nMulti00.dat", "", "05 needs the Europe set"},
      {4, TCommande::Multinodal, {12}, {}, 508 - 27 + 80, 2, 0, 1, "/trav/nMulti00.dat", "", "the region"},
      {4, TCommande::Multinodal, {4, 1, 14}, {}, 508 - 5 + 294 - 10 + 51 - 24 + 72, 4, 0, 3, "/trav/nMulti00.dat", "",
       "département, urban area, centre"},
      {5, TCommande::Multinodal, {4}, {}, 321, 1, 0, 0, "/trav/nMulti00.dat", "", "04 needs the national set"},
      {4, TCommande::Multinodal, {12, 4}, {4}, 508 - 27 + 80, 2, 0, 1, "/trav/nMulti00.dat",
       "Zooms non effectués :\r« Département fictif » : aucun fichier d'arcs n'a été choisi.|", "cancelled choice"},
      {6, TCommande::Nodal, {2, 6, 10}, {}, 238, 2, 3, 0, "/trav/n-1n000.dat", "", "the region's three areas"},
      {7, TCommande::Inverse, {3, 7, 11}, {}, 212, 2, 0, 0, "/trav/nNodal00.dat", "", "gathered back"},
      {6, TCommande::Inverse, {3}, {}, 212, 1, 0, 0, "/trav/nNodal00.dat", "", "the inverse needs set 7"},
      {7, TCommande::Nodal, {2}, {}, 238, 1, 0, 0, "/trav/n-1n000.dat",
       "Zooms non effectués :\r« Liserières-en-Val » : le graphe ne contient pas le noeud que ce zoom remplace.|",
       "the node is already detailed"},
  };
  // A new fixture per case, so no case sees the zooms of the one before.
  for (const Cas& c : cas) {
    TZoomsTest t(c.jeu);
    t.Lance(c.commande, c.cases, c.annules);
    const TConfigurationGraphe& g = t.m.ConfigurationGraphe;
    EXPECT_EQ(t.m.NbNoeuds, c.nbNoeuds) << c.raison;
    // Three multinodal boxes in one command reach level 4, while three nodal boxes in one command
    // reach level 2.
    EXPECT_EQ(g.NiveauGraphe, c.niveau) << c.raison;
    EXPECT_EQ(g.NbZoomsNodaux, c.nodaux) << c.raison;
    EXPECT_EQ(g.NbZoomsMultinodaux, c.multinodaux) << c.raison;
    EXPECT_EQ(t.m.FichierNoeudsEcrit, c.fichierNoeuds) << c.raison;
    EXPECT_EQ(t.Messages(), c.message) << c.raison;
  }
}

// menNodal is disabled first, so its state afterwards shows that the Europe zoom (box 5 on set 4)
// turns it on and shows boxes 2, 6 and 10.
TEST(CommandesZooms, LeZoomEuropeenOffreLesZoomsNodaux) {
  TZoomsTest t(4);
  t.m.Menus.Active("menNodal", false);
  t.Lance(TCommande::Multinodal, {5});
  EXPECT_TRUE(t.m.Menus.EstActif("menNodal"));
  for (int n : {2, 6, 10}) EXPECT_TRUE(t.m.Zooms.Visible[static_cast<size_t>(n)]) << n;
}

// Annuler must leave the loaded count of 508, level 1 and the earlier written file name "avant"
// untouched.
TEST(CommandesZooms, AnnulerNeChangeRien) {
  TZoomsTest t(4);
  t.m.FichierNoeudsEcrit = "avant";
  t.Lance(TCommande::Multinodal, {4}, {}, false);
  EXPECT_EQ(t.m.NbNoeuds, 508);
  EXPECT_EQ(t.m.ConfigurationGraphe.NiveauGraphe, 1);
  EXPECT_EQ(t.m.ConfigurationGraphe.NbZoomsMultinodaux, 0);
  EXPECT_EQ(t.m.FichierNoeudsEcrit, "avant");
}

// A graph edited and not written: the zoom asks first, as a load does. The
// zoom splices into the graph in memory, so "Non" keeps the edit there
// still to be saved.
TEST(CommandesZooms, UnGrapheEditeDemandeAvantLeZoom) {
  const struct {
    TReponse reponse;
    bool zoome, ecrits;
    const char* raison;
  } cas[] = {
      {TReponse::Annuler, false, false, "Annuler: no zoom"},
      {TReponse::Non, true, false, "Non: the zoom without saving"},
      {TReponse::Oui, true, true, "Oui: both files written, then the zoom"},
  };
  // Each case reloads set 6 and marks it edited, so the save question comes before the zoom.
  for (const auto& c : cas) {
    TZoomsTest t(6);
    const int32_t nbNoeuds = t.m.NbNoeuds;
    MarqueGrapheEdite(t.m);
    // The two save paths are queued after Ok, because the files to save to are asked for only once
    // the dialog has closed.
    t.m.Zooms.MontreModal = [&t] {
      t.plateforme.reponsesFichier.push_back(kDonnees + "/arcs/niv.n-1/" + ZonePredefinie(2).SousDossier + "/" +
                                             ZonePredefinie(2).FichierArcs);
      ZoneZoom_Click(t.m, 2, true);
      Zooms_Ok_Click(t.m);
      // The files to save to, asked for after the dialog.
      t.plateforme.reponsesFichier.push_back(t.dossier / "n.dat");
      t.plateforme.reponsesFichier.push_back(t.dossier / "a.dat");
    };
    // The answer to the save question is queued before the command that asks it.
    t.plateforme.reponsesMsgBox.push_back(c.reponse);
    menNodal_Click(t.m);
    ASSERT_FALSE(t.plateforme.messages.empty()) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].texte,
              "Le graphe a été modifié. Enregistrer les noeuds et les arcs avant de charger le graphe ?")
        << c.raison;
    // Only Annuler stops the zoom; Non and Oui both lead to one nodal zoom.
    EXPECT_EQ(t.m.ConfigurationGraphe.NbZoomsNodaux, c.zoome ? 1 : 0) << c.raison;
    if (!c.zoome) {
      EXPECT_EQ(t.m.NbNoeuds, nbNoeuds) << c.raison;
    }
    EXPECT_EQ(std::filesystem::exists(t.dossier / "n.dat"), c.ecrits) << c.raison;
    EXPECT_EQ(std::filesystem::exists(t.dossier / "a.dat"), c.ecrits) << c.raison;
    // The graph stays marked to save unless both files were written, so after Non the zoomed graph
    // still waits to be saved.
    EXPECT_EQ(t.m.GrapheAEnregistrer, !c.ecrits) << c.raison;
  }
}

// A zoom leaves the graph ready as a load does: modes, orientation and
// minimal-arc matrix for the new graph, the old path results gone.
TEST(CommandesZooms, LeGrapheZoomeEstPretSansLesCheminsDAvant) {
  TZoomsTest t(6);
  // Sizing CheMin gives it content from before the zoom, which the zoom must empty.
  t.m.Chemins.CheMin.Dimensionne(212);
  t.Lance(TCommande::Nodal, {2});
  EXPECT_TRUE(t.m.Chemins.CheMin.EstVide());
  // The minimal-arc matrix is rebuilt to the zoomed node count, and every node gets a nonzero
  // mode.
  EXPECT_EQ(t.m.Chemins.MatArcsMin.N(), static_cast<size_t>(t.m.NbNoeuds));
  for (int32_t i = 1; i <= t.m.NbNoeuds; ++i) EXPECT_NE(t.m.Noeuds[i].ModeNoeud, 0) << t.m.Noeuds[i].Nom;
}

// ---- The bundled presets ----

using TCleArc = std::tuple<int16_t, double, double>;

// Sorted node codes, so two graphs compare whatever the order of their nodes.
std::vector<double> CodesNoeuds(const TModele& m) {
  std::vector<double> v;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) v.push_back(m.Noeuds[i].Code);
  std::sort(v.begin(), v.end());
  return v;
}

// Counts arcs by mode and by unordered code pair, so direction and order are ignored but repeats
// are kept. Arcs 1→2 and 2→1 of mode 7 both add to key (7, 1, 2), giving 2.
std::map<TCleArc, int> ArcsParCode(const TModele& m) {
  std::map<TCleArc, int> v;
  for (int32_t j = 1; j <= m.NbArcs; ++j) {
    const TArc& a = m.Arcs[j];
    ++v[{a.Mode, std::min(a.dblCodeDe, a.dblCodeVers), std::max(a.dblCodeDe, a.dblCodeVers)}];
  }
  return v;
}

// The baselines are taken before any zoom. Nodal on set 6 must give exactly set 7, and the inverse
// on set 7 must give exactly set 6, as node codes and as arc multisets.
TEST(ZoomsLivres, LeJeu6DetailleEstLeJeu7EtLeJeu7RegroupeEstLeJeu6) {
  TZoomsTest six(6), sept(7);
  const std::vector<double> noeuds6 = CodesNoeuds(six.m), noeuds7 = CodesNoeuds(sept.m);
  const auto arcs6 = ArcsParCode(six.m), arcs7 = ArcsParCode(sept.m);
  six.Lance(TCommande::Nodal, {2, 6, 10});
  EXPECT_EQ(CodesNoeuds(six.m), noeuds7);
  EXPECT_EQ(ArcsParCode(six.m), arcs7);
  sept.Lance(TCommande::Inverse, {3, 7, 11});
  EXPECT_EQ(CodesNoeuds(sept.m), noeuds6);
  EXPECT_EQ(ArcsParCode(sept.m), arcs6);
}

// Nodes that the permanent arcs do not join to node 1 (no mode of the
// bundled data is one-way).
int32_t NbNonRelies(const TModele& m) {
  // A union-find without ranks over indices 1..NbNoeuds; slot 0 is unused and left alone.
  std::vector<int32_t> parent(static_cast<size_t>(m.NbNoeuds) + 1);
  std::iota(parent.begin(), parent.end(), 0);
  const auto racine = [&](int32_t i) {
    while (parent[static_cast<size_t>(i)] != i) i = parent[static_cast<size_t>(i)];
    return i;
  };
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    const TArc& a = m.Arcs[k];
    // Timed arcs, with a nonzero departure or arrival, and arcs with an unresolved end (index 0)
    // do not count as links.
    if (a.HeureDepart != 0 || a.HeureArrivee != 0 || a.IndiceDe == 0 || a.IndiceVers == 0) continue;
    // Hangs the origin's root under the destination's root; the order does not matter, since modes
    // are taken as two-way.
    parent[static_cast<size_t>(racine(a.IndiceDe))] = racine(a.IndiceVers);
  }
  int32_t n = 0;
  // Counts nodes whose root differs from node 1's; with no nodes the count is 0.
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) n += racine(i) != racine(1);
  return n;
}

// Each chain must end with no message, no arc missing an end, every node joined to node 1 and no
// code held twice.
TEST(ZoomsLivres, ChaqueEnchainementGardeUnGrapheDUnSeulTenant) {
  struct Cas {
    int jeu;
    std::vector<std::pair<TCommande, std::vector<int>>> etapes;
    const char* nom;
  };
  const Cas cas[] = {
      {1, {{TCommande::Multinodal, {5}}}, "1+05"},
      {4, {{TCommande::Multinodal, {12}}}, "4+12"},
      {4, {{TCommande::Multinodal, {4, 1, 14}}}, "4+04+01+14"},
      {4, {{TCommande::Multinodal, {12, 4, 1, 14}}}, "4+12+04+01+14"},
      {4, {{TCommande::Multinodal, {12}}, {TCommande::Nodal, {2, 6, 10}}}, "4+12 then nodal"},
  };
  for (const Cas& c : cas) {
    TZoomsTest t(c.jeu);
    // The steps run in order on the same graph, so a later command zooms the result of the earlier
    // one.
    for (const auto& [commande, cases] : c.etapes) t.Lance(commande, cases);
    EXPECT_EQ(t.Messages(), "") << c.nom;
    int32_t deconnectes = 0;
    for (int32_t j = 1; j <= t.m.NbArcs; ++j) deconnectes += t.m.Arcs[j].IndiceDe == 0 || t.m.Arcs[j].IndiceVers == 0;
    EXPECT_EQ(deconnectes, 0) << c.nom;
    EXPECT_EQ(NbNonRelies(t.m), 0) << c.nom;
    const std::vector<double> codes = CodesNoeuds(t.m);
    // On sorted codes, adjacent_find finds any repeated code.
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end()) << c.nom << ": a code held twice";
  }
}

}  // namespace

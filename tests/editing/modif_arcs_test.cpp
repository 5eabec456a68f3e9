/*
 * Tests the arc editor. Choosing an origin/destination pair fills the editor state e from the arc
 * found for the current mode, or from a proposed length when no arc exists: length, hours,
 * minutes, flow, capacity and button states. The button and MouseDown handlers then create,
 * delete, reverse or change that shown arc. The fixture places four nodes, sets mode speeds,
 * installs the editors and enters the "Arcs" state before choosing a mode, so every handler starts
 * from a ready editor. Graphe() snapshots each field a change can touch, so refused or no-op
 * changes can be checked to leave the graph exactly as it was.
 */
#include "editing/modif_arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "editing/clic_carte.h"
#include "editing/etat_edition.h"
#include "support/graphe_test.h"
#include "support/nombres_hors_champ.h"

namespace {

// World coordinates, km (the drawing shows them as they are):
//
//   1 (0,0) ----------- 2 (188,0)
//   3 (0,0), at the same place as 1
//   4 (100,0)
//
// Modes: "Route 70 VI" (code 7) two-way at 80 km/h, "Rue 25 VI" (75)
// one-way at 60 km/h, "TGV 220" (3) timetabled, "Ferry 37" (2) at speed 0.
struct TArcsTest : TGrapheTest {
  // A reference into the model, so each handler's effect on the editor state can be read through
  // t.e.
  TEtatModifArcs& e = m.Editeurs.ModifArcs;
  TArcsTest() : TGrapheTest(4) {
    // A decimal-comma locale. Some outputs, such as the proposed length after a map click, are
    // still written with a period.
    m.Locale.SeparateurDecimal = ",";
    // x[0] is unused because nodes are numbered from 1. Both X and XEcran are set so that map
    // clicks in screen coordinates land on the same nodes.
    const float x[] = {0, 0, 188, 0, 100};
    for (int i = 1; i <= 4; ++i) m.Noeuds[i].X = m.Noeuds[i].XEcran = x[i];
    m.TableModes[kModeRoute70VI].Vitesse = 80;
    m.TableModes[kModeRue25VI].Vitesse = 60;
    m.TableModes[kModeTGV220].Vitesse = 220;
    m.TableModes[kModeFerry37].Vitesse = 0;
    // The list order defines the Selection indices that Mode looks up.
    m.Dialogues.ModifArcs.listeModes.Elements = {"Route 70 VI", "Rue 25 VI", "TGV 220", "Ferry 37"};
    InstalleEditeurs(m);
    ChangeEtatEdition(m, "Arcs");
    Mode("Route 70 VI");
  }
  // Selects a mode by its position in the list and fires the list's click handler, as a user click
  // would.
  void Mode(const std::string& nom) {
    const auto& l = m.Dialogues.ModifArcs.listeModes.Elements;
    m.Dialogues.ModifArcs.listeModes.Selection = static_cast<int>(std::find(l.begin(), l.end(), nom) - l.begin());
    ModifArcs_listeModes_Click(m);
  }
  // Sets both list indices and fires only the origin click. The handler reads both indices, so
  // this one call refreshes the shown arc.
  void Paire(int32_t o, int32_t d) {
    e.listeOrigines = o;
    e.listeDestinations = d;
    ModifArcs_listeOrigines_Click(m);
  }
  // The defaults are recognisable values: 50 km, 132 minutes (shown as 2 h 12), flow 1200,
  // capacity 3000, a days string and mission 4. Tests use them to spot which fields a change
  // touched.
  int32_t ArcRoute(double de, double vers, float longueur = 50, float temps = 132) {
    const int32_t k = Arc(de, vers, 7);
    m.Arcs[k].Longueur = longueur;
    m.Arcs[k].Temps = temps;
    m.Arcs[k].NumeroLigne = 1200;
    m.Arcs[k].Capacite = 3000;
    m.Arcs[k].Jours = "1111100";
    m.Arcs[k].NumeroMission = 4;
    return k;
  }
  // Everything a change may touch, arc by arc.
  auto Graphe() const {
    // The tuple is compared with ==, so every listed field of every arc must match for the
    // snapshots to be equal.
    std::vector<std::tuple<double, double, int16_t, float, float, int32_t, int32_t, std::string, int16_t>> v;
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      v.emplace_back(a.dblCodeDe, a.dblCodeVers, a.Mode, a.Longueur, a.Temps, a.NumeroLigne, a.Capacite, a.Jours,
                     a.NumeroMission);
    }
    return v;
  }
};

TEST(ModifArcs, LongueurProposeeEtDureeALaVitesseDuMode) {
  TArcsTest t;
  t.Paire(1, 2);
  // The proposed length for the 188 km straight line is 203, so 88 km is later proposed as about
  // 95.02.
  EXPECT_EQ(t.e.Longueur, " 203") << "188 km in a straight line, stretched by 203/188";
  EXPECT_TRUE(t.e.BtnCréer);
  EXPECT_FALSE(t.e.BtnDétruire);
  const struct {
    const char* longueur;
    float vitesse;
    const char* heures;
    const char* minutes;
  } cas[] = {
      {" 100", 80, "1", "15"},
      {" 12", 60, "0", "12"},
      {" 100", 0, "", "0"},
  };
  for (const auto& c : cas) {
    t.e.ModeEdite.Vitesse = c.vitesse;
    t.e.Longueur = c.longueur;
    ModifArcs_Longueur_Change(t.m);
    EXPECT_EQ(t.e.Heures, c.heures) << c.longueur << " at " << c.vitesse;
    EXPECT_EQ(t.e.Minutes, c.minutes) << c.longueur << " at " << c.vitesse;
  }
}

// The arc is stored 2 -> 1 while the pair 1 -> 2 is chosen. It is found only when both the mode is
// two-way and the arc itself is not Oriente.
TEST(ModifArcs, RechercheDeLArcSelonLOrientation) {
  const struct {
    const char* mode;
    int16_t code;
    bool arcOriente;
    bool trouve;
    const char* raison;
  } cas[] = {
      {"Route 70 VI", 7, false, true, "a two-way mode: the arc stored the other way is shown"},
      {"Rue 25 VI", 75, false, false, "a one-way mode: the other way is not this arc"},
      {"Route 70 VI", 7, true, false, "the arc's own orientation counts too"},
  };
  for (const auto& c : cas) {
    TArcsTest t;
    const int32_t k = t.Arc(2, 1, c.code);
    t.m.Arcs[k].Oriente = c.arcOriente;
    t.Mode(c.mode);
    t.Paire(1, 2);
    EXPECT_EQ(t.e.BtnDétruire, c.trouve) << c.raison;
    EXPECT_EQ(t.e.BtnCréer, !c.trouve) << c.raison;
  }
}

// The buttons follow the mode. The timetabled TGV enables the timetable button. The one-way Rue
// enables the reverse-arc button. The narrow delete is enabled for those two and not for Route.
TEST(ModifArcs, BoutonsSelonLeMode) {
  const struct {
    const char* mode;
    int16_t code;
    bool horaires, doubleArc, etroit;
  } cas[] = {
      {"TGV 220", 3, true, false, true},
      {"Rue 25 VI", 75, false, true, true},
      {"Route 70 VI", 7, false, false, false},
  };
  for (const auto& c : cas) {
    TArcsTest t;
    t.Arc(1, 2, c.code);
    t.Mode(c.mode);
    t.Paire(1, 2);
    EXPECT_TRUE(t.e.BtnDétruire) << c.mode;
    EXPECT_EQ(t.e.btnHoraires, c.horaires) << c.mode;
    EXPECT_EQ(t.e.BtnDoubleArc, c.doubleArc) << c.mode;
    EXPECT_EQ(t.e.BtnDétruireEtroit, c.etroit) << c.mode;
  }
}

TEST(ModifArcs, ArcMontreDansSesBoites) {
  TArcsTest t;
  t.ArcRoute(1, 2, 50, 132);
  t.Paire(1, 2);
  EXPECT_EQ(t.e.Longueur, " 50");
  EXPECT_EQ(t.e.Heures, "2");
  EXPECT_EQ(t.e.Minutes, "12");
  EXPECT_EQ(t.e.Débit, " 1200");
  EXPECT_EQ(t.e.Capacité, " 3000");
  t.Paire(1, 4);
  // Choosing a pair with no arc resets the flow box to "0" but leaves the capacity box for the
  // next creation.
  EXPECT_EQ(t.e.Débit, "0") << "no arc: the flow is 0";
  EXPECT_EQ(t.e.Capacité, " 3000") << "and the capacity stays for the next creation";
}

TEST(ModifArcs, CreationPuisDestruction) {
  TArcsTest t;
  t.Arc(2, 1, 75);  // another mode: stays
  t.Paire(1, 2);
  t.e.Débit = " 40";
  t.e.Capacité = " 900";
  // The new arc takes the proposed 203 km and the flow and capacity typed into the boxes. Its
  // duration is 203 / 80 × 60 = 152.25 minutes, kept as 152.
  ModifArcs_BtnCréer_Click(t.m);
  ASSERT_EQ(t.m.NbArcs, 2);
  const TArc& a = t.m.Arcs[2];
  EXPECT_EQ(a.dblCodeDe, 1);
  EXPECT_EQ(a.dblCodeVers, 2);
  EXPECT_EQ(a.Mode, 7);
  EXPECT_FLOAT_EQ(a.Longueur, 203);
  EXPECT_FLOAT_EQ(a.Temps, 152) << "203 km at 80 km/h, whole minutes";
  EXPECT_EQ(a.NumeroLigne, 40);
  EXPECT_EQ(a.Capacite, 900);
  EXPECT_TRUE(t.e.BtnDétruire) << "the new arc is shown";
  EXPECT_TRUE(t.m.GrapheAEnregistrer);

  // Delete removes both the shown 1 -> 2 Route arc and the Route arc stored 2 -> 1. The Rue arc
  // survives and becomes arc 1.
  t.ArcRoute(2, 1);  // the same pair the other way: goes too
  ModifArcs_BtnDétruire_Click(t.m);
  ASSERT_EQ(t.m.NbArcs, 1);
  EXPECT_EQ(t.m.Arcs[1].Mode, 75);
  EXPECT_TRUE(t.e.BtnCréer);
}

// Each refusal leaves the graph unchanged and shows exactly one message. The same node twice gives
// a proposed length of 0. The Ferry mode at speed 0 leaves hours empty, and creation then fails
// with a generic error.
TEST(ModifArcs, CreationsRefusees) {
  const struct {
    int32_t o, d;
    const char* mode;
    const char* texte;
    const char* titre;
    const char* raison;
  } cas[] = {
      {1, 1, "Route 70 VI", "L'arc a une longueur nulle. Il ne peut pas être créé.", "Création d'arc",
       "the same node twice: a proposed length of 0"},
      {1, 2, "Ferry 37", "Erreur au cours de la création d'un arc...", "Erreur",
       "a mode of speed 0 leaves the hours empty"},
  };
  for (const auto& c : cas) {
    TArcsTest t;
    // The graph is given an unrelated arc so the before/after comparison is not trivially empty.
    t.ArcRoute(3, 4);
    t.Mode(c.mode);
    t.Paire(c.o, c.d);
    const auto avant = t.Graphe();
    ModifArcs_BtnCréer_Click(t.m);
    EXPECT_EQ(t.Graphe(), avant) << c.raison;
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].texte, c.texte) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].titre, c.titre) << c.raison;
  }
}

// On a one-way arc marked Oriente, the reverse-arc button appends arc 2 with the ends swapped and
// the same length, duration, flow and capacity. It then swaps the two lists and shows the new arc.
TEST(ModifArcs, ArcInverse) {
  TArcsTest t;
  t.Mode("Rue 25 VI");
  const int32_t k = t.Arc(1, 2, 75);
  t.m.Arcs[k].Longueur = 30;
  t.m.Arcs[k].Temps = 45;
  t.m.Arcs[k].NumeroLigne = 12;
  t.m.Arcs[k].Capacite = 800;
  t.m.Arcs[k].Oriente = true;
  t.Paire(1, 2);
  ASSERT_TRUE(t.e.BtnDoubleArc);
  ModifArcs_BtnDoubleArc_Click(t.m);
  ASSERT_EQ(t.m.NbArcs, 2);
  const TArc& r = t.m.Arcs[2];
  EXPECT_EQ(std::tie(r.dblCodeDe, r.dblCodeVers, r.Mode), std::make_tuple(2.0, 1.0, int16_t(75)));
  EXPECT_FLOAT_EQ(r.Longueur, 30);
  EXPECT_FLOAT_EQ(r.Temps, 45);
  EXPECT_EQ(r.NumeroLigne, 12);
  EXPECT_EQ(r.Capacite, 800);
  EXPECT_EQ(t.e.listeOrigines, 2);
  EXPECT_EQ(t.e.listeDestinations, 1);
  EXPECT_EQ(t.e.ArcAffiche, 2) << "the reverse arc is shown";
}

// Arc 1 is shown; arc 2 is its reverse and arc 3 another service of the
// pair: a change touches arc 1 only, in place.
TEST(ModifArcs, ChangementsEnPlace) {
  const struct {
    void (*presse)(TModele&);
    const char* reponse;
    float longueur, temps;
    int32_t debit, capacite;
    const char* raison;
  } cas[] = {
      {ModifArcs_Longueur_MouseDown, "100", 100, 75, 1200, 3000, "a length: the duration at the mode's speed"},
      {ModifArcs_Heures_MouseDown, "75", 50, 75, 1200, 3000, "75 typed: 1 h 15"},
      {ModifArcs_Heures_MouseDown, "0902", 50, 542, 1200, 3000, "9:02"},
      {ModifArcs_Débit_MouseDown, "55", 50, 132, 55, 3000, "a flow keeps the duration"},
      {ModifArcs_Capacité_MouseDown, "7", 50, 132, 1200, 7, "a capacity keeps the duration"},
  };
  for (const auto& c : cas) {
    TArcsTest t;
    t.ArcRoute(1, 2);
    t.ArcRoute(2, 1, 60);
    t.ArcRoute(1, 2, 70);
    t.Paire(1, 2);
    ASSERT_EQ(t.e.ArcAffiche, 1);
    auto avant = t.Graphe();
    t.plateforme.reponsesInputBox = {c.reponse};
    c.presse(t.m);
    EXPECT_TRUE(t.plateforme.messages.empty()) << "nothing removed, nothing reported: " << c.raison;
    ASSERT_EQ(t.m.NbArcs, 3) << c.raison;
    const TArc& a = t.m.Arcs[1];
    EXPECT_FLOAT_EQ(a.Longueur, c.longueur) << c.raison;
    EXPECT_FLOAT_EQ(a.Temps, c.temps) << c.raison;
    EXPECT_EQ(a.NumeroLigne, c.debit) << c.raison;
    EXPECT_EQ(a.Capacite, c.capacite) << c.raison;
    EXPECT_EQ(a.Jours, "1111100") << c.raison;
    EXPECT_EQ(a.NumeroMission, 4) << c.raison;
    auto apres = t.Graphe();
    // Only the first snapshot entry may differ. Arcs 2 and 3 must match their earlier snapshot
    // field for field.
    EXPECT_EQ(std::vector(apres.begin() + 1, apres.end()), std::vector(avant.begin() + 1, avant.end()))
        << "the reverse arc and the other service stay: " << c.raison;
    EXPECT_TRUE(t.m.GrapheAEnregistrer);
  }
}

TEST(ModifArcs, ChangementsSansEffet) {
  const struct {
    void (*presse)(TModele&);
    std::optional<std::string> reponse;
    const char* message;
    const char* raison;
  } cas[] = {
      {ModifArcs_Longueur_MouseDown, std::nullopt, nullptr, "a cancelled length"},
      {ModifArcs_Longueur_MouseDown, " 50", nullptr, "the default length unchanged"},
      {ModifArcs_Longueur_MouseDown, "0", "L'arc a une longueur nulle. Il ne peut pas être créé.", "a zero length"},
      {ModifArcs_Heures_MouseDown, std::nullopt, nullptr, "a cancelled duration"},
      {ModifArcs_Heures_MouseDown, "0212", nullptr, "the default duration unchanged"},
      {ModifArcs_Heures_MouseDown, "212", nullptr, "the same duration without its leading zero"},
      {ModifArcs_Débit_MouseDown, std::nullopt, nullptr, "a cancelled flow"},
      {ModifArcs_Débit_MouseDown, "9999999999", "Erreur au cours de la création d'un arc...", "a flow too big"},
      {ModifArcs_Capacité_MouseDown, " 3000", nullptr, "the default capacity unchanged"},
  };
  for (const auto& c : cas) {
    TArcsTest t;
    t.ArcRoute(1, 2);
    t.ArcRoute(2, 1, 60);
    t.Paire(1, 2);
    const auto avant = t.Graphe();
    t.plateforme.reponsesInputBox = {c.reponse};
    c.presse(t.m);
    EXPECT_EQ(t.Graphe(), avant) << c.raison;
    EXPECT_FALSE(t.m.GrapheAEnregistrer) << c.raison;
    if (c.message) {
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
      EXPECT_EQ(t.plateforme.messages[0].texte, c.message) << c.raison;
    } else {
      EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
    }
    EXPECT_TRUE(t.e.BtnDétruire) << "the arc is still shown: " << c.raison;
  }
}

// Each prompt refuses, as the arc-file reader does, a number that its field
// cannot hold: the arc as it was, the graph version too. The duration is a
// single-precision field like the length.
TEST(ModifArcs, UnNombreQueSonChampNeTientPasEstRefuse) {
  const struct {
    void (*presse)(TModele&);
    TGenreChamp genre;
    const char* champ;
  } invites[] = {
      {ModifArcs_Heures_MouseDown, TGenreChamp::Simple, "duration"},
      {ModifArcs_Longueur_MouseDown, TGenreChamp::Simple, "length"},
      {ModifArcs_Débit_MouseDown, TGenreChamp::Entier32, "flow"},
      {ModifArcs_Capacité_MouseDown, TGenreChamp::Entier32, "capacity"},
  };
  // Every out-of-range number is tried against all four prompts. RefusePar tells whether that
  // number is beyond the given field's range. When it is not, the case only checks that length and
  // duration stay finite and that no creation error appears.
  for (const TNombreHorsChamp& n : kNombresHorsChamp) {
    for (const auto& i : invites) {
      const std::string cas = std::string(n.texte) + " as the " + i.champ + " (" + n.raison + ")";
      TArcsTest t;
      t.ArcRoute(1, 2);
      t.Paire(1, 2);
      const auto avant = t.Graphe();
      const auto version = t.m.VersionGraphe;
      t.plateforme.reponsesInputBox = {n.texte};
      i.presse(t.m);
      if (!n.RefusePar(i.genre)) {
        const TArc& a = t.m.Arcs[1];
        EXPECT_TRUE(std::isfinite(a.Longueur) && std::isfinite(a.Temps)) << cas;
        for (const auto& message : t.plateforme.messages)
          EXPECT_NE(message.texte, "Erreur au cours de la création d'un arc...") << cas;
        continue;
      }
      EXPECT_EQ(t.Graphe(), avant) << cas;
      // A refusal must not bump VersionGraphe either, so nothing that watches the version sees a
      // change.
      EXPECT_EQ(t.m.VersionGraphe, version) << cas;
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << cas;
      EXPECT_EQ(t.plateforme.messages[0].texte, "Erreur au cours de la création d'un arc...") << cas;
      EXPECT_TRUE(t.e.BtnDétruire) << "the arc is still shown: " << cas;
    }
  }
}

TEST(ModifArcs, InvitesEtReponsesParDefaut) {
  TArcsTest t;
  t.ArcRoute(1, 2);
  t.Paire(1, 2);
  // With no replies queued, each handler still prompts. The defaults come from the shown arc, and
  // the duration is written hhmm as 0212.
  for (auto presse : {ModifArcs_Longueur_MouseDown, ModifArcs_Heures_MouseDown, ModifArcs_Débit_MouseDown,
                      ModifArcs_Capacité_MouseDown})
    presse(t.m);
  EXPECT_EQ(t.plateforme.invites,
            (std::vector<std::string>{"Confirmez la nouvelle longueur  :",
                                      "Confirmez la nouvelle durée  (ex. 0902 pour 9:02) :",
                                      "Confirmez le nouveau débit  :", "Confirmez la nouvelle cpacité  :"}));
  EXPECT_EQ(t.plateforme.defautsInputBox, (std::vector<std::string>{" 50", "0212", " 1200", " 3000"}));
}

// No arc exists for the pair 1 -> 2, so these handlers return without prompting.
TEST(ModifArcs, SansArcMontreLesPressionsNeFontRien) {
  TArcsTest t;
  t.Paire(1, 2);
  ModifArcs_Longueur_MouseDown(t.m);
  ModifArcs_Débit_MouseDown(t.m);
  EXPECT_TRUE(t.plateforme.invites.empty());
}

// Choosing another mode while an arc is shown asks first. Yes moves arc 1 to mode 75 and
// recomputes its duration: 50 km at 60 km/h is 50 minutes. No and Cancel leave it as it was. The
// editor takes mode 75 in every case, and the reverse arc keeps mode 7.
TEST(ModifArcs, ChangementDeMode) {
  const struct {
    TReponse reponse;
    const char* mode;
    int16_t code;
    float temps;
    const char* raison;
  } cas[] = {
      {TReponse::Oui, "Rue 25 VI", 75, 50, "moved in place: 50 km at 60 km/h"},
      {TReponse::Non, "Route 70 VI", 7, 132, "No leaves the arc"},
      {TReponse::Annuler, "Route 70 VI", 7, 132, "Cancel leaves the arc"},
  };
  for (const auto& c : cas) {
    TArcsTest t;
    t.ArcRoute(1, 2);
    t.ArcRoute(2, 1, 60);
    t.Paire(1, 2);
    t.plateforme.reponsesMsgBox = {c.reponse};
    t.Mode("Rue 25 VI");
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].texte, "Vous allez modifier le mode de cet arc : ");
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OuiNonAnnuler);
    ASSERT_EQ(t.m.NbArcs, 2) << c.raison;
    EXPECT_EQ(t.m.Arcs[1].Mode, c.code) << c.raison;
    EXPECT_FLOAT_EQ(t.m.Arcs[1].Temps, c.temps) << c.raison;
    EXPECT_EQ(t.m.Arcs[1].NumeroLigne, 1200) << "the flow goes with the arc: " << c.raison;
    EXPECT_EQ(t.m.Arcs[2].Mode, 7) << "the reverse arc stays in its mode: " << c.raison;
    EXPECT_EQ(t.e.CodeModeEdite, 75) << "the editor takes the new mode: " << c.raison;
  }
}

// A graph loaded while an arc is shown: the census's choice of a mode is no
// change of mode of the arc at that index in the new graph.
TEST(ModifArcs, UnChargementOublieLArcMontre) {
  TArcsTest t;
  t.ArcRoute(1, 2);
  t.Paire(1, 2);
  ASSERT_TRUE(t.e.BtnDétruire);
  const auto avant = t.Graphe();
  const auto& l = t.m.Dialogues.ModifArcs.listeModes.Elements;
  t.m.Dialogues.ModifArcs.listeModes.Selection =
      static_cast<int>(std::find(l.begin(), l.end(), "Rue 25 VI") - l.begin());
  // The loading service's own mode handler is called. It changes the editor's mode but asks
  // nothing and moves no arc.
  Appelle(t.m.ServicesChargement.listeModes_Click);
  EXPECT_TRUE(t.plateforme.messages.empty());
  EXPECT_EQ(t.Graphe(), avant);
  EXPECT_EQ(t.e.CodeModeEdite, 75);
}

TEST(ModifArcs, ClicsSurLeDessin) {
  TArcsTest t;
  // -1 first, so the test shows that the click sets the origin rather than leaving an old value.
  t.e.listeOrigines = -1;
  // Button 1 picks the origin nearest x = 187, which is node 2 at 188. Button 2 picks the
  // destination nearest 99, which is node 4 at 100. Button 4 changes nothing.
  t.m.Souris.TraiteClicCarte(187, 0, 1);
  EXPECT_EQ(t.e.listeOrigines, 2) << "the left click: origin";
  t.m.Souris.TraiteClicCarte(99, 0, 2);
  EXPECT_EQ(t.e.listeDestinations, 4) << "the right click: destination";
  EXPECT_EQ(t.e.listeOrigines, 2);
  // 88 km in a straight line × 203/188 ≈ 95.02128, written with a period despite the comma locale.
  EXPECT_EQ(t.e.Longueur, " 95.02128");
  t.m.Souris.TraiteClicCarte(0, 0, 4);
  EXPECT_EQ(t.e.listeOrigines, 2) << "a middle click changes nothing";
  EXPECT_EQ(t.e.listeDestinations, 4);
}

}  // namespace

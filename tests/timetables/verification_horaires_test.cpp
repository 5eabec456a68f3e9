/*
 * Tests the timetable check in two layers. HoraireAberrant is tried alone on single durations.
 * DetecteErreursHoraires is then run on a network where one link carries three checked services.
 * Each run asks three prompts, for the upper margin, the lower margin and the gap, through the
 * test platform. It then walks the links and raises one Yes/No message per flagged service; Yes
 * stops on it and No goes on.
 */
#include "timetables/verification_horaires.h"

#include <gtest/gtest.h>

#include "timetables/lignes_horaires.h"
#include "timetables/reseau_horaire.h"

namespace {

// As the cases show, a duration is flagged when it is above mean×sup or below mean/inf, and also
// more than ecart minutes from the mean. For 73 against 60, the bound 72 is passed and 13 > 5. For
// 25 against 20, the bound 24 is passed but 5 is not more than 5. A factor of 0 drops its bound,
// so only the gap counts.
TEST(VerificationHoraires, LaRegle) {
  struct Cas {
    double duree, moyenne, sup, inf, ecart;
    bool aberrant;
    const char* raison;
  };
  const Cas cas[] = {
      {73, 60, 1.2, 1.2, 5, true, "above 72 and 13 away"},
      {65, 60, 1.2, 1.2, 5, false, "inside the band"},
      {25, 20, 1.2, 1.2, 5, false, "above 24 but only 5 away"},
      {47, 60, 1.2, 1.2, 5, true, "below 50 and 13 away"},
      {66, 60, 0, 1.2, 5, true, "an upper factor of 0 leaves the gap alone"},
      {54, 60, 1.2, 0, 5, true, "a lower factor of 0 leaves the gap alone, no division"},
      {56, 60, 1.2, 0, 5, false, "and the gap still has to be passed"},
  };
  // Each case's reason is printed if it fails.
  for (const Cas& c : cas)
    EXPECT_EQ(HoraireAberrant(c.duree, c.moyenne, c.sup, c.inf, c.ecart), c.aberrant) << c.raison;
}

// Paris → Lyon gets services of 55, 52 and 73 minutes besides the
// network's own: a mean of 60 over the three alone.
struct TReseauVerifie : TReseauHoraire {
  int32_t lent = 0;
  TReseauVerifie() {
    for (int32_t k : {train1234, train5678, train99}) m.Arcs[k].Mode = 1;  // TGV 120: out of the check
    Service(1, 2, 600, 655, 1);
    Service(1, 2, 700, 752, 2);
    // 800 to 873 is 73 minutes. With 55 and 52 the mean is 60, so this is the only one of the
    // three beyond 72 and 13 away.
    lent = Service(1, 2, 800, 873, 3);
    // Arcs added by hand need their orientation set and the graph marked modified before the check
    // sees them.
    DefinitOrientationArcs(m);
    MarqueGrapheModifie(m);
    Mode("TGV 220");
    m.Dialogues.ModifArcs.listeModes.Selection = 0;
  }
};

TEST(VerificationHoraires, OuiSArreteSurLaLigne) {
  TReseauVerifie r;
  r.plateforme.reponsesInputBox = {"1.2", "1.2", "5"};
  r.plateforme.reponsesMsgBox = {TReponse::Oui};
  DetecteErreursHoraires(r.m);
  // Yes on the first flagged service ends the walk, so exactly one message is shown.
  ASSERT_EQ(r.plateforme.messages.size(), 1u);
  EXPECT_EQ(r.plateforme.messages[0].texte,
            "Ecart de 13 minutes\rVoulez-vous sortir de la procédure de vérification\rpour modifier cet horaire ?");
  EXPECT_EQ(r.plateforme.messages[0].titre, "Erreur d'horaire");
  EXPECT_EQ(r.plateforme.messages[0].boutons, TBoutons::OuiNon);
  const TLigneHoraire* l = r.m.Horaires.HorairesArcs.ListeHoraires.LigneCourante();
  ASSERT_NE(l, nullptr);
  // The editor is left on the 1→2 link, with the slow service's line current.
  EXPECT_EQ(LitLigneHoraire(r.m, *l), r.lent);
  EXPECT_EQ(r.m.Horaires.HorairesArcs.LigneSelectionnee, l->Texte);
  EXPECT_TRUE(r.m.Horaires.HorairesArcs.Visible);
  EXPECT_EQ(r.m.Editeurs.ModifArcs.listeOrigines, 1);
  EXPECT_EQ(r.m.Editeurs.ModifArcs.listeDestinations, 2);
  EXPECT_EQ(r.plateforme.invites,
            (std::vector<std::string>{"Indiquez la marge supérieure de tolérance (par défaut 20%) :",
                                      "Indiquez la marge inférieure de tolérance (par défaut 20%) :",
                                      "Indiquez l'écart maximum toléré en minutes :"}));
  // A fresh network offers 1.2, 1.2 and 5 as defaults.
  EXPECT_EQ(r.plateforme.defautsInputBox, (std::vector<std::string>{"1.2", "1.2", "5"}));
}

TEST(VerificationHoraires, LesReponsesRevinnentEnDefauts) {
  TReseauVerifie r;
  // The gap of 20 covers the 13 minutes, so nothing is flagged.
  r.plateforme.reponsesInputBox = {"1.5", "1.1", "20"};
  DetecteErreursHoraires(r.m);
  EXPECT_TRUE(r.plateforme.messages.empty()) << "13 minutes are within a gap of 20";
  // The walk ends on the last link examined.
  EXPECT_TRUE(r.m.Horaires.HorairesArcs.Visible);
  r.plateforme.defautsInputBox.clear();
  r.plateforme.reponsesInputBox = {"0", std::nullopt};
  DetecteErreursHoraires(r.m);
  // Only two prompts are shown, with the previous run's answers as defaults. The second is
  // cancelled, so the gap prompt never comes.
  EXPECT_EQ(r.plateforme.defautsInputBox, (std::vector<std::string>{"1.5", "1.1"})) << "a Cancel ends the check";
  EXPECT_TRUE(r.plateforme.messages.empty());
  r.plateforme.defautsInputBox.clear();
  r.plateforme.reponsesInputBox = {std::nullopt};
  DetecteErreursHoraires(r.m);
  // The upper margin answered "0" is not kept: the next run offers 1.2 again.
  EXPECT_EQ(r.plateforme.defautsInputBox, (std::vector<std::string>{"1.2"})) << "0 goes back to the default";
}

TEST(VerificationHoraires, NonVaJusquAuBout) {
  TReseauVerifie r;
  // Another slow service on another link: both are shown in turn.
  r.Service(2, 3, 800, 940, 4);
  r.Service(2, 3, 900, 940, 5);
  r.Service(2, 3, 1000, 1040, 6);
  DefinitOrientationArcs(r.m);
  MarqueGrapheModifie(r.m);
  r.plateforme.reponsesInputBox = {"1.2", "1.2", "5"};
  // One No per message lets the walk reach every flagged service.
  r.plateforme.reponsesMsgBox = {TReponse::Non, TReponse::Non, TReponse::Non, TReponse::Non};
  DetecteErreursHoraires(r.m);
  // 73 on Paris → Lyon; on Lyon → Dijon a mean of 60 flags 100, 40 and 40.
  ASSERT_EQ(r.plateforme.messages.size(), 4u);
  // Nineteen characters is the length of "Ecart de 13 minutes". The 1→2 link is met first.
  EXPECT_EQ(r.plateforme.messages[0].texte.substr(0, 19), "Ecart de 13 minutes");
}

}  // namespace

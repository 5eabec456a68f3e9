// The nodal indicators dialog unfolds from left to right; only a few
// choices hide something again.
#include "indicators/dialogue_nodalite.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/modele_test.h"

namespace {

// The controls the clicks show or hide, each with the frame it sits in
// ("" for the form): what the user sees needs the frame shown too.
const std::pair<const char*, const char*> kControles[] = {
    {"Contiguïté", ""},           {"Ordre2", "Contiguïté"},       {"OptionValuation", ""},
    {"OptionModes", ""},          {"Multimodal", "OptionModes"},  {"Unimodal", "OptionModes"},
    {"ListeModesTransport", "OptionModes"}, {"Ferroviaire", "OptionModes"}, {"Horaires", "OptionModes"},
    {"Route", "OptionModes"},     {"NonHoraires", "OptionModes"}, {"Ok", ""},
};

// A control is listed only if it and its frame, when it has one, are both visible. Names follow
// the order of kControles, joined by single spaces, so a step's expectation is one exact string.
std::string Vus(const TEtatIndicZek& e) {
  std::string vus;
  for (const auto& [nom, cadre] : kControles) {
    // An empty frame name means the control sits on the form itself and needs no second check.
    if (!VisibleIndicZek(e, nom) || (*cadre && !VisibleIndicZek(e, cadre))) continue;
    if (!vus.empty()) vus += ' ';
    vus += nom;
  }
  return vus;
}

// Names follow the order of OptionsIndicZek, not the click order, which is why "Degré Ordre1
// Booléenne Unimodal" lists the indicator first even though it was clicked fourth.
std::string Choisies(const TEtatIndicZek& e) {
  std::string choisies;
  for (const TOptionIndicZek& o : OptionsIndicZek()) {
    if (!ChoisieIndicZek(e, o.Nom)) continue;
    if (!choisies.empty()) choisies += ' ';
    choisies += o.Nom;
  }
  return choisies;
}

// One step of a walk: the control clicked, then the controls seen and the options chosen
// afterwards. An empty clic checks the state without clicking.
struct TPas {
  const char* clic;
  const char* vus;
  const char* choisies;
  const char* raison;
};

// Clicks accumulate on the same model, so each step's expectation depends on every earlier step of
// the list.
void Deroule(TModele& m, const std::vector<TPas>& pas) {
  for (const TPas& p : pas) {
    if (*p.clic) ClicIndicZek(m, p.clic);
    EXPECT_EQ(Vus(m.IndicateursNodaux.IndicZek), p.vus) << p.clic << ": " << p.raison;
    EXPECT_EQ(Choisies(m.IndicateursNodaux.IndicZek), p.choisies) << p.clic << ": " << p.raison;
  }
}

// The walk shows both showing and hiding. "Degré" brings Ordre2 back and "NbNoeudsAccess" hides it
// again. Choosing another mode option hides the mode list, and "IndConnex" clears the mode choice
// made before it.
TEST(DialogueNodalite, DeplieDeGaucheADroite) {
  TModeleTest t;
  Deroule(t.m, {
      {"", "", "", "first showing: indicator options and Annuler only"},
      {"NbNoeudsAccess", "Contiguïté", "NbNoeudsAccess", "order 1 only"},
      {"Ordre1", "Contiguïté OptionValuation", "NbNoeudsAccess Ordre1", "an order shows the valuation"},
      {"Booléenne", "Contiguïté OptionValuation OptionModes Multimodal", "NbNoeudsAccess Ordre1 Booléenne",
       "a valuation shows the modes, only Multimodalité readied"},
      {"Degré",
       "Contiguïté Ordre2 OptionValuation OptionModes Multimodal Unimodal Ferroviaire Route",
       "Degré Ordre1 Booléenne", "the degree brings Ordre 2 back"},
      {"Unimodal",
       "Contiguïté Ordre2 OptionValuation OptionModes Multimodal Unimodal ListeModesTransport Ferroviaire Route Ok",
       "Degré Ordre1 Booléenne Unimodal", "Unimodalité shows the list and Fichier"},
      {"Ferroviaire",
       "Contiguïté Ordre2 OptionValuation OptionModes Multimodal Unimodal Ferroviaire Route Ok",
       "Degré Ordre1 Booléenne Ferroviaire", "any other mode option hides the list"},
      {"NbNoeudsAccess",
       "Contiguïté OptionValuation OptionModes Multimodal Unimodal Ferroviaire Route Ok",
       "NbNoeudsAccess Ordre1 Booléenne Ferroviaire", "hides Ordre 2 again, nothing else"},
      {"Unimodal",
       "Contiguïté OptionValuation OptionModes Multimodal Unimodal ListeModesTransport Ferroviaire Route Ok",
       "NbNoeudsAccess Ordre1 Booléenne Unimodal", ""},
      {"IndConnex", "Contiguïté OptionValuation OptionModes Ferroviaire Route Ok",
       "IndConnex Ordre1 Booléenne", "the general index unchooses and hides both mode forms and the list"},
      {"IndInterConnex", "Contiguïté OptionValuation OptionModes Multimodal Unimodal Ferroviaire Route Ok",
       "IndInterConnex Ordre1 Booléenne", "connection choices ready both mode forms"},
  });
}

TEST(DialogueNodalite, LesRaccourcisDesIndicesEtDeLaNodalite) {
  struct TCas {
    std::vector<TPas> pas;
  };
  // Each case starts from a fresh model, so one shortcut's state cannot leak into the next.
  const TCas cas[] = {
      {{{"IndConnex", "Ok", "IndConnex", "the general index shows Fichier at once"}}},
      {{{"NodalitéAntiNodalité", "OptionModes Multimodal Unimodal", "NodalitéAntiNodalité",
         "nodality skips order and valuation"},
        {"Multimodal", "OptionModes Multimodal Unimodal Ok", "NodalitéAntiNodalité Multimodal", ""}}},
      {{{"IndIntraConnex", "OptionModes Multimodal Unimodal", "IndIntraConnex", ""},
        {"Unimodal", "OptionModes Multimodal Unimodal ListeModesTransport Ok", "IndIntraConnex Unimodal", ""}}},
      {{{"Valence", "Contiguïté Ordre2", "Valence",
         "the mode options wait for their frame"}}},
  };
  // The Valence case expects no mode options: without OptionValuation shown, their frame stays
  // hidden.
  for (const TCas& c : cas) {
    TModeleTest t;
    Deroule(t.m, c.pas);
  }
}

TEST(DialogueNodalite, HorairesJoursEtHeuresPreparentLesModesTGV) {
  struct TCas {
    const char* typeHoraires;
    const char* vus;
  };
  const TCas cas[] = {
      {"JoursEtHeures",
       "Contiguïté Ordre2 OptionValuation OptionModes Multimodal Unimodal Ferroviaire Horaires Route NonHoraires"},
      {"Missions", "Contiguïté Ordre2 OptionValuation OptionModes Multimodal Unimodal Ferroviaire Route"},
      {"Base", "Contiguïté Ordre2 OptionValuation OptionModes Multimodal Unimodal Ferroviaire Route"},
  };
  for (const TCas& c : cas) {
    TModeleTest t;
    // TypeHoraires is set before any click, so the clicks read it when they decide what to show;
    // only "JoursEtHeures" adds Horaires and NonHoraires.
    t.m.AnalyseReseau.TypeHoraires = c.typeHoraires;
    // A half-degree, order 2 and the time valuation are enough to reach the mode options.
    for (const char* clic : {"DemiDegréInt", "Ordre2", "Temps"}) ClicIndicZek(t.m, clic);
    EXPECT_EQ(Vus(t.m.IndicateursNodaux.IndicZek), c.vus) << c.typeHoraires;
  }
}

TEST(DialogueNodalite, AnnulerLeveLAnnulationEtGardeLesChoix) {
  TModeleTest t;
  ClicIndicZek(t.m, "Degré");
  ClicIndicZek(t.m, "Ordre2");
  // Cancelling only raises the model's Annulation flag; the choices already clicked stay chosen.
  IndicZek_Annul_Click(t.m);
  EXPECT_TRUE(t.m.Annulation);
  EXPECT_EQ(Choisies(t.m.IndicateursNodaux.IndicZek), "Degré Ordre2");
}

TEST(DialogueNodalite, TexteDeLaListeDesModes) {
  TModeleTest t;
  TListe& l = t.m.Dialogues.IndicZek.ListeModesTransport;
  // The text comes from the selected entry only, so an empty list gives an empty string.
  EXPECT_EQ(TexteListeModesTransport(t.m), "");
  l.Ajoute("TGV 220");
  l.Ajoute("Route 70 VI");
  EXPECT_EQ(TexteListeModesTransport(t.m), "") << "an entry but none chosen";
  // The selection counts from 0, so 1 picks the second entry added.
  l.Selection = 1;
  EXPECT_EQ(TexteListeModesTransport(t.m), "Route 70 VI");
}

}  // namespace

// The congestion commands on the bundled Europe network, from the menu
// commands: its timetabled trains carry their numbers in the flow field
// (arc 351, Londres -> Paris, is train 9008), and its ferries make the
// heavy-goods paths run their passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "indicators/commandes_congestion.h"
#include "model/chargement.h"
#include "model/reglages.h"
#include "paths/commandes_calcul_chemins.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

struct TEurope {
  TModeleTest t;
  TModele& m = t.m;
  TDossierTemporaire d;
  explicit TEurope(int numerosDeTrains) {
    ChargeParametres(m);
    m.Options.chkHorairesIdTrains = numerosDeTrains;
    m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
    m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
    m.RepertoireTravail = d.Chemin();
    m.Options.EditeurTexteExterne = "editeur";
    EXPECT_TRUE(ChargeGraphe(m));
    InstalleCommandesCalculChemins(m);
    InstalleCommandesCongestion(m);
  }
};

TEST(CongestionEurope, UnNumeroDeTrainNEstPasUnDebit) {
  const std::string refus = "Erreur fichier ligne 351 : débit non autorisé pour ce mode, veuillez le supprimer";
  struct Cas {
    const char* commande;
    int numerosDeTrains;
    std::vector<std::string> textes;
    const char* raison;
  } cas[] = {
      {"menDébitsHoraires", 1, {}, "train numbers: the timetabled arcs carry no flow"},
      {"menDébitsHoraires", 0, {refus}, "without train numbers the field is a flow, on a mode without capacity"},
      {"menPerteTpsNod", 1, {}, "the free and the congested runs"},
      {"menPerteTpsGlob", 1, {}, ""},
      {"menPerteVitMoyEucl", 1, {}, ""},
      {"menPerteVitMoyGlobale", 1, {}, ""},
      {"menPerteTpsGlob", 0, {refus}, "the refusal ends the command"},
  };
  for (const Cas& c : cas) {
    TEurope e(c.numerosDeTrains);
    const float train = e.m.Arcs[351].Temps;
    ASSERT_EQ(e.m.Arcs[351].NumeroLigne, 9008);
    ASSERT_TRUE(e.m.Commandes.Execute(c.commande));
    EXPECT_EQ(e.t.plateforme.Textes(), c.textes) << c.commande << ": " << c.raison;
    if (std::string(c.commande) == "menDébitsHoraires") {
      EXPECT_EQ(e.m.Arcs[351].Temps, train) << c.numerosDeTrains << ": the train keeps its time";
    }
    EXPECT_EQ(e.m.Arcs[351].NumeroLigne, 9008) << c.commande;
  }
}

TEST(CongestionEurope, PertesPoidsLourdsUneBoiteParCommande) {
  // After the heavy-goods paths every run of the paths ends with its count
  // of passes: a loss command runs them twice, and shows both in one box
  // once its result is written.
  struct Cas {
    const char* commande;
    int nbFichiers;
  } cas[] = {{"menPerteTpsNod", 1}, {"menPerteTpsGlob", 2}, {"menPerteVitMoyEucl", 1}, {"menPerteVitMoyGlobale", 2}};
  for (const Cas& c : cas) {
    TEurope e(1);
    ASSERT_TRUE(e.m.Commandes.Execute("menAdaptationFloydPL"));
    ASSERT_EQ(e.t.plateforme.Textes(), std::vector<std::string>{"Il y a eu  4 itérations"});
    e.t.plateforme.messages.clear();
    ASSERT_TRUE(e.m.Commandes.Execute(c.commande));
    EXPECT_EQ(e.t.plateforme.Textes(), std::vector<std::string>{"Il y a eu  4 itérations\nIl y a eu  4 itérations"})
        << c.commande;
    EXPECT_EQ(e.t.plateforme.lancements.size(), static_cast<std::size_t>(c.nbFichiers)) << c.commande;
  }
}

}  // namespace

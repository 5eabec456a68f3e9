// "&Calcul..." under "&Nodalité": the dialog, the indicator it chose, and
// "NoeudVal.dat" in the working folder opened in the editor.
#include "indicators/commandes_nodalite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "indicators/connexion.h"
#include "indicators/reseau_nodal.h"
#include "model/modes_noeuds.h"
#include "support/dossier_temporaire.h"

namespace {

//   A(1) --- B(2) --- C(3)     roads both ways; B --> C also by a one-way street
struct TCommande : TReseauNodal {
  // The working folder, where the command writes "NoeudVal.dat".
  TDossierTemporaire dossier;
  // Each showing of the dialog takes the front list, plays its clicks, and removes it.
  std::vector<std::vector<const char*>> clics;  // one list per showing, then "Ok" or "Annul"

  TCommande() : TReseauNodal(3) {
    for (int i = 1; i <= 3; ++i) m.Noeuds[i].Code = 100 + i;
    Arc(101, 102, kRoute);
    Arc(102, 103, kRoute);
    Arc(102, 103, kRue);
    for (int32_t a = 1; a <= m.NbArcs; ++a) {
      // Node codes are 101 to 103, so code minus 100 gives the node index: an arc from 102 gets
      // IndiceDe 2.
      m.Arcs[a].IndiceDe = static_cast<int16_t>(m.Arcs[a].dblCodeDe - 100);
      m.Arcs[a].IndiceVers = static_cast<int16_t>(m.Arcs[a].dblCodeVers - 100);
    }
    EtablitListeModesGraphe(m);
    m.RepertoireTravail = dossier.Chemin();
    m.Options.EditeurTexteExterne = "editeur";
    InstalleCommandesNodalite(m);
    // The dialog is replaced by a function that counts the showings and plays the queued clicks:
    // "Annul" calls the cancel handler, "Ok" clicks nothing, and any other name goes to
    // ClicIndicZek. A list that ends without "Annul" therefore lets the command go on with the
    // current choices.
    m.IndicateursNodaux.AfficheIndicZek = [this](TModele& mo) {
      ++affichages;
      if (clics.empty()) return;
      for (const char* c : clics.front()) {
        if (std::string(c) == "Annul")
          IndicZek_Annul_Click(mo);
        else if (std::string(c) != "Ok")
          ClicIndicZek(mo, c);
      }
      clics.erase(clics.begin());
    };
  }
  // Queues one list of clicks, then runs the command that shows the dialog and consumes them.
  void Lance(std::vector<const char*> c) {
    clics.push_back(std::move(c));
    m.Commandes.Execute("menCalculNodalité");
  }
  std::string Fichier() const { return dossier / "NoeudVal.dat"; }
  int affichages = 0;
};

TEST(CommandeNodalite, DegreCompteEcritEtOuvreNoeudVal) {
  TCommande t;
  // Degree of order 1, boolean and multimodal on the three-node graph gives 2, 5 and 3.
  t.Lance({"Degré", "Ordre1", "Booléenne", "Multimodal", "Ok"});
  EXPECT_EQ(t.affichages, 1);
  EXPECT_EQ(t.m.CalculChemins.FichierResultat, t.Fichier());
  ASSERT_TRUE(std::filesystem::exists(t.Fichier()));
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{2, 5, 3}));
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(t.plateforme.lancements[0].programme, "editeur");
  EXPECT_EQ(t.plateforme.lancements[0].arguments, (std::vector<std::string>{t.Fichier()}));
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(CommandeNodalite, ChaqueChoixSonIndicateur) {
  struct TCas {
    std::vector<const char*> clics;
    std::vector<double> attendu;
    const char* raison;
  };
  const TCas cas[] = {
      {{"Degré", "Ordre2", "Booléenne", "Multimodal"}, {2 + 5, 5 + 2 + 3, 3 + 5}, "Ordre 2 is the contiguity"},
      {{"DemiDegréExt", "Ordre1", "Booléenne", "Multimodal"}, {1, 3, 1}, ""},
      {{"DemiDegréInt", "Ordre1", "Booléenne", "Multimodal"}, {1, 2, 2}, ""},
      {{"NbNoeudsAccess", "Ordre1", "Booléenne", "Multimodal"}, {1, 2, 1}, ""},
      {{"Valence", "Booléenne", "Multimodal"}, {0, -1, 1}, ""},
      {{"NodalitéAntiNodalité", "Multimodal"}, {2, 3, 3}, ""},
      {{"IndConnex"}, {0, std::log10(27.0), std::log10(4.0)}, ""},
  };
  for (const TCas& c : cas) {
    TCommande t;
    t.Lance(c.clics);
    const std::vector<double> v = t.Valeurs();
    ASSERT_EQ(v.size(), c.attendu.size());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], c.attendu[i], 1e-12) << c.clics[0] << " " << i;
    EXPECT_TRUE(std::filesystem::exists(t.Fichier())) << c.clics[0];
  }
}

TEST(CommandeNodalite, UnimodalPourLeModeDeLaListe) {
  TCommande t;
  TListe& l = t.m.Dialogues.IndicZek.ListeModesTransport;
  ASSERT_EQ(l.Elements, (std::vector<std::string>{"Route 70 VI", "Rue 25 VI"}));
  // Selection 1 is "Rue 25 VI", so the run works on the one-way street only and records kRue as
  // the mode found.
  l.Selection = 1;
  t.Lance({"NodalitéAntiNodalité", "Unimodal"});
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{0, 2, 2}));
  EXPECT_EQ(t.m.ModeTrouve.Code, kRue);
  l.Selection = 0;
  // The same TCommande is reused; this list is queued after the first one has already been
  // consumed.
  t.Lance({"IndIntraConnex", "Unimodal"});
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{0, TermeConnexion(2), 0}));
}

TEST(CommandeNodalite, UnimodalSansModeChoisiNeCalculeRien) {
  struct TCas {
    int selection;
    std::string nom;
    const char* raison;
  };
  // Either nothing is selected, or the selected name matches no mode; both must give the same
  // refusal.
  const TCas cas[] = {{-1, "Route 70 VI", "nothing chosen in the list"},
                      {0, "Mode disparu", "a name no mode carries"}};
  for (const TCas& c : cas) {
    for (const char* indicateur : {"NodalitéAntiNodalité", "IndIntraConnex", "IndInterConnex"}) {
      TCommande t;
      TListe& l = t.m.Dialogues.IndicZek.ListeModesTransport;
      l.Elements[0] = c.nom;
      l.Selection = c.selection;
      // ModeTrouve is set beforehand to another mode, and the run still refuses rather than use
      // it.
      t.m.ModeTrouve = t.m.TableModes[kModeTGV220];
      t.Lance({indicateur, "Unimodal"});
      EXPECT_EQ(t.plateforme.Textes(), (std::vector<std::string>{"Choisissez un mode de transport dans la liste."}))
          << c.raison;
      EXPECT_FALSE(std::filesystem::exists(t.Fichier())) << c.raison;
      EXPECT_TRUE(t.plateforme.lancements.empty());
    }
  }
}

TEST(CommandeNodalite, LeGainDeContiguiteNEstPasCalcule) {
  TCommande t;
  t.Lance({"Degré", "Ordre1", "Booléenne", "Multimodal"});
  // The file from the Degré run is removed so that any file found afterwards could only come from
  // the Gain1 run.
  std::filesystem::remove(t.Fichier());
  t.plateforme.lancements.clear();
  t.Lance({"Gain1"});
  EXPECT_EQ(t.plateforme.Textes(), (std::vector<std::string>{"Le gain de contiguité n'est pas calculé."}));
  EXPECT_FALSE(std::filesystem::exists(t.Fichier())) << "the previous indicator is not written under this name";
  EXPECT_TRUE(t.plateforme.lancements.empty());
}

TEST(CommandeNodalite, AnnulerNeCalculeNiNEcritRienEtGardeLesChoix) {
  TCommande t;
  // Index 0 is not among the values read back, so Valeurs gives 7, 7, 7 until something is
  // computed.
  t.m.CalculChemins.ValeursIndicateur = {0, 7, 7, 7};
  t.Lance({"Degré", "Ordre1", "Booléenne", "Multimodal", "Annul"});
  EXPECT_FALSE(std::filesystem::exists(t.Fichier()));
  EXPECT_TRUE(t.plateforme.lancements.empty());
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{7, 7, 7})) << "nothing computed";
  // Only "Ok" is clicked, so the result comes from the choices the cancelled showing left in
  // place.
  t.Lance({"Ok"});
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{2, 5, 3})) << "the choices were still there";
  EXPECT_TRUE(std::filesystem::exists(t.Fichier()));
}

}  // namespace

// Numbers typed in the boxes that hold single or double precision values:
// one beyond what the field holds is refused with the dialog's own message
// and the model is left as it was; a text without leading digits reads 0,
// as every box reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "display/carte_test.h"
#include "display/parametres_vue.h"
#include "editing/clic_carte.h"
#include "editing/etat_edition.h"
#include "editing/etat_modif_noeuds.h"
#include "editing/listes_editeurs.h"
#include "editing/longueurs_arcs.h"
#include "editing/modif_noeuds.h"
#include "indicators/gravite_fixture.h"
#include "support/graphe_test.h"

namespace {

// What a box did with one text: the model's numbers before and after, as
// text, and the messages shown.
struct TIssue {
  std::string avant, apres;
  std::vector<TMessageMontre> messages;
};

std::string Nombres(std::initializer_list<double> valeurs) {
  std::string s;
  for (double v : valeurs) s += TexteGeneral(v, false) + ";";
  return s;
}

// The view, and every node's place on the screen.
std::string EtatVue(const TModele& m) {
  const TAffichage& a = m.Affichage;
  std::string s = Nombres({a.AngleHorizontal, a.AngleVertical, a.AngleDonnees});
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) s += Nombres({m.Noeuds[i].XEcran, m.Noeuds[i].YEcran});
  return s;
}

// Three nodes on a view, turned by 30 degrees each way about no node.
TIssue Angle(const std::string& texte, bool vertical, bool donneesSeules) {
  TCarteTest t;
  t.Noeud(10, 20);
  t.Noeud(200, 300);
  t.Noeud(-50, 120);
  t.m.Affichage.AngleHorizontal = 0.5f;
  t.m.Affichage.AngleVertical = 0.5;
  t.Projette();
  menAngles_Click(t.m);
  t.m.DialoguesAffichage.Angles.Coche1 = donneesSeules ? 1 : 0;
  (vertical ? t.m.DialoguesAffichage.Angles.Texte1 : t.m.DialoguesAffichage.Angles.Texte3) = texte;
  TIssue r{EtatVue(t.m), "", {}};
  const bool accepte = Angles_btnOK_Click(t.m);
  EXPECT_EQ(accepte, t.plateforme.messages.empty());
  EXPECT_EQ(t.m.DialoguesAffichage.Angles.Visible, !accepte) << "a refused angle keeps the dialog open";
  r.apres = EtatVue(t.m);
  r.messages = t.plateforme.messages;
  return r;
}

// The node editor on three towns, node 2 shown and changed in one box.
TIssue BoiteNoeud(const std::string& texte, std::string TEtatModifNoeuds::*boite) {
  TGrapheTest t(3);
  InstalleEditeurs(t.m);
  ChangeEtatEdition(t.m, "Noeuds");
  TEtatModifNoeuds& e = t.m.Editeurs.ModifNoeuds;
  e.ListeModifiable1 = 2;
  ModifNoeuds_ListeModifiable1_Click(t.m, e);
  auto etat = [&] {
    const TNoeud& n = t.m.Noeuds[2];
    return Nombres({n.Code, n.X, n.Y, n.Z, static_cast<double>(t.m.VersionGraphe)});
  };
  TIssue r{etat(), "", {}};
  e.*boite = texte;
  ModifNoeuds_btnModifierNoeud_Click(t.m, e);
  r.apres = etat();
  r.messages = t.plateforme.messages;
  return r;
}

// An arc of 30 km between towns 10 km apart: the check asks for a length.
TIssue LongueurArc(const std::string& texte) {
  TGrapheTest t(2);
  t.m.Noeuds[2].X = 10;
  const int32_t k = t.Arc(1, 2, 7);
  t.m.Arcs[k].Longueur = 30;
  t.plateforme.reponsesMsgBox = {TReponse::Non};
  t.plateforme.reponsesInputBox = {texte};
  auto etat = [&] { return Nombres({t.m.Arcs[k].Longueur, static_cast<double>(t.m.VersionGraphe)}); };
  TIssue r{etat(), "", {}};
  TesteLongueursArcs(t.m);
  r.apres = etat();
  // The first message is the question on the arc.
  r.messages.assign(t.plateforme.messages.begin() + 1, t.plateforme.messages.end());
  return r;
}

TIssue ParametreGravite(const std::string& texte) {
  TGraviteTest g;
  menParamétrageGravit_Click(g.m);
  const TParametresGravite& p = g.m.Gravite.Parametres;
  auto etat = [&] {
    return Nombres({p.ElasticitePopulation, p.PersonnesParEmploi}) + (g.m.Gravite.GvPa.Visible ? "ouvert" : "");
  };
  TIssue r{etat(), "", {}};
  g.m.Gravite.GvPa.Texte[2] = texte;
  GvPa_Ok_Click(g.m);
  r.apres = etat();
  r.messages = g.t.plateforme.messages;
  return r;
}

struct TBoite {
  const char* nom;
  std::function<TIssue(const std::string&)> saisit;
  const char* message;  // the refusal
  const char* titre;
  bool simple;       // the field holds single precision (else double)
  bool videLitZero;  // a text without digits is taken as 0 (else left aside)
};

TEST(SaisiesNonFinies, ChaqueBoiteRefuseCeQueSonChampNeTientPas) {
  const char* kAngles = "Les angles doivent être des nombres.";
  const char* kCoordonnees = "Les coordonnées X, Y et Z doivent être des nombres.";
  // The vertical angle is a double; given to the data only, it is a single
  // once in radians, which 1e39 degrees still fit.
  const TBoite boites[] = {
      {"horizontal angle", [](const std::string& s) { return Angle(s, false, false); }, kAngles, "Erreur de saisie",
       true, true},
      {"vertical angle", [](const std::string& s) { return Angle(s, true, false); }, kAngles, "Erreur de saisie",
       false, true},
      {"vertical angle, data only", [](const std::string& s) { return Angle(s, true, true); }, kAngles,
       "Erreur de saisie", false, true},
      {"node X", [](const std::string& s) { return BoiteNoeud(s, &TEtatModifNoeuds::Texte4); }, kCoordonnees,
       "Erreur de coordonnées", true, true},
      {"node Y", [](const std::string& s) { return BoiteNoeud(s, &TEtatModifNoeuds::Texte5); }, kCoordonnees,
       "Erreur de coordonnées", true, true},
      {"node Z", [](const std::string& s) { return BoiteNoeud(s, &TEtatModifNoeuds::Texte6); }, kCoordonnees,
       "Erreur de coordonnées", true, true},
      {"arc length check", LongueurArc, "La longueur doit être un nombre.", "Modification", true, false},
      {"gravity parameter", ParametreGravite,
       "La valeur de « Valeur élasticité population » doit être un nombre.", "Paramétrage de Gravit", true, true},
  };
  const struct {
    const char* texte;
    bool horsDouble, horsSimple;
    const char* raison;
  } textes[] = {
      {"1e39", false, true, "a double, beyond single precision"},
      {"-1e39", false, true, "the same below"},
      {"1e309", true, true, "beyond any double"},
      {"inf", false, false, "no leading digits: 0"},
      {"nan", false, false, "no leading digits: 0"},
  };
  for (const TBoite& b : boites) {
    for (const auto& c : textes) {
      SCOPED_TRACE(std::string(b.nom) + ", " + c.texte + ": " + c.raison);
      const TIssue r = b.saisit(c.texte);
      if (b.simple ? c.horsSimple : c.horsDouble) {
        EXPECT_EQ(r.apres, r.avant) << "the model is left as it was";
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].texte, b.message);
        EXPECT_EQ(r.messages[0].titre, b.titre);
        EXPECT_EQ(r.messages[0].icone, TIcone::Exclamation);
      } else {
        EXPECT_TRUE(r.messages.empty());
        EXPECT_EQ(r.apres.find("infini"), std::string::npos) << r.apres;
        EXPECT_EQ(r.apres.find("indéfini"), std::string::npos) << r.apres;
        if (!b.videLitZero) {
          EXPECT_EQ(r.apres, r.avant);
        }
      }
    }
  }
}

}  // namespace

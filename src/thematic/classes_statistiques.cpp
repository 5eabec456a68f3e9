/*
 * Handlers of the class frame, working on two pieces of state: the dialog's texts in
 * m.Valeurs.Statistiques and the class table in m.Affichage. Each bound rule computes numbers,
 * turns them into text with TexteNombre and passes them through EcritBorne, which reads the text
 * back with NombreEnTete and stores it in the table through AffecteBorne. Text5_Change resizes the
 * table and the visible boxes before DessineClasses redraws the strips. Most handlers end with
 * ActualiseClassesStat.
 */
#include "thematic/classes_statistiques.h"

#include <algorithm>
#include <cmath>

#include "model/modele.h"
#include "platform/texte.h"
#include "thematic/bandes_statistiques.h"
#include "thematic/valeurs_manquantes.h"
#include "thematic/valeurs_noeuds.h"

namespace {

TEtatStatistiques& EtatClassesStat(TModele& m) { return m.Valeurs.Statistiques; }

void ActualiseClassesStat(TModele& m) {
  // Actualise is tested before the call: with no refresh service installed, the handlers still run
  // and simply refresh nothing.
  if (EtatClassesStat(m).Services.Actualise) EtatClassesStat(m).Services.Actualise();
}

// The number of classes as the rules read it: at least one.
int NbClassesLues(const TModele& m) { return std::clamp<int>(m.Affichage.NbClasses, 1, kNbClassesMax); }

}  // namespace

// Only the start of the text is checked here: blanks and tabs, at most one sign, then spaces. When
// a digit or a "." followed by a digit comes next, the whole text is handed to Val. For example "
// - 3.5" and "-.5" pass, while "abc" and "." fail and leave 0.
bool NombreEnTete(std::string_view texte, double& valeur) {
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) ++i;
  while (i < texte.size() && texte[i] == ' ') ++i;
  // A lone "." or a "." followed by a non-digit does not count as a number.
  const bool chiffre = i < texte.size() && (std::isdigit(static_cast<unsigned char>(texte[i])) ||
                                            (texte[i] == '.' && i + 1 < texte.size() &&
                                             std::isdigit(static_cast<unsigned char>(texte[i + 1]))));
  valeur = chiffre ? Val(texte) : 0.0;
  return chiffre;
}

std::string TexteNombre(double valeur) { return TexteGeneral(valeur, false); }

void EcritText5(TModele& m, const std::string& texte) {
  // An unchanged text returns here, so writing the same count twice does not reset the boxes or
  // redraw.
  if (EtatClassesStat(m).Text5 == texte) return;
  EtatClassesStat(m).Text5 = texte;
  Text5_Change(m);
}

void EcritBorne(TModele& m, int k, const std::string& texte) {
  // Bounds outside 1..kNbBornes and unchanged texts are dropped before anything is stored.
  if (k < 1 || k > kNbBornes || EtatClassesStat(m).Borne[k] == texte) return;
  EtatClassesStat(m).Borne[k] = texte;
  double v = 0;
  // The result is not tested: a text with no leading number goes on to the check with 0.
  NombreEnTete(texte, v);
  // Typed a key at a time: a bound beyond the classes' single precision
  // leaves the one in force, as the next key may well bring it back.
  if (EstFini(v, true)) AffecteBorne(m, k, v);
}

void EcritEch(TModele& m, const std::string& texte) {
  std::string& ech = m.Affichage.Statistiques.Ech;
  if (ech == texte) return;
  ech = texte;
  double v = 0;
  NombreEnTete(texte, v);
  // Only the scale value is stored; nothing is redrawn here.
  if (EstFini(v)) m.Affichage.EchelleGraphique = v;
}

void Text5_Change(TModele& m) {
  TEtatStatistiques& st = EtatClassesStat(m);
  TAffichage& a = m.Affichage;
  const bool arcs = st.SSTab1 == 1;
  st.Etiquette1 = arcs ? "Couleurs et épaisseurs des classes :" : "Couleurs des classes :";
  st.CocheProportionnelCaption = arcs ? "Epaisseur proportionnelle" : "Cercles proportionnels";

  double lu = 0;
  NombreEnTete(st.Text5, lu);
  // The count is clamped before rounding. With the header's ten classes, "12" gives 10, and "0" or
  // "x" gives 1.
  const int n = lu > kNbClassesMax ? kNbClassesMax : lu < 1 ? 1 : static_cast<int>(ArrondiPair(lu));
  // Classes dropped are forgotten: one that comes back starts anew.
  for (int k = n + 1; k <= kNbClassesMax; ++k) a.Classes[k] = TClasse{};
  a.NbClasses = static_cast<int16_t>(n);
  // A class whose width is 0 takes its own number as its width, so a new class 3 is drawn 3 wide.
  for (int k = 1; k <= n; ++k)
    if (a.Classes[k].Epaisseur == 0) a.Classes[k].Epaisseur = static_cast<float>(k);

  // n classes need n + 1 bounds: with 4 classes, bound boxes 1 to 5 are shown.
  for (int k = 1; k <= kNbBornes; ++k) st.BorneVisible[k] = k <= n + 1;
  for (int k = 1; k <= kNbClassesMax; ++k) {
    st.PicClasseVisible[k] = k <= n;
    st.PicClasseTexte[k] = k <= n && arcs ? StrSimple(a.Classes[k].Epaisseur) : "";
  }
  // The table is resized first, so the strips read the new count.
  DessineClasses(m);
  ActualiseClassesStat(m);
}

void AffecteBorne(TModele& m, int k, double valeur) {
  TAffichage& a = m.Affichage;
  const float v = static_cast<float>(valeur);
  // A bound of a class the table does not hold is not stored.
  auto tient = [&](int c) { return c >= 1 && c <= a.NbClasses && c <= kNbClassesMax; };
  if (k == 1) {
    if (tient(1)) a.Classes[1].BorneInf = v;
  } else if (k == kNbBornes) {
    if (tient(kNbClassesMax)) a.Classes[kNbClassesMax].BorneSup = v;
  } else if (k > 1 && k < kNbBornes) {
    if (tient(k)) a.Classes[k].BorneInf = v;
    if (tient(k - 1)) a.Classes[k - 1].BorneSup = v;
  }
  // The strips are redrawn even when no bound was stored.
  DessineClasses(m);
}

void btnIsoAmplitude_Click(TModele& m) {
  TEtatStatistiques& st = EtatClassesStat(m);
  const int n = NbClassesLues(m);
  double mini = 0, maxi = 0;
  NombreEnTete(st.Text1, mini);
  NombreEnTete(st.Text2, maxi);
  // Bound 1 starts at mini - 1 and bound i + 1 at mini + a·i. Bound 1 is then lowered by 2·eps and
  // bound n + 1 is set to maxi + 1. With mini 0, maxi 100 and 4 classes: a = 25 and eps = 1e-7,
  // giving bounds -1 - 2e-7, 25, 50, 75, 101. The extremes then fall inside, since Classe tests
  // BorneInf <= v < BorneSup.
  const double a = std::fabs(maxi - mini) / n;
  const double eps = std::fabs(maxi - mini) / 1e9;
  st.Label4 = "Iso-amplitude :";
  st.Amplitude = TexteNombre(a);
  EcritBorne(m, 1, TexteNombre(mini - 1));
  for (int i = 1; i <= n; ++i) EcritBorne(m, i + 1, TexteNombre(mini + a * i));
  EcritBorne(m, 1, TexteNombre(Val(st.Borne[1]) - 2 * eps));
  EcritBorne(m, n + 1, TexteNombre(maxi + 1));
  ActualiseClassesStat(m);
}

void btnIsoEffectifs_Click(TModele& m) {
  TEtatStatistiques& st = EtatClassesStat(m);
  TValeurs& v = m.Valeurs;
  // Without values computed for the nodes there is no entry to take the
  // bounds from: they stay as they are, and the box says why.
  const int32_t nb = m.NbNoeuds;
  // There is nothing to take bounds from when there are no nodes, when the table is shorter than
  // NbNoeuds + 1, or when every entry's Indice is 0.
  if (nb < 1 || static_cast<int32_t>(v.ValeursNoeuds.size()) - 1 < nb ||
      std::none_of(v.ValeursNoeuds.begin() + 1, v.ValeursNoeuds.begin() + nb + 1,
                   [](const TNoeudValeur& e) { return e.Indice != 0; })) {
    const std::string suite = " : les bornes des classes ne changent pas.";
    // When ValeursNoeudsPresentes returns false, the reporting is left to it.
    if (ValeursNoeudsPresentes(m, "Valeur1", suite)) {
      m.Message = "Aucune valeur n'est portée par les noeuds du graphe" + suite;
      m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
    }
    return;
  }
  // The bounds are read by entry position, so the sort must come first.
  TrieValeursNoeuds(m);
  const int n = NbClassesLues(m);
  double mini = 0, maxi = 0;
  NombreEnTete(st.Text1, mini);
  NombreEnTete(st.Text2, maxi);
  // a is the number of entries per class. With 100 nodes and 4 classes, entries 100, 75, 50, 25
  // and 1 are used (the last step is 0, clamped to 1), each value raised by eps. Bound 1 is then
  // lowered by 2·eps and bound 5 becomes maxi + 1.
  const double a = static_cast<double>(nb) / n;
  const double eps = std::fabs(maxi - mini) / 1e9;
  st.Label4 = "Iso-effectif :";
  st.Amplitude = TexteNombre(a);
  for (int i = 1; i <= n + 1; ++i) {
    // The last step lands on 0, or a hair around it: the first entry.
    const int32_t j = std::clamp<int32_t>(static_cast<int32_t>(ArrondiPair(nb - a * (i - 1))), 1, nb);
    EcritBorne(m, i, TexteNombre(static_cast<double>(v.ValeursNoeuds[j].Valeur) + eps));
  }
  EcritBorne(m, 1, TexteNombre(Val(st.Borne[1]) - 2 * eps));
  EcritBorne(m, n + 1, TexteNombre(maxi + 1));
  ActualiseClassesStat(m);
}

void btnIntervallesRéguliers_Click(TModele& m) {
  TEtatStatistiques& st = EtatClassesStat(m);
  double mini = 0;
  NombreEnTete(st.Text1, mini);
  const auto reponse = m.Plateforme.InputBox("Donnez l'amplitude des classes", "Amplitude régulière", "60");
  double amplitude = 0;
  // A cancelled answer, or one that is no number, keeps the bounds.
  if (!reponse || !NombreEnTete(*reponse, amplitude) || !EstFini(amplitude)) return;
  st.Amplitude = TexteNombre(amplitude);
  const int n = NbClassesLues(m);
  for (int i = 1; i <= n; ++i) EcritBorne(m, i + 1, TexteNombre((mini - 1) + amplitude * i));
  ActualiseClassesStat(m);
}

void PicClasse_Click(TModele& m, int k) {
  if (k < 1 || k > kNbClassesMax) return;
  // The width is asked only on the arcs tab with the proportional box ticked; the colour is always
  // asked.
  if (EtatClassesStat(m).SSTab1 == 1 && EtatClassesStat(m).CocheProportionnel != 0) ChoisitEpaisseurClasse(m, k);
  ChoisitCouleurClasse(m, k);
}

void ChoisitEpaisseurClasse(TModele& m, int k) {
  if (k < 1 || k > kNbClassesMax) return;
  TClasse& c = m.Affichage.Classes[k];
  // A width of 0 becomes 1 before the prompt and stays 1 even if the answer is cancelled.
  if (c.Epaisseur == 0) c.Epaisseur = 1;
  const auto reponse = m.Plateforme.InputBox("Entrez l'épaisseur du trait pour la classe " + StrDouble(k), "Epaisseur",
                                             StrSimple(c.Epaisseur));
  double epaisseur = 0;
  // A cancelled answer, or one that is no number, keeps the width.
  if (reponse && NombreEnTete(*reponse, epaisseur) && EstFini(epaisseur, true))
    c.Epaisseur = static_cast<float>(epaisseur);
}

void ChoisitCouleurClasse(TModele& m, int k) {
  if (k < 1 || k > kNbClassesMax) return;
  TEtatStatistiques& st = EtatClassesStat(m);
  TClasse& c = m.Affichage.Classes[k];
  // When no colour comes back, a message is shown and the old colour is kept. The class box and
  // its text are refreshed in both cases.
  if (const auto couleur = m.Plateforme.ChoisitCouleur(c.Couleur)) {
    c.Couleur = *couleur;
  } else {
    m.Message = "Erreur dans l'attribution d'une couleur à une classe";
    m.Plateforme.MsgBox(m.Message);
  }
  m.Affichage.Statistiques.PicClasse[k] = c.Couleur;
  st.PicClasseTexte[k] = StrSimple(c.Epaisseur);
  DessineClasses(m);
  ActualiseClassesStat(m);
}

#include "thematic/bandes_statistiques.h"

#include <algorithm>
#include <cmath>

#include "model/modele.h"
#include "platform/texte.h"
#include "thematic/ronds.h"

namespace {

// One strip: W is the inner width less the 2-pixel margins, H the height.
struct TBande {
  TSurface& s;
  double W, H;
  explicit TBande(TSurface& surface) : s(surface), W(surface.Largeur() - 4), H(surface.Hauteur()) {}
  void Trait(double x) { s.Ligne(x, 0, x, H); }
};

// Position of a value on a scale of factor s from `origine`. A negative
// factor (node values whose largest is negative) runs from the right edge.
double Abscisse(double W, double s, double v, double origine) {
  return s > 0 ? (v - origine) * s + 2 : W + std::fabs(s) * (v - origine) + 2;
}

// The factor of a scale; equal extremes give none, and every line falls at
// the right edge.
double Echelle(double W, double etendue) { return etendue != 0 ? W / etendue : 0.0; }

// The blue minimum line at the left, the red maximum line at the right.
void Extremes(TModele& m, TBande& b, const std::string& minimum, const std::string& maximum) {
  TEtatStatistiques& st = m.Valeurs.Statistiques;
  b.s.FixeEpaisseur(2);
  b.s.FixeCouleur(RGB(0, 0, 128));
  st.Text1 = minimum;
  b.Trait(2);
  b.s.FixeCouleur(RGB(128, 0, 0));
  st.Text2 = maximum;
  b.Trait(b.W);
  b.s.FixeEpaisseur(1);
  b.s.FixeCouleur(0);
  b.s.Rafraichit();
}

const std::vector<TArcValeur>& Arcs(const TValeurs& v, int fichier, int32_t& n) {
  const auto& a = fichier == 1 ? v.ArcsVal1 : v.ArcsVal2;
  n = std::min<int32_t>(fichier == 1 ? v.NbArcsVal1 : v.NbArcsVal2, static_cast<int32_t>(a.size()) - 1);
  return a;
}

void DistributionArcs(TModele& m, int fichier) {
  TEtatStatistiques& st = m.Valeurs.Statistiques;
  if (!st.Picture2) return;
  TBande b(*st.Picture2);
  b.s.Efface(RGB(255, 255, 255));
  int32_t n = 0;
  const auto& a = Arcs(m.Valeurs, fichier, n);
  double mini = 1e11, maxi = -1e11;
  for (int32_t i = 1; i <= n; ++i) {
    mini = std::min(mini, a[i].Valeur);
    maxi = std::max(maxi, a[i].Valeur);
  }
  const double s = Echelle(b.W, maxi - mini);
  for (int32_t i = 1; i <= n; ++i) b.Trait(Abscisse(b.W, s, a[i].Valeur, mini));
  Extremes(m, b, StrDouble(mini), StrDouble(maxi));
}

// The node values of entries 1..N; the first, when 0, counts as 1 for the
// strips alone, so that the scale has a span and the values stay as they are.
int32_t NbValeursNoeuds(const TModele& m) {
  return std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(m.Valeurs.ValeursNoeuds.size()) - 1);
}
float ValeurNoeud(const TModele& m, int32_t i) {
  const float v = m.Valeurs.ValeursNoeuds[i].Valeur;
  return i == 1 && v == 0 ? 1.0f : v;
}

// The first class from 1 up that holds the value, compared in single precision; 0 for none.
int ClasseDe(const TAffichage& a, float v) {
  for (int k = 1; k <= std::min<int>(a.NbClasses, kNbClassesMax); ++k)
    if (a.Classes[k].BorneInf <= v && v < a.Classes[k].BorneSup) return k;
  return 0;
}

}  // namespace

void DessineDistributionArcVal1(TModele& m) { DistributionArcs(m, 1); }
void DessineDistributionArcVal2(TModele& m) { DistributionArcs(m, 2); }

void DessineDistributionNoeuds(TModele& m) {
  TEtatStatistiques& st = m.Valeurs.Statistiques;
  if (!st.Picture2) return;
  TBande b(*st.Picture2);
  b.s.Efface(RGB(255, 255, 255));
  const int32_t n = NbValeursNoeuds(m);
  float maxi = 0, mini = m.Valeurs.MaximumReference;
  if (n >= 1) {
    const float dernier = ValeurNoeud(m, n);
    const double s = Echelle(b.W, static_cast<double>(ValeurNoeud(m, 1)) - dernier);
    for (int32_t i = 1; i <= n; ++i) {
      const float v = ValeurNoeud(m, i);
      b.Trait(Abscisse(b.W, s, v, dernier));
      maxi = std::max(maxi, v);
      mini = std::min(mini, v);
    }
  }
  Extremes(m, b, StrSimple(mini), StrSimple(maxi));
}

void DessineClasses(TModele& m) {
  TEtatStatistiques& st = m.Valeurs.Statistiques;
  const TAffichage& a = m.Affichage;
  st.Effectifs.fill(0);
  if (st.Picture1) {
    TBande b(*st.Picture1);
    b.s.Efface(RGB(255, 255, 255));
    b.s.FixeCouleur(0);
    // A value without class keeps the colour of the line before it.
    auto trace = [&](double x, float v) {
      if (const int k = ClasseDe(a, v)) {
        ++st.Effectifs[k];
        b.s.FixeCouleur(a.Classes[k].Couleur);
      }
      b.Trait(x);
    };
    if (st.ArcVale1 || st.ArcVale2) {
      int32_t n = 0;
      const auto& arcs = Arcs(m.Valeurs, st.ArcVale1 ? 1 : 2, n);
      double mini = 1e9, maxi = -1e9;
      for (int32_t i = 1; i <= n; ++i) {
        mini = std::min(mini, arcs[i].Valeur);
        maxi = std::max(maxi, arcs[i].Valeur);
      }
      const double s = Echelle(b.W, maxi - mini);
      for (int32_t i = 1; i <= n; ++i)
        trace(Abscisse(b.W, s, arcs[i].Valeur, mini), static_cast<float>(arcs[i].Valeur));
    } else if (const int32_t n = NbValeursNoeuds(m); n >= 1) {
      const float dernier = ValeurNoeud(m, n);
      const double s = Echelle(b.W, static_cast<double>(ValeurNoeud(m, 1)) - dernier);
      for (int32_t i = 1; i <= n; ++i) {
        const float v = ValeurNoeud(m, i);
        trace(Abscisse(b.W, s, v, dernier), v);
      }
    }
    b.s.Rafraichit();
  }
  if (st.Services.Actualise) st.Services.Actualise();
  if (st.CocheApercuCarte != 0) RedessineRonds(m);
}

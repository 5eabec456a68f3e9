// The arcs drawn by their values in arc-value file 1: with the width of the
// value's class on the mode's layer and colour, coloured by the value's
// sign, or every value record by itself on layer 11.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "export/entites_dxf.h"
#include "export/enregistrement_dxf.h"
#include "export/fichier_dxf.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"

namespace {

// The first value record of each unordered node-code pair, so that every
// arc finds in one step the record a scan in record order would find.
class TIndexPaires {
 public:
  explicit TIndexPaires(const TValeurs& v) {
    const int32_t nb = std::min<int32_t>(v.NbArcsVal1, static_cast<int32_t>(v.ArcsVal1.size()) - 1);
    premiers_.reserve(static_cast<size_t>(std::max(nb, 0)));
    for (int32_t i = 1; i <= nb; ++i) premiers_.emplace(Cle(v.ArcsVal1[i].dblCodeDe, v.ArcsVal1[i].dblCodeVers), i);
  }
  // 0 when no record carries the pair in either order.
  int32_t Premier(double de, double vers) const {
    const auto t = premiers_.find(Cle(de, vers));
    return t == premiers_.end() ? 0 : t->second;
  }

 private:
  struct TCle {
    double a, b;
    bool operator==(const TCle& o) const { return a == o.a && b == o.b; }
  };
  struct THache {
    size_t operator()(const TCle& c) const {
      return std::hash<double>()(c.a) * 1000003u ^ std::hash<double>()(c.b);
    }
  };
  // -0 and 0 are one code, as they compare equal.
  static TCle Cle(double de, double vers) {
    de += 0.0, vers += 0.0;
    return de < vers ? TCle{de, vers} : TCle{vers, de};
  }
  std::unordered_map<TCle, int32_t, THache> premiers_;
};

// The first class k with BorneInf <= v < BorneSup, the value taken in
// single precision; 0 when none holds it.
int ClasseDeValeur(const TModele& m, double valeur) {
  const float v = static_cast<float>(valeur);
  const TAffichage& a = m.Affichage;
  for (int k = 1; k <= a.NbClasses && k <= kNbClassesMax; ++k)
    if (a.Classes[k].BorneInf <= v && v < a.Classes[k].BorneSup) return k;
  return 0;
}

int32_t NbArcsVal1(const TModele& m) {
  return std::max<int32_t>(0, std::min<int32_t>(m.Valeurs.NbArcsVal1, static_cast<int32_t>(m.Valeurs.ArcsVal1.size()) - 1));
}

const std::string kMessageArcs = "Ecrit les arcs en PolyLines DXF 2D...";

}  // namespace

void PrepareSegmentsArcValClassesDXF(TModele& m) {
  TExportDXF& x = m.ExportDXF;
  x.SegmentsDXF.assign(static_cast<size_t>(m.NbArcs) + 1, TSegmentDXF{});
  const int32_t nbVal = NbArcsVal1(m);
  std::vector<double> largeurClasse(static_cast<size_t>(nbVal) + 1, 0.0);
  for (int32_t i = 1; i <= nbVal; ++i) {
    const double v = m.Valeurs.ArcsVal1[i].Valeur;
    const int k = ClasseDeValeur(m, v);
    // A value in no class is drawn as wide as it is.
    largeurClasse[i] = k ? m.Affichage.Classes[k].Epaisseur : v;
  }
  const TIndexPaires index(m.Valeurs);
  for (int32_t j = 1; j <= m.NbArcs; ++j) {
    TSegmentDXF& g = x.SegmentsDXF[j];
    const TArc& a = m.Arcs[j];
    if (const int32_t r = index.Premier(a.dblCodeDe, a.dblCodeVers)) g.Epaisseur = largeurClasse[r];
    // A mode without a row keeps layer 0 and the colour of the last name
    // set: the last earlier arc's with a row, or the layer table's last row.
    if (const int ligne = LigneDuModeDXF(m, a.Mode)) {
      LitPlanDXF(x.SortieDXF.plancad[ligne], g.Plan);  // checked before the file was opened
      x.NomCouleurDXF = x.SortieDXF.CouleurCad[ligne];
    }
    ConvertitCouleurEnIndexDXF(x);
    g.IndiceCouleur = x.IndiceCouleurDXF;
  }
}

void PrepareSegmentsBicoloresDXF(TModele& m) {
  TExportDXF& x = m.ExportDXF;
  x.SegmentsDXF.assign(static_cast<size_t>(m.NbArcs) + 1, TSegmentDXF{});
  const int32_t nbVal = NbArcsVal1(m);
  // The class widths stay in the records, where the arc-value drawings keep
  // theirs; a value in no class keeps the width of the last drawing.
  for (int32_t i = 1; i <= nbVal; ++i) {
    TArcValeur& v = m.Valeurs.ArcsVal1[i];
    if (const int k = ClasseDeValeur(m, v.Valeur)) v.Epaisseur = m.Affichage.Classes[k].Epaisseur;
  }
  const TIndexPaires index(m.Valeurs);
  for (int32_t j = 1; j <= m.NbArcs; ++j) {
    TSegmentDXF& g = x.SegmentsDXF[j];
    const TArc& a = m.Arcs[j];
    if (const int32_t r = index.Premier(a.dblCodeDe, a.dblCodeVers)) {
      const TArcValeur& v = m.Valeurs.ArcsVal1[r];
      g.Epaisseur = v.Epaisseur;
      g.IndiceCouleur = v.Valeur > 0 ? 5 : v.Valeur == 0 ? 3 : 1;
    }
    if (const int ligne = LigneDuModeDXF(m, a.Mode)) LitPlanDXF(x.SortieDXF.plancad[ligne], g.Plan);
  }
}

void EcritArcsPolylignesCouleursDXF(TModele& m, TFichierSortie& f) {
  m.Affichage.TypeRelief = "FichierRelief3D";
  AfficheProgression(m, m.NbArcs, 1, kMessageArcs);
  for (int32_t j = 1; j <= m.NbArcs; ++j) {
    AfficheProgression(m, m.NbArcs, j, kMessageArcs);
    const TSegmentDXF& g = m.ExportDXF.SegmentsDXF[j];
    if (g.Epaisseur == 0) continue;
    EcritPolyligneDXF(f, g, NoeudOuVide(m, m.Arcs[j].IndiceDe), NoeudOuVide(m, m.Arcs[j].IndiceVers));
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, "Ecrit les arcs en PolyLines DXF 2D couleur Modes...");
}

int IndiceCouleurEcranDXF(uint32_t couleur) {
  struct TNommee {
    int r, v, b, indice;
  };
  // rouge, jaune, vert, cyan, bleu, magenta, blanc, noir: a tie goes to the
  // first, so one screen colour always gives one index.
  constexpr TNommee kNommees[] = {{255, 0, 0, 1},   {255, 255, 0, 2}, {0, 255, 0, 3},     {0, 255, 255, 4},
                                  {0, 0, 255, 5},   {255, 0, 255, 6}, {255, 255, 255, 7}, {0, 0, 0, 249}};
  const int r = couleur & 0xFF, v = (couleur >> 8) & 0xFF, b = (couleur >> 16) & 0xFF;
  int meilleur = kNommees[0].indice;
  long distance = -1;
  for (const TNommee& c : kNommees) {
    const long d = long(r - c.r) * (r - c.r) + long(v - c.v) * (v - c.v) + long(b - c.b) * (b - c.b);
    if (distance < 0 || d < distance) {
      distance = d;
      meilleur = c.indice;
    }
  }
  return meilleur;
}

void PrepareSegmentsArcValDXF(TModele& m) {
  TExportDXF& x = m.ExportDXF;
  const int32_t nbVal = NbArcsVal1(m);
  x.SegmentsDXF.assign(static_cast<size_t>(nbVal) + 1, TSegmentDXF{});
  const double seuil = m.Affichage.SeuilAffichageArcs;
  for (int32_t i = 1; i <= nbVal; ++i) {
    const TArcValeur& v = m.Valeurs.ArcsVal1[i];
    TSegmentDXF& g = x.SegmentsDXF[i];
    g.Epaisseur = v.Epaisseur;
    g.Plan = 11;
    g.IndiceCouleur = IndiceCouleurEcranDXF(v.Couleur);
    if (std::fabs(v.Valeur) <= seuil) g.Epaisseur = 0;
  }
}

void EcritArcValPolylignesDXF(TModele& m, TFichierSortie& f) {
  m.Affichage.TypeRelief = "FichierRelief3D";
  const int32_t nbVal = NbArcsVal1(m);
  const std::string message = "Ecrit les arcs valeur (arcval1) en PolyLines DXF 2D...";
  AfficheProgression(m, nbVal, 1, message);
  for (int32_t i = 1; i <= nbVal; ++i) {
    const TSegmentDXF& g = m.ExportDXF.SegmentsDXF[i];
    if (g.Epaisseur == 0) continue;
    AfficheProgression(m, nbVal, i, message);
    const TArcValeur& v = m.Valeurs.ArcsVal1[i];
    EcritPolyligneDXF(f, g, NoeudOuVide(m, v.IndiceDe), NoeudOuVide(m, v.IndiceVers));
  }
  AfficheProgression(m, nbVal, nbVal, message);
}

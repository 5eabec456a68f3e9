// Node points, names and circles of the DXF drawing.
#include <cmath>
#include <string>

#include "export/entites_dxf.h"
#include "export/enregistrement_dxf.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

// The node-value drawing may have made fewer records than there are nodes
// (none yet, or nodes added since): a record past the table reads as an
// empty one, index 0 and value 0, as the records past the last value do.
const TNoeudValeur& ValeurOuVide(const TModele& m, int32_t j) {
  // Being static, the empty record outlives each call, so the returned reference stays valid.
  static const TNoeudValeur vide;
  return j >= 0 && j < static_cast<int32_t>(m.Valeurs.ValeursNoeuds.size()) ? m.Valeurs.ValeursNoeuds[j] : vide;
}

// Past the end of FacteursCercles the factor is 0, so a FonctionNoeudVal circle gets radius 0.
float FacteurOuZero(const TModele& m, int32_t j) {
  return j >= 0 && j < static_cast<int32_t>(m.Valeurs.FacteursCercles.size()) ? m.Valeurs.FacteursCercles[j] : 0.0f;
}

// The first class k with BorneInf <= v < BorneSup, 0 when none holds it.
int ClasseNoeudDxf(const TModele& m, float v) {
  const TAffichage& a = m.Affichage;
  // The loop stops at the smaller of NbClasses and kNbClassesMax. Bounds are half-open: with
  // classes [0,10) and [10,20), the value 10 falls in class 2.
  for (int k = 1; k <= a.NbClasses && k <= kNbClassesMax; ++k)
    if (a.Classes[k].BorneInf <= v && v < a.Classes[k].BorneSup) return k;
  return 0;
}

int16_t PlanLu(const std::string& cellule) {
  int16_t plan = 0;
  LitPlanDXF(cellule, plan);  // checked before the file was opened
  return plan;
}

}  // namespace

std::vector<TPositionNoeudDXF> PreparePositionsNoeudsDXF(TModele& m) {
  // One slot more than the nodes so that node i sits at index i.
  std::vector<TPositionNoeudDXF> p(static_cast<size_t>(m.NbNoeuds) + 1);
  // Every node point goes on the layer of grid row 1.
  const int16_t plan = PlanLu(m.ExportDXF.SortieDXF.plancad[1]);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = NoeudOuVide(m, i);
    p[i] = {plan, n.X, n.Y, n.Z};
  }
  return p;
}

// p must hold at least NbNoeuds + 1 entries, as PreparePositionsNoeudsDXF makes them.
void EcritPointsNoeudsDXF(TModele& m, TFichierSortie& f, const std::vector<TPositionNoeudDXF>& p) {
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TPositionNoeudDXF& q = p[i];
    EcritEnregistrementDXF(f, {"0", "POINT", "8", std::to_string(q.Plan), "10", SimpleDXF(q.X), "20", SimpleDXF(q.Y),
                               "30", SimpleDXF(q.Z)});
  }
}

void EcritNomsNoeudsDXF(TModele& m, TFichierSortie& f, const std::vector<TPositionNoeudDXF>& p) {
  const TSortieDXF& s = m.ExportDXF.SortieDXF;
  const std::string message = "Ecrit les noms des noeuds en DXF (ATTDEF)...";
  AfficheProgression(m, m.NbNoeuds, 1, "Ecrit les noms des noeuds en DXF...");
  // The label's shift to the right is the cell the circles read as their fixed radius: node X 100
  // and a cell of 5 put the text at X 105.
  const double decalage = Val(s.cadcircle[2]);
  const std::string angle = AngleDXF(Val(s.NomVilleDxf[2]));
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    AfficheProgression(m, m.NbNoeuds, i, message);
    const TNoeud& n = NoeudOuVide(m, i);
    std::string texte;
    // The name field is written whole, so a code after it starts at the
    // 52nd character whatever the name's length.
    if (s.CocheNoeud[1]) texte = TexteFixe(n.Nom, 50);
    // With the name unticked the text begins with the space: code 12 alone gives " 12".
    if (s.CocheNoeud[2]) texte.append(" ").append(NombreDXF(n.Code));
    if (s.CocheNoeud[3]) texte.append(" ").append(std::to_string(n.Population));
    const TPositionNoeudDXF& q = p[i];
    // X is summed in double before writing; Y and Z come from the prepared position.
    EcritEnregistrementDXF(f, {"0", "TEXT", "8", std::to_string(q.Plan), "10",
                               NombreDXF(static_cast<double>(n.X) + decalage), "20", SimpleDXF(q.Y), "30",
                               SimpleDXF(q.Z), "40", s.NomVilleDxf[3], "1", texte, "50", angle, "7", s.NomVilleDxf[0]});
  }
  AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, message);
}

std::vector<TCercleDXF> PrepareCerclesNoeudsDXF(TModele& m) {
  const TSortieDXF& s = m.ExportDXF.SortieDXF;
  const double facteur = Val(s.cadcircle[1]);
  const double rayonFixe = Val(s.cadcircle[2]);
  std::vector<TCercleDXF> c(static_cast<size_t>(m.NbNoeuds) + 1);
  for (int32_t j = 1; j <= m.NbNoeuds; ++j) {
    TCercleDXF& k = c[j];
    const TNoeud& n = NoeudOuVide(m, j);
    k.X = n.X;
    k.Y = n.Y;
    // By default the circle stands 6.2 above its node; the value cases move it 10 above the node
    // named by the value record.
    k.Z = static_cast<float>(n.Z + 6.2);
    const TNoeudValeur& v = ValeurOuVide(m, j);
    const TNoeud& nv = NoeudOuVide(m, v.Indice);
    switch (s.Rayon) {
      case TRayonDXF::RayonFixe:
        k.Rayon = static_cast<float>(rayonFixe);
        if (s.CouleursClasses) {
          k.X = nv.X;
          k.Y = nv.Y;
          k.Z = static_cast<float>(nv.Z + 10.0);
          // A value in no class keeps the circle's default layer and colour.
          if (const int classe = ClasseNoeudDxf(m, v.Valeur)) {
            k.Plan = static_cast<int16_t>(classe + 30);
            k.IndiceCouleur = static_cast<int16_t>(classe);
          }
        }
        break;
      case TRayonDXF::FonctionPopulation:
        // Population 400 and factor 0.5 give radius 20 times 0.5, that is 10.
        k.Rayon = static_cast<float>(std::sqrt(static_cast<double>(n.Population)) * facteur);
        break;
      case TRayonDXF::FonctionNoeudVal:
        k.X = nv.X;
        k.Y = nv.Y;
        k.Z = static_cast<float>(nv.Z + 10.0);
        // The absolute value lets a negative factor draw a circle: -16 with a factor of 2 gives
        // radius 8.
        k.Rayon = static_cast<float>(std::sqrt(std::fabs(static_cast<double>(FacteurOuZero(m, j)))) * facteur);
        if (s.CoulNVal2) {
          const int signe = v.Valeur < 0 ? 0 : 3;
          const bool typeConnu = v.Type >= 1 && v.Type <= 3;
          // Value -2 of type 2 gives layer 32 and colour 2; value 5 of type 1 gives layer 34 and
          // colour 4; any other type gives layer 37 and colour 7.
          k.Plan = static_cast<int16_t>(typeConnu ? 30 + signe + v.Type : 37);
          k.IndiceCouleur = static_cast<int16_t>(typeConnu ? signe + v.Type : 7);
        } else if (const int classe = ClasseNoeudDxf(m, v.Valeur)) {
          k.Plan = static_cast<int16_t>(classe + 30);
          // Classes 8 and 9 reuse colours 1 and 2: class 8 goes on layer 38 in colour 1.
          k.IndiceCouleur = static_cast<int16_t>(classe == 8 ? 1 : classe == 9 ? 2 : classe);
        }
        break;
    }
  }
  return c;
}

// c must come from PrepareCerclesNoeudsDXF, with at least NbNoeuds + 1 entries.
void EcritCerclesNoeudsDXF(TModele& m, TFichierSortie& f, const std::vector<TCercleDXF>& c) {
  const std::string message = "Ecrit les noeuds en DXF...";
  AfficheProgression(m, m.NbNoeuds, 1, message);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    AfficheProgression(m, m.NbNoeuds, i, message);
    const TCercleDXF& k = c[i];
    EcritEnregistrementDXF(f, {"0", "CIRCLE", "8", std::to_string(k.Plan), "62", std::to_string(k.IndiceCouleur), "10",
                               SimpleDXF(k.X), "20", SimpleDXF(k.Y), "30", SimpleDXF(k.Z), "40", SimpleDXF(k.Rayon)});
  }
  AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, message);
}

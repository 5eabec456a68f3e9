// The relief triangles of the DXF drawing, one 3DFACE per stored facet.
#include <algorithm>
#include <string>

#include "export/entites_dxf.h"
#include "export/enregistrement_dxf.h"
#include "export/fichier_dxf.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"

namespace {

const TSommetRelief& Sommet(const TRelief& r, int32_t s) {
  static const TSommetRelief vide;
  return s >= 1 && s < static_cast<int32_t>(r.SommetsRelief.size()) ? r.SommetsRelief[s] : vide;
}

}  // namespace

void EcritFacettesDXF(TModele& m, TFichierSortie& f) {
  const TRelief& r = m.Relief;
  TExportDXF& x = m.ExportDXF;
  int16_t plan = 0;
  LitPlanDXF(x.SortieDXF.plancad[3], plan);  // checked before the file was opened
  const std::string planTexte = std::to_string(plan);
  const std::string couleur = NombreDXF(IndiceCouleurCellule(x, x.SortieDXF.CouleurCad[3]));
  // Every stored facet, however many the tracing kept: the store grows
  // past its first capacity.
  const int32_t nb = std::min<int32_t>(r.NbFacettesRelief, static_cast<int32_t>(r.FacettesRelief.size()) - 1);
  const std::string message = "Ecrit les facettes en DXF...";
  AfficheProgression(m, nb, 1, message);
  for (int32_t i = 1; i <= nb; ++i) {
    AfficheProgression(m, nb, i, message);
    const TFacette& t = r.FacettesRelief[i];
    const TSommetRelief& a = Sommet(r, t.Sommet1);
    const TSommetRelief& b = Sommet(r, t.Sommet2);
    const TSommetRelief& c = Sommet(r, t.Sommet3);
    const std::string ax = SimpleDXF(a.X), ay = SimpleDXF(a.Y), az = SimpleDXF(a.Z);
    // The fourth corner repeats the first: a triangle in a four-corner face.
    EcritEnregistrementDXF(f, {"0", "3DFACE", "8", planTexte, "62", couleur, "10", ax, "20", ay, "30", az, "11",
                               SimpleDXF(b.X), "21", SimpleDXF(b.Y), "31", SimpleDXF(b.Z), "12", SimpleDXF(c.X), "22",
                               SimpleDXF(c.Y), "32", SimpleDXF(c.Z), "13", ax, "23", ay, "33", az});
  }
  AfficheProgression(m, nb, nb, message);
}

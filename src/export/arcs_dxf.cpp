// The arcs of the DXF drawing by transport mode: the segment table read
// from the grid rows of the modes, and the flat polylines.
#include <array>
#include <string>

#include "export/entites_dxf.h"
#include "export/enregistrement_dxf.h"
#include "export/fichier_dxf.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

// Checks both the node count and the vector size; any index outside them returns a static
// default-built node.
const TNoeud& NoeudOuVide(const TModele& m, int32_t i) {
  static const TNoeud vide;
  return i >= 1 && i <= m.NbNoeuds && i < static_cast<int32_t>(m.Noeuds.size()) ? m.Noeuds[i] : vide;
}

void EcritPolyligneDXF(TFichierSortie& f, const TSegmentDXF& g, const TNoeud& de, const TNoeud& vers) {
  // Coordinates are written through SimpleDXF, in single-precision general form.
  EcritPolyligneDXF(f, g, {SimpleDXF(de.X), SimpleDXF(de.Y), SimpleDXF(de.Z)},
                    {SimpleDXF(vers.X), SimpleDXF(vers.Y), SimpleDXF(vers.Z)});
}

void EcritPolyligneDXF(TFichierSortie& f, const TSegmentDXF& g, const std::array<std::string, 3>& de,
                       const std::array<std::string, 3>& vers) {
  const std::string plan = std::to_string(g.Plan);
  const std::string couleur = NombreDXF(g.IndiceCouleur);
  const std::string epaisseur = NombreDXF(g.Epaisseur);
  // Group 8 carries the layer, 62 the colour, and 40 and 41 the start and end widths, both taken
  // from the segment. 66 = 1 announces the two VERTEX entities that follow, closed by SEQEND.
  EcritEnregistrementDXF(f, {"0",    "POLYLINE", "8",  plan,    "62", couleur, "66",    "1",      "10", "0",
                             "20",   "0",        "30", "0",     "70", "2",     "40",    epaisseur, "41", epaisseur,
                             "0",    "VERTEX",   "8",  plan,    "62", couleur, "10",    de[0],    "20", de[1],
                             "30",   de[2],      "0",  "VERTEX", "8", plan,    "62",    couleur,  "10", vers[0],
                             "20",   vers[1],    "30", vers[2], "0",  "SEQEND", "8",    plan});
}

// Every arc gets a fresh default segment. An arc whose mode has no grid row keeps layer 0, colour
// 0 and width 0.
void PrepareSegmentsArcsDXF(TModele& m) {
  TExportDXF& x = m.ExportDXF;
  const TSortieDXF& s = x.SortieDXF;
  x.SegmentsDXF.assign(static_cast<size_t>(m.NbArcs) + 1, TSegmentDXF{});
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    const int r = LigneDuModeDXF(m, m.Arcs[i].Mode);
    if (r == 0) continue;
    TSegmentDXF& g = x.SegmentsDXF[i];
    LitPlanDXF(s.plancad[r], g.Plan);  // checked before the file was opened
    // Converted arc by arc: a name the conversion does not know takes the
    // index of the name converted just before it.
    g.IndiceCouleur = IndiceCouleurCellule(x, s.CouleurCad[r]);
    g.Epaisseur = Val(s.epaisseurcad[r]);
  }
}

// Unlike the coloured writers, this one also writes arcs of width 0. With the Minimaux option,
// only arcs whose Retenu is 1 are written.
void EcritArcsPolylignesDXF(TModele& m, TFichierSortie& f) {
  TExportDXF& x = m.ExportDXF;
  m.Affichage.TypeRelief = "FichierRelief3D";
  x.ArcsMinimauxSeuls = x.SortieDXF.OptionArcs == TOptionArcsDXF::Minimaux;
  const std::string message = "Ecrit les arcs en PolyLines DXF 2D...";
  // Progress starts at 1 and is then shown at every arc.
  AfficheProgression(m, m.NbArcs, 1, message);
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    AfficheProgression(m, m.NbArcs, i, message);
    const TArc& a = m.Arcs[i];
    if (x.ArcsMinimauxSeuls && a.Retenu != 1) continue;
    const TSegmentDXF& g = x.SegmentsDXF[i];
    // The end indices are used as they stand; an arc whose ends are 0 is drawn between two default
    // nodes.
    EcritPolyligneDXF(f, g, NoeudOuVide(m, a.IndiceDe), NoeudOuVide(m, a.IndiceVers));
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, message);
}

// Tubes and 3D faces take the mode table whatever the arc option, then return at once. Polylines
// choose their table and writer by the arc option. Arcs and Minimaux share one pair, and the
// Minimaux filter is applied inside the writer.
void EcritArcsDXF(TModele& m, TFichierSortie& f) {
  const TSortieDXF& s = m.ExportDXF.SortieDXF;
  switch (s.Objet) {
    case TObjetDXF::TroisDTubes:
      PrepareSegmentsArcsDXF(m);
      EcritArcsTubesDXF(m, f);
      return;
    case TObjetDXF::TroisDFaces:
      PrepareSegmentsArcsDXF(m);
      EcritArcs3DFacesDXF(m, f);
      return;
    case TObjetDXF::PolyLignes:
      break;
  }
  switch (s.OptionArcs) {
    case TOptionArcsDXF::ArcValCouleurModes:
      PrepareSegmentsArcValClassesDXF(m);
      EcritArcsPolylignesCouleursDXF(m, f);
      break;
    case TOptionArcsDXF::ArcValeurBiColor:
      PrepareSegmentsBicoloresDXF(m);
      EcritArcsPolylignesCouleursDXF(m, f);
      break;
    case TOptionArcsDXF::ArcValeur:
      PrepareSegmentsArcValDXF(m);
      EcritArcValPolylignesDXF(m, f);
      break;
    case TOptionArcsDXF::Arcs:
    case TOptionArcsDXF::Minimaux:
      PrepareSegmentsArcsDXF(m);
      EcritArcsPolylignesDXF(m, f);
      break;
  }
}

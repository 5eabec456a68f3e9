// The entity writers of the DXF drawing, called by the ENTITIES section in a
// fixed order; each writes its records into the open file.
#pragma once

#include <cstdint>
#include <vector>

struct TModele;
class TFichierSortie;

struct TPositionNoeudDXF {
  int16_t Plan = 0;
  float X = 0, Y = 0, Z = 0;
};

struct TCercleDXF {
  float X = 0, Y = 0, Z = 0;
  float Rayon = 0;
  int16_t Plan = 0;
  int16_t IndiceCouleur = 0;
};

// ---- Nodes (rows from 1) ----
std::vector<TPositionNoeudDXF> PreparePositionsNoeudsDXF(TModele& m);
void EcritPointsNoeudsDXF(TModele& m, TFichierSortie& f, const std::vector<TPositionNoeudDXF>& p);
void EcritNomsNoeudsDXF(TModele& m, TFichierSortie& f, const std::vector<TPositionNoeudDXF>& p);
std::vector<TCercleDXF> PrepareCerclesNoeudsDXF(TModele& m);
void EcritCerclesNoeudsDXF(TModele& m, TFichierSortie& f, const std::vector<TCercleDXF>& c);

// ---- Relief facets ----
void EcritFacettesDXF(TModele& m, TFichierSortie& f);

// ---- Arcs by mode: the segment table, then flat polylines ----
void PrepareSegmentsArcsDXF(TModele& m);
void EcritArcsPolylignesDXF(TModele& m, TFichierSortie& f);

// The arc part, by the object and arc options of the dialog.
void EcritArcsDXF(TModele& m, TFichierSortie& f);
// The arc options' own numbers, checked before the file is touched; the
// refusal is shown. False when refused.
bool ParametresArcsValides(TModele& m);

// The entity writers of the DXF drawing, called by the ENTITIES section in a
// fixed order; each writes its records into the open file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TModele;
struct TNoeud;
struct TSegmentDXF;
struct TVecteur;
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

// A node index that names no node (0, or gone since) stands at node slot
// 0, which holds zeros.
const TNoeud& NoeudOuVide(const TModele& m, int32_t i);
// One arc as a POLYLINE of two vertices, with the segment's layer, colour
// and width; the whole entity is one record.
void EcritPolyligneDXF(TFichierSortie& f, const TSegmentDXF& g, const TNoeud& de, const TNoeud& vers);
// The same with the vertices' coordinates as written.
void EcritPolyligneDXF(TFichierSortie& f, const TSegmentDXF& g, const std::array<std::string, 3>& de,
                       const std::array<std::string, 3>& vers);

// ---- Arcs as tubes and as bands of faces ----
void EcritArcsTubesDXF(TModele& m, TFichierSortie& f);
void EcritArcs3DFacesDXF(TModele& m, TFichierSortie& f);
// The text of one face of a band, without its final CR LF: doubles with
// 15 significant digits.
std::string Ecrit3DFaceDXF(const TSegmentDXF& g, const TVecteur& c1, const TVecteur& c2, const TVecteur& c3,
                           const TVecteur& c4);

// ---- Arcs by their values in arc-value file 1 ----
void PrepareSegmentsArcValClassesDXF(TModele& m);
void PrepareSegmentsBicoloresDXF(TModele& m);
void EcritArcsPolylignesCouleursDXF(TModele& m, TFichierSortie& f);
void PrepareSegmentsArcValDXF(TModele& m);
void EcritArcValPolylignesDXF(TModele& m, TFichierSortie& f);
// The colour index nearest a screen colour, among the eight named ones.
int IndiceCouleurEcranDXF(uint32_t couleur);

// The arc part, by the object and arc options of the dialog.
void EcritArcsDXF(TModele& m, TFichierSortie& f);
// The arc options' own numbers, checked before the file is touched; the
// refusal is shown. False when refused.
bool ParametresArcsValides(TModele& m);

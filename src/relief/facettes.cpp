/*
 * Draws relief facets as filled triangles shaded by the light vector, with the arcs along two of
 * their edges, and adds their area to SurfaceTotaleRelief. For a 3-D relief file or a vector
 * image, it stores them in m.Relief with shared vertex rows. TTraceurFacettes indexes the stored
 * vertices in a hash of 0.001-wide cells, built from the rows present at construction and extended
 * with each row it adds, and throttles the surface refresh through TCadenceRelief.
 * VideFacettesStockees empties the store, TrieFacettesParProfondeur sorts it, and
 * DessineFacettesStockees replays it with the stored colours.
 */
#include "relief/facettes.h"

#include <algorithm>
#include <cmath>

#include "display/image_vectorielle.h"
#include "model/modele.h"

namespace {

// Cell width equals the match tolerance: coordinates closer than 0.001 on an axis lie in the same
// or a neighbouring cell, so the 3 × 3 × 3 search around a point sees every match.
constexpr double kTolerance = 0.001;

// A corner at a node that has no place on the drawing (a position that is
// no number) leaves its facet and edge out.
bool Fini(const TPoint3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Height is drawn upward: a corner at y = 100 with z = 30 lands at row 70.
TPoint Ecran(const TPoint3& p) { return {std::floor(p.x), std::floor(p.y - p.z)}; }

TPointEcran EcranEntier(const TPoint3& p) {
  return {static_cast<int32_t>(std::floor(p.x)), static_cast<int32_t>(std::floor(p.y - p.z))};
}

bool ImageVectorielleActive(TModele& m) { return m.Menus.EstCoche("menImageVectorielle"); }

int64_t Cellule(double v) { return static_cast<int64_t>(std::floor(v / kTolerance)); }

// Distinct cells can share a key, so each candidate is still compared by its coordinates.
uint64_t Cle(int64_t x, int64_t y, int64_t z) {
  uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<uint64_t>(y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
  h ^= static_cast<uint64_t>(z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
  return h;
}

// The sum in single precision, as the rows hold them.
bool SommeNulle(const TSommetRelief& s) {
  const float somme = s.X + s.Y;
  return somme + s.Z == 0.0f;
}

// The class colours of the greens and greys, as (red, green, blue).
constexpr TCouleur kPalettes[4][11] = {
    {0, RGB(79, 119, 53), RGB(96, 145, 65), RGB(102, 153, 69), RGB(119, 179, 80), RGB(124, 187, 84),
     RGB(153, 230, 103), RGB(170, 255, 115), RGB(176, 255, 119), RGB(204, 255, 138), RGB(198, 255, 150)},
    {0, RGB(130, 179, 98), RGB(148, 204, 112), RGB(154, 213, 117), RGB(167, 230, 126), RGB(173, 238, 131),
     RGB(198, 255, 150), RGB(223, 255, 168), RGB(235, 255, 178), RGB(221, 255, 183), RGB(228, 255, 188)},
    {0, RGB(231, 40, 142), RGB(154, 196, 127), RGB(174, 221, 144), RGB(188, 238, 155), RGB(201, 255, 166),
     RGB(221, 255, 183), RGB(228, 255, 188), RGB(248, 255, 205), RGB(255, 255, 216), RGB(255, 255, 221)},
    {0, RGB(239, 239, 239), RGB(223, 223, 223), RGB(207, 207, 207), RGB(191, 191, 191), RGB(175, 175, 175),
     RGB(159, 159, 159), RGB(143, 143, 143), RGB(127, 127, 127), RGB(127, 127, 127), 0},
};

}  // namespace

// a is the side facing the first corner, d the projection onto a of the side from the third corner
// to the first, and h the first corner's height over a. A 3-4-5 triangle with its right angle at
// the first corner gives d = 3.2, h = 2.4 and an area of 6.
float CalculeAireTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) {
  const double a = CalculeDistanceEuclidienne(p2.x, p2.y, p2.z, p3.x, p3.y, p3.z);
  const double c = CalculeDistanceEuclidienne(p1.x, p1.y, p1.z, p3.x, p3.y, p3.z);
  const double b = CalculeDistanceEuclidienne(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z);
  // A side of zero length gives no area.
  if (a * c * b == 0) return 0;
  const double d = (c * c + a * a - b * b) / (2 * a);
  // Corners in line up to rounding leave c² - d² a hair below 0: no area.
  const double h2 = c * c - d * d;
  const double h = h2 > 0 ? std::sqrt(h2) : 0;
  return static_cast<float>(std::fabs(a * h / 2));
}

int ClasseOmbrage(float valeur) {
  // Bounds are inclusive and tested from the lowest class, so a value on a bound takes the lower
  // class: 0.15 is class 1 and 1.0 class 6, while values outside -2..3 fall to class 4.
  constexpr double bornes[11] = {-2, 0.15, 0.2, 0.25, 0.35, 0.55, 1.5, 1.65, 1.75, 1.85, 3};
  const double v = valeur;
  for (int k = 1; k <= 10; ++k)
    if (v >= bornes[k - 1] && v <= bornes[k]) return k;
  return 4;
}

void ChoisitCouleurOmbrage(const TModele& m, double palette, float valeur, TCouleur& couleur) {
  const int k = ClasseOmbrage(valeur);
  const auto& pic = m.Affichage.Statistiques.PicClasse;
  // Palette 5, and class 10 of palette 4, take the statistics' class colours; a palette outside
  // 1..5 leaves couleur as it was.
  if (palette == 5 || (palette == 4 && k == 10))
    couleur = pic[k];
  else if (palette == 1 || palette == 2 || palette == 3 || palette == 4)
    couleur = kPalettes[static_cast<int>(palette) - 1][k];
}

float CalculeValeurOmbrage(const TModele& m, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) {
  TVecteur u{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
  TVecteur v{p3.x - p1.x, p3.y - p1.y, p3.z - p1.z};
  float lu = CalculeNormeVecteur(u), lv = CalculeNormeVecteur(v);
  NormaliseVecteur(lu, u);
  NormaliseVecteur(lv, v);
  TVecteur n = CalculeProduitVectoriel(u, v);
  float ln = CalculeNormeVecteur(n);
  NormaliseVecteur(ln, n);
  // The normal is turned to face up, so both windings of a facet that does not stand upright shade
  // alike.
  if (n.Z < 0) n = {-n.X, -n.Y, -n.Z};
  float valeur = CalculeProduitScalaire(m.Affichage.VecteurLumiere, n) + 1.0f;
  // A facet whose first corner is off the ground is darkened by 0.5, which moves it to a lower
  // shading class.
  if (p1.z != 0) valeur = valeur - 0.5f;
  return valeur;
}

// Rows left in the store by an earlier tracing are indexed too, so they can be matched. Each list
// stays in ascending row order because rows are only appended.
TTraceurFacettes::TTraceurFacettes(TModele& m) : m_(m), cadence_(m) {
  const TRelief& r = m.Relief;
  for (int32_t j = 1; j <= r.NbSommetsRelief; ++j) {
    const TSommetRelief& s = r.SommetsRelief[j];
    cellules_[Cle(Cellule(s.X), Cellule(s.Y), Cellule(s.Z))].push_back(j);
    if (SommeNulle(s)) derniereLigneNulle_ = j;
  }
}

// The colour lives in couleur_, so a palette that sets none gives the previous facet's colour.
TCouleur TTraceurFacettes::CalculeCouleurFacette(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) {
  ChoisitCouleurOmbrage(m_, m_.Affichage.PaletteRelief, CalculeValeurOmbrage(m_, p1, p2, p3), couleur_);
  return couleur_;
}

void TTraceurFacettes::Rafraichit(bool force) {
  TSurface* ima = m_.Affichage.Ima;
  if (!ima) return;
  if (cadence_.Echu(force)) ima->Rafraichit();
}

void TTraceurFacettes::TraceArete(const TPoint3& a, const TPoint3& b, int16_t mode) {
  // Mode 0 marks an edge with no arc.
  if (mode == 0 || !Fini(a) || !Fini(b)) return;
  ChercheModeParCode(m_, mode, modeArete_);
  const TPoint ea = Ecran(a), eb = Ecran(b);
  if (TSurface* ima = m_.Affichage.Ima) {
    ima->FixeCouleur(modeArete_.Couleur);
    ima->FixeEpaisseur(modeArete_.Epaisseur);
    ima->Ligne(ea.x, ea.y, eb.x, eb.y);
  }
  if (ImageVectorielleActive(m_))
    TraceLigneVectorielle(m_, ea.x, ea.y, eb.x, eb.y, modeArete_.Couleur, modeArete_.Epaisseur);
}

void TTraceurFacettes::DessineFacette(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
                                      const std::string& genre, int16_t modeA, int16_t modeB) {
  TAffichage& a = m_.Affichage;
  if (!Fini(p1) || !Fini(p2) || !Fini(p3)) return;
  // A 3-D relief file only collects the geometry: no area, no drawing and no edge modes.
  if (a.TypeRelief == "FichierRelief3D") {
    StockeFacette(p1, p2, p3, 0, 0);
    Rafraichit();
    return;
  }
  const double av = a.AngleVertical;
  // With the view tilted, y and z are divided by the cosine and sine of the vertical angle before
  // the area is taken.
  if (av == 0) {
    m_.Relief.SurfaceTotaleRelief += CalculeAireTriangle(p1, p2, p3);
  } else {
    const double c = std::cos(av), s = std::sin(av);
    m_.Relief.SurfaceTotaleRelief += CalculeAireTriangle({p1.x, p1.y / c, p1.z / s}, {p2.x, p2.y / c, p2.z / s},
                                                         {p3.x, p3.y / c, p3.z / s});
  }
  // The integer corners are set before TraceTriangleVectoriel, which receives only the model and
  // the colour.
  a.PointsPolygone = {EcranEntier(p1), EcranEntier(p2), EcranEntier(p3)};
  const TCouleur couleur = CalculeCouleurFacette(p1, p2, p3);
  if (TSurface* ima = a.Ima) {
    ima->FixeRemplissage(couleur, TStyleRemplissage::Plein);
    ima->FixeCouleur(couleur);
    ima->FixeEpaisseur(1);
    ima->Polygone({Ecran(p1), Ecran(p2), Ecran(p3)});
  }
  if (ImageVectorielleActive(m_)) {
    TraceTriangleVectoriel(m_, couleur);
    // Storing here keeps the arcs' modes, which the 3-D file path does not.
    StockeFacette(p1, p2, p3, modeA, modeB);
  }
  // modeA runs along the first and second corners and modeB along the first and third; the stored
  // facet keeps the same pairing in ModeArete2 and ModeArete1.
  if (genre != "P" && a.TypeRelief != "ReliefThématique") {
    TraceArete(p1, p2, modeA);
    TraceArete(p1, p3, modeB);
  }
  Rafraichit();
}

int32_t TTraceurFacettes::TrouveOuAjouteSommet(double x, double y, double z) {
  TRelief& r = m_.Relief;
  // The backward search from the newest vertex stops at the newest row
  // whose coordinates sum to 0, after comparing it: the nearest match in
  // that range is the newest one within the tolerance.
  const int32_t plancher = std::max(derniereLigneNulle_, 1);
  int32_t trouve = 0;
  const int64_t cx = Cellule(x), cy = Cellule(y), cz = Cellule(z);
  for (int64_t i = cx - 1; i <= cx + 1; ++i)
    for (int64_t j = cy - 1; j <= cy + 1; ++j)
      for (int64_t k = cz - 1; k <= cz + 1; ++k) {
        auto it = cellules_.find(Cle(i, j, k));
        if (it == cellules_.end()) continue;
        // Read backward, each list goes newest first; rows no newer than a match already found in
        // another cell are skipped.
        for (auto l = it->second.rbegin(); l != it->second.rend() && *l > trouve; ++l) {
          if (*l < plancher) break;
          const TSommetRelief& s = r.SommetsRelief[*l];
          if (std::fabs(x - s.X) + std::fabs(y - s.Y) + std::fabs(z - s.Z) < kTolerance) {
            trouve = *l;
            break;
          }
        }
      }
  if (trouve != 0) {
    Rafraichit();
    return trouve;
  }
  // Row 0 is unused, so the vector must be longer than the new row: a full store of 10001 entries
  // doubles to 20002.
  const int32_t ligne = ++r.NbSommetsRelief;
  if (static_cast<int32_t>(r.SommetsRelief.size()) <= ligne)
    r.SommetsRelief.resize(std::max<std::size_t>(r.SommetsRelief.size() * 2, ligne + 1));
  TSommetRelief& s = r.SommetsRelief[ligne];
  s = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  cellules_[Cle(Cellule(s.X), Cellule(s.Y), Cellule(s.Z))].push_back(ligne);
  // A new zero-sum row raises the floor, so later searches ignore all older rows.
  if (SommeNulle(s)) derniereLigneNulle_ = ligne;
  if (TSurface* ima = m_.Affichage.Ima) {
    // A black dot marks each new vertex at its unprojected x and y, with a wider ring when it lies
    // on the ground.
    ima->FixeCouleur(0);
    const double cxe = std::nearbyint(x), cye = std::nearbyint(y);
    ima->Ellipse(cxe - 1, cye - 1, cxe + 1, cye + 1);
    if (z == 0) ima->Ellipse(cxe - 3, cye - 3, cxe + 3, cye + 3);
  }
  Rafraichit();
  return ligne;
}

void TTraceurFacettes::StockeFacette(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3, int16_t modeA,
                                     int16_t modeB) {
  const int32_t s1 = TrouveOuAjouteSommet(p1.x, p1.y, p1.z);
  const int32_t s2 = TrouveOuAjouteSommet(p2.x, p2.y, p2.z);
  const int32_t s3 = TrouveOuAjouteSommet(p3.x, p3.y, p3.z);
  TRelief& r = m_.Relief;
  // The store is emptied before every tracing that fills it and no row is
  // emptied after: the free row is the one after the last.
  const int32_t ligne = ++r.NbFacettesRelief;
  if (static_cast<int32_t>(r.FacettesRelief.size()) <= ligne)
    r.FacettesRelief.resize(std::max<std::size_t>(r.FacettesRelief.size() * 2, ligne + 1));
  TFacette& f = r.FacettesRelief[ligne];
  f.Sommet1 = s1;
  f.Sommet2 = s2;
  f.Sommet3 = s3;
  f.ModeArete2 = modeA;
  f.ModeArete1 = modeB;
  // The colour is taken here, so the replay does not shade again.
  f.Couleur = CalculeCouleurFacette(p1, p2, p3);
  if (TSurface* ima = m_.Affichage.Ima) {
    // The yellow outline uses the raw x and y, not the lifted screen points.
    ima->FixeCouleur(RGB(255, 255, 0));
    ima->Ligne(p1.x, p1.y, p2.x, p2.y);
    ima->Ligne(p3.x, p3.y, p2.x, p2.y);
    ima->Ligne(p1.x, p1.y, p3.x, p3.y);
  }
}

void VideFacettesStockees(TModele& m) {
  TRelief& r = m.Relief;
  // The store gets capacity plus one rows, with row 0 unused; a negative capacity counts as 0. A
  // tracer built before this call keeps its index of the old rows.
  r.SommetsRelief.assign(static_cast<std::size_t>(std::max(r.CapaciteSommets, 0)) + 1, TSommetRelief{});
  r.FacettesRelief.assign(static_cast<std::size_t>(std::max(r.CapaciteFacettes, 0)) + 1, TFacette{});
  r.NbSommetsRelief = 0;
  r.NbFacettesRelief = 0;
}

void TrieFacettesParProfondeur(TModele& m) {
  TRelief& r = m.Relief;
  for (int32_t i = 1; i <= r.NbFacettesRelief; ++i) {
    TFacette& f = r.FacettesRelief[i];
    const TSommetRelief &a = r.SommetsRelief[f.Sommet1], &b = r.SommetsRelief[f.Sommet2],
                        &c = r.SommetsRelief[f.Sommet3];
    // The depth is the y of CalculeCentreFacette on the corners flattened to z = 0.
    f.Profondeur = static_cast<float>(CalculeCentreFacette({a.X, a.Y, 0}, {b.X, b.Y, 0}, {c.X, c.Y, 0}).y);
  }
  // The sort is by ascending depth, with ties in storing order; row 0 stays out of it.
  std::stable_sort(r.FacettesRelief.begin() + 1, r.FacettesRelief.begin() + 1 + r.NbFacettesRelief,
                   [](const TFacette& a, const TFacette& b) { return a.Profondeur < b.Profondeur; });
}

void DessineFacettesStockees(TModele& m) {
  TRelief& r = m.Relief;
  TAffichage& a = m.Affichage;
  TMode mode;
  const bool vectorielle = ImageVectorielleActive(m);
  // Later rows paint over earlier ones, so after the sort the facets of larger depth end up on
  // top.
  for (int32_t i = 1; i <= r.NbFacettesRelief; ++i) {
    const TFacette& f = r.FacettesRelief[i];
    const TSommetRelief* s[3] = {&r.SommetsRelief[f.Sommet1], &r.SommetsRelief[f.Sommet2],
                                 &r.SommetsRelief[f.Sommet3]};
    TPoint3 p[3];
    for (int k = 0; k < 3; ++k) p[k] = {s[k]->X, s[k]->Y, s[k]->Z};
    a.PointsPolygone = {EcranEntier(p[0]), EcranEntier(p[1]), EcranEntier(p[2])};
    if (TSurface* ima = a.Ima) {
      ima->FixeRemplissage(f.Couleur, TStyleRemplissage::Plein);
      ima->FixeCouleur(f.Couleur);
      ima->FixeEpaisseur(1);
      ima->Polygone({Ecran(p[0]), Ecran(p[1]), Ecran(p[2])});
    }
    if (vectorielle) TraceTriangleVectoriel(m, f.Couleur);
    // Each stored mode is paired with the corner its edge reaches from the first one: ModeArete2
    // the second corner, ModeArete1 the third.
    const std::pair<int16_t, int> aretes[] = {{f.ModeArete2, 1}, {f.ModeArete1, 2}};
    for (const auto& [code, coin] : aretes) {
      // Code 0 is an edge with no arc.
      if (code == 0) continue;
      ChercheModeParCode(m, code, mode);
      const TPoint e1 = Ecran(p[0]), e2 = Ecran(p[coin]);
      if (TSurface* ima = a.Ima) {
        ima->FixeCouleur(mode.Couleur);
        ima->FixeEpaisseur(mode.Epaisseur);
        ima->Ligne(e1.x, e1.y, e2.x, e2.y);
      }
      if (vectorielle) TraceLigneVectorielle(m, e1.x, e1.y, e2.x, e2.y, mode.Couleur, mode.Epaisseur);
    }
  }
}

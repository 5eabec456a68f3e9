// The relief tracing against the loops it replaces, run as they stand: the
// incident arcs and the arc between two neighbours found by scans of the
// whole arc array, the neighbours bubble-sorted by angle, the middle faces
// in a table scanned row by row. Both fill the facet store through the same
// triangle drawing; the store, its order after the depth sort and the
// surface must come out the same.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "display/image_vectorielle.h"
#include "display/initialisation.h"
#include "display/menus_vyrzek.h"
#include "relief/facettes.h"
#include "relief/hauteur_arc.h"
#include "relief/relief_test_support.h"
#include "relief/trace_relief.h"
#include "support/graphe_test.h"
#include "support/surface_test.h"

namespace {

// One neighbour of the node being traced: its node index and the kept arc that reaches it.
struct TVoisinSimple {
  int32_t Noeud = 0, Arc = 0;
};

// Traces with whole-array scans and fills the store through its own TTraceurFacettes on the same
// model. faces_ is never cleared, so one object serves one trace.
class TReliefSimple {
 public:
  explicit TReliefSimple(TModele& m) : m_(m), f_(m) {}

  // Rows are assigned as triangles are drawn, node by node in OrdreNoeuds order, and are compared
  // bit for bit, so this order is part of the result. The depth sort comes last.
  void Trace() {
    TRelief& r = m_.Relief;
    OuvreMetafichier(m_);
    VideFacettesStockees(m_);
    r.SurfaceTotalePrecedente = r.SurfaceTotaleRelief;
    r.SurfaceTotaleRelief = 0;
    for (int32_t i = 1; i <= m_.NbNoeuds; ++i) {
      const int32_t n = m_.OrdreNoeuds[i];
      if (m_.Noeuds[n].Dessine) TraceNoeud(n);
    }
    FermeMetafichier(m_);
    TrieFacettesParProfondeur(m_);
  }

 private:
  const TNoeud& N(int32_t i) const { return m_.Noeuds[i]; }

  // The value is the arc's Temps and the chord starts at its Longueur; the chord returned is
  // dropped.
  double Hauteur(int32_t arc, double x1, double y1, double x2, double y2) {
    const TArc& a = m_.Arcs[arc];
    double corde = a.Longueur;
    return CalculeHauteurMilieuArc(m_, a.Temps, corde, a.Mode, x1, y1, x2, y2, arc, a.IndiceDe, a.IndiceVers);
  }

  // Row 0 of v_ is a placeholder, and only arcs flagged 1 count. A loop takes the second branch
  // and lists the node as its own neighbour, and an other end coded 0 is skipped.
  void ListeArcsIncidents(int32_t n) {
    v_.assign(1, {});
    const double code = N(n).Code;
    for (int32_t i = 1; i <= m_.NbArcs; ++i) {
      const TArc& a = m_.Arcs[i];
      if (a.Retenu != 1) continue;
      bool touche = false;
      double autre = 0;
      int32_t indice = 0;
      if (a.dblCodeDe == code) touche = true, autre = a.dblCodeVers, indice = a.IndiceVers;
      if (a.dblCodeVers == code) touche = true, autre = a.dblCodeDe, indice = a.IndiceDe;
      if (touche && autre != 0) v_.push_back({indice, i});
    }
  }

  // atan((y − yv) / |x − xv|) lies in (−π/2, π/2) whichever side the neighbour is on. A neighbour
  // straight above or below is moved 0.1 to the right, so the divisor is never 0.
  void TrieVoisinsParAngle(double x, double y) {
    const int nb = static_cast<int>(v_.size()) - 1;
    o_.assign(nb + 1, 0);
    angles_.assign(nb + 1, 0);
    for (int j = 1; j <= nb; ++j) {
      o_[j] = j;
      double xv = N(v_[j].Noeud).XEcran;
      const double yv = N(v_[j].Noeud).YEcran;
      if (xv == x) xv += 0.1;
      angles_[j] = std::atan((y - yv) / std::fabs(x - xv));
    }
    // Bubble sort of o_ by descending angle. Only a strict < swaps, so angles 0, 0.7, 0 give the
    // order 2, 1, 3.
    for (bool echange = true; echange;) {
      echange = false;
      for (int j = 1; j < nb; ++j)
        if (angles_[o_[j]] < angles_[o_[j + 1]]) {
          std::swap(o_[j], o_[j + 1]);
          echange = true;
        }
    }
  }

  // Rows of (c1, c2, c3, count), scanned until a match, an empty row or the
  // end; a count of 3 is a free row.
  bool EnregistreFace(double c1, double c2, double c3) {
    std::size_t r = 0, libre = 0;
    bool connue = false;
    for (r = 0; r < faces_.size(); ++r) {
      auto& f = faces_[r];
      // Counts start at 0 and each match adds 1, so the fourth registration of a face brings it to
      // 3 and frees its row. A free row is skipped even if its codes match, and the last free row
      // seen takes the next new face.
      if (f[3] == 3) {
        libre = r + 1;
        continue;
      }
      auto dans = [&](double c) { return c == f[0] || c == f[1] || c == f[2]; };
      if (dans(c1) && dans(c2) && dans(c3)) {
        connue = true;
        break;
      }
    }
    if (connue) {
      faces_[r][3] += 1;
      return true;
    }
    if (libre != 0)
      faces_[libre - 1] = {c1, c2, c3, 0};
    else
      faces_.push_back({c1, c2, c3, 0});
    return false;
  }

  // Takes the first kept arc joining the two neighbours in either direction; with none, it returns
  // false with arc 0. Otherwise it registers the face with the node, sets q to the arc's raised
  // midpoint and returns true only for a new face.
  bool ChercheArcEntreVoisins(int a, int b, int32_t n, TPoint3& q, int32_t& arc) {
    const TNoeud &na = N(v_[a].Noeud), &nb = N(v_[b].Noeud);
    arc = 0;
    for (int32_t c = 1; c <= m_.NbArcs && arc == 0; ++c) {
      const TArc& e = m_.Arcs[c];
      if (e.Retenu == 1 && ((e.dblCodeDe == na.Code && e.dblCodeVers == nb.Code) ||
                            (e.dblCodeDe == nb.Code && e.dblCodeVers == na.Code)))
        arc = c;
    }
    if (arc == 0) return false;
    const bool connue = EnregistreFace(na.Code, nb.Code, N(n).Code);
    q.z = Hauteur(arc, na.XEcran, na.YEcran, nb.XEcran, nb.YEcran);
    q.x = (na.XEcran + nb.XEcran) / 2;
    q.y = (na.YEcran + nb.YEcran) / 2;
    return !connue;
  }

  // Each sum is grouped left to right; as the store is compared bit for bit, regrouping could
  // change the result.
  TPoint3 Centre(const TPoint3& p, int a, int b) const {
    const TNoeud &na = N(v_[a].Noeud), &nb = N(v_[b].Noeud);
    return {((p.x + na.XEcran) + nb.XEcran) / 3, ((p.y + na.YEcran) + nb.YEcran) / 3, 0};
  }

  // Takes the lowest of three heights: the arcs to a and to b, and the arc between them (0 when
  // none). Ties go to a, then to b. It then adds the height of a virtual arc of the ModeRoute50VI
  // code, value 0, from that arc's midpoint to the centroid. Example: hA = −3, hB = −5, h3 = 0
  // picks b.
  double CalculeHauteurCentreDual(int32_t n, int a, int b) {
    const TNoeud &s = N(n), &na = N(v_[a].Noeud), &nb = N(v_[b].Noeud);
    const TPoint3 c = Centre({s.XEcran, s.YEcran, 0}, a, b);
    TPoint3 q;
    int32_t arcAB;
    // This search also registers the face, so dual tracing feeds the face counts too.
    ChercheArcEntreVoisins(a, b, n, q, arcAB);
    const double h3 = arcAB != 0 ? q.z : 0;
    const double hA = Hauteur(v_[a].Arc, s.XEcran, s.YEcran, na.XEcran, na.YEcran);
    const double hB = Hauteur(v_[b].Arc, s.XEcran, s.YEcran, nb.XEcran, nb.YEcran);
    double h = 0, sx = 0, sy = 0;
    int32_t arc = 0;
    if (hA <= hB && hA <= h3)
      h = hA, sx = (s.XEcran + na.XEcran) / 2, sy = (s.YEcran + na.YEcran) / 2, arc = v_[a].Arc;
    else if (hB <= hA && hB <= h3)
      h = hB, sx = (s.XEcran + nb.XEcran) / 2, sy = (s.YEcran + nb.YEcran) / 2, arc = v_[b].Arc;
    else if (h3 <= hB && h3 <= hA)
      h = h3, sx = (na.XEcran + nb.XEcran) / 2, sy = (na.YEcran + nb.YEcran) / 2, arc = arcAB;
    const TArc& e = m_.Arcs[arc];
    double corde = 0;
    const double hauteur = h + CalculeHauteurMilieuArc(m_, 0, corde, m_.ModeRoute50VI().Code, sx, sy, c.x, c.y, arc,
                                                       e.IndiceDe, e.IndiceVers);
    // Under "ReliefThématique" the result is −(mean ZEcran of the three nodes) · sin(angle),
    // though the steps above have already registered the face.
    if (m_.Affichage.TypeRelief != "ReliefThématique") return hauteur;
    return -((s.ZEcran + na.ZEcran) + nb.ZEcran) / 3 * std::sin(m_.Affichage.AngleVertical);
  }

  // An end of the fan on one side: its arc's raised midpoint, the neighbour's row in v_ and the
  // arc's mode.
  struct TBout {
    TPoint3 p;
    int numero = 0;
    int16_t mode = 0;
  };

  // The first neighbour in angle order opens both ends. Each later one replaces the right end if
  // its midpoint lies right of the node, and the left end otherwise. Triangles join the node, the
  // new midpoint and the replaced end: a fan triangle plus a middle one for a new face. In the
  // dual relief there are instead two triangles through the centroid.
  void TraceNoeud(int32_t n) {
    const bool dual = m_.Options.chkRDual == 1;
    const TPoint3 pn{N(n).XEcran, N(n).YEcran, 0};
    ListeArcsIncidents(n);
    TrieVoisinsParAngle(pn.x, pn.y);
    TBout d, g;
    bool deux = false, droite = false, gauche = false;
    for (int k = 1; k < static_cast<int>(v_.size()); ++k) {
      const TVoisinSimple v = v_[o_[k]];
      const int16_t mode = m_.Arcs[v.Arc].Mode;
      const TNoeud& nv = N(v.Noeud);
      const TPoint3 mil{(pn.x + nv.XEcran) / 2, (pn.y + nv.YEcran) / 2,
                        Hauteur(v.Arc, pn.x, pn.y, nv.XEcran, nv.YEcran)};
      if (k == 1) {
        d = g = {mil, o_[1], mode};
        continue;
      }
      deux = true;
      TBout p;
      if (mil.x > pn.x) {
        p = d;
        d = {mil, o_[k], mode};
        droite = true;
      } else {
        p = g;
        g = {mil, o_[k], mode};
        gauche = true;
      }
      if (!dual) {
        TPoint3 q;
        int32_t arc;
        if (ChercheArcEntreVoisins(p.numero, o_[k], n, q, arc)) f_.DessineFacette(q, mil, p.p, "P", 0, 0);
        f_.DessineFacette(pn, mil, p.p, "G", mode, p.mode);
      } else {
        TPoint3 c = Centre(pn, p.numero, o_[k]);
        c.z = CalculeHauteurCentreDual(n, p.numero, o_[k]);
        f_.DessineFacette(pn, mil, c, "G", mode, 0);
        f_.DessineFacette(pn, c, p.p, "G", 0, p.mode);
      }
    }
    // Closing needs two neighbours and an end moved on each side; with every later midpoint on one
    // side, nothing is drawn.
    if (!(deux && droite && gauche)) return;
    if (!dual) {
      f_.DessineFacette(pn, d.p, g.p, "A", d.mode, g.mode);
      TPoint3 q;
      int32_t arc;
      if (ChercheArcEntreVoisins(g.numero, d.numero, n, q, arc)) f_.DessineFacette(q, d.p, g.p, "P", 0, 0);
    } else {
      TPoint3 c = Centre(pn, g.numero, d.numero);
      c.z = CalculeHauteurCentreDual(n, g.numero, d.numero);
      f_.DessineFacette(pn, d.p, c, "G", d.mode, 0);
      f_.DessineFacette(pn, c, g.p, "G", 0, g.mode);
    }
  }

  TModele& m_;
  TTraceurFacettes f_;
  std::vector<TVoisinSimple> v_;
  // o_ lists v_ rows in sorted order; angles_ is indexed by v_ row.
  std::vector<int> o_;
  std::vector<double> angles_;
  std::vector<std::array<double, 4>> faces_;
};

// A graph ready for drawing: display and menus set up, standard speeds, a test surface as image
// and the vector image menu ticked.
struct TReseauRelief : TGrapheTest {
  TSurfaceTest ima;
  explicit TReseauRelief(int n) : TGrapheTest(n) {
    InitialiseAffichage(m);
    DeclareMenusVyrZek(m.Menus);
    FixeVitessesStandard(m);
    m.Affichage.Ima = &ima;
    m.Menus.Coche("menImageVectorielle", true);
  }
};

// Nodes on a jittered grid, a few on the same spot and some around the
// origin, where a vertex's coordinates can sum to 0; arcs to the grid
// neighbours and diagonals (so the graph has many triangles), some twice,
// some not selected; a few nodes not drawn.
void Genere(TReseauRelief& r, std::mt19937& alea, int cote, bool dual, const char* valuation) {
  const int n = cote * cote;
  std::uniform_int_distribution<int> cent(0, 99), saut(-3, 3);
  const int16_t modes[] = {3, 4, 6, 7, 72, 75};
  for (int i = 1; i <= n; ++i) {
    TNoeud& s = r.m.Noeuds[i];
    const int lx = (i - 1) % cote, ly = (i - 1) / cote;
    s.XEcran = static_cast<float>(40 * lx - 60 + saut(alea));
    s.YEcran = static_cast<float>(40 * ly - 60 + saut(alea));
    if (cent(alea) < 5 && i > 1) {
      s.XEcran = r.m.Noeuds[i - 1].XEcran;
      s.YEcran = r.m.Noeuds[i - 1].YEcran;
    }
    s.ZEcran = static_cast<float>(saut(alea));
    s.Dessine = cent(alea) >= 4;
    r.m.OrdreNoeuds[i] = static_cast<int16_t>(i);
  }
  r.m.Noeuds[1].XEcran = 0;
  r.m.Noeuds[1].YEcran = 0;
  std::shuffle(r.m.OrdreNoeuds.begin() + 1, r.m.OrdreNoeuds.end(), alea);
  // About 8% of links get two arcs. Each arc has a random direction and one of six modes, with
  // flag 1 nine times in ten and 2 otherwise, Temps 5 to 104 and Longueur 3 to 52.
  auto relie = [&](int a, int b) {
    const int repetitions = cent(alea) < 8 ? 2 : 1;
    for (int k = 0; k < repetitions; ++k) {
      const int32_t arc = cent(alea) < 50 ? r.Arc(a, b, modes[cent(alea) % 6]) : r.Arc(b, a, modes[cent(alea) % 6]);
      TArc& e = r.m.Arcs[arc];
      e.Retenu = cent(alea) < 90 ? 1 : 2;
      e.Temps = static_cast<float>(5 + cent(alea));
      e.Longueur = static_cast<float>(3 + cent(alea) / 2);
    }
  };
  // Right and lower neighbours are linked 85% of the time, the lower-right diagonal 45% and the
  // lower-left 25%; 3% of nodes get a loop.
  for (int i = 1; i <= n; ++i) {
    const int lx = (i - 1) % cote;
    if (lx + 1 < cote && cent(alea) < 85) relie(i, i + 1);
    if (i + cote <= n && cent(alea) < 85) relie(i, i + cote);
    if (lx + 1 < cote && i + cote < n && cent(alea) < 45) relie(i, i + cote + 1);
    if (lx > 0 && i + cote <= n && cent(alea) < 25) relie(i, i + cote - 1);
    if (cent(alea) < 3) relie(i, i);
  }
  r.m.Options.chkRDual = dual ? 1 : 0;
  r.m.Affichage.TypeRelief = valuation;
}

TEST(TraceReliefReference, MemeMagasinQueLesBouclesSimples) {
  std::mt19937 alea(40);
  const char* valuations[] = {"Temps", "PasDeValuation", "ReliefThématique"};
  for (int essai = 0; essai < 6; ++essai) {
    SCOPED_TRACE(essai);
    // Sides 6 to 16 give 36 to 256 nodes. Odd trials trace the dual relief, the valuation cycles
    // through three types, and each network is regenerated from one seed.
    const int cote = 6 + 2 * essai;  // up to 256 nodes
    const bool dual = essai % 2 == 1;
    const auto graine = alea();
    TReseauRelief rapide(cote * cote), simple(cote * cote);
    for (TReseauRelief* r : {&rapide, &simple}) {
      std::mt19937 g(graine);
      Genere(*r, g, cote, dual, valuations[essai % 3]);
      r->m.Affichage.AngleVertical = 0.5;
    }
    TraceRelief(rapide.m, 1, rapide.m.NbNoeuds);
    TReliefSimple(simple.m).Trace();

    const TRelief &a = rapide.m.Relief, &b = simple.m.Relief;
    // bit_cast compares exact bit patterns, so any difference in rounding or summing order fails.
    EXPECT_EQ(std::bit_cast<uint64_t>(a.SurfaceTotaleRelief), std::bit_cast<uint64_t>(b.SurfaceTotaleRelief));
    ASSERT_GT(b.NbFacettesRelief, 0);
    ASSERT_EQ(a.NbSommetsRelief, b.NbSommetsRelief);
    for (int32_t i = 1; i <= b.NbSommetsRelief; ++i) {
      const TSommetRelief &s = a.SommetsRelief[i], &t = b.SommetsRelief[i];
      ASSERT_EQ(std::bit_cast<uint32_t>(s.X), std::bit_cast<uint32_t>(t.X)) << i;
      ASSERT_EQ(std::bit_cast<uint32_t>(s.Y), std::bit_cast<uint32_t>(t.Y)) << i;
      ASSERT_EQ(std::bit_cast<uint32_t>(s.Z), std::bit_cast<uint32_t>(t.Z)) << i;
    }
    ASSERT_EQ(a.NbFacettesRelief, b.NbFacettesRelief);
    for (int32_t i = 1; i <= b.NbFacettesRelief; ++i) {
      const TFacette &f = a.FacettesRelief[i], &g = b.FacettesRelief[i];
      ASSERT_EQ(f.Sommet1, g.Sommet1) << i;
      ASSERT_EQ(f.Sommet2, g.Sommet2) << i;
      ASSERT_EQ(f.Sommet3, g.Sommet3) << i;
      ASSERT_EQ(f.ModeArete1, g.ModeArete1) << i;
      ASSERT_EQ(f.ModeArete2, g.ModeArete2) << i;
      ASSERT_EQ(f.Couleur, g.Couleur) << i;
      ASSERT_EQ(std::bit_cast<uint32_t>(f.Profondeur), std::bit_cast<uint32_t>(g.Profondeur)) << i;
    }
  }
}

// A triangle of the graph in the dual relief: each corner's two fan
// triangles meet at the centroid of the three nodes instead of a middle
// triangle, so the three corners give six triangles and no middle one, all
// sharing the centroid's vertex.
//
//   1 (0, 0) ------- 2 (90, 0)
//   |              /
//   |          /
//   3 (0, 90)
TEST(TraceRelief, ReliefDual) {
  TReseauRelief t(3);
  const float positions[][2] = {{0, 0}, {90, 0}, {0, 90}};
  for (int i = 1; i <= 3; ++i) {
    t.m.Noeuds[i].XEcran = positions[i - 1][0];
    t.m.Noeuds[i].YEcran = positions[i - 1][1];
    t.m.Noeuds[i].Dessine = true;
    t.m.OrdreNoeuds[i] = static_cast<int16_t>(i);
  }
  for (auto [de, vers] : {std::pair{1, 2}, {2, 3}, {3, 1}}) t.m.Arcs[t.Arc(de, vers, 7)].Retenu = 1;
  t.m.Affichage.TypeRelief = "PasDeValuation";
  t.m.Options.chkRDual = 1;
  // Node 1's neighbours sort as node 2 (angle 0), then node 3 (near −π/2). The midpoint (0, 45) is
  // not right of x = 0, so only the left end moves and no closing pair follows. Each corner keeps
  // to one side and gives two centroid triangles.
  TraceRelief(t.m, 1, 3);
  const TRelief& r = t.m.Relief;
  ASSERT_EQ(r.NbFacettesRelief, 6);
  int32_t centre = 0;
  for (int32_t i = 1; i <= r.NbSommetsRelief; ++i)
    if (r.SommetsRelief[i].X == 30 && r.SommetsRelief[i].Y == 30) centre = i;
  ASSERT_NE(centre, 0) << "the centroid (30, 30) is a vertex";
  for (int32_t i = 1; i <= 6; ++i) {
    const TFacette& f = r.FacettesRelief[i];
    EXPECT_TRUE(f.Sommet1 == centre || f.Sommet2 == centre || f.Sommet3 == centre) << i;
  }
  // Flat: the six triangles tile the graph's triangle, 90 x 90 / 2.
  EXPECT_DOUBLE_EQ(r.SurfaceTotaleRelief, 4050);
}

}  // namespace

/*
 * Draws the relief node by node, in display order. For each node, TTraceRelief lists the selected
 * arcs at the node, sorts the neighbours by angle and raises each arc's midpoint with
 * CalculeHauteurMilieuArc. It then passes triangles to TTraceurFacettes. In plain mode these join
 * the node, successive midpoints and the raised midpoint of an arc between two neighbours; in dual
 * mode they run through a raised centroid. The middle faces met are counted so that a shared face
 * is drawn only when first met. TraceRelief wraps the run: world coordinates for the 3-D file, the
 * vector metafile, the minimal speed for anamorphosis, the depth-sorted redraw and the surface
 * text.
 */
#include "relief/trace_relief.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/image_vectorielle.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"
#include "relief/facettes.h"
#include "relief/format_local.h"
#include "relief/hauteur_arc.h"
#include "relief/selection_relief.h"
#include "thematic/ouverture_valeurs.h"

namespace {

const char* const kDessine = "Dessine le relief...";

struct TVoisin {
  int32_t Noeud = 0;
  int32_t Arc = 0;
};

// One end of a side of the star: the raised midpoint, the neighbour number
// it came from and the mode of its arc.
struct TExtremite {
  TPoint3 p;
  int numero = 0;
  int16_t mode = 0;
};

class TTraceRelief {
 public:
  explicit TTraceRelief(TModele& m) : m_(m), facettes_(m) {
    // Built once per tracing: the selected arcs by end code and by
    // unordered pair of codes, in arc order, so that each look-up finds
    // the arc the scans of the whole array would find first.
    const int32_t n = std::min<int32_t>(m.NbArcs, static_cast<int32_t>(m.Arcs.size()) - 1);
    for (int32_t i = 1; i <= n; ++i) {
      const TArc& a = m.Arcs[i];
      if (a.Retenu != 1) continue;
      arcsParCode_[a.dblCodeDe].push_back(i);
      // An arc whose two ends share a code is listed once under that code.
      if (a.dblCodeVers != a.dblCodeDe) arcsParCode_[a.dblCodeVers].push_back(i);
      auto& paire = arcsParPaire_[Paire(a.dblCodeDe, a.dblCodeVers)];
      paire.push_back(i);
    }
  }

  void TraceNoeud(int32_t n);

 private:
  // The key ignores direction, so (A,B) and (B,A) give the same pair.
  static std::pair<double, double> Paire(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

  const TNoeud& Noeud(int32_t i) const {
    return i >= 0 && i < static_cast<int32_t>(m_.Noeuds.size()) ? m_.Noeuds[i] : m_.Noeuds[0];
  }

  double Hauteur(int32_t arc, double x1, double y1, double x2, double y2) {
    const TArc& a = m_.Arcs[arc];
    // The chord is a local copy, so only the height is used.
    double corde = a.Longueur;
    return CalculeHauteurMilieuArc(m_, a.Temps, corde, a.Mode, x1, y1, x2, y2, arc, a.IndiceDe, a.IndiceVers);
  }

  void ListeArcsIncidents(int32_t n);
  void TrieVoisinsParAngle(double x, double y);
  // The first selected arc joining the two neighbours' nodes (0 none);
  // `q` its raised midpoint; true only when the face is new.
  bool ChercheArcEntreVoisins(int a, int b, int32_t n, TPoint3& q, int32_t* arcTrouve = nullptr);
  bool EnregistreFace(double c1, double c2, double c3);
  double CalculeHauteurCentreDual(int32_t n, int a, int b);
  TPoint3 Centre(const TPoint3& noeud, int a, int b) const {
    const TNoeud &na = Noeud(voisins_[a].Noeud), &nb = Noeud(voisins_[b].Noeud);
    return {((noeud.x + na.XEcran) + nb.XEcran) / 3, ((noeud.y + na.YEcran) + nb.YEcran) / 3, 0};
  }

  TModele& m_;
  TTraceurFacettes facettes_;
  std::unordered_map<double, std::vector<int32_t>> arcsParCode_;
  std::map<std::pair<double, double>, std::vector<int32_t>> arcsParPaire_;
  // The middle faces met, row by row: three codes and a use count, a count
  // of 3 being a free row, never compared and written over by the next new
  // face. A face of three different codes is found again by its sorted
  // codes; one with a repeated code matches the first row that holds each
  // of its codes, so it scans the rows.
  struct TFace {
    std::array<double, 3> codes{};
    int compte = 0;
  };
  std::vector<TFace> faces_;
  std::map<std::array<double, 3>, int32_t> rangParFace_;
  std::set<int32_t> rangsLibres_;
  std::vector<TVoisin> voisins_ = std::vector<TVoisin>(1);
  std::vector<int> ordre_ = std::vector<int>(1);
  std::vector<double> angles_ = std::vector<double>(1);
};

void TTraceRelief::ListeArcsIncidents(int32_t n) {
  // Row 0 is a placeholder; the resize clears the previous node's neighbours.
  voisins_.resize(1);
  const double code = Noeud(n).Code;
  auto it = arcsParCode_.find(code);
  if (it == arcsParCode_.end()) return;
  for (int32_t i : it->second) {
    const TArc& a = m_.Arcs[i];
    // The destination test wins for an arc whose two ends are the node.
    const bool versNoeud = a.dblCodeVers == code;
    const double autre = versNoeud ? a.dblCodeDe : a.dblCodeVers;
    const int32_t indice = versNoeud ? a.IndiceDe : a.IndiceVers;
    // A neighbour whose code is 0 is skipped.
    if (autre != 0) voisins_.push_back({indice, i});
  }
}

void TTraceRelief::TrieVoisinsParAngle(double x, double y) {
  const int nb = static_cast<int>(voisins_.size()) - 1;
  ordre_.resize(nb + 1);
  angles_.resize(nb + 1);
  for (int j = 1; j <= nb; ++j) {
    ordre_[j] = j;
    const TNoeud& v = Noeud(voisins_[j].Noeud);
    double xv = v.XEcran;
    const double yv = v.YEcran;
    // The nudge keeps the divisor at 0.1 for a neighbour at the node's x, which would otherwise
    // divide by zero.
    if (xv == x) xv += 0.1;
    // The angle ignores left or right, so it lies in (-π/2, π/2). A neighbour at (x+2, y-2) gets
    // atan(1) ≈ 0.785, and one at (x-1, y-2) gets atan(2) ≈ 1.107, so the second sorts first.
    angles_[j] = std::atan((y - yv) / std::fabs(x - xv));
  }
  // Highest on the screen first; equal angles keep their list order.
  std::stable_sort(ordre_.begin() + 1, ordre_.end(), [&](int a, int b) { return angles_[a] > angles_[b]; });
}

// Returns true when the face was met before and false when it is new. A new face starts with count
// 0, and each later meeting adds 1. For example, a face met four times returns false, true, true,
// true, and its row is freed on the fourth meeting.
bool TTraceRelief::EnregistreFace(double c1, double c2, double c3) {
  const bool distincts = c1 != c2 && c1 != c3 && c2 != c3;
  std::array<double, 3> cle{c1, c2, c3};
  std::sort(cle.begin(), cle.end());
  int32_t rang = -1;
  if (distincts) {
    // A row with a repeated code cannot hold three different codes.
    if (auto it = rangParFace_.find(cle); it != rangParFace_.end()) rang = it->second;
  } else {
    // Faces with a repeated code are scanned row by row, skipping free rows, and the first row
    // holding all three codes wins.
    for (int32_t r = 0; r < static_cast<int32_t>(faces_.size()) && rang < 0; ++r) {
      const TFace& f = faces_[static_cast<std::size_t>(r)];
      auto tient = [&](double c) { return c == f.codes[0] || c == f.codes[1] || c == f.codes[2]; };
      if (f.compte != 3 && tient(c1) && tient(c2) && tient(c3)) rang = r;
    }
  }
  if (rang >= 0) {
    TFace& f = faces_[static_cast<std::size_t>(rang)];
    // A face met a fourth time frees its row.
    if (++f.compte == 3) {
      rangsLibres_.insert(rang);
      std::array<double, 3> sienne = f.codes;
      std::sort(sienne.begin(), sienne.end());
      // The map entry is removed only when it points to this row, so a newer row with the same
      // codes stays indexed.
      if (auto it = rangParFace_.find(sienne); it != rangParFace_.end() && it->second == rang) rangParFace_.erase(it);
    }
    return true;
  }
  // A new face goes to the last free row, else after the others.
  if (!rangsLibres_.empty()) {
    // The highest-numbered free row is reused first.
    rang = *rangsLibres_.rbegin();
    rangsLibres_.erase(std::prev(rangsLibres_.end()));
    faces_[static_cast<std::size_t>(rang)] = {{c1, c2, c3}, 0};
  } else {
    rang = static_cast<int32_t>(faces_.size());
    faces_.push_back({{c1, c2, c3}, 0});
  }
  // Only faces with three different codes go into the map, which matches the search above.
  if (distincts) rangParFace_[cle] = rang;
  return false;
}

bool TTraceRelief::ChercheArcEntreVoisins(int a, int b, int32_t n, TPoint3& q, int32_t* arcTrouve) {
  const int32_t ia = voisins_[a].Noeud, ib = voisins_[b].Noeud;
  const TNoeud &na = Noeud(ia), &nb = Noeud(ib);
  auto it = arcsParPaire_.find(Paire(na.Code, nb.Code));
  if (it == arcsParPaire_.end()) return false;
  // The arc used is the lowest-numbered selected arc joining the two neighbours.
  const int32_t c = it->second.front();
  if (arcTrouve) *arcTrouve = c;
  // The face is counted even when the caller only needs the height, as CalculeHauteurCentreDual
  // does.
  const bool connue = EnregistreFace(na.Code, nb.Code, Noeud(n).Code);
  q.z = Hauteur(c, na.XEcran, na.YEcran, nb.XEcran, nb.YEcran);
  q.x = (na.XEcran + nb.XEcran) / 2;
  q.y = (na.YEcran + nb.YEcran) / 2;
  // When no arc joins the pair, the result is false and q is left untouched.
  return !connue;
}

// Takes the lowest of three heights: the two star arcs and the arc between the neighbours, counted
// as 0 when there is none. Ties go to the first arc tested. It starts from that arc's midpoint and
// adds the height of a 50 km/h road arc of value 0 running from there to the centroid.
double TTraceRelief::CalculeHauteurCentreDual(int32_t n, int a, int b) {
  const TNoeud& noeud = Noeud(n);
  const int32_t ia = voisins_[a].Noeud, ib = voisins_[b].Noeud;
  const TNoeud &na = Noeud(ia), &nb = Noeud(ib);
  const int32_t arcA = voisins_[a].Arc, arcB = voisins_[b].Arc;
  const TPoint3 c = Centre({noeud.XEcran, noeud.YEcran, 0}, a, b);
  TPoint3 q;
  int32_t arcAB = 0;
  ChercheArcEntreVoisins(a, b, n, q, &arcAB);
  // Without an arc between the neighbours, the third height is 0, so a star with two positive
  // heights starts from the neighbours' midpoint with arc 0.
  const double h3 = arcAB != 0 ? q.z : 0;
  const double hA = Hauteur(arcA, noeud.XEcran, noeud.YEcran, na.XEcran, na.YEcran);
  const double hB = Hauteur(arcB, noeud.XEcran, noeud.YEcran, nb.XEcran, nb.YEcran);
  double h = 0, sx = 0, sy = 0;
  int32_t arc = 0;
  if (hA <= hB && hA <= h3) {
    h = hA, sx = (noeud.XEcran + na.XEcran) / 2, sy = (noeud.YEcran + na.YEcran) / 2, arc = arcA;
  } else if (hB <= hA && hB <= h3) {
    h = hB, sx = (noeud.XEcran + nb.XEcran) / 2, sy = (noeud.YEcran + nb.YEcran) / 2, arc = arcB;
  } else if (h3 <= hB && h3 <= hA) {
    h = h3, sx = (na.XEcran + nb.XEcran) / 2, sy = (na.YEcran + nb.YEcran) / 2, arc = arcAB;
  }
  // An arc number past the array falls back to row 0.
  const TArc& choisi = m_.Arcs[arc < static_cast<int32_t>(m_.Arcs.size()) ? arc : 0];
  double corde = 0;
  double hauteur = h + CalculeHauteurMilieuArc(m_, 0, corde, m_.ModeRoute50VI().Code, sx, sy, c.x, c.y, arc,
                                               choisi.IndiceDe, choisi.IndiceVers);
  if (m_.Affichage.TypeRelief == "ReliefThématique")
    hauteur = -((noeud.ZEcran + na.ZEcran) + nb.ZEcran) / 3 * std::sin(m_.Affichage.AngleVertical);
  return hauteur;
}

void TTraceRelief::TraceNoeud(int32_t n) {
  // The first neighbour seeds both ends. Each later one replaces the end on its side and forms a
  // triangle with the end it replaced. For example, with sorted neighbours B (right), C (right)
  // and D (left): C makes node-C-B, D makes node-D-B, and the closing triangle is node-C-D.
  const bool dual = m_.Options.chkRDual == 1;
  const TNoeud& noeud = Noeud(n);
  const TPoint3 pn{noeud.XEcran, noeud.YEcran, 0};
  ListeArcsIncidents(n);
  TrieVoisinsParAngle(pn.x, pn.y);
  const int nb = static_cast<int>(voisins_.size()) - 1;
  TExtremite droite, gauche;
  bool deux = false, droiteUtilisee = false, gaucheUtilisee = false;
  for (int k = 1; k <= nb; ++k) {
    const TVoisin v = voisins_[ordre_[k]];
    const TNoeud& nv = Noeud(v.Noeud);
    const int16_t mode = m_.Arcs[v.Arc].Mode;
    const double h = Hauteur(v.Arc, pn.x, pn.y, nv.XEcran, nv.YEcran);
    const TPoint3 milieu{(pn.x + nv.XEcran) / 2, (pn.y + nv.YEcran) / 2, h};
    const TExtremite e{milieu, ordre_[k], mode};
    if (k == 1) {
      droite = gauche = e;
      continue;
    }
    deux = true;
    // A midpoint straight above or below the node goes left.
    const bool cote = milieu.x > pn.x;
    // The new neighbour replaces the end on its side, and p keeps the old end for the triangle.
    TExtremite& bout = cote ? droite : gauche;
    (cote ? droiteUtilisee : gaucheUtilisee) = true;
    const TExtremite p = bout;
    bout = e;
    if (!dual) {
      TPoint3 q;
      // The middle triangle is drawn only when an arc joins the two neighbours and the face is
      // new.
      if (ChercheArcEntreVoisins(p.numero, e.numero, n, q)) facettes_.DessineFacette(q, milieu, p.p, "P", 0, 0);
      // The edges follow the star arcs: the new arc's mode along node-to-new-midpoint, and the
      // previous arc's mode along node-to-previous-end.
      facettes_.DessineFacette(pn, milieu, p.p, "G", mode, p.mode);
    } else {
      TPoint3 c = Centre(pn, p.numero, e.numero);
      c.z = CalculeHauteurCentreDual(n, p.numero, e.numero);
      // In dual mode the star is split through the raised centroid, and only the star arcs get
      // edges.
      facettes_.DessineFacette(pn, milieu, c, "G", mode, 0);
      facettes_.DessineFacette(pn, c, p.p, "G", 0, p.mode);
    }
  }
  // A star whose later neighbours all fall on one side is left open, with no closing triangle.
  if (!deux || !droiteUtilisee || !gaucheUtilisee) return;
  if (!dual) {
    facettes_.DessineFacette(pn, droite.p, gauche.p, "A", droite.mode, gauche.mode);
    TPoint3 q;
    if (ChercheArcEntreVoisins(gauche.numero, droite.numero, n, q))
      facettes_.DessineFacette(q, droite.p, gauche.p, "P", 0, 0);
  } else {
    TPoint3 c = Centre(pn, gauche.numero, droite.numero);
    c.z = CalculeHauteurCentreDual(n, gauche.numero, droite.numero);
    facettes_.DessineFacette(pn, droite.p, c, "G", droite.mode, 0);
    facettes_.DessineFacette(pn, c, gauche.p, "G", 0, gauche.mode);
  }
}

std::string TexteSurface(const TModele& m) {
  const TRelief& r = m.Relief;
  // A previous total of 0 counts as 100 %. For example, a previous total of 200 and a new one of
  // 250 give 25, written as contracted by 25.00 % with the user's separator.
  const double pct = r.SurfaceTotalePrecedente == 0
                         ? 100
                         : 100 * (r.SurfaceTotaleRelief - r.SurfaceTotalePrecedente) / r.SurfaceTotalePrecedente;
  std::string t;
  if (pct == 0)
    t = "Pas de contraction de l'espace.";
  else
    t = std::string(pct > 0 ? "L'espace s'est contracté de " : "L'espace s'est dilaté de ") +
        FormatNombreLocal(m.Locale, std::fabs(pct), "0.00") + " %";
  return t + " / " + "Nouvelle surface totale du relief : " +
         FormatNombreLocal(m.Locale, r.SurfaceTotaleRelief, "0.00");
}

}  // namespace

void TraceRelief(TModele& m, int32_t premier, int32_t dernier) {
  TRelief& r = m.Relief;
  const bool fichier3D = m.Affichage.TypeRelief == "FichierRelief3D";
  const bool vectorielle = m.Menus.EstCoche("menImageVectorielle");
  // The 3-D relief file is built in world coordinates; the drawing gets its
  // screen positions back at the end.
  std::vector<std::array<float, 3>> positions;
  // Screen positions are saved so the world coordinates can stand in for them during the run.
  if (fichier3D) {
    positions.resize(m.NbNoeuds + 1);
    for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
      TNoeud& n = m.Noeuds[i];
      positions[i] = {n.XEcran, n.YEcran, n.ZEcran};
      n.XEcran = n.X;
      n.YEcran = n.Y;
      n.ZEcran = n.Z;
    }
    // The facet store is emptied before facets are stored again.
    VideFacettesStockees(m);
  }
  if (vectorielle) {
    OuvreMetafichier(m);
    VideFacettesStockees(m);
  }
  if (m.Options.chkRAnamorphose == 1) {
    // The minimum starts at the reference speed, so it never exceeds it. HauteurTemps uses it for
    // anamorphosis.
    r.VitesseMinimale = m.VitesseReference;
    TMode mode;
    for (int32_t i = 1; i <= m.NbArcs && i < static_cast<int32_t>(m.Arcs.size()); ++i) {
      if (m.Arcs[i].Retenu != 1) continue;
      ChercheModeParCode(m, m.Arcs[i].Mode, mode);
      if (mode.Vitesse < r.VitesseMinimale) r.VitesseMinimale = mode.Vitesse;
    }
  }
  // The previous total is kept for the percentage before the new total is zeroed.
  r.SurfaceTotalePrecedente = r.SurfaceTotaleRelief;
  r.SurfaceTotaleRelief = 0;
  AfficheProgression(m, dernier, 0, kDessine);

  TTraceRelief trace(m);
  for (int32_t i = premier; i <= dernier; ++i) {
    // The progress display is updated every fifth position.
    if (i % 5 == 0) AfficheProgression(m, dernier, i, kDessine);
    m.Plateforme.TraiteEvenementsAffichage();
    // Skips positions outside the display order, node numbers out of range and nodes not marked
    // for drawing.
    if (i < 1 || i >= static_cast<int32_t>(m.OrdreNoeuds.size())) continue;
    const int32_t n = m.OrdreNoeuds[i];
    if (n < 1 || n > m.NbNoeuds || !m.Noeuds[n].Dessine) continue;
    trace.TraceNoeud(n);
  }

  AfficheProgression(m, dernier, dernier, kDessine);
  // The metafile drawn node by node is discarded. The image is cleared to white and the stored
  // facets are redrawn by depth into a new metafile.
  if (vectorielle) {
    FermeMetafichier(m);
    EffaceMetafichier(m);
    if (m.Affichage.ImaVec) m.Affichage.ImaVec->Efface(RGB(255, 255, 255));
    OuvreMetafichier(m);
    TrieFacettesParProfondeur(m);
    DessineFacettesStockees(m);
    FermeMetafichier(m);
  }
  if (fichier3D)
    for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
      TNoeud& n = m.Noeuds[i];
      n.XEcran = positions[i][0];
      n.YEcran = positions[i][1];
      n.ZEcran = positions[i][2];
    }
  if (m.Affichage.Ima) m.Affichage.Ima->Rafraichit();
  m.Message += TexteSurface(m);
  m.Plateforme.TextePanneau(5, m.Message);
}

void menTraceRelief_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  // Each tracing from the menu resets both capacities to 10000.
  m.Relief.CapaciteFacettes = 10000;
  m.Relief.CapaciteSommets = 10000;
  // Without the OD valuation, the relief is drawn only when the road option is ticked. With it,
  // the arc values are assigned and the relief is always drawn.
  if (!m.Menus.EstCoche("menValuationODVal")) {
    SelectionneArcsMinimauxRelief(m);
    if (m.Options.chkRRoute == 1) TraceRelief(m, 1, m.NbNoeuds);
  } else {
    AffecteArcValAuRelief(m);
    TraceRelief(m, 1, m.NbNoeuds);
  }
}

void TraceReliefParModes(TModele& m) {
  TSablier sablier(m.Plateforme);
  const TOptions& o = m.Options;
  if (o.chkRModesMinimaux == 1) SelectionneArcsMinimauxRelief(m);
  // Only road combined with high-speed rail or motorway is handled. That mode's speed becomes the
  // reference, and the tracing covers only the first 15 positions of the display order.
  if (o.chkRTGV == 1 && o.chkRRoute == 1) {
    m.VitesseReference = m.ModeTGV220().Vitesse;
  } else if (o.chkRAutoroute == 1 && o.chkRRoute == 1) {
    m.VitesseReference = m.ModeAutoRoute110VI().Vitesse;
  } else {
    m.Plateforme.MsgBox("Cas non pris en compte au niveau du choix des arcs du relief...", TBoutons::OK,
                        TIcone::Aucune, "");
    return;
  }
  TraceRelief(m, 1, std::min<int32_t>(15, m.NbNoeuds));
}

void menCouleur_Click(TModele& m) {
  const std::string invite =
      "Entrez la valeur du coefficient d'éclaircissement de la couleur du relief :\r"
      "     1 = vert foncé\r"
      "     2 = vert clair\r"
      "     3 = vert trés clair\r"
      "     4 = gris foncé \r"
      "     5 = gris clair modifiable (stat.)\r";
  m.Message = invite;
  const auto reponse =
      m.Plateforme.InputBox(invite, "Eclaircissement de la couleur", TexteGeneral(m.Affichage.PaletteRelief, false));
  // A cancelled prompt keeps the palette: palette 0 would draw the relief black.
  if (!reponse) return;
  const double palette = Val(*reponse);
  // Only whole values from 1 to 5 are accepted. For example, "2.5" shows the message and keeps the
  // palette.
  if (palette != 1 && palette != 2 && palette != 3 && palette != 4 && palette != 5) {
    m.Plateforme.MsgBox("La palette doit être un nombre de 1 à 5.", TBoutons::OK, TIcone::Exclamation, "");
    return;
  }
  m.Affichage.PaletteRelief = palette;
}

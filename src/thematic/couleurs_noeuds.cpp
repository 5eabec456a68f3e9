/*
 * Draws one arc coloured by the classes of its two end nodes. Each end's node-value entry is found
 * either through an index built once per pass by IndexeValeursNoeuds or by scanning the table.
 * Classe maps each value to a class, and the arc is cut at the points where the value interpolated
 * between the ends crosses class bounds. When a vector image is current, every piece is recorded
 * in it as well.
 */
#include "thematic/couleurs_noeuds.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "display/arc_ordinaire.h"
#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "model/modele.h"

namespace {

struct TPointCouleurs {
  float x = 0, y = 0;
};

// Linear interpolation: t = 0 gives a, t = 1 gives b, and t = 0.5 gives the midpoint.
TPointCouleurs Vers(TPointCouleurs a, TPointCouleurs b, float t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

// The last class holding the value wins; none gives 0, whose record of
// zeros draws black and cuts at 0.
int Classe(const TAffichage& a, float v) {
  // Classes are scanned only up to NbClasses and within the table's size.
  int c = 0;
  for (int k = 1; k <= a.NbClasses && k < static_cast<int>(a.Classes.size()); ++k)
    if (a.Classes[k].BorneInf <= v && v < a.Classes[k].BorneSup) c = k;
  return c;
}

double Hauteur(TModele& m, int32_t i) {
  TDessinArcs& d = m.DessinArcs;
  // Without a height callback the arc runs straight.
  if (!d.CalculeHauteurMilieuArc) return 0;
  const TArc& arc = m.Arcs[i];
  const TNoeud &o = m.Noeuds[arc.IndiceDe], &n = m.Noeuds[arc.IndiceVers];
  return d.CalculeHauteurMilieuArc(m, arc.Temps, arc.Longueur, arc.Mode, o.XEcran, o.YEcran, n.XEcran, n.YEcran, i,
                                   arc.IndiceDe, arc.IndiceVers);
}

// The scan stops at its second match: the entries of the two nodes taken
// in table order, a loop's first entry matching both ends at once.
void EntreesIndexees(const TIndexValeursNoeuds& index, int32_t de, int32_t vers, int32_t& eo, int32_t& ed) {
  // The index holds NbNoeuds + 2 starts, so this gives back NbNoeuds.
  const int32_t nbNoeuds = static_cast<int32_t>(index.debut.size()) - 2;
  auto liste = [&](int32_t n) -> std::pair<const int32_t*, const int32_t*> {
    if (n < 0 || n > nbNoeuds) return {nullptr, nullptr};
    return {index.entrees.data() + index.debut[n], index.entrees.data() + index.debut[n + 1]};
  };
  auto [a, fa] = liste(de);
  auto [b, fb] = liste(vers);
  if (de == vers) {
    if (a != fa) eo = ed = *a;
    return;
  }
  // Two ascending lists are merged, two takes at most, just as the scan counts two matches. With
  // origin entries {3, 8} and destination entries {5}, eo = 3 and ed = 5. With {3, 4} and {9}, eo
  // ends as 4 and ed stays 0.
  for (int nb = 0; nb < 2 && (a != fa || b != fb); ++nb)
    if (b == fb || (a != fa && *a < *b))
      eo = *a++;
    else
      ed = *b++;
}

}  // namespace

// Counting sort: entries are counted at debut[node + 1], the counts are summed into starts, then
// each entry is placed in order. With NbNoeuds 2 and entry nodes 2, 0, 2, debut is [0, 1, 1, 3]
// and entrees is [2, 1, 3]. Entries whose node is outside 0..NbNoeuds are left out.
TIndexValeursNoeuds IndexeValeursNoeuds(const TModele& m) {
  TIndexValeursNoeuds index;
  const auto& valeurs = m.Valeurs.ValeursNoeuds;
  const int32_t nb = std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(valeurs.size()) - 1);
  index.debut.assign(static_cast<std::size_t>(std::max(m.NbNoeuds, 0)) + 2, 0);
  auto dedans = [&](int32_t n) { return n >= 0 && n <= m.NbNoeuds; };
  for (int32_t k = 1; k <= nb; ++k)
    if (dedans(valeurs[k].Indice)) ++index.debut[valeurs[k].Indice + 1];
  for (std::size_t n = 1; n < index.debut.size(); ++n) index.debut[n] += index.debut[n - 1];
  index.entrees.resize(index.debut.back());
  // place holds the next free slot of each node.
  std::vector<int32_t> place(index.debut.begin(), index.debut.end() - 1);
  for (int32_t k = 1; k <= nb; ++k)
    if (dedans(valeurs[k].Indice)) index.entrees[place[valeurs[k].Indice]++] = k;
  return index;
}

void TraceArcCouleursNoeuds(TModele& m, int32_t arc, const TIndexValeursNoeuds* index) {
  if (arc < 1 || arc > m.NbArcs || arc >= static_cast<int32_t>(m.Arcs.size())) return;
  TAffichage& a = m.Affichage;
  TValeurs& v = m.Valeurs;
  // A table never built, or built for another set of nodes, has no entry
  // to trust: the arc keeps its ordinary look.
  if (static_cast<int32_t>(v.ValeursNoeuds.size()) != m.NbNoeuds + 1) {
    TraceArcOrdinaire(m, arc, Hauteur(m, arc));
    return;
  }
  const bool vectoriel = ImageVectorielleCourante(m);
  TDessinArcs& d = m.DessinArcs;
  if (vectoriel) ++d.NbSymbolesImageVectorielle;
  const int32_t de = m.Arcs[arc].IndiceDe, vers = m.Arcs[arc].IndiceVers;
  const TPointCouleurs po{m.Noeuds[de].XEcran, m.Noeuds[de].YEcran}, pd{m.Noeuds[vers].XEcran, m.Noeuds[vers].YEcran};
  const TPointCouleurs pm{(po.x + pd.x) / 2, (po.y + pd.y) / 2};
  if (a.Ima) a.Ima->FixeEpaisseur(2);

  // An end with no entry falls back on entry 0.
  int32_t eo = 0, ed = 0;
  if (index)
    EntreesIndexees(*index, de, vers, eo, ed);
  else
    for (int32_t k = 1, nb = 0; k <= m.NbNoeuds && nb < 2; ++k) {
      if (v.ValeursNoeuds[k].Indice == de) eo = k, ++nb;
      if (v.ValeursNoeuds[k].Indice == vers) ed = k, ++nb;
    }
  const float vo = v.ValeursNoeuds[eo].Valeur, vd = v.ValeursNoeuds[ed].Valeur;
  const int co = Classe(a, vo), cd = Classe(a, vd);
  const auto& classes = a.Classes;

  auto couleur = [&](int k) {
    if (a.Ima) a.Ima->FixeCouleur(classes[k].Couleur);
  };
  auto segment = [&](TPointCouleurs p, TPointCouleurs q) {
    TraceLigne(m, p.x, p.y, q.x, q.y);
    if (vectoriel && a.Ima) TraceLigneVectorielle(m, p.x, p.y, q.x, q.y, a.Ima->Couleur(), a.Ima->Epaisseur());
  };

  const int ecart = std::abs(co - cd);
  // Same class: one colour, drawn as two segments meeting at the midpoint raised by the arc's
  // height.
  if (ecart == 0) {
    const TPointCouleurs haut{pm.x, static_cast<float>(pm.y - Hauteur(m, arc))};
    couleur(co);
    segment(po, haut);
    segment(pd, haut);
  } else if (ecart == 1) {
    const float vm = (vo + vd) / 2;
    const bool bas = classes[co].BorneSup == classes[cd].BorneInf;
    const float b = bas ? classes[cd].BorneInf : classes[co].BorneInf;
    const int inferieure = bas ? co : cd;
    // t locates the bound b on the half from pm towards pd. For example, with vo 10 in [0, 20) and
    // vd 30 in [20, 40): b = 20, vm = 20 and t = 0, so pb is the midpoint. The destination's class
    // then colours pd to pm, and the origin's class colours pm to po.
    const float t = (b - vm) / ((vd - vo) / 2);
    const TPointCouleurs pb = Vers(pm, pd, t);
    const int milieu = vm < b ? inferieure : (inferieure == co ? cd : co);
    const bool milieuOrigine = milieu == co;
    couleur(milieu);
    segment(milieuOrigine ? po : pd, pm);
    segment(pb, pm);
    couleur(milieuOrigine ? cd : co);
    segment(pb, milieuOrigine ? pd : po);
  } else if (ecart <= 3) {
    const bool origineBasse = co < cd;
    const TPointCouleurs pl = origineBasse ? po : pd, ph = origineBasse ? pd : po;
    const float vl = origineBasse ? vo : vd, vh = origineBasse ? vd : vo;
    const int cl = origineBasse ? co : cd, ch = origineBasse ? cd : co;
    float bornes[3];
    int n = 0;
    bornes[n++] = classes[cl].BorneSup;
    if (ecart == 3) bornes[n++] = classes[cl + 1].BorneSup;
    bornes[n++] = classes[ch].BorneInf;
    TPointCouleurs p = pl;
    for (int k = 0; k < n; ++k) {
      const TPointCouleurs q = Vers(pl, ph, (bornes[k] - vl) / (vh - vl));
      couleur(cl + k);
      segment(p, q);
      p = q;
    }
    couleur(ch);
    segment(p, ph);
  }

  // After 71 recorded arcs, the vector recording is closed, reopened and its count reset.
  if (vectoriel && d.NbSymbolesImageVectorielle > 70) {
    d.NbSymbolesImageVectorielle = 0;
    FermeMetafichier(m);
    OuvreMetafichier(m);
  }
}

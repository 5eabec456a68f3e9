#include "thematic/couleurs_noeuds.h"

#include <cstdlib>

#include "display/arc_ordinaire.h"
#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "model/modele.h"

namespace {

struct TPointF {
  float x = 0, y = 0;
};

TPointF Vers(TPointF a, TPointF b, float t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

// The last class holding the value wins; none gives 0, whose record of
// zeros draws black and cuts at 0.
int Classe(const TAffichage& a, float v) {
  int c = 0;
  for (int k = 1; k <= a.NbClasses && k < static_cast<int>(a.Classes.size()); ++k)
    if (a.Classes[k].BorneInf <= v && v < a.Classes[k].BorneSup) c = k;
  return c;
}

double Hauteur(TModele& m, int32_t i) {
  TDessinArcs& d = m.DessinArcs;
  if (!d.CalculeHauteurMilieuArc) return 0;
  const TArc& arc = m.Arcs[i];
  const TNoeud &o = m.Noeuds[arc.IndiceDe], &n = m.Noeuds[arc.IndiceVers];
  return d.CalculeHauteurMilieuArc(m, arc.Temps, arc.Longueur, arc.Mode, o.XEcran, o.YEcran, n.XEcran, n.YEcran, i,
                                   arc.IndiceDe, arc.IndiceVers);
}

}  // namespace

void TraceArcCouleursNoeuds(TModele& m, int32_t arc) {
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
  const TPointF po{m.Noeuds[de].XEcran, m.Noeuds[de].YEcran}, pd{m.Noeuds[vers].XEcran, m.Noeuds[vers].YEcran};
  const TPointF pm{(po.x + pd.x) / 2, (po.y + pd.y) / 2};
  if (a.Ima) a.Ima->FixeEpaisseur(2);

  int32_t eo = 0, ed = 0;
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
  auto segment = [&](TPointF p, TPointF q) {
    TraceLigne(m, p.x, p.y, q.x, q.y);
    if (vectoriel && a.Ima) TraceLigneVectorielle(m, p.x, p.y, q.x, q.y, a.Ima->Couleur(), a.Ima->Epaisseur());
  };

  const int ecart = std::abs(co - cd);
  if (ecart == 0) {
    const TPointF haut{pm.x, static_cast<float>(pm.y - Hauteur(m, arc))};
    couleur(co);
    segment(po, haut);
    segment(pd, haut);
  } else if (ecart == 1) {
    const float vm = (vo + vd) / 2;
    const bool bas = classes[co].BorneSup == classes[cd].BorneInf;
    const float b = bas ? classes[cd].BorneInf : classes[co].BorneInf;
    const int inferieure = bas ? co : cd;
    const float t = (b - vm) / ((vd - vo) / 2);
    const TPointF pb = Vers(pm, pd, t);
    const int milieu = vm < b ? inferieure : (inferieure == co ? cd : co);
    const bool milieuOrigine = milieu == co;
    couleur(milieu);
    segment(milieuOrigine ? po : pd, pm);
    segment(pb, pm);
    couleur(milieuOrigine ? cd : co);
    segment(pb, milieuOrigine ? pd : po);
  } else if (ecart <= 3) {
    const bool origineBasse = co < cd;
    const TPointF pl = origineBasse ? po : pd, ph = origineBasse ? pd : po;
    const float vl = origineBasse ? vo : vd, vh = origineBasse ? vd : vo;
    const int cl = origineBasse ? co : cd, ch = origineBasse ? cd : co;
    float bornes[3];
    int n = 0;
    bornes[n++] = classes[cl].BorneSup;
    if (ecart == 3) bornes[n++] = classes[cl + 1].BorneSup;
    bornes[n++] = classes[ch].BorneInf;
    TPointF p = pl;
    for (int k = 0; k < n; ++k) {
      const TPointF q = Vers(pl, ph, (bornes[k] - vl) / (vh - vl));
      couleur(cl + k);
      segment(p, q);
      p = q;
    }
    couleur(ch);
    segment(p, ph);
  }

  if (vectoriel && d.NbSymbolesImageVectorielle > 70) {
    d.NbSymbolesImageVectorielle = 0;
    FermeMetafichier(m);
    OuvreMetafichier(m);
  }
}

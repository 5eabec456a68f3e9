/*
 * Draws timetable path results on Ima, and on the metafile when the vector picture is current.
 * TraceChemin walks back from the drawn node toward the reference node through the last search's
 * predecessors or journey steps. Depending on the layer, it highlights arcs, draws wait circles
 * with their durations, or writes times at the nodes. It draws only when the stored search matches
 * the graph, node and direction asked. AfficheEtiquettesHoraires labels each node with the trimmed
 * modal sequence of the stored path record from or to one node.
 */
#include "display/chemins_horaires.h"

#include <cstdlib>
#include <vector>

#include "display/arc_ordinaire.h"
#include "display/arcs.h"
#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "model/modele.h"
#include "model/modes.h"
#include "platform/texte.h"
#include "thematic/ronds.h"
#include "timetable_paths/enregistrements_chemins.h"

namespace {

constexpr double kDecalageAttenteVers = 13;      // below the node
constexpr double kDecalageAttenteDepuis = -10;   // above the node
constexpr double kDecalageEtiquette = 9;

// The labels and predecessors describe the last search only: on another
// graph, node or direction they would draw someone else's path.
bool RechercheCourante(const TModele& m, int32_t reference, TSensRecherche sens) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  const auto& p = sens == TSensRecherche::DepuisNoeud ? h.PredecesseursDepart : h.PredecesseursArrivee;
  // Both tables need an entry at index NbNoeuds, because nodes are numbered from 1.
  return h.SensRecherche == sens && h.NoeudRecherche == reference && h.GrapheRecherche == OrigineGrapheCourant(m) &&
         h.HeuresNoeuds.size() > n && p.size() > n;
}

bool ArcValide(const TModele& m, int32_t a) {
  // a must also index Arcs, which is numbered from 1 like the nodes.
  return a >= 1 && a <= m.NbArcs && a < static_cast<int32_t>(m.Arcs.size());
}

// The path drawn, one node after the other from the node drawn: the
// predecessor arcs and labels of a search that keeps one per node, or the
// node's own journey with its own times after an exact search, where a node
// passed on the way may have been reached earlier another way.
struct TPasDessines {
  const TCheminsHoraires& h;
  const std::vector<TPredecesseurHoraire>& pred;
  int32_t etape = -1;
  // A non-empty journey index means the last search kept journeys, and the walk then follows step
  // parents instead of predecessors.
  bool Trajet() const { return !h.Trajets.EtapeNoeud.empty(); }
  const TEtapeTrajet* Etape() const {
    return etape >= 0 && static_cast<std::size_t>(etape) < h.Trajets.Etapes.size()
               ? &h.Trajets.Etapes[static_cast<std::size_t>(etape)]
               : nullptr;
  }
  void Debute(int32_t noeud) {
    // On a journey, etape starts at the drawn node's step; the node numbers passed later are
    // ignored and the walk goes by parents.
    if (Trajet()) etape = h.Trajets.EtapeNoeud[static_cast<std::size_t>(noeud)];
  }
  // The arc into the node reached (the step before's, on a journey).
  int32_t Arc(int32_t noeud) const {
    if (!Trajet()) return pred[static_cast<std::size_t>(noeud)].Arc;
    const TEtapeTrajet* e = Etape();
    // An out-of-range step gives arc 0 and time 0, and arc 0 ends the walk at the next ArcValide.
    return e ? e->Arc : 0;
  }
  int32_t Heure(int32_t noeud) const {
    if (!Trajet()) return h.HeuresNoeuds[static_cast<std::size_t>(noeud)];
    const TEtapeTrajet* e = Etape();
    return e ? e->Heure : 0;
  }
  void Avance() {
    if (const TEtapeTrajet* e = Trajet() ? Etape() : nullptr) etape = e->Parent;
  }
};

void TraceChemin(TModele& m, int32_t reference, int32_t dessine, const std::string& couche, TSensRecherche sens) {
  // Either node outside 1..NbNoeuds, or a search that does not match, draws nothing and opens no
  // metafile.
  if (reference < 1 || reference > m.NbNoeuds || dessine < 1 || dessine > m.NbNoeuds) return;
  if (!RechercheCourante(m, reference, sens)) return;
  const bool vers = sens == TSensRecherche::DepuisNoeud;
  const TCheminsHoraires& h = m.CheminsHoraires;
  // A search from the reference uses the departure predecessors; a search toward it uses the
  // arrival ones.
  TPasDessines pas{h, vers ? h.PredecesseursDepart : h.PredecesseursArrivee};
  pas.Debute(dessine);
  const bool vectoriel = ImageVectorielleCourante(m);
  if (vectoriel) OuvreMetafichier(m);
  // The drawn node's own time is written before the walk starts.
  if (couche == "Valeurs") EcritValeur(m, m.Noeuds[dessine].XEcran, m.Noeuds[dessine].YEcran, pas.Heure(dessine));

  int32_t c = dessine;
  int32_t a = pas.Arc(dessine);
  // k counts steps, so a predecessor cycle stops after NbNoeuds nodes; a journey relies on its
  // parents instead.
  int32_t k = 1;
  int32_t p = 0;
  do {
    ++k;
    if (!ArcValide(m, a)) break;
    if (couche == "Arcs") SurligneArc(m, a);
    p = c;
    const TArc& arc = m.Arcs[a];
    ChercheModeParCode(m, arc.Mode, m.ModeArcDessine);
    // An arc counts as timed when its departure and arrival times do not sum to 0.
    const bool horaire = arc.HeureDepart + arc.HeureArrivee != 0;
    int32_t t = 0;
    // The step moves to its parent before the next node's time is read.
    pas.Avance();
    if (horaire || m.ModeArcDessine.Oriente) {
      // A timed or oriented arc gives the next node by its fixed end: IndiceDe when walking a
      // search from the reference, IndiceVers otherwise.
      c = vers ? arc.IndiceDe : arc.IndiceVers;
      if (c < 1 || c > m.NbNoeuds) break;
      // An arc without times runs at any time, as the search takes it:
      // the node's own label, so no wait is drawn there.
      t = !horaire ? pas.Heure(c) : vers ? arc.HeureDepart : arc.HeureArrivee;
    } else {
      // An unoriented arc without times is crossed to whichever end is not the node just left.
      c = arc.IndiceDe == p ? arc.IndiceVers : arc.IndiceDe;
      if (c < 1 || c > m.NbNoeuds) break;
      t = pas.Heure(c);
    }
    a = pas.Arc(c);
    const int32_t heure = pas.Heure(c);
    const double x = m.Noeuds[c].XEcran, y = m.Noeuds[c].YEcran;
    if (couche == "Attentes") {
      // The wait is the gap between the node's label and the arc's time there: a label of 480 and
      // a departure of 470 give a wait of 10.
      const int32_t attente = std::abs(heure - t);
      if (attente != 0) {
        TraceCercle(m, x, y, attente);
        // The vector circle copies Ima's current fill, colour and width.
        if (vectoriel && m.Affichage.Ima) {
          const TSurface& ima = *m.Affichage.Ima;
          double xv = x, yv = y;
          TraceCercleVectoriel(m, xv, yv, attente, ima.CouleurRemplissage(), ima.Couleur(), ima.Epaisseur());
        }
        EcritValeur(m, x, y + (vers ? kDecalageAttenteVers : kDecalageAttenteDepuis), attente);
      }
    }
    // A search from the reference writes the arc's time at the node; the other direction writes
    // the node's label.
    if (couche == "Valeurs") EcritValeur(m, x, y, vers ? t : heure);
  } while ((pas.Trajet() || k < m.NbNoeuds) && c != p && m.Noeuds[c].Code != m.Noeuds[reference].Code);
  if (vectoriel) FermeMetafichier(m);
}

}  // namespace

void SurligneArc(TModele& m, int32_t a) {
  if (!ArcValide(m, a)) return;
  const TArc& arc = m.Arcs[a];
  const int32_t de = arc.IndiceDe, vers = arc.IndiceVers;
  const double x1 = m.Noeuds[de].XEcran, y1 = m.Noeuds[de].YEcran;
  const double x2 = m.Noeuds[vers].XEcran, y2 = m.Noeuds[vers].YEcran;
  const TDessinArcs& d = m.DessinArcs;
  // The curve height comes from the installed hook, or 0 when there is none.
  const double h =
      d.CalculeHauteurMilieuArc ? d.CalculeHauteurMilieuArc(m, arc.Temps, arc.Longueur, arc.Mode, x1, y1, x2, y2, a, de, vers)
                                : 0;
  ChercheModeParCode(m, arc.Mode, m.ModeArcDessine);
  if (TSurface* ima = m.Affichage.Ima) {
    // The highlight is drawn at twice the mode's width, in the mode's colour.
    ima->FixeEpaisseur(2 * m.ModeArcDessine.Epaisseur);
    ima->FixeCouleur(m.ModeArcDessine.Couleur);
  }
  TraceArcOrdinaire(m, a, h);
}

void TraceCheminHoraireVers(TModele& m, int32_t reference, int32_t dessine, const std::string& couche) {
  // "Vers" draws the paths of a search from the reference node, and "Depuis" those of a search
  // toward it.
  TraceChemin(m, reference, dessine, couche, TSensRecherche::DepuisNoeud);
}

void TraceCheminHoraireDepuis(TModele& m, int32_t reference, int32_t dessine, const std::string& couche) {
  TraceChemin(m, reference, dessine, couche, TSensRecherche::VersNoeud);
}

void AfficheEtiquettesHoraires(TModele& m, int32_t noeud, const std::string& sens) {
  TAffichage& a = m.Affichage;
  const auto couleur = static_cast<TCouleur>(a.CouleurNomsNoeuds);
  if (a.Ima) a.Ima->FixeCouleur(couleur);
  if (a.ImaVec) a.ImaVec->FixeCouleur(couleur);
  const bool vectoriel = ImageVectorielleCourante(m);
  if (vectoriel) OuvreMetafichier(m);
  TCheminsHoraires& h = m.CheminsHoraires;
  const auto& slots = m.TablesHoraires.pCheMin;
  // Records of another graph would label the nodes with other paths.
  const bool courants = !slots.EstVide() && slots.N() == static_cast<std::size_t>(m.NbNoeuds) &&
                        h.GrapheEnregistrements == OrigineGrapheCourant(m);
  const bool de = sens == "De";
  if (courants && (de || sens == "Vers") && noeud >= 1 && noeud <= m.NbNoeuds) {
    for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
      // "De" reads the row of noeud, and "Vers" its column; a record of 0 or past the end of the
      // list is skipped.
      const int32_t r = de ? slots(noeud, i, 1) : slots(i, noeud, 1);
      if (r <= 0 || r >= static_cast<int32_t>(h.EnregistrementsChemins.size())) continue;
      TSequenceModale& sequence = h.EnregistrementsChemins[r].SequenceModale;
      // The sequence is trimmed and written back into the record itself, left-aligned over
      // kSequenceVide; an empty result draws no label.
      std::string texte = SansBlancs(std::string(sequence.begin(), sequence.end()));
      sequence = kSequenceVide;
      std::copy(texte.begin(), texte.end(), sequence.begin());
      if (texte.empty()) continue;
      // Both coordinates go through ArrondiPair, and PointFini keeps points that are not finite
      // off Ima.
      const double x = ArrondiPair(m.Noeuds[i].XEcran), y = ArrondiPair(m.Noeuds[i].YEcran + kDecalageEtiquette);
      if (a.Ima && PointFini(x, y)) a.Ima->Texte(x, y, texte);
      if (vectoriel) EcritTexteVectoriel(m, texte, x, y);
    }
  }
  if (vectoriel) FermeMetafichier(m);
}

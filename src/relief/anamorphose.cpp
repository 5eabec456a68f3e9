#include "relief/anamorphose.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "display/noeuds.h"
#include "display/redessin.h"
#include "display/vue.h"
#include "editing/listes_editeurs.h"
#include "model/modele.h"
#include "model/fichiers.h"
#include "model/modes.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "platform/texte.h"
#include "relief/cadence_relief.h"
#include "relief/rapport_anamorphose.h"
#include "relief/vecteurs.h"
#include "relief/vitesses_modes.h"

namespace {

const std::string kSelection = "Selectionne les arcs minimaux...";

// The two end codes of an arc, whichever way round: the key of the arcs
// that join the same two nodes.
struct TPaire {
  double a, b;
  bool operator==(const TPaire&) const = default;
};

struct THachePaire {
  std::size_t operator()(const TPaire& p) const {
    // +0.0 so that a code of -0 falls with 0, as the comparison has it.
    const uint64_t a = std::bit_cast<uint64_t>(p.a + 0.0), b = std::bit_cast<uint64_t>(p.b + 0.0);
    return static_cast<std::size_t>(a * 0x9E3779B97F4A7C15ull ^ (b + 0x7F4A7C159E3779B9ull + (a << 6) + (a >> 2)));
  }
};

TPaire Paire(const TArc& a) {
  return a.dblCodeDe <= a.dblCodeVers ? TPaire{a.dblCodeDe, a.dblCodeVers} : TPaire{a.dblCodeVers, a.dblCodeDe};
}

// A list per key in one block: the entries of key k are Liste[Debut[k] ..
// Debut[k + 1]), in the order they were added.
struct TListes {
  std::vector<int32_t> Debut, Liste;
  template <class Cles, class Ajoute>
  void Construit(int32_t nbCles, Cles&& compte, Ajoute&& remplit) {
    Debut.assign(static_cast<std::size_t>(nbCles) + 2, 0);
    compte([&](int32_t cle) { ++Debut[cle + 1]; });
    std::partial_sum(Debut.begin(), Debut.end(), Debut.begin());
    Liste.resize(static_cast<std::size_t>(Debut.back()));
    std::vector<int32_t> pos(Debut.begin(), Debut.end() - 1);
    remplit([&](int32_t cle, int32_t valeur) { Liste[pos[cle]++] = valeur; });
  }
  const int32_t* begin(int32_t k) const { return Liste.data() + Debut[k]; }
  const int32_t* end(int32_t k) const { return Liste.data() + Debut[k + 1]; }
};

struct TResultatAnamorphose {
  int32_t NbPas = 0;
  float Vmax = 0;
  int32_t NonAtteints = 0;  // nodes the start node does not reach
};

class TAnamorphose {
 public:
  TAnamorphose(TModele& m, int32_t depart)
      : m_(m), n_(m.NbArcs), nbNoeuds_(m.NbNoeuds), depart_(depart), cadence_(m), vitesseMode_(m) {}

  TResultatAnamorphose Calcule();

 private:
  bool Extremites(const TArc& a) const {
    return a.IndiceDe >= 1 && a.IndiceDe <= nbNoeuds_ && a.IndiceVers >= 1 && a.IndiceVers <= nbNoeuds_;
  }
  int32_t Autre(int32_t arc, int32_t noeud) const {
    const TArc& a = m_.Arcs[arc];
    return a.IndiceDe == noeud ? a.IndiceVers : a.IndiceDe;
  }

  void TrieArcsParVitesse();
  void SelectionneArcsMinimauxAnamorphose();
  void Initialise();
  int32_t CalculeNiveauxAnamorphose();
  void ClasseDeVitesse(float s, int32_t debut, int32_t fin, int32_t nbPas);
  void AjusteNiveauAnamorphose(int32_t pas, float s);
  void RedessineAnamorphose(bool force);
  void Rafraichit();
  int32_t Restitue();

  TModele& m_;
  const int32_t n_, nbNoeuds_, depart_;
  TCadenceRelief cadence_;
  TVitesses vitesseMode_;
  std::vector<float> vitesse_;    // of each arc's mode, after the reordering
  std::vector<int32_t> etape_;    // per arc; -1 not reached
  std::vector<int32_t> niveau_;   // per node; nbNoeuds_ not reached
  TListes incidents_;             // retained arcs of each node, index order
  TListes arcsDuNiveau_;          // per node, its arcs of its own step that have a length
  std::vector<std::vector<int32_t>> aAjuster_;  // per level, nodes not yet adjusted
  float vmax_ = 0;
};

void TAnamorphose::TrieArcsParVitesse() {
  std::vector<float> v(static_cast<std::size_t>(n_) + 1);
  for (int32_t i = 1; i <= n_; ++i) v[i] = vitesseMode_(m_.Arcs[i].Mode);
  std::vector<int32_t> ordre(static_cast<std::size_t>(n_));
  std::iota(ordre.begin(), ordre.end(), 1);
  std::stable_sort(ordre.begin(), ordre.end(), [&](int32_t a, int32_t b) { return v[a] > v[b]; });
  std::vector<TArc> tries;
  tries.reserve(static_cast<std::size_t>(n_));
  for (int32_t i : ordre) tries.push_back(std::move(m_.Arcs[i]));
  vitesse_.assign(static_cast<std::size_t>(n_) + 1, 0.0f);
  for (int32_t i = 1; i <= n_; ++i) {
    m_.Arcs[i] = std::move(tries[static_cast<std::size_t>(i - 1)]);
    vitesse_[i] = v[ordre[static_cast<std::size_t>(i - 1)]];
  }
}

void TAnamorphose::SelectionneArcsMinimauxAnamorphose() {
  AfficheProgression(m_, n_, 1, kSelection);
  // Of the arcs joining one pair, the fastest is kept, and among equally
  // fast ones the one of highest index.
  std::unordered_map<TPaire, int32_t, THachePaire> meilleur;
  meilleur.reserve(static_cast<std::size_t>(n_));
  for (int32_t i = 1; i <= n_; ++i) {
    m_.Arcs[i].Retenu = 0;
    auto [it, nouveau] = meilleur.try_emplace(Paire(m_.Arcs[i]), i);
    if (!nouveau && vitesse_[i] >= vitesse_[it->second]) it->second = i;
  }
  for (const auto& [paire, i] : meilleur) {
    const TArc& a = m_.Arcs[i];
    // A mode without speed would stretch its arcs without end; an arc from a
    // node to itself, or to a node the graph lacks, joins no two places.
    if (vitesse_[i] > 0 && Extremites(a) && a.IndiceDe != a.IndiceVers) m_.Arcs[i].Retenu = 1;
  }
  AfficheProgression(m_, n_, n_, kSelection);
}

void TAnamorphose::Initialise() {
  for (int32_t i = 1; i <= nbNoeuds_; ++i) {
    TNoeud& n = m_.Noeuds[i];
    n.XAnamorphose = n.X;
    n.YAnamorphose = n.Y;
    n.Deplace = false;
  }
  niveau_.assign(static_cast<std::size_t>(nbNoeuds_) + 1, nbNoeuds_);
  etape_.assign(static_cast<std::size_t>(n_) + 1, kEtapeNonAtteinte);
  vmax_ = 0;
  float& vmin = m_.Relief.VitesseMinimale;
  vmin = m_.VitesseReference;
  for (int32_t i = 1; i <= n_; ++i) {
    TArc& a = m_.Arcs[i];
    if (a.Retenu != 1) continue;
    vmin = std::min(vmin, vitesse_[i]);
    vmax_ = std::max(vmax_, vitesse_[i]);
    const TNoeud& de = m_.Noeuds[a.IndiceDe];
    const TNoeud& vers = m_.Noeuds[a.IndiceVers];
    a.Longueur = static_cast<float>(CalculeDistanceEuclidienne(de.X, de.Y, 0, vers.X, vers.Y, 0));
  }
  incidents_.Construit(
      nbNoeuds_,
      [&](auto compte) {
        for (int32_t i = 1; i <= n_; ++i)
          if (m_.Arcs[i].Retenu == 1) {
            compte(m_.Arcs[i].IndiceDe);
            compte(m_.Arcs[i].IndiceVers);
          }
      },
      [&](auto ajoute) {
        for (int32_t i = 1; i <= n_; ++i)
          if (m_.Arcs[i].Retenu == 1) {
            ajoute(m_.Arcs[i].IndiceDe, i);
            ajoute(m_.Arcs[i].IndiceVers, i);
          }
      });
  niveau_[depart_] = 0;
}

int32_t TAnamorphose::CalculeNiveauxAnamorphose() {
  // Breadth first: a pass reaches the arcs of the last level's nodes, whose
  // far ends make the next level, then the arcs that join two nodes of that
  // new level. A pass that reaches nothing ends the levels, even when arcs
  // are left that the start node cannot reach.
  std::vector<int32_t> frontiere{depart_}, suivante;
  int32_t nbPas = 0;
  for (int32_t n = 0; !frontiere.empty(); ++n) {
    const int32_t pas = n + 1;
    suivante.clear();
    for (int32_t u : frontiere)
      for (const int32_t* a = incidents_.begin(u); a != incidents_.end(u); ++a) {
        if (etape_[*a] != kEtapeNonAtteinte) continue;
        etape_[*a] = pas;
        nbPas = pas;
        const int32_t v = Autre(*a, u);
        if (niveau_[v] == nbNoeuds_) {
          niveau_[v] = pas;
          suivante.push_back(v);
        }
      }
    for (int32_t u : suivante)
      for (const int32_t* a = incidents_.begin(u); a != incidents_.end(u); ++a)
        if (etape_[*a] == kEtapeNonAtteinte && niveau_[Autre(*a, u)] == pas) etape_[*a] = pas;
    frontiere.swap(suivante);
  }
  return nbPas;
}

void TAnamorphose::Rafraichit() {
  if (m_.Affichage.Ima && cadence_.Echu()) m_.Affichage.Ima->Rafraichit();
}

void TAnamorphose::RedessineAnamorphose(bool force) {
  if (!cadence_.Echu(force)) return;
  CalculeCoordonneesAnamorphose(m_);
  RedessineCarte(m_);
  if (m_.Affichage.Ima) m_.Affichage.Ima->Rafraichit();
  m_.Plateforme.TraiteEvenementsAffichage();
}

void TAnamorphose::AjusteNiveauAnamorphose(int32_t pas, float s) {
  if (pas >= static_cast<int32_t>(aAjuster_.size())) return;
  std::vector<int32_t>& noeuds = aAjuster_[pas];
  for (int32_t i : noeuds) {
    TNoeud& n = m_.Noeuds[i];
    // The node's arcs run fastest first: those of speed s or more lead.
    for (const int32_t* a = arcsDuNiveau_.begin(i); a != arcsDuNiveau_.end(i) && vitesse_[*a] >= s; ++a) {
      const TNoeud& o = m_.Noeuds[Autre(*a, i)];
      if (AjusteNoeudAnamorphose(n.XAnamorphose, n.YAnamorphose, o.XAnamorphose, o.YAnamorphose, vmax_,
                                 vitesse_[*a], m_.Arcs[*a].Longueur))
        n.Deplace = true;
    }
  }
  std::erase_if(noeuds, [&](int32_t i) { return m_.Noeuds[i].Deplace; });
}

void TAnamorphose::ClasseDeVitesse(float s, int32_t debut, int32_t fin, int32_t nbPas) {
  // The arcs of speed s lie together, the array being sorted by speed:
  // grouped by step they keep their index order.
  TListes parPas;
  parPas.Construit(
      nbPas,
      [&](auto compte) {
        for (int32_t i = debut; i < fin; ++i)
          if (m_.Arcs[i].Retenu == 1 && m_.Arcs[i].Longueur != 0 && etape_[i] >= 1) compte(etape_[i]);
      },
      [&](auto ajoute) {
        for (int32_t i = debut; i < fin; ++i)
          if (m_.Arcs[i].Retenu == 1 && m_.Arcs[i].Longueur != 0 && etape_[i] >= 1) ajoute(etape_[i], i);
      });
  for (int32_t n = 0; n <= nbPas; ++n) {
    const int32_t pas = n + 1;
    if (pas <= nbPas)
      for (const int32_t* a = parPas.begin(pas); a != parPas.end(pas); ++a) {
        const TArc& arc = m_.Arcs[*a];
        int32_t de, vers;
        if (niveau_[arc.IndiceVers] == pas && !m_.Noeuds[arc.IndiceVers].Deplace && niveau_[arc.IndiceDe] == n) {
          de = arc.IndiceDe;
          vers = arc.IndiceVers;
        } else if (niveau_[arc.IndiceDe] == pas && !m_.Noeuds[arc.IndiceDe].Deplace && niveau_[arc.IndiceVers] == n) {
          de = arc.IndiceVers;
          vers = arc.IndiceDe;
        } else {
          continue;
        }
        TNoeud& v = m_.Noeuds[vers];
        const TNoeud& d = m_.Noeuds[de];
        PlaceNoeudAnamorphose(v.XAnamorphose, v.YAnamorphose, d.XAnamorphose, d.YAnamorphose, v.X - d.X, v.Y - d.Y,
                              vmax_, vitesse_[*a]);
        Rafraichit();
      }
    AjusteNiveauAnamorphose(pas, s);
    RedessineAnamorphose(false);
  }
  RedessineAnamorphose(true);
}

int32_t TAnamorphose::Restitue() {
  int32_t nonAtteints = 0;
  for (int32_t i = 1; i <= nbNoeuds_; ++i) {
    m_.Noeuds[i].Niveau = static_cast<int16_t>(niveau_[i]);
    if (niveau_[i] == nbNoeuds_) ++nonAtteints;
  }
  for (int32_t i = 1; i <= n_; ++i)
    if (m_.Arcs[i].Retenu == 1) m_.Arcs[i].Etape = static_cast<int16_t>(etape_[i]);
  return nonAtteints;
}

TResultatAnamorphose TAnamorphose::Calcule() {
  TrieArcsParVitesse();
  SelectionneArcsMinimauxAnamorphose();
  Initialise();
  const int32_t nbPas = CalculeNiveauxAnamorphose();

  arcsDuNiveau_.Construit(
      nbNoeuds_,
      [&](auto compte) {
        for (int32_t i = 1; i <= nbNoeuds_; ++i)
          for (const int32_t* a = incidents_.begin(i); a != incidents_.end(i); ++a)
            if (etape_[*a] == niveau_[i] && m_.Arcs[*a].Longueur != 0) compte(i);
      },
      [&](auto ajoute) {
        for (int32_t i = 1; i <= nbNoeuds_; ++i)
          for (const int32_t* a = incidents_.begin(i); a != incidents_.end(i); ++a)
            if (etape_[*a] == niveau_[i] && m_.Arcs[*a].Longueur != 0) ajoute(i, *a);
      });
  aAjuster_.assign(static_cast<std::size_t>(nbPas) + 2, {});
  for (int32_t i = 1; i <= nbNoeuds_; ++i)
    if (niveau_[i] >= 1 && niveau_[i] <= nbPas && arcsDuNiveau_.begin(i) != arcsDuNiveau_.end(i))
      aAjuster_[niveau_[i]].push_back(i);

  // Speed classes from the fastest down to the smallest of the reference
  // speed and the retained speeds; a reference below every retained speed
  // adds a last pass at 0 that only adjusts.
  float s = vmax_;
  int32_t debut = 1;
  for (;;) {
    while (debut <= n_ && vitesse_[debut] > s) ++debut;
    int32_t fin = debut;
    while (fin <= n_ && vitesse_[fin] == s) ++fin;
    ClasseDeVitesse(s, debut, fin, nbPas);
    const float precedente = s;
    s = 0;
    for (int32_t i = fin; i <= n_; ++i)
      if (m_.Arcs[i].Retenu == 1 && vitesse_[i] < precedente) {
        s = vitesse_[i];
        break;
      }
    if (!(precedente > m_.Relief.VitesseMinimale) || precedente <= 0) break;
    debut = fin;
  }
  return {nbPas, vmax_, Restitue()};
}

void MessageAnamorphose(TModele& m, const std::string& texte) {
  m.Message = texte;
  m.Plateforme.MsgBox(texte, TBoutons::OK, TIcone::Exclamation, "Anamorphose");
}

}  // namespace

void CalculeCoordonneesAnamorphose(TModele& m) {
  TAffichage& a = m.Affichage;
  if (a.CoeffZoom == 0 || std::fabs(a.CoeffZoom) > 100) a.CoeffZoom = 1;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    TNoeud& n = m.Noeuds[i];
    n.XEcran = static_cast<float>(a.AbscisseZoom + n.XAnamorphose / a.CoeffZoom);
    n.YEcran = static_cast<float>(a.OrdonnéeZoom - n.YAnamorphose / a.CoeffZoom);
    n.ZEcran = static_cast<float>(n.Z / a.CoeffZoom);
  }
}

void CalculeAnamorphoseDepuis(TModele& m, int32_t depart) {
  if (m.NbNoeuds < 2) {
    MessageAnamorphose(m, "Il faut au moins deux noeuds pour l'anamorphose.");
    return;
  }
  TResultatAnamorphose r;
  {
    TSablier sablier(m.Plateforme);
    r = TAnamorphose(m, depart).Calcule();
    const std::string chemin = m.RepertoireTravail + "/" + kFichierRapportAnamorphose;
    if (EcritRapportAnamorphose(m, chemin, r.Vmax)) OuvreEditeurTexte(m, chemin);
    for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
      TNoeud& n = m.Noeuds[i];
      n.X = n.XAnamorphose;
      n.Y = n.YAnamorphose;
    }
    // The arcs were reordered and their lengths changed: whatever was
    // derived from them is stale.
    MarqueGrapheEdite(m);
    MarqueMatArcsMinPerimee(m);
    ProjetteNoeuds(m);
    AfficheNoeuds(m, true, false);
    if (m.Affichage.Ima) m.Affichage.Ima->Rafraichit();
  }
  // As "###" writes a count: no leading zeros, nothing for 0.
  const std::string pas = r.NbPas == 0 ? "" : std::to_string(r.NbPas);
  m.Message = "Anamorphose en " + pas + " pas" + " à partir de " +
              Gauche(TexteFixe(m.Noeuds[depart].Nom, 50), 10);
  m.Plateforme.TextePanneau(5, m.Message);
  if (r.NonAtteints > 0) {
    const std::string texte = m.Message;
    MessageAnamorphose(m, "Noeuds non atteints depuis le noeud de départ : " + std::to_string(r.NonAtteints));
    m.Message = texte;
  }
}

void CalculeAnamorphose(TModele& m) {
  const int32_t k = m.Editeurs.ListesNoeuds.frmAnamorphoseListeModifiable1;
  CalculeAnamorphoseDepuis(m, k >= 1 && k <= m.NbNoeuds ? k : 2);
}

void menAnamorphose_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  if (m.Editeurs.ListesNoeuds.Noms15.size() != static_cast<std::size_t>(m.NbNoeuds) + 1) RemplitListesNoeuds(m);
  m.Commandes.Execute("frmAnamorphose");
}

void frmAnamorphose_cmdOK_Click(TModele& m) { CalculeAnamorphose(m); }

void frmAnamorphose_cmdAnnuler_Click(TModele& m) {
  TFenetre& f = m.Affichage.Fenetre;
  f.PointeurIma = m.Menus.EstCoche("menZoomSouris") ? TPointeur::Croix : TPointeur::Fleche;
  f.Rafraichit();
}

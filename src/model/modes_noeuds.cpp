#include "model/modes_noeuds.h"

#include <algorithm>
#include <cmath>

#include "model/arc_horaire.h"
#include "model/classes_modes.h"
#include "model/modele.h"
#include "model/progression.h"
#include "model/services_chargement.h"
#include "platform/texte.h"

namespace {

const char* const kMessageOrientation = "Définit l'orientation des arcs...";

// Looks arc modes up into ModeTrouve as ChercheModeParCode does, without
// copying the record again while the code stays the one looked up last: the
// table does not change during a pass, so the copy would be the same.
class TRechercheMode {
 public:
  explicit TRechercheMode(TModele& m) : m_(m) {}
  const TMode& Trouve(double code) {
    if (!fait_ || code != dernier_) {
      ChercheModeParCode(m_, code, m_.ModeTrouve);
      dernier_ = code;
      fait_ = true;
    }
    return m_.ModeTrouve;
  }

 private:
  TModele& m_;
  double dernier_ = 0;
  bool fait_ = false;
};

// The entry of ListeModes that a mode record designates; 0 (the unused
// entry) for a record that designates none.
TMode& EntreeListe(TModele& m, const TMode& mode) {
  const int k = mode.Indice;
  return (k >= 1 && k <= m.NbModesListe) ? m.ListeModes[k] : m.ListeModes[0];
}

void CombineModeNoeud(TModele& m, int32_t indice, int16_t modeArc) {
  if (indice < 1 || indice > m.NbNoeuds) return;
  int16_t& mode = m.Noeuds[indice].ModeNoeud;
  mode = (mode == 0) ? modeArc : CombineModes(m, mode, modeArc);
}

// The untimetabled one-way arcs that may pair, ordered by (mode, origin code,
// destination code) and, within one key, by index: the partner of an arc is
// the first arc of the opposite key that is still one-way, which is the arc
// the scan of the whole array in index order would meet first.
class TPartenaires {
 public:
  explicit TPartenaires(const TModele& m) : arcs_(m.Arcs) {
    for (int32_t i = 1; i <= m.NbArcs; ++i) {
      const TArc& a = m.Arcs[i];
      // A NaN code equals no code, so such an arc never pairs.
      if (a.Oriente && !EstHoraire(a) && !std::isnan(a.dblCodeDe) && !std::isnan(a.dblCodeVers)) indices_.push_back(i);
    }
    std::sort(indices_.begin(), indices_.end(), [this](int32_t x, int32_t y) {
      const TArc& a = arcs_[x];
      const TArc& b = arcs_[y];
      if (a.Mode != b.Mode) return a.Mode < b.Mode;
      if (a.dblCodeDe != b.dblCodeDe) return a.dblCodeDe < b.dblCodeDe;
      if (a.dblCodeVers != b.dblCodeVers) return a.dblCodeVers < b.dblCodeVers;
      return x < y;
    });
    passes_.assign(indices_.size(), 0);
  }

  // The first arc, in index order, still one-way, going from `de` to `vers`
  // in that mode; 0 when none.
  int32_t Premier(int16_t mode, double de, double vers) {
    const TCle cle{mode, de, vers};
    auto debut = std::lower_bound(indices_.begin(), indices_.end(), cle,
                                  [this](int32_t x, const TCle& c) { return Avant(arcs_[x], c); });
    auto fin =
        std::upper_bound(debut, indices_.end(), cle, [this](const TCle& c, int32_t x) { return Avant(c, arcs_[x]); });
    if (debut == fin) return 0;
    // Arcs only ever lose Oriente here, so the ones passed over once stay
    // out of the running: remember how far the key's run has been used.
    const auto d = static_cast<std::size_t>(debut - indices_.begin());
    std::size_t p = d + passes_[d];
    const auto f = static_cast<std::size_t>(fin - indices_.begin());
    while (p < f && !arcs_[indices_[p]].Oriente) ++p;
    passes_[d] = static_cast<int32_t>(p - d);
    return p < f ? indices_[p] : 0;
  }

 private:
  struct TCle {
    int16_t Mode;
    double De, Vers;
  };
  static bool Avant(const TArc& a, const TCle& c) {
    if (a.Mode != c.Mode) return a.Mode < c.Mode;
    if (a.dblCodeDe != c.De) return a.dblCodeDe < c.De;
    return a.dblCodeVers < c.Vers;
  }
  static bool Avant(const TCle& c, const TArc& a) {
    if (c.Mode != a.Mode) return c.Mode < a.Mode;
    if (c.De != a.dblCodeDe) return c.De < a.dblCodeDe;
    return c.Vers < a.dblCodeVers;
  }

  const std::vector<TArc>& arcs_;
  std::vector<int32_t> indices_;
  std::vector<int32_t> passes_;  // per key, at the key's first position
};

}  // namespace

void AffecteModesNoeuds(TModele& m) {
  for (int32_t n = 1; n <= m.NbNoeuds; ++n) m.Noeuds[n].ModeNoeud = 0;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    const TArc& a = m.Arcs[i];
    CombineModeNoeud(m, a.IndiceDe, a.Mode);
    CombineModeNoeud(m, a.IndiceVers, a.Mode);
  }
}

void DefinitOrientationArcs(TModele& m) {
  TRechercheMode recherche(m);
  bool unArcOriente = false;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    TArc& a = m.Arcs[i];
    a.Oriente = EstHoraire(a) || recherche.Trouve(a.Mode).Oriente;
    unArcOriente = unArcOriente || a.Oriente;
  }
  if (!unArcOriente) return;

  TPartenaires partenaires(m);
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    if (i % 10 == 0) AfficheProgression(m, m.NbArcs, i, kMessageOrientation);
    TArc& a = m.Arcs[i];
    if (!a.Oriente || EstHoraire(a) || std::isnan(a.dblCodeDe) || std::isnan(a.dblCodeVers)) continue;
    const int32_t j = partenaires.Premier(a.Mode, a.dblCodeVers, a.dblCodeDe);
    if (j != 0) {
      a.Oriente = false;
      m.Arcs[j].Oriente = false;
    }
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, kMessageOrientation);
}

void RecenseModesPresents(TModele& m) {
  TServicesChargement& s = m.ServicesChargement;
  TDialoguesGraphe& d = m.Dialogues;
  Appelle(s.RemplitListesNoeuds);

  d.ModifArcs.listeModes.Vide();
  d.frmHorairesNoeuds.ListeDesModes.Vide();
  d.AspectVisuelArcs.ListeDesModes.Vide();

  for (int k = 1; k <= m.NbModesListe; ++k) {
    ChercheModeParCode(m, m.ListeModes[k].Code, m.ModeTrouve);
    TMode& e = EntreeListe(m, m.ModeTrouve);
    e.Present = false;
    e.NbArcsMode = 0;
  }

  // The buttons of the last census go, so that each census leaves exactly
  // one button per listed mode.
  d.TraceArcs.Height -= kEcartBoutonsModes * m.Recensement.NbBoutonsModes;
  d.TraceArcs.Option3DMode.resize(1);

  TRechercheMode recherche(m);
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    TMode& e = EntreeListe(m, recherche.Trouve(m.Arcs[i].Mode));
    e.Present = true;
    ++e.NbArcsMode;
  }

  m.Recensement.NbBoutonsModes = 0;
  int32_t meilleur = 0;
  int position = 0;
  for (int k = 1; k <= m.NbModesListe; ++k) {
    ChercheModeParCode(m, m.ListeModes[k].Code, m.ModeTrouve);
    const TMode& e = EntreeListe(m, m.ModeTrouve);
    if (m.Options.ListeModesPrésents != 0 && !e.Present) continue;
    ++position;
    ++m.Recensement.NbBoutonsModes;
    d.TraceArcs.Option3DMode.push_back(m.ModeTrouve.Nom);
    d.TraceArcs.Height += kEcartBoutonsModes;
    d.ModifArcs.listeModes.Ajoute(m.ModeTrouve.Nom);
    d.frmHorairesNoeuds.ListeDesModes.Ajoute(m.ModeTrouve.Nom);
    d.AspectVisuelArcs.ListeDesModes.Ajoute(m.ModeTrouve.Nom);
    if (e.NbArcsMode > meilleur) {
      meilleur = e.NbArcsMode;
      d.ModifArcs.listeModes.Selection = position - 1;
      Appelle(s.listeModes_Click);
    }
  }

  Appelle(s.ChangeEtatEdition, std::string("Rien"));
}

void EtablitListeModesGraphe(TModele& m) {
  TDialoguesGraphe& d = m.Dialogues;
  TRecensementModes& r = m.Recensement;
  d.IndicZek.ListeModesTransport.Vide();
  d.Reseaux.ListeRéseauxPartiels.Vide();
  Appelle(m.ServicesChargement.VideListesNoeudsResultats);

  m.GrapheOriente = false;
  r.ModesPresents.assign(kNbModesPresentsMax + 1, TModePresent{});
  r.NbModesPresents = 0;

  int16_t dernierMode = 0;
  bool dejaVu = false;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    const int16_t mode = m.Arcs[i].Mode;
    if (dejaVu && mode == dernierMode) continue;
    dernierMode = mode;
    dejaVu = true;
    bool connu = false;
    for (int n = 1; n <= r.NbModesPresents && !connu; ++n) connu = r.ModesPresents[n].Code == mode;
    if (connu) continue;

    ChercheModeParCode(m, mode, m.ModeTrouve);
    const int16_t n = static_cast<int16_t>(r.NbModesPresents + 1);
    // Arcs may carry codes outside the mode table; the list grows rather
    // than lose them.
    if (n >= static_cast<int>(r.ModesPresents.size())) r.ModesPresents.resize(n + 1);
    TModePresent& p = r.ModesPresents[n];
    p.Numero = n;
    p.Code = mode;
    p.Nom = TexteFixe(m.ModeTrouve.Nom, 35);
    r.NbModesPresents = n;
    d.IndicZek.ListeModesTransport.Ajoute(m.ModeTrouve.Nom);
    d.Reseaux.ListeRéseauxPartiels.Ajoute(m.ModeTrouve.Nom);
    if (m.ModeTrouve.Oriente) m.GrapheOriente = true;
  }
}

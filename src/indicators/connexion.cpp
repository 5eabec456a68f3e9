#include "indicators/connexion.h"

#include <cmath>
#include <string>
#include <vector>

#include "indicators/arcs_des_noeuds.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/indicateurs_communs.h"

namespace {

std::string Message(TGenreConnexion genre) {
  switch (genre) {
    case TGenreConnexion::General:
      return "Calcul de l'indice général de connexion...";
    case TGenreConnexion::IntraMultimodal:
      return "Calcul de l'indice d'intra-connexion multimodal...";
    case TGenreConnexion::InterMultimodal:
      return "Calcul de l'indice d'inter-connexion multimodal...";
    case TGenreConnexion::IntraUnimodal:
      return "Calcul de l'indice d'intra-connexion unimodal...";
    default:
      return "Calcul de l'indice d'inter-connexion unimodal...";
  }
}

bool Multimodal(TGenreConnexion g) {
  return g == TGenreConnexion::IntraMultimodal || g == TGenreConnexion::InterMultimodal;
}

// The counts of one node: all its arcs, and per entry of the list of modes
// present (the chosen mode alone for the unimodal kinds) those of the mode.
struct TComptes {
  double Total = 0;
  std::vector<double> ParMode;  // 0-based entries
};

double ValeurNoeud(TGenreConnexion genre, const TComptes& c) {
  switch (genre) {
    case TGenreConnexion::General:
      return TermeConnexion(c.Total);
    case TGenreConnexion::IntraUnimodal:
      return TermeConnexion(c.ParMode[0]);
    case TGenreConnexion::InterUnimodal:
      return TermeConnexion(c.Total - c.ParMode[0]);
    default: {
      // A mode without arc at the node adds T(0) = 0 to the intra index
      // and T of all the node's arcs to the inter index.
      double v = 0;
      for (const double intra : c.ParMode)
        v += TermeConnexion(genre == TGenreConnexion::IntraMultimodal ? intra : c.Total - intra);
      return v;
    }
  }
}

// Mode codes of the counted columns.
std::vector<int16_t> Colonnes(const TModele& m, TGenreConnexion genre, int16_t mode) {
  if (!Multimodal(genre)) return {mode};
  std::vector<int16_t> codes;
  for (int k = 1; k <= m.Recensement.NbModesPresents; ++k) codes.push_back(m.Recensement.ModesPresents[k].Code);
  return codes;
}

void Compte(TComptes& c, const std::vector<int16_t>& colonnes, int16_t mode) {
  ++c.Total;
  for (std::size_t k = 0; k < colonnes.size(); ++k)
    if (colonnes[k] == mode) ++c.ParMode[k];
}

// Counts node by node; `modesDesArcs(i, compte)` hands the mode of every
// arc at node i to `compte`, in arc order.
template <class FModes>
void CalculeParNoeud(TModele& m, TGenreConnexion genre, int16_t mode, FModes&& modesDesArcs) {
  const std::vector<int16_t> colonnes = Colonnes(m, genre, mode);
  const std::string message = Message(genre);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  TComptes c;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    AfficheProgression(m, m.NbNoeuds, i, message);
    c.Total = 0;
    c.ParMode.assign(colonnes.size(), 0.0);
    modesDesArcs(i, [&](int16_t modeArc) { Compte(c, colonnes, modeArc); });
    v[i] = ValeurNoeud(genre, c);
  }
}

void CalculeConnexion(TModele& m, TGenreConnexion genre, int16_t mode) {
  const TArcsDesNoeuds arcsDesNoeuds(m, m.Arcs, m.NbArcs);
  CalculeParNoeud(m, genre, mode, [&](int32_t i, auto&& compte) {
    for (const TArcAuNoeud& x : arcsDesNoeuds.Arcs(i)) compte(m.Arcs[static_cast<std::size_t>(x.Arc)].Mode);
  });
}

}  // namespace

double TermeConnexion(double c) {
  if (c < 144) return std::log(std::pow(c, c)) / std::log(10.0);
  return c * std::log10(c);
}

void CalculeConnexionSimple(TModele& m, TGenreConnexion genre, int16_t mode) {
  CalculeParNoeud(m, genre, mode, [&](int32_t i, auto&& compte) {
    const double code = m.Noeuds[i].Code;
    for (int32_t a = 1; a <= m.NbArcs; ++a) {
      const TArc& arc = m.Arcs[a];
      if (arc.dblCodeDe == code || arc.dblCodeVers == code) compte(arc.Mode);
    }
  });
}

void CalculeIndiceConnexion(TModele& m) { CalculeConnexion(m, TGenreConnexion::General, 0); }
void CalculeIndiceIntraConnexionMultimodal(TModele& m) { CalculeConnexion(m, TGenreConnexion::IntraMultimodal, 0); }
void CalculeIndiceInterConnexionMultimodal(TModele& m) { CalculeConnexion(m, TGenreConnexion::InterMultimodal, 0); }
void CalculeIndiceIntraConnexionUnimodal(TModele& m, int16_t mode) {
  CalculeConnexion(m, TGenreConnexion::IntraUnimodal, mode);
}
void CalculeIndiceInterConnexionUnimodal(TModele& m, int16_t mode) {
  CalculeConnexion(m, TGenreConnexion::InterUnimodal, mode);
}

#include "paths/lancement.h"

#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "paths/deux_valeurs.h"
#include "paths/floyd.h"
#include "paths/poids_lourds.h"
#include "paths/pool_calcul.h"

namespace {

const char* const kInviteHeure = "Entrez votre heure de départ en heures-minutes (ex: 0920 pour 9 h. 20 min.)";
const char* const kInviteJour = "Entrez votre jour de départ (ex: lundi)";
const char* const kMessageHeure =
    "L'heure de départ s'écrit en heures-minutes, de 0000 à 2359 (ex: 0920 pour 9 h. 20 min.).";

// "Distance" and "Temps": the oriented or non-oriented Floyd, or the
// heavy-goods run.
bool LanceFloyd(TModele& m) {
  if (!InitialiseMatricesFloyd(m)) return false;
  if (m.AdaptationPL) return LanceCalculCheminsPL(m);
  return m.GrapheOriente ? CalculeFloydOriente(m) : CalculeFloydNonOriente(m);
}

// "Distance2Temps": the shortest paths by length, each valued by its time.
bool LanceDeuxValeurs(TModele& m) {
  if (!InitialiseMatricesCircuite(m)) return false;
  if (!(m.GrapheOriente ? CalculeFloydCircuiteOriente(m) : CalculeFloydCircuiteNonOriente(m))) return false;
  const int32_t n = m.NbNoeuds;
  TMatriceDense<TCheminMinimal>& c = m.Chemins.CheMin;
  if (c.Cote() != static_cast<std::size_t>(n) + 1) return false;
  PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      TCheminMinimal* ci = c.Ligne(i);
      for (int32_t j = 1; j <= n; ++j) ci[j].Valeur = ci[j].Valeur2;
    }
  });
  return true;
}

// "JoursEtHeures" computes nothing: it asks the departure hour, kept in
// HeureReference as typed, and the day, which nothing uses. Cancel stops
// there with HeureReference as it was; a text that is no clock time is
// refused and the hour asked again.
void DemandeDepartJoursEtHeures(TModele& m) {
  for (;;) {
    m.Message = kInviteHeure;
    const auto reponse = m.Plateforme.InputBox(m.Message, "Départ", std::to_string(m.HeureReference));
    if (!reponse) return;
    if (const auto heure = LitHeureDepart(*reponse)) {
      m.HeureReference = *heure;
      break;
    }
    m.Message = kMessageHeure;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Départ");
  }
  m.Message = kInviteJour;
  m.Plateforme.InputBox(m.Message, "JDépart", "");
}

}  // namespace

std::optional<int16_t> LitHeureDepart(const std::string& texte) {
  const auto debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) return std::nullopt;
  const auto fin = texte.find_last_not_of(' ');
  const std::string chiffres = texte.substr(debut, fin - debut + 1);
  if (chiffres.size() > 4) return std::nullopt;
  int valeur = 0;
  for (char c : chiffres) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
  }
  if (valeur / 100 > 23 || valeur % 100 > 59) return std::nullopt;
  return static_cast<int16_t>(valeur);
}

bool LanceCalculCheminsMinimaux(TModele& m) {
  TCalculChemins& e = m.CalculChemins;
  Appelle(m.ServicesChargement.ChangeEtatEdition, "Rien");
  m.Souris.SelectionNoeudsCM = true;
  // Inside a series (a hierarchy) the lists would show a graph with one
  // element missing; the series fills them once for the whole graph at its
  // end.
  if (m.Progression.Serie.Profondeur == 0) Appelle(m.ServicesChargement.RemplitListesNoeuds);

  const std::string valuation = m.Valuation;
  if (valuation == "JoursEtHeures") {
    DemandeDepartJoursEtHeures(m);
    return false;
  }
  bool fait = false;
  if (valuation == "Distance2Temps") {
    e.Calcul = TCalculEffectue{};
    fait = LanceDeuxValeurs(m);
  } else if (valuation == "Distance" || valuation == "Temps") {
    e.Calcul = TCalculEffectue{};
    fait = LanceFloyd(m);
  } else if (valuation == "Horaires") {
    e.Calcul = TCalculEffectue{};
    fait = e.Services.LanceCheminsMinimauxHoraires && e.Services.LanceCheminsMinimauxHoraires(m);
  }
  if (fait)
    e.Calcul = TCalculEffectue{valuation, m.NbNoeuds, m.Chemins.MatArcsMin.Generation(), false, m.VersionGraphe};
  return fait;
}

void CalculeSommeCheminsMinimaux(TModele& m) {
  TCalculChemins& e = m.CalculChemins;
  const int32_t n = m.NbNoeuds;
  const TMatriceDense<TCheminMinimal>& c = m.Chemins.CheMin;
  e.SommeCheminsMinimaux = 0;
  if (c.Cote() != static_cast<std::size_t>(n) + 1) return;
  // In double precision: a single-precision total loses whole units from a
  // few hundred nodes on, and the hierarchies subtract two such totals.
  double somme = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const TCheminMinimal* ci = c.Ligne(i);
    for (int32_t j = 1; j <= n; ++j) {
      if (ci[j].Valeur == 32000.0) return;
      somme += ci[j].Valeur;
    }
  }
  e.SommeCheminsMinimaux = somme;
}

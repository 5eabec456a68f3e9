#include "paths/arcs_minimaux.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <vector>

#include "indicators/arcs_minimaux_indicateurs.h"
#include "model/modele.h"
#include "paths/arcs_minimaux_circuite.h"
#include "paths/memoire.h"
#include "paths/pool_calcul.h"
#include "paths/repos_pl.h"
#include "timetable_paths/tables_horaires.h"

const char* const kMessageMemoireArcsMinimaux =
    "Erreur dans la création de la matrice des arcs minimaux.\n"
    "Cause possible: graphe trop gros (nombre de noeuds).\n"
    "Essayez de réduire le nombre de noeuds de votre graphe";
const char* const kMessageMemoireArcsMinimauxHoraires =
    "Erreur dans la création de la matrice des arcs minimaux horaires.\n"
    "Cause possible: graphe trop gros (nombre de noeuds et épaisseur).\n"
    "Essayez de réduire l'épaisseur maximale du graphe, dans les options générales,\n"
    "ou bien réduisez le nombre de noeuds de votre graphe";
const char* const kMessageMemoireCheminsMinimaux =
    "Erreur dans la création des matrices des chemins minimaux.\n"
    "Cause possible: graphe trop gros (nombre de noeuds).\n"
    "Essayez de réduire le nombre de noeuds de votre graphe";

namespace {

constexpr int16_t kModeFerry = 2;
constexpr float kSupplementFerryPL = 90;  // minutes a lorry spends on a ferry crossing

const char* const kMenusHoraires[] = {"menHoraireContrainteArrivée", "menHoraireContrainteDépart",
                                      "menCheminsSurIntervalleHoraire", "menTMSurIntervalleHoraire",
                                      "menCMHoraires"};

void MontreMenusHoraires(TModele& m, bool horaires) {
  for (const char* nom : kMenusHoraires) m.Menus.Montre(nom, horaires);
  m.Menus.Montre("menUneFois", !horaires);
}

}  // namespace

bool PrepareTablesHorairesFloyd(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  TTablesHoraires& h = m.TablesHoraires;
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  const std::size_t tranches = m.NbPIndMax > 0 ? static_cast<std::size_t>(m.NbPIndMax) : 0;
  const std::uint64_t besoin = TMatriceDense<TArcMinimal>::Octets(n) + TTableau3<int32_t>::Octets(n, tranches);
  const std::uint64_t rendus = c.MatArcsMin.OctetsOccupes() + h.ArcsParPaire.OctetsOccupes();
  if (!MemoireSuffisante(m, besoin, rendus)) {
    // Tables of an earlier build must not pass for this graph's.
    c.MatArcsMin.Vide();
    h.ArcsParPaire.Vide();
    SignaleEchecMatrice(m, kMessageMemoireArcsMinimauxHoraires);
    return false;
  }
  c.MatArcsMin.Vide();
  h.ArcsParPaire.Vide();
  c.MatArcsMin.Dimensionne(n);
  h.ArcsParPaire.Dimensionne(n, tranches);

  // The developed arcs stored after the working arcs are dropped: the
  // timetable development appends ordinary arcs from here on.
  m.ArcsDeveloppesSepares = false;
  m.NbArcsDeveloppes = 0;
  m.Arcs.resize(static_cast<std::size_t>(m.NbArcs) + 1);

  RemplitMatriceArcsMinimauxHoraires(m, m.Valuation, "Arcs");
  CalculeEpaisseurGraphe(m);
  RemplitMatriceArcsMinimauxHoraires(m, m.Valuation, "ArcsDéveloppés");
  const int16_t epaisseur = CalculeEpaisseurGraphe(m);
  const auto garde = static_cast<std::size_t>(epaisseur < 1 ? 1 : epaisseur);
  h.ArcsParPaire.CoupeTranches(garde, MemoireSuffisante(m, TTableau3<int32_t>::Octets(n, garde)));
  h.VersionGrapheFloyd = m.VersionGraphe;
  h.GenerationArcsMinFloyd = c.MatArcsMin.Generation();
  h.NbNoeudsFloyd = m.NbNoeuds;
  h.NbArcsFloyd = m.NbArcs;
  return true;
}

namespace {

// "Horaires" with a Dijkstra algorithm: the path slots and the star starts
// the searches fill; MatArcsMin is left as it is.
bool PrepareTablesDijkstra(TModele& m) {
  TTablesHoraires& h = m.TablesHoraires;
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  if (!MemoireSuffisante(m, TTableau3<int32_t>::Octets(n, 1), h.pCheMin.OctetsOccupes())) {
    SignaleEchecMatrice(m, kMessageMemoireArcsMinimaux);
    return false;
  }
  h.pCheMin.Dimensionne(n, 1);
  h.DebutArcsNoeud.assign(n + 2, 0);
  return true;
}

// CheMinPL only for the heavy-goods runs, the only ones to read it.
std::uint64_t OctetsMatricesFloyd(std::size_t n, bool pl) {
  return TMatriceDense<TCheminMinimal>::Octets(n) * (pl ? 2 : 1) + TMatriceDense<TPredecesseur>::Octets(n) +
         TMatriceDense<float>::Octets(n);
}

// Gives back to the ferry cells adjusted by the last initialisation the
// value their build gave them, unless MatArcsMin was built again since or
// another computation wrote the cell.
void RestaureFerries(TMatricesChemins& c) {
  if (c.GenerationFerries == c.MatArcsMin.Generation()) {
    for (const TFerryAjuste& f : c.FerriesAjustes) {
      TArcMinimal& a = c.MatArcsMin(f.Origine, f.Destination);
      if (std::bit_cast<uint32_t>(a.Valeur) == std::bit_cast<uint32_t>(f.ValeurAjustee)) a.Valeur = f.ValeurConstruite;
    }
  }
  c.FerriesAjustes.clear();
  c.GenerationFerries = c.MatArcsMin.Generation();
}

}  // namespace

void SignaleEchecMatrice(TModele& m, const std::string& texte) {
  m.Message = texte;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK);
}

bool DimensionneMatArcsMin(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  // A command that runs the paths twice builds the matrix twice at one size.
  if (n > 0 && c.MatArcsMin.Cote() == n + 1) {
    c.MatArcsMin.RemetAZero();
    return true;
  }
  if (!MemoireSuffisante(m, TMatriceDense<TArcMinimal>::Octets(n), c.MatArcsMin.OctetsOccupes())) {
    // A matrix of an earlier graph must not pass for this one's.
    c.MatArcsMin.Vide();
    SignaleEchecMatrice(m, kMessageMemoireArcsMinimaux);
    return false;
  }
  c.MatArcsMin.Vide();
  c.MatArcsMin.Dimensionne(n);
  return true;
}

void PrepareMatriceArcsMinimaux(TModele& m) {
  TSablier sablier(m.Plateforme);
  if (m.Valuation != "Horaires") m.Menus.Montre("menHoraireContrainteArrivée", false);

  const std::string valuation = m.Valuation;
  bool prete = true;
  if (valuation == "Distance2Temps") {
    prete = RemplitMatriceArcsMinimauxCircuite(m, valuation);
  } else if (valuation == "Distance" || valuation == "Temps") {
    prete = CreeMatriceArcsMinimaux(m, valuation);
  } else if (valuation == "Horaires") {
    if (m.Options.AlgoParDijkstra())
      prete = PrepareTablesDijkstra(m);
    else if (m.Options.AlgoFloyd)
      prete = PrepareTablesHorairesFloyd(m);
  } else if (valuation == "JoursEtHeures") {
    prete = CreeMatriceArcsMinimauxJoursEtHeures(m, valuation);
  }
  if (!prete) return;
  m.Menus.Active("menVisuMatArcsMin", true);
  m.Menus.Active("menChemins", true);
}

bool InitialiseMatricesFloyd(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  const int32_t n = m.NbNoeuds;
  const auto taille = static_cast<std::size_t>(n);

  // An indicator may have released MatArcsMin, or the graph changed since
  // its build: it is built again rather than read outside its bounds.
  if (c.MatArcsMin.Cote() != taille + 1) PrepareMatriceArcsMinimaux(m);
  if (c.MatArcsMin.Cote() != taille + 1) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  const bool pl = m.AdaptationPL;
  // Without heavy goods nothing reads CheMinPL: it is given back rather
  // than zeroed and written at every run, a quarter of the run's memory.
  if (!pl) c.CheMinPL.Vide();
  const std::uint64_t rendus = c.CheMin.OctetsOccupes() + c.CheMinPL.OctetsOccupes() + c.MatPrec.OctetsOccupes() + c.MatFloyd.OctetsOccupes();
  if (!MemoireSuffisante(m, OctetsMatricesFloyd(taille, pl), rendus)) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  // Matrices of this size from the run before are written over where they
  // are, every cell in full: a command that runs the paths twice would
  // otherwise give back gigabytes and have the system zero them again,
  // for the pass below to write them once more.
  const auto memeTaille = [&](const auto& x) { return x.Cote() == taille + 1; };
  const bool reprises =
      memeTaille(c.CheMin) && (!pl || memeTaille(c.CheMinPL)) && memeTaille(c.MatPrec) && memeTaille(c.MatFloyd);
  if (!reprises) {
    // Some may be of this size: a two-value run leaves CheMin and MatFloyd.
    if (pl)
      RedimensionneAZero(taille, c.CheMin, c.CheMinPL, c.MatPrec, c.MatFloyd);
    else
      RedimensionneAZero(taille, c.CheMin, c.MatPrec, c.MatFloyd);
  }
  c.FerryAjustePL = false;
  TSablier sablier(m.Plateforme);

  RestaureFerries(c);
  const bool temps = m.Valuation == "Temps";
  std::mutex verrou;
  if (reprises) {
    // What a fresh matrix holds before the pass writes it: zero in row 0,
    // column 0 and every field the pass leaves.
    std::fill_n(c.CheMin.Ligne(0), taille + 1, TCheminMinimal{});
    if (pl) std::fill_n(c.CheMinPL.Ligne(0), taille + 1, TCheminMinimal{});
    std::fill_n(c.MatPrec.Ligne(0), taille + 1, TPredecesseur{});
    std::fill_n(c.MatFloyd.Ligne(0), taille + 1, 0.0f);
  }
  PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
    std::vector<TFerryAjuste> ferries;
    // Without heavy goods the CheMinPL cells go to one scratch cell.
    TCheminMinimal rebut;
    for (int32_t i = debut; i < fin; ++i) {
      TArcMinimal* ai = c.MatArcsMin.Ligne(i);
      float* fi = c.MatFloyd.Ligne(i);
      TCheminMinimal* chi = c.CheMin.Ligne(i);
      TCheminMinimal* pli = pl ? c.CheMinPL.Ligne(i) : nullptr;
      TPredecesseur* pri = c.MatPrec.Ligne(i);
      if (reprises) {
        std::fill_n(chi, taille + 1, TCheminMinimal{});
        if (pl) std::fill_n(pli, taille + 1, TCheminMinimal{});
        std::fill_n(pri, taille + 1, TPredecesseur{});
        fi[0] = 0;
      }
      for (int32_t j = 1; j <= n; ++j) {
        TArcMinimal& a = ai[j];
        TCheminMinimal& cpl = pl ? pli[j] : rebut;
        if (a.Valeur == 0) {
          fi[j] = kPasDeChemin;
          cpl.Valeur = kPasDeChemin;
        } else {
          const float v = a.Valeur;
          const int16_t mode = a.Mode;
          chi[j].Mode = mode;
          cpl.Mode = mode;
          pri[j] = TPredecesseur{static_cast<int16_t>(i), mode, v};
          if (temps && pl && mode == kModeFerry) {
            const float ajustee = v + kSupplementFerryPL;
            a.Valeur = ajustee;
            fi[j] = ajustee;
            cpl.Valeur = ajustee;
            ferries.push_back({i, j, v, ajustee});
          } else if (temps && pl) {
            fi[j] = v;
            cpl.Valeur = TempsAvecReposPL(v);
          } else {
            fi[j] = v;
            cpl.Valeur = v;
          }
        }
        if (i == j) {
          fi[j] = 0;
          cpl.Valeur = 0;
        }
      }
    }
    if (ferries.empty()) return;
    std::lock_guard<std::mutex> g(verrou);
    c.FerriesAjustes.insert(c.FerriesAjustes.end(), ferries.begin(), ferries.end());
  });
  c.FerryAjustePL = !c.FerriesAjustes.empty();
  return true;
}

bool AppliqueValuationChoisie(TModele& m) {
  const TOptions& o = m.Options;
  if (o.Distance) {
    m.Valuation = "Distance";
    m.Menus.Active("menConnexionsNodales", false);
    PrepareMatriceArcsMinimaux(m);
    MontreMenusHoraires(m, false);
  } else if (o.Temps) {
    m.Valuation = "Temps";
    PrepareMatriceArcsMinimaux(m);
    m.Menus.Active("menConnexions", true);
    MontreMenusHoraires(m, false);
  } else if (o.Dist2Tps) {
    m.Valuation = "Distance2Temps";
    PrepareMatriceArcsMinimaux(m);
    MontreMenusHoraires(m, false);
  } else if (o.ChapHeur) {
    m.Valuation = "Horaires";
    PrepareMatriceArcsMinimaux(m);
    MontreMenusHoraires(m, true);
  } else if (o.ChapHeurJour) {
    m.Valuation = "JoursEtHeures";
    PrepareMatriceArcsMinimaux(m);
    MontreMenusHoraires(m, false);
  } else {
    return false;
  }
  return true;
}

void ChoisitValuation(TModele& m) {
  AppliqueValuationChoisie(m);
  EcritIni(m, "Chemins minimaux", "Valuation", m.Valuation);
}

void MarqueMatArcsMinPerimee(TModele& m) { m.Chemins.MatArcsMin.Vide(); }

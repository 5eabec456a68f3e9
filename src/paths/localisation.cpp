/*
 * Scores sites for one to three equipments. Efficiency sums, over every node, the path to its
 * nearest site, optionally weighted by population; equity takes the largest such path.
 * PrepareLocalisation copies CheMin into a dense double block with one row per node, together with
 * the weights. The cumulating functions then score one fixed set of base sites against every
 * candidate site c in a single sweep. Two sites fill MatLocalisation2 row by row, while
 * TLocalisation3 computes the row for a pair (a, b) on demand and keeps only the last one.
 * EcritLocalisationEquipements picks the size, runs it and writes the file.
 */
#include "paths/localisation.h"

#include <algorithm>
#include <new>

#include "model/ecrivains.h"
#include "model/progression.h"
#include "paths/indicateurs_chemins.h"
#include "paths/indicateurs_communs.h"
#include "paths/memoire.h"

namespace {

constexpr const char* kLibelleEfficacite =
    "Cumul des distances à parcourir par les individus pour se rendre à l'équipement le plus proche...";
constexpr const char* kLibelleEquite =
    "Calcul de la distance à parcourir par l'individu le plus éloigné de l'équipement le plus proche...";
constexpr const char* kMessageMemoireLocalisation =
    "Erreur dans la création de la matrice de localisation.\n"
    "Cause possible: graphe trop gros (nombre de noeuds).\n"
    "Essayez de réduire le nombre de noeuds de votre graphe";

const char* Libelle(TCritereLocalisation c) {
  return c == TCritereLocalisation::Efficacite ? kLibelleEfficacite : kLibelleEquite;
}

void SignaleMemoire(TModele& m) {
  m.Message = kMessageMemoireLocalisation;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK);
}

// The criterion of the sites {base sites, c} for c = c0..n, where base[x]
// is the distance from x to the nearer of the base sites. The nearer site
// of x is taken as the smallest distance, whichever site holds it, so ties
// give the same value whatever their order. Each criterion adds (or
// compares) its nodes from x = 1 to x = n, as a plain loop over x would.
template <bool Pondere>
void CumuleSommes(const std::vector<double>& base, const std::vector<double>& d, const std::vector<double>& poids,
                  int32_t n, int32_t c0, std::vector<double>& resultat) {
  const std::size_t cote = static_cast<std::size_t>(n) + 1;
  double* acc = resultat.data();
  // Only slots c0..n are cleared and filled; entries below c0 keep whatever an earlier row left
  // there.
  std::fill(acc + c0, acc + n + 1, 0.0);
  for (int32_t x = 1; x <= n; ++x) {
    const double bx = base[x];
    // Row x holds the path from x to every site at offset x × (n + 1); column 0 is unused.
    const double* ligne = d.data() + x * cote;
    if constexpr (Pondere) {
      const double p = poids[x];
      // Example: base 5, a path to c of 3 and weight 100 make node x add 300 to the total of c.
      for (int32_t c = c0; c <= n; ++c) acc[c] += p * std::min(bx, ligne[c]);
    } else {
      for (int32_t c = c0; c <= n; ++c) acc[c] += std::min(bx, ligne[c]);
    }
  }
}

void CumuleMaxima(const std::vector<double>& base, const std::vector<double>& d, int32_t n, int32_t c0,
                  std::vector<double>& resultat) {
  const std::size_t cote = static_cast<std::size_t>(n) + 1;
  double* acc = resultat.data();
  std::fill(acc + c0, acc + n + 1, 0.0);
  for (int32_t x = 1; x <= n; ++x) {
    const double bx = base[x];
    const double* ligne = d.data() + x * cote;
    // The accumulator starts at 0, so the equity of a site set is the largest nearest-site path of
    // any node, never below 0.
    for (int32_t c = c0; c <= n; ++c) acc[c] = std::max(acc[c], std::min(bx, ligne[c]));
  }
}

// What both location sizes read: the distances as one dense block, the
// weights, and for efficiency the diagonal of CheMin at 1.0 first (a site's
// own inhabitants travel 1.0 to it).
struct TDonneesLocalisation {
  // distances holds (n + 1)² cells and poids holds n + 1; index 0 is unused in both.
  std::vector<double> distances, poids;
  // True only for efficiency with PonderationParPopulation set; equity is never weighted.
  bool pondere = false;
};

bool PrepareLocalisation(TModele& m, TCritereLocalisation critere, std::uint64_t octetsEnPlus,
                         TDonneesLocalisation& donnees) {
  // Returns false without any message when CheMin is smaller than the graph.
  if (!CheMinCouvreLeGraphe(m)) return false;
  const int32_t n = m.NbNoeuds;
  const std::uint64_t cote = static_cast<std::uint64_t>(n) + 1;
  // The check covers the dense block plus whatever the caller adds; with n = 1000 the block alone
  // is 1001² × 8 bytes, about 8 MB.
  if (!MemoireSuffisante(m, cote * cote * sizeof(double) + octetsEnPlus)) {
    SignaleMemoire(m);
    return false;
  }
  const bool efficacite = critere == TCritereLocalisation::Efficacite;
  // The 1.0 is written into CheMin itself before the copy, so the copy carries it and CheMin keeps
  // it afterwards.
  if (efficacite)
    for (int32_t i = 1; i <= n; ++i) m.Chemins.CheMin(i, i).Valeur = 1.0;
  try {
    donnees.distances.assign(cote * cote, 0.0);
    // Weight 1 for every node unless the weighted case overwrites it below.
    donnees.poids.assign(cote, 1.0);
  } catch (const std::bad_alloc&) {
    SignaleMemoire(m);
    return false;
  }
  for (int32_t x = 1; x <= n; ++x) {
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(x);
    double* d = donnees.distances.data() + x * cote;
    for (int32_t s = 1; s <= n; ++s) d[s] = ligne[s].Valeur;
  }
  donnees.pondere = efficacite && m.IndicateursChemins.PonderationParPopulation;
  if (donnees.pondere)
    for (int32_t x = 1; x <= n; ++x) donnees.poids[x] = m.Noeuds[x].Population;
  return true;
}

void Cumule(TCritereLocalisation critere, bool pondere, const std::vector<double>& distances,
            const std::vector<double>& poids, const std::vector<double>& base, int32_t n, int32_t c0,
            std::vector<double>& resultat) {
  if (critere == TCritereLocalisation::Equite) CumuleMaxima(base, distances, n, c0, resultat);
  else if (pondere) CumuleSommes<true>(base, distances, poids, n, c0, resultat);
  else CumuleSommes<false>(base, distances, poids, n, c0, resultat);
}

bool CalculeLocalisation2(TModele& m, TCritereLocalisation critere) {
  TMatricesChemins& c = m.Chemins;
  // Emptied first so that a failed run leaves no matrix from an earlier call.
  c.MatLocalisation2.Vide();
  const int32_t n = m.NbNoeuds;
  TDonneesLocalisation d;
  // The memory check includes the size of MatLocalisation2, which is dimensioned right after.
  if (!PrepareLocalisation(m, critere, TMatriceDense<TCheminMinimal>::Octets(n), d)) return false;
  try {
    c.MatLocalisation2.Dimensionne(n);
  } catch (const std::bad_alloc&) {
    SignaleMemoire(m);
    return false;
  }
  const std::size_t cote = static_cast<std::size_t>(n) + 1;
  std::vector<double> base(cote), rangee(cote);
  for (int32_t a = 1; a <= n; ++a) {
    AfficheTempsDeCalcul(m, n, a, Libelle(critere));
    // base[x] is the path from x to site a, read from column a of the block.
    for (int32_t x = 1; x <= n; ++x) base[x] = d.distances[x * cote + a];
    // c0 = 1 scores every b, b = a included, where min(bx, bx) gives the value of a alone; because
    // min is symmetric, the value for (a, b) equals the value for (b, a).
    Cumule(critere, d.pondere, d.distances, d.poids, base, n, 1, rangee);
    TCheminMinimal* ligne = c.MatLocalisation2.Ligne(a);
    for (int32_t b = 1; b <= n; ++b) ligne[b].Valeur = rangee[b];
  }
  return true;
}

bool ParcourtLocalisation3(TModele& m, TCritereLocalisation critere, const TVisiteurLocalisation3& visiteur) {
  TLocalisation3 loc(m, critere);
  if (!loc.Prete()) return false;
  const int32_t n = m.NbNoeuds;
  // Triples with a ≤ b ≤ c, ties included, so each pair (a, b) is computed once and reused for all
  // its c; n = 3 gives 10 triples.
  for (int32_t a = 1; a <= n; ++a)
    for (int32_t b = a; b <= n; ++b)
      for (int32_t c = b; c <= n; ++c) visiteur(a, b, c, loc.Valeur(a, b, c));
  return true;
}

}  // namespace

bool CalculeLocalisation2EquipementsEfficacite(TModele& m) {
  return CalculeLocalisation2(m, TCritereLocalisation::Efficacite);
}

bool CalculeLocalisation2EquipementsEquite(TModele& m) { return CalculeLocalisation2(m, TCritereLocalisation::Equite); }

// Leaves Prete false when preparation fails, and Valeur then returns 0.
TLocalisation3::TLocalisation3(TModele& m, TCritereLocalisation critere) : m_(m), critere_(critere), n_(m.NbNoeuds) {
  TDonneesLocalisation d;
  if (!PrepareLocalisation(m, critere, 0, d)) return;
  distances_ = std::move(d.distances);
  poids_ = std::move(d.poids);
  pondere_ = d.pondere;
  base_.assign(static_cast<std::size_t>(n_) + 1, 0.0);
  rangee_.assign(static_cast<std::size_t>(n_) + 1, 0.0);
  prete_ = true;
}

TLocalisation3::~TLocalisation3() {
  // A write abandoned half-way must not leave the progress window up.
  if (progresA_ != 0 && progresA_ < n_) m_.Plateforme.MasqueFenetreCalcul();
}

void TLocalisation3::CalculeRangee(int32_t a, int32_t b) {
  // Progress is shown once per new first site a.
  if (a != progresA_) {
    AfficheTempsDeCalcul(m_, n_, a, Libelle(critere_));
    progresA_ = a;
  }
  const std::size_t cote = static_cast<std::size_t>(n_) + 1;
  for (int32_t x = 1; x <= n_; ++x) {
    const double* ligne = distances_.data() + x * cote;
    // base_ holds, for each node, the nearer of the two fixed sites.
    base_[x] = std::min(ligne[a], ligne[b]);
  }
  // Starts at b, so only c ≥ b are filled, which Valeur guarantees by sorting.
  Cumule(critere_, pondere_, distances_, poids_, base_, n_, b, rangee_);
  // Recording (a, b) lets Valeur reuse this row for every c until the pair changes.
  rangeeA_ = a;
  rangeeB_ = b;
}

double TLocalisation3::Valeur(int32_t a, int32_t b, int32_t c) {
  if (!prete_) return 0;
  // Three compare-and-swaps sort the indices, turning (3, 1, 2) into (1, 2, 3), so every order of
  // a triple gives the same value.
  if (a > b) std::swap(a, b);
  if (b > c) std::swap(b, c);
  if (a > b) std::swap(a, b);
  if (a != rangeeA_ || b != rangeeB_) CalculeRangee(a, b);
  return rangee_[c];
}

bool CalculeLocalisation3EquipementsEfficacite(TModele& m, const TVisiteurLocalisation3& visiteur) {
  return ParcourtLocalisation3(m, TCritereLocalisation::Efficacite, visiteur);
}

bool CalculeLocalisation3EquipementsEquite(TModele& m, const TVisiteurLocalisation3& visiteur) {
  return ParcourtLocalisation3(m, TCritereLocalisation::Equite, visiteur);
}

std::string NomFichierLocalisation(TCritereLocalisation critere, int32_t nbEquipements) {
  return "Loc" + std::to_string(nbEquipements) + (critere == TCritereLocalisation::Efficacite ? "eff" : "eq") +
         ".dat";
}

std::optional<std::string> EcritLocalisationEquipements(TModele& m, TCritereLocalisation critere,
                                                        int32_t nbEquipements) {
  // Only 1 to 3 sites are supported; anything else is refused with a message and no file is
  // written.
  if (nbEquipements < 1 || nbEquipements > 3) {
    m.Message = "Le nombre d'équipements à localiser doit être compris entre 1 et 3";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur de saisie");
    return std::nullopt;
  }
  // Example: two sites under efficiency give Loc2eff.dat in the working directory.
  const std::string chemin = m.RepertoireTravail + "/" + NomFichierLocalisation(critere, nbEquipements);
  const bool efficacite = critere == TCritereLocalisation::Efficacite;
  bool ecrit = false;
  if (nbEquipements == 1) {
    // One site needs no new matrix: the arrival sum or arrival maximum of a node is the criterion
    // of a site placed there.
    const bool calcule = efficacite ? CalculeSommeCheminsArrivee(m) : CalculeEquiteArrivee(m);
    ecrit = calcule && EcritFichierNoeudVal(m, m.IndicateursChemins.ValeursIndicateur, chemin);
  } else if (nbEquipements == 2) {
    const bool calcule =
        efficacite ? CalculeLocalisation2EquipementsEfficacite(m) : CalculeLocalisation2EquipementsEquite(m);
    if (calcule) {
      TMatriceResultat r;
      r.Genre = TGenreMatrice::DeuxSites;
      const TMatriceDense<TCheminMinimal>& loc2 = m.Chemins.MatLocalisation2;
      // The writer reads through a reference to MatLocalisation2, which stays in the model.
      r.Valeur2 = [&loc2](int32_t i, int32_t j) { return static_cast<double>(loc2(i, j).Valeur); };
      ecrit = EcritFichierMatrice(m, r, chemin);
    }
  } else {
    // loc outlives the write, and the writer's calls to Valeur reuse its cached row whenever
    // consecutive triples share their two smallest sites.
    TLocalisation3 loc(m, critere);
    if (loc.Prete()) {
      TMatriceResultat r;
      r.Genre = TGenreMatrice::TroisSites;
      r.Valeur3 = [&loc](int32_t i, int32_t j, int32_t k) { return loc.Valeur(i, j, k); };
      ecrit = EcritFichierMatrice(m, r, chemin);
    }
  }
  // nullopt when the computation or the write failed; otherwise the path of the written file.
  if (!ecrit) return std::nullopt;
  return chemin;
}

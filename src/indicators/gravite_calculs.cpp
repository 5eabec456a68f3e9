/*
 * Fills the gravity results in m.Gravite.Resultats from node populations and the path values of
 * CheMin: weighted row sums, the attraction matrix, its three largest entries and row sums, its
 * column sums, and the matrix of flows of persons. Every array is indexed 1..N, with slot 0
 * unused. The attraction matrix must exist first, because the three later steps check its side
 * with AttractionsPretes. The flow step also needs SommesAttractions of size N+1, which either the
 * top-three step or the column-sum step writes; whichever of those ran last decides its content.
 * PourLesLignes runs each row either in order on this thread or through PourLesLignesGravite.
 */
#include "indicators/gravite_calculs.h"

#include <new>
#include <vector>

#include "indicators/gravite_noyaux.h"
#include "indicators/gravite_rapide.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/indicateurs_communs.h"
#include "paths/memoire.h"
#include "platform/texte.h"

namespace {

const char* const kLibelleAttractions = "Calcul des attractions...";
const char* const kMessageMemoireAttractions =
    "Erreur dans la création de la matrice des attractions.\n"
    "Cause possible: graphe trop gros (nombre de noeuds).\n"
    "Essayez de réduire le nombre de noeuds de votre graphe";
const char* const kMessageMemoireFlux =
    "Erreur dans la création de la matrice des attractions en nombre de personnes.\n"
    "Cause possible: graphe trop gros (nombre de noeuds).\n"
    "Essayez de réduire le nombre de noeuds de votre graphe";

// Arrays run from index 1 to N, so they take N+1 slots; with 3 nodes that is 4.
std::size_t Taille(const TModele& m) { return static_cast<std::size_t>(m.NbNoeuds) + 1; }

// Guard for the steps that read MatAttractions: a matrix whose side differs from N+1 is refused,
// and the step answers false without a message.
bool AttractionsPretes(const TModele& m) { return m.Gravite.Resultats.MatAttractions.Cote() == Taille(m); }

// A big matrix dimensioned anew for the nodes, weighed first against the
// memory the system can still give. False once the message is shown.
template <class T>
bool Dimensionne(TModele& m, TMatriceDense<T>& matrice, const char* message) {
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  // The check is given both the bytes the new size needs and the bytes the matrix holds now.
  bool ok = MemoireSuffisante(m, TMatriceDense<T>::Octets(n), matrice.OctetsOccupes());
  if (ok) {
    // The estimate can pass and the allocation still throw; the catch sends that case down the
    // same message path.
    try {
      matrice.Dimensionne(n);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  if (!ok) {
    // The matrix is emptied on failure so that no partly sized matrix is left for later steps.
    matrice.Vide();
    m.Message = message;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  }
  return ok;
}

// Rows run in node order on this thread, or shared among threads.
void PourLesLignes(TFormeCalcul forme, int32_t n, const std::function<void(int32_t, int)>& ligne,
                   const std::function<void(int32_t)>& progression = {}) {
  if (forme == TFormeCalcul::Rapide) {
    // The bar starts and ends here: the slices the calling thread reports
    // need not be the first nor the last.
    if (progression) progression(1);
    PourLesLignesGravite(n, ligne, progression);
    if (progression) progression(n);
    return;
  }
  // In the plain form every row reports thread index 0, so per-thread storage needs only one slot.
  for (int32_t i = 1; i <= n; ++i) {
    if (progression) progression(i);
    ligne(i, 0);
  }
}

}  // namespace

// Each row's weighted sum comes from SommeLignePonderee over the path row and the populations,
// divided by 1000. False when CheMin does not cover the graph.
bool CalculeSommationsLignesPonderees(TModele& m, TFormeCalcul forme) {
  if (!CheMinCouvreLeGraphe(m)) return false;
  const int32_t n = m.NbNoeuds;
  TResultatsGravite& r = m.Gravite.Resultats;
  r.SommationsLignesPonderees.assign(Taille(m), 0.0f);
  // Populations are copied into one contiguous array for the kernel; slot 0 stays 0.
  std::vector<double> populations(Taille(m), 0.0);
  for (int32_t j = 1; j <= n; ++j) populations[j] = m.Noeuds[j].Population;
  const TMatriceDense<TCheminMinimal>& c = m.Chemins.CheMin;
  PourLesLignes(forme, n, [&](int32_t i, int) {
    r.SommationsLignesPonderees[i] = SommeLignePonderee(c.Ligne(i), populations.data(), n) / 1000.0f;
  });
  // Summed afterwards on this thread in node order, so both forms give the same float total.
  float total = 0;
  for (int32_t i = 1; i <= n; ++i) total += r.SommationsLignesPonderees[i];
  if (m.Gravite.GvOp.Choisi("TotSLP")) {
    m.Message = "Total des accessibilités par les populations";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information, StrSimple(total));
  }
  return true;
}

// Each row i gets its numerator from its own population once, then LigneAttractions fills row i of
// the matrix from path row i. Progress is shown under kLibelleAttractions. False if paths do not
// cover the graph, or if the matrix cannot be had (the message is already shown).
bool CalculeAttractions(TModele& m, TFormeCalcul forme) {
  if (!CheMinCouvreLeGraphe(m)) return false;
  const int32_t n = m.NbNoeuds;
  TResultatsGravite& r = m.Gravite.Resultats;
  if (!Dimensionne(m, r.MatAttractions, kMessageMemoireAttractions)) return false;
  const TFacteursAttraction f(m.Gravite.Parametres);
  const TMatriceDense<TCheminMinimal>& c = m.Chemins.CheMin;
  PourLesLignes(
      forme, n,
      [&](int32_t i, int) {
        LigneAttractions(f, f.Numerateur(m.Noeuds[i].Population), c.Ligne(i), r.MatAttractions.Ligne(i), n);
      },
      [&](int32_t faites) { AfficheProgression(m, n, faites, kLibelleAttractions); });
  return true;
}

bool CalculeTroisPrincipalesAttractions(TModele& m, TFormeCalcul forme) {
  if (!AttractionsPretes(m)) return false;
  const int32_t n = m.NbNoeuds;
  TResultatsGravite& r = m.Gravite.Resultats;
  // Four slots per node. Row i writes from slot 4·i, so node 2 uses slots 8 to 11.
  r.PrincipalesAttractions.assign(Taille(m) * 4, 0);
  r.SommesAttractions.assign(Taille(m), 0.0);
  PourLesLignes(forme, n, [&](int32_t i, int) {
    const float somme = TroisPrincipales(r.MatAttractions.Ligne(i), n, &r.PrincipalesAttractions[4 * i]);
    // The float row sum returned by TroisPrincipales is stored divided by 100; a row summing to
    // 250 stores 2.5.
    r.SommesAttractions[i] = somme / 100.0;
  });
  return true;
}

bool CalculeSommesAttractionsAbsolues(TModele& m, TFormeCalcul forme) {
  if (!AttractionsPretes(m)) return false;
  const int32_t n = m.NbNoeuds;
  TResultatsGravite& r = m.Gravite.Resultats;
  // Zeroed before any thread adds into it, since the fast path only accumulates.
  r.SommesAttractions.assign(Taille(m), 0.0);
  const TMatriceDense<double>& a = r.MatAttractions;
  if (forme == TFormeCalcul::Simple) {
    for (int32_t i = 1; i <= n; ++i) {
      double somme = 0;
      // Column i is summed down the rows: a(j, i) over j.
      for (int32_t j = 1; j <= n; ++j) somme += a(j, i);
      r.SommesAttractions[i] = somme;
    }
    return true;
  }
  // Each thread takes a band of columns and walks the rows down it, so every
  // column is still added from row 1 to row n while the reads follow the rows.
  PourLesTranchesGravite(n, 256, [&](int32_t debut, int32_t fin) {
    // Each call adds only into s[debut..fin), so calls with separate ranges write separate
    // entries.
    double* s = r.SommesAttractions.data();
    for (int32_t j = 1; j <= n; ++j) {
      const double* aj = a.Ligne(j);
      for (int32_t i = debut; i < fin; ++i) s[i] += aj[i];
    }
  });
  return true;
}

// Each row's flows come from LigneFlux, which writes row i of the flow matrix and returns its
// exterior total. The diagonal gives the auto-attraction. Column totals give what each node
// receives, and the received total less its own flow is the evasion. For example, column 3
// receiving 40 from node 1, 5 from node 2 and 10 from itself gives a total of 55 and an evasion of
// 45.
bool CalculeAttractionsEnPersonnes(TModele& m, TFormeCalcul forme) {
  if (!AttractionsPretes(m) || m.Gravite.Resultats.SommesAttractions.size() != Taille(m)) return false;
  const int32_t n = m.NbNoeuds;
  TResultatsGravite& r = m.Gravite.Resultats;
  // The four per-node outputs are reset to N+1 zeros before the flow matrix is sized, so a memory
  // failure leaves them zeroed.
  for (auto* v : {&r.AutoAttractions, &r.AttractionsTotales, &r.AttractionsExterieures, &r.Evasions})
    v->assign(Taille(m), 0);
  if (!Dimensionne(m, r.MatFluxGravitaires, kMessageMemoireFlux)) return false;
  const double ppe = m.Gravite.Parametres.PersonnesParEmploi;
  // The totals received are summed per thread, then joined: whole numbers,
  // exact in any order.
  const int nbFils = forme == TFormeCalcul::Rapide ? NbFilsGravite() : 1;
  // One vector of column totals per thread index; a row's fil selects its vector, so threads never
  // add into the same array.
  std::vector<std::vector<uint64_t>> recus(static_cast<std::size_t>(nbFils), std::vector<uint64_t>(Taille(m), 0));
  PourLesLignes(forme, n, [&](int32_t i, int fil) {
    int64_t* fi = r.MatFluxGravitaires.Ligne(i);
    const uint64_t exterieures = LigneFlux(r.MatAttractions.Ligne(i), r.SommesAttractions[i],
                                           m.Noeuds[i].Population, ppe, i, n, fi);
    r.AttractionsExterieures[i] = static_cast<int64_t>(exterieures);
    r.AutoAttractions[i] = fi[i];
    uint64_t* t = recus[static_cast<std::size_t>(fil)].data();
    for (int32_t j = 1; j <= n; ++j) t[j] += static_cast<uint64_t>(fi[j]);
  });
  for (int32_t j = 1; j <= n; ++j) {
    uint64_t total = 0;
    // The per-thread partial totals are joined in thread order for each column.
    for (const auto& t : recus) total += t[j];
    r.AttractionsTotales[j] = static_cast<int64_t>(total);
    // Evasion is the node's total received less what it keeps itself.
    r.Evasions[j] = static_cast<int64_t>(total - static_cast<uint64_t>(r.AutoAttractions[j]));
  }
  return true;
}

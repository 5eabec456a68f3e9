#include "timetable_paths/resultats_horaires.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/memoire.h"
#include "paths/pages_memoire.h"
#include "paths/pool_calcul.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/enregistrements_chemins.h"

namespace {

TChem EntreeDe(const TEnregistrementChemin& r) {
  TChem c;
  c.NoeudDe = r.NoeudDe;
  c.NoeudVers = r.NoeudVers;
  c.Valeur = r.Valeur;
  c.HeureDepart = r.HeureDepart;
  c.HeureArrivee = r.HeureArrivee;
  c.ModeChemin = static_cast<int16_t>(r.ModeChemin);
  c.NbChangements = r.NbChangements;
  c.TempsCorrespondances = static_cast<int16_t>(r.TempsCorrespondances);
  c.SequenceModale = r.SequenceModale;
  c.PremierTrain = r.PremierTrain;
  c.DernierTrain = r.DernierTrain;
  c.HeuresCorrespondance = r.HeuresCorrespondance;
  c.NoeudsCorrespondance = r.NoeudsCorrespondance;
  return c;
}

// Every field but the arrival, which is the key the entry was found by.
void Remplace(TChem& c, const TEnregistrementChemin& r) {
  const int16_t arrivee = c.HeureArrivee;
  c = EntreeDe(r);
  c.HeureArrivee = arrivee;
}

const TEnregistrementChemin& Enregistrement(const TModele& m, int32_t r) {
  const auto& pool = m.CheminsHoraires.EnregistrementsChemins;
  static const TEnregistrementChemin vide{};
  return r >= 0 && static_cast<std::size_t>(r) < pool.size() ? pool[r] : vide;
}

bool SlotsCourants(const TModele& m) {
  const auto& slots = m.TablesHoraires.pCheMin;
  return !slots.EstVide() && slots.N() == static_cast<std::size_t>(m.NbNoeuds) &&
         m.CheminsHoraires.GrapheEnregistrements == OrigineGrapheCourant(m);
}

enum class TContrainte { Depart, Arrivee };

// Where an entry of the pair and arrival already sits: the entries appended
// by earlier calls, from the newest back, found by a scan of the list or
// through an index of the list.
struct TRechercheLineaire {
  const TCheminsHoraires& h;
  int32_t Cherche(int32_t limite, int32_t i, int32_t j, int16_t arrivee) const {
    for (int32_t k = limite; k >= 1; --k) {
      const TChem& c = h.Chem[k];
      if (c.NoeudDe == i && c.NoeudVers == j && c.HeureArrivee == arrivee) return k;
    }
    return 0;
  }
  void Ajoute(int32_t, const TChem&) {}
  void Change(int32_t, const TChem&, const TChem&) {}
};

// Within one call the pair (i, j) is met once, so the entries appended by
// the call never match: the index is filled as they come and only holds
// (pair, arrival) once, since equal keys are always replaced, never added.
struct TRechercheIndexee {
  static uint64_t Cle(int32_t i, int32_t j, int16_t arrivee) {
    return (static_cast<uint64_t>(static_cast<uint16_t>(i)) << 32) |
           (static_cast<uint64_t>(static_cast<uint16_t>(j)) << 16) | static_cast<uint16_t>(arrivee);
  }
  explicit TRechercheIndexee(const TCheminsHoraires& h) {
    index.reserve(static_cast<std::size_t>(std::max(h.NbChem, 0)) * 2);
    for (int32_t k = 3; k <= h.NbChem; ++k) Ajoute(k, h.Chem[k]);
  }
  int32_t Cherche(int32_t, int32_t i, int32_t j, int16_t arrivee) const {
    const auto p = index.find(Cle(i, j, arrivee));
    return p == index.end() ? 0 : p->second;
  }
  // The newest entry of a key wins, as the scan from the end finds it.
  void Ajoute(int32_t k, const TChem& c) { index[Cle(c.NoeudDe, c.NoeudVers, c.HeureArrivee)] = k; }
  // A record of another pair than its slot moves the entry to its own key.
  void Change(int32_t k, const TChem& avant, const TChem& apres) {
    const auto p = index.find(Cle(avant.NoeudDe, avant.NoeudVers, avant.HeureArrivee));
    if (p != index.end() && p->second == k) index.erase(p);
    Ajoute(k, apres);
  }
  std::unordered_map<uint64_t, int32_t> index;
};

const char* const kMessageRemplitChem = "remplis le tableau Chem...";

// The records a call takes into Chem: departing (arriving) no later than
// the reference time, of a timetabled or path mode.
bool EntreDansChem(const TModele& m, TContrainte contrainte, const TEnregistrementChemin& r) {
  const int16_t heure = contrainte == TContrainte::Depart ? r.HeureDepart : r.HeureArrivee;
  return heure <= m.HeureReference && r.Valeur != 0 && EstModeHoraireOuChemin(m, r.ModeChemin);
}

// For one arrival, the later departure (the shorter trip) stays under an
// arrival constraint.
bool RemplaceLEntree(TContrainte contrainte, const TChem& c, const TEnregistrementChemin& r) {
  return contrainte == TContrainte::Depart || c.HeureDepart < r.HeureDepart;
}

// A new entry names the pair of its slot, whatever its record says.
TChem EntreeDePaire(const TEnregistrementChemin& r, int32_t i, int32_t j) {
  TChem c = EntreeDe(r);
  c.NoeudDe = static_cast<int16_t>(i);
  c.NoeudVers = static_cast<int16_t>(j);
  return c;
}

template <class Recherche>
void RemplitChem(TModele& m, TContrainte contrainte, Recherche&& recherche) {
  TCheminsHoraires& h = m.CheminsHoraires;
  if (h.Chem.size() < 3) VideTableauChem(m);
  if (!SlotsCourants(m)) return;
  const auto& slots = m.TablesHoraires.pCheMin;
  const int32_t n = m.NbNoeuds;
  const int32_t avant = h.NbChem;
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageRemplitChem);
    for (int32_t j = 1; j <= n; ++j) {
      const TEnregistrementChemin& r = Enregistrement(m, slots(i, j, 1));
      if (!EntreDansChem(m, contrainte, r)) continue;
      const int32_t k = recherche.Cherche(avant, i, j, r.HeureArrivee);
      if (k != 0) {
        if (RemplaceLEntree(contrainte, h.Chem[k], r)) {
          const TChem avant = h.Chem[k];
          Remplace(h.Chem[k], r);
          recherche.Change(k, avant, h.Chem[k]);
        }
        continue;
      }
      ++h.NbChem;
      h.Chem.resize(static_cast<std::size_t>(h.NbChem) + 1);
      h.Chem[h.NbChem] = EntreeDePaire(r, i, j);
      recherche.Ajoute(h.NbChem, h.Chem[h.NbChem]);
    }
  }
}

}  // namespace

// The entries of Chem by pair as a chain from the newest back, each with
// its arrival, and the latest arrival of each pair: an arrival later than
// every one of its pair, which a run forward in time mostly meets, is new
// without a walk. Kept from one call to the next while Chem, its storage
// and the graph are those it was built for.
struct TIndexChem {
  TOrigineGraphe Graphe;
  int32_t NbChem = -1;
  const TChem* Donnees = nullptr;
  std::size_t Cote = 0;                 // N + 1
  std::vector<int32_t> Tetes;           // by pair, 0: no entry
  std::vector<int16_t> ArriveesMax;     // by pair
  std::vector<int32_t> Suivants;        // by entry: the pair's entry before it
  std::vector<int16_t> Arrivees;        // by entry
  std::vector<int32_t> Decisions;       // by pair, for one call: 0 nothing, -1 appended, k replaced

  std::size_t Paire(int32_t i, int32_t j) const { return static_cast<std::size_t>(i) * Cote + j; }
  int32_t Cherche(int32_t i, int32_t j, int16_t arrivee) const {
    const std::size_t p = Paire(i, j);
    if (arrivee > ArriveesMax[p]) return 0;
    for (int32_t k = Tetes[p]; k != 0; k = Suivants[k])
      if (Arrivees[k] == arrivee) return k;
    return 0;
  }
  // Entries are added in increasing order: the head stays the newest.
  void Ajoute(int32_t k, int32_t i, int32_t j, int16_t arrivee) {
    const std::size_t p = Paire(i, j);
    Suivants[k] = Tetes[p];
    Arrivees[k] = arrivee;
    Tetes[p] = k;
    ArriveesMax[p] = std::max(ArriveesMax[p], arrivee);
  }
  // Room for entries up to `dernier`, grown as Chem grows.
  void Agrandit(int32_t dernier) {
    const auto taille = static_cast<std::size_t>(dernier) + 1;
    if (Suivants.capacity() < taille) {
      Suivants.reserve(std::max(taille, 2 * Suivants.capacity()));
      Arrivees.reserve(Suivants.capacity());
    }
    Suivants.resize(taille, 0);
    Arrivees.resize(taille, 0);
  }
};

namespace {

bool IndexChemCourant(const TModele& m) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  const TIndexChem* x = h.IndexChem.get();
  return x != nullptr && x->Graphe == OrigineGrapheCourant(m) && x->NbChem == h.NbChem &&
         x->Donnees == h.Chem.data() && x->Cote == static_cast<std::size_t>(m.NbNoeuds) + 1;
}

// The index of Chem as it stands: the newest entry of each key first, as
// the scan from the end finds it.
TIndexChem& IndexChemAJour(TModele& m) {
  TCheminsHoraires& h = m.CheminsHoraires;
  if (IndexChemCourant(m)) return *h.IndexChem;
  if (!h.IndexChem) h.IndexChem = std::make_shared<TIndexChem>();
  TIndexChem& x = *h.IndexChem;
  const int32_t n = m.NbNoeuds;
  x.Graphe = OrigineGrapheCourant(m);
  x.Cote = static_cast<std::size_t>(n) + 1;
  x.Tetes.assign(x.Cote * x.Cote, 0);
  x.ArriveesMax.assign(x.Cote * x.Cote, std::numeric_limits<int16_t>::min());
  x.Decisions.assign(x.Cote * x.Cote, 0);
  x.Suivants.clear();
  x.Arrivees.clear();
  x.Agrandit(h.NbChem);
  for (int32_t k = 3; k <= h.NbChem; ++k) {
    const TChem& c = h.Chem[k];
    if (c.NoeudDe >= 1 && c.NoeudDe <= n && c.NoeudVers >= 1 && c.NoeudVers <= n)
      x.Ajoute(k, c.NoeudDe, c.NoeudVers, c.HeureArrivee);
  }
  x.NbChem = h.NbChem;
  x.Donnees = h.Chem.data();
  return x;
}

// Chem grown to `taille` entries, its storage doubled when full as one at a
// time would grow it. The storage about to be written is first touched by
// several threads: a list of millions of entries costs a fault per page,
// far more on a virtual machine than the copy itself. The rest of a new
// block is left untouched until used, so that it takes no memory before.
void AgranditChem(std::vector<TChem>& chem, std::size_t taille) {
  if (chem.capacity() < taille) {
    std::vector<TChem> plus;
    plus.reserve(std::max(taille, 2 * chem.capacity()));
    PrepareBlocAEcrire(plus.data(), taille * sizeof(TChem));
    plus.assign(chem.begin(), chem.end());
    chem.swap(plus);
  } else if (taille > chem.size()) {
    PrepareBlocAEcrire(chem.data() + chem.size(), (taille - chem.size()) * sizeof(TChem));
  }
  chem.resize(taille);
}

// The program's form, by rows on threads. A first pass decides, for every
// pair, what the call does from the list as it was before the call: within
// one call the pair (i, j) is met once, so nothing the call appends or
// replaces changes what another pair finds, but for a replacing record of
// another pair than its slot, which moves its entry to another key; such a
// call runs as the list was always read. The second pass numbers the
// appended entries row after row, as the loop does.
void RemplitChemParLignes(TModele& m, TContrainte contrainte) {
  TCheminsHoraires& h = m.CheminsHoraires;
  if (h.Chem.size() < 3) VideTableauChem(m);
  if (!SlotsCourants(m)) return;
  const auto& slots = m.TablesHoraires.pCheMin;
  const int32_t n = m.NbNoeuds;
  TIndexChem& x = IndexChemAJour(m);
  TPoolCalcul* fils = FilsDesRuns(m);
  std::vector<int32_t> ajouts(static_cast<std::size_t>(n) + 1, 0);
  std::atomic<bool> deplace{false};
  PourLesLignesParBlocs(
      n,
      [&](int32_t i) {
        int32_t nb = 0;
        for (int32_t j = 1; j <= n; ++j) {
          int32_t& d = x.Decisions[x.Paire(i, j)];
          d = 0;
          const TEnregistrementChemin& r = Enregistrement(m, slots(i, j, 1));
          if (!EntreDansChem(m, contrainte, r)) continue;
          const int32_t k = x.Cherche(i, j, r.HeureArrivee);
          if (k == 0) {
            d = -1;
            ++nb;
          } else if (RemplaceLEntree(contrainte, h.Chem[k], r)) {
            d = k;
            if (r.NoeudDe != i || r.NoeudVers != j) deplace.store(true, std::memory_order_relaxed);
          }
        }
        ajouts[static_cast<std::size_t>(i)] = nb;
      },
      [](int32_t) {}, fils);
  if (deplace.load()) {
    h.IndexChem.reset();
    RemplitChem(m, contrainte, TRechercheIndexee(h));
    return;
  }
  // Row i's entries follow those of the rows before it.
  std::vector<int32_t> premiers(static_cast<std::size_t>(n) + 1, 0);
  int32_t dernier = h.NbChem;
  for (int32_t i = 1; i <= n; ++i) {
    premiers[static_cast<std::size_t>(i)] = dernier + 1;
    dernier += ajouts[static_cast<std::size_t>(i)];
  }
  AgranditChem(h.Chem, static_cast<std::size_t>(dernier) + 1);
  x.Agrandit(dernier);
  int32_t annoncees = 0;
  PourLesLignesParBlocs(
      n,
      [&](int32_t i) {
        int32_t k = premiers[static_cast<std::size_t>(i)];
        for (int32_t j = 1; j <= n; ++j) {
          const int32_t d = x.Decisions[x.Paire(i, j)];
          if (d == 0) continue;
          const TEnregistrementChemin& r = Enregistrement(m, slots(i, j, 1));
          if (d > 0) {
            Remplace(h.Chem[d], r);
            continue;
          }
          h.Chem[k] = EntreeDePaire(r, i, j);
          x.Ajoute(k, i, j, r.HeureArrivee);
          ++k;
        }
      },
      [&](int32_t fin) {
        for (; annoncees < fin;) AfficheProgression(m, n, ++annoncees, kMessageRemplitChem);
      },
      fils);
  h.NbChem = dernier;
  x.NbChem = dernier;
  x.Donnees = h.Chem.data();
}

}  // namespace

void VideTableauChem(TModele& m) {
  TCheminsHoraires& h = m.CheminsHoraires;
  h.Chem.assign(3, TChem{});
  TChem& sans = h.Chem[1];
  sans.Valeur = kAucuneHeure;
  sans.HeureDepart = kAucuneHeure;
  sans.HeureArrivee = kAucuneHeure;
  sans.TempsCorrespondances = kAucuneHeure;
  h.NbChem = 2;
  h.IndexChem.reset();
}

void RemplitTableauChem(TModele& m) { RemplitChemParLignes(m, TContrainte::Depart); }
void RemplitTableauChemArrivee(TModele& m) { RemplitChemParLignes(m, TContrainte::Arrivee); }
void OublieIndexChem(TModele& m) { m.CheminsHoraires.IndexChem.reset(); }
void RemplitTableauChemSimple(TModele& m) {
  RemplitChem(m, TContrainte::Depart, TRechercheLineaire{m.CheminsHoraires});
}
void RemplitTableauChemArriveeSimple(TModele& m) {
  RemplitChem(m, TContrainte::Arrivee, TRechercheLineaire{m.CheminsHoraires});
}

bool SelectionneTempsMinimaux(TModele& m, int32_t heureDebut) {
  TCheminsHoraires& h = m.CheminsHoraires;
  auto& slots = m.TablesHoraires.pCheMin;
  const int32_t n = std::max(m.NbNoeuds, 0);
  const auto taille = static_cast<std::size_t>(n);
  if (!MemoireSuffisante(m, TTableau3<int32_t>::Octets(taille, 1), slots.OctetsOccupes())) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  // Chem is read once: its entries grouped by pair, each group in list
  // order, so that the pairs take their records in the order of the pairs.
  const std::size_t nbPaires = (taille + 1) * (taille + 1);
  std::vector<int32_t> debut(nbPaires + 1, 0);
  auto paire = [&](const TChem& c) { return static_cast<std::size_t>(c.NoeudDe) * (taille + 1) + c.NoeudVers; };
  auto retenue = [&](const TChem& c) {
    return c.NoeudDe >= 1 && c.NoeudDe <= n && c.NoeudVers >= 1 && c.NoeudVers <= n &&
           heureDebut <= c.HeureArrivee && c.HeureArrivee <= m.HeureReference;
  };
  for (int32_t k = 3; k <= h.NbChem; ++k)
    if (retenue(h.Chem[k])) ++debut[paire(h.Chem[k]) + 1];
  for (std::size_t p = 0; p < nbPaires; ++p) debut[p + 1] += debut[p];
  std::vector<int32_t> ordre(static_cast<std::size_t>(debut[nbPaires]));
  std::vector<int32_t> place(debut.begin(), debut.end() - 1);
  for (int32_t k = 3; k <= h.NbChem; ++k)
    if (retenue(h.Chem[k])) ordre[place[paire(h.Chem[k])]++] = k;

  const std::uint64_t nbEnregistrements = static_cast<std::uint64_t>(n) * n + std::max(m.NbArcs, 0);
  if (!DimensionneEnregistrementsChemins(m, nbEnregistrements)) return false;
  slots.Vide();
  slots.Dimensionne(taille, 1);
  for (std::size_t i = 1; i <= taille; ++i)
    for (std::size_t j = 1; j <= taille; ++j) slots(i, j, 1) = 1;

  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, "Sélectionne les temps minimaux...");
    for (int32_t j = 1; j <= n; ++j) {
      const std::size_t p = static_cast<std::size_t>(i) * (taille + 1) + j;
      for (int32_t q = debut[p]; q < debut[p + 1]; ++q) {
        const TChem& c = h.Chem[ordre[q]];
        const int32_t duree = c.HeureArrivee - c.HeureDepart;
        int32_t& r = slots(i, j, 1);
        if (!(duree < h.EnregistrementsChemins[r].Valeur)) continue;
        if (r == 1) r = NouvelEnregistrementChemin(h);
        TEnregistrementChemin& e = h.EnregistrementsChemins[r];
        e.Valeur = static_cast<float>(duree);
        e.HeureDepart = c.HeureDepart;
        e.HeureArrivee = c.HeureArrivee;
        e.ModeChemin = c.ModeChemin;
        e.TempsCorrespondances = c.TempsCorrespondances;
        e.NbChangements = c.NbChangements;
        e.NoeudDe = c.NoeudDe;
        e.NoeudVers = c.NoeudVers;
        // Carried from the entry, so that the readers after an interval
        // find the path's sequence, trains and points as after one time.
        e.SequenceModale = c.SequenceModale;
        e.PremierTrain = static_cast<int32_t>(c.PremierTrain);
        e.DernierTrain = static_cast<int32_t>(c.DernierTrain);
        e.HeuresCorrespondance = c.HeuresCorrespondance;
        e.NoeudsCorrespondance = c.NoeudsCorrespondance;
      }
    }
  }
  return true;
}

bool RemplitMatriceTempsMinimaux(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  const int32_t n = std::max(m.NbNoeuds, 0);
  const auto taille = static_cast<std::size_t>(n);
  if (!MemoireSuffisante(m, TMatriceDense<TCheminMinimal>::Octets(taille), c.CheMin.OctetsOccupes())) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  c.CheMin.Dimensionne(taille);
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= n; ++j) {
      TCheminMinimal& cellule = c.CheMin(i, j);
      if (i == j) continue;
      const TEnregistrementChemin& r = PremierEnregistrement(m, i, j);
      // A pair without a path reads as unreachable, as after every other
      // path run, never as a path of no time.
      if (r.HeureDepart == kAucuneHeure && r.HeureArrivee == kAucuneHeure) {
        cellule.Valeur = kAucuneHeure;
        continue;
      }
      cellule.Valeur = static_cast<int16_t>(r.HeureArrivee - r.HeureDepart);
      cellule.Mode = static_cast<int16_t>(r.ModeChemin);
    }
  }
  return true;
}

const TEnregistrementChemin& PremierEnregistrement(const TModele& m, int32_t de, int32_t vers) {
  static const TEnregistrementChemin sansChemin = EnregistrementSansChemin();
  if (!SlotsCourants(m) || de < 1 || vers < 1 || de > m.NbNoeuds || vers > m.NbNoeuds) return sansChemin;
  const int32_t r = m.TablesHoraires.pCheMin(de, vers, 1);
  if (r <= 2) return sansChemin;
  return Enregistrement(m, r);
}

TModesCheminHoraire ModesCheminsHoraires(const TModele& m) {
  return [&m](int32_t a, int32_t b) -> std::string {
    const TEnregistrementChemin& r = PremierEnregistrement(m, a, b);
    if (r.HeureDepart == kAucuneHeure && r.HeureArrivee == kAucuneHeure) return {};
    return TexteSequence(r.SequenceModale);
  };
}

void InstalleServicesCheminsHoraires(TModele& m) {
  m.IndicateursChemins.Horaires.PremierChemin = [&m](int32_t a, int32_t b) {
    const TEnregistrementChemin& r = PremierEnregistrement(m, a, b);
    TCheminHoraireRetenu c;
    c.HeureDepart = r.HeureDepart;
    c.HeureArrivee = r.HeureArrivee;
    c.TempsCorrespondances = r.TempsCorrespondances;
    return c;
  };
}

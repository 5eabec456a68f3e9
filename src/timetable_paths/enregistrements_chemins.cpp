/*
 * Manages the pool of path records that the timetable path runs fill, and the small edits the runs
 * make to single records. A pool is sized once per run. Record 1 is the no-path record and records
 * 0 to 2 are never handed out, so new records start at 3. After that, records are appended,
 * copied, cleared or moved down to close a gap, and the per-pair slots are rewritten to follow a
 * moved record. Each record's connection points and modal sequence are edited in place as
 * sub-paths are joined. Times are kept within 16 bits by throwing TDepassementHeures.
 */
#include "timetable_paths/enregistrements_chemins.h"

#include <algorithm>

#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "paths/memoire.h"
#include "paths/pages_memoire.h"
#include "paths/pool_calcul.h"
#include "platform/texte.h"

const char* const kMessageDepassementHeures =
    "Le calcul horaire dépasse la limite des heures (32767 minutes) : aucun résultat n'est gardé.";

int16_t HeureBorneeArrondie(double minutes) {
  // The range is tested after rounding, so 32767.4 passes as 32767 while 32767.6 becomes 32768 and
  // throws. The negated test also rejects NaN, which fails every comparison.
  const double h = ArrondiPair(minutes);
  if (!(h >= -32768 && h <= 32767)) throw TDepassementHeures();
  return static_cast<int16_t>(h);
}

TOrigineGraphe OrigineGrapheCourant(const TModele& m) { return {m.VersionGraphe, m.NbNoeuds, m.NbArcs}; }

std::string TexteSequence(const TSequenceModale& sequence) { return std::string(sequence.begin(), sequence.end()); }

TSequenceModale SequenceDeTexte(const std::string& texte) {
  // Starting from all blanks means that any byte not written below stays as blank padding.
  TSequenceModale s = kSequenceVide;
  // Cut on a character boundary: a letter never leaves half its bytes.
  const std::string coupe = TexteFixe(texte, 8);
  std::size_t n = 0;
  for (std::size_t i = 0; i < coupe.size();) {
    std::size_t longueur = 1;
    const auto c = static_cast<unsigned char>(coupe[i]);
    // The lead byte gives the UTF-8 length of the character: 0xF0 and above is four bytes, 0xE0 is
    // three, 0xC0 is two, and anything else is one.
    if (c >= 0xF0) longueur = 4;
    else if (c >= 0xE0) longueur = 3;
    else if (c >= 0xC0) longueur = 2;
    // A character that does not fit whole is dropped. For example, seven ASCII bytes followed by a
    // two-byte letter give 7 + 2 > 8, so the letter is left out and position 8 stays blank.
    if (n + longueur > s.size()) break;
    for (std::size_t k = 0; k < longueur && i + k < coupe.size(); ++k) s[n++] = coupe[i + k];
    i += longueur;
  }
  return s;
}

TEnregistrementChemin EnregistrementSansChemin() {
  TEnregistrementChemin e;
  e.Valeur = kAucuneHeure;
  e.HeureDepart = kAucuneHeure;
  e.HeureArrivee = kAucuneHeure;
  e.TempsCorrespondances = kAucuneHeure;
  return e;
}

bool DimensionneEnregistrementsChemins(TModele& m, std::uint64_t nb, TPoolCalcul* fils) {
  TCheminsHoraires& h = m.CheminsHoraires;
  // One extra record covers index 0. `rendus` is the size of the current pool in bytes, passed to
  // the memory check as room that would be given back.
  const std::uint64_t octets = (nb + 1) * sizeof(TEnregistrementChemin);
  const std::uint64_t rendus = h.EnregistrementsChemins.capacity() * sizeof(TEnregistrementChemin);
  if (!MemoireSuffisante(m, octets, rendus)) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  // A pool of about the size wanted is overwritten where it is (a fresh
  // block costs a fault at the first touch of each page); any other is
  // given back before the new one is taken.
  const auto taille = static_cast<std::size_t>(std::max<std::uint64_t>(nb + 1, 3));
  auto& pool = h.EnregistrementsChemins;
  // A pool is kept when its capacity lies between the size wanted and twice that size. For 11
  // records, a capacity of 20 is kept (20 / 2 = 10 ≤ 11), while a capacity of 30 is dropped (15 >
  // 11).
  if (pool.capacity() >= taille && pool.capacity() / 2 <= taille) {
    pool.resize(taille);
    RemplitParTranches(fils, pool.data(), taille, TEnregistrementChemin{});
  } else {
    // Swapping with an empty vector frees the old block before the new one is reserved, so the two
    // are never held at the same time.
    std::vector<TEnregistrementChemin>().swap(pool);
    pool.reserve(taille);
    PrepareBlocAEcrire(pool.data(), taille * sizeof(TEnregistrementChemin));
    pool.resize(taille);
  }
  // Set after the zeroing, so the no-path record survives it; with the counter at 2, the first
  // record handed out is 3.
  h.EnregistrementsChemins[1] = EnregistrementSansChemin();
  h.DernierEnregistrementChemin = 2;
  h.GrapheEnregistrements = OrigineGrapheCourant(m);
  return true;
}

bool InitialiseEnregistrementsChemins(TModele& m) {
  const auto n = static_cast<std::uint64_t>(std::max(m.NbNoeuds, 0));
  // Node and arc counts below zero count as zero, so a bad count cannot make the size negative.
  return DimensionneEnregistrementsChemins(m, n * n + std::max(m.NbArcs, 0) + std::max<int>(m.NbArcsDeveloppes, 0));
}

int32_t NouvelEnregistrementChemin(TCheminsHoraires& h) {
  const int32_t i = ++h.DernierEnregistrementChemin;
  // The pool is sized for the worst case of each run; a record beyond it
  // grows the pool rather than write past its end.
  if (static_cast<std::size_t>(i) >= h.EnregistrementsChemins.size())
    h.EnregistrementsChemins.resize(static_cast<std::size_t>(i) + 1 + h.EnregistrementsChemins.size() / 2);
  return i;
}

void CopieEnregistrementChemin(TCheminsHoraires& h, int32_t cible, int32_t source) {
  h.EnregistrementsChemins[cible] = h.EnregistrementsChemins[source];
}

void EffaceEnregistrementChemin(TCheminsHoraires& h, int32_t indice) {
  h.EnregistrementsChemins[indice] = TEnregistrementChemin{};
}

void DeplaceDernierEnregistrement(TModele& m, int32_t libere) {
  TCheminsHoraires& h = m.CheminsHoraires;
  const int32_t dernier = h.DernierEnregistrementChemin;
  // Records 0 to 2 are fixed, so they are never moved or cleared.
  if (dernier <= 2) return;
  if (libere != dernier) {
    const TEnregistrementChemin& e = h.EnregistrementsChemins[dernier];
    auto& slots = m.TablesHoraires.pCheMin;
    const auto de = static_cast<std::size_t>(std::max<int16_t>(e.NoeudDe, 0));
    const auto vers = static_cast<std::size_t>(std::max<int16_t>(e.NoeudVers, 0));
    // Every slot of the moved record's pair (NoeudDe, NoeudVers) that named the last index is
    // pointed at the freed one. Slots of other pairs are not searched.
    if (!slots.EstVide() && de <= slots.N() && vers <= slots.N())
      for (std::size_t k = 1; k <= slots.S(); ++k)
        if (slots(de, vers, k) == dernier) slots(de, vers, k) = libere;
    CopieEnregistrementChemin(h, libere, dernier);
  }
  // When the freed record is the last one, it is only cleared. Either way the count drops by one.
  EffaceEnregistrementChemin(h, dernier);
  --h.DernierEnregistrementChemin;
}

void InserePointAvant(TEnregistrementChemin& e, int32_t noeud, int32_t attente) {
  if (noeud == 0 || attente == 0) return;
  auto& heures = e.HeuresCorrespondance;
  auto& noeuds = e.NoeudsCorrespondance;
  // The fourth point is dropped so that the new point can take position 0.
  for (int k = 3; k >= 1; --k) {
    heures[k] = heures[k - 1];
    noeuds[k] = noeuds[k - 1];
  }
  heures[0] = static_cast<int16_t>(attente);
  noeuds[0] = static_cast<int16_t>(noeud);
}

void InserePointApres(TEnregistrementChemin& e, int32_t noeud, int32_t attente) {
  if (noeud == 0 || attente == 0) return;
  for (int k = 0; k < 4; ++k) {
    // Node 0 marks a free position. When all four are taken, the point is lost.
    if (e.NoeudsCorrespondance[k] == 0) {
      e.HeuresCorrespondance[k] = static_cast<int16_t>(attente);
      e.NoeudsCorrespondance[k] = static_cast<int16_t>(noeud);
      return;
    }
  }
}

void InserePointCorrespondance(TEnregistrementChemin& e, int32_t noeud, int32_t attente, const std::string& position) {
  if (position == "Avant") InserePointAvant(e, noeud, attente);
  else if (position == "Après") InserePointApres(e, noeud, attente);
}

void FusionnePointsCorrespondance(TEnregistrementChemin& cible, const TEnregistrementChemin& gauche,
                                  const TEnregistrementChemin& droite) {
  // Copies first: a sub-path may be the target itself.
  const TEnregistrementChemin g = gauche, d = droite;
  // The left points are inserted in front from last to first, so they end up in their own order.
  // The right points are appended in order, and the target's own points stay between the two
  // groups.
  for (int k = 3; k >= 0; --k)
    InserePointCorrespondance(cible, g.NoeudsCorrespondance[k], g.HeuresCorrespondance[k], "Avant");
  for (int k = 0; k < 4; ++k)
    InserePointCorrespondance(cible, d.NoeudsCorrespondance[k], d.HeuresCorrespondance[k], "Après");
}

namespace {

std::string PremiereLettre(const std::string& s) {
  if (s.empty()) return {};
  return Gauche(s, 1);
}

std::string DerniereLettre(const std::string& s) {
  std::size_t i = s.size();
  while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
  return i == 0 ? std::string() : s.substr(i - 1);
}

}  // namespace

std::string AjouteLettreSequenceModale(TModele& m, std::string& sequence, const std::string& lettre, int32_t train1,
                                       int32_t train2, const std::string& position) {
  sequence = SansBlancs(sequence);
  std::string bord, candidate;
  if (position == "Avant") {
    bord = PremiereLettre(sequence);
    candidate = lettre + sequence;
  } else if (position == "Après") {
    bord = DerniereLettre(sequence);
    candidate = sequence + lettre;
  } else {
    return sequence;
  }
  // A letter that differs from the edge letter is always added. The same letter is added again
  // only under the rule below.
  if (bord != lettre) return candidate;
  const bool repete = m.Options.IndiqueChangementMission != 0 &&
                      (train1 != train2 || lettre == m.ModeAvion().SéquenceModale);
  return repete ? candidate : sequence;
}

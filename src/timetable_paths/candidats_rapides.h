// The candidate list of the timetable searches in the program's form: the
// same list (appending order, an overwrite keeping its place, a removal
// keeping the others' order) held as a binary heap with lazy deletion and,
// per node, the candidates that reach it and those whose arc touches it.
// Extractions, position queries and removals thus give what a scan of the
// plain list gives, without the scan.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "timetable_paths/etat_chemins_horaires.h"

enum class TRangCandidat {
  Arrivee,        // least Heure below 32000
  Depart,         // greatest HeureDepart above 0
  Multicritere,   // least (Heure, NbChangements, Critere), Heure below 32000
};

class TFileCandidats {
 public:
  TFileCandidats(int32_t nbNoeuds, TRangCandidat rang)
      : rang_(rang),
        versNoeud_(nbNoeuds + 1),
        depuisNoeud_(nbNoeuds + 1),
        touche_(nbNoeuds + 1),
        dernierVers_(nbNoeuds + 1),
        dernierDepuis_(nbNoeuds + 1),
        sale_(nbNoeuds + 1) {}

  // Empties the list for the next search, keeping the room already taken:
  // an all-node run makes one search per node with the same list. Only the
  // nodes the search met are cleared.
  void Vide() {
    c_.resize(1);
    vivant_.resize(1);
    vivants_ = 0;
    for (const int32_t noeud : sales_) {
      versNoeud_[noeud].clear();
      depuisNoeud_[noeud].clear();
      touche_[noeud].clear();
      dernierVers_[noeud] = dernierDepuis_[noeud] = 0;
      sale_[noeud] = 0;
    }
    sales_.clear();
    tas_.clear();
    tasSimple_.clear();
  }

  TRangCandidat Rang() const { return rang_; }
  int32_t NbNoeuds() const { return static_cast<int32_t>(touche_.size()) - 1; }
  int32_t NbVivants() const { return vivants_; }
  const TCandidat& Candidat(int32_t id) const { return c_[id]; }

  // The last live candidate (in list order) whose NoeudVers (forward) or
  // NoeudDe (backward) is the node, 0 when none. An overwrite keeps that
  // end, so each list stays in list order.
  int32_t DernierVers(int32_t noeud, bool parDepart) {
    // The last one found is kept: every later one of the node is removed,
    // so while it lives it is the last.
    int32_t& dernier = parDepart ? dernierDepuis_[noeud] : dernierVers_[noeud];
    if (dernier != 0 && vivant_[dernier]) return dernier;
    std::vector<int32_t>& l = parDepart ? depuisNoeud_[noeud] : versNoeud_[noeud];
    while (!l.empty() && !vivant_[l.back()]) l.pop_back();
    dernier = l.empty() ? 0 : l.back();
    return dernier;
  }

  // id 0 appends; otherwise the candidate keeps its place.
  void Ecrit(int32_t id, const TCandidat& c) {
    if (id == 0) {
      id = static_cast<int32_t>(c_.size());
      c_.push_back(c);
      vivant_.push_back(1);
      ++vivants_;
      Salit(c.NoeudVers);
      Salit(c.NoeudDe);
      versNoeud_[c.NoeudVers].push_back(id);
      dernierVers_[c.NoeudVers] = id;
      depuisNoeud_[c.NoeudDe].push_back(id);
      dernierDepuis_[c.NoeudDe] = id;
      touche_[c.NoeudDe].push_back(id);
      if (c.NoeudVers != c.NoeudDe) touche_[c.NoeudVers].push_back(id);
    } else {
      const TCandidat ancien = c_[id];
      c_[id] = c;
      if (c.NoeudDe != ancien.NoeudDe) {
        Salit(c.NoeudDe);
        touche_[c.NoeudDe].push_back(id);
      }
      if (c.NoeudVers != ancien.NoeudVers) {
        Salit(c.NoeudVers);
        touche_[c.NoeudVers].push_back(id);
      }
    }
    if (rang_ == TRangCandidat::Multicritere) {
      tas_.push_back({Cle(c), id});
      std::push_heap(tas_.begin(), tas_.end());
    } else {
      tasSimple_.push_back(Entree(Cle(c), id));
      std::push_heap(tasSimple_.begin(), tasSimple_.end(), std::greater<>());
    }
  }

  // The best live candidate by the rank, 0 when none can be taken.
  int32_t Meilleur() {
    if (rang_ != TRangCandidat::Multicritere) {
      while (!tasSimple_.empty()) {
        const uint64_t e = tasSimple_.front();
        const auto id = static_cast<int32_t>(static_cast<uint32_t>(e));
        if (vivant_[id] && e == Entree(Cle(c_[id]), id)) return Prenable(c_[id]) ? id : 0;
        std::pop_heap(tasSimple_.begin(), tasSimple_.end(), std::greater<>());
        tasSimple_.pop_back();
      }
      return 0;
    }
    while (!tas_.empty()) {
      const TEntree e = tas_.front();
      if (vivant_[e.id] && e.cle == Cle(c_[e.id])) return Prenable(c_[e.id]) ? e.id : 0;
      std::pop_heap(tas_.begin(), tas_.end());
      tas_.pop_back();
    }
    return 0;
  }

  // Removes the live candidates whose arc has the node as an end.
  void RetireNoeud(int32_t noeud) {
    for (const int32_t id : touche_[noeud]) {
      if (!vivant_[id]) continue;
      if (c_[id].NoeudDe != noeud && c_[id].NoeudVers != noeud) continue;
      vivant_[id] = 0;
      --vivants_;
    }
    touche_[noeud].clear();
  }

 private:
  struct TEntree {
    int64_t cle;
    int32_t id;
    // The heap keeps the greatest on top: the least key, then
    // the earliest in the list, must compare greatest.
    bool operator<(const TEntree& o) const { return cle != o.cle ? cle > o.cle : id > o.id; }
  };

  int64_t Cle(const TCandidat& c) const {
    switch (rang_) {
      case TRangCandidat::Arrivee: return c.Heure;
      case TRangCandidat::Depart: return -static_cast<int64_t>(c.HeureDepart);
      case TRangCandidat::Multicritere:
        return (static_cast<int64_t>(c.Heure) << 32) + (static_cast<int64_t>(c.NbChangements) << 16) + c.Critere;
    }
    return 0;
  }
  void Salit(int32_t noeud) {
    if (sale_[noeud]) return;
    sale_[noeud] = 1;
    sales_.push_back(noeud);
  }
  bool Prenable(const TCandidat& c) const {
    return rang_ == TRangCandidat::Depart ? c.HeureDepart > 0 : c.Heure < kHeureLimite;
  }

  static constexpr int32_t kHeureLimite = 32000;
  TRangCandidat rang_;
  std::vector<TCandidat> c_ = std::vector<TCandidat>(1);  // ids from 1, in list order
  std::vector<char> vivant_ = std::vector<char>(1, 0);
  int32_t vivants_ = 0;
  std::vector<std::vector<int32_t>> versNoeud_;        // by NoeudVers
  std::vector<std::vector<int32_t>> depuisNoeud_;  // by NoeudDe
  std::vector<std::vector<int32_t>> touche_;           // by either end
  std::vector<int32_t> dernierVers_, dernierDepuis_;   // the last found of each list, 0 none
  std::vector<char> sale_;                             // nodes whose lists hold something
  std::vector<int32_t> sales_;
  std::vector<TEntree> tas_;  // a max-heap by operator<, for the multicriteria rank
  // The other ranks' keys fit 32 bits: key and id packed in one word, the
  // least on top, compare as the entries above.
  static uint64_t Entree(int64_t cle, int32_t id) {
    return static_cast<uint64_t>(cle + (int64_t{1} << 31)) << 32 | static_cast<uint32_t>(id);
  }
  std::vector<uint64_t> tasSimple_;
};

#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "editing/nettoyage.h"
#include "editing/primitives_graphe.h"
#include "editing/questions_nettoyage.h"
#include "editing/renumerotation_noeuds.h"
#include "model/modele.h"

namespace {

const char* const kTitreNoeuds = "Erreur dans le fichier des noeuds";
using nettoyage::kQuestionDemander;
using nettoyage::Nombre;
using nettoyage::Question;

std::string LigneNoeud(const TModele& m, const TNoeud& n) {
  return n.Nom + "\t" + Nombre(m, n.Code) + "\t" + Nombre(m, n.Population) + "\t" + Nombre(m, n.X, true) + "\t" +
         Nombre(m, n.Y, true) + "\t" + Nombre(m, n.Z, true);
}

bool MemesChamps(const TNoeud& a, const TNoeud& b) {
  return a.Nom == b.Nom && a.Population == b.Population && a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// Removing nodes one at a time shifts the later ones down and leaves the
// fields of the drawing (screen position, mode, level...) in their slots:
// one pass that moves each kept node's own fields to its final slot gives
// the same array.
void CompacteNoeuds(TModele& m, const std::vector<char>& supprime) {
  int32_t p = 0;
  for (int32_t v = 1; v <= m.NbNoeuds; ++v) {
    if (supprime[static_cast<std::size_t>(v)]) continue;
    ++p;
    if (p == v) continue;
    TNoeud& d = m.Noeuds[p];
    TNoeud& s = m.Noeuds[v];
    DeplaceChampsNoeud(d, s);
  }
  m.NbNoeuds = p;
  m.Noeuds.resize(static_cast<std::size_t>(p) + 1);
}

void RenumeroteArcs(TModele& m, const TRenumerotationNoeuds& r) {
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    TArc& a = m.Arcs[i];
    a.IndiceDe = static_cast<int16_t>(r.Applique(a.IndiceDe));
    a.IndiceVers = static_cast<int16_t>(r.Applique(a.IndiceVers));
  }
}

// New index of each kept node: its rank among the kept ones.
std::vector<int32_t> Rangs(const std::vector<char>& supprime, int32_t n) {
  std::vector<int32_t> rang(static_cast<std::size_t>(n) + 2, 0);
  int32_t p = 0;
  for (int32_t v = 1; v <= n; ++v)
    if (!supprime[static_cast<std::size_t>(v)]) rang[static_cast<std::size_t>(v)] = ++p;
  return rang;
}

}  // namespace

void ElimineNoeudsDoubles(TModele& m) {
  const char* const progression = "Elimination des noeuds doubles...";
  TEliminations& e = m.Eliminations;
  e.NbNoeudsDoubles = 0;
  const int32_t n = m.NbNoeuds;

  // The nodes of each shared code, in index order; a code carried once
  // (or not a number, which equals nothing) has no group.
  std::unordered_map<double, int32_t> groupeDuCode;
  groupeDuCode.reserve(static_cast<std::size_t>(n));
  std::vector<std::vector<int32_t>> groupes;
  std::vector<int32_t> groupe(static_cast<std::size_t>(n) + 1, -1);
  {
    std::unordered_map<double, int32_t> premier;
    premier.reserve(static_cast<std::size_t>(n));
    for (int32_t v = 1; v <= n; ++v) {
      const double code = m.Noeuds[v].Code;
      if (std::isnan(code)) continue;
      const auto [it, nouveau] = premier.emplace(nettoyage::Cle(code), v);
      if (nouveau) continue;
      auto [g, cree] = groupeDuCode.emplace(nettoyage::Cle(code), static_cast<int32_t>(groupes.size()));
      if (cree) groupes.push_back({it->second});
      groupes[static_cast<std::size_t>(g->second)].push_back(v);
    }
    for (const auto& membres : groupes)
      for (int32_t v : membres) groupe[static_cast<std::size_t>(v)] = groupeDuCode[nettoyage::Cle(m.Noeuds[v].Code)];
  }

  // The node each removed one handed its arcs to, itself perhaps removed later.
  std::vector<int32_t> remplace(static_cast<std::size_t>(n) + 1, 0);
  std::vector<char> supprime(static_cast<std::size_t>(n) + 2, 0);
  int32_t nb = n;  // the count as the user sees it shrink
  int32_t i = 1;   // position of the pass
  int32_t v = 1;   // the node at that position
  auto avance = [&] {
    while (v <= n && supprime[static_cast<std::size_t>(v)]) ++v;
  };
  auto retire = [&](int32_t retire, int32_t garde) {
    supprime[static_cast<std::size_t>(retire)] = 1;
    remplace[static_cast<std::size_t>(retire)] = garde;
    --nb;
    ++e.NbNoeudsDoubles;
  };
  avance();
  while (i <= nb - 1) {
    AfficheProgression(m, nb, i, progression);
    bool passeFinie = false;
    const int32_t g = groupe[static_cast<std::size_t>(v)];
    if (g >= 0) {
      for (int32_t w : groupes[static_cast<std::size_t>(g)]) {
        if (w <= v || supprime[static_cast<std::size_t>(w)]) continue;
        const TNoeud& a = m.Noeuds[v];
        const TNoeud& b = m.Noeuds[w];
        if (!Question(m, "Noeud double : " + b.Nom + "\nVoulez-vous le supprimer ?", kTitreNoeuds)) continue;
        if (MemesChamps(a, b)) {
          retire(w, v);
          continue;
        }
        const std::string texte = "Le code est identique mais certains paramètres diffèrent : \n\n" +
                                  LigneNoeud(m, a) + "\n" + LigneNoeud(m, b) + "\n\n" +
                                  "Oui pour supprimer la première ligne ?\nNon pour supprimer la seconde ligne ?";
        if (!Question(m, texte, kTitreNoeuds)) {
          retire(w, v);
          continue;
        }
        // The first goes: the pass starts again on the node that takes its place.
        retire(v, w);
        passeFinie = true;
        break;
      }
    }
    if (!passeFinie) ++i;
    ++v;
    avance();
  }
  if (e.NbNoeudsDoubles == 0) return;

  const std::vector<int32_t> rang = Rangs(supprime, n);
  TRenumerotationNoeuds r;
  r.NbAncien = n;
  r.NbSupprimes = n - nb;
  r.Nouveau.resize(static_cast<std::size_t>(n) + 1, 0);
  for (int32_t w = 1; w <= n; ++w) {
    int32_t garde = w;
    while (supprime[static_cast<std::size_t>(garde)]) garde = remplace[static_cast<std::size_t>(garde)];
    r.Nouveau[static_cast<std::size_t>(w)] = rang[static_cast<std::size_t>(garde)];
  }
  CompacteNoeuds(m, supprime);
  RenumeroteArcs(m, r);
  RenumeroteValeurs(m, r);
  MarqueGrapheModifie(m);
}

void ElimineNoeudsIsoles(TModele& m) {
  const char* const progression = "Elimination des noeuds isolés...";
  TEliminations& e = m.Eliminations;
  e.NbNoeudsIsoles = 0;
  const int32_t n = m.NbNoeuds;
  std::unordered_set<double> codesArcs;
  codesArcs.reserve(static_cast<std::size_t>(m.NbArcs) * 2);
  // A code that is not a number equals no other: it would only crowd the set.
  for (int32_t i = 1; i <= m.NbArcs; ++i)
    for (double code : {m.Arcs[i].dblCodeDe, m.Arcs[i].dblCodeVers})
      if (!std::isnan(code)) codesArcs.insert(nettoyage::Cle(code));

  std::vector<char> supprime(static_cast<std::size_t>(n) + 2, 0);
  bool demande = true;
  bool commutateurPose = false;
  int32_t nb = n;
  int32_t i = 1;
  for (int32_t v = 1; v <= n; ++v) {
    AfficheProgression(m, nb, i, progression);
    const TNoeud& noeud = m.Noeuds[v];
    if (codesArcs.count(nettoyage::Cle(noeud.Code)) != 0) {
      ++i;
      continue;
    }
    bool oui = false;
    if (demande) {
      oui = Question(m, "Noeud isolé : \n\n" + LigneNoeud(m, noeud) + "\n\nVoulez-vous le supprimer ?", kTitreNoeuds);
      if (!commutateurPose) {
        commutateurPose = true;
        if (!Question(m, kQuestionDemander, kTitreNoeuds)) demande = false;
      }
    }
    if (!demande || oui) {
      supprime[static_cast<std::size_t>(v)] = 1;
      --nb;
      ++e.NbNoeudsIsoles;
    } else {
      ++i;
    }
  }
  if (e.NbNoeudsIsoles == 0) return;

  // Removed from the first to the last, each slot examined again: an arc end
  // that named a removed node names the node that came after it, as the
  // shift left it; a value of it is gone.
  const std::vector<int32_t> rang = Rangs(supprime, n);
  TRenumerotationNoeuds arcs, valeurs;
  arcs.NbAncien = valeurs.NbAncien = n;
  arcs.NbSupprimes = valeurs.NbSupprimes = n - nb;
  arcs.Nouveau.resize(static_cast<std::size_t>(n) + 1, 0);
  valeurs.Nouveau.resize(static_cast<std::size_t>(n) + 1, 0);
  int32_t avant = 0;
  for (int32_t w = 1; w <= n; ++w) {
    arcs.Nouveau[static_cast<std::size_t>(w)] = avant + 1;
    valeurs.Nouveau[static_cast<std::size_t>(w)] = rang[static_cast<std::size_t>(w)];
    if (!supprime[static_cast<std::size_t>(w)]) ++avant;
  }
  CompacteNoeuds(m, supprime);
  RenumeroteArcs(m, arcs);
  RenumeroteValeurs(m, valeurs);
  MarqueGrapheModifie(m);
}

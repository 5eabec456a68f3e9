/*
 * Edits the graph's arc and node arrays in place. Both are used from row 1, with NbArcs and
 * NbNoeuds counting the live rows and each array kept at count plus one. Removing an arc moves the
 * last arc into the freed slot. Removing a node shifts the later nodes down and then lowers the
 * arc end indices above it. ImplementeIndicesArcs rebuilds every arc's end indices from the node
 * codes through one map from code to node.
 */
#include "editing/primitives_graphe.h"

#include <cmath>
#include <unordered_map>

#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"

namespace {

const char* const kMessageIndices = "Implémente les indices des arcs...";

// Codes are compared exactly; +0.0 stands for both zeros so that the map
// agrees with ==.
double CleCodePrimitives(double code) { return code + 0.0; }

// For example, 10 arcs with 7 connected shows "3 arcs déconnectés", and 10 of 10 connected shows
// the no-disconnection text.
void TexteConnexion(TModele& m, int32_t nbArcs, int32_t connectes) {
  m.Plateforme.TextePanneau(5, connectes == nbArcs ? std::string("Aucun arc déconnecté")
                                                   : StrDouble(nbArcs - connectes) + " arcs déconnectés");
}

}  // namespace

void DeplaceChampsArc(TArc& d, const TArc& s) {
  d.dblCodeDe = s.dblCodeDe;
  d.dblCodeVers = s.dblCodeVers;
  d.Mode = s.Mode;
  d.Longueur = s.Longueur;
  d.Temps = s.Temps;
  d.HeureDepart = s.HeureDepart;
  d.HeureArrivee = s.HeureArrivee;
  d.IndiceDe = s.IndiceDe;
  d.IndiceVers = s.IndiceVers;
  d.Jours = s.Jours;
  d.NumeroLigne = s.NumeroLigne;
  d.Capacite = s.Capacite;
  d.NumeroMission = s.NumeroMission;
  d.Retenu = s.Retenu;
  d.ErreurHoraire = s.ErreurHoraire;
  // The ferry's minutes are part of the time moved with it.
  d.FerryAjoute = s.FerryAjoute;
}

void DeplaceChampsNoeud(TNoeud& d, const TNoeud& s) {
  d.Nom = s.Nom;
  d.Code = s.Code;
  d.Population = s.Population;
  d.X = s.X;
  d.Y = s.Y;
  d.Z = s.Z;
}

// Needs 1 <= i <= NbArcs. With NbArcs = 5 and i = 2, arc 5's fields go to slot 2, NbArcs becomes 4
// and the array keeps slots 0..4.
void SupprimeArc(TModele& m, int32_t i) {
  const TArc& d = m.Arcs[m.NbArcs];
  TArc& a = m.Arcs[i];
  if (&a != &d) {
    DeplaceChampsArc(a, d);
  }
  --m.NbArcs;
  m.Arcs.resize(m.NbArcs + 1);
  MarqueGrapheModifie(m);
}

void SupprimeArcsIndiques(TModele& m, const std::vector<int32_t>& indices) {
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
    const int32_t i = *it;
    if (i < 1 || i > m.NbArcs) continue;
    // Copied before the removal, because the resize destroys the last slot and its Oriente and
    // speeds are restored below.
    const TArc dernier = m.Arcs[m.NbArcs];
    SupprimeArc(m, i);
    // When i was the last slot, no arc moved in and there is nothing to restore.
    if (i > m.NbArcs) continue;
    TArc& a = m.Arcs[i];
    a.Oriente = dernier.Oriente;
    a.Vitesse = dernier.Vitesse;
    a.VitesseMax = dernier.VitesseMax;
  }
}

void SupprimeNoeud(TModele& m, int32_t k) {
  // With NbNoeuds = 4 and k = 2, node 3 moves to slot 2 and node 4 to slot 3. When k is the last
  // node, the loop does nothing.
  for (int32_t p = k; p <= m.NbNoeuds - 1; ++p) {
    TNoeud& n = m.Noeuds[p];
    const TNoeud& s = m.Noeuds[p + 1];
    DeplaceChampsNoeud(n, s);
  }
  --m.NbNoeuds;
  m.Noeuds.resize(m.NbNoeuds + 1);
  // Runs after the shift, so arcs that named old nodes 3 and 4 now name 2 and 3.
  DecaleIndicesArcs(m, k);
  MarqueGrapheModifie(m);
}

void DecaleIndicesArcs(TModele& m, int32_t k) {
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    TArc& a = m.Arcs[i];
    if (a.IndiceDe > k) --a.IndiceDe;
    if (a.IndiceVers > k) --a.IndiceVers;
  }
}

void RemplaceNoeudDansArcs(TModele& m, int32_t garde, int32_t supprime) {
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    TArc& a = m.Arcs[i];
    if (a.IndiceDe == supprime) a.IndiceDe = static_cast<int16_t>(garde);
    if (a.IndiceVers == supprime) a.IndiceVers = static_cast<int16_t>(garde);
  }
  MarqueGrapheModifie(m);
}

void RemplaceCodeNoeudDansArcs(TModele& m, double ancien, double nouveau) {
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    TArc& a = m.Arcs[i];
    if (a.dblCodeDe == ancien) a.dblCodeDe = nouveau;
    if (a.dblCodeVers == ancien) a.dblCodeVers = nouveau;
  }
  MarqueGrapheModifie(m);
}

void ImplementeIndicesArcs(TModele& m) {
  AfficheProgression(m, m.NbArcs, 0, kMessageIndices);
  // Of two nodes sharing a code, arcs name the first; the cleaning of double
  // nodes removes such pairs.
  std::unordered_map<double, int32_t> indiceParCode;
  indiceParCode.reserve(static_cast<std::size_t>(m.NbNoeuds));
  for (int32_t n = 1; n <= m.NbNoeuds; ++n) {
    const double code = m.Noeuds[n].Code;
    // emplace keeps the first node of a shared code. NaN codes are left out, since a NaN key never
    // compares equal to itself.
    if (!std::isnan(code)) indiceParCode.emplace(CleCodePrimitives(code), n);
  }
  int32_t connectes = 0;
  MarqueGrapheModifie(m);
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    // Progress is redrawn only every tenth arc.
    if (i % 10 == 0) AfficheProgression(m, m.NbArcs, i, kMessageIndices);
    TArc& a = m.Arcs[i];
    const auto de = indiceParCode.find(CleCodePrimitives(a.dblCodeDe));
    const auto vers = indiceParCode.find(CleCodePrimitives(a.dblCodeVers));
    // An arc with only one end found still gets 0 at both ends and counts as disconnected.
    if (de != indiceParCode.end() && vers != indiceParCode.end()) {
      a.IndiceDe = static_cast<int16_t>(de->second);
      a.IndiceVers = static_cast<int16_t>(vers->second);
      ++connectes;
    } else {
      a.IndiceDe = 0;
      a.IndiceVers = 0;
    }
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, kMessageIndices);
  TexteConnexion(m, m.NbArcs, connectes);
}

void RapporteIndicesArcs(TModele& m, int32_t nbArcs, int32_t connectes) {
  AfficheProgression(m, nbArcs, 0, kMessageIndices);
  AfficheProgression(m, nbArcs, nbArcs, kMessageIndices);
  TexteConnexion(m, nbArcs, connectes);
}

/*
 * Appends arcs and nodes to the working graph and answers two lookups about it. Arcs and Noeuds
 * are indexed from 1. Working arcs fill 1..NbArcs, and developed arcs follow them, so adding a
 * working arc shifts the developed ones up one slot. Every addition ends with MarqueGrapheModifie.
 */
#include "model/graphe.h"

#include <stdexcept>

#include "model/modele.h"
#include "platform/texte.h"

void AjouteArc(TModele& m, const std::string& genre, double codeDe, double codeVers, int16_t indiceDe,
               int16_t indiceVers, int16_t mode, double longueur, double temps, int16_t heureDepart,
               int16_t heureArrivee, const std::string& jours, int32_t numeroLigne, int32_t capacite,
               double vitesse, int16_t vitesseMax) {
  std::size_t slot;
  if (genre == "ArcsDéveloppés") {
    ++m.NbArcsDeveloppes;
    slot = static_cast<std::size_t>(m.NbArcs) + m.NbArcsDeveloppes;
  } else if (genre == "Arcs") {
    ++m.NbArcs;
    slot = static_cast<std::size_t>(m.NbArcs);
    if (m.NbArcsDeveloppes != 0) {
      // The developed arcs move up one slot rather than losing the first.
      m.Arcs.insert(m.Arcs.begin() + static_cast<std::ptrdiff_t>(slot), TArc{});
      m.Arcs.resize(static_cast<std::size_t>(m.NbArcs) + m.NbArcsDeveloppes + 1);
    }
  } else {
    throw std::invalid_argument("unknown kind of arc: " + genre);
  }
  // Grows the vector only when the slot lies beyond its end.
  if (m.Arcs.size() < slot + 1) m.Arcs.resize(slot + 1);
  TArc a;
  a.dblCodeDe = codeDe;
  a.dblCodeVers = codeVers;
  a.IndiceDe = indiceDe;
  a.IndiceVers = indiceVers;
  a.Mode = mode;
  a.Longueur = static_cast<float>(longueur);
  a.Temps = static_cast<float>(temps);
  a.HeureDepart = heureDepart;
  a.HeureArrivee = heureArrivee;
  a.Jours = TexteFixe(jours, 7);
  a.NumeroLigne = numeroLigne;
  a.Capacite = capacite;
  a.Vitesse = static_cast<float>(vitesse);
  a.VitesseMax = vitesseMax;
  a.Retenu = 1;
  // Oriented when departure plus arrival is nonzero.
  a.Oriente = (heureDepart + heureArrivee) != 0;
  m.Arcs[slot] = std::move(a);
  MarqueGrapheModifie(m);
}

void AjouteNoeud(TModele& m, const std::string& nom, double code, int32_t population, double x, double y,
                 double z) {
  ++m.NbNoeuds;
  m.Noeuds.resize(static_cast<std::size_t>(m.NbNoeuds) + 1);
  m.OrdreNoeuds.resize(static_cast<std::size_t>(m.NbNoeuds) + 1);
  TNoeud n;
  n.X = static_cast<float>(x);
  n.Y = static_cast<float>(y);
  n.Code = code;
  n.Z = static_cast<float>(z);
  n.Nom = TexteFixe(nom, 50);
  n.Population = population;
  n.Dessine = true;
  m.Noeuds[m.NbNoeuds] = std::move(n);
  // A new node's drawing order entry is its own index.
  m.OrdreNoeuds[m.NbNoeuds] = static_cast<int16_t>(m.NbNoeuds);
  MarqueGrapheModifie(m);
}

bool ExisteNoeud(const TModele& m, double code) {
  for (int32_t i = 1; i <= m.NbNoeuds; ++i)
    if (m.Noeuds[i].Code == code) return true;
  return false;
}

bool EstArcEntreNoeuds(const TModele& m, int32_t a, int32_t b, int32_t c) {
  const TArc& arc = m.ArcsSelection[a];
  // True only for the direction from node b to node c.
  return arc.dblCodeDe == m.Noeuds[b].Code && arc.dblCodeVers == m.Noeuds[c].Code;
}

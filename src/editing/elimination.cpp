/*
 * Removes arcs by scanning the array from index 1. A slot is checked again after each removal
 * instead of advancing. The functions then mark the graph modified and report the result. A node
 * removal also remaps the per-node values, shrinks the arrays and refills the node lists.
 */
#include "editing/elimination.h"

#include <string>

#include "editing/primitives_graphe.h"
#include "editing/renumerotation_noeuds.h"
#include "model/modele.h"
#include "platform/texte.h"

void ElimineArcsEntreNoeuds(TModele& m, double a, double b, int16_t mode, int16_t depart, int16_t arrivee) {
  const bool horaire = m.Eliminations.EliminationHoraire;
  int32_t elimines = 0;
  int32_t dernier = 0;
  for (int32_t i = 1; i <= m.NbArcs;) {
    const TArc& arc = m.Arcs[i];
    // Codes are compared with exact double equality, in both directions.
    const bool entre = (arc.dblCodeDe == a && arc.dblCodeVers == b) || (arc.dblCodeDe == b && arc.dblCodeVers == a);
    // Without the timetable option, every arc matches on times.
    const bool heures = !horaire || (arc.HeureDepart == depart && arc.HeureArrivee == arrivee);
    if (arc.Mode == mode && entre && heures) {
      dernier = i;
      ++elimines;
      // The last arc takes the slot, and is looked at in turn.
      SupprimeArc(m, i);
    } else {
      ++i;
    }
  }
  MarqueGrapheModifie(m);
  SignaleElimination(m, elimines, dernier);
}

void SignaleElimination(TModele& m, int32_t elimines, int32_t dernier) {
  if (!m.Affichage.MessageElimination) return;
  // Zero or one removal uses the singular form; with none removed, "dernier" stays 0.
  const bool un = elimines < 2;
  m.Message = StrDouble(elimines) + (un ? " arc a été éliminé." : " arcs ont été éliminés.") + "\r" +
              (un ? "Numéro de ligne : " : "Dernier numéro de ligne : ") + StrDouble(dernier);
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information, "Elimination des arcs");
}

void ElimineNoeud(TModele& m, double code) {
  int32_t k = 0;
  // The first node with the code is taken; when none has it, its arcs are still removed and the
  // name becomes a placeholder.
  for (int32_t n = 1; n <= m.NbNoeuds && k == 0; ++n)
    if (m.Noeuds[n].Code == code) k = n;
  const std::string nom = k != 0 ? m.Noeuds[k].Nom : std::string("<noeud non trouvé>");
  const std::string progression = "Elimination des arcs connectés à " + Gauche(nom, 12) + "...";

  TEliminations& e = m.Eliminations;
  e.NbArcsEliminesNoeud = 0;
  for (int32_t j = 1; j <= m.NbArcs;) {
    AfficheProgression(m, m.NbArcs, j - 1, progression);
    const TArc& a = m.Arcs[j];
    if (a.dblCodeDe == code || a.dblCodeVers == code) {
      ++e.NbArcsEliminesNoeud;
      SupprimeArc(m, j);
    } else {
      ++j;
    }
  }
  if (k != 0) {
    // The values shown on the nodes follow their nodes; those of the node
    // removed go with it.
    RenumeroteValeurs(m, RenumerotationSansNoeud(m.NbNoeuds, k));
    SupprimeNoeud(m, k);
  }
  // Each array is sized to its count plus one, so slot 0 stays in place.
  m.Noeuds.resize(static_cast<std::size_t>(m.NbNoeuds) + 1);
  m.Arcs.resize(static_cast<std::size_t>(m.NbArcs) + 1);
  m.OrdreNoeuds.resize(static_cast<std::size_t>(m.NbNoeuds) + 1);
  MarqueGrapheModifie(m);
  Appelle(m.ServicesChargement.RemplitListesNoeuds);
  if (!e.SansMessageElimNoeud) {
    m.Message = "Le noeud " + nom + " a été éliminé.\r" + StrDouble(e.NbArcsEliminesNoeud) +
                " arc(s) a(ont) été éliminé(s).";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information, "Elimination d'un noeud");
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, progression);
}

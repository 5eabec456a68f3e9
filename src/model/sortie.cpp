/*
 * Asks, before the graph in memory is dropped, whether its changed nodes and arcs should be
 * written. On "Oui" it writes them through two save choosers, one after the other.
 * GrapheAEnregistrer is cleared only after both files are written.
 */
#include "model/sortie.h"

#include <optional>
#include <string>

#include "model/fichiers_graphe.h"
#include "model/modele.h"

namespace {

std::optional<std::string> ChoisitEnregistrement(TModele& m, const std::string& titre, const std::string& fichier) {
  TChoixFichier c;
  c.titre = titre;
  c.filtres = {{"Tous fichiers", "*.*"}, {"Data", "*.dat *.txt"}};
  c.nomParDefaut = fichier;
  std::optional<std::string> choisi = m.Plateforme.ChoisitFichierEnregistrer(c);
  // An empty name is treated as a cancel, so callers only have to test for nullopt.
  if (choisi && choisi->empty()) return std::nullopt;
  return choisi;
}

// Nodes are written first. If that fails or is cancelled, the arcs are never asked for and the
// flag stays set.
bool EnregistreNoeudsEtArcs(TModele& m) {
  const auto noeuds = ChoisitEnregistrement(m, "Enregistrer les noeuds", m.FichierNoeuds);
  if (!noeuds || !EcritFichierNoeudsIntegres(m, *noeuds)) return false;
  const auto arcs = ChoisitEnregistrement(m, "Enregistrer les arcs", m.FichierArcs);
  if (!arcs || !EcritFichierArcsIntegres(m, *arcs)) return false;
  m.GrapheAEnregistrer = false;
  return true;
}

}  // namespace

bool ConfirmeAbandonGraphe(TModele& m, TAbandonGraphe motif) {
  if (!m.GrapheAEnregistrer) return true;
  m.Message = std::string("Le graphe a été modifié. Enregistrer les noeuds et les arcs avant de ") +
              (motif == TAbandonGraphe::Sortie ? "quitter ?" : "charger le graphe ?");
  switch (m.Plateforme.MsgBox(m.Message, TBoutons::OuiNonAnnuler, TIcone::Question)) {
    case TReponse::Non: return true;
    case TReponse::Oui: return EnregistreNoeudsEtArcs(m);
    default: return false;
  }
}

bool ConfirmeSortie(TModele& m) { return ConfirmeAbandonGraphe(m, TAbandonGraphe::Sortie); }

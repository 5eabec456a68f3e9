/*
 * These three hidden commands let the user pick a node file, an arc file or a relief facet file
 * through the platform's open dialog. Each one stores the chosen path and its folder in the model,
 * and the facet command also reads the file at once. ChoisitDonnees sets the dialog's title, start
 * folder, filters and default name. InstalleCommandesFichiersMasques registers the commands by
 * name, capturing m by reference, so the model must outlive the command table.
 */
#include "model/fichiers_masques.h"

#include <filesystem>
#include <optional>
#include <string>

#include "model/fichiers.h"
#include "model/modele.h"

namespace {

// The chooser starts in the folder; the process's current folder is left
// alone, so that files later named by their bare name land where they did.
// Empty when cancelled.
std::optional<std::string> ChoisitDonnees(TModele& m, const std::string& titre, const std::string& dossier,
                                          const std::string& fichier, bool dataDAbord) {
  TChoixFichier c;
  c.titre = titre;
  c.dossier = dossier;
  // With dataDAbord the .dat filter comes first and is selected. Otherwise all files come first,
  // but the Data filter at index 1 is still selected.
  if (dataDAbord) {
    c.filtres = {{"Data", "*.dat"}, {"Tous fichiers", "*.*"}};
    c.filtreChoisi = 0;
  } else {
    c.filtres = {{"Tous fichiers", "*.*"}, {"Data", "*.dat *.txt"}};
    c.filtreChoisi = 1;
  }
  c.nomParDefaut = fichier;
  std::optional<std::string> choisi = m.Plateforme.ChoisitFichierOuvrir(c);
  // An empty answer is treated like no answer, as cancelled.
  if (choisi && choisi->empty()) return std::nullopt;
  return choisi;
}

std::string Dossier(const std::string& chemin) { return std::filesystem::path(chemin).parent_path().string(); }

}  // namespace

void menFichierVilles_Click(TModele& m) {
  std::error_code ec;
  // Only the node command checks its folder first. The error_code overload turns a missing or
  // unreadable path into false rather than an exception.
  if (!std::filesystem::is_directory(m.CheminNoeuds, ec)) {
    m.Message = "Répertoire introuvable : " + m.CheminNoeuds;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK);
    return;
  }
  const auto choisi = ChoisitDonnees(m, "Fichier des noeuds...", m.CheminNoeuds, m.FichierNoeuds, false);
  if (!choisi) return;
  m.CheminNoeuds = Dossier(*choisi);
  m.FichierNoeuds = *choisi;
}

void menFichierOriginesDestinations_Click(TModele& m) {
  const auto choisi = ChoisitDonnees(m, "Fichier des arcs...", m.CheminArcs, m.FichierArcs, false);
  if (!choisi) return;
  m.CheminArcs = Dossier(*choisi);
  m.FichierArcs = *choisi;
}

void menLectFichFacettes_Click(TModele& m) {
  TDemarrage& d = m.Demarrage;
  const auto choisi = ChoisitDonnees(m, "Fichier des facettes...", d.RepertoireFacettes, d.FichierFacettes, true);
  if (!choisi) return;
  d.RepertoireFacettes = Dossier(*choisi);
  d.FichierFacettes = *choisi;
  // The chosen path is kept even when the file does not exist. Reading happens only when the file
  // exists and a reader is installed.
  if (!ExisteFichier(m, *choisi)) return;
  if (m.ServicesChargement.LitEtImplementeFacettes) m.ServicesChargement.LitEtImplementeFacettes(*choisi);
}

void InstalleCommandesFichiersMasques(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menFichierVilles", [&m] { menFichierVilles_Click(m); });
  c.Definit("menFichierOriginesDestinations", [&m] { menFichierOriginesDestinations_Click(m); });
  c.Definit("menLectFichFacettes", [&m] { menLectFichFacettes_Click(m); });
}

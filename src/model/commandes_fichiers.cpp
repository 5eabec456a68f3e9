#include "model/commandes_fichiers.h"

#include <filesystem>
#include <optional>
#include <string>

#include "display/disposition.h"
#include "display/redessin.h"
#include "model/chargement.h"
#include "model/fichiers.h"
#include "model/fichiers_graphe.h"
#include "model/fichiers_masques.h"
#include "model/modele.h"

namespace {

std::optional<std::string> Choisit(TModele& m, const std::string& titre, const std::string& dossier) {
  TChoixFichier c;
  c.titre = titre;
  c.dossier = dossier;
  c.filtres = {{"Fichiers dat", "*.dat"}, {"Tous les fichiers", "*.*"}};
  std::optional<std::string> choisi = m.Plateforme.ChoisitFichierOuvrir(c);
  if (choisi && choisi->empty()) return std::nullopt;
  return choisi;
}

// The file goes to the working folder; an existing one is replaced only
// when the user says so. Empty when nothing is to be written.
std::string CheminEnregistrement(TModele& m, const std::string& nom) {
  const std::string chemin = m.RepertoireTravail + "/" + nom;
  std::error_code ec;
  if (std::filesystem::exists(chemin, ec)) {
    m.Message = "Le fichier " + chemin + " existe déjà.\rVoulez-vous le remplacer ?";
    if (m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Question, "Enregistrer") != TReponse::Oui)
      return {};
  }
  return chemin;
}

}  // namespace

bool ChoisitFichiersGraphe(TModele& m) {
  // A cancelled chooser leaves its name empty, as the callers expect.
  const std::optional<std::string> noeuds = Choisit(m, "Fichier des noeuds", m.RepertoireNoeuds);
  m.FichierNoeuds = noeuds.value_or("");
  if (noeuds) m.RepertoireNoeuds = std::filesystem::path(*noeuds).parent_path().string();
  const std::optional<std::string> arcs = Choisit(m, "Fichier des arcs", m.RepertoireArcs);
  m.FichierArcs = arcs.value_or("");
  if (arcs) m.RepertoireArcs = std::filesystem::path(*arcs).parent_path().string();
  return noeuds && arcs;
}

void menOuvrir_Click(TModele& m) {
  const std::string noeuds = m.FichierNoeuds, arcs = m.FichierArcs;
  // A cancelled chooser leaves the graph in use, its names and its drawing.
  if (!ChoisitFichiersGraphe(m) || m.FichierNoeuds.empty() || m.FichierArcs.empty()) {
    m.FichierNoeuds = noeuds;
    m.FichierArcs = arcs;
    return;
  }
  m.DonneesChargees = true;
  if (!ChargeGraphe(m)) return;
  EffaceImages(m);
  RedessineCarte(m);
}

void menEditNoeuds_Click(TModele& m) {
  const std::string chemin = CheminEnregistrement(m, "n000.dat");
  if (chemin.empty()) return;
  m.FichierNoeudsEcrit = chemin;
  if (!EcritFichierNoeudsIntegres(m, chemin)) return;
  m.RepertoireNoeuds = m.RepertoireTravail;
  OuvreEditeurTexte(m, chemin);
}

void menEditArcs_Click(TModele& m) {
  const std::string chemin = CheminEnregistrement(m, "a000.dat");
  if (chemin.empty()) return;
  m.FichierArcsEcrit = chemin;
  if (!EcritFichierArcsIntegres(m, chemin)) return;
  OuvreEditeurTexte(m, chemin);
}

void InstalleCommandesFichiers(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menOuvrir", [&m] { menOuvrir_Click(m); });
  c.Definit("ChoisitFichiersGraphe", [&m] { ChoisitFichiersGraphe(m); });
  c.Definit("menEditNoeuds", [&m] { menEditNoeuds_Click(m); });
  c.Definit("menEditArcs", [&m] { menEditArcs_Click(m); });
  InstalleCommandesFichiersMasques(m);
}

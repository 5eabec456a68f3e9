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

enum class TGenreFichier { Noeuds, Arcs };

void ChoisitFichier(TModele& m, TGenreFichier genre, std::string& nom, const std::string& depart) {
  // An empty start folder is none remembered: the dialog opens where it
  // likes. One named but missing is a folder that has gone.
  std::error_code ec;
  if (!depart.empty() && !std::filesystem::is_directory(depart, ec)) {
    nom.clear();
    return;
  }
  TChoixFichier c;
  c.titre = genre == TGenreFichier::Noeuds ? "Fichier des noeuds..." : "Fichier des arcs...";
  c.dossier = depart;
  // "*" and not "*.*": on this system a file name need not hold a period.
  c.filtres = {{"Tous fichiers", "*"}, {"Données", "*.dat;*.txt"}};
  c.filtreChoisi = 1;
  // The proposed name is the file's own name: a pattern or a folder part
  // would move the dialog elsewhere.
  if (nom.find('*') == std::string::npos) c.nomParDefaut = std::filesystem::path(nom).filename().string();
  const std::optional<std::string> choisi = m.Plateforme.ChoisitFichierOuvrir(c);
  if (!choisi || choisi->empty()) {
    nom.clear();
    return;
  }
  const std::string dossier = std::filesystem::path(*choisi).parent_path().string();
  if (genre == TGenreFichier::Noeuds)
    m.RepertoireNoeuds = dossier;
  else if (m.ZekOp.FormatFich93)
    m.AnalyseReseau.RepertoireArcs93 = dossier;
  else
    m.RepertoireArcs = dossier;
  nom = *choisi;
}

// A bare name goes to the working folder; an existing file is replaced
// only when the user says so. Empty when nothing is to be written.
std::string CheminEnregistrement(TModele& m, const std::string& nom) {
  const std::string chemin =
      std::filesystem::path(nom).is_absolute() ? nom : m.RepertoireTravail + "/" + nom;
  std::error_code ec;
  if (std::filesystem::exists(chemin, ec)) {
    m.Message = "Le fichier " + chemin + " existe déjà.\rVoulez-vous le remplacer ?";
    if (m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Question, "Enregistrer") != TReponse::Oui)
      return {};
  }
  return chemin;
}

}  // namespace

void ChoisitFichierNoeuds(TModele& m, std::string& nom, const std::string& depart) {
  ChoisitFichier(m, TGenreFichier::Noeuds, nom, depart);
}

void ChoisitFichierArcs(TModele& m, std::string& nom, const std::string& depart) {
  ChoisitFichier(m, TGenreFichier::Arcs, nom, depart);
}

bool ChoisitFichiersGraphe(TModele& m) {
  ChoisitFichierNoeuds(m, m.FichierNoeuds, m.RepertoireNoeuds);
  ChoisitFichierArcs(m, m.FichierArcs, m.RepertoireArcs);
  return !m.FichierNoeuds.empty() && !m.FichierArcs.empty();
}

void menOuvrir_Click(TModele& m) {
  const std::string noeuds = m.FichierNoeuds, arcs = m.FichierArcs;
  // A cancelled chooser leaves the graph in use, its names and its drawing.
  const bool choisis = ChoisitFichiersGraphe(m);
  const std::string noeudsChoisis = m.FichierNoeuds, arcsChoisis = m.FichierArcs;
  m.FichierNoeuds = noeuds;
  m.FichierArcs = arcs;
  if (!choisis) return;
  m.DonneesChargees = true;
  if (!RemplaceGraphe(m, noeudsChoisis, arcsChoisis)) return;
  EffaceImages(m);
  RedessineCarte(m);
}

void menEditNoeuds_Click(TModele& m) { EnregistreNoeudsSous(m, "n000.dat"); }

void menEditArcs_Click(TModele& m) { EnregistreArcsSous(m, "a000.dat"); }

void EnregistreNoeudsSous(TModele& m, const std::string& nom) {
  const std::string chemin = CheminEnregistrement(m, nom);
  if (chemin.empty()) return;
  m.FichierNoeudsEcrit = chemin;
  if (!EcritFichierNoeudsIntegres(m, chemin)) return;
  m.RepertoireNoeuds = std::filesystem::path(chemin).parent_path().string();
  OuvreEditeurTexte(m, chemin);
}

void EnregistreArcsSous(TModele& m, const std::string& nom) {
  const std::string chemin = CheminEnregistrement(m, nom);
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

#include "model/repertoires.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "model/demarrage.h"
#include "model/modele.h"
#include "model/reglages.h"
#include "platform/fichier_sortie.h"

namespace fs = std::filesystem;

namespace {

// A folder that cannot be read (a medium missing, no permission) counts as
// absent: the search goes on with the next candidate.
bool EstDossier(const std::string& chemin) {
  if (chemin.empty()) return false;
  std::error_code ec;
  return fs::is_directory(chemin, ec);
}

std::string SansSeparateurFinal(std::string chemin) {
  while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
  return chemin;
}

// The rule that recognises a data directory the user points at: its name
// ends with "data", in any mix of capitals and small letters.
bool FinitParData(const std::string& chemin) {
  if (chemin.size() < 4) return false;
  std::string fin = chemin.substr(chemin.size() - 4);
  for (char& c : fin)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return fin == "DATA";
}

std::string Parent(const std::string& chemin) { return fs::path(chemin).parent_path().string(); }

// The data directory that holds a remembered folder: the folder itself or
// the nearest one above it whose name ends with "data".
std::string DossierDonneesDe(const std::string& dossier) {
  std::string p = SansSeparateurFinal(dossier);
  while (!p.empty() && p != "/") {
    if (FinitParData(fs::path(p).filename().string())) return p;
    const std::string parent = Parent(p);
    if (parent == p) break;
    p = parent;
  }
  return "";
}

void FixeDossiersDonnees(TModele& m, const std::string& donnees) {
  m.RepertoireDonnees = donnees;
  m.CheminNoeuds = donnees + "/noeuds";
  m.CheminArcs = donnees + "/arcs";
  m.Demarrage.RepertoireCartes = donnees + "/cartes";
  m.RepertoireImages = donnees + "/cartes/images";
  m.RepertoireNoeudVal = donnees + "/noeudval";
  m.RepertoireArcVal = donnees + "/arcval";
}

// The remembered folders are gone: the user points at the data directory,
// or at a folder where one is made. What was designated is written to the
// graph-folder keys, so the next start finds it without asking.
void DesigneRepertoireDonnees(TModele& m) {
  m.Message =
      "Voulez-vous créér les répertoires nécessaire ?\r"
      "(Si oui vous allez être invité à sélectionner l'emplacement du répertoire,\r"
      "puis à appuyer sur 'Annuler')";
  const std::string choisi =
      SansSeparateurFinal(ChoisitRepertoire(m, "Veuillez indiquer l'emplacement du répertoire 'data' existant ou à créer:"));
  if (FinitParData(choisi)) {
    FixeDossiersDonnees(m, choisi);
  } else {
    const std::string depart = m.RepertoireRacine.empty() ? m.Environnement.DossierUtilisateur : m.RepertoireRacine;
    const auto racine = m.Plateforme.ChoisitDossier("Emplacement du répertoire Data", depart);
    // No folder settled on: nothing is made, and the next start asks again.
    if (!racine) return;
    const std::string r = SansSeparateurFinal(*racine);
    m.RepertoireRacine = r;
    FixeDossiersDonnees(m, r + "/data");
    for (const std::string& dossier : RepertoiresACreer(r)) {
      std::error_code ec;
      fs::create_directory(dossier, ec);
      if (ec) {
        m.Message = "Impossible de créer le répertoire : " + dossier + "\r" + RaisonErreurEcriture(ec.value());
        m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
        return;
      }
    }
  }
  EcritIni(m, "Général", "CheminNoeuds", m.CheminNoeuds);
  EcritIni(m, "Général", "CheminArcs", m.CheminArcs);
}

// The root of a later start, when no search ran: the folder above the data
// directory that holds the remembered node folder. A node folder outside
// any data directory gets the root a first start would find.
void DeduitRacine(TModele& m) {
  const std::string donnees = DossierDonneesDe(m.CheminNoeuds);
  if (!donnees.empty()) {
    if (m.RepertoireDonnees.empty()) m.RepertoireDonnees = donnees;
    m.RepertoireRacine = Parent(m.RepertoireDonnees);
    return;
  }
  for (const std::string& r : RacinesDonnees(m))
    if (EstDossier(r + "/data")) {
      m.RepertoireRacine = r;
      return;
    }
  m.RepertoireRacine = m.Environnement.DossierUtilisateur;
}

}  // namespace

std::vector<std::string> RacinesDonnees(const TModele& m) {
  std::vector<std::string> r;
  for (const std::string& d : {m.Environnement.DossierUtilisateur, m.Environnement.DossierInstallation})
    if (!d.empty() && (r.empty() || r.back() != d)) r.push_back(SansSeparateurFinal(d));
  return r;
}

void ChercheRacineDonnees(TModele& m) {
  const auto racines = RacinesDonnees(m);
  bool trouve = false;
  for (const std::string& r : racines) {
    m.RepertoireRacine = r;
    m.RepertoireDonnees = r + "/data";
    if (EstDossier(m.RepertoireDonnees)) {
      trouve = true;
      break;
    }
  }
  if (!trouve) {
    std::string liste;
    for (std::size_t i = 0; i < racines.size(); ++i)
      liste += (i == 0 ? "" : i + 1 == racines.size() ? ", ou " : ", ") + racines[i] + "/";
    m.Message = "Impossible de trouver le répertoire de données \"/data/\" sur le(s) disque(s) dur(s) dans " + liste;
    m.RepertoireRacine = m.Environnement.DossierUtilisateur;
    m.RepertoireDonnees = m.RepertoireRacine + "/data";
  }
  m.CheminNoeuds = m.RepertoireDonnees + "/noeuds";
  m.CheminArcs = m.RepertoireDonnees + "/arcs";
  m.FichierNoeuds = m.CheminNoeuds + "/" + kFichierNoeudsParDefaut;
  m.FichierArcs = m.CheminArcs + "/" + kFichierArcsParDefaut;
  m.Demarrage.FichierTrajets = m.CheminArcs + "/" + kFichierArcsParDefaut;
}

void VerifieRepertoiresDonnees(TModele& m) {
  // An empty path counts as existing: at start-up the image folder is
  // still unset, so only vanished node and arc folders lead to the question.
  for (std::string* dossier : {&m.CheminNoeuds, &m.CheminArcs, &m.RepertoireImages})
    if (!dossier->empty() && !EstDossier(*dossier)) {
      m.Message = "Le répertoire : " + *dossier + " n'existe pas.";
      *dossier = m.RepertoireRacine;
    }
  if (m.CheminNoeuds == m.RepertoireRacine && m.CheminArcs == m.RepertoireRacine &&
      m.RepertoireImages == m.RepertoireRacine)
    DesigneRepertoireDonnees(m);
  if (m.RepertoireRacine.empty()) DeduitRacine(m);
  if (m.RepertoireDonnees.empty()) m.RepertoireDonnees = m.RepertoireRacine + "/data";
  // The graph-file dialogs start in the data folders, and a load writes
  // them back as the remembered folders.
  if (!m.CheminNoeuds.empty()) m.RepertoireNoeuds = m.CheminNoeuds;
  if (!m.CheminArcs.empty()) m.RepertoireArcs = m.CheminArcs;
}

std::string ChoisitRepertoire(TModele& m, const std::string& titre) {
  return m.Plateforme.ChoisitDossier(titre, "").value_or("");
}

std::vector<std::string> RepertoiresACreer(const std::string& r) {
  const std::string d = r + "/data";
  return {d, d + "/noeuds", d + "/arcs", d + "/cartes", d + "/cartes/images", d + "/noeudval", d + "/arcval"};
}

void FixeSousRepertoires(TModele& m) {
  // Every sub-folder follows the data directory, also one designated under
  // another name than "data".
  const std::string& d = m.RepertoireDonnees;
  m.RepertoireArcVal = d + "/arcval";
  m.RepertoireImages = d + "/cartes/images";
  m.RepertoireNoeudVal = d + "/noeudval";
  m.Demarrage.RepertoireCartes = d + "/cartes";
  m.Demarrage.RepertoireFacettes = d + "/facettes";
  FixeRepertoiresNiveaux(m.AnalyseReseau, d);
  m.FichierArcVal1 = m.RepertoireArcVal + "/3ar1279.dat";
  m.FichierArcVal2 = m.RepertoireArcVal + "/3ar1279.dat";
  m.FichierNoeudVal1 = m.RepertoireNoeudVal + "/stm312.dat";
  m.FichierNoeudVal2 = m.RepertoireNoeudVal + "/stm313.dat";
  m.Demarrage.NomDocument = "Carte_1.doc";
}

void FixeRepertoireTravail(TModele& m) {
  // Results never land among the data files: a data directory without a
  // working folder gets one, and one that cannot be written to (a read-only
  // installation) sends the results to the user's folder. So does the data
  // of a system installation even for the administrator: a package manager
  // would not know the files left there.
  const std::string travail = m.RepertoireDonnees + "/reptrav";
  const std::string& installation = m.Environnement.DossierInstallation;
  const bool donneesDuSysteme = EstInstallationSousPrefixe(installation) &&
                                SansSeparateurFinal(m.RepertoireDonnees) == SansSeparateurFinal(installation) + "/data";
  std::error_code ec;
  if (!donneesDuSysteme &&
      (EstDossier(travail) || (EstDossier(m.RepertoireDonnees) && fs::create_directory(travail, ec) && !ec))) {
    m.RepertoireTravail = travail;
    return;
  }
  const std::string& utilisateur = m.Environnement.DossierUtilisateur;
  if (!utilisateur.empty()) {
    const std::string personnel = SansSeparateurFinal(utilisateur) + "/reptrav";
    fs::create_directories(personnel, ec);
    if (EstDossier(personnel) && ::access(personnel.c_str(), W_OK) == 0) {
      m.RepertoireTravail = personnel;
      return;
    }
  }
  m.RepertoireTravail = m.RepertoireDonnees;
}

std::string TrouveDossierInstallation(const std::string& executable) {
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(executable, ec);
  if (ec) exe = fs::absolute(executable, ec);
  const fs::path dossierExe = exe.parent_path();
  const fs::path reseau = fs::path("data") / "noeuds" / kFichierNoeudsParDefaut;
  for (fs::path d = dossierExe; !d.empty(); d = d.parent_path()) {
    if (fs::is_regular_file(d / reseau, ec)) return d.string();
    const fs::path partage = d / "share" / "vyrzek";
    if (fs::is_regular_file(partage / reseau, ec)) return partage.string();
    if (d == d.parent_path()) break;
  }
  return dossierExe.string();
}

bool EstInstallationSousPrefixe(const std::string& dossierInstallation) {
  const fs::path d(SansSeparateurFinal(dossierInstallation));
  return d.filename() == "vyrzek" && d.parent_path().filename() == "share";
}

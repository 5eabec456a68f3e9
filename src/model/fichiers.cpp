/*
 * Answers whether a data file exists, turning file-system errors into user messages, and holds
 * small helpers for folders, the external editor and out-of-memory reports. ExisteFichier calls a
 * listing function (ListeFichierOrdinaire by default), retries while the medium is missing and the
 * user keeps answering OK, then sorts the remaining error into unavailable device or unexpected
 * error. Every message is stored in m.Message before m.Plateforme.MsgBox shows it.
 */
#include "model/fichiers.h"

#include <cerrno>
#include <filesystem>

#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace fs = std::filesystem;

namespace {

bool EstAbsent(const std::error_code& ec) {
  // not_a_directory also covers a path whose parent component is a file; both count as plain
  // absence, so the listing clears the error and answers false.
  return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

// The error number and text the unexpected-error message shows, in the
// user's language for the errors a data folder meets.
std::string DescriptionErreur(const std::error_code& ec) {
  switch (ec.value()) {
    case EACCES:
    case EPERM: return "Permission refusée";
    case ENAMETOOLONG: return "Nom de fichier trop long";
    case ELOOP: return "Trop de liens symboliques";
    case EIO: return "Erreur d'entrée/sortie de périphérique";
    // Any other error keeps the standard library's own text.
    default: return ec.message();
  }
}

// The removable medium is missing: the user may put it in and try again.
bool EstLecteurNonPret(const std::error_code& ec) { return ec.value() == ENOMEDIUM; }

// The device or the network share behind the path is gone.
bool EstPeripheriqueIndisponible(const std::error_code& ec) {
  return ec.value() == ENODEV || ec.value() == ENXIO || ec.value() == ESTALE || ec.value() == EHOSTDOWN ||
         ec.value() == EHOSTUNREACH || ec.value() == ENOTCONN;
}

}  // namespace

bool ListeFichierOrdinaire(const std::string& chemin, std::error_code& ec) {
  ec.clear();
  // A trailing slash switches to folder mode: the answer is whether the folder holds at least one
  // regular file whose name does not start with a dot.
  if (!chemin.empty() && chemin.back() == '/') {
    fs::directory_iterator it(chemin, ec);
    if (ec) {
      if (EstAbsent(ec)) ec.clear();
      return false;
    }
    // Hidden entries (a leading dot) are not listed, as no hidden file is.
    while (it != fs::directory_iterator()) {
      const std::string nom = it->path().filename().string();
      std::error_code ec2;
      // ec2 is kept apart so that a failed type check on one entry only skips that entry instead
      // of ending the listing with an error.
      if (!nom.empty() && nom[0] != '.' && it->is_regular_file(ec2)) return true;
      it.increment(ec);
      if (ec) return false;
    }
    return false;
  }
  // status follows symbolic links, so a link to an ordinary file counts as one.
  const auto etat = fs::status(chemin, ec);
  if (ec) {
    if (EstAbsent(ec)) ec.clear();
    return false;
  }
  return fs::is_regular_file(etat);
}

bool ExisteFichier(TModele& m, const std::string& chemin) { return ExisteFichier(m, chemin, ListeFichierOrdinaire); }

bool ExisteFichier(TModele& m, const std::string& chemin, const TListageFichier& listage) {
  std::error_code ec;
  bool existe = listage(chemin, ec);
  // Each OK retries the same path; Annuler ends with false and no further message.
  while (ec && EstLecteurNonPret(ec)) {
    m.Message = "Placez une disquette dans le lecteur et fermez le volet";
    if (m.Plateforme.MsgBox(m.Message, TBoutons::OKAnnuler, TIcone::Exclamation) != TReponse::OK) return false;
    existe = listage(chemin, ec);
  }
  if (ec) {
    if (EstPeripheriqueIndisponible(ec)) {
      m.Message = "Ce lecteur ou chemin ou fichier n'existe pas : " + chemin;
      m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation);
      return false;
    }
    // Reported, and the work in progress is kept: the caller goes on as
    // for a missing file.
    m.Message = "L'erreur inattendue no. " + StrDouble(ec.value()) + " s'est produite : " + DescriptionErreur(ec);
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Critique);
    return false;
  }
  if (!existe) {
    m.Message = "Ce fichier ou répertoire n'existe pas : " + chemin;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation);
  }
  return existe;
}

void OuvreEditeurTexte(TModele& m, const std::string& chemin) {
  // An option that SansBlancs reduces to empty skips the launch; that case and a launch
  // LanceProgramme reports as failed both lead to the message below.
  const std::string editeur = SansBlancs(m.Options.EditeurTexteExterne);
  if (!editeur.empty() && m.Plateforme.LanceProgramme(editeur, {chemin})) return;
  m.Message =
      "Erreur de l'appel à l'éditeur de texte externe.\r"
      "Veuillez choisir un éditeur de texte à partir de la boîte d'options.\r"
      "(menu Fichier, Options puis cliquer sur l'onglet Editeur).";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
}

bool PrepareDossierEcriture(TModele& m, const std::string& dossier) {
  std::error_code ec;
  // An empty folder name is accepted without any check or creation.
  if (dossier.empty() || fs::is_directory(dossier, ec)) return true;
  fs::create_directories(dossier, ec);
  if (!ec) return true;
  // RaisonErreurEcriture turns the error number into the reason line shown under the folder name.
  m.Message = "Impossible de créer le répertoire : " + dossier + "\r" + RaisonErreurEcriture(ec.value());
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  return false;
}

std::string DossierDeDepart(const TModele& m, const std::string& dossier) {
  std::error_code ec;
  // Each fallback is checked with is_directory; RepertoireRacine is returned unchecked as the last
  // resort.
  if (!dossier.empty() && fs::is_directory(dossier, ec)) return dossier;
  if (!m.RepertoireDonnees.empty() && fs::is_directory(m.RepertoireDonnees, ec)) return m.RepertoireDonnees;
  return m.RepertoireRacine;
}

std::string MessageMemoireInsuffisante(const std::string& chemin) {
  return "Mémoire insuffisante pour lire le fichier : " + chemin;
}

void SignaleMemoireInsuffisante(TModele& m, const std::string& chemin) {
  m.Message = MessageMemoireInsuffisante(chemin);
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
}

#include "model/fichiers.h"

#include <filesystem>
#include <system_error>

#include "model/modele.h"

namespace fs = std::filesystem;

namespace {

// The path is taken literally: "*" and "?" are ordinary characters.
bool Liste(const std::string& chemin, std::error_code& ec) {
  ec.clear();
  if (!chemin.empty() && chemin.back() == '/') {
    fs::directory_iterator it(chemin, ec);
    if (ec) {
      if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) ec.clear();
      return false;
    }
    for (const auto& e : it) {
      std::error_code ec2;
      if (e.is_regular_file(ec2)) return true;
    }
    return false;
  }
  const auto etat = fs::status(chemin, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) ec.clear();
    return false;
  }
  return fs::is_regular_file(etat);
}

}  // namespace

bool ExisteFichier(TModele& m, const std::string& chemin) {
  std::error_code ec;
  bool existe = Liste(chemin, ec);
  if (ec) {
    // An unexpected listing error is reported; the work in progress is kept.
    m.Message = "L'erreur inattendue no. " + std::to_string(ec.value()) + " s'est produite : " + ec.message();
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
  const std::string& editeur = m.Options.EditeurTexteExterne;
  if (!editeur.empty() && m.Plateforme.LanceProgramme(editeur, {chemin})) return;
  m.Message =
      "Erreur de l'appel à l'éditeur de texte externe.\r"
      "Veuillez choisir un éditeur de texte à partir de la boîte d'options.\r"
      "(menu Fichier, Options puis cliquer sur l'onglet Editeur).";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
}

/*
 * Picks the settings file path: beside the executable when the program is not installed and its
 * folder passes the writability test, otherwise in a subfolder of an absolute XDG config folder or
 * of the home's .config. DossierInscriptible, when set, replaces the real writability test.
 */
#include "model/emplacement_reglages.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "model/reglages.h"

namespace fs = std::filesystem;

bool DossierInscriptibleParLeProcessus(const std::string& dossier) {
  std::error_code ec;
  // Both write and search permission are required to create and rename files there; a missing path
  // or a non-folder fails is_directory before access is asked.
  return fs::is_directory(dossier, ec) && ::access(dossier.c_str(), W_OK | X_OK) == 0;
}

std::string ChoisitFichierIni(const TEmplacementReglages& e) {
  const fs::path aCote = CheminFichierIni(e.Executable);
  const auto inscriptible = e.DossierInscriptible ? e.DossierInscriptible : DossierInscriptibleParLeProcessus;
  if (!e.Installe && inscriptible(aCote.parent_path().string())) return aCote.string();
  // A relative $XDG_CONFIG_HOME is invalid and ignored, as an empty one.
  fs::path config;
  if (!e.ConfigXdg.empty() && fs::path(e.ConfigXdg).is_absolute())
    config = e.ConfigXdg;
  else if (!e.DossierPersonnel.empty())
    config = fs::path(e.DossierPersonnel) / ".config";
  else
    return aCote.string();
  const fs::path dossier = config / "vyrzek";
  std::error_code ec;
  // A failure here is left in ec and ignored: the path is still returned, and writing to it fails
  // later.
  fs::create_directories(dossier, ec);
  return (dossier / aCote.filename()).string();
}

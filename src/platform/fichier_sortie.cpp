#include "platform/fichier_sortie.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/texte.h"

std::string RaisonErreurEcriture(int erreur) {
  switch (erreur) {
    case ENOENT:
    case ENOTDIR: return "Le dossier n'existe pas.";
    case EACCES:
    case EPERM: return "Permission refusée.";
    case EROFS: return "Le disque est en lecture seule.";
    case ENOSPC:
    case EDQUOT: return "Le disque est plein.";
    case EISDIR: return "Un dossier porte ce nom.";
    case ENAMETOOLONG: return "Nom de fichier trop long.";
    case EIO: return "Erreur d'entrée/sortie de périphérique.";
    default: return std::error_code(erreur, std::generic_category()).message();
  }
}

TFichierSortie::TFichierSortie(const std::string& chemin) : cible_(chemin) {
  temporaire_ = chemin + ".tmp" + std::to_string(::getpid());
  f_ = std::fopen(temporaire_.c_str(), "wb");
  if (f_ == nullptr) Echec(errno);
}

TFichierSortie::~TFichierSortie() {
  if (f_ != nullptr) std::fclose(f_);
  if (!temporaire_.empty()) {
    std::error_code ec;
    std::filesystem::remove(temporaire_, ec);
  }
}

void TFichierSortie::Echec(int erreur) {
  if (echec_) return;
  echec_ = true;
  raison_ = RaisonErreurEcriture(erreur);
}

void TFichierSortie::LigneOctets(std::string_view octets) {
  if (f_ == nullptr || echec_) return;
  if (std::fwrite(octets.data(), 1, octets.size(), f_) != octets.size() || std::fwrite("\r\n", 1, 2, f_) != 2)
    Echec(errno);
}

void TFichierSortie::Ligne(std::string_view texte) { LigneOctets(Utf8VersCp1252(texte)); }

bool TFichierSortie::Termine() {
  if (f_ == nullptr) return false;
  if (std::fflush(f_) != 0) Echec(errno);
  if (std::fclose(f_) != 0) Echec(errno);
  f_ = nullptr;
  if (echec_) return false;
  if (std::rename(temporaire_.c_str(), cible_.c_str()) != 0) {
    Echec(errno);
    return false;
  }
  temporaire_.clear();
  return true;
}

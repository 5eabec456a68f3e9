#include "platform/fichier_sortie.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/texte.h"

std::string RaisonErreurEcriture(int erreur) {
  switch (erreur) {
    case kErreurLectureSeule: return "Le fichier est en lecture seule.";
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

bool EstEnLectureSeule(const std::string& chemin) {
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(chemin.c_str(), W_OK) != 0;
}

int RemplaceParTemporaire(const std::string& temporaire, const std::string& cible) {
  namespace fs = std::filesystem;
  int erreur = 0;
  std::error_code ec;
  if (EstEnLectureSeule(cible)) {
    erreur = kErreurLectureSeule;
  } else {
    const fs::file_status etat = fs::status(cible, ec);
    if (!ec && fs::is_regular_file(etat)) fs::permissions(temporaire, etat.permissions(), ec);
    if (std::rename(temporaire.c_str(), cible.c_str()) != 0) erreur = errno;
  }
  if (erreur != 0) fs::remove(temporaire, ec);
  return erreur;
}

TFichierSortie::TFichierSortie(const std::string& chemin) : cible_(chemin) {
  // Refused before anything is written.
  if (EstEnLectureSeule(chemin)) {
    Echec(kErreurLectureSeule);
    return;
  }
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

void TFichierSortie::Lignes(std::string_view octets) {
  if (f_ == nullptr || echec_ || octets.empty()) return;
  if (std::fwrite(octets.data(), 1, octets.size(), f_) != octets.size()) Echec(errno);
}

bool TFichierSortie::Termine() {
  if (f_ == nullptr) return false;
  if (std::fflush(f_) != 0) Echec(errno);
  if (std::fclose(f_) != 0) Echec(errno);
  f_ = nullptr;
  if (echec_) return false;
  if (const int erreur = RemplaceParTemporaire(temporaire_, cible_); erreur != 0) {
    Echec(erreur);
    return false;
  }
  temporaire_.clear();
  return true;
}

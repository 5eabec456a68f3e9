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
    case ELOOP: return "Trop de liens symboliques.";
    case EIO: return "Erreur d'entrée/sortie de périphérique.";
    default: return std::error_code(erreur, std::generic_category()).message();
  }
}

std::string CibleReelle(const std::string& chemin, int& erreur) {
  namespace fs = std::filesystem;
  // As many links as the system itself follows before it gives up.
  constexpr int kLiensMax = 40;
  fs::path p(chemin);
  for (int i = 0; i < kLiensMax; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(p, ec)) return p.string();
    const fs::path lien = fs::read_symlink(p, ec);
    if (ec) return p.string();
    p = lien.is_absolute() ? lien : p.parent_path() / lien;
  }
  erreur = ELOOP;
  return chemin;
}

int ErreurLectureSeule(const std::string& chemin) {
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
  // The mount is asked first: on a read-only disk, every file refuses the
  // write whatever its own bits say, and the user must look at the disk.
  if (::access(chemin.c_str(), W_OK) != 0) return errno == EROFS ? EROFS : kErreurLectureSeule;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? kErreurLectureSeule : 0;
}

int ErreurRemplacement(const std::string& chemin) {
  int erreur = 0;
  const std::string cible = CibleReelle(chemin, erreur);
  if (erreur != 0) return erreur;
  if (::access(cible.c_str(), F_OK) != 0) return errno;
  if (const int e = ErreurLectureSeule(cible); e != 0) return e;
  const std::filesystem::path dossier = std::filesystem::path(cible).parent_path();
  const std::string d = dossier.empty() ? std::string(".") : dossier.string();
  return ::access(d.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

namespace {

// The temporary file renamed over the real target, which first keeps its
// permissions. 0 when done; otherwise the temporary file is removed, the
// target is left as it was and the error number is returned.
int RemplaceParTemporaire(const std::string& temporaire, const std::string& cible) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int erreur = ErreurLectureSeule(cible);
  if (erreur == 0) {
    const fs::file_status etat = fs::status(cible, ec);
    if (!ec && fs::is_regular_file(etat)) fs::permissions(temporaire, etat.permissions(), ec);
    if (std::rename(temporaire.c_str(), cible.c_str()) != 0) erreur = errno;
  }
  if (erreur != 0) fs::remove(temporaire, ec);
  return erreur;
}

}  // namespace

TFichierSortie::TFichierSortie(const std::string& chemin) {
  int erreur = 0;
  cible_ = CibleReelle(chemin, erreur);
  // Refused before anything is written.
  if (erreur == 0) erreur = ErreurLectureSeule(cible_);
  if (erreur != 0) {
    Echec(erreur);
    return;
  }
  temporaire_ = cible_ + ".tmp" + std::to_string(::getpid());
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
  // A stream may fail without telling why: the device is then to blame.
  raison_ = RaisonErreurEcriture(erreur != 0 ? erreur : EIO);
}

void TFichierSortie::LigneOctets(std::string_view octets) {
  if (f_ == nullptr || echec_) return;
  if (std::fwrite(octets.data(), 1, octets.size(), f_) != octets.size() || std::fwrite("\r\n", 1, 2, f_) != 2)
    Echec(errno);
}

void TFichierSortie::Ligne(std::string_view texte) { LigneOctets(Utf8VersCp1252(texte)); }

void TFichierSortie::Octets(std::string_view octets) {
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

bool EcritLignesFichier(const std::string& chemin, const std::vector<std::string>& lignes, std::string& raison) {
  TFichierSortie f(chemin);
  for (const std::string& l : lignes) f.Ligne(l);
  if (f.Termine()) return true;
  raison = f.Raison();
  return false;
}

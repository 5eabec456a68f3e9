// A file written line by line, in Windows-1252 with CR LF (or as raw
// bytes), through a temporary file in the target's folder that is renamed
// over the target only once everything has gone out: a failure leaves the
// old file (or no file) and never a half-written one. Lines go straight to
// the disk, so a file of millions of lines needs no buffer of its own.
// A target that is a symbolic link is written where the link leads: the
// link stays a link and the file it names gets the new content, as when
// any other program writes through it. Every writer of the system goes
// through here, so all of them treat links and failures alike.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class TFichierSortie {
 public:
  explicit TFichierSortie(const std::string& chemin);
  ~TFichierSortie();
  TFichierSortie(const TFichierSortie&) = delete;
  TFichierSortie& operator=(const TFichierSortie&) = delete;

  // False when the temporary file could not be created (see Raison).
  bool Ouvert() const { return f_ != nullptr; }

  // A line given in UTF-8.
  void Ligne(std::string_view texte);
  // A line already in Windows-1252 (fields encoded once, reused per line).
  void LigneOctets(std::string_view octets);
  // Lines already in Windows-1252, each ended by CR LF, as one write: lines
  // made in advance, side by side, go out in their order.
  void Lignes(std::string_view octets) { Octets(octets); }
  // Bytes written as they are (a bitmap, a metafile).
  void Octets(std::string_view octets);

  // Flushes, closes and renames over the target. False when any write,
  // the close or the rename failed: the target is then left untouched.
  bool Termine();

  // Why the file could not be written, in words for the user (from
  // RaisonErreurEcriture).
  const std::string& Raison() const { return raison_; }

 private:
  void Echec(int erreur);

  std::string cible_;
  std::string temporaire_;
  std::FILE* f_ = nullptr;
  std::string raison_;
  bool echec_ = false;
};

// The error number of a target that a write refuses to replace because it
// was made read-only; never a system one.
inline constexpr int kErreurLectureSeule = -1;

// The words shown for a system error number met while writing a file, or
// for kErreurLectureSeule: the one place every writer takes its cause from.
std::string RaisonErreurEcriture(int erreur);

// The file a write to `chemin` replaces: the end of its chain of symbolic
// links: the path itself when it is no link, the file a link names even
// when that file does not exist yet. A chain that never ends sets `erreur`
// to ELOOP.
std::string CibleReelle(const std::string& chemin, int& erreur);

// Why an existing file may not be replaced: EROFS when its disk is mounted
// read-only, kErreurLectureSeule when the process may not write it or none
// of its write permission bits is set, 0 otherwise and for a missing file
// or a folder. The bits are looked at too because a user with every right
// (root) may write any file, and a file the user made read-only is never
// replaced by a writer that renames a new copy over it, which the folder's
// rights alone would allow.
int ErreurLectureSeule(const std::string& chemin);

// Why a write could not replace the existing file `chemin` (through its
// links): the file itself read-only or missing, or its folder, where the
// new copy is made, closed to writing. 0 when it could.
int ErreurRemplacement(const std::string& chemin);

// EcritLignesFichier, telling why a write failed: `raison` then receives
// the words for it (and stays as it was otherwise).
bool EcritLignesFichier(const std::string& chemin, const std::vector<std::string>& lignes, std::string& raison);

// A text file written line by line, in Windows-1252 with CR LF, through a
// temporary file in the target's folder that is renamed over the target
// only once every line has gone out: a failure leaves the old file (or no
// file) and never a half-written one. Lines go straight to the disk, so a
// file of millions of lines needs no buffer of its own.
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
  void Lignes(std::string_view octets);

  // Flushes, closes and renames over the target. False when any write,
  // the close or the rename failed: the target is then left untouched.
  bool Termine();

  // Why the file could not be written, in words for the user.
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
// for kErreurLectureSeule.
std::string RaisonErreurEcriture(int erreur);

// Whether an existing file was made read-only: the process may not write
// it, or none of its write permission bits is set. The bits are looked at
// too because a user with every right (root) may write any file, and a
// file the user made read-only is never replaced by a writer that renames
// a new copy over it, which the folder's rights alone would allow. False
// for a missing file.
bool EstEnLectureSeule(const std::string& chemin);

// The end of every write through a temporary file in the target's folder:
// the temporary file renamed over the target, which first keeps its
// permissions. 0 when done; otherwise the temporary file is removed, the
// target is left as it was and the error number is returned
// (kErreurLectureSeule for a read-only target).
int RemplaceParTemporaire(const std::string& temporaire, const std::string& cible);

// EcritLignesFichier, telling why a target made read-only was refused:
// `raison` then receives the words for it (and stays as it was otherwise).
bool EcritLignesFichier(const std::string& chemin, const std::vector<std::string>& lignes, std::string& raison);

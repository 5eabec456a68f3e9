// A text file written line by line, in Windows-1252 with CR LF, through a
// temporary file in the target's folder that is renamed over the target
// only once every line has gone out: a failure leaves the old file (or no
// file) and never a half-written one. Lines go straight to the disk, so a
// file of millions of lines needs no buffer of its own.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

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

// The words shown for a system error number met while writing a file.
std::string RaisonErreurEcriture(int erreur);

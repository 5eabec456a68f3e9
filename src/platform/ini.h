// Profile strings: "[section]" lines followed by "key=value" lines, read and
// written the way the Windows profile functions do it, so that a settings
// file keeps the layout and the answers the system has always had:
// - sections and keys are matched without regard to case ("général" finds
//   "[Général]");
// - a value is read without its leading and trailing blanks, without a pair
//   of enclosing quotes, and at most kLongueurMaxProfil characters long (the
//   255-character buffer less its terminating zero);
// - a write goes through to the file at once; the file is created by the
//   first write, a new section is appended at the end of the file and a new
//   key at the end of its section.
// The file is UTF-8. One written on Windows (Windows-1252) is still read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr std::size_t kLongueurMaxProfil = 254;

// What tells a file changed since it was read: another program may edit
// the settings between two reads, and each write renames a new file over it.
struct TEmpreinteFichier {
  bool existe = false;
  std::uint64_t peripherique = 0, inode = 0;
  std::int64_t taille = 0, modifie = 0, change = 0;  // nanoseconds
  bool operator==(const TEmpreinteFichier&) const = default;
};

// One settings file kept parsed in memory, with an index of its sections
// and keys: a read costs a look-up, not a parse of the whole file. Each
// write goes through to the file at once, which ends byte for byte as the
// plain functions below would leave it; the file is parsed again only when
// its size, dates or identity differ from what the last read or write left.
class TProfil {
 public:
  std::string Lit(const std::string& fichier, std::string_view section, std::string_view cle);
  bool Ecrit(const std::string& fichier, std::string_view section, std::string_view cle, std::string_view valeur);
  bool Efface(const std::string& fichier, std::string_view section, std::string_view cle);
  // Why the last Ecrit or Efface that failed could not write the file, in
  // words for the user; empty for a section or key name the file cannot
  // hold.
  const std::string& Raison() const { return raison_; }

 private:
  struct TSectionIndexee {
    std::size_t debut = 0, fin = 0;  // heading line; next heading or end
    std::unordered_map<std::string, std::size_t> cles;  // first line of each folded key
  };
  struct TPosition {
    std::size_t section = std::string::npos;
    std::size_t finSection = std::string::npos;
    std::size_t cle = std::string::npos;
  };
  static constexpr int kInconnu = 2;

  int Actualise(const std::string& fichier);  // 0 missing, 1 read, -1 unreadable
  void Indexe();
  TPosition Cherche(std::string_view section, std::string_view cle) const;
  bool Enregistre();

  std::string fichier_;
  TEmpreinteFichier empreinte_;
  int etat_ = kInconnu;
  int erreurLecture_ = 0;  // why the file could not be read, when etat_ is -1
  std::vector<std::string> lignes_;
  std::string raison_;
  std::unordered_map<std::string, TSectionIndexee> sections_;  // first section of each folded name
};

// "" when the file, the section or the key is missing, or the value empty.
std::string LitChaineProfil(const std::string& fichier, std::string_view section, std::string_view cle);

// False when the file could not be written; it is then left as it was. A
// line break in the value would start a line of its own in the file: it is
// written as a blank.
bool EcritChaineProfil(const std::string& fichier, std::string_view section, std::string_view cle,
                       std::string_view valeur);

// Removes the key from its section; true when the file holds no such key
// afterwards.
bool EffaceCleProfil(const std::string& fichier, std::string_view section, std::string_view cle);

// Section and key names are compared through this form: ASCII and the
// accented letters of Windows-1252 in lower case.
std::string ReplieNomProfil(std::string_view nom);
inline bool MemeNomProfil(std::string_view a, std::string_view b) { return ReplieNomProfil(a) == ReplieNomProfil(b); }

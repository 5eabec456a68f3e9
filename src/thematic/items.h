// The pieces the value-file readers are made of: the characters of a line,
// the strict number test, and the stream of free items (numbers and texts)
// of the node-value layouts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The characters of a UTF-8 text as code points, so that columns count
// characters as the file's columns do.
std::u32string Caracteres(std::string_view texte);

// True when the whole text, blanks around it apart, is one number (sign,
// digits with at most one point, optional exponent); the number in `valeur`.
bool EstNombre(std::string_view texte, double& valeur);

// A value field of an arc-value file: the files' number reading, except
// that a comma met before any point is the decimal separator, since files
// written under a comma locale put one there.
double LitValeurArc(std::string_view champ);

// Free items read across the lines of a file. A number item starts at its
// first non-blank character, line ends included, and ends at a blank, a
// comma or the end of its line; a text item starts at its first non-blank
// character of the same line and ends at a comma or at the end of the line.
class TLecteurItems {
 public:
  explicit TLecteurItems(const std::vector<std::string>& lignes) : lignes_(lignes) {}

  // False when only blanks and line ends are left.
  bool ResteUnItem();
  // False at the end of the file. `virgule` says the item ended at a comma
  // written right after it.
  bool LitNombre(std::string& item, bool& virgule);
  std::string LitTexte();

 private:
  void PasseBlancs();
  const std::vector<std::string>& lignes_;
  std::size_t ligne_ = 0;
  std::size_t pos_ = 0;
};

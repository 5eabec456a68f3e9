/*
 * Turns UTF-8 lines into code points, tests texts as numbers, reads arc value fields, and walks
 * items across lines with one line and position cursor shared by ResteUnItem, LitNombre and
 * LitTexte.
 */
#include "thematic/items.h"

#include <cstdlib>

#include "platform/texte.h"

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::u32string Caracteres(std::string_view s) {
  std::u32string r;
  r.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    char32_t c = b;
    // The lead byte sets the length and its payload bits, and each following byte adds six bits
    // without being checked; a sequence cut short by the end of the text gives U+FFFD and moves on
    // one byte.
    if (b >= 0xF0) {
      n = 4;
      c = b & 0x07;
    } else if (b >= 0xE0) {
      n = 3;
      c = b & 0x0F;
    } else if (b >= 0xC0) {
      n = 2;
      c = b & 0x1F;
    }
    if (n > 1) {
      if (i + n > s.size()) {
        n = 1;
        c = 0xFFFD;
      } else {
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      }
    }
    r += c;
    i += n;
  }
  return r;
}

bool EstNombre(std::string_view texte, double& valeur) {
  std::size_t d = 0, f = texte.size();
  while (d < f && EstBlanc(texte[d])) ++d;
  while (f > d && EstBlanc(texte[f - 1])) --f;
  const std::string_view t = texte.substr(d, f - d);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t chiffres = 0;
  while (i < t.size() && EstChiffre(t[i])) ++i, ++chiffres;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && EstChiffre(t[i])) ++i, ++chiffres;
  }
  // At least one digit must come before any exponent: "+" or "." alone fails, and "1e" fails
  // below.
  if (chiffres == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exposant = 0;
    while (i < t.size() && EstChiffre(t[i])) ++i, ++exposant;
    if (exposant == 0) return false;
  }
  if (i != t.size()) return false;
  valeur = Val(t);
  return true;
}

double LitValeurArc(std::string_view champ) {
  std::string s(champ);
  // The scan stops at the first point, at the first comma, which becomes the point, and at any
  // character other than digits, blanks and signs: "12,5" is read as "12.5", while "1.234,5" is
  // left as it is.
  for (char& c : s) {
    if (c == '.') break;
    if (c == ',') {
      c = '.';
      break;
    }
    if (!EstChiffre(c) && !EstBlanc(c) && c != '+' && c != '-') break;
  }
  return Val(s);
}

void TLecteurItems::PasseBlancs() {
  while (ligne_ < lignes_.size() && pos_ < lignes_[ligne_].size() && EstBlanc(lignes_[ligne_][pos_])) ++pos_;
}

bool TLecteurItems::ResteUnItem() {
  while (ligne_ < lignes_.size()) {
    PasseBlancs();
    if (pos_ < lignes_[ligne_].size()) return true;
    ++ligne_;
    pos_ = 0;
  }
  return false;
}

bool TLecteurItems::LitNombre(std::string& item, bool& virgule) {
  item.clear();
  virgule = false;
  if (!ResteUnItem()) return false;
  const std::string& l = lignes_[ligne_];
  while (pos_ < l.size() && !EstBlanc(l[pos_]) && l[pos_] != ',') item += l[pos_++];
  // A comma right after the digits is consumed and flagged.
  if (pos_ < l.size() && l[pos_] == ',') {
    virgule = true;
    ++pos_;
    return true;
  }
  // A comma after the blanks that end the number is still its delimiter.
  PasseBlancs();
  if (pos_ < l.size() && l[pos_] == ',') ++pos_;
  return true;
}

std::string TLecteurItems::LitTexte() {
  std::string texte;
  // A text never crosses a line: past the last line it is empty, and at a line end it is the rest
  // of the line, up to and including the comma, which is consumed.
  if (ligne_ >= lignes_.size()) return texte;
  PasseBlancs();
  const std::string& l = lignes_[ligne_];
  while (pos_ < l.size() && l[pos_] != ',') texte += l[pos_++];
  if (pos_ < l.size()) ++pos_;
  return texte;
}

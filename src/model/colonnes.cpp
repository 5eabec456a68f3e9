/*
 * Cuts fixed-column fields out of a line by counting characters rather than bytes, writes numbers
 * into columns of fixed width, converts numbers read from a file with a range check, and builds
 * the short lists of line numbers that messages show. TColonnes::Fixe must run before Champ or
 * EstBlanche. It keeps only a view of the line, so the line's storage must outlive those calls.
 * The offset table octets_ is cleared and refilled for each non-ASCII line, so its memory is
 * reused from one line to the next.
 */
#include "model/colonnes.h"

#include <cfloat>
#include <cmath>

#include "platform/texte.h"

void TColonnes::Fixe(std::string_view ligne) {
  ligne_ = ligne;
  ascii_ = true;
  for (char c : ligne)
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii_ = false;
      break;
    }
  if (ascii_) return;
  octets_.clear();
  for (std::size_t i = 0; i < ligne.size(); ++i)
    if ((static_cast<unsigned char>(ligne[i]) & 0xC0) != 0x80) octets_.push_back(i);
  octets_.push_back(ligne.size());
}

std::string_view TColonnes::Champ(std::size_t debut, std::size_t nb) const {
  // A start of 0 is read as column 1, so the field is taken from the line's start.
  if (debut < 1) debut = 1;
  const std::size_t premier = debut - 1;
  if (ascii_) {
    if (premier >= ligne_.size()) return {};
    return ligne_.substr(premier, nb);
  }
  const std::size_t nbCaracteres = octets_.size() - 1;
  if (premier >= nbCaracteres) return {};
  // A field that runs past the line is cut at its end. With "é1", Champ(2, 5) gives premier 1 and
  // dernier min(6, 2) = 2, so it returns the bytes from 2 to 3, which is "1".
  const std::size_t dernier = std::min(premier + nb, nbCaracteres);
  return ligne_.substr(octets_[premier], octets_[dernier] - octets_[premier]);
}

bool TColonnes::EstBlanche() const {
  for (char c : ligne_)
    if (c != ' ' && c != '\t') return false;
  return true;
}

std::optional<std::string> FormatColonne(double valeur, std::string_view motif, bool simple) {
  if (!EstFini(valeur, simple)) return std::nullopt;
  const std::size_t largeur = motif.size();
  std::string s = FormatNombre(valeur, motif, simple);
  if (!s.empty() && s[0] == '-' && motif.size() > 1 && motif[0] == '0') {
    // The sign takes the place of a leading zero so the column keeps its width.
    s = FormatNombre(valeur, motif.substr(1), simple);
  }
  // Any result that is not exactly the picture's width is refused, so a value never shifts the
  // next columns.
  if (s.size() != largeur) return std::nullopt;
  return s;
}

float CSng(double valeur) {
  // NaN is refused as well as anything beyond the float range, so no infinity reaches the caller.
  if (std::isnan(valeur) || std::fabs(valeur) > FLT_MAX) throw ErreurDepassement("Dépassement de capacité");
  return static_cast<float>(valeur);
}

double CDbl(double valeur) {
  if (!std::isfinite(valeur)) throw ErreurDepassement("Dépassement de capacité");
  return valeur;
}

std::string TexteNumerosLignes(const std::vector<int32_t>& numeros) {
  constexpr std::size_t kMontres = 20;
  std::string s;
  for (std::size_t i = 0; i < numeros.size() && i < kMontres; ++i) {
    if (i > 0) s += ", ";
    s += std::to_string(numeros[i]);
  }
  // With 25 numbers, only the first 20 are listed and then ", ... (25 lignes)" is added.
  if (numeros.size() > kMontres) s += ", ... (" + std::to_string(numeros.size()) + " lignes)";
  return s;
}

std::string TexteValeurTropGrande(const std::vector<int32_t>& numeros) {
  return "valeur trop grande pour son champ : " + TexteNumerosLignes(numeros);
}

void RetireMarqueOrdreOctets(std::vector<std::string>& lignes) {
  static constexpr std::string_view kMarque = "\xEF\xBB\xBF";
  // Only the first line can carry the mark, and only its three leading bytes are removed.
  if (!lignes.empty() && lignes[0].starts_with(kMarque)) lignes[0].erase(0, kMarque.size());
}

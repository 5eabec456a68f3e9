/*
 * Text and number conversions for the program's files, all on UTF-8 strings. It encodes and
 * decodes UTF-8, converts to and from Windows-1252, takes substrings by character count, trims
 * blanks and reads a file as lines. Character positions become byte offsets by walking the lengths
 * of the UTF-8 sequences. Val picks the leading number out of a text and reads it through
 * LitDecimalPoint, whatever the locale. FormatNombre and TexteGeneral both start from Decompose,
 * which rounds the binary value once to 15 significant digits, or 7 for a single.
 */
#include "platform/texte.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

#include "platform/fichier_sortie.h"

namespace {

// Bytes 0x80..0x9F of Windows-1252; 0 where the code page defines nothing.
constexpr std::array<char32_t, 32> kCp1252Haut = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Length of the UTF-8 sequence starting with byte b (1 for a stray byte,
// so a broken text still advances).
std::size_t LongueurSequence(unsigned char b) {
  // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start sequences of 2, 3 and 4 bytes; continuation
  // bytes and invalid leads count as 1.
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

// Byte offset of the character nCar places in, counting from 0; a count past the end gives
// s.size(). A sequence cut short by the end is clamped, so i never passes the size.
std::size_t OctetDuCaractere(std::string_view s, std::size_t nCar) {
  std::size_t i = 0;
  while (nCar > 0 && i < s.size()) {
    i += std::min(LongueurSequence(static_cast<unsigned char>(s[i])), s.size() - i);
    --nCar;
  }
  return i;
}

}  // namespace

// Appends c as 1 to 4 bytes according to its range. For example, U+00E9 gives 0xC0|(0xE9>>6) =
// 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void AjouteUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Reads the character at byte i and moves i past it. A single byte, or a sequence that runs past
// the end, is returned as that byte's value and i moves by one; continuation bytes are not checked
// here.
char32_t DecodeCaractere(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = LongueurSequence(b);
  if (n == 1 || i + n > s.size()) {
    ++i;
    return b;
  }
  // The mask keeps the lead byte's payload bits: for n = 2 it is 0xFF >> 3 = 0x1F, the five low
  // bits.
  char32_t c = b & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += n;
  return c;
}

// Each byte becomes one character. Bytes below 0x80 and from 0xA0 to 0xFF keep their value as code
// point; 0x80 to 0x9F go through the table, and its holes become U+FFFD. The reserve allows for
// the extra bytes that non-ASCII characters take.
std::string Cp1252VersUtf8(std::string_view octets) {
  std::string s;
  s.reserve(octets.size() + octets.size() / 8);
  for (char o : octets) {
    const auto b = static_cast<unsigned char>(o);
    char32_t c = b;
    if (b >= 0x80 && b < 0xA0) {
      c = kCp1252Haut[b - 0x80];
      if (c == 0) c = 0xFFFD;
    }
    AjouteUtf8(s, c);
  }
  return s;
}

// Reverse mapping. Code points below 0x80 or from 0xA0 to 0xFF give one byte each; any other is
// searched for in the table and written as '?' when absent, which sets *perte if a pointer was
// given. Nothing here resets *perte to false, so the caller clears it beforehand.
std::string Utf8VersCp1252(std::string_view texte, bool* perte) {
  std::string s;
  s.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) {
    const char32_t c = DecodeCaractere(texte, i);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      s += static_cast<char>(c);
      continue;
    }
    char octet = '?';
    bool trouve = false;
    for (std::size_t k = 0; k < kCp1252Haut.size(); ++k) {
      if (kCp1252Haut[k] != 0 && kCp1252Haut[k] == c) {
        octet = static_cast<char>(0x80 + k);
        trouve = true;
        break;
      }
    }
    if (!trouve && perte) *perte = true;
    s += octet;
  }
  return s;
}

// Strict check. It rejects a stray continuation byte or an invalid lead, a truncated sequence and
// a bad continuation byte. It also rejects an overlong form, whose value is below the minimum for
// its length (e.g. C0 80 decodes to 0), values past U+10FFFF and surrogates.
bool EstUtf8Valide(std::string_view o) {
  std::size_t i = 0;
  while (i < o.size()) {
    const auto b = static_cast<unsigned char>(o[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t n;
    char32_t min;
    if ((b & 0xE0) == 0xC0) {
      n = 2;
      min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      n = 3;
      min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      n = 4;
      min = 0x10000;
    } else {
      return false;
    }
    if (i + n > o.size()) return false;
    char32_t c = b & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) {
      const auto s = static_cast<unsigned char>(o[i + k]);
      if ((s & 0xC0) != 0x80) return false;
      c = (c << 6) | (s & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

// Counts characters by lead-byte lengths without validating them; a truncated final sequence
// counts as one.
std::size_t NbCaracteres(std::string_view texte) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < texte.size();) {
    i += LongueurSequence(static_cast<unsigned char>(texte[i]));
    ++n;
  }
  return n;
}

// Takes nb characters starting at character debut, counted from 1; a debut of 0 is taken as 1, and
// positions past the end give a shorter or empty result. For example, ("été", 2, 1) skips the 2
// bytes of é and returns "t".
std::string SousChaine(std::string_view texte, std::size_t debut, std::size_t nb) {
  if (debut < 1) debut = 1;
  const std::size_t a = OctetDuCaractere(texte, debut - 1);
  const std::size_t b = a + OctetDuCaractere(texte.substr(a), nb);
  return std::string(texte.substr(a, b - a));
}

std::string Gauche(std::string_view texte, std::size_t nb) { return SousChaine(texte, 1, nb); }

// Gives exactly nb characters, truncating or padding with spaces on the right, counted in
// characters and not bytes. For example, ("é", 3) gives "é" and two spaces, which is 4 bytes.
std::string TexteFixe(std::string_view texte, std::size_t nb) {
  std::string s = Gauche(texte, nb);
  const std::size_t n = NbCaracteres(s);
  if (n < nb) s.append(nb - n, ' ');
  return s;
}

// Only spaces and tabs are trimmed; line breaks stay.
std::string SansBlancsFin(std::string_view texte) {
  std::size_t n = texte.size();
  while (n > 0 && (texte[n - 1] == ' ' || texte[n - 1] == '\t')) --n;
  return std::string(texte.substr(0, n));
}

std::string SansBlancs(std::string_view texte) {
  std::size_t a = 0;
  while (a < texte.size() && (texte[a] == ' ' || texte[a] == '\t')) ++a;
  return SansBlancsFin(texte.substr(a));
}

// Reads the whole stream in 64 KiB blocks, and the last partial read still appends its gcount
// bytes. Reaching the end of the file is the normal stop; false comes only from a hard stream
// error.
bool LitOctets(std::istream& f, std::string& octets) {
  octets.clear();
  char tampon[1 << 16];
  while (f.read(tampon, sizeof tampon) || f.gcount() > 0) octets.append(tampon, static_cast<std::size_t>(f.gcount()));
  return !f.bad();
}

// Decodes the file as UTF-8 when its bytes are valid UTF-8, and as Windows-1252 otherwise. It then
// splits on '\n', dropping one '\r' before each break. A final break adds no empty line, "a\n\nb"
// gives a, an empty line and b, and an empty file gives no lines. On an open or read failure it
// returns false and leaves lignes untouched.
bool LitLignesFichier(const std::string& chemin, std::vector<std::string>& lignes) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  std::string octets;
  if (!LitOctets(f, octets)) return false;
  const std::string texte = EstUtf8Valide(octets) ? std::move(octets) : Cp1252VersUtf8(octets);
  lignes.clear();
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::size_t finLigne = fin;
    if (finLigne > debut && texte[finLigne - 1] == '\r') --finLigne;
    lignes.emplace_back(texte.substr(debut, finLigne - debut));
    debut = fin + 1;
  }
  return true;
}

// Overload that drops the reason reported by the three-argument form.
bool EcritLignesFichier(const std::string& chemin, const std::vector<std::string>& lignes) {
  std::string raison;
  return EcritLignesFichier(chemin, lignes, raison);
}

namespace {

// The files' decimal separator is "." whatever the user's regional settings:
// std::from_chars ignores LC_NUMERIC, which the Qt program takes from the
// environment. A value past the double's range reads as strtod gives it
// (an infinity, or zero when too small).
double LitDecimalPoint(const std::string& nombre) {
  const char* debut = nombre.data();
  const char* fin = debut + nombre.size();
  // The sign is taken off before from_chars, which does not accept a leading '+', and is put back
  // on the result.
  const bool negatif = debut != fin && *debut == '-';
  if (debut != fin && (*debut == '+' || *debut == '-')) ++debut;
  double valeur = 0.0;
  // When the text does not parse, valeur stays 0.
  const auto [p, ec] = std::from_chars(debut, fin, valeur, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Order of magnitude of the first significant digit decides overflow or underflow.
    long ordre = 0;
    bool apresPoint = false, significatif = false;
    const char* c = debut;
    for (; c != fin && *c != 'e'; ++c) {
      if (*c == '.') {
        apresPoint = true;
      } else if (!significatif) {
        if (*c != '0') significatif = true;
        if (apresPoint && !significatif) --ordre;
        if (!apresPoint && significatif) ++ordre;
      } else if (!apresPoint) {
        ++ordre;
      }
    }
    long exposant = 0;
    if (c != fin) {
      ++c;
      const bool expNegatif = c != fin && *c == '-';
      if (c != fin && (*c == '+' || *c == '-')) ++c;
      // The exponent is capped at 100000 so that a long run of digits cannot overflow the long.
      for (; c != fin; ++c) exposant = std::min(exposant * 10 + (*c - '0'), 100000L);
      if (expNegatif) exposant = -exposant;
    }
    valeur = ordre + exposant > 0 ? HUGE_VAL : 0.0;
  }
  return negatif ? -valeur : valeur;
}

}  // namespace

// First removes blanks anywhere in the text, then reads the leading number: an optional sign,
// digits with at most one point, then an optional exponent after E, e, D or d. Whatever follows is
// ignored, and a text with no digit gives 0. For example, " 1 2.5D3x" becomes "12.5e3", which is
// 12500.
double Val(std::string_view texte) {
  std::string s;
  s.reserve(texte.size());
  for (char c : texte)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  std::size_t i = 0;
  std::string nombre;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) nombre += s[i++];
  bool chiffres = false, point = false;
  while (i < s.size()) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      nombre += c;
      chiffres = true;
    } else if (c == '.' && !point) {
      nombre += c;
      point = true;
    } else {
      break;
    }
    ++i;
  }
  // A lone sign or point, with no digit, reads as 0.
  if (!chiffres) return 0.0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exposant = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exposant += s[j++];
    bool chiffresExp = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      exposant += s[j++];
      chiffresExp = true;
    }
    // An exponent letter with no digits after it is ignored, so "3e" reads as 3.
    if (chiffresExp) nombre += exposant;
  }
  return LitDecimalPoint(nombre);
}

// For a single, a finite double beyond the float maximum also counts as not finite.
bool EstFini(double valeur, bool simple) {
  if (!std::isfinite(valeur)) return false;
  return !simple || std::fabs(valeur) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Nullopt only for a value that is infinite or beyond single range; a text with no number gives 0,
// not nullopt.
std::optional<double> ValSaisie(std::string_view texte, bool simple) {
  const double valeur = Val(texte);
  if (!EstFini(valeur, simple)) return std::nullopt;
  return valeur;
}

double ArrondiPair(double valeur) {
  // The default rounding mode rounds a half to the even neighbour.
  return std::nearbyint(valeur);
}

// Rounds half to even, then throws outside the int16_t range; NaN fails both comparisons and so
// throws too. For example, 2.5 gives 2 and 3.5 gives 4, while 32767.5 rounds to 32768 and throws.
int16_t CInt(double valeur) {
  const double r = ArrondiPair(valeur);
  if (!(r >= -32768.0 && r <= 32767.0)) throw ErreurDepassement("Dépassement de capacité");
  return static_cast<int16_t>(r);
}

// Same for int32_t: -2147483648.5 rounds to the even -2147483648 and is kept.
int32_t CLng(double valeur) {
  const double r = ArrondiPair(valeur);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw ErreurDepassement("Dépassement de capacité");
  return static_cast<int32_t>(r);
}

namespace {

// Decimal digits and exponent of a value as the general number text shows
// it: the binary value rounded once to 15 significant digits (7 for a
// single). Pictures round these digits again, never the shortest exact
// text: 40/9 is 4.44444444444444464..., whose shortest text ends in ...445
// although the value lies below the half.
struct TDecimal {
  // The sign is kept apart, so chiffres hold only the magnitude.
  bool negatif = false;
  std::string chiffres;  // no leading zeros; empty for zero
  int exposant = 0;      // value = 0.chiffres x 10^exposant
};

// Zero, infinities, NaN and, for a single, values beyond float range give the empty decimal, which
// means zero. Otherwise to_chars writes 15 significant digits in scientific form, or 7 for a
// single after the value is made a float. For example, 1.25 becomes "1.25000000000000e+00", then
// chiffres "125" once the trailing zeros go, with exposant 1.
TDecimal Decompose(double valeur, bool simple) {
  TDecimal d;
  // A double beyond single precision is no number once made single.
  if (valeur == 0.0 || !EstFini(valeur, simple)) return d;
  d.negatif = valeur < 0;
  char tampon[64];
  std::to_chars_result r;
  if (simple)
    r = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(static_cast<float>(valeur)),
                      std::chars_format::scientific, 6);
  else
    r = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(valeur), std::chars_format::scientific, 14);
  const std::string_view s(tampon, static_cast<std::size_t>(r.ptr - tampon));
  const auto e = s.find('e');
  for (char c : s.substr(0, e))
    if (c != '.') d.chiffres += c;
  int exp10 = 0;
  const std::string_view exposant = s.substr(e + 1);
  // to_chars writes a signed exponent, and from_chars does not take a '+', so the '+' is skipped.
  std::from_chars(exposant.data() + (exposant.front() == '+' ? 1 : 0), exposant.data() + exposant.size(), exp10);
  d.exposant = exp10 + 1;
  while (!d.chiffres.empty() && d.chiffres.back() == '0') d.chiffres.pop_back();
  return d;
}

// Rounds the digits to `garde` digits, a half away from zero.
void ArrondiChiffres(TDecimal& d, int garde) {
  if (garde < 0) {
    d.chiffres.clear();
    return;
  }
  if (static_cast<int>(d.chiffres.size()) <= garde) return;
  const bool monte = d.chiffres[garde] >= '5';
  d.chiffres.resize(garde);
  if (monte) {
    int k = garde - 1;
    while (k >= 0 && d.chiffres[k] == '9') {
      d.chiffres[k] = '0';
      --k;
    }
    if (k < 0) {
      d.chiffres.insert(d.chiffres.begin(), '1');
      d.exposant += 1;
      d.chiffres.pop_back();
      if (garde == 0) d.chiffres = "1";
    } else {
      d.chiffres[k] += 1;
    }
  }
  while (!d.chiffres.empty() && d.chiffres.back() == '0') d.chiffres.pop_back();
}

}  // namespace

// The characters before the point give the minimum number of integer digits, padded with zeros,
// and those after it the exact number of decimals; only their counts matter, not which characters
// they are. For example, 3.14159 with "00.00": the digits are cut to "314" and the result is
// "03.14".
std::string FormatNombre(double valeur, std::string_view motif, bool simple) {
  const auto point = motif.find('.');
  const int entiers = static_cast<int>(point == std::string_view::npos ? motif.size() : point);
  const int decimales = point == std::string_view::npos ? 0 : static_cast<int>(motif.size() - point - 1);
  TDecimal d = Decompose(valeur, simple);
  // Keep the digits down to the last decimal of the picture.
  const int garde = d.exposant + decimales;
  // Here every digit lies below the last decimal, so the result is 0 or one unit of that decimal.
  // For example, 0.006 with "0.00" has exposant -2 and garde 0; its first digit, 6, rounds up to
  // "0.01".
  if (garde <= 0) {
    // Value below half of the last decimal unless it rounds up to it.
    const bool monte = garde == 0 && !d.chiffres.empty() && d.chiffres[0] >= '5';
    d.chiffres = monte ? "1" : "";
    // Puts that single digit at the last decimal: 0.1 × 10^(1 - decimales) is exactly one unit of
    // it.
    d.exposant = -decimales + 1;
  } else {
    ArrondiChiffres(d, garde);
  }
  // Digits at positions: integer part then decimals.
  std::string entier, frac;
  const int n = static_cast<int>(d.chiffres.size());
  for (int p = 0; p < d.exposant; ++p) entier += p < n ? d.chiffres[p] : '0';
  for (int q = 0; q < decimales; ++q) {
    const int p = d.exposant + q;
    frac += (p >= 0 && p < n) ? d.chiffres[p] : '0';
  }
  if (static_cast<int>(entier.size()) < entiers) entier.insert(0, entiers - entier.size(), '0');
  // A value that rounds to zero loses its sign, so -0.001 with "0.00" gives "0.00", not "-0.00".
  const bool nul = d.chiffres.empty();
  std::string s = (d.negatif && !nul) ? "-" : "";
  s += entier;
  if (decimales > 0) s += "." + frac;
  return s;
}

// General form with up to 15 significant digits, or 7 for a single, with the separator given and
// an optional 0 before a bare fraction. Scientific notation is used when the leading digit's
// exponent is below -4 or at least the precision. For example, 12345678 as a single gives
// "1.234568E+07", and 0.00001 gives "1E-05".
std::string TexteGeneral(double valeur, bool simple, char separateur, bool zeroInitial) {
  if (valeur == 0.0) return "0";
  // No digits to show: a word, never a bare separator that would read back as 0.
  if (std::isnan(valeur)) return "indéfini";
  if (!EstFini(valeur, simple)) return valeur < 0 ? "-infini" : "infini";
  const int precision = simple ? 7 : 15;
  const TDecimal d = Decompose(valeur, simple);
  const int e = d.exposant - 1;  // exponent of the leading digit
  std::string s = d.negatif ? "-" : "";
  if (e < -4 || e >= precision) {
    s += d.chiffres[0];
    if (d.chiffres.size() > 1) {
      s += separateur;
      s += d.chiffres.substr(1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    s += exp;
    return s;
  }
  const int n = static_cast<int>(d.chiffres.size());
  // For a value below 1, the separator is followed by -e-1 zeros and then the digits. For example,
  // 0.05 gives ".05", or "0.05" with zeroInitial.
  if (e < 0) {
    if (zeroInitial) s += '0';
    s += separateur;
    s.append(-e - 1, '0');
    s += d.chiffres;
    return s;
  }
  // Integer digits past the significant ones are written as zeros: 1.5E14 as a double gives "15"
  // followed by 13 zeros.
  for (int p = 0; p <= e; ++p) s += p < n ? d.chiffres[p] : '0';
  if (n > e + 1) {
    s += separateur;
    s += d.chiffres.substr(e + 1);
  }
  return s;
}

// A value that is not negative gets a space where a minus sign would stand, so zero gives " 0".
std::string StrSimple(float valeur) {
  const std::string t = TexteGeneral(valeur, true, '.', false);
  return valeur >= 0 ? " " + t : t;
}

// Same as StrSimple, but with the 15 digits of a double.
std::string StrDouble(double valeur) {
  const std::string t = TexteGeneral(valeur, false, '.', false);
  return valeur >= 0 ? " " + t : t;
}

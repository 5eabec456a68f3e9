// Text and number conventions of the data files: Windows-1252 on disk,
// UTF-8 in memory, fixed columns counted in characters, numbers read and
// written as the data files already hold them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// ---- Encodings ----------------------------------------------------------

// Every byte becomes its character; the five bytes 1252 leaves undefined
// become U+FFFD.
std::string Cp1252VersUtf8(std::string_view octets);

// Characters 1252 cannot hold become '?'; `perte` (when given) is set true.
std::string Utf8VersCp1252(std::string_view texte, bool* perte = nullptr);

bool EstUtf8Valide(std::string_view octets);

// One character of a UTF-8 text: appended, or read at i (i moves past it).
void AjouteUtf8(std::string& s, char32_t c);
char32_t DecodeCaractere(std::string_view s, std::size_t& i);

// ---- Characters of a UTF-8 text ------------------------------------------

std::size_t NbCaracteres(std::string_view texte);

// Characters [debut, debut + nb) with debut counted from 1, as the column
// tables count; short texts give what there is.
std::string SousChaine(std::string_view texte, std::size_t debut, std::size_t nb);
std::string Gauche(std::string_view texte, std::size_t nb);

// Cut or blank-pad to exactly nb characters.
std::string TexteFixe(std::string_view texte, std::size_t nb);

std::string SansBlancsFin(std::string_view texte);
std::string SansBlancs(std::string_view texte);  // both ends

// ---- Reading and writing text files ------------------------------------------

// The whole rest of an open stream. A lack of memory raises std::bad_alloc
// rather than ending the text early, as a stream copy would; false when
// the stream fails.
bool LitOctets(std::istream& f, std::string& octets);

// Reads a whole text file into lines (UTF-8). A file that is valid UTF-8 is
// taken as UTF-8 (made on Linux); any other as Windows-1252. CR LF and LF
// both end a line; a last line without an end is kept. Returns false when
// the file cannot be opened or read.
bool LitLignesFichier(const std::string& chemin, std::vector<std::string>& lignes);

// Writes lines in Windows-1252 with CR LF, through a temporary file in the
// same folder renamed over the target, so a failed write leaves the old
// file untouched. Returns false on any failure (nothing half-written).
bool EcritLignesFichier(const std::string& chemin, const std::vector<std::string>& lignes);

// ---- Numbers -------------------------------------------------------------

// Reads a number the way the data files are read: blanks, tabs and line
// feeds are ignored wherever they stand; optional sign, digits with at most
// one period, optional exponent (E or D, signed whole number); stops at the
// first other character; no digits gives 0.
double Val(std::string_view texte);

// Raised when a value does not fit the integer field it is read into.
struct ErreurDepassement : std::overflow_error {
  using std::overflow_error::overflow_error;
};

// A number that has digits: finite, and within single precision when
// `simple` says it is stored in one.
bool EstFini(double valeur, bool simple = false);

// A number typed in a box, read by its leading number as Val reads it,
// kept only when the field that takes it can hold it (`simple`: a single
// precision field): nothing for 1e39 in a single or 1e309 anywhere, which
// would be stored as an infinity that no file can hold and no drawing can
// place.
std::optional<double> ValSaisie(std::string_view texte, bool simple);

// Round to the nearest whole number, a half to the even neighbour.
double ArrondiPair(double valeur);
int16_t CInt(double valeur);   // throws ErreurDepassement outside -32768..32767
int32_t CLng(double valeur);   // throws ErreurDepassement outside 32-bit

// Zero-padded picture such as "0000000000", "0000.000", "0000.00000":
// at least as many integer digits as zeros before the period, exactly as
// many decimals as after it, a half rounded away from zero on the value's
// general text (15 significant digits, 7 when `simple` says the value is
// single precision; what lies beyond them is written as zeros), a minus
// sign in front of negative values.
std::string FormatNombre(double valeur, std::string_view motif, bool simple = false);

// The general form: 7 significant digits for single precision, 15 for
// double, no trailing zeros, scientific form ("1E+15", "1.5E-07") outside
// the plain range. With `zeroInitial` false a value below 1 has no zero
// before the period (".25"), as Str writes it. A value without digits
// (infinite, or beyond single precision when `simple`) is "infini" or
// "-infini", a not-a-number "indéfini": the writers refuse such values and
// name them with these words.
std::string TexteGeneral(double valeur, bool simple, char separateur = '.', bool zeroInitial = true);

// Str: the general form with a leading blank for a non-negative number.
std::string StrSimple(float valeur);
std::string StrDouble(double valeur);

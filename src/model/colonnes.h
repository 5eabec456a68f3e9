// Fixed-column fields of the data files: cutting a line into fields by
// character columns, writing a number into a column of fixed width, and the
// short lists of line numbers that the readers' messages give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A line seen by character columns. Files are mostly plain ASCII, where a
// column is a byte; other lines get a table of character offsets, built
// once per line and reused from line to line.
class TColonnes {
 public:
  void Fixe(std::string_view ligne);
  // Characters [debut, debut + nb), debut counted from 1; a short line gives
  // a short or empty field.
  std::string_view Champ(std::size_t debut, std::size_t nb) const;
  bool EstBlanche() const;

 private:
  std::string_view ligne_;
  bool ascii_ = true;
  std::vector<std::size_t> octets_;  // byte offset of each character, then the end
};

// The value through the zero-padded picture, exactly as wide as the
// picture: a negative value gives up one leading zero to its sign
// ("-012.346" for "0000.000"). Empty when the value cannot be written in
// that width (or is not a finite number).
std::optional<std::string> FormatColonne(double valeur, std::string_view motif, bool simple = false);

// Single precision from a file; throws ErreurDepassement beyond its range.
float CSng(double valeur);
// Double precision from a file; throws ErreurDepassement when the text
// gave no finite number (an exponent such as 1e999).
double CDbl(double valeur);

// "3, 7, 12", cut after the first twenty with the total count.
std::string TexteNumerosLignes(const std::vector<int32_t>& numeros);

// The cause the readers give for the lines whose number is not finite or
// does not fit its field: "valeur trop grande pour son champ : 3, 7".
std::string TexteValeurTropGrande(const std::vector<int32_t>& numeros);

// A file made on Linux may start with a byte-order mark, which would shift
// the columns of its first line.
void RetireMarqueOrdreOctets(std::vector<std::string>& lignes);

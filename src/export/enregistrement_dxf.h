// The text of the DXF files: a record is a run of group codes and values,
// each followed by a bare carriage return, the last by CR LF, written in one
// go; numbers in the general form with a period whatever the locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class TFichierSortie;

// Writes one record: the elements (UTF-8 in memory, Windows-1252 on disk)
// joined by CR, then CR LF.
void EcritEnregistrementDXF(TFichierSortie& f, std::initializer_list<std::string_view> elements);

// Builds a long record element by element, for the writers whose records
// hold a variable number of entities.
class TEnregistrementDXF {
 public:
  TEnregistrementDXF& operator<<(std::string_view element);
  void Ecrit(TFichierSortie& f);
  // The record's text without its final CR LF.
  const std::string& Texte() const { return texte_; }

 private:
  std::string texte_;
  bool vide_ = true;
};

// The general form: 15 significant digits for a double, 7 for a single,
// whole values without a decimal point.
std::string NombreDXF(double valeur);
std::string SimpleDXF(float valeur);
// The names' rotation: a blank before a value that is not negative, no 0
// before the decimal point.
std::string AngleDXF(double valeur);

// A layer number read from a grid cell: the number at the start of the text
// rounded, halves to the even neighbour. False when it does not fit 16 bits.
bool LitPlanDXF(const std::string& cellule, int16_t& plan);

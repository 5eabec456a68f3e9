/*
 * Builds DXF records element by element, separating the elements with CR, and writes each record
 * as one Windows-1252 line. It also formats numbers and reads layer numbers.
 */
#include "export/enregistrement_dxf.h"

#include "platform/fichier_sortie.h"
#include "platform/texte.h"

void EcritEnregistrementDXF(TFichierSortie& f, std::initializer_list<std::string_view> elements) {
  TEnregistrementDXF r;
  for (std::string_view e : elements) r << e;
  r.Ecrit(f);
}

TEnregistrementDXF& TEnregistrementDXF::operator<<(std::string_view element) {
  // An empty element (an empty layer name) still takes its line.
  if (!vide_) texte_ += '\r';
  texte_ += element;
  vide_ = false;
  return *this;
}

// Resets, so the same builder can take another record.
void TEnregistrementDXF::Ecrit(TFichierSortie& f) {
  f.LigneOctets(Utf8VersCp1252(texte_));
  texte_.clear();
  vide_ = true;
}

std::string NombreDXF(double valeur) { return TexteGeneral(valeur, false); }
std::string SimpleDXF(float valeur) { return TexteGeneral(valeur, true); }
std::string AngleDXF(double valeur) { return StrDouble(valeur); }

bool LitPlanDXF(const std::string& cellule, int16_t& plan) {
  const double v = ArrondiPair(Val(cellule));
  // A NaN reading fails this test too, as do values outside the int16 range.
  if (!(v >= -32768 && v <= 32767)) return false;
  plan = static_cast<int16_t>(v);
  return true;
}

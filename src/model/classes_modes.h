// Classes of transport modes (timetabled, permanent, rail, urban, air,
// walking), the mode of a path made of two parts, the minimum connection
// between two services, the modal-sequence letter and the time/distance
// conversions at a mode's speed.
//
// A mode code is any number compared by value with the current codes of
// the mode records and with the path-mode codes of the model (CheminFer ...),
// so a changed path-mode setting changes the classes at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TModele;

bool EstModeHoraire(const TModele& m, double mode);
bool EstModeHoraireOuChemin(const TModele& m, double mode);
bool EstModePermanent(const TModele& m, double mode);
bool EstModeFer(const TModele& m, double mode);
bool EstModeUrbain(const TModele& m, double mode);
bool EstModeAerien(const TModele& m, double mode);
bool EstModeMarche(const TModele& m, double mode);

// The mode of a path made of a part of mode1 followed by a part of mode2.
int16_t CombineModes(const TModele& m, double mode1, double mode2);

// A connection minimum as its options box holds it, in minutes. The box
// is read afresh at each call, so that a change in the dialog applies to
// the next connection judged; a negative minimum, which a settings file
// written by hand may hold, reads as none.
double LitMinimumConnexion(const std::string& texteBoite);

// Whether a service of mode B can be caught `disponible` minutes after a
// service of mode A; mode 0 is the start or the end of a path. Not
// symmetric: an air connection is judged on the mode caught.
bool EstCorrespondancePossible(const TModele& m, double disponible, double modeA, double modeB);

// The same classes and rule for the modes the arcs carry, read once for a
// run that tests many arcs under settings that do not change while it runs
// (the options' minima are read when it is built). Other codes are not
// known to it.
class TReglesModes {
 public:
  explicit TReglesModes(const TModele& m);
  bool EstPermanent(int16_t mode) const { return permanents_[Indice(mode)] != 0; }
  bool CorrespondancePossible(double disponible, int16_t modeA, int16_t modeB) const {
    return disponible >= minima_[classes_[Indice(modeA)]][classes_[Indice(modeB)]];
  }
  // The same for whole minutes between modes of known classes: a minimum is
  // reached by whole minutes from its next whole minute up.
  uint8_t Classe(int16_t mode) const { return classes_[Indice(mode)]; }
  bool CorrespondanceEntiere(int32_t disponible, uint8_t classeA, uint8_t classeB) const {
    return disponible >= minimaEntiers_[classeA][classeB];
  }
  // Below this no connection is possible between any two modes.
  int64_t PlusPetitMinimum() const { return plusPetitMinimum_; }
  // The codes the arcs 1..NbArcs carry, each once, in the order met.
  const std::vector<int16_t>& CodesDesArcs() const { return codesDesArcs_; }

 private:
  static constexpr std::size_t kNbCodes = 65536;
  static std::size_t Indice(int16_t mode) { return static_cast<std::size_t>(mode + 32768); }
  std::vector<uint8_t> classes_, permanents_;
  double minima_[32][32];
  int64_t minimaEntiers_[32][32];
  int64_t plusPetitMinimum_ = 0;
  std::vector<int16_t> codesDesArcs_;
};

// The mode's letter in modal-sequence strings; empty for walking unless the
// options ask to show it. Looks the mode up into ModeTrouve.
std::string DonneLettreSequenceModale(TModele& m, double mode);

// Raises ArcUrbainRencontre for a working arc of an urban road mode.
void MarqueModeUrbain(TModele& m, int32_t indiceArc);

// Kilometres covered in `temps` minutes at the mode's speed. Looks the mode
// up into ModeTrouve; a code no mode carries uses ModeTrouve as it stands.
double ConvertitTempsEnDistance(TModele& m, double temps, double mode);
// The time to cover `distance` km at the mode's speed, as hhmm (130 for
// 1 h 30). Note the order of the arguments. A speed of 0 gives 0.
double ConvertitDistanceEnTemps(TModele& m, double mode, double distance);

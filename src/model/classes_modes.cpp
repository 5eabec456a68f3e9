#include "model/classes_modes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "model/heures.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

// The current code of the mode at a list position: the classes follow the
// records, not fixed numbers.
double Code(const TModele& m, TPositionMode position) { return m.TableModes[position].Code; }

bool EstParmi(const TModele& m, double mode, std::initializer_list<TPositionMode> positions) {
  for (TPositionMode p : positions)
    if (mode == Code(m, p)) return true;
  return false;
}

}  // namespace

// A negative minimum would board a train that left before the traveller
// came, and the searches would go back in time without end.
double LitMinimumConnexion(const std::string& texteBoite) {
  const double minutes = Val(texteBoite);
  return minutes < 0 ? 0 : minutes;
}

bool EstModeHoraire(const TModele& m, double mode) {
  return EstParmi(m, mode,
                  {kModeAvion, kModeTGV220, kModeTGV120, kModeCorail110, kModeAutorail75, kModeBus25, kModeTram45});
}

bool EstModeHoraireOuChemin(const TModele& m, double mode) {
  return EstModeHoraire(m, mode) || mode == m.CheminTemporaire || mode == m.CheminFer || mode == m.CheminBus ||
         mode == m.CheminAir || mode == m.CheminMétro;
}

bool EstModePermanent(const TModele& m, double mode) {
  return EstParmi(m, mode, {kModeMarche3, kModeMarche5, kModeMetro24, kModeBus8, kModeTram18}) ||
         mode == m.CheminMétro || mode == m.CheminPermanent;
}

bool EstModeFer(const TModele& m, double mode) {
  return EstParmi(m, mode, {kModeTGV220, kModeTGV120, kModeCorail110, kModeAutorail75}) || mode == m.CheminFer;
}

bool EstModeUrbain(const TModele& m, double mode) {
  return EstParmi(m, mode, {kModeBus8, kModeBus15, kModeBus25, kModeTram18, kModeTram45}) || mode == m.CheminBus;
}

bool EstModeAerien(const TModele& m, double mode) { return mode == Code(m, kModeAvion) || mode == m.CheminAir; }

bool EstModeMarche(const TModele& m, double mode) { return EstParmi(m, mode, {kModeMarche3, kModeMarche5}); }

int16_t CombineModes(const TModele& m, double mode1, double mode2) {
  if (mode1 == mode2) return static_cast<int16_t>(mode1);
  if (EstModeFer(m, mode1) && EstModeFer(m, mode2)) return m.CheminFer;
  const auto metro = [&](double x) { return x == Code(m, kModeMetro24) || x == m.CheminMétro; };
  if (metro(mode1) && metro(mode2)) return m.CheminMétro;
  const auto bus = [&](double x) { return EstParmi(m, x, {kModeBus8, kModeBus15, kModeBus25}) || x == m.CheminBus; };
  if (bus(mode1) && bus(mode2)) return m.CheminBus;
  // Walking between two parts does not change the path's mode.
  if (EstModeMarche(m, mode1)) return static_cast<int16_t>(mode2);
  if (EstModeMarche(m, mode2)) return static_cast<int16_t>(mode1);
  if (EstModeAerien(m, mode1) && EstModeAerien(m, mode2)) return m.CheminAir;
  if (EstModePermanent(m, mode1) && EstModePermanent(m, mode2)) return m.CheminPermanent;
  return m.CheminTemporaire;
}

namespace {

// What the connection rule reads of a mode.
enum : uint8_t { kAerien = 1, kMarche = 2, kFer = 4, kUrbain = 8, kZero = 16 };

uint8_t ClasseCorrespondance(const TModele& m, double mode) {
  return static_cast<uint8_t>((EstModeAerien(m, mode) ? kAerien : 0) | (EstModeMarche(m, mode) ? kMarche : 0) |
                              (EstModeFer(m, mode) ? kFer : 0) | (EstModeUrbain(m, mode) ? kUrbain : 0) |
                              (mode == 0 ? kZero : 0));
}

enum class TMinimum : uint8_t { Aucun, Air, Fer, Urbain, FerUrbain };

TMinimum MinimumCorrespondance(uint8_t a, uint8_t b) {
  // Boarding a plane needs its check-in time; arriving at the end of a
  // path by plane needs none (only reachable when CheminAir is 0).
  if (b & kAerien) return ((b & kZero) && (a & kAerien)) ? TMinimum::Aucun : TMinimum::Air;
  if ((a & kMarche) || (b & kMarche)) return TMinimum::Aucun;
  if ((a & kFer) && (b & kFer)) return TMinimum::Fer;
  if ((a & kUrbain) && (b & kUrbain)) return TMinimum::Urbain;
  if (((a & kUrbain) && (b & kFer)) || ((a & kFer) && (b & kUrbain))) return TMinimum::FerUrbain;
  if ((a & kZero) || (b & kZero)) return TMinimum::Aucun;
  return TMinimum::FerUrbain;
}

double Minutes(const TOptions& o, TMinimum minimum) {
  switch (minimum) {
    case TMinimum::Aucun: return 0;
    case TMinimum::Air: return LitMinimumConnexion(o.TpsConnexionMinimumAIR);
    case TMinimum::Fer: return LitMinimumConnexion(o.TpsConnexionMinimumFER);
    case TMinimum::Urbain: return LitMinimumConnexion(o.TpsConnexionMinimumUrbain);
    case TMinimum::FerUrbain: return LitMinimumConnexion(o.TpsConnexionMinimumFERUrbain);
  }
  return 0;
}

}  // namespace

bool EstCorrespondancePossible(const TModele& m, double disponible, double modeA, double modeB) {
  return disponible >=
         Minutes(m.Options, MinimumCorrespondance(ClasseCorrespondance(m, modeA), ClasseCorrespondance(m, modeB)));
}

TReglesModes::TReglesModes(const TModele& m) : classes_(kNbCodes), permanents_(kNbCodes) {
  // The codes the arcs carry, arc 0 (no arc) included: the searches ask no
  // other.
  // 1: classed, 2: carried by an arc from 1 on.
  std::vector<uint8_t> vu(kNbCodes);
  auto note = [&](int16_t code, bool surArc) {
    uint8_t& v = vu[Indice(code)];
    if (surArc && !(v & 2)) {
      v |= 2;
      codesDesArcs_.push_back(code);
    }
    if (v & 1) return;
    v |= 1;
    classes_[Indice(code)] = ClasseCorrespondance(m, code);
    permanents_[Indice(code)] = EstModePermanent(m, code) ? 1 : 0;
  };
  for (int32_t a = 0; a <= m.NbArcs && a < static_cast<int32_t>(m.Arcs.size()); ++a)
    note(m.Arcs[static_cast<std::size_t>(a)].Mode, a > 0);
  note(0, false);
  constexpr int64_t kJamais = int64_t{INT32_MAX} + 1;
  plusPetitMinimum_ = kJamais;
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b) {
      const double x = Minutes(m.Options, MinimumCorrespondance(static_cast<uint8_t>(a), static_cast<uint8_t>(b)));
      minima_[a][b] = x;
      // NaN is never reached; the bounds keep the threshold exact for any
      // 32-bit wait.
      const double seuil = std::ceil(x);
      minimaEntiers_[a][b] = !(seuil <= kJamais) ? kJamais
                             : seuil < INT32_MIN ? int64_t{INT32_MIN}
                                                 : static_cast<int64_t>(seuil);
      plusPetitMinimum_ = std::min(plusPetitMinimum_, minimaEntiers_[a][b]);
    }
}

std::string DonneLettreSequenceModale(TModele& m, double mode) {
  if (EstModeMarche(m, mode) && m.Options.IndiqueMarcheAPieds == 0) return "";
  ChercheModeParCode(m, mode, m.ModeTrouve);
  return m.ModeTrouve.SéquenceModale;
}

void MarqueModeUrbain(TModele& m, int32_t indiceArc) {
  // "Artère Urbaine 50 VI", "Boulevard 35 VI" and "Rue 25 VI" by their file
  // codes, whatever the records say.
  const int16_t mode = m.Arcs[static_cast<std::size_t>(indiceArc)].Mode;
  if (mode == 62 || mode == 74 || mode == 75) m.ArcUrbainRencontre = true;
}

double ConvertitTempsEnDistance(TModele& m, double temps, double mode) {
  ChercheModeParCode(m, mode, m.ModeTrouve);
  return temps * m.ModeTrouve.Vitesse / 60.0;
}

double ConvertitDistanceEnTemps(TModele& m, double mode, double distance) {
  ChercheModeParCode(m, mode, m.ModeTrouve);
  const double vitesse = m.ModeTrouve.Vitesse;
  if (vitesse == 0) return 0;
  const double minutes = distance * 60.0 / vitesse;
  // The hhmm conversion counts hours one by one: never hand it infinity.
  if (!std::isfinite(minutes)) return minutes;
  return ConvertitMinutesEnHhmm(minutes);
}

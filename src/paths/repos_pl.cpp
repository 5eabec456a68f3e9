#include "paths/repos_pl.h"

namespace {
constexpr double kBlocConduite = 270;  // driving block
constexpr double kPause = 45;          // break after a first block
constexpr double kRepos = 540;         // rest after a second block
constexpr double kTolerance = 60;      // what may still be driven after a second block without a rest
}  // namespace

double TempsAvecReposPL(double temps) {
  if (temps <= kBlocConduite) return temps;
  double reste = temps;
  double blocs = 0, pauses = 0, repos = 0;
  int blocsDepuisRepos = 0;
  while (reste > kBlocConduite) {
    reste -= kBlocConduite;
    blocs += 1;
    if (blocsDepuisRepos == 1) {
      if (reste > kTolerance) {
        repos += kRepos;
        blocsDepuisRepos = 0;
      } else {
        pauses += kPause;
      }
    } else {
      pauses += kPause;
      blocsDepuisRepos = 1;
    }
  }
  return kBlocConduite * blocs + reste + pauses + repos;
}

// What the fuzz targets share: a fresh model on the scripted platform
// (which answers Yes or OK to every question), its mode speeds as a first
// start gives them, and the input written to a file of this process.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/reseau_test.h"
#include "support/modele_test.h"

struct TModeleFuzz : TModeleTest {
  TModeleFuzz() { FixeVitessesParDefaut(m); }
};

// A folder of this process, kept between inputs.
inline std::string DossierFuzz() {
  static const std::string dossier = [] {
    const auto d = std::filesystem::temp_directory_path() / ("vyrfuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dossier;
}

inline std::string EcritEntree(const std::string& nom, const uint8_t* donnees, std::size_t taille) {
  const std::string chemin = DossierFuzz() + "/" + nom;
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  return chemin;
}

// Files far larger than the readers' real inputs only slow the search down.
inline constexpr std::size_t kTailleMaxEntree = 256 * 1024;

// What every arc that got into the graph must hold, whatever the input:
// numbers its fields can hold.
inline bool ArcAuxNombresFinis(const TArc& a) {
  return std::isfinite(a.Longueur) && std::isfinite(a.Temps) && std::isfinite(a.dblCodeDe) &&
         std::isfinite(a.dblCodeVers);
}

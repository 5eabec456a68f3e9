// Reading back a 50 MB metafile that keeps its handle table full: every pen
// created takes the one free slot, then is deleted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "display/metafichier.h"

namespace {

// Mot writes a 16-bit value low byte first, and Long writes its low word first, so 0x12345678
// becomes 78 56 34 12.
void Mot(std::vector<uint8_t>& o, uint16_t v) {
  o.push_back(static_cast<uint8_t>(v & 0xFF));
  o.push_back(static_cast<uint8_t>(v >> 8));
}
void Long(std::vector<uint8_t>& o, uint32_t v) {
  Mot(o, static_cast<uint16_t>(v & 0xFFFF));
  Mot(o, static_cast<uint16_t>(v >> 16));
}

// A pen record is 8 words: 2 for the size, 1 for the function and 5 for the parameters.
void Stylo(std::vector<uint8_t>& o) {
  Long(o, 8);
  Mot(o, kWmfCreatePenIndirect);
  for (uint16_t w : {0, 1, 0, 0, 0}) Mot(o, w);
}

// 65534 pens fill every slot but the last. Each further pen takes slot 65534, and a 4-word delete
// frees it, until the size reaches octets.
std::vector<uint8_t> MetafichierTablePleine(std::size_t octets) {
  constexpr uint16_t kObjets = 65535;
  TEnTeteMetafichierPlacable p;
  p.droite = 100;
  p.bas = 100;
  p.sommeControle = SommeControleMetafichier(p);
  std::vector<uint8_t> o;
  o.reserve(octets + 64);
  Long(o, p.cle);
  Mot(o, p.metafichier);
  for (int16_t v : {p.gauche, p.haut, p.droite, p.bas}) Mot(o, static_cast<uint16_t>(v));
  Mot(o, p.unitesParPouce);
  Long(o, p.reserve);
  Mot(o, p.sommeControle);
  Mot(o, 1);  // type
  Mot(o, 9);  // header words
  Mot(o, 0x300);
  // Marks the file-size field, which is patched once the length is known.
  const std::size_t tailleMots = o.size();
  Long(o, 0);
  Mot(o, kObjets);
  Long(o, 8);
  Mot(o, 0);
  for (uint16_t i = 0; i + 1 < kObjets; ++i) Stylo(o);
  while (o.size() < octets) {
    Stylo(o);
    Long(o, 4);
    Mot(o, kWmfDeleteObject);
    Mot(o, kObjets - 1);
  }
  Long(o, 3);
  Mot(o, kWmfFin);
  // The size is counted in words, not counting the 22-byte placeable header.
  const auto mots = static_cast<uint32_t>((o.size() - 22) / 2);
  for (int k = 0; k < 4; ++k) o[tailleMots + k] = static_cast<uint8_t>(mots >> (8 * k));
  return o;
}

}  // namespace

// 50u << 20 is 52428800 bytes, built once before the loop.
static void LectureMetafichierTablePleine(benchmark::State& etat) {
  const std::vector<uint8_t> octets = MetafichierTablePleine(50u << 20);
  for (auto _ : etat) {
    std::string erreur;
    const auto lu = LitMetafichier(octets, &erreur);
    if (!lu) etat.SkipWithError(erreur.c_str());
    benchmark::DoNotOptimize(lu);
  }
}
BENCHMARK(LectureMetafichierTablePleine)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();

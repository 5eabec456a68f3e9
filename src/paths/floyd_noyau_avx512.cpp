// The fast Floyd loops for AVX512 (16 floats per vector).
#include <cstdint>

#include "paths/floyd_noyau.h"

#define NOYAU_NS noyau_avx512
#define NOYAU_LARGEUR 16
#include "paths/floyd_noyau.inc"

TNoyauFloyd NoyauFloydAVX512() {
  return {&noyau_avx512::RelaxeSegment, &noyau_avx512::RelaxeSegmentEtapes, &noyau_avx512::RelaxeSegmentDeux,
          &noyau_avx512::RelaxeSegmentDeuxEtapes, noyau_avx512::W, "AVX512"};
}

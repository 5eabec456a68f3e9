// The fast Floyd loops for AVX2 (8 floats per vector).
#include <cstdint>

#include "paths/floyd_noyau.h"

#define NOYAU_NS noyau_avx2
#define NOYAU_LARGEUR 8
#include "paths/floyd_noyau.inc"

TNoyauFloyd NoyauFloydAVX2() {
  return {&noyau_avx2::RelaxeSegment, &noyau_avx2::RelaxeSegmentEtapes, &noyau_avx2::RelaxeSegmentDeux,
          &noyau_avx2::RelaxeSegmentDeuxEtapes, noyau_avx2::W, "AVX2"};
}

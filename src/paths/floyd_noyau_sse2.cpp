// The fast Floyd loops for SSE2 (4 floats per vector).
#include <cstdint>

#include "paths/floyd_noyau.h"

#define NOYAU_NS noyau_sse2
#define NOYAU_LARGEUR 4
#include "paths/floyd_noyau.inc"

TNoyauFloyd NoyauFloydSSE2() {
  return {&noyau_sse2::RelaxeSegment, &noyau_sse2::RelaxeSegmentEtapes, &noyau_sse2::RelaxeSegmentDeux,
          &noyau_sse2::RelaxeSegmentDeuxEtapes, noyau_sse2::W, "SSE2"};
}

// The arc-value reader on any bytes, then the linking of its records to a
// small graph.
#include "fuzz_commun.h"
#include "model/graphe.h"
#include "thematic/lecture_valeurs.h"
#include "thematic/valeurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  if (taille > kTailleMaxEntree) return 0;
  TModeleFuzz t;
  t.m.NbArcsValMax = 300;
  for (double code : {12.0, 34.0, 34.0}) AjouteNoeud(t.m, "N", code, 0, 0, 0, 0);
  try {
    LitFichierArcValeur1(t.m, EcritEntree("arcs_valeurs.dat", donnees, taille));
    IndexeArcVal1(t.m);
  } catch (const ErreurLectureValeurs&) {
  }
  return 0;
}

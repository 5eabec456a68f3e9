// Loading the settings from any file, twice: the second load reads what the
// first wrote back.
#include "fuzz_commun.h"
#include "model/reglages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  if (taille > kTailleMaxEntree) return 0;
  TModeleFuzz t;
  t.m.Reglages.FichierIni = EcritEntree("vyrzek.ini", donnees, taille);
  ChargeParametres(t.m);
  ChargeParametres(t.m);
  return 0;
}

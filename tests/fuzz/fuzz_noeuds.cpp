// The node-file reader on any bytes.
#include "fuzz_commun.h"
#include "model/fichiers_graphe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  if (taille > kTailleMaxEntree) return 0;
  TModeleFuzz t;
  int32_t nombre = 0;
  // Writes inputs up to kTailleMaxEntree bytes to noeuds.dat and reads them with 200 as the limit.
  LitFichierNoeuds(t.m, EcritEntree("noeuds.dat", donnees, taille), 200, nombre);
  return 0;
}

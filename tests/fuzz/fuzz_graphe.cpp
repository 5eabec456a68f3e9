// The whole load on a pair of files: the input is the node file, a zero
// byte, then the arc file (without a zero byte both are the input).
#include <algorithm>

#include "fuzz_commun.h"
#include "model/chargement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  if (taille > kTailleMaxEntree) return 0;
  const uint8_t* fin = donnees + taille;
  const uint8_t* zero = std::find(donnees, fin, uint8_t{0});
  TModeleFuzz t;
  t.m.NbNoeudsMax = 200;
  t.m.NbArcsMax = 400;
  t.m.FichierNoeuds = EcritEntree("noeuds.dat", donnees, static_cast<std::size_t>(zero - donnees));
  t.m.FichierArcs = zero == fin ? EcritEntree("arcs.dat", donnees, taille)
                                : EcritEntree("arcs.dat", zero + 1, static_cast<std::size_t>(fin - zero - 1));
  ChargeGraphe(t.m);
  return 0;
}

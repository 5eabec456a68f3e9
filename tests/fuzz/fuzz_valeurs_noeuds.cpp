// Opening a node-value file (any of its three layouts) on a small graph:
// reading, values per node, sorting and circle sizes.
#include "display/initialisation.h"
#include "fuzz_commun.h"
#include "model/graphe.h"
#include "thematic/ouverture_valeurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  if (taille > kTailleMaxEntree) return 0;
  TModeleFuzz t;
  InitialiseAffichage(t.m);
  t.m.NbNoeudsMax = 300;
  for (double code : {1.0, 2.0, 2.0, 3.0}) AjouteNoeud(t.m, "N", code, 0, 0, 0, 0);
  OuvreFichierNoeudValeur(t.m, EcritEntree("noeuds_valeurs.dat", donnees, taille));
  return 0;
}

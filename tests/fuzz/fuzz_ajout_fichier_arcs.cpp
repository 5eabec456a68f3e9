// "Ajout de fichier" of the arc editor on any bytes: the file appended to a
// small graph, the node indices found by code, then the minimal-arc matrix
// built on the arcs as the next path search would build it. Every arc that
// got in holds numbers its fields can hold; a file refused adds nothing.
#include <cstdlib>

#include "editing/ajout_fichier_arcs.h"
#include "editing/primitives_graphe.h"
#include "fuzz_commun.h"
#include "model/graphe.h"
#include "paths/arcs_minimaux.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  if (taille > kTailleMaxEntree) return 0;
  TModeleFuzz t;
  TModele& m = t.m;
  m.NbNoeudsMax = 20;
  m.NbArcsMax = 200;
  m.FichierArcs = "arcs.dat";
  // Codes 1, 2 and 2 (a duplicated code on purpose) and one arc already there.
  for (double code : {1.0, 2.0, 2.0}) AjouteNoeud(m, "N", code, 1000, code, code, 0);
  AjouteArc(m, "Arcs", 1, 2, 1, 2, m.ModeRoute70VI().Code, 10, 10, 0, 0, "0000000", 0, 0, 70, 70);
  const int32_t avant = m.NbArcs;
  const auto version = m.VersionGraphe;
  if (AjouteFichierArcs(m, EcritEntree("ajout.dat", donnees, taille))) {
    ImplementeIndicesArcs(m);
  } else if (m.NbArcs != avant || m.VersionGraphe != version) {
    std::abort();  // refused, yet something changed
  }
  for (int32_t i = 1; i <= m.NbArcs; ++i)
    if (!ArcAuxNombresFinis(m.Arcs[i])) std::abort();
  m.Valuation = "Distance";
  PrepareMatriceArcsMinimaux(m);
  return 0;
}

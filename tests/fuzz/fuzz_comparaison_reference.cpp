// "Compare avec" on any bytes as the reference file of routes, for the mode
// code of the first byte (0, 7 or 99), on a small graph of arcs of those
// modes. The indexed search must leave what the plain scan of every arc
// leaves, and every route appended holds numbers its arc can hold.
#include <cstdlib>
#include <string>
#include <vector>

#include "display/trace_arcs.h"
#include "fuzz_commun.h"
#include "model/colonnes.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

void GrapheDeComparaison(TModele& m) {
  m.NbArcsMax = 40;
  const struct {
    double de, vers;
    int16_t mode;
  } arcs[] = {{1, 2, 7}, {2, 3, 7}, {3, 1, 99}, {2, 1, 0}, {4, 4, 7}, {1, 2, 7}};
  m.Arcs.resize(1);
  for (const auto& a : arcs) {
    TArc arc;
    arc.dblCodeDe = a.de, arc.dblCodeVers = a.vers, arc.Mode = a.mode, arc.Longueur = 1, arc.Temps = 1;
    m.Arcs.push_back(arc);
  }
  m.NbArcs = static_cast<int32_t>(m.Arcs.size()) - 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  if (taille < 1 || taille > kTailleMaxEntree) return 0;
  const double codes[] = {0, 7, 99};
  const double code = codes[donnees[0] % 3];
  std::vector<std::string> lignes;
  if (!LitLignesFichier(EcritEntree("reference.dat", donnees + 1, taille - 1), lignes)) return 0;
  RetireMarqueOrdreOctets(lignes);
  TModeleFuzz indexe, simple;
  GrapheDeComparaison(indexe.m);
  GrapheDeComparaison(simple.m);
  const TComparaisonReference a = CompareLignesDeReference(indexe.m, lignes, code, true);
  const TComparaisonReference b = CompareLignesDeReference(simple.m, lignes, code, false);
  if (a.laisses != b.laisses || a.horsLimites != b.horsLimites || indexe.m.NbArcs != simple.m.NbArcs ||
      indexe.m.DessinArcs.MarquesArcs != simple.m.DessinArcs.MarquesArcs)
    std::abort();
  for (int32_t i = 1; i <= indexe.m.NbArcs; ++i) {
    const TArc& x = indexe.m.Arcs[i];
    const TArc& y = simple.m.Arcs[i];
    if (!ArcAuxNombresFinis(x)) std::abort();
    if (x.dblCodeDe != y.dblCodeDe || x.dblCodeVers != y.dblCodeVers || x.Longueur != y.Longueur ||
        x.Temps != y.Temps)
      std::abort();
  }
  return 0;
}

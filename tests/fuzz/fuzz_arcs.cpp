// The arc-file reader on any bytes, its ends linked to a fixed node file.
#include "fuzz_commun.h"
#include "model/fichiers_graphe.h"
#include "platform/texte.h"

namespace {

// Three nodes with the codes 1, 2 and 2: a duplicated code on purpose.
const std::string& FichierNoeudsFixe() {
  static const std::string chemin = [] {
    const std::string c = DossierFuzz() + "/noeuds_fixes.dat";
    std::vector<std::string> lignes;
    for (const char* code : {"0000000001", "0000000002", "0000000002"})
      lignes.push_back(TexteFixe("Ville", 50) + " " + code + " 00001000 0001.000 0002.000 0003.00000");
    EcritLignesFichier(c, lignes);
    return c;
  }();
  return chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  if (taille > kTailleMaxEntree) return 0;
  TModeleFuzz t;
  int32_t nombre = 0;
  if (!LitFichierNoeuds(t.m, FichierNoeudsFixe(), 200, nombre)) return 0;
  LitFichierArcs(t.m, EcritEntree("arcs.dat", donnees, taille), 200, nombre);
  return 0;
}

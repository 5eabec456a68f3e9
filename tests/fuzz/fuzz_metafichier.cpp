// The metafile reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/metafichier.h"

// Copies the bytes into a vector and passes them to the metafile reader. Any error text it reports
// is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  const std::vector<uint8_t> octets(donnees, donnees + taille);
  std::string erreur;
  LitMetafichier(octets, &erreur);
  return 0;
}

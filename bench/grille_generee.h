// The generated grid of the default limits (15000 nodes, 100000 arc lines)
// written to a scratch folder and loaded, as the benchmarks of whole-graph
// commands take it.
#pragma once

#include <filesystem>
#include <string>

#include "../tests/support/reseau_genere.h"
#include "../tests/support/vitesses_modes.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"

#include "plateforme_muette.h"

struct TGrilleGeneree {
  TPlateformeMuette plateforme;
  TModele m{plateforme};
  explicit TGrilleGeneree(const std::string& nomDossier) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / nomDossier;
    fs::create_directories(dossier);
    const TReseauGenere r = EcritReseauGenere(dossier.string(), 15000, 100000);
    InitialiseModes(m);
    FixeVitessesDesNoms(m);
    m.FichierNoeuds = r.FichierNoeuds;
    m.FichierArcs = r.FichierArcs;
    ChargeGraphe(m);
    fs::remove_all(dossier);
  }
};

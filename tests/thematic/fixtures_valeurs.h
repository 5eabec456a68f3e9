// Value files and small graphs for the thematic tests.
#pragma once

#include <string>
#include <vector>

#include "display/initialisation.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

// A fresh model with the display in its start state, as after start-up.
struct TModeleValeurs : TModeleTest {
  TModeleValeurs() { InitialiseAffichage(m); }
};

// A folder of its own for each test; value files are written as the data
// files are: Windows-1252, CR LF.
class TDossierTemp : public TDossierTemporaire {
 public:
  std::string Ecrit(const std::string& nom, const std::vector<std::string>& lignes) const {
    EcritLignesFichier(Fichier(nom), lignes);
    return Fichier(nom);
  }
};

// A line of an arc-value file as the system's writer lays it out.
inline std::string LigneArcVal(double de, const std::string& nomDe, double vers, const std::string& nomVers,
                               const std::string& valeur) {
  return FormatNombre(de, "0000000000") + " " + TexteFixe(nomDe, 16) + " " + FormatNombre(vers, "0000000000") + " " +
         TexteFixe(nomVers, 16) + std::string(7, ' ') + valeur;
}

// A line of a node-value file as the system's writer lays it out; the value
// text is the 41-character field.
inline std::string LigneNoeudVal(double code, const std::string& valeur, const std::string& nom) {
  return FormatNombre(code, "0000000000") + std::string(7, ' ') + valeur + std::string(10, ' ') + TexteFixe(nom, 16);
}

// Nodes with the given codes, named N1, N2, ...
inline void AjouteNoeuds(TModele& m, const std::vector<double>& codes) {
  for (double c : codes) AjouteNoeud(m, "N" + std::to_string(m.NbNoeuds + 1), c, 0, 0, 0, 0);
}

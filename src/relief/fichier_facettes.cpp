/*
 * Loads a facet file into a table of corner-code triples, then turns each code into a node index.
 * LitFichierFacettes builds the table with an unused row 0, so facets run from 1 to
 * NbFacettesFichier. ImplementeFacettes must run after it and after the nodes are loaded: it fills
 * Indice1, Indice2 and Indice3 of every row from one code-to-node map.
 */
#include "relief/fichier_facettes.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "model/colonnes.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"

namespace {

// The number the field begins with, blanks before it allowed, whole.
double Code(const std::string& ligne, std::size_t debut) {
  // SousChaine takes the ten characters of the field, and nearbyint rounds the read value to a
  // whole number, so " 12.6" gives 13.
  return std::nearbyint(Val(SansBlancs(SousChaine(ligne, debut, 10))));
}

}  // namespace

bool LitFichierFacettes(TModele& m, const std::string& chemin) {
  TSablier sablier(m.Plateforme);
  std::vector<std::string> lignes;
  if (!LitLignesFichier(chemin, lignes)) {
    m.Message = "Impossible de lire le fichier : " + chemin;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
    return false;
  }
  RetireMarqueOrdreOctets(lignes);
  // Row 0 is a placeholder, so the first facet read is row 1.
  std::vector<TFacetteFichier> facettes(1);
  facettes.reserve(lignes.size() + 1);
  for (const std::string& ligne : lignes) {
    TFacetteFichier f;
    f.Code1 = Code(ligne, 1);
    f.Code2 = Code(ligne, 12);
    f.Code3 = Code(ligne, 23);
    // A blank or zero closing line carries no facet.
    if (f.Code1 == 0 && f.Code2 == 0 && f.Code3 == 0) continue;
    facettes.push_back(f);
  }
  m.Relief.FacettesFichier = std::move(facettes);
  // The count leaves out row 0, so a file with no facet line gives 0.
  m.Relief.NbFacettesFichier = static_cast<int32_t>(m.Relief.FacettesFichier.size()) - 1;
  return true;
}

void ImplementeFacettes(TModele& m) {
  TRelief& r = m.Relief;
  // The first node bearing each code, as the scan in node order finds it.
  std::unordered_map<double, int32_t> noeuds;
  // try_emplace keeps the first node for each code, so later nodes with the same code are never
  // chosen.
  for (int32_t j = 1; j <= m.NbNoeuds; ++j) noeuds.try_emplace(m.Noeuds[j].Code, j);
  const std::string message = "Implémentation Objet Facettes en cours...";
  TProgressionParPourcent progression(m, r.NbFacettesFichier, message);
  auto indice = [&](double code, int32_t& i) {
    auto it = noeuds.find(code);
    // A code that no node bears leaves that corner's index as the row already held it.
    if (it != noeuds.end()) i = it->second;
  };
  for (int32_t i = 1; i <= r.NbFacettesFichier; ++i) {
    progression.Rapporte(i);
    TFacetteFichier& f = r.FacettesFichier[i];
    indice(f.Code1, f.Indice1);
    indice(f.Code2, f.Indice2);
    indice(f.Code3, f.Indice3);
  }
  // Closes the progress display at its full count.
  AfficheProgression(m, r.NbFacettesFichier, r.NbFacettesFichier, message);
}

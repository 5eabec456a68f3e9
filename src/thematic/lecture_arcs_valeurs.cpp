// Arc-value files: one record per line, no header. The codes and the value
// are taken by columns found on the first line.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/fichiers.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"
#include "thematic/index_codes.h"
#include "thematic/items.h"
#include "thematic/lecture_valeurs.h"

namespace {

struct TColonnes {
  std::size_t debutDe = 0, debutVers = 0, largeur = 0;  // code fields
  std::size_t debutValeur = 0, longueurValeur = 0;
};

bool EstChiffre(char32_t c) { return c >= U'0' && c <= U'9'; }

bool Chiffres(const std::u32string& c, std::size_t debut, std::size_t nb) {
  for (std::size_t k = debut; k < debut + nb; ++k)
    if (!EstChiffre(c[k])) return false;
  return true;
}

// The layout the system's own writer produces: ten-digit codes at 1 and 29,
// 16-character names after them, seven blanks, the value from column 63.
// Tested first, since a digit in the origin name would mislead the search.
bool EstDispositionEcrivain(const std::u32string& c) {
  if (c.size() < 63) return false;
  if (!Chiffres(c, 0, 10) || c[10] != U' ' || c[27] != U' ' || !Chiffres(c, 28, 10) || c[38] != U' ') return false;
  for (std::size_t k = 55; k < 62; ++k)
    if (c[k] != U' ') return false;
  return EstChiffre(c[62]) || c[62] == U'-';
}

// Columns of the last digit of the number found from column `depuis`.
std::size_t FinNombre(const std::u32string& c, std::size_t depuis) {
  std::size_t i = depuis - 1;
  while (i < c.size() && !EstChiffre(c[i])) ++i;
  if (i >= c.size()) throw ErreurLectureValeurs("pas de code sur la première ligne");
  while (i < c.size() && EstChiffre(c[i])) ++i;
  return i;
}

TColonnes TrouveColonnes(const std::string& premiere, int decalageValeur) {
  const std::u32string c = Caracteres(premiere);
  std::size_t e1 = 10, e2 = 38;
  if (!EstDispositionEcrivain(c)) {
    e1 = FinNombre(c, 1);
    e2 = FinNombre(c, e1 + 1);
  }
  TColonnes k;
  k.largeur = 10;
  if (e1 < 10) {
    k.debutDe = 1;
    k.largeur = e1;
  } else {
    k.debutDe = e1 - 9;
  }
  k.debutVers = e2 - k.largeur + 1;
  k.debutValeur = e2 + decalageValeur;
  // Lines up to 9 characters longer than the first are read to their end.
  const long longueur = static_cast<long>(c.size()) - static_cast<long>(k.debutValeur) + 10;
  if (longueur < 0) throw ErreurLectureValeurs("pas de place pour la valeur sur la première ligne");
  k.longueurValeur = static_cast<std::size_t>(longueur);
  return k;
}

// The slot is replaced only by a complete reading: a failure, lack of
// memory included, leaves the values read before.
void LitFichierArcValeur(TModele& m, const std::string& chemin, int decalageValeur, std::vector<TArcValeur>& arcs,
                         int32_t& nb) {
  std::vector<TArcValeur> lus(1);
  int32_t n = 0;
  try {
    std::vector<std::string> lignes;
    if (!LitLignesFichier(chemin, lignes)) throw ErreurLectureValeurs("fichier illisible : " + chemin);
    if (lignes.empty()) throw ErreurLectureValeurs("fichier vide : " + chemin);
    const TColonnes k = TrouveColonnes(lignes[0], decalageValeur);

    // The limit cuts the records; the array holds no more than the file has.
    const int32_t max = m.NbArcsValMax > 0 ? m.NbArcsValMax : 0;
    lus.reserve(std::min<std::size_t>(static_cast<std::size_t>(max), lignes.size()) + 1);
    for (const std::string& ligne : lignes) {
      if (n >= max) break;
      const double valeur = LitValeurArc(SousChaine(ligne, k.debutValeur, k.longueurValeur));
      if (valeur == 0) continue;
      TArcValeur& a = lus.emplace_back();
      ++n;
      a.dblCodeDe = Val(SousChaine(ligne, k.debutDe, k.largeur));
      a.dblCodeVers = Val(SousChaine(ligne, k.debutVers, k.largeur));
      a.Valeur = valeur;
      a.Couleur = RGB(255, 0, 0);
      a.Affiche = true;
    }
  } catch (const std::bad_alloc&) {
    throw ErreurLectureValeurs(MessageMemoireInsuffisante(chemin));
  }
  arcs = std::move(lus);
  nb = n;
}

void IndexeArcVal(TModele& m, std::vector<TArcValeur>& arcs, int32_t nb) {
  static const std::string kMessage = "Implémente les indices par les dblCodeDe...";
  nb = std::min<int32_t>(nb, static_cast<int32_t>(arcs.size()) - 1);
  if (nb > 0 && m.NbNoeuds < 1) throw ErreurLectureValeurs("aucun noeud dans le graphe");
  const TIndexCodes index(m.Noeuds, m.NbNoeuds);
  int32_t nonTrouves = 0;
  for (int32_t i = 1; i <= nb; ++i) {
    AfficheProgression(m, nb, i, kMessage);
    TArcValeur& a = arcs[i];
    // Nodes are visited in index order, both ends tested on each node, and
    // the search stops at the second match: two nodes of one code can take
    // both matches, leaving the other end unlinked.
    const auto de = index.Indices(a.dblCodeDe);
    const auto vers = index.Indices(a.dblCodeVers);
    std::size_t p = 0, q = 0;
    int trouves = 0;
    while (trouves < 2 && (p < de.size() || q < vers.size())) {
      const int32_t j =
          std::min(p < de.size() ? de[p].second : INT32_MAX, q < vers.size() ? vers[q].second : INT32_MAX);
      if (p < de.size() && de[p].second == j) {
        a.IndiceDe = static_cast<int16_t>(j);
        ++trouves;
        ++p;
      }
      if (q < vers.size() && vers[q].second == j) {
        a.IndiceVers = static_cast<int16_t>(j);
        ++trouves;
        ++q;
      }
    }
    if (trouves < 2) ++nonTrouves;
  }
  // An empty slot shows no progress: a bar started at 0 would never end.
  if (nb > 0) AfficheProgression(m, nb, nb, kMessage);
  m.Plateforme.TextePanneau(
      5, "ArcVal : " + std::to_string(nonTrouves) + " non trouvés sur un total de " + std::to_string(nb));
}

}  // namespace

void LitFichierArcValeur1(TModele& m, const std::string& chemin) {
  LitFichierArcValeur(m, chemin, 19, m.Valeurs.ArcsVal1, m.Valeurs.NbArcsVal1);
}

void LitFichierArcValeur2(TModele& m, const std::string& chemin) {
  LitFichierArcValeur(m, chemin, 22, m.Valeurs.ArcsVal2, m.Valeurs.NbArcsVal2);
}

void IndexeArcVal1(TModele& m) { IndexeArcVal(m, m.Valeurs.ArcsVal1, m.Valeurs.NbArcsVal1); }
void IndexeArcVal2(TModele& m) { IndexeArcVal(m, m.Valeurs.ArcsVal2, m.Valeurs.NbArcsVal2); }

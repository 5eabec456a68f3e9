#include "indicators/arcs_minimaux_indicateurs.h"

#include <clocale>
#include <vector>

#include "model/classes_modes.h"
#include "model/fichiers.h"
#include "model/heures.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/memoire.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

const char* const kProgression = "Création de la matrice des arcs minimaux...";
const char* const kMessageEpaisseur =
    "Erreur dans la création de la matrice des arcs minimaux horaires.\n"
    "Cause possible: graphe trop épais (trop d'arcs horaires entre deux noeuds).\n"
    "Essayez d'augmenter l'épaisseur maximale du graphe, dans les options générales";

// The value of an arc under a valuation name; false when it has none (a
// length of 0 has no minutes per km).
bool ValeurArc(const TArc& a, const std::string& valuation, float& v) {
  if (valuation == "Distance") {
    v = a.Longueur;
  } else if (valuation == "Temps") {
    v = a.Temps;
  } else if (valuation == "DistanceEuclidienne") {
    v = a.DistanceEuclidienne;
  } else {
    if (a.Longueur == 0) return false;
    v = a.Temps / a.Longueur;
  }
  return true;
}

bool NoeudValide(const TModele& m, int32_t i) { return i >= 1 && i <= m.NbNoeuds; }

// The result files carry the decimal separator of the user's settings.
std::string AvecSeparateurResultats(std::string texte) {
  const char* point = std::localeconv()->decimal_point;
  const char separateur = point && *point ? *point : '.';
  for (char& c : texte)
    if (c == '.') c = separateur;
  return texte;
}

}  // namespace

namespace {

// The builder's pass over the arcs, into MatArcsMin or into cells kept by
// pair, which show no progress.
template <class TCellules>
void RemplitArcsMinimaux(TModele& m, const std::string& valuation, TCellules& mat, bool progression) {
  // A hierarchy builds the matrix again for each element it removes: the
  // bar is told only the percents it shows.
  const std::string message = kProgression;
  TProgressionParPourcent barre(m, m.NbArcs, message);
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    if (progression) barre.Rapporte(a);
    const TArc& arc = m.Arcs[a];
    const int32_t o = arc.IndiceDe, d = arc.IndiceVers;
    if (o == 0 || d == 0) continue;
    if (!NoeudValide(m, o) || !NoeudValide(m, d)) continue;
    ChercheModeParCode(m, arc.Mode, m.ModeTrouve);
    float v = 0;
    if (!ValeurArc(arc, valuation, v)) continue;
    TArcMinimal& cellule = mat(o, d);
    if (!(cellule.Valeur == 0 || cellule.Valeur > v)) continue;
    cellule.Valeur = v;
    cellule.Mode = arc.Mode;
    // The direction rule follows the mode, not the arc's own flag.
    if (!m.ModeTrouve.Oriente) {
      TArcMinimal& inverse = mat(d, o);
      inverse.Valeur = v;
      inverse.Mode = arc.Mode;
    }
  }
}

}  // namespace

bool CreeMatriceArcsMinimaux(TModele& m, const std::string& valuation) {
  if (!DimensionneMatArcsMin(m)) return false;
  RemplitArcsMinimaux(m, valuation, m.Chemins.MatArcsMin, true);
  return true;
}

TCellulesArcsMinimaux CellulesArcsMinimaux(TModele& m, const std::string& valuation) {
  TCellulesArcsMinimaux cellules;
  RemplitArcsMinimaux(m, valuation, cellules, false);
  return cellules;
}

bool CreeMatriceArcsMinimauxJoursEtHeures(TModele& m, const std::string& valuation) {
  TTablesHoraires& h = m.TablesHoraires;
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  const std::size_t tranches = m.NbPIndMax > 0 ? static_cast<std::size_t>(m.NbPIndMax) : 0;
  if (!MemoireSuffisante(m, TTableau3<int32_t>::Octets(n, tranches) + TMatriceDense<TArcMinimal>::Octets(n),
                         h.ArcsParPaire.OctetsOccupes())) {
    h.ArcsParPaire.Vide();
    SignaleEchecMatrice(m, kMessageMemoireArcsMinimauxHoraires);
    return false;
  }
  if (!DimensionneMatArcsMin(m)) return false;
  h.ArcsParPaire.Vide();
  h.ArcsParPaire.Dimensionne(n, tranches);
  auto& mat = m.Chemins.MatArcsMin;
  // The bar is told only the percents it shows.
  const std::string message = kProgression;
  TProgressionParPourcent barre(m, m.NbArcs, message);
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    barre.Rapporte(a);
    const TArc& arc = m.Arcs[a];
    const float v = valuation == "Distance" ? arc.Longueur : arc.Temps;
    // The ends by code; a node carrying the origin code is never taken as
    // the destination, so a loop arc finds no destination.
    int32_t o = 0, d = 0;
    for (int32_t k = 1; k <= m.NbNoeuds; ++k) {
      if (m.Noeuds[k].Code == arc.dblCodeDe)
        o = k;
      else if (m.Noeuds[k].Code == arc.dblCodeVers)
        d = k;
      if (o != 0 && d != 0) break;
    }
    if (o == 0 || d == 0) continue;
    TArcMinimal& cellule = mat(o, d);
    if (!(cellule.Valeur == 0 || cellule.Valeur > v)) continue;
    if (!EstModeHoraire(m, arc.Mode)) {
      cellule.Valeur = v;
      mat(d, o).Valeur = v;
      continue;
    }
    // A pair with more timetabled arcs than slots: the arc cannot be filed,
    // and neither can the rest.
    if (cellule.NbArcsPaire >= m.NbPIndMax) {
      SignaleEchecMatrice(m, kMessageEpaisseur);
      break;
    }
    ++cellule.NbArcsPaire;
    h.ArcsParPaire(o, d, cellule.NbArcsPaire) = a;
  }
  return true;
}

bool EditeMatriceArcsMinimaux(TModele& m, const std::string& chemin) {
  const auto& mat = m.Chemins.MatArcsMin;
  const int32_t n = std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(mat.N()));
  const bool distance = m.Valuation == "Distance";
  const bool temps = m.Valuation == "Temps";
  std::vector<std::string> lignes;
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= n; ++j) {
      const TArcMinimal& c = mat(i, j);
      const std::string mode = FormatNombre(c.Mode, "0000");
      if (Val(mode) <= 0) continue;
      std::string longueur, duree;
      if (distance) {
        longueur = FormatNombre(c.Valeur, "0000.000", true);
        duree = FormatNombre(ConvertitDistanceEnTemps(m, c.Mode, Val(longueur)), "0000");
      } else if (temps) {
        const double minutes = Val(FormatNombre(c.Valeur, "0000", true));
        longueur = FormatNombre(ConvertitTempsEnDistance(m, minutes, c.Mode), "0000.000");
        duree = FormatNombre(ConvertitMinutesEnHhmm(c.Valeur), "0000");
      }
      lignes.push_back(FormatNombre(m.Noeuds[i].Code, "0000000000") + " " + FormatNombre(m.Noeuds[j].Code, "0000000000") +
                       " " + mode + " " + AvecSeparateurResultats(longueur) + " " + duree + " " +
                       Gauche(m.Noeuds[i].Nom, 20) + " " + Gauche(m.Noeuds[j].Nom, 20));
    }
  }
  std::string raison;
  if (EcritLignesFichier(chemin, lignes, raison)) return true;
  m.Message = "Impossible d'écrire le fichier " + chemin;
  if (!raison.empty()) m.Message += "\r" + raison;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  return false;
}

void AfficheMatriceArcsMinimaux(TModele& m) {
  bool ecrit;
  const std::string chemin = m.RepertoireTravail + "/nAMin000.dat";
  {
    TSablier sablier(m.Plateforme);
    // An indicator may have released the matrix: it is built again for the
    // current graph rather than listed from an earlier one.
    if (m.Chemins.MatArcsMin.Cote() != static_cast<std::size_t>(m.NbNoeuds) + 1) PrepareMatriceArcsMinimaux(m);
    ecrit = EditeMatriceArcsMinimaux(m, chemin);
  }
  if (ecrit) OuvreEditeurTexte(m, chemin);
}

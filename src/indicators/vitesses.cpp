/*
 * Turns the path matrix CheMin into one mean speed per node. It reads the cell's primary value or
 * its second value as the minutes and the other as the kilometres, depending on the valuation run;
 * the straight-line form takes its kilometres from MatArcsMin instead. Each Lance entry runs the
 * paths under a fixed valuation, computes, then hands the previous valuation back to
 * TermineIndicateurChemins, and each computation frees the matrices it read. The arc-speed mean,
 * its spread and the alpha index are each written as one value.
 */
#include "indicators/vitesses.h"

#include <cmath>
#include <string>

#include "indicators/circuite.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/indicateurs_communs.h"

namespace {

constexpr const char* kMessageVitesses = "Calcul vitesse moyenne...";

// The value read from a CheMin cell: the path value or its second value.
enum class TChamp { Valeur, Valeur2 };

double Lit(const TCheminMinimal& c, TChamp champ) {
  return champ == TChamp::Valeur ? c.Valeur : static_cast<double>(c.Valeur2);
}

// A corrected sum of 0 (one node, or nothing but diagonal) has no speed.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// 60 x (sum of km - 1) / (sum of minutes - 1), the diagonal's 1 taken out.
void VitesseEffective(TModele& m, TChamp km, TChamp minutes) {
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageVitesses);
    const TCheminMinimal* c = m.Chemins.CheMin.Ligne(i);
    double a = 0, b = 0;
    for (int32_t j = 1; j <= n; ++j) {
      a += Lit(c[j], km);
      b += Lit(c[j], minutes);
    }
    // Rows summing to 121 km and 61 minutes give 60 x 120 / 60 = 120.
    v[i] = 60 * Ratio(a - 1, b - 1);
  }
  m.Chemins.CheMin.Dimensionne(0);
}

void MoyenneVitesses(TModele& m, TChamp km, TChamp minutes) {
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageVitesses);
    const TCheminMinimal* c = m.Chemins.CheMin.Ligne(i);
    double a = 0;
    for (int32_t j = 1; j <= n; ++j) {
      // A path of 0 minute (arcs of no time) has no speed to add.
      const double t = Lit(c[j], minutes);
      if (t != 0) a += Lit(c[j], km) / t;
    }
    // The per-pair speeds in km per minute are averaged over the n - 1 other nodes, with 1 taken
    // out of the sum as in VitesseEffective: ratios 1, 1 and 2 give 60 x 3 / 2 = 90. A single node
    // gets 0 rather than a division by zero.
    v[i] = n > 1 ? 60 * ((a - 1) / (n - 1)) : 0.0;
  }
  m.Chemins.CheMin.Dimensionne(0);
}

void VitesseEuclidienne(TModele& m, TChamp minutes) {
  // Builds MatArcsMin, whose values are summed below as the kilometres of each row.
  CreeMatriceDistancesEuclidiennes(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageVitesses);
    const TCheminMinimal* c = m.Chemins.CheMin.Ligne(i);
    const TArcMinimal* e = m.Chemins.MatArcsMin.Ligne(i);
    double a = 0, b = 0;
    for (int32_t j = 1; j <= n; ++j) {
      a += e[j].Valeur;
      b += Lit(c[j], minutes);
    }
    v[i] = 60 * Ratio(a - 1, b - 1);
  }
  // Both matrices read here are freed once every row is done.
  m.Chemins.CheMin.Dimensionne(0);
  m.Chemins.MatArcsMin.Dimensionne(0);
}

// The valuation in force is kept, so TermineIndicateurChemins gets it back on success and on
// failure alike; a failed run leaves no indicator values. MatArcsMin is freed before the
// computation, and only the straight-line form builds it again.
bool Lance(TModele& m, bool deuxValeurs, const char* valuation, void (*calcul)(TModele&)) {
  const std::string avant = m.Valuation;
  const bool ok = deuxValeurs ? LanceCheminsDeuxValeurs(m, valuation) : LanceCheminsSimples(m, valuation);
  m.Chemins.MatArcsMin.Dimensionne(0);
  if (ok)
    calcul(m);
  else
    RetireValeursIndicateur(m);
  TermineIndicateurChemins(m, avant);
  return ok;
}

// Writes the single value to NoeudVal.dat in the working folder, keeps that path, and opens the
// editor only when the writing succeeded.
void EcritEtOuvre(TModele& m, double valeur) {
  const std::string chemin = m.RepertoireTravail + "/NoeudVal.dat";
  m.CalculChemins.FichierResultat = chemin;
  if (EcritValeurSeule(m, valeur, chemin)) OuvreEditeurTexte(m, chemin);
}

}  // namespace

void CalculeVitesseMoyenneEuclidienne(TModele& m) { VitesseEuclidienne(m, TChamp::Valeur); }
void CalculeVitesseMoyenneEuclidienneKm(TModele& m) { VitesseEuclidienne(m, TChamp::Valeur2); }
void CalculeVitesseMoyenneEffectiveTemps(TModele& m) { VitesseEffective(m, TChamp::Valeur2, TChamp::Valeur); }
void CalculeVitesseMoyenneEffectiveKm(TModele& m) { VitesseEffective(m, TChamp::Valeur, TChamp::Valeur2); }
void CalculeMoyenneVitessesMoyennesTemps(TModele& m) { MoyenneVitesses(m, TChamp::Valeur2, TChamp::Valeur); }
void CalculeMoyenneVitessesMoyennesKm(TModele& m) { MoyenneVitesses(m, TChamp::Valeur, TChamp::Valeur2); }

bool LanceVitesseMoyenneEffectiveTemps(TModele& m) {
  return Lance(m, true, "Temps2Distance", CalculeVitesseMoyenneEffectiveTemps);
}
bool LanceVitesseMoyenneEffectiveKm(TModele& m) { return Lance(m, true, "Distance2Temps", CalculeVitesseMoyenneEffectiveKm); }
bool LanceMoyenneVitessesMoyennesTemps(TModele& m) {
  return Lance(m, true, "Temps2Distance", CalculeMoyenneVitessesMoyennesTemps);
}
bool LanceMoyenneVitessesMoyennesKm(TModele& m) {
  return Lance(m, true, "Distance2Temps", CalculeMoyenneVitessesMoyennesKm);
}
bool LanceVitesseMoyenneEuclidienneTemps(TModele& m) {
  // Only this entry runs the plain paths: under Temps the primary value is the minutes, whereas
  // the km form needs a Distance2Temps run and reads its minutes from the second value.
  return Lance(m, false, "Temps", CalculeVitesseMoyenneEuclidienne);
}
bool LanceVitesseMoyenneEuclidienneKm(TModele& m) {
  return Lance(m, true, "Distance2Temps", CalculeVitesseMoyenneEuclidienneKm);
}

float CalculeVitesseMoyenneArcs(const TModele& m) {
  // No arcs give 0 rather than a division by zero.
  if (m.NbArcs <= 0) return 0;
  double somme = 0;
  for (int32_t a = 1; a <= m.NbArcs; ++a) somme += m.Arcs[a].Vitesse;
  return static_cast<float>(somme / m.NbArcs);
}

// The root mean square gap of the arc speeds from their mean, that mean coming back rounded to
// single precision.
double Homogeneite(const TModele& m) {
  if (m.NbArcs <= 0) return 0;
  const double moyenne = CalculeVitesseMoyenneArcs(m);
  double s = 0;
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    const double e = m.Arcs[a].Vitesse - moyenne;
    s += e * e;
  }
  return std::sqrt(s / m.NbArcs);
}

double IndiceAlpha(const TModele& m) {
  // With 10 nodes and 12 arcs: (12 - 10 + 1) / (2 x 10 - 5) = 3 / 15 = 0.2.
  return (static_cast<double>(m.NbArcs) - m.NbNoeuds + 1) / (2.0 * m.NbNoeuds - 5);
}

void CalculeHomogeneite(TModele& m) { EcritEtOuvre(m, Homogeneite(m)); }
void CalculeIndiceAlpha(TModele& m) { EcritEtOuvre(m, IndiceAlpha(m)); }

#include "model/progression.h"

#include <cmath>
#include <cstdio>

#include "model/modele.h"
#include "platform/texte.h"

namespace {

std::string TexteDuree(double secondes) {
  const bool negatif = secondes < 0;
  long s = std::lround(std::fabs(secondes));
  char t[32];
  std::snprintf(t, sizeof t, "%s%02ld:%02ld:%02ld", negatif ? "-" : "", s / 3600, (s / 60) % 60, s % 60);
  return t;
}

}  // namespace

void AfficheProgression(TModele& m, double total, double courant, const std::string& message) {
  if (courant == 0 || courant == 1) {
    m.Plateforme.BarreProgression(true, 0);
    m.Plateforme.TextePanneau(5, message);
    return;
  }
  bool visible = true;
  if (courant >= total - 1) {
    visible = false;
    m.Plateforme.TextePanneau(5, "");
  }
  int valeur = -1;
  if (courant < total) valeur = static_cast<int>(static_cast<float>(100.0 * courant / total));
  m.Plateforme.BarreProgression(visible, valeur);
}

double AfficheTempsDeCalcul(TModele& m, double total, double courant, const std::string& libelle) {
  TEtatProgression& e = m.Progression;
  TPlateforme::TFenetreCalcul f;
  f.etiquette = libelle;
  if (courant == 0 || courant == 1) {
    m.Plateforme.AfficheFenetreCalcul(f);
    e.Debut = std::chrono::steady_clock::now();
    return 1;
  }
  if (courant == total) {
    m.Plateforme.MasqueFenetreCalcul();
    return courant;
  }
  const double p = 100.0 * courant / total;
  const double ecoule = std::chrono::duration<double>(std::chrono::steady_clock::now() - e.Debut).count();
  const double estime = p > 0 ? ecoule * 100.0 / p : 0;
  f.pourcentage = p;
  f.texte1 = StrDouble(std::floor(p)) + " %";
  f.tempsEcoule = TexteDuree(ecoule);
  f.dureeEstimee = TexteDuree(estime);
  // The window repaints itself on every tenth update only.
  if (++e.CompteurRafraichissement >= 10) {
    e.CompteurRafraichissement = 0;
    m.Plateforme.AfficheFenetreCalcul(f);
  }
  return courant;
}

#include "model/progression.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/modele.h"
#include "platform/texte.h"

namespace {

double Maintenant(const TEtatProgression& e) {
  if (e.Horloge) return e.Horloge();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string TexteDuree(double secondes) {
  const bool negatif = secondes < 0;
  const long s = std::lround(std::fabs(secondes));
  char t[32];
  std::snprintf(t, sizeof t, "%s%02ld:%02ld:%02ld", negatif ? "-" : "", s / 3600, (s / 60) % 60, s % 60);
  return t;
}

// A run of one item calls with 1 both before and after it; the second call
// ends the run, or the bar (or the window) would stay up once it is done.
bool EstDernierAppelDUnSeulElement(double total, double courant) { return courant == 1 && total <= 1; }

}  // namespace

void AfficheProgression(TModele& m, double total, double courant, const std::string& message) {
  if ((courant == 0 || courant == 1) && !EstDernierAppelDUnSeulElement(total, courant)) {
    m.Plateforme.BarreProgression(true, 0);
    m.Plateforme.TextePanneau(5, message);
    return;
  }
  bool visible = true;
  if (courant >= total - 1) {
    visible = false;
    m.Plateforme.TextePanneau(5, "");
  }
  // -1 leaves the bar's value as it is.
  int valeur = -1;
  if (courant < total) valeur = static_cast<int>(static_cast<float>(100.0 * courant / total));
  m.Plateforme.BarreProgression(visible, valeur);
}

double AfficheTempsDeCalcul(TModele& m, double total, double courant, const std::string& libelle) {
  TEtatProgression& e = m.Progression;
  TPlateforme::TFenetreCalcul& f = e.Fenetre;
  if ((courant == 0 || courant == 1) && !EstDernierAppelDUnSeulElement(total, courant)) {
    f = TPlateforme::TFenetreCalcul{};
    f.etiquette = libelle;
    m.Plateforme.AfficheFenetreCalcul(f);
    e.Debut = Maintenant(e);
    return 1;
  }
  if (courant == total || EstDernierAppelDUnSeulElement(total, courant)) {
    m.Plateforme.MasqueFenetreCalcul();
    return courant;
  }
  const double p = 100.0 * courant / total;
  const double ecoule = Maintenant(e) - e.Debut;
  f.pourcentage = p;
  f.texte1 = StrDouble(std::floor(p)) + " %";
  f.tempsEcoule = TexteDuree(ecoule);
  // The estimate is the whole run's duration, not the time left.
  f.dureeEstimee = p > 0 ? TexteDuree(ecoule * 100.0 / p) : "";
  f.etiquette = libelle;
  if (++e.CompteurRafraichissement >= 10) {
    e.CompteurRafraichissement = 0;
    m.Plateforme.AfficheFenetreCalcul(f);
  }
  return courant;
}

void SignaleFinDeCalcul(TModele& m, const std::string& debut, double nombre, const std::string& texteNombre,
                        const std::string& fin) {
  m.Message = debut + texteNombre + fin;
  TSerieCalculs& s = m.Progression.Serie;
  if (s.Profondeur == 0) {
    m.Plateforme.MsgBox(m.Message, TBoutons::OK);
    return;
  }
  // One box per run would stop a hierarchy at every element: the panel
  // shows the run's message and the series keeps the count.
  m.Plateforme.TextePanneau(5, m.Message);
  AjouteTotauxSerie(s, {{debut, fin, nombre, 1}});
}

void AjouteTotauxSerie(TSerieCalculs& s, const std::vector<TSerieCalculs::TTotal>& totaux) {
  for (const auto& a : totaux) {
    auto t = std::find_if(s.Totaux.begin(), s.Totaux.end(),
                          [&](const TSerieCalculs::TTotal& x) { return x.debut == a.debut && x.fin == a.fin; });
    if (t == s.Totaux.end()) {
      s.Totaux.push_back(a);
    } else {
      t->total += a.total;
      t->nbCalculs += a.nbCalculs;
    }
  }
}

TSerieDeCalculs::TSerieDeCalculs(TModele& m) : m_(m) {
  TSerieCalculs& s = m_.Progression.Serie;
  if (s.Profondeur++ == 0) s.Totaux.clear();
}

TSerieDeCalculs::~TSerieDeCalculs() {
  TSerieCalculs& s = m_.Progression.Serie;
  if (--s.Profondeur > 0) return;
  // The working matrices the series' runs kept for one another.
  m_.Chemins.TravailFerriesPL.reset();
  if (s.Totaux.empty()) return;
  std::string texte;
  for (const auto& t : s.Totaux) {
    if (!texte.empty()) texte += "\n";
    texte += t.debut + SansBlancs(StrDouble(t.total)) + t.fin + " en tout, sur " + std::to_string(t.nbCalculs) +
             " calculs";
  }
  s.Totaux.clear();
  m_.Message = texte;
  m_.Plateforme.MsgBox(m_.Message, TBoutons::OK);
}

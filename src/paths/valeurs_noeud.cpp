#include "paths/valeurs_noeud.h"

#include <vector>

#include "model/heures.h"
#include "paths/indicateurs_communs.h"
#include "platform/texte.h"

namespace {

// The no-path record holds 32000 in its time fields; each option has its
// own test for it, kept as the result files have always shown them.
constexpr int32_t kLimiteTempsTotal = 30000;
constexpr double kLimiteHeuresHhmm = 500;  // hours, once hhmm is divided by 100
constexpr int32_t kAucunChemin = 32000;

enum class TSens { DepuisNoeud, VersNoeud };

enum class TChamp { HeureDepart, HeureArrivee };

class TValeursUnipolaires {
 public:
  TValeursUnipolaires(TModele& m, int32_t s) : m_(m), s_(s), v_(RedimensionneValeursIndicateur(m)) {}

  void TempsMinimal(TSens sens) {
    for (int32_t j = 1; j <= m_.NbNoeuds; ++j)
      v_[j] = sens == TSens::DepuisNoeud ? m_.Chemins.CheMin(s_, j).Valeur : m_.Chemins.CheMin(j, s_).Valeur;
  }

  // From the reference time to the arrival under a departure constraint,
  // from the departure to the reference time under an arrival constraint;
  // zeros under neither.
  void TempsTotal(TSens sens) {
    const TAnalyseReseau& a = m_.AnalyseReseau;
    const int32_t reference = m_.IndicateursChemins.Horaires.HeureReference;
    for (int32_t j = 1; j <= m_.NbNoeuds; ++j) {
      const TCheminHoraireRetenu r = Chemin(sens, j);
      int32_t t = 0;
      if (a.ContrainteDepart) {
        t = r.HeureArrivee - reference;
        if (t > kLimiteTempsTotal) t = 0;
      } else if (a.ContrainteArrivee) {
        t = reference - r.HeureDepart;
        if (t < -kLimiteTempsTotal) t = 0;
      }
      v_[j] = t;
    }
  }

  // Hours with the minutes as hundredths: 9:05 gives 9.05, 00:20 the next
  // day 24.2; the no-path record gives 533.2.
  void HeureHhmm(TSens sens, TChamp champ) {
    for (int32_t j = 1; j <= m_.NbNoeuds; ++j) {
      const TCheminHoraireRetenu r = Chemin(sens, j);
      const double h = ConvertitMinutesEnHhmm(champ == TChamp::HeureDepart ? r.HeureDepart : r.HeureArrivee) / 100;
      v_[j] = h > kLimiteHeuresHhmm ? 0 : h;
    }
  }

  void HeureMinutes(TSens sens, TChamp champ) {
    for (int32_t j = 1; j <= m_.NbNoeuds; ++j) {
      const TCheminHoraireRetenu r = Chemin(sens, j);
      const int32_t h = champ == TChamp::HeureDepart ? r.HeureDepart : r.HeureArrivee;
      v_[j] = h == kAucunChemin ? 0 : h;
    }
  }

  void TempsCorrespondances(TSens sens) {
    for (int32_t j = 1; j <= m_.NbNoeuds; ++j) {
      const int32_t t = Chemin(sens, j).TempsCorrespondances;
      v_[j] = t > kLimiteTempsTotal ? 0 : t;
    }
  }

 private:
  TCheminHoraireRetenu Chemin(TSens sens, int32_t j) const {
    const auto& premier = m_.IndicateursChemins.Horaires.PremierChemin;
    if (!premier) return TCheminHoraireRetenu{};
    return sens == TSens::DepuisNoeud ? premier(s_, j) : premier(j, s_);
  }

  TModele& m_;
  int32_t s_;
  std::vector<double>& v_;
};

// The reference time typed in HRéférence, in minutes, stored for the later
// runs. False, with a message, when it does not fit a clock time field.
bool FixeHeureReference(TModele& m) {
  TResultatsHoraires& h = m.IndicateursChemins.Horaires;
  const double minutes = ConvertitHhmmEnMinutes(Val(h.HRéférence));
  try {
    h.HeureReference = CInt(minutes);
  } catch (const ErreurDepassement&) {
    m.Message = "L'heure de référence " + h.HRéférence + " n'est pas une heure valide (HHMM)";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur de saisie");
    return false;
  }
  return true;
}

}  // namespace

bool CalculeValeursNoeudsUnipolaires(TModele& m, int32_t s) {
  if (s < 1 || s > m.NbNoeuds) return RetireValeursIndicateur(m), false;
  const TEtatZekForCM& o = m.IndicateursChemins.ZekForCM;
  const bool matrice = o.ValTMDépartNoeudSélec || o.ValTMVersNoeudSélec;
  if (matrice && !CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m), false;
  if (o.ValTMDépartNoeudSélec) {
    TValeursUnipolaires(m, s).TempsMinimal(TSens::DepuisNoeud);
  } else if (o.ValTTotalDépartNoeudSélec) {
    if (m.IndicateursChemins.Horaires.HeureReference == 0 && !FixeHeureReference(m))
      return RetireValeursIndicateur(m), false;
    TValeursUnipolaires(m, s).TempsTotal(TSens::DepuisNoeud);
  } else if (o.ValTMVersNoeudSélec) {
    TValeursUnipolaires(m, s).TempsMinimal(TSens::VersNoeud);
  } else if (o.ValTTotalVersNoeudSélec) {
    TValeursUnipolaires(m, s).TempsTotal(TSens::VersNoeud);
  } else if (o.ValHDepVersNoeudSélec) {
    TValeursUnipolaires(m, s).HeureHhmm(TSens::VersNoeud, TChamp::HeureDepart);
  } else if (o.ValHDepDépartNoeudSélec) {
    TValeursUnipolaires(m, s).HeureHhmm(TSens::DepuisNoeud, TChamp::HeureDepart);
  } else if (o.ValHArrDépartNoeudSélec) {
    TValeursUnipolaires(m, s).HeureHhmm(TSens::DepuisNoeud, TChamp::HeureArrivee);
  } else if (o.ValHArrDépartNoeudSélecEnMinutes) {
    TValeursUnipolaires(m, s).HeureMinutes(TSens::DepuisNoeud, TChamp::HeureArrivee);
  } else if (o.ValHDepVersNoeudSélecEnMinutes) {
    TValeursUnipolaires(m, s).HeureMinutes(TSens::VersNoeud, TChamp::HeureDepart);
  } else if (o.ValHArrVersNoeudSélec) {
    TValeursUnipolaires(m, s).HeureHhmm(TSens::VersNoeud, TChamp::HeureArrivee);
  } else if (o.ValSomTpsCorrespDépart) {
    TValeursUnipolaires(m, s).TempsCorrespondances(TSens::DepuisNoeud);
  } else if (o.ValSomTpsCorrespVers) {
    TValeursUnipolaires(m, s).TempsCorrespondances(TSens::VersNoeud);
  } else {
    // The modes of the paths (and no option at all) leave every value at
    // 0; the output step draws the modes instead.
    RedimensionneValeursIndicateur(m);
  }
  return true;
}

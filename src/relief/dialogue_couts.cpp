/*
 * Keeps the costs dialog's state in m.Relief.Couts and moves it to and from the cost parameters in
 * m.Affichage. menCoûts_Click loads the parameters into the option buttons and lists and shows the
 * dialog. btnQuitter_Click hides it, reads the choices back and recomputes the three cost sets.
 * Each change the windows must show is followed by a call to the Actualise hook, when one is
 * plugged in.
 */
#include "relief/dialogue_couts.h"

#include <string>
#include <vector>

#include "model/modele.h"
#include "platform/locale_nombres.h"
#include "platform/texte.h"
#include "relief/couts.h"

namespace {

// The option groups of the dialog, by button number.
struct TGroupe {
  int premier, dernier;
};
// Passengers 1-5, class 6-7, cost type 8-10, nationality 11-12.
constexpr TGroupe kGroupes[] = {{1, 5}, {6, 7}, {8, 10}, {11, 12}};

const std::vector<std::string>& Liste(TModele& m, int liste) {
  const TListesCouts& l = m.Affichage.Coûts;
  // Any number other than 1 or 2 means list 3.
  return liste == 1 ? l.Combo1 : liste == 2 ? l.Combo2 : l.Combo3;
}

int& Index(TEtatCouts& c, int liste) { return liste == 1 ? c.Combo1 : liste == 2 ? c.Combo2 : c.Combo3; }

// The number of a list's text, read as the files' numbers are, whatever the
// locale; an unselected list reads as 0.
double Nombre(TModele& m, int liste) {
  const int i = Index(m.Relief.Couts, liste);
  const auto& items = Liste(m, liste);
  if (i < 0 || i >= static_cast<int>(items.size())) return 0;
  return Val(items[i]);
}

// The item whose number is the parameter, or none.
int IndexDe(TModele& m, int liste, double valeur) {
  const auto& items = Liste(m, liste);
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (Val(items[i]) == valeur) return i;
  return -1;
}

void Actualise(TModele& m) {
  if (m.Relief.Couts.Actualise) m.Relief.Couts.Actualise();
}

const char* const kTypesCout[] = {"Direct", "Généralisé", "Généralisé professionnel"};

}  // namespace

void ChoisitOptionCouts(TModele& m, int numero) {
  TEtatCouts& c = m.Relief.Couts;
  // Only the group holding numero changes; a number outside 1..12 changes nothing.
  for (const TGroupe& g : kGroupes)
    if (numero >= g.premier && numero <= g.dernier)
      for (int k = g.premier; k <= g.dernier; ++k) c.Option3D[k] = k == numero;
}

void ChoisitListeCouts(TModele& m, int liste, int index) {
  Index(m.Relief.Couts, liste) = index;
  if (liste == 2) Combo2_Click(m);
}

void menValuationCoût_Click(TModele& m) {
  m.Affichage.TypeRelief = "Coût";
  TMenus& menus = m.Menus;
  menus.Coche("menValuationCoût", true);
  menus.Coche("menValuationTemps", false);
  menus.Coche("menValuationODVal", false);
  menus.Coche("menPasDeValuation", false);
  menus.Active("menTraceRelief", true);
  menus.Active("menTraceTrajets", true);
  menus.Active("menCoûts", true);
  TOptions& o = m.Options;
  // Every family is ticked, so each one counts in the cost minimums.
  o.chkRRoute = o.chkRAutoroute = o.chkRTrain = o.chkRTGV = 1;
  menCoûts_Click(m);
}

void menCoûts_Click(TModele& m) {
  const TAffichage& a = m.Affichage;
  TEtatCouts& c = m.Relief.Couts;
  // Class is first exactly when the factor is 1.5. Passengers are set only for a whole count 1..5,
  // and the cost type only for one of the three texts; otherwise those buttons keep their previous
  // state.
  ChoisitOptionCouts(m, a.ParamCoutsFacteur == 1.5 ? 6 : 7);
  if (a.ParamCoutsChoix >= 1 && a.ParamCoutsChoix <= 5 && a.ParamCoutsChoix == static_cast<int>(a.ParamCoutsChoix))
    ChoisitOptionCouts(m, static_cast<int>(a.ParamCoutsChoix));
  for (int k = 0; k < 3; ++k)
    if (a.TypeCout == kTypesCout[k]) ChoisitOptionCouts(m, 8 + k);
  // The lists show the parameters in use, so that "Quitter" on an untouched
  // dialog keeps them.
  c.Combo1 = IndexDe(m, 1, a.ParamCoutsCombo1);
  c.Combo2 = IndexDe(m, 2, a.ParamCoutsCombo2);
  c.Combo3 = IndexDe(m, 3, a.ParamCoutsCombo3);
  c.Visible = true;
  Actualise(m);
  m.Menus.Active("menTraceRelief", true);
  m.Menus.Active("menTraceTrajets", true);
}

void btnCoutsKm_Click(TModele& m) {
  const TRelief& r = m.Relief;
  TEtatCouts& c = m.Relief.Couts;
  const double couts[9] = {0,
                           r.CoutFranceAutoroute,
                           r.CoutFranceRoute,
                           r.CoutFranceTGV,
                           r.CoutFranceTrain,
                           r.CoutAllemagneAutoroute,
                           r.CoutAllemagneRoute,
                           r.CoutEspagneAutoroute,
                           r.CoutEspagneRoute};
  // Set exactly for boxes 4, 5 and 7, the three costs held as float in TRelief.
  const bool simples[9] = {false, false, false, false, true, true, false, true, false};
  for (int k = 1; k <= 8; ++k) c.Texte[k] = TexteLocal(m.Locale, couts[k], simples[k]);
  c.Visible = true;
  c.KilometriquesVisible = true;
  Actualise(m);
}

void Combo2_Click(TModele& m) {
  // A power above 10, such as 11, forces first class.
  if (Nombre(m, 2) > 10) {
    ChoisitOptionCouts(m, 6);
    Actualise(m);
  }
}

void btnQuitter_Click(TModele& m) {
  TAffichage& a = m.Affichage;
  TRelief& r = m.Relief;
  TEtatCouts& c = r.Couts;
  c.KilometriquesVisible = false;
  c.Visible = false;
  Actualise(m);
  a.ParamCoutsCombo1 = Nombre(m, 1);
  a.ParamCoutsCombo2 = Nombre(m, 2);
  a.ParamCoutsCombo3 = Nombre(m, 3);
  a.ParamCoutsFacteur = c.Option3D[6] ? 1.5 : 1;
  // The first ticked passenger button and cost type win; with none ticked, the previous value
  // stays.
  for (int k = 1; k <= 5; ++k)
    if (c.Option3D[k]) {
      a.ParamCoutsChoix = k;
      break;
    }
  for (int k = 0; k < 3; ++k)
    if (c.Option3D[8 + k]) {
      a.TypeCout = kTypesCout[k];
      break;
    }
  r.ParamCoutsChoisi = c.Option3D[11] ? a.ParamCoutsValeurA : a.ParamCoutsValeurB;
  // The minimum restarts from 500000, and France runs before Germany and Spain, whose minimums
  // read the France rail costs.
  r.CoutGeneraliseMinimal = 500000;
  CalculeCoutsFrance(m);
  CalculeCoutsAllemagne(m);
  CalculeCoutsEspagne(m);
}

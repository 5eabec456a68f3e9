/*
 * Runs the two view dialogs: display parameters (zoom coefficient and origin, with named preset
 * spaces) and angles (vertical and horizontal rotation and the centre node). An opening function
 * fills the dialog state, shows it through a callback and then reads m.Annulation, which the OK
 * handlers clear only on valid input and the cancel handlers set. On acceptance the view is
 * rebuilt in a fixed order: screen coordinates, horizontal then vertical rotation, depth sort,
 * cleared pictures, nodes drawn again. Angles are shown in degrees and kept in radians.
 */
#include "display/parametres_vue.h"

#include <cmath>
#include <optional>

#include "display/disposition.h"
#include "display/noeuds.h"
#include "display/vue.h"
#include "model/modele.h"
#include "model/reglages.h"
#include "platform/texte.h"

namespace {

constexpr double kPi = 3.141593;

// The degrees shown for an angle in radians: to the nearest degree, so that
// opening and confirming unchanged does not turn the view by one.
double DegresAffiches(double radians) { return std::floor(radians * 180 / kPi + 0.5); }

std::string TexteDegres(double degres) { return StrDouble(degres) + " deg"; }

void ActualiseParametresVue(TModele& m) {
  // The angle refresh is a callback, skipped while none is set.
  if (m.DialoguesAffichage.ActualiseAngles) m.DialoguesAffichage.ActualiseAngles();
}

// The coefficient as the five-decimal display gives it back.
float CinqDecimales(double v) { return static_cast<float>(Val(FormatNombre(v, "##.#####"))); }

}  // namespace

void AppliqueParamAffichage(TModele& m) {
  TEtatParamAffichage& e = m.DialoguesAffichage.ParamAffichage;
  TAffichage& a = m.Affichage;
  e.CoefficientZoom = TexteLocal(m.Locale, a.CoeffZoom, true);
  e.xZoom = TexteLocal(m.Locale, a.AbscisseZoom, true);
  e.yZoom = TexteLocal(m.Locale, a.OrdonnéeZoom, true);
  // Starting as cancelled means a dialog closed any way other than through a valid OK changes
  // nothing.
  m.Annulation = true;
  if (m.DialoguesAffichage.MontreParamAffichage) m.DialoguesAffichage.MontreParamAffichage();
  if (m.Annulation) return;

  // The optionals are dereferenced without a test because ParamAffichage_btnOK_Click has refused
  // any box that does not parse; the coefficient keeps the five decimals the check used.
  a.CoeffZoom = CinqDecimales(*LitNombreLocal(m.Locale, e.CoefficientZoom));
  a.AbscisseZoom = static_cast<float>(*LitNombreLocal(m.Locale, e.xZoom));
  a.OrdonnéeZoom = static_cast<float>(*LitNombreLocal(m.Locale, e.yZoom));
  // The settings are written before the recalculation test, so they are kept even when no
  // recalculation follows.
  for (const auto& [cle, valeur] : ReglagesVue(a)) EcritIni(m, "Affichage", cle, valeur);
  DisposeImages(m);
  TSablier sablier(m.Plateforme);
  // With PasDeRecalcul set, screen positions are not recomputed and nothing is drawn again here.
  if (e.PasDeRecalcul != 0) return;
  CalculeCoordonneesEcran(m);
  // The horizontal rotation runs only for a non-zero angle; the vertical one runs every time.
  if (a.AngleHorizontal != 0) AppliqueRotationHorizontale(m, a.AngleHorizontal, a.NoeudCentreRotation);
  AppliqueRotationVerticale(m, a.AngleVertical);
  TrieNoeudsParProfondeur(m);
  // Both pictures and the recorded image: the vector one would otherwise
  // keep the old drawing under the new one.
  EffaceImages(m);
  // Names are left out of this redraw.
  AfficheNoeuds(m, true, false);
}

void ChercheEspace(TModele& m, const std::string& nom, TEspace& espace) {
  // Names compare as fixed-length text, so padding does not prevent a match; with no match espace
  // keeps its previous contents.
  const std::string cherche = TexteFixe(nom, kLongueurNomEspace);
  for (int k = 1; k <= kNbEspaces; ++k) {
    const TEspace& s = m.Affichage.EspacesAffichage[k];
    if (TexteFixe(s.Nom, kLongueurNomEspace) == cherche) {
      espace = s;
      return;
    }
  }
}

void ParamAffichage_ListeDesEspaces_Click(TModele& m, const std::string& nom) {
  TEtatParamAffichage& e = m.DialoguesAffichage.ParamAffichage;
  e.ListeDesEspaces = nom;
  // An unknown name leaves EspaceChoisi, and so the three boxes below, on the previous space.
  ChercheEspace(m, nom, e.EspaceChoisi);
  e.CoefficientZoom = TexteLocal(m.Locale, e.EspaceChoisi.Coeff, true);
  e.xZoom = TexteLocal(m.Locale, e.EspaceChoisi.Abscisse, true);
  e.yZoom = TexteLocal(m.Locale, e.EspaceChoisi.Ordonnee, true);
}

bool ParamAffichage_btnOK_Click(TModele& m) {
  const TEtatParamAffichage& e = m.DialoguesAffichage.ParamAffichage;
  const auto coeff = LitNombreLocal(m.Locale, e.CoefficientZoom);
  const auto x = LitNombreLocal(m.Locale, e.xZoom);
  const auto y = LitNombreLocal(m.Locale, e.yZoom);
  std::string message;
  // The coefficient is tested after the same five-decimal rounding the apply step uses, so a value
  // that rounds to 0 is refused instead of reaching the view.
  if (!coeff || CinqDecimales(*coeff) == 0 || !CoeffZoomUtilisable(CinqDecimales(*coeff)))
    message = "Le coefficient doit être un nombre différent de 0.";
  else if (!x || !y || !EstFini(*x, true) || !EstFini(*y, true))
    message = "L'abscisse et l'ordonnée doivent être des nombres.";
  if (!message.empty()) {
    m.Plateforme.MsgBox(message, TBoutons::OK, TIcone::Exclamation, "Erreur de saisie");
    return false;
  }
  m.Annulation = false;
  return true;
}

void ParamAffichage_btnAnnuler_Click(TModele& m) { m.Annulation = true; }

void menAngles_Click(TModele& m) {
  TEtatAngles& e = m.DialoguesAffichage.Angles;
  const TAffichage& a = m.Affichage;
  // Rounded half up: 0.7854 rad is about 45.0002 degrees and shows as 45.
  double h = DegresAffiches(a.AngleHorizontal);
  // A horizontal angle outside -180..180 degrees is shown as 0.
  if (h < -180 || h > 180) h = 0;
  e.AngleHorizontalDegres = static_cast<float>(h);
  e.Texte1 = TexteDegres(DegresAffiches(a.AngleVertical));
  e.Texte3 = TexteDegres(e.AngleHorizontalDegres);
  // Option1 becomes 1 only once the horizontal text changes, through the slider or the box.
  e.Option1 = 0;
  e.Visible = true;
  ActualiseParametresVue(m);
  if (m.DialoguesAffichage.MontreAngles) m.DialoguesAffichage.MontreAngles();
}

void Angles_SliderHorizontal_Change(TModele& m, int valeur) {
  TEtatAngles& e = m.DialoguesAffichage.Angles;
  e.SliderHorizontal = valeur;
  e.AngleHorizontalDegres = static_cast<float>(valeur);
  // Going through the text change sets Option1 just as typing in the box would.
  Angles_Texte3_Change(m, TexteDegres(valeur));
}

void Angles_SliderVertical_Scroll(TModele& m, int valeur) {
  TEtatAngles& e = m.DialoguesAffichage.Angles;
  e.SliderVertical = valeur;
  e.AngleVerticalDegres = valeur;
  // The vertical text change leaves Option1 alone.
  Angles_Texte1_Change(m, TexteDegres(valeur));
}

void Angles_Texte1_Change(TModele& m, const std::string& texte) { m.DialoguesAffichage.Angles.Texte1 = texte; }

void Angles_Texte3_Change(TModele& m, const std::string& texte) {
  TEtatAngles& e = m.DialoguesAffichage.Angles;
  e.Texte3 = texte;
  e.Option1 = 1;
}

bool Angles_btnOK_Click(TModele& m) {
  TEtatAngles& e = m.DialoguesAffichage.Angles;
  TAffichage& a = m.Affichage;
  // An angle that is no number once in radians would give every node a
  // position that is no number: the map would go blank and stay so.
  const std::optional<double> vertical = ValSaisie(e.Texte1, false);
  const std::optional<double> horizontal = ValSaisie(e.Texte3, true);
  const bool seulementDonnees = e.Coche1 != 0;
  // The vertical angle is also checked once converted to radians, as the data-only tick asks.
  if (!vertical || !horizontal || !EstFini(*vertical * kPi / 180, seulementDonnees)) {
    m.Plateforme.MsgBox("Les angles doivent être des nombres.", TBoutons::OK, TIcone::Exclamation, "Erreur de saisie");
    return false;
  }
  m.Annulation = false;
  e.Visible = false;
  e.AngleVerticalDegres = *vertical;
  e.AngleHorizontalDegres = static_cast<float>(*horizontal);
  const TListe& l = e.ListeModifiable1;
  const std::string centre =
      l.Selection >= 0 && l.Selection < static_cast<int>(l.Elements.size()) ? l.Elements[l.Selection] : "";
  // The centre is the first 4 characters of the chosen entry; the blank first entry gives an empty
  // centre.
  a.NoeudCentreRotation = Gauche(centre, 4);
  a.AngleVertical = e.AngleVerticalDegres * kPi / 180;
  a.AngleHorizontal = static_cast<float>(e.AngleHorizontalDegres * kPi / 180);
  // With the data box ticked, the vertical angle is kept as AngleDonnees and the view's vertical
  // angle goes back to 0, with no redraw.
  if (seulementDonnees) {
    a.AngleDonnees = static_cast<float>(a.AngleVertical);
    a.AngleVertical = 0;
    return true;
  }
  TSablier sablier(m.Plateforme);
  CalculeCoordonneesEcran(m);
  // Here the horizontal rotation runs even for an angle of 0.
  AppliqueRotationHorizontale(m, a.AngleHorizontal, a.NoeudCentreRotation);
  AppliqueRotationVerticale(m, a.AngleVertical);
  TrieNoeudsParProfondeur(m);
  EffaceImages(m);
  AfficheNoeuds(m, true, true);
  return true;
}

void Angles_btnAnnuler_Click(TModele& m) {
  m.DialoguesAffichage.Angles.Visible = false;
  m.Annulation = true;
}

void RemplitListeCentresRotation(TModele& m) {
  TListe& l = m.DialoguesAffichage.Angles.ListeModifiable1;
  // The selection is remembered by its text so that it survives the rebuild.
  const std::string choisi = l.Selection >= 0 && l.Selection < static_cast<int>(l.Elements.size()) ? l.Elements[l.Selection] : "";
  l.Vide();
  // Entry 0 is blank, meaning no centre node.
  l.Ajoute("");
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) l.Ajoute(Gauche(m.Noeuds[i].Nom, 15));
  l.Selection = 0;
  for (std::size_t k = 0; k < l.Elements.size(); ++k)
    if (!choisi.empty() && l.Elements[k] == choisi) l.Selection = static_cast<int>(k);
  ActualiseParametresVue(m);
}

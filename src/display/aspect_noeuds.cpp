/*
 * Handlers of the node-look dialog. They work on the dialog state kept in the model's display
 * dialogs and on the display values in m.Affichage. Loading feeds the display's radius and outline
 * width through the same box handlers the user triggers, so each box, the display and the settings
 * file move together. Box and circle-colour changes redraw the preview. The colour and font
 * buttons use the platform's choosers, seeded with the dialog's last colour. OK and Annuler only
 * record the choice in m.Annulation and hide the dialog.
 */
#include "display/aspect_noeuds.h"

#include <cmath>
#include <exception>

#include "model/modele.h"
#include "model/reglages.h"
#include "platform/texte.h"

namespace {

// Settings section that receives the radius, the outline width and the outline colour.
const std::string kAffichage = "Affichage";
// Upper bound of accepted values; the two-character limit in EntierDeListe already refuses
// anything above 99.
constexpr int kValeurMaxListe = 60;

// The whole number 1..60 the box's text holds, or 0 when it holds another text.
int EntierDeListe(const std::string& texte) {
  const std::string t = SansBlancs(texte);
  // More than two characters is refused before any arithmetic, so "007" gives 0 even though its
  // value is 7, while " 12" gives 12 once SansBlancs has run.
  if (t.empty() || t.size() > 2) return 0;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  // 0 doubles as the rejection value, which is why the range starts at 1: "0" and "00" come back
  // as 0 and the callers ignore them.
  return n >= 1 && n <= kValeurMaxListe ? n : 0;
}

// The box shows the value as the lists write it: "3", not " 3".
std::string TexteBoite(double valeur) { return SansBlancs(StrDouble(valeur)); }

void ActualiseAspectNoeuds(TModele& m) {
  // The refresh hook may be unset; it is called only when one is installed.
  if (m.DialoguesAffichage.ActualiseAspectVisuelNoeuds) m.DialoguesAffichage.ActualiseAspectVisuelNoeuds();
}

}  // namespace

void ChargeAspectVisuelNoeuds(TModele& m) {
  TEtatAspectVisuelNoeuds& e = m.DialoguesAffichage.AspectVisuelNoeuds;
  // Charge is set before the handlers run, so any later opening skips the reload.
  if (e.Charge) return;
  e.Charge = true;
  // Going through the change handlers also rewrites the settings keys. A value that is not a whole
  // number from 1 to 60 fills the box but changes nothing: 2.5 shows as "2.5", three characters,
  // and is rejected.
  AspectVisuelNoeuds_Combo1_Change(m, TexteBoite(m.Affichage.RayonNoeuds));
  AspectVisuelNoeuds_Combo2_Change(m, TexteBoite(m.Affichage.EpaisseurCercleNoeuds));
  // Drawn once more here so that the preview appears even when both boxes were rejected.
  AspectVisuelNoeuds_DessineApercu(m);
}

void menOptionsAffichageVilles_Click(TModele& m) {
  // A failure while showing the dialog is passed over: the window goes on.
  try {
    ChargeAspectVisuelNoeuds(m);
    m.DialoguesAffichage.AspectVisuelNoeuds.Visible = true;
    ActualiseAspectNoeuds(m);
    if (m.DialoguesAffichage.MontreAspectVisuelNoeuds) m.DialoguesAffichage.MontreAspectVisuelNoeuds();
  } catch (const std::exception&) {
  }
}

void AspectVisuelNoeuds_Combo1_Change(TModele& m, const std::string& texte) {
  // The text is stored even when it is rejected, so the box keeps what the user typed.
  m.DialoguesAffichage.AspectVisuelNoeuds.Combo1 = texte;
  const int n = EntierDeListe(texte);
  if (n == 0) return;
  m.Affichage.RayonNoeuds = n;
  // The parsed number is written, not the raw text: "07" is stored as "7".
  EcritIni(m, kAffichage, "RayonNoeuds", std::to_string(n));
  AspectVisuelNoeuds_DessineApercu(m);
}

void AspectVisuelNoeuds_Combo2_Change(TModele& m, const std::string& texte) {
  m.DialoguesAffichage.AspectVisuelNoeuds.Combo2 = texte;
  const int n = EntierDeListe(texte);
  if (n == 0) return;
  m.Affichage.EpaisseurCercleNoeuds = n;
  EcritIni(m, kAffichage, "EpaisseurCercleNoeuds", std::to_string(n));
  AspectVisuelNoeuds_DessineApercu(m);
}

void AspectVisuelNoeuds_btnBord_Click(TModele& m) {
  TEtatAspectVisuelNoeuds& e = m.DialoguesAffichage.AspectVisuelNoeuds;
  // The chooser returns nothing on cancel. A chosen colour also becomes the starting colour of
  // this dialog's next chooser, whether for the outline, the interior or the font.
  const auto c = m.Plateforme.ChoisitCouleur(e.DerniereCouleur);
  if (!c) return;
  e.DerniereCouleur = *c;
  m.Affichage.CouleurCercleNoeuds = *c;
  EcritIni(m, kAffichage, "CouleurCercleNoeuds", std::to_string(*c));
  AspectVisuelNoeuds_DessineApercu(m);
}

void AspectVisuelNoeuds_btnIntérieur_Click(TModele& m) {
  TEtatAspectVisuelNoeuds& e = m.DialoguesAffichage.AspectVisuelNoeuds;
  const auto c = m.Plateforme.ChoisitCouleur(e.DerniereCouleur);
  if (!c) return;
  e.DerniereCouleur = *c;
  // Unlike the outline colour, the interior colour reaches the display only and is not written to
  // the settings.
  m.Affichage.CouleurInterieurNoeuds = *c;
  AspectVisuelNoeuds_DessineApercu(m);
}

void AspectVisuelNoeuds_btnPolice_Click(TModele& m) {
  TAffichage& a = m.Affichage;
  TEtatAspectVisuelNoeuds& e = m.DialoguesAffichage.AspectVisuelNoeuds;
  TPoliceChoisie initiale;
  // The starting font is read from Ima only; without Ima the chooser starts from TPoliceChoisie's
  // default.
  if (a.Ima) initiale.police = a.Ima->Police();
  initiale.couleur = e.DerniereCouleur;
  const auto choix = m.Plateforme.ChoisitPolice(initiale);
  if (!choix) return;
  // The font goes to each picture that exists. The name colour is kept in m.Affichage and is not
  // drawn in the preview.
  if (a.Ima) a.Ima->FixePolice(choix->police);
  if (a.ImaVec) a.ImaVec->FixePolice(choix->police);
  a.CouleurNomsNoeuds = choix->couleur;
  e.DerniereCouleur = choix->couleur;
}

void AspectVisuelNoeuds_btnSeuils_Click(TModele& m) {
  // Does what "Seuils d'a&ffichage des noms..." does; a failure is told and
  // the window goes on.
  bool lance = false;
  try {
    lance = m.Commandes.Execute("menOptionsAffichageNoms");
  } catch (const std::exception&) {
  }
  // lance stays false both when the command returns false and when it throws, so both cases show
  // the same message.
  if (!lance)
    m.Plateforme.MsgBox(std::string("Erreur dans le chargement de la feuille ") + '\r' + "des seuils d'affichage des noms",
                        TBoutons::OK, TIcone::Aucune, "");
}

void AspectVisuelNoeuds_btnOK_Click(TModele& m) {
  // Closing only records the choice and hides the dialog; the values already applied stay either
  // way.
  m.Annulation = false;
  m.DialoguesAffichage.AspectVisuelNoeuds.Visible = false;
}

void AspectVisuelNoeuds_btnAnnuler_Click(TModele& m) {
  m.Annulation = true;
  m.DialoguesAffichage.AspectVisuelNoeuds.Visible = false;
}

void AspectVisuelNoeuds_DessineApercu(TModele& m) {
  TSurface* s = m.DialoguesAffichage.AspectVisuelNoeuds.Apercu;
  // Without a surface there is nothing to draw, so any handler above may call this before the
  // dialog has one.
  if (!s) return;
  const TAffichage& a = m.Affichage;
  s->Efface(RGB(255, 255, 255));
  // A circle of radius RayonNoeuds centred on the surface: on a 100×60 surface with radius 5, its
  // box runs from (45,25) to (55,35).
  const double x = s->Largeur() / 2, y = s->Hauteur() / 2, r = a.RayonNoeuds;
  s->FixeCouleur(a.CouleurCercleNoeuds);
  s->FixeRemplissage(a.CouleurInterieurNoeuds, TStyleRemplissage::Plein);
  // The outline width goes through ArrondiPair and is then cast to a whole pen width.
  s->FixeEpaisseur(static_cast<int>(ArrondiPair(a.EpaisseurCercleNoeuds)));
  s->Ellipse(x - r, y - r, x + r, y + r);
  s->Rafraichit();
}

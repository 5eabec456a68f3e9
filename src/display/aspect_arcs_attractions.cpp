#include "display/aspect_arcs_attractions.h"

#include <algorithm>

#include "model/modele.h"
#include "platform/plateforme.h"
#include "platform/texte.h"

namespace {

// The sliders run from 0 to 10: a width typed beyond them is drawn at the
// nearer end, and a negative one could serve as no pen width.
double DansLesCurseurs(double largeur) { return std::clamp(largeur, 0.0, 10.0); }

// Both boxes are read, whichever changed.
void LitLargeurs(TModele& m) {
  TAffichage& a = m.Affichage;
  const TEtatAspectVisuelArcsAttr& e = a.AspectVisuelArcsAttr;
  a.EpaisseurArcsApercu = DansLesCurseurs(Val(e.Text2));
  a.EpaisseurBlancApercu = static_cast<int16_t>(ArrondiPair(DansLesCurseurs(Val(e.Text1))));
}

void TroisTraits(TModele& m, TSurface& apercu, double w, double h) {
  DessineApercuArcsAttr(m, apercu, 0, 0, w, h);
  DessineApercuArcsAttr(m, apercu, w / 2, 0, w / 2, h);
  DessineApercuArcsAttr(m, apercu, 0, h / 2, w, h / 2);
}

}  // namespace

void DessineApercuArcsAttr(TModele& m, TSurface& apercu, double x1, double y1, double x2, double y2) {
  TAffichage& a = m.Affichage;
  a.CouleurArcsApercu = a.AspectVisuelArcsAttr.CouleurEchantillon;
  if (a.EpaisseurBlancApercu > 0) {
    apercu.FixeEpaisseur(a.EpaisseurBlancApercu);
    apercu.FixeCouleur(RGB(192, 192, 192));
    apercu.Ligne(x1, y1, x2, y2);
  }
  if (a.EpaisseurArcsApercu != 0) apercu.FixeEpaisseur(static_cast<int>(ArrondiPair(a.EpaisseurArcsApercu)));
  apercu.FixeCouleur(a.CouleurArcsApercu);
  apercu.Ligne(x1, y1, x2, y2);
}

void RafraichitApercuArcsAttr(TModele& m, TSurface& apercu) {
  LitLargeurs(m);
  apercu.Efface(kFondApercuArcsAttr);
  TAffichage& a = m.Affichage;
  a.LargeurApercu = apercu.Largeur();
  a.HauteurApercu = apercu.Hauteur();
  TroisTraits(m, apercu, a.LargeurApercu, a.HauteurApercu);
  apercu.Rafraichit();
}

void EcritText1ArcsAttr(TModele& m, TSurface& apercu, const std::string& texte) {
  m.Affichage.AspectVisuelArcsAttr.Text1 = texte;
  RafraichitApercuArcsAttr(m, apercu);
}

void EcritText2ArcsAttr(TModele& m, TSurface& apercu, const std::string& texte) {
  m.Affichage.AspectVisuelArcsAttr.Text2 = texte;
  RafraichitApercuArcsAttr(m, apercu);
}

void SliderEpTraitBlanc_Change(TModele& m, TSurface& apercu, int valeur) {
  m.Affichage.AspectVisuelArcsAttr.SliderEpTraitBlanc = valeur;
  EcritText1ArcsAttr(m, apercu, std::to_string(valeur));
}

void SliderEpTrait_Change(TModele& m, TSurface& apercu, int valeur) {
  m.Affichage.AspectVisuelArcsAttr.SliderEpTrait = valeur;
  EcritText2ArcsAttr(m, apercu, std::to_string(valeur));
}

void btnChangeCouleur_Click(TModele& m, TSurface& apercu) {
  TEtatAspectVisuelArcsAttr& e = m.Affichage.AspectVisuelArcsAttr;
  const auto couleur = m.Plateforme.ChoisitCouleur(e.DerniereCouleurChoisie);
  if (!couleur) return;
  e.CouleurEchantillon = e.DerniereCouleurChoisie = *couleur;
  // Over the preview as it stands, from this dialog's boxes and surface:
  // the arc look dialog may have left its own widths in the shared ones.
  LitLargeurs(m);
  TroisTraits(m, apercu, apercu.Largeur(), apercu.Hauteur());
  apercu.Rafraichit();
}

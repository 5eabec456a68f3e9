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
void LitLargeurs(TModele& m, const TEtatAspectVisuelArcsAttr& e) {
  TAffichage& a = m.Affichage;
  a.EpaisseurArcsApercu = DansLesCurseurs(Val(e.Text2));
  a.EpaisseurBlancApercu = static_cast<int16_t>(ArrondiPair(DansLesCurseurs(Val(e.Text1))));
}

void TroisTraits(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, double w, double h) {
  DessineApercuArcsAttr(m, e, apercu, 0, 0, w, h);
  DessineApercuArcsAttr(m, e, apercu, w / 2, 0, w / 2, h);
  DessineApercuArcsAttr(m, e, apercu, 0, h / 2, w, h / 2);
}

}  // namespace

void DessineApercuArcsAttr(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, double x1, double y1,
                           double x2, double y2) {
  const TAffichage& a = m.Affichage;
  e.CouleurArcsApercu = e.CouleurEchantillon;
  if (a.EpaisseurBlancApercu > 0) {
    apercu.FixeEpaisseur(a.EpaisseurBlancApercu);
    apercu.FixeCouleur(RGB(192, 192, 192));
    apercu.Ligne(x1, y1, x2, y2);
  }
  if (a.EpaisseurArcsApercu != 0) apercu.FixeEpaisseur(static_cast<int>(ArrondiPair(a.EpaisseurArcsApercu)));
  apercu.FixeCouleur(e.CouleurArcsApercu);
  apercu.Ligne(x1, y1, x2, y2);
}

void RafraichitApercuArcsAttr(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu) {
  LitLargeurs(m, e);
  apercu.Efface(kFondApercuArcsAttr);
  e.LargeurApercu = apercu.Largeur();
  e.HauteurApercu = apercu.Hauteur();
  TroisTraits(m, e, apercu, e.LargeurApercu, e.HauteurApercu);
  apercu.Rafraichit();
}

void EcritText1ArcsAttr(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, const std::string& texte) {
  e.Text1 = texte;
  RafraichitApercuArcsAttr(m, e, apercu);
}

void EcritText2ArcsAttr(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, const std::string& texte) {
  e.Text2 = texte;
  RafraichitApercuArcsAttr(m, e, apercu);
}

void SliderEpTraitBlanc_Change(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, int valeur) {
  e.SliderEpTraitBlanc = valeur;
  EcritText1ArcsAttr(m, e, apercu, std::to_string(valeur));
}

void SliderEpTrait_Change(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, int valeur) {
  e.SliderEpTrait = valeur;
  EcritText2ArcsAttr(m, e, apercu, std::to_string(valeur));
}

void btnChangeCouleur_Click(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu) {
  const auto couleur = m.Plateforme.ChoisitCouleur(e.DerniereCouleurChoisie);
  if (!couleur) return;
  e.CouleurEchantillon = e.DerniereCouleurChoisie = *couleur;
  // Over the preview as it stands, from this dialog's boxes and surface:
  // the arc look dialog may have left its own widths in the shared ones.
  LitLargeurs(m, e);
  TroisTraits(m, e, apercu, apercu.Largeur(), apercu.Hauteur());
  apercu.Rafraichit();
}

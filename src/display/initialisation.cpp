#include "display/initialisation.h"

#include <cmath>
#include <string>

#include "display/services_affichage.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "relief/vecteurs.h"

namespace {

void PoliceArial(TSurface* s) {
  if (!s) return;
  TPolice p = s->Police();
  p.nom = "Arial";
  s->FixePolice(p);
}

// Sizes of the presets that follow the bitmap surface, in millimetres.
int16_t Millimetres(double valeur) { return CInt(valeur); }

void InitialiseEspaces(TModele& m) {
  TAffichage& a = m.Affichage;
  const int16_t hauteur = Millimetres(a.Fenetre.Ima.Hauteur);
  const int16_t largeur = Millimetres(a.Fenetre.Ima.Largeur);
  // Rows 1 and 2 cover the continent and the country; 3, 8 and 9 are fixed
  // frames. Rows 4 to 7 and 10 frame the bundled study areas within 440 x 410
  // pixels, a 20-pixel margin at the top left: the region, the département,
  // its urban area and city centre (the zooms ZoneZoom01 and ZoneZoom14) and
  // the motorway of the national set's project variant.
  const TEspace espaces[kNbEspaces + 1] = {
      {},
      {"Europe", 0.695f, 58, 100, hauteur, largeur},
      {"France 189", 0.878f, 34, 41, hauteur, largeur},
      {"France 508", 0.9765f, 50, -35.7821f, 195, 210},
      {"Région fictive", 0.55f, -610.5f, 585, hauteur, largeur},
      {"Département fictif", 0.283f, -771, 1524.4f, hauteur, largeur},
      {"Agglo. Rozanange-les-Prés", 0.049f, -5546.6f, 8149.3f, hauteur, largeur},
      {"Centre Rozanange-les-Prés", 0.0147f, -18940.4f, 26669.3f, hauteur, largeur},
      {"Espace théorique 600", 1.6f, -70, -130, 150, 150},
      {"L'Europe de l'OEST", 0.275f, 680, 810, 220, 220},
      {"Zone de projet", 0.361f, -407.7f, 787.4f, 180, 240},
  };
  a.ListeDesEspaces.clear();
  for (int i = 1; i <= kNbEspaces; ++i) {
    a.EspacesAffichage[i] = espaces[i];
    a.EspacesAffichage[i].Nom = TexteFixe(espaces[i].Nom, kLongueurNomEspace);
    a.ListeDesEspaces.push_back(a.EspacesAffichage[i].Nom);
  }
}

}  // namespace

void InitialiseAffichage(TModele& m) {
  TAffichage& a = m.Affichage;
  TFenetre& f = a.Fenetre;
  // From here on a graph load projects and draws its nodes.
  InstalleServicesAffichage(m);

  a.ImaAutoRedraw = true;
  PoliceArial(a.Ima);
  PoliceArial(a.ImaVec);
  f.ImaVec.Visible = true;

  a.NoeudCentreRotation = "PARIS";
  a.AngleVertical = 0;

  a.PaletteRelief = 5;
  a.MaximumValeurs = 1;

  a.VecteurLumiere = {100, 100, -30};
  float norme = CalculeNormeVecteur(a.VecteurLumiere);
  NormaliseVecteur(norme, a.VecteurLumiere);

  a.Classes.fill(TClasse{});
  a.Classes[1].BorneInf = 0;
  a.Classes[1].BorneSup = 1000000000;
  a.Classes[1].Couleur = CouleurPalette(4);

  a.CouleurInterieurNoeuds = CouleurPalette(4);
  a.EchelleGraphique = 1;
  // The arrows follow the saved "Flèches", read just before: the flag, the
  // options box and the arc look box agree from the start.
  a.AfficheFleches = m.Options.Flèches != 0 ? 1 : 0;
  m.DessinArcs.AspectVisuelArcsFlèches = a.AfficheFleches;
  a.CouleurFluxEntrants = CouleurPalette(2);
  a.CouleurFluxSortants = CouleurPalette(12);

  // Editing state "Rien": no editor on, both editing buttons released.
  f.BoutonsEnfonces[12] = false;
  f.BoutonsEnfonces[13] = false;
  a.MessageElimination = true;

  a.PlaceImage = "Aucune";
  a.TypeRelief = "Temps";
  a.TypeCout = "Généralisé professionnel";

  a.ParamCoutsTrain1 = 1.2;
  a.ParamCoutsAutoroute = 0.3;
  a.ParamCoutsValeurA = 34.06;
  a.VitesseCoutsRoute = 70;
  a.VitesseCoutsTrain = 120;
  a.VitesseCoutsTGV = 220;
  a.VitesseCoutsAutoroute = 110;
  a.ParamCoutsValeurB = 46;
  a.ParamCouts130 = 130;
  a.ParamCoutsCombo1 = 1;
  a.ParamCoutsChoix = 1;
  a.ParamCoutsCombo2 = 4;
  a.ParamCoutsFacteur = 1;
  a.ParamCoutsCombo3 = 200;

  a.SeuilAffichageArcs = 0;
  a.EpaisseurArcsApercu = 2;
  a.EpaisseurBlancApercu = 3;
  a.SeparateurDecimal = ".";

  f.PointeurIma = TPointeur::Fleche;
  m.Menus.Coche("menZoomSouris", false);
  m.Menus.Active("menValuationODVal", false);

  m.Options.chkRRoute = 1;
  m.Options.chkRTGV = 1;

  TListesCouts& couts = a.Coûts;
  couts = {};
  for (int i = 1; i <= 20; ++i) {
    couts.Combo1.push_back(std::to_string(i));
    couts.Combo2.push_back(std::to_string(2 * i - 1));
    couts.Combo2.push_back(std::to_string(2 * i));
    couts.Combo3.push_back(std::to_string(50 * i));
  }

  for (int k = 1; k <= kNbClassesMax; ++k) {
    const int g = 254 - 4 * (k - 1);
    a.Statistiques.PicClasse[k] = RGB(g, g, g);
  }
  a.Statistiques.Ech = TexteGeneral(a.EchelleGraphique, false);

  InitialiseEspaces(m);

  m.Menus.Montre("menExploration", false);
  a.ImaVecAutoRedraw = true;
  m.Menus.Coche("menImageVectorielle", true);
  m.Plateforme.TextePanneau(4, "MétaFichier ");
  f.Rafraichit();
}

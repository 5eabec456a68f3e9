#include "display/services_affichage.h"

#include "display/noeuds.h"
#include "display/vue.h"
#include "model/modele.h"

void InstalleServicesAffichage(TModele& m) {
  TServicesChargement& s = m.ServicesChargement;
  s.CalculeCoordonneesEcran = [&m] { CalculeCoordonneesEcran(m); };
  s.AppliqueRotationHorizontale = [&m] {
    AppliqueRotationHorizontale(m, m.Affichage.AngleHorizontal, m.Affichage.NoeudCentreRotation);
  };
  s.AppliqueRotationVerticale = [&m] { AppliqueRotationVerticale(m, m.Affichage.AngleVertical); };
  s.TrieNoeudsParProfondeur = [&m] { TrieNoeudsParProfondeur(m); };
  s.AfficheNoeuds = [&m](bool cercles, bool noms) { AfficheNoeuds(m, cercles, noms); };
  s.RafraichitImages = [&m] {
    if (m.Affichage.Ima) m.Affichage.Ima->Rafraichit();
    if (m.Affichage.ImaVec) m.Affichage.ImaVec->Rafraichit();
  };
}

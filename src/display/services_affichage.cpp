#include "display/services_affichage.h"

#include "display/noeuds.h"
#include "display/vue.h"
#include "display/zoom.h"
#include "model/modele.h"

namespace {

// A service already plugged in by the caller (a test, another window) stays.
template <class F, class G>
void Branche(F& service, G&& valeur) {
  if (!service) service = std::forward<G>(valeur);
}

}  // namespace

void InstalleServicesAffichage(TModele& m) {
  TServicesChargement& s = m.ServicesChargement;
  Branche(s.CalculeCoordonneesEcran, [&m] {
    CalculeCoordonneesEcran(m);
    // A graph the view misses entirely would load onto an empty picture.
    if (!VueMontreUnNoeud(m)) ZoomeSurTousLesNoeuds(m);
  });
  Branche(s.AppliqueRotationHorizontale, [&m] {
    AppliqueRotationHorizontale(m, m.Affichage.AngleHorizontal, m.Affichage.NoeudCentreRotation);
  });
  Branche(s.AppliqueRotationVerticale, [&m] { AppliqueRotationVerticale(m, m.Affichage.AngleVertical); });
  Branche(s.TrieNoeudsParProfondeur, [&m] { TrieNoeudsParProfondeur(m); });
  Branche(s.AfficheNoeuds, [&m](bool cercles, bool noms) { AfficheNoeuds(m, cercles, noms); });
  Branche(s.RafraichitImages, [&m] {
    if (m.Affichage.Ima) m.Affichage.Ima->Rafraichit();
    if (m.Affichage.ImaVec) m.Affichage.ImaVec->Rafraichit();
  });
}

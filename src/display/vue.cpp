/*
 * Projects the nodes in four steps that ProjetteNoeuds runs in order. First, scale and offset take
 * world X, Y, Z into XEcran, YEcran, ZEcran; then the screen plane turns about a centre; then a
 * tilt mixes ZEcran into YEcran; last, a depth sort fills OrdreNoeuds. Each rotation works on the
 * positions the previous step left, so it must follow a fresh projection or it turns the view a
 * second time.
 */
#include "display/vue.h"

#include <cmath>
#include <vector>

#include "model/modele.h"
#include "model/reglages.h"
#include "platform/texte.h"

namespace {

// Node names are compared on their first four characters, the centre
// being taken as a blank-padded name too, so that "PARIS" finds PARIS.
constexpr std::size_t kLettresCentre = 4;

}  // namespace

std::array<std::pair<std::string, std::string>, 3> ReglagesVue(const TAffichage& a) {
  return {{{"CoeffZoom", StrSimple(a.CoeffZoom)},
           {"AbscisseZoom", StrSimple(a.AbscisseZoom)},
           {"OrdonnéeZoom", StrSimple(a.OrdonnéeZoom)}}};
}

// A NaN passes the != 0 test but fails the bound, since every comparison with NaN is false.
bool CoeffZoomUtilisable(double coeff) { return coeff != 0 && std::fabs(coeff) <= kCoeffZoomMax; }

void CalculeCoordonneesEcran(TModele& m) {
  TAffichage& a = m.Affichage;
  if (!CoeffZoomUtilisable(a.CoeffZoom)) a.CoeffZoom = 1;
  // Writes the guarded value, so a coefficient of 0 is stored as 1.
  for (const auto& [cle, valeur] : ReglagesVue(a)) EcritIni(m, "Affichage", cle, valeur);
  ProjetteSansEnregistrer(m);
}

void ProjetteSansEnregistrer(TModele& m) {
  TAffichage& a = m.Affichage;
  if (!CoeffZoomUtilisable(a.CoeffZoom)) a.CoeffZoom = 1;
  const double coeff = a.CoeffZoom, x0 = a.AbscisseZoom, y0 = a.OrdonnéeZoom;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    TNoeud& n = m.Noeuds[i];
    // Example: CoeffZoom 100, AbscisseZoom 50 and world X 1000 give XEcran 60. Y is subtracted, so
    // a larger world Y sits higher on the screen.
    n.XEcran = static_cast<float>(x0 + n.X / coeff);
    n.YEcran = static_cast<float>(y0 - n.Y / coeff);
    n.ZEcran = static_cast<float>(n.Z / coeff);
  }
}

void AppliqueRotationHorizontale(TModele& m, double angle, const std::string& centre) {
  if (m.NbNoeuds <= 0) return;
  double cx = 0, cy = 0;
  if (m.Affichage.Ima) {
    cx = m.Affichage.Ima->Largeur() / 2;
    cy = m.Affichage.Ima->Hauteur() / 2;
  }
  if (!SansBlancs(centre).empty()) {
    // Example: the centre "PARISIS" becomes "PARI" and matches the first node whose name begins
    // PARI.
    const std::string cle = TexteFixe(Gauche(centre, kLettresCentre), kLettresCentre);
    for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
      const TNoeud& n = m.Noeuds[i];
      if (TexteFixe(Gauche(n.Nom, kLettresCentre), kLettresCentre) == cle) {
        // The centre is that node's projected position, taken before any node is turned.
        cx = n.XEcran;
        cy = n.YEcran;
        break;
      }
    }
  }
  const double c = std::cos(angle), s = std::sin(angle);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    TNoeud& n = m.Noeuds[i];
    const double dx = n.XEcran - cx, dy = n.YEcran - cy;
    n.XEcran = static_cast<float>(cx + dx * c - dy * s);
    n.YEcran = static_cast<float>(cy + dx * s + dy * c);
  }
}

void AppliqueRotationVerticale(TModele& m, double angle) {
  if (angle == 0) return;
  const double c = std::cos(angle), s = std::sin(angle);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    TNoeud& n = m.Noeuds[i];
    // Replaced in place. ZEcran is left as projected, so the depth key below still reads it.
    n.YEcran = static_cast<float>(c * n.YEcran - s * n.ZEcran);
  }
}

void TrieNoeudsParProfondeur(TModele& m) {
  const int32_t nb = m.NbNoeuds;
  if (nb <= 0) return;
  auto& ordre = m.OrdreNoeuds;
  // OrdreNoeuds only grows, and entry 0 stays unused.
  if (static_cast<int32_t>(ordre.size()) < nb + 1) ordre.resize(nb + 1);
  for (int32_t i = 1; i <= nb; ++i) ordre[i] = static_cast<int16_t>(i);
  // The identity order is written first, so this early return still leaves a complete order.
  if (nb >= 10000) return;

  const double s = std::sin(m.Affichage.AngleVertical);
  std::vector<double> cle(nb + 1);
  // Example: YEcran 100, ZEcran 20 and a tilt whose sine is 0.5 give a key of 90; a smaller key
  // comes earlier in the order.
  for (int32_t i = 1; i <= nb; ++i) cle[i] = static_cast<double>(m.Noeuds[i].YEcran) - m.Noeuds[i].ZEcran * s;
  // Diminishing-gap exchange sort; each pass stops where the last one
  // last exchanged, as beyond it every chain is already in order.
  for (int32_t ecart = nb / 2; ecart > 0; ecart /= 2) {
    int32_t limite = nb - ecart;
    int32_t dernier;
    do {
      dernier = 0;
      for (int32_t j = 1; j <= limite; ++j) {
        if (cle[ordre[j]] > cle[ordre[j + ecart]]) {
          std::swap(ordre[j], ordre[j + ecart]);
          dernier = j;
        }
      }
      // The next pass scans only up to the last exchange minus the gap; a pass with no exchange
      // sets 0 and ends this gap.
      limite = dernier - ecart;
    } while (dernier > 0);
  }
}

void ProjetteNoeuds(TModele& m) {
  // Also writes the view keys, so each full projection stores the view.
  CalculeCoordonneesEcran(m);
  AppliqueRotationHorizontale(m, m.Affichage.AngleHorizontal, m.Affichage.NoeudCentreRotation);
  AppliqueRotationVerticale(m, m.Affichage.AngleVertical);
  TrieNoeudsParProfondeur(m);
}

/*
 * Draws the graph's nodes as filled circles and their names on the bitmap surface Ima and, while
 * the vector image is current, records the same shapes and text between OuvreMetafichier and
 * FermeMetafichier. AfficheNoeuds sets the fill, outline width and pen once, then for each node in
 * drawing order chooses the fill from the node's mode or from the display colours, rounds its
 * screen position, and sets Dessine. TraceCercle and TraceLigne are the bitmap primitives, and
 * they skip ends that are not finite. MetNomEnMinuscules lowers a name character by character
 * through Minuscule.
 */
#include "display/noeuds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/disposition.h"
#include "display/image_vectorielle.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

constexpr double kFenetreDessin = 32000;  // pixels; nodes outside are not drawn
constexpr double kDecalageNom = 13;       // a name sits this far above its node
constexpr std::size_t kLongueurNom = 50;
constexpr double kNbLettresParDefaut = 20;
constexpr int16_t kModesNoirs = 1000;  // node modes from here on are drawn black
constexpr TCouleur kNoirNoeuds = CouleurPalette(0);
constexpr TCouleur kGrisClair = CouleurPalette(7);

// Lower case of the letters a Windows-1252 name can hold.
char32_t Minuscule(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // À to Þ lie 32 below their lower case; 0xD7 is the multiplication sign, which has none.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // These three have their lower case at the next code point.
  if (c == 0x152 || c == 0x160 || c == 0x17D) return c + 1;  // Œ Š Ž
  if (c == 0x178) return 0xFF;                                // Ÿ
  return c;
}


// The outline width is a number as read from the settings file.
int EnEpaisseur(double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(ArrondiPair(v), 0.0, 1000.0)) : 1; }

}  // namespace

std::string MetNomEnMinuscules(const std::string& nom) {
  std::string r;
  r.reserve(nom.size());
  // Starting from a blank keeps the first character as it is.
  char32_t precedent = U' ';
  for (std::size_t i = 0; i < nom.size();) {
    const char32_t c = DecodeCaractere(nom, i);
    // precedent holds the character as read, not lowered, so "JEAN-PAUL" gives "Jean-Paul".
    AjouteUtf8(r, precedent == U' ' || precedent == U'-' ? c : Minuscule(c));
    precedent = c;
  }
  return r;
}

void TraceCercle(TModele& m, double x, double y, double r) {
  TSurface* ima = m.Affichage.Ima;
  if (!ima || !PointFini(x, y) || !std::isfinite(r)) return;
  // Example: centre (10.5, 20) with r = 3 gives the box 7, 17 to 13, 23.
  const double g = std::floor(x - r), h = std::floor(y - r), d = std::floor(x + r), b = std::floor(y + r);
  if (g == d || h == b) return;  // an empty box draws nothing
  ima->Ellipse(g, h, d, b);
}

void TraceLigne(TModele& m, double x1, double y1, double x2, double y2) {
  TSurface* ima = m.Affichage.Ima;
  if (!ima || !PointFini(x1, y1) || !PointFini(x2, y2)) return;
  ima->Ligne(ArrondiPair(x1), ArrondiPair(y1), ArrondiPair(x2), ArrondiPair(y2));
}

void AfficheNoeuds(TModele& m, bool noeuds, bool noms) {
  TAffichage& a = m.Affichage;
  TSurface* ima = a.Ima;
  // A count of zero becomes the default of 20 letters.
  if (a.NbLettres == 0) a.NbLettres = kNbLettresParDefaut;
  if (ima) {
    ima->FixeRemplissage(a.CouleurInterieurNoeuds, TStyleRemplissage::Plein);
    ima->FixeEpaisseur(EnEpaisseur(a.EpaisseurCercleNoeuds));
    ima->FixeCouleur(m.ModeRoute70VI().Couleur);
  }
  const double r = noeuds ? a.RayonNoeuds : 0;
  const bool vectorielle = ImageVectorielleCourante(m);
  if (vectorielle) OuvreMetafichier(m);

  const bool couleursModes = a.AspectVisuelNoeuds.CouleursModes != 0;
  const bool minuscules = a.AspectVisuelNoeuds.Minuscules != 0;
  const double lettres = ArrondiPair(a.NbLettres);
  // Rounded and capped at 1000; a count at or below zero keeps no letters.
  const std::size_t nbLettres = lettres > 0 ? static_cast<std::size_t>(std::min(lettres, 1000.0)) : 0;
  // Nodes of one mode follow each other: the mode record is copied only
  // when the code changes, which leaves ModeCourant as the look-up would.
  int32_t dernierMode = -1;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    // Slot i of OrdreNoeuds names the node drawn i-th; a slot beyond the order or holding an
    // invalid number falls back to node i.
    int32_t n = i < static_cast<int32_t>(m.OrdreNoeuds.size()) ? m.OrdreNoeuds[i] : i;
    if (n < 1 || n > m.NbNoeuds) n = i;
    TNoeud& noeud = m.Noeuds[n];
    noeud.Dessine = true;
    double x = noeud.XEcran, y = noeud.YEcran;

    if (ima) {
      if (couleursModes) {
        if (noeud.ModeNoeud >= kModesNoirs) {
          ima->FixeRemplissage(kNoirNoeuds, TStyleRemplissage::Plein);
        } else if (noeud.ModeNoeud >= 1) {
          if (noeud.ModeNoeud != dernierMode) {
            ChercheModeParCode(m, noeud.ModeNoeud, m.ModeCourant);
            dernierMode = noeud.ModeNoeud;
          }
          ima->FixeRemplissage(m.ModeCourant.Couleur, TStyleRemplissage::Plein);
        } else if (noeud.ModeNoeud == 0) {
          ima->FixeRemplissage(kGrisClair, TStyleRemplissage::Plein);
        }
      } else {
        ima->FixeCouleur(a.CouleurCercleNoeuds);
        ima->FixeRemplissage(a.CouleurInterieurNoeuds, TStyleRemplissage::Plein);
      }
    }

    if (std::fabs(x) < kFenetreDessin && std::fabs(y) < kFenetreDessin) {
      // The rounded position serves the circle, its vector copy and the name, so all three line
      // up.
      x = ArrondiPair(x);
      y = ArrondiPair(y);
      TraceCercle(m, x, y, r);
      if (vectorielle && ima)
        TraceCercleVectoriel(m, x, y, r, ima->CouleurRemplissage(), ima->Couleur(), ima->Epaisseur());
    } else {
      noeud.Dessine = false;  // also a position that is no number
    }

    // Names go only to drawn nodes whose population lies between the two thresholds, both
    // included.
    if (noms && noeud.Dessine && a.SeuilAffichageInfPopu <= noeud.Population &&
        noeud.Population <= a.SeuilAffichageSupPopu && ima) {
      ima->FixeCouleur(a.CouleurNomsNoeuds);
      // The name is padded or cut to 50 characters before the letter limit applies.
      std::string texte = Gauche(TexteFixe(noeud.Nom, kLongueurNom), nbLettres);
      if (minuscules) texte = MetNomEnMinuscules(texte);
      ima->Texte(x, y - kDecalageNom, texte);
      if (vectorielle) EcritTexteVectoriel(m, texte, x, y - kDecalageNom);
    }
  }

  if (ima) ima->Rafraichit();
  if (vectorielle) FermeMetafichier(m);
}

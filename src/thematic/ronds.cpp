/*
 * Draws the node values on the picture as filled circles and, on request, as text labels.
 * AfficheValeur1 runs the whole chain for value 1: it computes, sorts and sizes the node values,
 * then calls AfficheRonds. AfficheRonds reads ValeursNoeuds, FacteursCercles and the colour
 * classes, draws on the bitmap, and mirrors each circle into the metafile while the vector image
 * is on. When "affichage des valeurs" is ticked, it then calls AfficheValeurs, which writes each
 * label through EcritValeur and TexteValeur.
 */
#include "thematic/ronds.h"

#include <cmath>

#include "display/disposition.h"
#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "model/heures.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"
#include "thematic/valeurs_noeuds.h"

namespace {

// These captions tie the progress-bar calls of one drawing pass together, so the first, middle and
// closing calls must all use the same one.
const std::string kRonds = "Affiche les ronds...";
const std::string kValeurs = "Affiche les valeurs...";

// The first class holding the value gives its colour; none leaves `couleur`.
bool CouleurDeClasse(const TAffichage& a, float valeur, TCouleur& couleur) {
  // Classes are 1-based, and the loop also stops at the vector's end, so an overstated NbClasses
  // cannot read past it. Each class is half-open: a value equal to the last BorneSup matches no
  // class.
  for (int k = 1; k <= a.NbClasses && k < static_cast<int>(a.Classes.size()); ++k) {
    if (a.Classes[k].BorneInf <= valeur && valeur < a.Classes[k].BorneSup) {
      couleur = a.Classes[k].Couleur;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string TexteValeur(double valeur, bool horaire, bool simple) {
  // `simple` chooses single-precision formatting, which gives fewer digits than the double form.
  auto str = [simple](double v) { return simple ? StrSimple(static_cast<float>(v)) : StrDouble(v); };
  if (!horaire) return str(valeur);
  // The point of the hhmm number divided by 100 becomes the colon, and the minutes follow it.
  std::string t = str(ConvertitMinutesEnHhmm(valeur) / 100.0);
  const std::size_t p = t.find('.');
  if (p == std::string::npos) return t;
  t[p] = ':';
  std::size_t q = p;
  if (p == 0 || t[p - 1] < '0' || t[p - 1] > '9') {
    t.insert(p, "0");
    ++q;
  }
  // Only one digit after the colon, as "2:1", means ten-minute steps, so a 0 is added to give
  // "2:10".
  if (t.size() == q + 2) t += '0';
  return t;
}

void EcritValeur(TModele& m, double x, double y, double valeur, bool simple) {
  // Without a bitmap, or with a non-finite position, nothing is written, not even to the vector
  // image.
  if (!m.Affichage.Ima || !PointFini(x, y)) return;
  TSurface& ima = *m.Affichage.Ima;
  ima.FixeCouleur(0);
  std::string texte = TexteValeur(valeur, m.Valeurs.Statistiques.ValHoraires != 0, simple);
  ima.Texte(ArrondiPair(x), ArrondiPair(y), texte);
  if (ImageVectorielleCourante(m)) EcritTexteVectoriel(m, texte, x, y);
}

void AfficheValeurs(TModele& m) {
  const TValeurs& v = m.Valeurs;
  const bool vectoriel = ImageVectorielleCourante(m);
  if (vectoriel) OuvreMetafichier(m);
  const int32_t n = std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(v.ValeursNoeuds.size()) - 1);
  for (int32_t i = 1; i <= n; ++i) {
    if (i % 10 == 0) AfficheProgression(m, m.NbNoeuds, i, kValeurs);
    // A record without node got no value and has no place to be written.
    const int32_t noeud = v.ValeursNoeuds[i].Indice;
    // Indices are checked against the node count, because an unmatched record keeps an
    // out-of-range index.
    if (noeud < 1 || noeud > m.NbNoeuds) continue;
    EcritValeur(m, m.Noeuds[noeud].XEcran, m.Noeuds[noeud].YEcran, v.ValeursNoeuds[i].Valeur);
  }
  if (vectoriel) FermeMetafichier(m);
  AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, kValeurs);
}

void AfficheRonds(TModele& m, const std::string& cle) {
  const TValeurs& v = m.Valeurs;
  TAffichage& a = m.Affichage;
  // Without node there is nothing to draw, and a progress bar begun would stay.
  if (!a.Ima || m.NbNoeuds < 1) return;
  TSurface& ima = *a.Ima;
  const bool vectoriel = ImageVectorielleCourante(m);
  if (vectoriel) OuvreMetafichier(m);

  auto signaleErreur = [&] {
    AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, kRonds);
    m.Message = "Erreur lors du traçage des ronds...";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation);
  };

  const TCouleur contour = static_cast<TCouleur>(a.CouleurCercleNoeuds);
  const int epaisseur = static_cast<int>(a.EpaisseurCercleNoeuds);
  // The pen and fill are set once for the whole pass. Each node then only changes the fill colour.
  ima.FixeRemplissage(ima.CouleurRemplissage(), TStyleRemplissage::Plein);
  ima.FixeCouleur(contour);
  ima.FixeEpaisseur(epaisseur);
  // The bar starts at 0 only after the early return above, so an empty network leaves no bar open.
  AfficheProgression(m, m.NbNoeuds, 0, kRonds);

  const TEtatStatistiques& s = v.Statistiques;
  // The class difference may recolour a node only with the box ticked and a key among these three.
  const bool parClasseDiff =
      s.CocheClassesDifférences != 0 && (cle == "Valeur1" || cle == "Valeur2" || cle == "Différences absolues");
  const int32_t n = std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(v.ValeursNoeuds.size()) - 1);
  for (int32_t i = 1; i <= n; ++i) {
    try {
      if (i % 10 == 0) AfficheProgression(m, m.NbNoeuds, i, kRonds);
      const TNoeudValeur& e = v.ValeursNoeuds[i];
      // at() throws on an unmatched index. The catch below shows the message for that node and
      // goes on with the next one.
      const TNoeud& noeud = m.Noeuds.at(e.Indice);
      // Proportional circles have a radius of sqrt(|factor|), otherwise 12 for any non-zero value.
      // For example, factor 400 at scale 1.5 gives 20 × 1.5 = 30.
      double r = s.CocheProportionnel != 0 ? std::sqrt(std::fabs(v.FacteursCercles.at(i))) : (e.Valeur != 0 ? 12 : 0);
      r *= a.EchelleGraphique;
      // A radius over 2500 stops the whole pass at this node. The bar is closed and the recording
      // ended before returning.
      if (r > 2500) {
        m.Message = "Réduisez l'échelle graphique\rdans la boîte Statistiques SVP...";
        m.Plateforme.MsgBox(m.Message);
        AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, kRonds);
        // The image recorded so far is kept rather than dropped with the
        // unfinished recording.
        if (vectoriel) FermeMetafichier(m);
        return;
      }
      TCouleur remplissage = ima.CouleurRemplissage();
      CouleurDeClasse(a, e.Valeur, remplissage);
      // The second lookup, by ValeurClasse, overrides the value's colour only when it finds a
      // class.
      if (parClasseDiff) CouleurDeClasse(a, e.ValeurClasse, remplissage);
      ima.FixeRemplissage(remplissage, TStyleRemplissage::Plein);
      // Zero values get no circle, nor a node that has no place.
      if (r <= 0 || !PointFini(noeud.XEcran, noeud.YEcran)) continue;
      double x = ArrondiPair(noeud.XEcran), y = ArrondiPair(noeud.YEcran);
      TraceCercle(m, x, y, r);
      if (vectoriel) TraceCercleVectoriel(m, x, y, r, remplissage, ima.Couleur(), ima.Epaisseur());
    } catch (const std::exception&) {
      signaleErreur();
    }
  }
  AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, kRonds);
  ima.Rafraichit();
  if (vectoriel) FermeMetafichier(m);
  if (s.CocheAffValNum != 0) AfficheValeurs(m);
}

// The next recording starts empty: the network is not redrawn under the
// circles.
void RedessineRonds(TModele& m) {
  EffaceImages(m);
  // Circles are drawn only on the node tab. "Comme d'hab" keeps the colours by value.
  if (m.Valeurs.Statistiques.SSTab1 == 0) AfficheRonds(m, "Comme d'hab");
}

void AfficheValeur1(TModele& m) {
  TSablier sablier(m.Plateforme);
  // Value 2 becomes selectable once value 1 has been drawn.
  m.Menus.Active("menAfficheValeur2", true);
  CalculeValeursNoeuds(m, "Valeur1");
  TrieValeursNoeuds(m);
  DimensionneRonds(m, "Valeur1");
  AfficheRonds(m, "Valeur1");
}

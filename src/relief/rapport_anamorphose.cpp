/*
 * Writes the anamorphosis report: a header, then one fixed-column line per retained arc of
 * non-zero length. Each line compares the distance between the arc's anamorphosed ends with its
 * wanted length, vmax / speed × length. The stress on each line covers only the arcs written so
 * far, so the last line holds the figure for the whole set.
 */
#include "relief/rapport_anamorphose.h"

#include <cmath>
#include <cstdint>

#include "model/ecrivains.h"
#include "model/modele.h"
#include "model/modes.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"
#include "relief/format_local.h"
#include "relief/vecteurs.h"

namespace {

constexpr const char* kEntete =
    "NomVille1            NomVille2  ModeTransport     LongArc   LongArcVoulue   ErrArc       Stress   "
    "CodeVille1  CodeVille2";

// Each name is brought to 50 characters and then cut to its first 20, which keeps the columns
// aligned.
std::string Nom20(const TNoeud& n) { return Gauche(TexteFixe(n.Nom, 50), 20); }

}  // namespace

bool EcritRapportAnamorphose(TModele& m, const std::string& chemin, float vmax) {
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return SignaleEchecEcriture(m, chemin, f.Raison());
  f.Ligne(kEntete);
  // The squared wanted lengths are summed as whole numbers, each sum rounded
  // half to even; 64 bits hold the sum of any graph.
  int64_t denominateur = 0;
  float numerateur = 0;
  TMode mode;
  const std::string blancs5(5, ' ');
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    const TArc& a = m.Arcs[i];
    if (a.Retenu != 1 || a.Longueur == 0) continue;
    const TNoeud& de = m.Noeuds[a.IndiceDe];
    const TNoeud& vers = m.Noeuds[a.IndiceVers];
    mode = TMode{};
    ChercheModeParCode(m, a.Mode, mode);
    const float courante = static_cast<float>(
        CalculeDistanceEuclidienne(de.XAnamorphose, de.YAnamorphose, 0, vers.XAnamorphose, vers.YAnamorphose, 0));
    // For example, with vmax 200, a mode at 100 and an arc of length 5, the wanted length is 10. A
    // current distance of 8 then gives an error of 2.
    const float k = vmax / mode.Vitesse;
    const float voulue = k * a.Longueur;
    const float erreur = std::fabs(voulue - courante);
    // Continuing that example as the first arc: the denominator becomes 100, the numerator 4, and
    // the stress 0.04.
    denominateur = std::llrint(static_cast<double>(voulue) * voulue + static_cast<double>(denominateur));
    numerateur = static_cast<float>(static_cast<double>(erreur) * erreur + numerateur);
    const float stress =
        denominateur == 0 ? 0.0f : static_cast<float>(numerateur / static_cast<double>(denominateur));
    f.Ligne(Nom20(de) + " " + Nom20(vers) + " " + FormatNombre(a.Mode, "000") + blancs5 +
            FormatNombreLocal(m.Locale, courante, "0000.000") + blancs5 +
            FormatNombreLocal(m.Locale, voulue, "0000.000") + blancs5 +
            FormatNombreLocal(m.Locale, erreur, "0000.000") + blancs5 +
            FormatNombreLocal(m.Locale, stress, "000.000") + "  " + FormatNombre(de.Code, "0000000000") + "  " +
            FormatNombre(vers.Code, "0000000000"));
  }
  // A failure during the final write is reported the same way as a failure to open the file.
  if (!f.Termine()) return SignaleEchecEcriture(m, chemin, f.Raison());
  return true;
}

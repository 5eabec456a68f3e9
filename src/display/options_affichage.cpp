#include "display/options_affichage.h"

#include <cstdint>
#include <limits>

#include "display/disposition.h"
#include "display/noeuds.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

// A typed number beyond what the threshold holds is taken as its largest
// (or smallest) value rather than failing with an overflow.
int32_t EnEntier32(double v) {
  v = ArrondiPair(v);
  if (!(v == v)) return 0;
  if (v <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

}  // namespace

void btnTestAffichage_Click(TModele& m) {
  const TOptions& o = m.Options;
  TAffichage& a = m.Affichage;
  a.SeuilAffichageSupPopu = Val(o.SeuilSupAffNoms);
  a.SeuilAffichageInfPopu = EnEntier32(Val(o.SeuilInfAffNoms));
  a.NbLettres = Val(o.texteNbLettres);
  m.Affichage.SeuilAffichageSupPopu = a.SeuilAffichageSupPopu;
  m.Affichage.SeuilAffichageInfPopu = a.SeuilAffichageInfPopu;
  m.Affichage.NbLettres = a.NbLettres;
  // The recorded vector image goes with the pictures: replayed, it would
  // bring back the names of the previous thresholds beside the new ones.
  EffaceImages(m);
  AfficheNoeuds(m, true, true);
}

void BasculeFleches(TModele& m) {
  int16_t& fleches = m.Affichage.AfficheFleches;
  if (fleches != 0 && fleches != 1) return;
  fleches = fleches == 1 ? 0 : 1;
  m.DessinArcs.AspectVisuelArcsFlèches = fleches;
  m.Options.Flèches = fleches;
}

// A node whose screen position is no number has no place on the drawing:
// no shape of any value drawing reaches the surfaces with a coordinate
// that is not finite, while the nodes that have a place are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "thematic/fixture_flux.h"
#include "thematic/ronds.h"
#include "thematic/surfaces_flux.h"

namespace {

bool TousFinis(const std::vector<TTrait>& traits) {
  for (const TTrait& t : traits)
    for (const TPoint& p : t.points)
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

int NbFormes(const std::vector<TTrait>& traits) {
  int n = 0;
  for (const TTrait& t : traits) n += t.genre != "Efface";
  return n;
}

TEST(PositionsNonFinies, AucuneFormeNeRecoitDeCoordonneeNonFinie) {
  const struct {
    const char* dessin;
    std::function<void(TFlux&)> trace;
  } dessins[] = {
      {"nodes and names", [](TFlux& f) { AfficheNoeuds(f.t.m, true, true); }},
      {"populations", [](TFlux& f) { f.Execute("menAffichePopulations"); }},
      {"value 1 circles", [](TFlux& f) { AfficheRonds(f.t.m, "Valeur1"); }},
      {"values as text", [](TFlux& f) { AfficheValeurs(f.t.m); }},
      {"inflows", [](TFlux& f) { AfficheAfflux(f.t.m); }},
      {"flow surfaces",
       [](TFlux& f) {
         TSurfacesFlux s = AffecteSurfacesFlux(f.t.m);
         TrieSurfacesFlux(s);
         AfficheSurfacesFlux(f.t.m, s);
       }},
      {"flows", [](TFlux& f) { f.Execute("menAfficheFluxNonOrientes"); }},
      {"oriented flows", [](TFlux& f) { f.Execute("menAfficheFlux"); }},
      {"attractions", [](TFlux& f) { f.Execute("menAfficheAttractions"); }},
  };
  for (const auto& d : dessins) {
    SCOPED_TRACE(d.dessin);
    TFlux f;
    f.t.m.Menus.Coche("menImageVectorielle", true);
    // N2 was turned by an angle out of range, N3 pushed past the float range.
    f.t.m.Noeuds[2].XEcran = std::numeric_limits<float>::quiet_NaN();
    f.t.m.Noeuds[3].YEcran = std::numeric_limits<float>::infinity();
    // N5 off the line x + y = 0, where no flow is drawn, so that the flows
    // to and from N1 stand for the ones that have a place.
    f.t.m.Noeuds[5].YEcran = 60;
    for (int j = 1; j <= 5; ++j) f.t.m.Noeuds[j].Population = 1000 * j;
    f.Records({{1, 2, 50}, {2, 3, 20}, {3, 1, 10}, {1, 5, 30}, {5, 1, 40}});
    auto& v = f.t.m.Valeurs;
    v.ValeursNoeuds.assign(6, TNoeudValeur{});
    v.FacteursCercles.assign(6, 0.0f);
    for (int i = 1; i <= 5; ++i) {
      v.ValeursNoeuds[i].Indice = static_cast<int16_t>(i);
      v.ValeursNoeuds[i].Valeur = 10.0f * i;
      v.FacteursCercles[i] = 10.0f * i;
    }
    d.trace(f);
    EXPECT_GT(NbFormes(f.ima.traits), 0) << "the nodes that have a place are drawn";
    EXPECT_TRUE(TousFinis(f.ima.traits));
    EXPECT_TRUE(TousFinis(f.imaVec.traits));
    // The vector image holds whole pixels: a shape at N2 or N3 would have
    // been recorded at whatever the conversion makes of no number.
    if (f.t.m.ImageVectorielle.MetaFichier) {
      for (const TTraitVectoriel& t : *f.t.m.ImageVectorielle.MetaFichier)
        for (const TPointEcran& p : t.points) {
          EXPECT_LT(std::abs(p.X), 100000);
          EXPECT_LT(std::abs(p.Y), 100000);
        }
    }
  }
}

}  // namespace

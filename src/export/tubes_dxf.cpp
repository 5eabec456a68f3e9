// The arcs as 3-D tubes round their bent centre line, and as bands of faces
// lifted by their mode's elevation, with hanging sides unless laid flat.
#include <algorithm>
#include <cmath>
#include <string>

#include "export/entites_dxf.h"
#include "export/enregistrement_dxf.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"
#include "relief/hauteur_arc.h"
#include "relief/vecteurs.h"

namespace {

// The heights are taken with the view upright, whatever the window shows;
// the user's angle comes back on every way out.
class TVueDroite {
 public:
  // Saves and zeroes AngleVertical; the destructor puts it back. Copying is deleted so only one
  // object restores the angle.
  explicit TVueDroite(TModele& m) : m_(m), sauve_(m.Affichage.AngleVertical) { m.Affichage.AngleVertical = 0; }
  ~TVueDroite() { m_.Affichage.AngleVertical = sauve_; }
  TVueDroite(const TVueDroite&) = delete;
  TVueDroite& operator=(const TVueDroite&) = delete;

 private:
  TModele& m_;
  double sauve_;
};

constexpr double kPi = 3.141593;

// The height of arc i's middle, from its mode and end coordinates; the chord it also yields is
// dropped.
double HauteurMilieu(TModele& m, int32_t i, const TNoeud& de, const TNoeud& vers) {
  const TArc& a = m.Arcs[i];
  double corde = 0;
  return CalculeHauteurMilieuArc(m, 0, corde, a.Mode, de.X, de.Y, vers.X, vers.Y, i, a.IndiceDe, a.IndiceVers);
}

struct TCoin {
  float x, y, z;
};

// A point of a horizontal ring of radius r, rounded to single precision.
TCoin Anneau(double cx, double cy, double cz, double r, double theta) {
  return {static_cast<float>(cx + r * std::cos(theta)), static_cast<float>(cy + r * std::sin(theta)),
          static_cast<float>(cz)};
}

// One 3DFACE with corners a, b, c, d under codes 10-13, 20-23 and 30-33, in that order.
void EcritFaceTube(TFichierSortie& f, const std::string& plan, const std::string& couleur, const TCoin& a,
                   const TCoin& b, const TCoin& c, const TCoin& d) {
  EcritEnregistrementDXF(f, {"0",  "3DFACE",       "8",  plan,         "62", couleur,      "10", SimpleDXF(a.x),
                             "20", SimpleDXF(a.y), "30", SimpleDXF(a.z), "11", SimpleDXF(b.x), "21",
                             SimpleDXF(b.y),       "31", SimpleDXF(b.z), "12", SimpleDXF(c.x), "22", SimpleDXF(c.y),
                             "32", SimpleDXF(c.z), "13", SimpleDXF(d.x), "23", SimpleDXF(d.y), "33", SimpleDXF(d.z)});
}

// The first mode whose code matches gives the elevation: the code of ModeRoute60VI gives 2.6; any
// other code gives 2.0.
float ElevationDuMode(TModele& m, int16_t mode) {
  const std::pair<const TMode*, float> elevations[] = {
      {&m.ModeTGV220(), 6.0f},          {&m.ModeAutoRoute110VI(), 4.0f}, {&m.ModeVoieExpress90VI(), 4.0f},
      {&m.ModeVoieRapideUrbaine65VI(), 4.0f}, {&m.ModeArtereUrbaine50VI(), 3.8f}, {&m.ModeRoute70VI(), 3.4f},
      {&m.ModeRoute60VI(), 2.6f},       {&m.ModeRoute50VI(), 2.4f},      {&m.ModeBoulevard35VI(), 2.2f},
      {&m.ModeRue25VI(), 2.1f}};
  for (const auto& [mo, e] : elevations)
    if (mo->Code == mode) return e;
  return 2.0f;
}

TVecteur Plus(const TVecteur& a, const TVecteur& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TVecteur Moins(const TVecteur& a, const TVecteur& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TVecteur Abaisse(const TVecteur& p, float d) { return {p.X, p.Y, p.Z - d}; }

}  // namespace

bool ParametresArcsValides(TModele& m) {
  const TSortieDXF& s = m.ExportDXF.SortieDXF;
  // Only ticked arcs drawn as tubes need a valid side count.
  if (!s.CocheArcs || s.Objet != TObjetDXF::TroisDTubes) return true;
  // A count such as 6.5 is kept: 6 sides stepping by a sixth and a half, as
  // the user asked. Below one side, or past the loop's 16 bits, no tube.
  const double n = Val(s.Tube[1]);
  // A count of 0.5 is refused.
  if (n >= 1 && ArrondiPair(n) <= 32767) return true;
  m.Message = "Le nombre de facettes des tubes doit être compris entre 1 et 32767.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Sortie DXF");
  return false;
}

void EcritArcsTubesDXF(TModele& m, TFichierSortie& f) {
  TVueDroite vue(m);
  TExportDXF& x = m.ExportDXF;
  // With minimal arcs only, an arc with Retenu below 1 is skipped.
  const bool minimaux = x.SortieDXF.OptionArcs == TOptionArcsDXF::Minimaux;
  const double n = Val(x.SortieDXF.Tube[1]);
  const int cotes = static_cast<int>(ArrondiPair(n));
  const std::string message = "Ecrit les arcs en tubes DXF...";
  AfficheProgression(m, m.NbArcs, 1, message);
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    AfficheProgression(m, m.NbArcs, i, message);
    const TArc& a = m.Arcs[i];
    if (minimaux && a.Retenu < 1) continue;
    const TSegmentDXF& g = x.SegmentsDXF[i];
    const std::string plan = std::to_string(g.Plan);
    const std::string couleur = NombreDXF(g.IndiceCouleur);
    const TNoeud& o = NoeudOuVide(m, a.IndiceDe);
    const TNoeud& d = NoeudOuVide(m, a.IndiceVers);
    // The segment's thickness is the tube radius; the middle ring sits at the arc's computed
    // height above the midpoint of its ends.
    const double r = g.Epaisseur;
    const double h = HauteurMilieu(m, i, o, d);
    const double mx = (static_cast<double>(o.X) + d.X) / 2, my = (static_cast<double>(o.Y) + d.Y) / 2;
    for (int k = 1; k <= cotes; ++k) {
      // Side k spans angles 2(k-1)kPi/n to 2k kPi/n: with n 4, side 1 runs from 0 to about a
      // quarter turn.
      const double t1 = 2.0 * (k - 1) * kPi / n, t2 = 2.0 * k * kPi / n;
      const TCoin o1 = Anneau(o.X, o.Y, o.Z, r, t1), o2 = Anneau(o.X, o.Y, o.Z, r, t2);
      const TCoin m1 = Anneau(mx, my, h, r, t1), m2 = Anneau(mx, my, h, r, t2);
      // Each side makes two faces, origin ring to middle ring then middle to destination, so the
      // tube bends at the middle.
      EcritFaceTube(f, plan, couleur, o1, o2, m2, m1);
      const TCoin d1 = Anneau(d.X, d.Y, d.Z, r, t1), d2 = Anneau(d.X, d.Y, d.Z, r, t2);
      // Starting at m2, m1 keeps the edge shared with the first face.
      EcritFaceTube(f, plan, couleur, m2, m1, d1, d2);
    }
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, message);
}

// Builds the record as text, corners through NombreDXF; the caller converts it to CP-1252 before
// writing.
std::string Ecrit3DFaceDXF(const TSegmentDXF& g, const TVecteur& c1, const TVecteur& c2, const TVecteur& c3,
                           const TVecteur& c4) {
  TEnregistrementDXF r;
  r << "0" << "3DFACE" << "8" << std::to_string(g.Plan) << "62" << NombreDXF(g.IndiceCouleur);
  const char* codes[4][3] = {{"10", "20", "30"}, {"11", "21", "31"}, {"12", "22", "32"}, {"13", "23", "33"}};
  const TVecteur* coins[4] = {&c1, &c2, &c3, &c4};
  for (int c = 0; c < 4; ++c)
    r << codes[c][0] << NombreDXF(coins[c]->X) << codes[c][1] << NombreDXF(coins[c]->Y) << codes[c][2]
      << NombreDXF(coins[c]->Z);
  return r.Texte();
}

void EcritArcs3DFacesDXF(TModele& m, TFichierSortie& f) {
  TVueDroite vue(m);
  TExportDXF& x = m.ExportDXF;
  // The choice is kept in ExportDXF.ArcsMinimauxSeuls, where it stays after the call.
  x.ArcsMinimauxSeuls = x.SortieDXF.OptionArcs == TOptionArcsDXF::Minimaux;
  const bool aPlat = x.SortieDXF.APlat;
  const std::string debut = "Ecrit les arcs 3DFaces en DXF...";
  AfficheProgression(m, m.NbArcs, 1, debut);
  auto face = [&f](const TSegmentDXF& g, const TVecteur& a, const TVecteur& b, const TVecteur& c,
                   const TVecteur& d) { f.LigneOctets(Utf8VersCp1252(Ecrit3DFaceDXF(g, a, b, c, d))); };
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    AfficheProgression(m, m.NbArcs, i, "Ecrit les arcs en 3DFaces DXF...");
    const TArc& arc = m.Arcs[i];
    if (x.ArcsMinimauxSeuls && arc.Retenu < 1) continue;
    const TSegmentDXF& g = x.SegmentsDXF[i];
    const TNoeud& no = NoeudOuVide(m, arc.IndiceDe);
    const TNoeud& nd = NoeudOuVide(m, arc.IndiceVers);
    TVecteur o{no.X, no.Y, no.Z}, d{nd.X, nd.Y, nd.Z};
    const double h = HauteurMilieu(m, i, no, nd);
    TVecteur mi{(o.X + d.X) / 2, (o.Y + d.Y) / 2, h};
    // A flat arc gives its band a direction as if its middle lay far below.
    if (h == 0) mi.Z = -100;
    // The directions to the ends are taken before any elevation is added, so e does not tilt them.
    const TVecteur a = Moins(o, mi), b = Moins(d, mi);
    // After the directions are made, a flat middle sits at 1.
    if (h == 0) mi.Z = 1;
    const float e = ElevationDuMode(m, arc.Mode);
    // Laid flat, all three points sit at the elevation: e 2.4 gives Z 2.4; otherwise each is
    // raised by e.
    if (aPlat) {
      o.Z = mi.Z = d.Z = e;
    } else {
      o.Z += e, mi.Z += e, d.Z += e;
    }
    // The cross product is normal to the plane of the two halves; for a flat arc from (0,0,0) to
    // (10,0,0) the middle at -100 gives a normal along Y, so the band spreads sideways.
    TVecteur nrm = CalculeProduitVectoriel(b, a);
    float l = CalculeNormeVecteur(nrm);
    NormaliseVecteur(l, nrm);
    const double w = g.Epaisseur;
    // Half the thickness on each side: width 6 puts the band's edges 3 from the centre line.
    const TVecteur v{nrm.X * w / 2, nrm.Y * w / 2, nrm.Z * w / 2};
    const TVecteur op = Plus(o, v), om = Moins(o, v), mp = Plus(mi, v), mm = Moins(mi, v), dp = Plus(d, v),
                   dm = Moins(d, v);
    // The first half's top face runs around from the origin's edges to the middle's.
    face(g, op, om, mm, mp);
    // The sides hang as deep as the first half's slope asks; the second
    // half keeps that depth.
    const float la = CalculeNormeVecteur(a);
    const float la0 = CalculeNormeVecteur(TVecteur{a.X, a.Y, 0});
    float prof = static_cast<float>(w / 2);
    // Example: a = (-3,0,4) gives la 5 and la0 3, so width 6 hangs 3 times 5 / 3, that is 5; a
    // first half with no horizontal length keeps w/2.
    if (la0 != 0) prof = prof * la / la0;
    if (!aPlat) {
      // Each side face hangs straight down by prof from one long edge of the top face.
      face(g, op, mp, Abaisse(mp, prof), Abaisse(op, prof));
      face(g, om, mm, Abaisse(mm, prof), Abaisse(om, prof));
    }
    // The second half's top face shares the edge mp, mm with the first.
    face(g, mp, mm, dm, dp);
    if (!aPlat) {
      face(g, mp, dp, Abaisse(dp, prof), Abaisse(mp, prof));
      face(g, mm, dm, Abaisse(dm, prof), Abaisse(mm, prof));
    }
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, debut);
}

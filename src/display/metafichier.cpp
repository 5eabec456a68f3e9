/*
 * Turns a list of vector strokes into the bytes of a placeable Windows metafile and writes them to
 * a file. EcritTrait hands each stroke to TEcrivainWmf, which appends records to its body while
 * keeping one pen, one brush and one font selected. The writer also tracks the largest record and
 * the size of the handle table. OctetsMetafichier then puts the 22-byte placeable header and the
 * 18-byte standard header, which need those two counts, in front of the body.
 * EnregistreMetafichier checks its inputs, reports any error through m.Message and a message box,
 * and only then builds the bytes and writes them.
 */
#include "display/metafichier.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

// Pen and brush styles, font weights and character set of the logical objects.
constexpr int16_t kStyloPlein = 0, kStyloNul = 5;
constexpr int16_t kBrossePleine = 0;
constexpr int16_t kGraisseNormale = 400, kGraisseGras = 700;
constexpr int kTailleNomPolice = 32;  // face name field, NUL included
// The surfaces draw text at 96 pixels per inch.
constexpr double kPixelsParPoint = 96.0 / 72.0;

// Holds a value inside the signed 16-bit range that every record parameter uses instead of letting
// it wrap: 40000 becomes 32767 and -50000 becomes -32768.
int16_t Mot16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

// Everything that makes two pens differ. EcritTrait keys every null pen with width 0 and colour 0,
// so null pens from different strokes compare equal and share one object.
struct TCleStylo {
  bool nul;
  int epaisseur;
  TCouleur couleur;
  bool operator==(const TCleStylo&) const = default;
};

// Builds the records, keeping one pen, one brush and one font selected and
// creating a new object only when a stroke needs a different one: the old
// one is deleted once the new one has replaced it in the device context.
class TEcrivainWmf {
 public:
  // Holds the records only, as little-endian words; OctetsMetafichier adds both headers in front
  // of them.
  std::vector<uint8_t> corps;
  // Size in words of the largest record, which the standard header needs. It starts at 3, the size
  // of a record without parameters such as the end record.
  uint32_t plusGrand = 3;
  // Size of the handle table: the highest number of slots ever in use at once, not the number of
  // objects created.
  uint16_t nbObjets = 0;

  // Writes the record size in words, then the function, then the parameters. Example: "abc" with
  // mots {3, y, x} and positionOctets 1 gives 3 + 3 + 2 = 8 words, laid out as size, function, 3,
  // "abc" with one zero byte of padding, y, x.
  void Enregistrement(uint16_t fonction, const std::vector<int16_t>& mots, const std::string& octets = {},
                      std::size_t positionOctets = 0) {
    // Text bytes go after positionOctets words, padded to a whole word.
    const std::size_t motsOctets = (octets.size() + 1) / 2;
    const uint32_t taille = static_cast<uint32_t>(3 + mots.size() + motsOctets);
    plusGrand = std::max(plusGrand, taille);
    Long(taille);
    Mot(fonction);
    for (std::size_t i = 0; i < mots.size(); ++i) {
      if (i == positionOctets) Octets(octets);
      Mot(static_cast<uint16_t>(mots[i]));
    }
    // A position at or past the end puts the bytes after every parameter, which is what the font
    // record gets by passing 5 with its five words.
    if (positionOctets >= mots.size()) Octets(octets);
  }

  // Creates and selects a pen only when the key changes. The first call always creates one,
  // because stylo_ is -1 until a pen has been selected.
  void Stylo(const TCleStylo& cle) {
    if (stylo_ >= 0 && cleStylo_ == cle) return;
    const int nouveau = Cree();
    // The parameters are the style, the width as a point whose y is 0, and the colour split into
    // its low and high words.
    Enregistrement(kWmfCreatePenIndirect, {cle.nul ? kStyloNul : kStyloPlein, Mot16(cle.epaisseur), 0,
                                           static_cast<int16_t>(cle.couleur & 0xFFFF),
                                           static_cast<int16_t>((cle.couleur >> 16) & 0xFFFF)});
    Remplace(stylo_, nouveau);
    cleStylo_ = cle;
  }

  void Brosse(TCouleur couleur) {
    if (brosse_ >= 0 && couleurBrosse_ == couleur) return;
    const int nouveau = Cree();
    // The parameters are the style, the colour in its low and high words, and a hatch of 0.
    Enregistrement(kWmfCreateBrushIndirect,
                   {kBrossePleine, static_cast<int16_t>(couleur & 0xFFFF),
                    static_cast<int16_t>((couleur >> 16) & 0xFFFF), 0});
    Remplace(brosse_, nouveau);
    couleurBrosse_ = couleur;
  }

  void Police(const TPolice& p) {
    if (police_ >= 0 && policeCourante_ == p) return;
    const int nouveau = Cree();
    // Points are converted to pixels and the result is made negative: a 12-point font gives
    // lround(16) = 16, so a height of -16.
    const int16_t hauteur = Mot16(-static_cast<int32_t>(std::lround(p.taille * kPixelsParPoint)));
    std::string octets(8 + kTailleNomPolice, '\0');
    // italic, underline, strike-out, character set (ANSI), precisions,
    // quality, pitch and family, then the face name.
    octets[0] = p.italique ? 1 : 0;
    octets[1] = p.souligne ? 1 : 0;
    octets[2] = p.barre ? 1 : 0;
    std::string nom = Utf8VersCp1252(p.nom);
    // The name is cut to 31 bytes so that the zero-filled field always keeps a NUL as its last
    // byte.
    if (nom.size() > kTailleNomPolice - 1) nom.resize(kTailleNomPolice - 1);
    std::copy(nom.begin(), nom.end(), octets.begin() + 8);
    // Height, width 0, escapement 0, orientation 0 and weight come first, followed by the 40
    // bytes, so the record is 3 + 5 + 20 = 28 words.
    Enregistrement(kWmfCreateFontIndirect, {hauteur, 0, 0, 0, p.gras ? kGraisseGras : kGraisseNormale}, octets,
                   5);
    Remplace(police_, nouveau);
    policeCourante_ = p;
  }

 private:
  void Mot(uint16_t v) {
    corps.push_back(static_cast<uint8_t>(v & 0xFF));
    corps.push_back(static_cast<uint8_t>(v >> 8));
  }
  void Long(uint32_t v) {
    Mot(static_cast<uint16_t>(v & 0xFFFF));
    Mot(static_cast<uint16_t>(v >> 16));
  }
  void Octets(const std::string& o) {
    corps.insert(corps.end(), o.begin(), o.end());
    if (o.size() % 2) corps.push_back(0);
  }
  // A new object takes the lowest free slot of the handle table, as the
  // players number them.
  int Cree() {
    // Cree runs before Remplace frees the old slot, so a new object never takes the slot of the
    // object it replaces. Three different pens in a row land in slots 0, then 1, then 0 again.
    std::size_t i = 0;
    while (i < occupes_.size() && occupes_[i]) ++i;
    if (i == occupes_.size()) occupes_.push_back(false);
    occupes_[i] = true;
    nbObjets = std::max<uint16_t>(nbObjets, static_cast<uint16_t>(occupes_.size()));
    return static_cast<int>(i);
  }
  void Remplace(int& courant, int nouveau) {
    // The new object is selected first and the old one deleted after, so the device context never
    // holds a deleted object. The freed slot then becomes available to the next Cree.
    Enregistrement(kWmfSelectObject, {static_cast<int16_t>(nouveau)});
    if (courant >= 0) {
      Enregistrement(kWmfDeleteObject, {static_cast<int16_t>(courant)});
      occupes_[courant] = false;
    }
    courant = nouveau;
  }

  std::vector<bool> occupes_;
  int stylo_ = -1, brosse_ = -1, police_ = -1;
  TCleStylo cleStylo_{};
  TCouleur couleurBrosse_ = 0;
  TPolice policeCourante_;
};

void EcritTrait(TEcrivainWmf& w, const TTraitVectoriel& t) {
  using G = TTraitVectoriel::TGenre;
  // Text is drawn at its first point only and uses no pen or brush. The font is selected even when
  // the text later turns out to be empty.
  if (t.genre == G::Texte) {
    if (t.points.empty()) return;
    w.Police(t.police);
    const std::string octets = Utf8VersCp1252(t.texte);
    // The text is skipped when it is empty or when its length would not fit the signed 16-bit
    // count word.
    if (octets.empty() || octets.size() > 32767) return;
    // The record holds the count, then the bytes, then y and x: positionOctets 1 places the text
    // right after the count.
    w.Enregistrement(kWmfTextOut, {static_cast<int16_t>(octets.size()), Mot16(t.points[0].Y), Mot16(t.points[0].X)},
                     octets, 1);
    return;
  }
  w.Stylo({t.plumeNulle, t.plumeNulle ? 0 : t.epaisseur, t.plumeNulle ? 0 : t.couleurPlume});
  w.Brosse(t.couleurBrosse);
  const auto& p = t.points;
  switch (t.genre) {
    case G::Ligne:
      if (p.size() < 2) return;
      // These records take y before x.
      w.Enregistrement(kWmfMoveTo, {Mot16(p[0].Y), Mot16(p[0].X)});
      w.Enregistrement(kWmfLineTo, {Mot16(p[1].Y), Mot16(p[1].X)});
      break;
    case G::Ellipse:
      if (p.size() < 2) return;
      // The parameters are bottom, right, top, left, so p[0] gives the top-left corner of the
      // bounding rectangle and p[1] the opposite one.
      w.Enregistrement(kWmfEllipse, {Mot16(p[1].Y), Mot16(p[1].X), Mot16(p[0].Y), Mot16(p[0].X)});
      break;
    case G::Polyligne:
    case G::Polygone: {
      // The point count must fit in the first word. Each point then follows as x then y, the
      // reverse of the single-point records above.
      if (p.empty() || p.size() > 32767) return;
      std::vector<int16_t> mots{static_cast<int16_t>(p.size())};
      for (const auto& q : p) {
        mots.push_back(Mot16(q.X));
        mots.push_back(Mot16(q.Y));
      }
      w.Enregistrement(t.genre == G::Polygone ? kWmfPolygon : kWmfPolyline, mots);
      break;
    }
    // Text is handled before the switch; this case is listed so that the switch covers every
    // genre.
    case G::Texte:
      break;
  }
}

void AjouteMot(std::vector<uint8_t>& o, uint16_t v) {
  o.push_back(static_cast<uint8_t>(v & 0xFF));
  o.push_back(static_cast<uint8_t>(v >> 8));
}
void AjouteLong(std::vector<uint8_t>& o, uint32_t v) {
  AjouteMot(o, static_cast<uint16_t>(v & 0xFFFF));
  AjouteMot(o, static_cast<uint16_t>(v >> 16));
}

void MontreErreurFichier(TModele& m, const std::string& fichier, const std::string& raison) {
  m.Message = "Erreur dans l'impression de l'image\rImpossible d'écrire le fichier " + fichier;
  if (!raison.empty()) m.Message += "\r" + raison;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
}

}  // namespace

// NaN gives 0. Any other value is rounded by ArrondiPair and then held inside the int32 range, so
// 1e12 gives 2147483647 instead of an out-of-range conversion.
int32_t EnEntier(double v) {
  if (std::isnan(v)) return 0;
  const double r = ArrondiPair(v);
  if (r <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (r >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

// XOR of the ten 16-bit words that precede the checksum in the placeable header, taken in the
// order OctetsMetafichier writes them. It must be recomputed after any of those fields changes,
// which is why OctetsMetafichier calls it after setting droite and bas.
uint16_t SommeControleMetafichier(const TEnTeteMetafichierPlacable& e) {
  uint16_t s = 0;
  s ^= static_cast<uint16_t>(e.cle & 0xFFFF);
  s ^= static_cast<uint16_t>(e.cle >> 16);
  s ^= e.metafichier;
  s ^= static_cast<uint16_t>(e.gauche);
  s ^= static_cast<uint16_t>(e.haut);
  s ^= static_cast<uint16_t>(e.droite);
  s ^= static_cast<uint16_t>(e.bas);
  s ^= e.unitesParPouce;
  s ^= static_cast<uint16_t>(e.reserve & 0xFFFF);
  s ^= static_cast<uint16_t>(e.reserve >> 16);
  return s;
}

// A side of zero is accepted; a negative side or one above kCoteMaxMetafichier is refused.
bool DimensionsMetafichierValides(int32_t largeur, int32_t hauteur) {
  return largeur >= 0 && hauteur >= 0 && largeur <= kCoteMaxMetafichier && hauteur <= kCoteMaxMetafichier;
}

void MontreErreurDimensionsMetafichier(TModele& m) {
  // Appended piece by piece: GCC 12 sees a copy out of bounds in a literal
  // added to a temporary string, and warns at -O2.
  m.Message = "Erreur dans l'impression de l'image\rL'image est trop grande pour un métafichier : ";
  m.Message += std::to_string(kCoteMaxMetafichier);
  m.Message += " pixels au plus de côté.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
}

std::vector<uint8_t> OctetsMetafichier(const TListeTraits& traits, int32_t largeur, int32_t hauteur,
                                       bool modeAnisotrope) {
  TEcrivainWmf w;
  // Logical coordinates run from 0,0 across largeur by hauteur; SetWindowExt takes y before x.
  w.Enregistrement(kWmfSetWindowOrg, {0, 0});
  w.Enregistrement(kWmfSetWindowExt, {Mot16(hauteur), Mot16(largeur)});
  // Anisotropic mapping lets a player scale width and height separately to fit the picture's
  // bounds.
  if (modeAnisotrope) w.Enregistrement(kWmfSetMapMode, {kModeAnisotrope});
  for (const auto& t : traits) EcritTrait(w, t);
  w.Enregistrement(kWmfFin, {});

  TEnTeteMetafichierPlacable e;
  // The bounding box ends one unit past the last pixel, so a 640 by 480 image gives right 641 and
  // bottom 481.
  e.droite = Mot16(largeur + 1);
  e.bas = Mot16(hauteur + 1);
  e.sommeControle = SommeControleMetafichier(e);

  std::vector<uint8_t> o;
  // Room for 22 bytes of placeable header and 18 of standard header ahead of the records.
  o.reserve(22 + 18 + w.corps.size());
  AjouteLong(o, e.cle);
  AjouteMot(o, e.metafichier);
  AjouteMot(o, static_cast<uint16_t>(e.gauche));
  AjouteMot(o, static_cast<uint16_t>(e.haut));
  AjouteMot(o, static_cast<uint16_t>(e.droite));
  AjouteMot(o, static_cast<uint16_t>(e.bas));
  AjouteMot(o, e.unitesParPouce);
  AjouteLong(o, e.reserve);
  AjouteMot(o, e.sommeControle);
  // Standard header: memory metafile, 9-word header, version 3.0.
  AjouteMot(o, 1);
  AjouteMot(o, 9);
  AjouteMot(o, 0x0300);
  // File size in words, counting the standard header but not the placeable one. The body always
  // has an even length because Octets pads text to a whole word.
  AjouteLong(o, static_cast<uint32_t>((18 + w.corps.size()) / 2));
  AjouteMot(o, w.nbObjets);
  AjouteLong(o, w.plusGrand);
  AjouteMot(o, 0);
  o.insert(o.end(), w.corps.begin(), w.corps.end());
  return o;
}

bool EnregistreMetafichier(TModele& m, const std::string& fichier, const TListeTraits* metafichier,
                           int32_t largeur, int32_t hauteur) {
  // Everything is checked before the file is touched: an existing file
  // stays as it was whatever goes wrong.
  if (!metafichier) {
    m.Message = "Le Metafichier n'est pas défini";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK);
    return false;
  }
  if (!DimensionsMetafichierValides(largeur, hauteur)) {
    MontreErreurDimensionsMetafichier(m);
    return false;
  }
  if (fichier.empty()) {
    MontreErreurFichier(m, fichier, "");
    return false;
  }
  // Saving to a file always asks for anisotropic mode.
  const std::vector<uint8_t> octets = OctetsMetafichier(*metafichier, largeur, hauteur, true);

  TFichierSortie f(fichier);
  f.Octets(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
  // Termine tells whether the write went through. When it did not, its Raison is added to the
  // error message.
  if (f.Termine()) return true;
  MontreErreurFichier(m, fichier, f.Raison());
  return false;
}

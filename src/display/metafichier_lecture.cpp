// Reads a placeable metafile back into its records and strokes. It follows
// what a player does: a handle table filled at the lowest free slot, the
// selected pen, brush and font, the current position for line-to.
#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

#include "display/metafichier.h"
#include "platform/texte.h"

namespace {

// Pen as the player keeps it: nul marks the null style, epaisseur the width, couleur the colour
// copied into each stroke drawn while it is selected.
struct TStyloLu {
  bool nul = false;
  int epaisseur = 1;
  TCouleur couleur = 0;
};
// Only the colour of a brush is kept; the style and hatch words of the record are dropped.
struct TBrosseLue {
  TCouleur couleur = 0;
};
using TObjetLu = std::variant<std::monostate, TStyloLu, TBrosseLue, TPolice>;

// Little-endian cursor over the bytes. Mot and Long do not test the bounds, so each caller first
// tests Reste for the whole span, as LitMetafichier does for the 40 header bytes and for each
// 6-byte record head.
class TLecteur {
 public:
  explicit TLecteur(const std::vector<uint8_t>& o) : o_(o) {}
  bool Reste(std::size_t n) const { return pos_ + n <= o_.size(); }
  uint16_t Mot() {
    const uint16_t v = static_cast<uint16_t>(o_[pos_] | (o_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }
  uint32_t Long() {
    const uint32_t bas = Mot();
    return bas | (static_cast<uint32_t>(Mot()) << 16);
  }
  std::size_t Position() const { return pos_; }
  void Va(std::size_t p) { pos_ = p; }

 private:
  const std::vector<uint8_t>& o_;
  std::size_t pos_ = 0;
};

// Stores the reason when one is asked for and gives false; LitMetafichier pairs it with nullopt
// through the comma operator.
bool Echec(std::string* erreur, const std::string& texte) {
  if (erreur) *erreur = texte;
  return false;
}

// A byte past the parameters reads as 0, so a short font record leaves italic, underline and
// strike-out off instead of failing.
uint8_t Octet(const TEnregistrementWmf& e, std::size_t i) { return i < e.parametres.size() ? e.parametres[i] : 0; }

// A colour spans two words, low word first; each is taken unsigned so that a high bit in the low
// word does not spread into the high word.
TCouleur Couleur(const TEnregistrementWmf& e, std::size_t mot) {
  return static_cast<uint16_t>(e.Mot(mot)) | (static_cast<TCouleur>(static_cast<uint16_t>(e.Mot(mot + 1))) << 16);
}

// Turns the records into strokes; false with the reason on a record that
// refers to an object that does not exist or lacks its parameters.
bool Interprete(TMetafichierLu& r, std::string* erreur) {
  // One slot per object the header declares; monostate marks a free slot, so selecting or deleting
  // it fails as an unknown object.
  std::vector<TObjetLu> table(r.nbObjets);
  // The free slots, lowest first: a new object takes the lowest free index,
  // and a file that keeps its table full must not cost a scan per object.
  // The indices in order already form a heap.
  std::vector<uint16_t> libres(r.nbObjets);
  for (std::size_t i = 0; i < libres.size(); ++i) libres[i] = static_cast<uint16_t>(i);
  // With greater as the order the heap keeps its smallest index at the front, and pop_heap moves
  // it to the back where cree takes it. Example: slots 0..3 all used, then 1 deleted: the next
  // object created gets 1.
  const auto plusPetit = std::greater<uint16_t>();
  TStyloLu stylo;
  // Until a brush is selected, filled shapes take white.
  TBrosseLue brosse{RGB(255, 255, 255)};
  TPolice police;
  TPointEcran position;
  auto cree = [&](TObjetLu objet) {
    if (libres.empty()) return false;
    std::pop_heap(libres.begin(), libres.end(), plusPetit);
    table[libres.back()] = std::move(objet);
    libres.pop_back();
    return true;
  };
  // Stroke carrying the selected pen and brush; text strokes are built apart because they take
  // only the font.
  auto trait = [&](TTraitVectoriel::TGenre genre) {
    TTraitVectoriel t;
    t.genre = genre;
    t.plumeNulle = stylo.nul;
    t.epaisseur = stylo.epaisseur;
    t.couleurPlume = stylo.couleur;
    t.couleurBrosse = brosse.couleur;
    return t;
  };
  for (const auto& e : r.enregistrements) {
    const std::size_t nbMots = e.parametres.size() / 2;
    auto demande = [&](std::size_t n) { return nbMots >= n; };
    switch (e.fonction) {
      case kWmfSetWindowOrg:
        if (!demande(2)) return Echec(erreur, "origine de fenêtre incomplète");
        // Positional parameters come y first, then x, here and in every record below.
        r.fenetreY = e.Mot(0), r.fenetreX = e.Mot(1);
        break;
      case kWmfSetWindowExt:
        if (!demande(2)) return Echec(erreur, "étendue de fenêtre incomplète");
        r.fenetreHauteur = e.Mot(0), r.fenetreLargeur = e.Mot(1);
        break;
      case kWmfSetMapMode:
        if (!demande(1)) return Echec(erreur, "mode de projection incomplet");
        r.modeProjection = e.Mot(0);
        break;
      case kWmfCreatePenIndirect:
        // Word 0 is the style, 5 being the null pen; word 1 is the width, word 2 is skipped, and
        // the colour starts at word 3.
        if (!demande(5) || !cree(TStyloLu{e.Mot(0) == 5, e.Mot(1), Couleur(e, 3)}))
          return Echec(erreur, "stylo impossible à créer");
        break;
      case kWmfCreateBrushIndirect:
        if (!demande(4) || !cree(TBrosseLue{Couleur(e, 1)})) return Echec(erreur, "brosse impossible à créer");
        break;
      case kWmfCreateFontIndirect: {
        if (!demande(9)) return Echec(erreur, "police incomplète");
        TPolice p;
        // The height is negative, in pixels; at 96 per inch it becomes points: -16 gives 16 * 72 /
        // 96 = 12.
        p.taille = -e.Mot(0) * 72.0 / 96.0;
        p.gras = e.Mot(4) >= 700;
        p.italique = Octet(e, 10) != 0;
        p.souligne = Octet(e, 11) != 0;
        p.barre = Octet(e, 12) != 0;
        // The face name starts at byte 18 and ends at the first zero or at the end of the
        // parameters.
        std::string nom;
        for (std::size_t i = 18; i < e.parametres.size() && e.parametres[i] != 0; ++i)
          nom += static_cast<char>(e.parametres[i]);
        p.nom = Cp1252VersUtf8(nom);
        if (!cree(p)) return Echec(erreur, "police impossible à créer");
        break;
      }
      case kWmfSelectObject:
      case kWmfDeleteObject: {
        // An index is an unsigned 16-bit word: 65535 is the last slot, not -1.
        const long i = demande(1) ? static_cast<uint16_t>(e.Mot(0)) : -1L;
        if (i < 0 || i >= static_cast<long>(table.size()) || std::holds_alternative<std::monostate>(table[i]))
          return Echec(erreur, "objet inconnu : " + std::to_string(i));
        if (e.fonction == kWmfDeleteObject) {
          table[i] = std::monostate{};
          // The freed index goes back on the heap, so the next create reuses it before any higher
          // slot.
          libres.push_back(static_cast<uint16_t>(i));
          std::push_heap(libres.begin(), libres.end(), plusPetit);
        } else if (auto* s = std::get_if<TStyloLu>(&table[i])) {
          stylo = *s;
        } else if (auto* b = std::get_if<TBrosseLue>(&table[i])) {
          brosse = *b;
        } else {
          // Past the monostate test and the two checks above, a font is the only alternative left.
          police = std::get<TPolice>(table[i]);
        }
        break;
      }
      case kWmfMoveTo:
        if (!demande(2)) return Echec(erreur, "déplacement incomplet");
        position = {e.Mot(1), e.Mot(0)};
        break;
      case kWmfLineTo: {
        if (!demande(2)) return Echec(erreur, "ligne incomplète");
        TTraitVectoriel t = trait(TTraitVectoriel::TGenre::Ligne);
        // A line-to draws from the current position and then moves it to its end, so consecutive
        // line-tos give joined segments.
        t.points = {position, {e.Mot(1), e.Mot(0)}};
        position = t.points[1];
        r.traits.push_back(std::move(t));
        break;
      }
      case kWmfEllipse: {
        if (!demande(4)) return Echec(erreur, "ellipse incomplète");
        TTraitVectoriel t = trait(TTraitVectoriel::TGenre::Ellipse);
        // Stored bottom, right, top, left; the stroke takes the top-left corner, then the
        // bottom-right.
        t.points = {{e.Mot(3), e.Mot(2)}, {e.Mot(1), e.Mot(0)}};
        r.traits.push_back(std::move(t));
        break;
      }
      case kWmfPolygon:
      case kWmfPolyline: {
        // Word 0 is the point count, then x, y pairs; a count read as negative fails like a
        // missing one. Three points need 1 + 6 = 7 words.
        const int n = demande(1) ? e.Mot(0) : -1;
        if (n < 0 || !demande(1 + 2 * static_cast<std::size_t>(n))) return Echec(erreur, "polygone incomplet");
        TTraitVectoriel t =
            trait(e.fonction == kWmfPolygon ? TTraitVectoriel::TGenre::Polygone : TTraitVectoriel::TGenre::Polyligne);
        for (int k = 0; k < n; ++k) t.points.push_back({e.Mot(1 + 2 * k), e.Mot(2 + 2 * k)});
        r.traits.push_back(std::move(t));
        break;
      }
      case kWmfTextOut: {
        const int n = demande(1) ? e.Mot(0) : -1;
        // The string is padded to whole words: 5 bytes take (5 + 1) / 2 = 3 words, so the record
        // needs 1 + 3 + 2 = 6 words, with y at word 4 and x at word 5.
        const std::size_t motsTexte = n < 0 ? 0 : (static_cast<std::size_t>(n) + 1) / 2;
        if (n < 0 || !demande(1 + motsTexte + 2)) return Echec(erreur, "texte incomplet");
        TTraitVectoriel t;
        t.genre = TTraitVectoriel::TGenre::Texte;
        t.texte = Cp1252VersUtf8(std::string(e.parametres.begin() + 2, e.parametres.begin() + 2 + n));
        t.points = {{e.Mot(2 + motsTexte), e.Mot(1 + motsTexte)}};
        t.police = police;
        r.traits.push_back(std::move(t));
        break;
      }
      default:
        // Other function numbers stay in enregistrements but draw nothing.
        break;
    }
  }
  return true;
}

}  // namespace

// A word past the end of the parameters reads as 0 rather than failing, which is why Interprete
// counts the words with demande first.
int16_t TEnregistrementWmf::Mot(std::size_t i) const {
  if (2 * i + 1 >= parametres.size()) return 0;
  return static_cast<int16_t>(parametres[2 * i] | (parametres[2 * i + 1] << 8));
}

// The whole record list is parsed before Interprete runs, so a fault in the layout is reported
// before any fault in the objects.
std::optional<TMetafichierLu> LitMetafichier(const std::vector<uint8_t>& octets, std::string* erreur) {
  TMetafichierLu r;
  TLecteur l(octets);
  if (!l.Reste(22 + 18)) return Echec(erreur, "fichier trop court"), std::nullopt;
  auto& p = r.placable;
  p.cle = l.Long();
  p.metafichier = l.Mot();
  p.gauche = static_cast<int16_t>(l.Mot());
  p.haut = static_cast<int16_t>(l.Mot());
  p.droite = static_cast<int16_t>(l.Mot());
  p.bas = static_cast<int16_t>(l.Mot());
  p.unitesParPouce = l.Mot();
  p.reserve = l.Long();
  p.sommeControle = l.Mot();
  if (p.cle != kCleMetafichierPlacable) return Echec(erreur, "clé de métafichier placable absente"), std::nullopt;
  // The checksum is computed again over the ten words just read and must match the stored one.
  if (p.sommeControle != SommeControleMetafichier(p)) return Echec(erreur, "somme de contrôle fausse"), std::nullopt;

  r.type = l.Mot();
  r.tailleEnTete = l.Mot();
  r.version = l.Mot();
  r.tailleMots = l.Long();
  r.nbObjets = l.Mot();
  r.plusGrandEnregistrement = l.Long();
  l.Mot();  // number of members, unused
  // 9 words is the 18-byte standard header.
  if (r.tailleEnTete != 9) return Echec(erreur, "en-tête de métafichier inattendu"), std::nullopt;
  // The declared size in words must account for every byte after the placeable header: tailleMots
  // 30 requires exactly 22 + 60 = 82 bytes.
  if (22 + 2 * static_cast<std::size_t>(r.tailleMots) != octets.size())
    return Echec(erreur, "taille du métafichier différente de celle du fichier"), std::nullopt;

  bool fin = false;
  while (!fin) {
    if (!l.Reste(6)) return Echec(erreur, "enregistrement de fin absent"), std::nullopt;
    const std::size_t debut = l.Position();
    const uint32_t taille = l.Long();
    TEnregistrementWmf e;
    e.fonction = l.Mot();
    // The size counts the 3 head words, so fewer than 3 is refused and 2 * taille - 6 parameter
    // bytes must remain; the 3-word end record has none.
    if (taille < 3 || !l.Reste(2 * static_cast<std::size_t>(taille) - 6))
      return Echec(erreur, "enregistrement hors du fichier à l'octet " + std::to_string(debut)), std::nullopt;
    if (taille > r.plusGrandEnregistrement)
      return Echec(erreur, "enregistrement plus grand que l'en-tête ne l'annonce"), std::nullopt;
    e.parametres.assign(octets.begin() + static_cast<std::ptrdiff_t>(l.Position()),
                        octets.begin() + static_cast<std::ptrdiff_t>(debut + 2 * taille));
    // Moving to the record's declared end is what steps the reader over the parameters just
    // copied.
    l.Va(debut + 2 * taille);
    fin = e.fonction == kWmfFin;
    r.enregistrements.push_back(std::move(e));
  }
  // The end record must be the last bytes of the file.
  if (l.Position() != octets.size()) return Echec(erreur, "octets après l'enregistrement de fin"), std::nullopt;
  if (!Interprete(r, erreur)) return std::nullopt;
  return r;
}

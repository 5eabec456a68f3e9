/*
 * Writes a 24-bit bitmap: the 54-byte header is built in memory, then the caller's row callback
 * fills one padded buffer per row, bottom row first, and each row is written through
 * TFichierSortie, which replaces the target only when Termine succeeds.
 */
#include "platform/bmp.h"

#include <string_view>
#include <vector>

#include "platform/fichier_sortie.h"

namespace {

// Little-endian: low byte first.
void Mot16(std::vector<uint8_t>& o, uint32_t v) {
  o.push_back(static_cast<uint8_t>(v));
  o.push_back(static_cast<uint8_t>(v >> 8));
}
void Mot32(std::vector<uint8_t>& o, uint32_t v) {
  Mot16(o, v & 0xFFFF);
  Mot16(o, v >> 16);
}

}  // namespace

bool EcritBMP(const std::string& chemin, int largeur, int hauteur,
              const std::function<void(int y, uint8_t* bgr)>& ligne, std::string& raison) {
  // Leaves raison untouched, so the caller sees it empty.
  if (largeur < 1 || hauteur < 1) return false;
  // Example: width 5 gives 15 bytes, rounded up to 16.
  const uint32_t pas = (static_cast<uint32_t>(largeur) * 3 + 3) & ~3u;  // rows padded to 4 bytes
  const uint32_t taillePixels = pas * static_cast<uint32_t>(hauteur);
  std::vector<uint8_t> entete;
  entete.push_back('B');
  entete.push_back('M');
  Mot32(entete, 54 + taillePixels);
  Mot32(entete, 0);
  Mot32(entete, 54);
  Mot32(entete, 40);
  Mot32(entete, static_cast<uint32_t>(largeur));
  Mot32(entete, static_cast<uint32_t>(hauteur));
  Mot16(entete, 1);
  Mot16(entete, 24);
  Mot32(entete, 0);
  Mot32(entete, taillePixels);
  Mot32(entete, 3780);  // 96 dots per inch
  Mot32(entete, 3780);
  Mot32(entete, 0);
  Mot32(entete, 0);

  TFichierSortie f(chemin);
  const auto octets = [](const auto& v) { return std::string_view(reinterpret_cast<const char*>(v.data()), v.size()); };
  f.Octets(octets(entete));
  std::vector<uint8_t> rang(pas, 0);
  // The format stores the bottom row first, while the callback's y counts from the top.
  for (int y = hauteur - 1; f.Ouvert() && y >= 0; --y) {
    ligne(y, rang.data());
    f.Octets(octets(rang));
  }
  if (f.Termine()) return true;
  raison = f.Raison();
  return false;
}

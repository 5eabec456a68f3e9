#include "platform/bmp.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/fichier_sortie.h"

namespace {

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
              const std::function<void(int y, uint8_t* bgr)>& ligne) {
  if (largeur < 1 || hauteur < 1) return false;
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

  if (EstEnLectureSeule(chemin)) return false;
  const std::string temporaire = chemin + ".tmp" + std::to_string(::getpid());
  std::FILE* f = std::fopen(temporaire.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(entete.data(), 1, entete.size(), f) == entete.size();
  std::vector<uint8_t> rang(pas, 0);
  for (int y = hauteur - 1; ok && y >= 0; --y) {
    ligne(y, rang.data());
    ok = std::fwrite(rang.data(), 1, pas, f) == pas;
  }
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(temporaire.c_str());
    return false;
  }
  return RemplaceParTemporaire(temporaire, chemin) == 0;
}

// Windows bitmap files (24 bits per pixel, rows bottom-up), written through
// a temporary file in the target's folder that is renamed over the target
// once complete: a failed save leaves an earlier file of that name whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// `ligne(y, bgr)` fills row y (0 at the top) with largeur blue-green-red
// triples. False when the file could not be written; `raison` then says why
// (empty for a size no bitmap can have).
bool EcritBMP(const std::string& chemin, int largeur, int hauteur,
              const std::function<void(int y, uint8_t* bgr)>& ligne, std::string& raison);

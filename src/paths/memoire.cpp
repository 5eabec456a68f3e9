#include "paths/memoire.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/modele.h"

namespace {

// Kept free for the window, the drawing and the small arrays of a run.
constexpr std::uint64_t kMarge = 256ull << 20;

std::uint64_t LitMemAvailable() {
  std::ifstream f("/proc/meminfo");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.rfind("MemAvailable:", 0) != 0) continue;
    std::istringstream s(ligne.substr(13));
    std::uint64_t ko = 0;
    s >> ko;
    return ko * 1024;
  }
  // Kernels without that line: the free and buffer pages are a fair floor.
  struct sysinfo si {};
  if (sysinfo(&si) != 0) return 0;
  return (static_cast<std::uint64_t>(si.freeram) + si.bufferram) * si.mem_unit;
}

}  // namespace

std::uint64_t MemoireDisponible(const TModele& m) {
  if (m.Chemins.MemoireDisponibleImposee) return *m.Chemins.MemoireDisponibleImposee;
  return LitMemAvailable();
}

bool MemoireSuffisante(const TModele& m, std::uint64_t necessaires, std::uint64_t liberes) {
  const std::uint64_t disponible = MemoireDisponible(m) + liberes;
  if (m.Chemins.MemoireDisponibleImposee) return necessaires <= disponible;
  return disponible > kMarge && necessaires <= disponible - kMarge;
}

std::uint64_t MemoireOccupee() {
  std::ifstream f("/proc/self/statm");
  std::uint64_t pages = 0, residentes = 0;
  if (!(f >> pages >> residentes)) return 0;
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? residentes * static_cast<std::uint64_t>(page) : 0;
}

// The peak resident memory of the benchmark process.
#pragma once

#include <fstream>
#include <string>

inline double PicMemoireMo() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) return std::stod(ligne.substr(6)) / 1024;
  return 0;
}

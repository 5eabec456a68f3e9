// Replays a fuzz target's inputs without libFuzzer: each file named, or
// each file of each folder named, goes once through the target. Built with
// the ordinary compiler and its sanitizers, it runs the committed corpus
// in every test run, where clang may be missing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille);

namespace fs = std::filesystem;

namespace {

bool Rejoue(const fs::path& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  if (!f) return false;
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  std::printf("%s\n", fichier.string().c_str());
  std::fflush(stdout);
  LLVMFuzzerTestOneInput(octets.data(), octets.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int nbEntrees = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<fs::path> fichiers;
    if (fs::is_directory(argv[i])) {
      for (const auto& e : fs::directory_iterator(argv[i]))
        if (e.is_regular_file()) fichiers.push_back(e.path());
      std::sort(fichiers.begin(), fichiers.end());
    } else {
      fichiers.push_back(argv[i]);
    }
    for (const fs::path& f : fichiers) {
      if (!Rejoue(f)) {
        std::fprintf(stderr, "Impossible de lire %s\n", f.string().c_str());
        return 1;
      }
      ++nbEntrees;
    }
  }
  // An empty input is one every reader must survive.
  static const uint8_t kVide = 0;
  LLVMFuzzerTestOneInput(&kVide, 0);
  std::printf("%d entrées rejouées\n", nbEntrees);
  return nbEntrees > 0 ? 0 : 1;
}

// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TDossierTemporaire {
 public:
  TDossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "vyrtestXXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
    chemin_ = modele;
  }
  ~TDossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
  }
  TDossierTemporaire(const TDossierTemporaire&) = delete;
  TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;

  const std::string& Chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }

  std::string Fichier(const std::string& nom) const { return chemin_ + "/" + nom; }
  // Writes the bytes as they are, as another program would have left them.
  std::string Ecrit(const std::string& nom, const std::string& octets) const {
    std::ofstream f(*this / nom, std::ios::binary);
    f << octets;
    return Fichier(nom);
  }
  std::string Lit(const std::string& nom) const {
    std::ifstream f(*this / nom, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  std::string chemin_;
};

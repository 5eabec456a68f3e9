#include "platform/ini.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/texte.h"

namespace fs = std::filesystem;

namespace {

// Lower-case form of a name for comparisons. Only the letters a settings
// file written under Windows-1252 can hold need folding.
std::string Replie(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      r += static_cast<char>(c + 32);
      continue;
    }
    if (i + 1 < s.size()) {
      const auto d = static_cast<unsigned char>(s[i + 1]);
      if (c == 0xC3 && d >= 0x80 && d <= 0x9E && d != 0x97) {  // À..Þ but ×
        r += static_cast<char>(c);
        r += static_cast<char>(d + 0x20);
        ++i;
        continue;
      }
      if (c == 0xC5 && (d == 0x92 || d == 0xA0 || d == 0xBD)) {  // Œ Š Ž
        r += static_cast<char>(c);
        r += static_cast<char>(d + 1);
        ++i;
        continue;
      }
      if (c == 0xC5 && d == 0xB8) {  // Ÿ
        r += "\xC3\xBF";
        ++i;
        continue;
      }
    }
    r += static_cast<char>(c);
  }
  return r;
}

enum class TGenreLigne { Autre, Section, Cle };

struct TLigneProfil {
  TGenreLigne genre = TGenreLigne::Autre;
  std::string nomReplie;  // section or key name, trimmed and folded
  std::string valeur;     // what follows "=", as it stands
};

TLigneProfil AnalyseLigne(const std::string& ligne) {
  TLigneProfil l;
  const std::string t = SansBlancs(ligne);
  if (t.empty()) return l;
  if (t[0] == '[') {
    l.genre = TGenreLigne::Section;
    const std::size_t fin = t.find(']');
    l.nomReplie = Replie(SansBlancs(t.substr(1, fin == std::string::npos ? std::string::npos : fin - 1)));
    return l;
  }
  l.genre = TGenreLigne::Cle;
  const std::size_t egal = t.find('=');
  if (egal == std::string::npos) {
    l.nomReplie = Replie(t);
  } else {
    l.nomReplie = Replie(SansBlancs(t.substr(0, egal)));
    l.valeur = t.substr(egal + 1);
  }
  return l;
}

// 0: the file does not exist; 1: read; -1: it exists but cannot be read.
int LitLignes(const std::string& fichier, std::vector<std::string>& lignes) {
  lignes.clear();
  std::ifstream f(fichier, std::ios::binary);
  if (!f) {
    std::error_code ec;
    return fs::exists(fichier, ec) || ec ? -1 : 0;
  }
  std::ostringstream tampon;
  tampon << f.rdbuf();
  if (f.bad()) return -1;
  std::string octets = tampon.str();
  if (octets.compare(0, 3, "\xEF\xBB\xBF") == 0) octets.erase(0, 3);
  const std::string texte = EstUtf8Valide(octets) ? std::move(octets) : Cp1252VersUtf8(octets);
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::size_t finLigne = fin;
    if (finLigne > debut && texte[finLigne - 1] == '\r') --finLigne;
    lignes.emplace_back(texte.substr(debut, finLigne - debut));
    debut = fin + 1;
  }
  return 1;
}

// Where a section and a key stand among the lines: the section's heading,
// the end of its lines (next heading or end of file) and the key's line;
// npos for what is missing. The first section and the first key of that
// name are the ones used.
struct TPosition {
  std::size_t section = std::string::npos;
  std::size_t finSection = std::string::npos;
  std::size_t cle = std::string::npos;
};

TPosition Cherche(const std::vector<std::string>& lignes, std::string_view section, std::string_view cle) {
  TPosition p;
  const std::string s = Replie(SansBlancs(section));
  const std::string k = Replie(SansBlancs(cle));
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const TLigneProfil l = AnalyseLigne(lignes[i]);
    if (p.section == std::string::npos) {
      if (l.genre == TGenreLigne::Section && l.nomReplie == s) p.section = i;
      continue;
    }
    if (l.genre == TGenreLigne::Section) {
      p.finSection = i;
      return p;
    }
    if (l.genre == TGenreLigne::Cle && p.cle == std::string::npos && l.nomReplie == k) p.cle = i;
  }
  if (p.section != std::string::npos) p.finSection = lignes.size();
  return p;
}

// The whole file is written beside the target and renamed over it, so a
// failure leaves the previous settings intact.
bool EcritLignes(const std::string& fichier, const std::vector<std::string>& lignes) {
  fs::path cible(fichier);
  std::error_code ec;
  if (fs::is_symlink(cible, ec)) {
    const fs::path vraie = fs::canonical(cible, ec);
    if (!ec) cible = vraie;
  }
  const bool existe = fs::exists(cible, ec);
  if (existe && ::access(cible.c_str(), W_OK) != 0) return false;
  fs::path temporaire = cible;
  temporaire += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    for (const auto& l : lignes) {
      f.write(l.data(), static_cast<std::streamsize>(l.size()));
      f.put('\n');
    }
    f.flush();
    if (!f) {
      f.close();
      fs::remove(temporaire, ec);
      return false;
    }
  }
  if (existe) {
    const auto droits = fs::status(cible, ec).permissions();
    if (!ec) fs::permissions(temporaire, droits, ec);
  }
  fs::rename(temporaire, cible, ec);
  if (ec) {
    fs::remove(temporaire, ec);
    return false;
  }
  return true;
}

bool NomAcceptable(std::string_view nom) {
  return !SansBlancs(nom).empty() && nom.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

std::string ReplieNomProfil(std::string_view nom) { return Replie(SansBlancs(nom)); }

std::string LitChaineProfil(const std::string& fichier, std::string_view section, std::string_view cle) {
  std::vector<std::string> lignes;
  if (LitLignes(fichier, lignes) != 1) return "";
  const TPosition p = Cherche(lignes, section, cle);
  if (p.cle == std::string::npos) return "";
  std::string v = SansBlancs(AnalyseLigne(lignes[p.cle]).valeur);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (NbCaracteres(v) > kLongueurMaxProfil) v = Gauche(v, kLongueurMaxProfil);
  return v;
}

bool EcritChaineProfil(const std::string& fichier, std::string_view section, std::string_view cle,
                       std::string_view valeur) {
  if (fichier.empty() || !NomAcceptable(section) || !NomAcceptable(cle)) return false;
  std::string v(valeur);
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  std::vector<std::string> lignes;
  if (LitLignes(fichier, lignes) < 0) return false;
  const TPosition p = Cherche(lignes, section, cle);
  if (p.section == std::string::npos) {
    if (!lignes.empty() && !SansBlancs(lignes.back()).empty()) lignes.emplace_back();
    lignes.push_back("[" + std::string(section) + "]");
    lignes.push_back(std::string(cle) + "=" + v);
  } else if (p.cle != std::string::npos) {
    // The key keeps the spelling the file gives it.
    const std::string& ancienne = lignes[p.cle];
    const std::size_t egal = ancienne.find('=');
    const std::string nom = SansBlancs(egal == std::string::npos ? ancienne : ancienne.substr(0, egal));
    lignes[p.cle] = nom + "=" + v;
  } else {
    // After the section's last line that is not blank: the blank line
    // before the next heading stays where it is.
    std::size_t apres = p.finSection;
    while (apres > p.section + 1 && SansBlancs(lignes[apres - 1]).empty()) --apres;
    lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(apres), std::string(cle) + "=" + v);
  }
  return EcritLignes(fichier, lignes);
}

bool EffaceCleProfil(const std::string& fichier, std::string_view section, std::string_view cle) {
  std::vector<std::string> lignes;
  const int lu = LitLignes(fichier, lignes);
  if (lu == 0) return true;
  if (lu < 0) return false;
  const TPosition p = Cherche(lignes, section, cle);
  if (p.cle == std::string::npos) return true;
  lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(p.cle));
  return EcritLignes(fichier, lignes);
}

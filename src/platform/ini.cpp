#include "platform/ini.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/fichier_sortie.h"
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

// The bytes a write leaves for these lines.
std::string Octets(const std::vector<std::string>& lignes) {
  std::size_t taille = 0;
  for (const auto& l : lignes) taille += l.size() + 1;
  std::string octets;
  octets.reserve(taille);
  for (const auto& l : lignes) {
    octets += l;
    octets += '\n';
  }
  return octets;
}

// 0: the file does not exist; 1: read; -1: it exists but cannot be read,
// `erreur` then telling why. `commeEcrit` tells whether the file holds the
// very bytes a write of the lines read would give (no BOM, no CR, no
// Windows-1252, a final newline).
int LitLignes(const std::string& fichier, std::vector<std::string>& lignes, bool& commeEcrit, int& erreur) {
  lignes.clear();
  commeEcrit = false;
  errno = 0;
  std::ifstream f(fichier, std::ios::binary);
  if (!f) {
    erreur = errno != 0 ? errno : EIO;
    std::error_code ec;
    const bool existe = fs::exists(fichier, ec);
    if (ec) erreur = ec.value();
    return existe || ec ? -1 : 0;
  }
  std::string octets;
  if (!LitOctets(f, octets)) {
    erreur = errno != 0 ? errno : EIO;
    return -1;
  }
  const std::string lus = octets;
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
  commeEcrit = Octets(lignes) == lus;
  return 1;
}

// The whole file is written beside the target (through its links) and
// renamed over it, so a failure leaves the previous settings intact.
// Empty when done, otherwise why not.
std::string EcritLignes(const std::string& fichier, const std::vector<std::string>& lignes) {
  TFichierSortie f(fichier);
  f.Octets(Octets(lignes));
  return f.Termine() ? std::string() : f.Raison();
}

bool NomAcceptable(std::string_view nom) {
  return !SansBlancs(nom).empty() && nom.find_first_of("\r\n") == std::string_view::npos;
}

TEmpreinteFichier Empreinte(const std::string& fichier) {
  TEmpreinteFichier e;
  struct stat st {};
  if (::stat(fichier.c_str(), &st) != 0) return e;
  e.existe = true;
  e.peripherique = st.st_dev;
  e.inode = st.st_ino;
  e.taille = st.st_size;
  e.modifie = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
  e.change = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
  return e;
}

// The profile's state beyond the header's values (0 missing, 1 read, -1
// unreadable, not read yet): read, and the file holds the very bytes a write
// of the lines gives, so writing a key's own value back can be skipped.
constexpr int kLuCommeEcrit = 3;

}  // namespace

void TProfil::Indexe() {
  sections_.clear();
  TSectionIndexee* courante = nullptr;
  for (std::size_t i = 0; i < lignes_.size(); ++i) {
    TLigneProfil l = AnalyseLigne(lignes_[i]);
    if (l.genre == TGenreLigne::Section) {
      if (courante) courante->fin = i;
      // A second section of the same name is never looked at.
      const auto [it, nouvelle] = sections_.try_emplace(std::move(l.nomReplie));
      courante = nouvelle ? &it->second : nullptr;
      if (courante) courante->debut = i;
    } else if (l.genre == TGenreLigne::Cle && courante) {
      courante->cles.try_emplace(std::move(l.nomReplie), i);
    }
  }
  if (courante) courante->fin = lignes_.size();
}

int TProfil::Actualise(const std::string& fichier) {
  const TEmpreinteFichier e = Empreinte(fichier);
  if (etat_ != kInconnu && fichier == fichier_ && e == empreinte_) return etat_ == kLuCommeEcrit ? 1 : etat_;
  fichier_ = fichier;
  empreinte_ = e;
  bool commeEcrit = false;
  etat_ = LitLignes(fichier, lignes_, commeEcrit, erreurLecture_);
  if (etat_ != 1) lignes_.clear();
  Indexe();
  if (etat_ != 1) return etat_;
  if (commeEcrit) etat_ = kLuCommeEcrit;
  return 1;
}

TProfil::TPosition TProfil::Cherche(std::string_view section, std::string_view cle) const {
  TPosition p;
  const auto s = sections_.find(Replie(SansBlancs(section)));
  if (s == sections_.end()) return p;
  p.section = s->second.debut;
  p.finSection = s->second.fin;
  const auto k = s->second.cles.find(Replie(SansBlancs(cle)));
  if (k != s->second.cles.end()) p.cle = k->second;
  return p;
}

bool TProfil::Enregistre() {
  raison_ = EcritLignes(fichier_, lignes_);
  if (!raison_.empty()) {
    etat_ = kInconnu;  // read again next time: the file is as it was
    return false;
  }
  empreinte_ = Empreinte(fichier_);
  etat_ = kLuCommeEcrit;
  return true;
}

std::string TProfil::Lit(const std::string& fichier, std::string_view section, std::string_view cle) {
  if (Actualise(fichier) != 1) return "";
  const TPosition p = Cherche(section, cle);
  if (p.cle == std::string::npos) return "";
  std::string v = SansBlancs(AnalyseLigne(lignes_[p.cle]).valeur);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (NbCaracteres(v) > kLongueurMaxProfil) v = Gauche(v, kLongueurMaxProfil);
  return v;
}

bool TProfil::Ecrit(const std::string& fichier, std::string_view section, std::string_view cle,
                    std::string_view valeur) {
  raison_.clear();
  if (fichier.empty() || !NomAcceptable(section) || !NomAcceptable(cle)) return false;
  std::string v(valeur);
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  if (Actualise(fichier) < 0) {
    // A file that cannot be read is never replaced: its settings would be lost.
    raison_ = RaisonErreurEcriture(erreurLecture_);
    return false;
  }
  const TPosition p = Cherche(section, cle);
  if (p.section == std::string::npos) {
    if (!lignes_.empty() && !SansBlancs(lignes_.back()).empty()) lignes_.emplace_back();
    lignes_.push_back("[" + std::string(section) + "]");
    lignes_.push_back(std::string(cle) + "=" + v);
    Indexe();
  } else if (p.cle != std::string::npos) {
    // The key keeps the spelling the file gives it.
    const std::string& ancienne = lignes_[p.cle];
    const std::size_t egal = ancienne.find('=');
    const std::string nom = SansBlancs(egal == std::string::npos ? ancienne : ancienne.substr(0, egal));
    std::string nouvelle = nom + "=" + v;
    // The same line over a file already in written form: a write would
    // leave the very same bytes, so only whether it could is told. The
    // settings load writes back most keys as it reads them.
    if (nouvelle == ancienne && etat_ == kLuCommeEcrit) {
      const int erreur = ErreurRemplacement(fichier_);
      raison_ = erreur == 0 ? std::string() : RaisonErreurEcriture(erreur);
      return erreur == 0;
    }
    lignes_[p.cle] = std::move(nouvelle);
  } else {
    // After the section's last line that is not blank: the blank line
    // before the next heading stays where it is.
    std::size_t apres = p.finSection;
    while (apres > p.section + 1 && SansBlancs(lignes_[apres - 1]).empty()) --apres;
    lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(apres), std::string(cle) + "=" + v);
    Indexe();
  }
  return Enregistre();
}

bool TProfil::Efface(const std::string& fichier, std::string_view section, std::string_view cle) {
  raison_.clear();
  const int lu = Actualise(fichier);
  if (lu == 0) return true;
  if (lu < 0) {
    raison_ = RaisonErreurEcriture(erreurLecture_);
    return false;
  }
  const TPosition p = Cherche(section, cle);
  if (p.cle == std::string::npos) return true;
  lignes_.erase(lignes_.begin() + static_cast<std::ptrdiff_t>(p.cle));
  Indexe();
  return Enregistre();
}

std::string ReplieNomProfil(std::string_view nom) { return Replie(SansBlancs(nom)); }

std::string LitChaineProfil(const std::string& fichier, std::string_view section, std::string_view cle) {
  return TProfil().Lit(fichier, section, cle);
}

bool EcritChaineProfil(const std::string& fichier, std::string_view section, std::string_view cle,
                       std::string_view valeur) {
  return TProfil().Ecrit(fichier, section, cle, valeur);
}

bool EffaceCleProfil(const std::string& fichier, std::string_view section, std::string_view cle) {
  return TProfil().Efface(fichier, section, cle);
}

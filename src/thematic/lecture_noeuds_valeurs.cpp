// Node-value files: one record per line, no header, in one of three layouts
// that the first line decides: A, a clock time "hh:mm" at a fixed column;
// B, code, value and name (the layout the system writes); C, code and value.
#include <cmath>
#include <string>
#include <vector>

#include "model/heures.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "thematic/index_codes.h"
#include "thematic/items.h"
#include "thematic/lecture_valeurs.h"

namespace {

TDispositionNoeudVal DecideDisposition(TModele& m, const std::vector<std::string>& lignes, bool fichier1) {
  if (lignes.empty()) throw ErreurLectureValeurs("fichier vide");
  return DecideDispositionNoeudVal(m, lignes[0], fichier1);
}

bool EnHhmm(const TModele& m) {
  const TEtatStatistiques& s = m.Valeurs.Statistiques;
  return s.ValHoraires != 0 && s.HoraireHHMM;
}

// Layout A: the code must be a number; hours and minutes come from the two
// columns either side of the colon found on the first line.
void LitLigneHoraire(const std::string& ligne, std::size_t c, double& code, double& minutes) {
  if (!EstNombre(SousChaine(ligne, 1, 10), code)) throw ErreurLectureValeurs("code illisible : " + ligne);
  const double hh = Val(SousChaine(ligne, c - 2, 2));
  const double mm = Val(SousChaine(ligne, c + 1, 2));
  minutes = ConvertitHhmmEnMinutes(100 * hh + mm);
}

// Record k, made when the file reaches it: the records hold what the files
// give, never the whole limit.
TNoeudValeur& Enregistrement(TModele& m, int32_t k) {
  auto& records = m.Valeurs.NoeudsVal;
  if (k > m.NbNoeudsMax) throw ErreurLectureValeurs("plus de valeurs que de noeuds possibles (NbNoeudsMax)");
  if (k >= static_cast<int32_t>(records.size())) records.resize(static_cast<std::size_t>(k) + 1);
  return records[static_cast<std::size_t>(k)];
}

// One record of layouts B and C. In layout B a value written with a decimal
// comma arrives cut in two: its whole part ends at the comma and its
// decimals head the name. Only a comma right after the number says so; a
// whole value followed by a name that begins with a digit stays whole.
bool LitEnregistrement(TModele& m, TLecteurItems& items, bool avecTexte, double& code, double& valeur) {
  if (!items.ResteUnItem()) return false;
  std::string item;
  bool virgule = false;
  items.LitNombre(item, virgule);
  code = Val(item);
  if (!items.LitNombre(item, virgule)) throw ErreurLectureValeurs("valeur manquante en fin de fichier");
  valeur = Val(item);
  if (!avecTexte) return true;
  const std::string texte = items.LitTexte();
  if (virgule && !texte.empty() && texte[0] >= '0' && texte[0] <= '9' && std::isfinite(valeur) &&
      std::floor(valeur) == valeur) {
    std::size_t fin = texte.find_first_of("/ ");
    const std::string decimales = fin == std::string::npos ? texte : texte.substr(0, fin + 1);
    // The sign is taken from the text: a whole part "-0" reads as 0.
    const bool negatif = SansBlancs(item).starts_with("-");
    const std::string entier = StrDouble(std::fabs(valeur));
    const std::string reconstitue =
        (negatif ? "-" + entier.substr(1) : entier) + m.Affichage.SeparateurDecimal + decimales;
    if (!EstNombre(reconstitue, valeur)) throw ErreurLectureValeurs("valeur illisible : " + reconstitue);
  }
  return true;
}

}  // namespace

void LitFichierNoeudValeur1(TModele& m, const std::string& chemin) {
  TValeurs& v = m.Valeurs;
  std::vector<std::string> lignes;
  if (!LitLignesFichier(chemin, lignes)) throw ErreurLectureValeurs("fichier illisible : " + chemin);
  const TDispositionNoeudVal d = DecideDisposition(m, lignes, true);

  int32_t k = 0;
  // The count always says how many records the file has filled, also when
  // a failure stops the reading half-way.
  auto compte = [&] {
    v.NbNoeudsVal1 = k;
    v.NbNoeudsValLus = k;
  };
  auto range = [&](double code, double valeur) {
    TNoeudValeur& r = Enregistrement(m, k + 1);
    ++k;
    r.Code = code;
    if (!v.FusionValeurs || valeur < r.Valeur1) r.Valeur1 = static_cast<float>(valeur);
  };
  try {
    if (d.genre == 'A') {
      for (const std::string& ligne : lignes) {
        double code = 0, minutes = 0;
        LitLigneHoraire(ligne, d.colonne, code, minutes);
        range(code, minutes);
      }
    } else {
      TLecteurItems items(lignes);
      double code = 0, valeur = 0;
      while (LitEnregistrement(m, items, d.genre == 'B', code, valeur)) {
        if (EnHhmm(m)) valeur = ConvertitHhmmEnMinutes(100 * valeur);
        range(code, valeur);
      }
    }
  } catch (...) {
    compte();
    throw;
  }
  compte();
}

void LitFichierNoeudValeur2(TModele& m, const std::string& chemin) {
  TValeurs& v = m.Valeurs;
  int32_t n = 0;
  try {
    std::vector<std::string> lignes;
    if (!LitLignesFichier(chemin, lignes)) throw ErreurLectureValeurs("fichier illisible : " + chemin);
    const TDispositionNoeudVal d = DecideDisposition(m, lignes, false);
    if (d.genre == 'A') {
      for (const std::string& ligne : lignes) {
        double code = 0, minutes = 0;
        LitLigneHoraire(ligne, d.colonne, code, minutes);
        TNoeudValeur& r = Enregistrement(m, n + 1);
        ++n;
        r.Code = code;
        r.Valeur2 = static_cast<float>(minutes);
      }
    } else {
      // Layout B pairs by code with the records of file 1 (record 1 is
      // looked at even when file 1 had none); layout C pairs by position.
      const int32_t nb1 =
          std::min<int32_t>(std::max<int32_t>(v.NbNoeudsVal1, 1), static_cast<int32_t>(v.NoeudsVal.size()) - 1);
      const TIndexCodes index(v.NoeudsVal, nb1);
      TLecteurItems items(lignes);
      double code = 0, valeur = 0;
      while (LitEnregistrement(m, items, d.genre == 'B', code, valeur)) {
        ++n;
        if (EnHhmm(m)) valeur = ConvertitHhmmEnMinutes(100 * valeur);
        TNoeudValeur* r = nullptr;
        if (d.genre == 'B') {
          const int32_t j = index.Premier(code);
          if (j > 0) r = &v.NoeudsVal[j];
        } else {
          r = &Enregistrement(m, n);
          r->Code = code;
        }
        if (r) r->Valeur2 = static_cast<float>(valeur);
      }
    }
    v.NbNoeudsVal2 = n;
  } catch (const std::exception&) {
    v.NbNoeudsVal2 = n;
    m.Message = "Erreur lors de le lecture du fichier code-valeur numéro 2...";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Critique);
  }
}

// Letters are the codes 65 to 122 only: accented letters do not count, and
// "[", "\", "]", "^", "_" and the backquote do.
TDispositionNoeudVal DecideDispositionNoeudVal(TModele& m, const std::string& premiere, bool fichier1) {
  if (premiere.empty()) throw ErreurLectureValeurs("première ligne vide");
  TDispositionNoeudVal d;
  bool lettre = false;
  const std::u32string c = Caracteres(premiere);
  for (std::size_t i = 0; i < c.size() && !lettre; ++i) {
    if (c[i] == U':') {
      d.colonne = i + 1;
      TEtatStatistiques& s = m.Valeurs.Statistiques;
      s.ValHoraires = 1;
      if (fichier1) {
        s.TypeHoraireVisible = true;
        s.HoraireHHMM = true;
        s.HoraireMinutes = false;
      }
    }
    lettre = c[i] >= 65 && c[i] <= 122;
  }
  if (d.colonne > 0)
    d.genre = 'A';
  else
    d.genre = lettre ? 'B' : 'C';
  if (d.genre == 'A' && d.colonne < 3) throw ErreurLectureValeurs("heure sans ses deux chiffres");
  return d;
}

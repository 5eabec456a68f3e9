/*
 * Writes the six gravity result files. One line builder per file hands each text line to a TLigne
 * callback. VersFlux sends those lines to a stream and VersFichier to a TFichierSortie; both pass
 * ASCII lines through as they are and convert the others, and each line ends with CR LF on the
 * stream. The field helpers pad node codes and values to fixed widths. LignesPrincipales serves
 * both 3AA and 3AR, reading the ranks kept in the results. Node data is read from index 1 to
 * NbNoeuds.
 */
#include "indicators/gravite_fichiers.h"

#include <charconv>
#include <functional>
#include <string_view>

#include "indicators/gravite_noyaux.h"
#include "model/ecrivains.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

using TLigne = std::function<void(std::string_view)>;

constexpr std::size_t kLargeurChamp = 20;  // the width setting of the value fields

// Pads with blanks in front up to largeur characters as counted by NbCaracteres, so "12" in 21
// becomes 19 blanks then "12"; a text at least that long is returned unchanged.
std::string AGauche(const std::string& texte, std::size_t largeur) {
  const std::size_t n = NbCaracteres(texte);
  return n >= largeur ? texte : std::string(largeur - n, ' ') + texte;
}

// Every number written uses the environment's decimal separator, except the "0.00" of Lignes3AR.
char Separateur(const TModele& m) { return m.Environnement.SeparateurDecimal; }

std::string Entier(int64_t v) { return std::to_string(v); }

// One node-value line: a blank, the code, the wide value, three blanks and
// the 50 characters of the name.
std::string LigneNoeudValeur(const TModele& m, int32_t k, const std::string& valeur) {
  const TNoeud& n = m.Noeuds[k];
  return " " + ChampCodeGravite(n.Code, Separateur(m)) + ChampValeurLarge(valeur) + "   " + TexteFixe(n.Nom, 50);
}

void LignesSLP(const TModele& m, const TLigne& ligne) {
  const auto& slp = m.Gravite.Resultats.SommationsLignesPonderees;
  // SLP values are rounded to whole numbers with ArrondiEntier64 before writing.
  for (int32_t k = 1; k <= m.NbNoeuds; ++k) ligne(LigneNoeudValeur(m, k, Entier(ArrondiEntier64(slp[k]))));
}

void LignesSAA(const TModele& m, const TLigne& ligne) {
  const auto& s = m.Gravite.Resultats.SommesAttractions;
  for (int32_t k = 1; k <= m.NbNoeuds; ++k) ligne(LigneNoeudValeur(m, k, TexteGeneral(s[k], false, Separateur(m))));
}

void LignesAuto(const TModele& m, const TLigne& ligne) {
  const TResultatsGravite& r = m.Gravite.Resultats;
  // Four sections, each a title line followed by N node lines, so the file has 4·(N+1) lines.
  const std::pair<const char*, const std::vector<int64_t>*> sections[] = {
      {"Auto-Attractions", &r.AutoAttractions},
      {"Attractions Totales", &r.AttractionsTotales},
      {"Attractions Extérieures", &r.AttractionsExterieures},
      {"Evasion", &r.Evasions},
  };
  for (const auto& [titre, valeurs] : sections) {
    ligne(titre);
    for (int32_t k = 1; k <= m.NbNoeuds; ++k) ligne(LigneNoeudValeur(m, k, Entier((*valeurs)[k])));
  }
}

// The three rank lines of every node: its code and 15 characters of its
// name, then those of the node of that rank (code "0" and a blank name when
// the row has fewer), then the value.
void LignesPrincipales(const TModele& m, const TLigne& ligne,
                       const std::function<std::string(int32_t k, int32_t cible)>& valeur) {
  const TResultatsGravite& r = m.Gravite.Resultats;
  const char sep = Separateur(m);
  for (int32_t k = 1; k <= m.NbNoeuds; ++k) {
    const TNoeud& nk = m.Noeuds[k];
    const std::string origine = ChampCodeGravite(nk.Code, sep) + "  " + TexteFixe(nk.Nom, 15);
    for (int rang = 1; rang <= 3; ++rang) {
      // The rank's node index from the stored principal attractions.
      const int32_t cible = r.Principale(k, rang);
      const TNoeud& nc = m.Noeuds[cible];
      ligne(origine + ChampCodeGravite(nc.Code, sep) + "  " + TexteFixe(nc.Nom, 15) +
            ChampValeurEtroit(valeur(k, cible)));
    }
  }
}

void Lignes3AA(const TModele& m, const TLigne& ligne) {
  const auto& a = m.Gravite.Resultats.MatAttractions;
  LignesPrincipales(m, ligne, [&](int32_t k, int32_t c) { return TexteGeneral(a(k, c), false, Separateur(m)); });
}

// The share of the row's total, in percent; a row that attracts nothing
// writes "0.00" with a period whatever the locale.
void Lignes3AR(const TModele& m, const TLigne& ligne) {
  const TResultatsGravite& r = m.Gravite.Resultats;
  // The value is A(k, c) / SommesAttractions[k]. With the row totals over 100 from
  // CalculeTroisPrincipalesAttractions, this is a percent: 25 in a row totalling 200 gives 25 / 2
  // = 12.5.
  LignesPrincipales(m, ligne, [&](int32_t k, int32_t c) -> std::string {
    const double somme = r.SommesAttractions[k];
    if (somme == 0) return "0.00";
    return FormatValeurResultat(r.MatAttractions(k, c) / somme, "0.00", Separateur(m));
  });
}

// Node indices, not codes: i in 6 characters and j in 5, an index of four
// digits or more unpadded; then the wide flow. Built in one buffer, as the
// file runs to N² lines.
void LignesAP(const TModele& m, const TLigne& ligne) {
  const auto& f = m.Gravite.Resultats.MatFluxGravitaires;
  // Room for an index of up to 11 characters twice, 21 value characters and more; the widest line
  // stays well under 96.
  char tampon[96];
  auto indice = [](char* p, int32_t v, int largeur) {
    char chiffres[12];
    const auto r = std::to_chars(chiffres, chiffres + sizeof chiffres, v);
    const int nb = static_cast<int>(r.ptr - chiffres);
    // Only indices of 1 to 3 digits are padded: 42 at width 6 gives "    42", and 1234 is written
    // as "1234".
    int blancs = nb <= 3 ? largeur - nb : 0;
    while (blancs-- > 0) *p++ = ' ';
    for (int c = 0; c < nb; ++c) *p++ = chiffres[c];
    return p;
  };
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    // The i prefix is written once per row; each j overwrites the buffer from debutJ on.
    char* const debutJ = indice(tampon, i, 6);
    const int64_t* fi = f.Ligne(i);
    for (int32_t j = 1; j <= m.NbNoeuds; ++j) {
      char* p = indice(debutJ, j, 5);
      char valeur[24];
      const auto r = std::to_chars(valeur, valeur + sizeof valeur, fi[j]);
      const int nb = static_cast<int>(r.ptr - valeur);
      // Pads the flow to 21 characters, like ChampValeurLarge.
      for (int b = nb; b < static_cast<int>(kLargeurChamp) + 1; ++b) *p++ = ' ';
      for (int c = 0; c < nb; ++c) *p++ = valeur[c];
      ligne(std::string_view(tampon, static_cast<std::size_t>(p - tampon)));
    }
  }
}

// Lines of plain ASCII, the bulk of the flow file, need no conversion.
bool EstAscii(std::string_view t) {
  for (char c : t)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// ASCII lines are written as bytes, other lines through Utf8VersCp1252; every line ends with CR
// LF.
void VersFlux(std::ostream& sortie, void (*lignes)(const TModele&, const TLigne&), const TModele& m) {
  lignes(m, [&](std::string_view t) {
    if (EstAscii(t))
      sortie.write(t.data(), static_cast<std::streamsize>(t.size()));
    else
      sortie << Utf8VersCp1252(t);
    sortie.write("\r\n", 2);
  });
}

bool VersFichier(TModele& m, const std::string& chemin, void (*lignes)(const TModele&, const TLigne&)) {
  TFichierSortie f(chemin);
  // An open failure is reported by SignaleEchecEcriture, whose answer is returned.
  if (!f.Ouvert()) return SignaleEchecEcriture(m, chemin, f.Raison());
  lignes(m, [&](std::string_view t) {
    if (EstAscii(t))
      f.LigneOctets(t);
    else
      f.Ligne(t);
  });
  // Failures found when finishing the file are reported the same way.
  if (!f.Termine()) return SignaleEchecEcriture(m, chemin, f.Raison());
  return true;
}

}  // namespace

std::string ChampCodeGravite(double code, char separateur) {
  const std::string t = TexteGeneral(code, false, separateur);
  // Only a text of exactly 6 characters takes a blank: "123456" becomes " 123456", while "12"
  // stays "12".
  return NbCaracteres(t) == 6 ? " " + t : t;
}

std::string ChampValeurLarge(const std::string& valeur) { return AGauche(valeur, kLargeurChamp + 1); }

// 20 / 2 + 1 gives 11 characters.
std::string ChampValeurEtroit(const std::string& valeur) { return AGauche(valeur, kLargeurChamp / 2 + 1); }

void EcritFichierSLP(const TModele& m, std::ostream& s) { VersFlux(s, LignesSLP, m); }
void EcritFichier3AA(const TModele& m, std::ostream& s) { VersFlux(s, Lignes3AA, m); }
void EcritFichier3AR(const TModele& m, std::ostream& s) { VersFlux(s, Lignes3AR, m); }
void EcritFichierSAA(const TModele& m, std::ostream& s) { VersFlux(s, LignesSAA, m); }
void EcritFichierAuto(const TModele& m, std::ostream& s) { VersFlux(s, LignesAuto, m); }
void EcritFichierAP(const TModele& m, std::ostream& s) { VersFlux(s, LignesAP, m); }

bool EcritFichierSLP(TModele& m, const std::string& chemin) { return VersFichier(m, chemin, LignesSLP); }
bool EcritFichier3AA(TModele& m, const std::string& chemin) { return VersFichier(m, chemin, Lignes3AA); }
bool EcritFichier3AR(TModele& m, const std::string& chemin) { return VersFichier(m, chemin, Lignes3AR); }
bool EcritFichierSAA(TModele& m, const std::string& chemin) { return VersFichier(m, chemin, LignesSAA); }
bool EcritFichierAuto(TModele& m, const std::string& chemin) { return VersFichier(m, chemin, LignesAuto); }
bool EcritFichierAP(TModele& m, const std::string& chemin) { return VersFichier(m, chemin, LignesAP); }

/*
 * Writes result files: values per node, timetable mode sequences per node, arc values in four
 * layouts, a single value, and pair or triple matrices. Each writer opens a TFichierSortie, writes
 * its lines, and lets Termine check that the file ended cleanly. Every failure goes through
 * SignaleEchecEcriture, which shows a message and returns false, so each writer returns false on
 * any failure. Values pass through FormatValeurResultat, which puts in the sign and the user's
 * decimal separator.
 */
#include "model/ecrivains.h"

#include <system_error>

#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

constexpr std::string_view kMotifPositif = "00000000000000000000.00000000000000000000";
// The negative picture has one fewer integer digit than the positive one, leaving room for the
// sign.
constexpr std::string_view kMotifNegatif = "0000000000000000000.00000000000000000000";
constexpr std::string_view kMotifCode = "0000000000";
constexpr std::string_view kMotifMatrice = "000000000000000.0000";

std::string Code(double code) { return FormatNombre(code, kMotifCode); }

// At least four digits: node numbers of the matrix files.
std::string Numero(int32_t i) {
  // A number shorter than four digits is zero-padded, so 7 becomes "0007". Longer numbers are kept
  // whole, so 12345 stays "12345".
  std::string s = std::to_string(i);
  if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

const TNoeud& NoeudOuVide(const TModele& m, int32_t i) {
  // An entry whose index names no node gets the empty record 0, as every
  // 1-based array holds one.
  if (i < 1 || i > m.NbNoeuds || i >= static_cast<int32_t>(m.Noeuds.size())) return m.Noeuds[0];
  return m.Noeuds[i];
}

bool Echec(TModele& m, const std::string& chemin, const std::string& raison) {
  return SignaleEchecEcriture(m, chemin, raison);
}

bool Termine(TModele& m, TFichierSortie& f, const std::string& chemin) {
  if (!f.Termine()) return Echec(m, chemin, f.Raison());
  return true;
}

}  // namespace

// This always returns false, so a writer can return its result directly.
bool SignaleEchecEcriture(TModele& m, const std::string& chemin, const std::string& raison) {
  m.Message = "Impossible d'écrire le fichier de résultats : " + chemin + "\r" + raison;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  return false;
}

std::string FormatValeurResultat(double valeur, std::string_view motif, char separateur) {
  std::string s = FormatNombre(valeur, motif);
  // A negative value whose formatted text carries no sign gets a '-' in front.
  if (valeur < 0 && (s.empty() || s[0] != '-')) s.insert(0, 1, '-');
  // Only the decimal point is replaced. With ',' as the separator, "12.50" becomes "12,50".
  if (separateur != '.')
    for (char& c : s)
      if (c == '.') c = separateur;
  return s;
}

bool EcritFichierNoeudVal(TModele& m, const std::vector<double>& valeurs, const std::string& chemin) {
  // Values are indexed from 1 to NbNoeuds, so the vector must hold at least NbNoeuds + 1 entries.
  if (static_cast<int32_t>(valeurs.size()) <= m.NbNoeuds)
    return Echec(m, chemin, "Les valeurs ne sont pas calculées pour tous les noeuds.");
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return Echec(m, chemin, f.Raison());
  const char sep = m.Environnement.SeparateurDecimal;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    const double v = valeurs[i];
    // Each line is the code, 7 blanks, the value, 10 blanks, then the name fitted to 16
    // characters.
    f.Ligne(Code(n.Code) + std::string(7, ' ') +
            FormatValeurResultat(v, v < 0 ? kMotifNegatif : kMotifPositif, sep) + std::string(10, ' ') +
            TexteFixe(n.Nom, 16));
  }
  return Termine(m, f, chemin);
}

bool EcritFichierNoeudValHoraire(TModele& m, int32_t noeud, const std::string& direction,
                                 const std::string& chemin, const TModesCheminHoraire& modes) {
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return Echec(m, chemin, f.Raison());
  const bool depuis = direction == "De";
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    // With "De", the sequence runs from the chosen node to each node i. Any other direction runs
    // from i to the chosen node. Without a hook, the sequence field is blank.
    const std::string sequence = modes ? (depuis ? modes(noeud, i) : modes(i, noeud)) : std::string();
    f.Ligne(Code(n.Code) + std::string(7, ' ') + TexteFixe(SansBlancs(sequence), 9) + std::string(10, ' ') +
            TexteFixe(n.Nom, 16));
  }
  return Termine(m, f, chemin);
}

TDispositionArcVal DispositionArcVal(const TChoixDispositionArcVal& c) {
  // Only "Graphique" gives the tab-separated layouts, and the first matching option decides which
  // one. All other choices give the columned layout.
  if (c.ChoixSortieGravite != "Graphique") return TDispositionArcVal::Colonnes;
  if (c.Uni_polaire || c.FichAVAttRelGén || c.FichAVAttAbsGén) return TDispositionArcVal::DestinationValeur;
  if (c.MultipolaireNbRelations) return TDispositionArcVal::OrigineDestinationValeur;
  return TDispositionArcVal::OrigineValeur;
}

bool EcritFichierArcVal(TModele& m, const TChoixDispositionArcVal& choix, const std::string& chemin) {
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return Echec(m, chemin, f.Raison());
  const TDispositionArcVal disposition = DispositionArcVal(choix);
  const char sep = m.Environnement.SeparateurDecimal;
  const TValeurs& v = m.Valeurs;
  // The loop stops at NbFlux or at the end of the list, whichever comes first, so entry 0 is never
  // written.
  for (int32_t k = 1; k <= v.NbFlux && k < static_cast<int32_t>(v.ListeFlux.size()); ++k) {
    const TArcValeur& a = v.ListeFlux[k];
    const TNoeud& de = NoeudOuVide(m, a.IndiceDe);
    const TNoeud& vers = NoeudOuVide(m, a.IndiceVers);
    const std::string valeur = FormatValeurResultat(a.Valeur, kMotifPositif, sep);
    const std::string nomDe = TexteFixe(de.Nom, 16);
    const std::string nomVers = TexteFixe(vers.Nom, 16);
    switch (disposition) {
      case TDispositionArcVal::Colonnes:
        f.Ligne(Code(de.Code) + ' ' + nomDe + ' ' + Code(vers.Code) + ' ' + nomVers + std::string(7, ' ') + valeur);
        break;
      case TDispositionArcVal::DestinationValeur: f.Ligne(nomVers + '\t' + valeur); break;
      case TDispositionArcVal::OrigineDestinationValeur: f.Ligne(nomDe + '\t' + nomVers + '\t' + valeur); break;
      case TDispositionArcVal::OrigineValeur: f.Ligne(nomDe + '\t' + valeur); break;
    }
  }
  return Termine(m, f, chemin);
}

namespace {

// simple marks a value that came in as a float, so TexteGeneral can write it at that precision.
bool EcritValeur(TModele& m, double valeur, bool simple, const std::string& chemin) {
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return Echec(m, chemin, f.Raison());
  f.Ligne(TexteGeneral(valeur, simple, m.Environnement.SeparateurDecimal, true));
  return Termine(m, f, chemin);
}

}  // namespace

bool EcritValeurSeule(TModele& m, double valeur, const std::string& chemin) {
  return EcritValeur(m, valeur, false, chemin);
}

bool EcritValeurSeule(TModele& m, float valeur, const std::string& chemin) {
  return EcritValeur(m, valeur, true, chemin);
}

// Without loceq the matrix holds paths. Only 2 or 3 equipment sites give a site matrix; any other
// count gives Vide, which writes an empty file.
TGenreMatrice GenreMatrice(bool loceq, int nbEquipements) {
  if (!loceq) return TGenreMatrice::Chemins;
  if (nbEquipements == 2) return TGenreMatrice::DeuxSites;
  if (nbEquipements == 3) return TGenreMatrice::TroisSites;
  return TGenreMatrice::Vide;
}

bool EcritFichierMatrice(TModele& m, const TMatriceResultat& matrice, const std::string& chemin) {
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return Echec(m, chemin, f.Raison());
  const int32_t n = m.NbNoeuds;
  const char sep = m.Environnement.SeparateurDecimal;
  // Node numbers and names are encoded once; a line is then a few appends
  // into one reused buffer.
  const bool noms50 = matrice.Genre == TGenreMatrice::Chemins;
  // Both tables are 1-based, with entry 0 unused.
  std::vector<std::string> numeros(n + 1), noms(n + 1);
  for (int32_t i = 1; i <= n; ++i) {
    numeros[i] = Numero(i);
    // Names are converted to Windows-1252 once here, and LigneOctets then writes the bytes as they
    // are.
    noms[i] = Utf8VersCp1252(TexteFixe(m.Noeuds[i].Nom, noms50 ? 50 : 10));
  }
  std::string ligne;
  switch (matrice.Genre) {
    case TGenreMatrice::Chemins:
    case TGenreMatrice::DeuxSites:
      // With no callback the file is still created, left empty, and checked on closing.
      if (!matrice.Valeur2) break;
      for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = noms50 ? 1 : i; j <= n; ++j) {
          ligne.assign(numeros[i]).append(1, ' ').append(numeros[j]).append(1, ' ');
          ligne.append(FormatValeurResultat(matrice.Valeur2(i, j), kMotifMatrice, sep));
          ligne.append(1, ' ').append(noms[i]).append(1, ' ').append(noms[j]);
          f.LigneOctets(ligne);
        }
      break;
    case TGenreMatrice::TroisSites:
      if (!matrice.Valeur3) break;
      for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = i; j <= n; ++j)
          for (int32_t k = j; k <= n; ++k) {
            ligne.assign(numeros[i]).append(1, ' ').append(numeros[j]).append(1, ' ').append(numeros[k]);
            ligne.append(1, ' ').append(FormatValeurResultat(matrice.Valeur3(i, j, k), kMotifMatrice, sep));
            ligne.append(1, ' ').append(noms[i]).append(1, ' ').append(noms[j]).append(1, ' ').append(noms[k]);
            f.LigneOctets(ligne);
          }
      break;
    case TGenreMatrice::Vide: break;
  }
  return Termine(m, f, chemin);
}

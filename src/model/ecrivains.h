// The result files several subsystems share: node values, timetable node
// values, arc values (columns for the program's own reader and the editor,
// tabs for the spreadsheet), a single value, and the pair and triple
// matrices. The callers compute; these only format. Every writer goes
// through a temporary file renamed over the target, so a failure leaves no
// half-written file; it is reported here and the writer answers false, and
// the caller abandons the operation that asked for the file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TModele;

// The message of a result file that could not be written; answers false.
bool SignaleEchecEcriture(TModele& m, const std::string& chemin, const std::string& raison);

// A value in a zero-padded picture with at most 15 significant digits and
// the given decimal separator. A negative value keeps its "-" even when it
// rounds to zero, so its field keeps one width.
std::string FormatValeurResultat(double valeur, std::string_view motif, char separateur);

// Node-value file: one line per node 1..NbNoeuds, code, value of
// `valeursIndicateur` (indexed by node, element 0 unused), first 16
// characters of the name; 84 characters when the code has 10 digits.
bool EcritFichierNoeudVal(TModele& m, const std::vector<double>& valeursIndicateur, const std::string& chemin);

// The modes (modal sequence) of the first kept timetable path of the pair
// (a, b); "" when the pair has no path.
using TModesCheminHoraire = std::function<std::string(int32_t a, int32_t b)>;

// Timetable node-value file for one node: "De" reads the pairs (noeud, i),
// any other direction ("Vers") the pairs (i, noeud). 52 characters a line.
bool EcritFichierNoeudValHoraire(TModele& m, int32_t noeud, const std::string& direction,
                                 const std::string& chemin, const TModesCheminHoraire& modes);

// Layout of the arc-value file.
enum class TDispositionArcVal {
  Colonnes,                 // codes and 16-character names, value at column 63
  DestinationValeur,        // destination name, TAB, value
  OrigineDestinationValeur, // origin name, TAB, destination name, TAB, value
  OrigineValeur,            // origin name, TAB, value
};

// What chooses it: the gravity-files output choice, which keeps its value
// after that output, and the options of the results and gravity dialogs.
struct TChoixDispositionArcVal {
  std::string ChoixSortieGravite;
  bool Uni_polaire = false;
  bool MultipolaireNbRelations = false;
  bool FichAVAttRelGén = false;
  bool FichAVAttAbsGén = false;
};
TDispositionArcVal DispositionArcVal(const TChoixDispositionArcVal& choix);

// Arc-value file: one line per entry 1..NbFlux of ListeFlux, the end nodes
// taken from Noeuds by the entry's indices.
bool EcritFichierArcVal(TModele& m, const TChoixDispositionArcVal& choix, const std::string& chemin);

// One line: the value as numbers are ordinarily shown, without a leading
// blank, 7 significant digits for single precision, 15 for double.
bool EcritValeurSeule(TModele& m, double valeur, const std::string& chemin);
bool EcritValeurSeule(TModele& m, float valeur, const std::string& chemin);

enum class TGenreMatrice { Chemins, DeuxSites, TroisSites, Vide };

// The kind the results dialog asks for: the path matrix unless the location
// option is chosen; then two or three sites, any other count an empty file.
TGenreMatrice GenreMatrice(bool loceq, int nbEquipements);

// The cells written: Valeur2 (i, j) for the path matrix and the two-site
// matrix, Valeur3 (i, j, k) for the three-site one.
struct TMatriceResultat {
  TGenreMatrice Genre = TGenreMatrice::Chemins;
  std::function<double(int32_t i, int32_t j)> Valeur2;
  std::function<double(int32_t i, int32_t j, int32_t k)> Valeur3;
};

// Path matrix: N² lines of 132 characters; two sites: the pairs j >= i;
// three sites: the triples i <= j <= k.
bool EcritFichierMatrice(TModele& m, const TMatriceResultat& matrice, const std::string& chemin);

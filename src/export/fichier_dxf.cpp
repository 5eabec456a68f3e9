/*
 * Writes the DXF drawing in a fixed order: header, tables, entities, then the EOF record.
 * EcritFichierDXF first checks every grid cell and box the export will read as a number, and only
 * then opens the file, so a refusal leaves the old drawing in place. Each refusal stores its text
 * in m.Message, shows a message box and returns false. Colour cells go through a name lookup that
 * remembers the last index found in TExportDXF, so the order in which cells are converted decides
 * what an unknown name yields.
 */
#include "export/fichier_dxf.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "export/enregistrement_dxf.h"
#include "export/entites_dxf.h"
#include "model/ecrivains.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

// Index 0 is empty so that a 1-based grid row indexes the label directly.
constexpr std::array<std::string_view, kNbLignesPlansDXF + 1> kEtiquettes{
    "",          "Noeuds",        "Circle",        "3DFacettes",     "TGL-TER - 4",
    "Voie Express - 61", "Route 70 - 7", "Route 60 - 71", "Route 50 - 72", "Autoroutes - 6",
    "Ferry-Boat - 2",    "TGV en gde vit.-3", "Bd Urbain", "Voie Urbaine", "Rocade Urbaine"};

struct TNomCouleur {
  std::string_view minuscule, capitale;
  double indice;
};
// Only these two spellings of each name match; "ROUGE" or "rouge " match none.
constexpr TNomCouleur kCouleurs[] = {{"noir", "Noir", 249}, {"rouge", "Rouge", 1},     {"vert", "Vert", 3},
                                     {"jaune", "Jaune", 2}, {"bleu", "Bleu", 5},       {"magenta", "Magenta", 6},
                                     {"cyan", "Cyan", 4},   {"blanc", "Blanc", 7}};

// Whether the arc part reads the layers of the modes' grid rows: every
// object and option but the values drawn by themselves on layer 11.
bool ArcsLisentLesLignesDesModes(const TSortieDXF& s) {
  if (!s.CocheArcs) return false;
  // True unless the object is polylines with the ArcValeur option.
  return s.Objet != TObjetDXF::PolyLignes || s.OptionArcs != TOptionArcsDXF::ArcValeur;
}

// Returns false so that a check can end with `return Refuse(...)`.
bool Refuse(TModele& m, const std::string& message) {
  m.Message = message;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Sortie DXF");
  return false;
}

// The layer cells the export will read as numbers must fit 16 bits, and
// their widths be numbers: refused here, before the old file is replaced
// by a drawing on wrong layers.
bool PlansValides(TModele& m) {
  const TSortieDXF& s = m.ExportDXF.SortieDXF;
  // lue[r] marks the rows the export will read: row 1 for node points, names or circles, row 3 for
  // facets, and the arc modes' rows.
  std::array<bool, kNbLignesPlansDXF + 1> lue{};
  lue[1] = s.CocheNoeud[0] || s.CocheNoms || s.cochecircle;
  lue[3] = s.Coche3DFace;
  if (ArcsLisentLesLignesDesModes(s))
    for (int32_t i = 1; i <= m.NbArcs && i < static_cast<int32_t>(m.Arcs.size()); ++i)
      lue[LigneDuModeDXF(m, m.Arcs[i].Mode)] = true;
  for (int r = 1; r <= kNbLignesPlansDXF; ++r) {
    int16_t plan = 0;
    // A row that will not be read is not checked, even when its cells hold text.
    if (!lue[r]) continue;
    if (!LitPlanDXF(s.plancad[r], plan))
      return Refuse(m, "Le numéro de plan de la ligne « " + std::string(EtiquettePlanDXF(r)) +
                           " » doit être compris entre -32768 et 32767.");
    if (!ValSaisie(s.epaisseurcad[r], false))
      return Refuse(m, "L'épaisseur de la ligne « " + std::string(EtiquettePlanDXF(r)) + " » doit être un nombre.");
  }
  return true;
}

// The boxes of the names and circles read as numbers: one beyond the
// largest double would be written as "infini" into the drawing.
bool NombresValides(TModele& m) {
  const TSortieDXF& s = m.ExportDXF.SortieDXF;
  // Each entry refers to a string inside s, which outlives the loop. R is read when names or
  // circles are ticked.
  const struct {
    bool lue;
    const char* nom;
    const std::string& texte;
  } boites[] = {{s.CocheNoms, "Angle de rotation", s.NomVilleDxf[2]},
                {s.CocheNoms || s.cochecircle, "Valeur de R", s.cadcircle[2]},
                {s.cochecircle, "Facteur d'échelle", s.cadcircle[1]}};
  for (const auto& b : boites)
    if (b.lue && !ValSaisie(b.texte, false))
      return Refuse(m, "La valeur de « " + std::string(b.nom) + " » doit être un nombre.");
  return true;
}

}  // namespace

std::string_view EtiquettePlanDXF(int ligne) {
  // Any row outside 1..kNbLignesPlansDXF, such as 0, gives an empty label.
  return ligne >= 1 && ligne <= kNbLignesPlansDXF ? kEtiquettes[ligne] : std::string_view();
}

void ConvertitCouleurEnIndexDXF(TExportDXF& x) {
  // The first matching name sets DernierIndiceCouleur. When nothing matches it keeps its value, so
  // "Rouge" followed by "violet" gives index 1 for both.
  for (const TNomCouleur& c : kCouleurs)
    if (x.NomCouleurDXF == c.minuscule || x.NomCouleurDXF == c.capitale) {
      x.DernierIndiceCouleur = c.indice;
      break;
    }
  x.IndiceCouleurDXF = x.DernierIndiceCouleur;
}

// Overwrites NomCouleurDXF and can change the remembered index, so calling it on one cell affects
// the result for the next unknown name.
double IndiceCouleurCellule(TExportDXF& x, const std::string& cellule) {
  x.NomCouleurDXF = cellule;
  ConvertitCouleurEnIndexDXF(x);
  return x.IndiceCouleurDXF;
}

int LigneDuModeDXF(TModele& m, int16_t mode) {
  // Corail and Autorail share row 4, and the express and fast urban roads share row 5.
  const std::pair<const TMode*, int> lignes[] = {
      {&m.ModeCorail110(), 4},          {&m.ModeAutorail75(), 4},  {&m.ModeVoieExpress90VI(), 5},
      {&m.ModeVoieRapideUrbaine65VI(), 5}, {&m.ModeRoute70VI(), 6}, {&m.ModeRoute60VI(), 7},
      {&m.ModeRoute50VI(), 8},          {&m.ModeAutoRoute110VI(), 9}, {&m.ModeFerry37(), 10},
      {&m.ModeTGV220(), 11},            {&m.ModeBoulevard35VI(), 12}, {&m.ModeRue25VI(), 13},
      {&m.ModeArtereUrbaine50VI(), 14}};
  // The first mode whose Code equals `mode` wins.
  for (const auto& [mo, ligne] : lignes)
    if (mo->Code == mode) return ligne;
  return 0;
}

void EcritSectionEnteteDXF(TFichierSortie& f) {
  EcritEnregistrementDXF(f, {"0", "SECTION", "2", "HEADER"});
  // The header holds a single variable, $PLINEGEN, set to 1.
  EcritEnregistrementDXF(f, {"9", "$PLINEGEN", "70", "1"});
  EcritEnregistrementDXF(f, {"0", "ENDSEC"});
}

void EcritSectionTablesDXF(TExportDXF& x, TFichierSortie& f) {
  EcritEnregistrementDXF(f, {"0", "SECTION", "2", "TABLES"});
  // The records build up in r and are written in one call to Ecrit.
  TEnregistrementDXF r;
  for (std::string_view e : {"0", "TABLE", "2", "LTYPE", "70", "1", "0", "LTYPE", "2", "CONTINUOUS", "70", "64", "3",
                             "Solid line", "72", "65", "73", "0", "40", "0.0", "0", "ENDTAB"})
    r << e;
  // The count of the layer table says 3 whatever follows; readers take the
  // entries as they come.
  for (std::string_view e : {"0", "TABLE", "2", "LAYER", "70", "3"}) r << e;
  // Layers are written only for rows 1 to 11. The layer name is the row's plancad text as typed,
  // and an unknown colour name takes the previous row's index.
  for (int l = 1; l <= 11; ++l) {
    const double indice = IndiceCouleurCellule(x, x.SortieDXF.CouleurCad[l]);
    r << "0" << "LAYER" << "2" << x.SortieDXF.plancad[l] << "70" << "64" << "62" << NombreDXF(indice) << "6"
      << "CONTINUOUS";
  }
  r << "0" << "ENDTAB";
  r.Ecrit(f);
  EcritEnregistrementDXF(f, {"0", "ENDSEC"});
}

void EcritSectionEntitesDXF(TModele& m, TFichierSortie& f) {
  const TSortieDXF& s = m.ExportDXF.SortieDXF;
  EcritEnregistrementDXF(f, {"0", "SECTION", "2", "ENTITIES"});
  // Entities are written in this order: points, names, circles, arcs, facets. Each node part calls
  // PreparePositionsNoeudsDXF for itself.
  if (s.CocheNoeud[0]) EcritPointsNoeudsDXF(m, f, PreparePositionsNoeudsDXF(m));
  if (s.CocheNoms) EcritNomsNoeudsDXF(m, f, PreparePositionsNoeudsDXF(m));
  if (s.cochecircle) {
    // Its result is discarded here; the call comes before the circles are prepared.
    PreparePositionsNoeudsDXF(m);
    EcritCerclesNoeudsDXF(m, f, PrepareCerclesNoeudsDXF(m));
  }
  if (s.CocheArcs) EcritArcsDXF(m, f);
  if (s.Coche3DFace) EcritFacettesDXF(m, f);
  EcritEnregistrementDXF(f, {"0", "ENDSEC"});
}

// Proposes the name last chosen.
bool ChoisitFichierDXF(TModele& m) { return ChoisitFichierDXF(m, m.ExportDXF.SortieDXF.NomFichier); }

bool ChoisitFichierDXF(TModele& m, const std::string& nomPropose) {
  TExportDXF& x = m.ExportDXF;
  TChoixFichier choix;
  choix.filtres = {{"(*.dxf)", "*.dxf"}};
  choix.filtreChoisi = 0;
  choix.dossier = m.RepertoireTravail;
  choix.nomParDefaut = nomPropose;
  const std::optional<std::string> nom = m.Plateforme.ChoisitFichierEnregistrer(choix);
  // Cancel or an empty name leaves both stored names unchanged.
  if (!nom || nom->empty()) return false;
  x.SortieDXF.NomFichier = *nom;
  x.FichierDXF = *nom;
  return true;
}

bool EcritFichierDXF(TModele& m) {
  // The checks run in order and stop at the first refusal, so only one message is shown.
  if (!PlansValides(m) || !NombresValides(m) || !ParametresArcsValides(m)) return false;
  const std::string& chemin = m.ExportDXF.FichierDXF;
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return SignaleEchecEcriture(m, chemin, f.Raison());
  EcritSectionEnteteDXF(f);
  EcritSectionTablesDXF(m.ExportDXF, f);
  EcritSectionEntitesDXF(m, f);
  EcritEnregistrementDXF(f, {"0", "EOF"});
  // A failure at the close is reported the same way as a failure to open.
  if (!f.Termine()) return SignaleEchecEcriture(m, chemin, f.Raison());
  return true;
}

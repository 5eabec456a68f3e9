/*
 * Runs the "Arcs" command. menTraceTrajets_Click resets Choix to ModesPresents, shows the dialog
 * through the MontreTraceArcs hook (whose OK and Cancel handlers set Annulation), then draws the
 * chosen family or mode, or runs the reference comparison when Check3D1 is 1. The comparison loads
 * the file into lines and reads each one by fixed columns. It finds the arc of the same mode
 * joining the two codes in either direction and marks it in MarquesArcs, or appends an arc for a
 * route the table lacks. A dialog that leaves Choix alone draws every listed mode unless the
 * comparison is asked for.
 */
#include "display/trace_arcs.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "display/arcs.h"
#include "display/image_vectorielle.h"
#include "model/colonnes.h"
#include "model/fichiers_graphe.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

// The fields of a reference line, by character columns. The time starts
// one column after the mode and shares three of its characters.
struct TLigneReference {
  double origine, destination, longueur, mode, temps;
};

// The mode alone, which tells whether the line is compared at all.
double ModeLigneReference(TColonnes& c, const std::string& ligne) {
  // Fixe loads the line into the column reader, and LitLigneReference then reads that same loaded
  // line, so the two must run in this order on one TColonnes.
  c.Fixe(ligne);
  // Start column 23, width 4. The caller compares this with the exact mode code, so a line of
  // another mode is skipped before any other field is parsed.
  return Val(c.Champ(23, 4));
}

// The other fields of the line ModeLigneReference just looked at; throws
// ErreurDepassement when a number does not fit the arc field it goes to.
TLigneReference LitLigneReference(const TColonnes& c, double mode) {
  // The mode is passed in rather than read again, since it is the value already compared. The
  // fields convert in list order, so the first one that overflows throws before the later ones are
  // read.
  return {CDbl(Val(c.Champ(1, 7))), CDbl(Val(c.Champ(9, 7))), CSng(Val(c.Champ(19, 4))), mode,
          CSng(Val(c.Champ(24, 4)))};
}

// An unordered pair of node codes with a mode: the key of the index.
struct TClePaire {
  // Stored with a <= b (see Cle), so an arc from 5 to 3 and a line from 3 to 5 give the same key.
  double a, b, mode;
  // Defaulted equality compares the doubles with ==, under which -0 equals 0 and a NaN equals
  // nothing, just as in Apparie.
  bool operator==(const TClePaire&) const = default;
};
TClePaire Cle(double de, double vers, double mode) {
  // + 0.0 makes -0 and 0 one key, as they are one code when compared.
  de += 0.0, vers += 0.0, mode += 0.0;
  // Example: Cle(7, 4, 2) and Cle(4, 7, 2) both give {4, 7, 2}, matching Apparie's acceptance of
  // either direction.
  return de <= vers ? TClePaire{de, vers, mode} : TClePaire{vers, de, mode};
}
struct THachePaire {
  std::size_t operator()(const TClePaire& k) const {
    const std::hash<double> h;
    // The three parts get different multipliers before the XOR, so keys whose parts are only
    // permuted do not all hash alike.
    return h(k.a) * 1000003u ^ h(k.b) * 31u ^ h(k.mode);
  }
};

// The plain scan's test: the same mode, and the two codes in either order.
bool Apparie(const TArc& a, double code, double o, double d) {
  return a.Mode == code && ((a.dblCodeDe == o && a.dblCodeVers == d) || (a.dblCodeDe == d && a.dblCodeVers == o));
}

// Draws the mode named in entry k of Option3DMode inside one vector bracket when a vector image is
// current. It then writes that mode's DXF file of node-coloured arcs when the DXF button is 1.
void DessineModeListe(TModele& m, int k) {
  const bool vectorielle = ImageVectorielleCourante(m);
  if (vectorielle) OuvreMetafichier(m);
  ChercheModeParNom(m, m.Dialogues.TraceArcs.Option3DMode[k], m.ModeCourant);
  m.ModeCopie = m.ModeCourant;
  AfficheArcsDuMode(m, m.ModeCopie.Nom);
  if (m.DessinArcs.btnDXFCouleurNoeuds == 1 && m.DessinArcs.EcritArcsCouleursNoeudsDXF)
    m.DessinArcs.EcritArcsCouleursNoeudsDXF(m, m.ModeCopie.Nom);
  if (vectorielle) FermeMetafichier(m);
}

}  // namespace

void menTraceTrajets_Click(TModele& m) {
  TEtatTraceArcs& e = m.DialoguesAffichage.TraceArcs;
  // The piece count restarts for each command, as in the full redraw.
  m.DessinArcs.NbMorceauxArcs = 0;
  // Cleared before showing, so only a Cancel run while the dialog is up stops the drawing. With no
  // dialog hook plugged in, nothing is drawn.
  m.Annulation = false;
  e.Choix = TChoixTraceArcs::ModesPresents;
  if (!m.DialoguesAffichage.MontreTraceArcs) return;
  m.DialoguesAffichage.MontreTraceArcs();
  if (m.Annulation) return;

  TSablier sablier(m.Plateforme);
  // Read after the dialog closes, so the box as left in the dialog decides between drawing and
  // comparing.
  const bool compare = m.DessinArcs.Check3D1 == 1;
  switch (e.Choix) {
    // The family choices draw and return without looking at the comparison box.
    case TChoixTraceArcs::TousModesRoute:
      AfficheModesRoute(m);
      return;
    case TChoixTraceArcs::TousModesUrbains:
      AfficheModesUrbains(m);
      return;
    case TChoixTraceArcs::CollectifsUrbains: {
      const bool vectorielle = ImageVectorielleCourante(m);
      if (vectorielle) OuvreMetafichier(m);
      // Taken from TableModes by position and drawn one after another inside a single vector
      // bracket.
      for (TPositionMode p : {kModeBus8, kModeBus15, kModeBus25, kModeTram18, kModeTram45}) {
        m.ModeCopie = m.TableModes[p];
        AfficheArcsDuMode(m, m.ModeCopie.Nom);
      }
      if (vectorielle) FermeMetafichier(m);
      return;
    }
    case TChoixTraceArcs::ModesMinimaux:
      // Compares against mode code 99. With the comparison box off, this choice draws nothing.
      if (compare) CompareAuFichierDeReference(m, 99);
      return;
    default:
      break;
  }
  // For every other choice, the comparison for mode code 0 replaces the drawing when the box is
  // on.
  if (compare) {
    CompareAuFichierDeReference(m, 0);
    return;
  }
  // Option3DMode is read from entry 1, hence size() - 1, and the bound also keeps to the buttons
  // the census made. Example: 6 buttons and 5 entries give nb = 4.
  const int nb = std::min<int>(m.Recensement.NbBoutonsModes, static_cast<int>(m.Dialogues.TraceArcs.Option3DMode.size()) - 1);
  // Every listed mode for ModesPresents; otherwise only the entry whose index is ModeChoisi.
  for (int k = 1; k <= nb; ++k)
    if (e.Choix == TChoixTraceArcs::ModesPresents || e.ModeChoisi == k) DessineModeListe(m, k);
}

void TraceArcs_btnOK_Click(TModele& m) {
  // Only ticks the menu item; an unchecked button leaves the tick as it was.
  if (m.DessinArcs.btnDXFCouleurNoeuds == 1) m.Menus.Coche("menCouleursNoeuds", true);
  m.Annulation = false;
}

void TraceArcs_btnAnnuler_Click(TModele& m) { m.Annulation = true; }

void TraceArcs_btnDXFCouleurNoeuds_Click(TModele& m, int coche) {
  // Stored before the width is asked, so the button state holds even when the width is refused.
  m.DessinArcs.btnDXFCouleurNoeuds = coche;
  m.Message = "Entrez l'épaisseur des arcs en DXF :";
  const std::optional<double> epaisseur =
      ValSaisie(InputBoxTexte(m.Plateforme, m.Message, "Jonction Vyr - DXF", ".5"), false);
  // A width that is no number would be written as "infini" into the
  // drawing: the one in force stays.
  if (epaisseur)
    m.DialoguesAffichage.TraceArcs.EpaisseurArcsDXF = *epaisseur;
  else
    m.Plateforme.MsgBox("L'épaisseur doit être un nombre.", TBoutons::OK, TIcone::Exclamation, "Jonction Vyr - DXF");
}

TComparaisonReference CompareLignesDeReference(TModele& m, const std::vector<std::string>& lignes, double code,
                                               bool indexe) {
  std::vector<float>& marques = m.DessinArcs.MarquesArcs;
  // One mark per arc index, all 0, sized from the larger of the capacity and the count. An
  // appended arc's index never passes NbArcsMax, so it always has a mark slot.
  marques.assign(static_cast<std::size_t>(std::max(m.NbArcsMax, m.NbArcs)) + 1, 0.0f);

  std::unordered_map<TClePaire, int32_t, THachePaire> index;
  if (indexe) {
    index.reserve(static_cast<std::size_t>(m.NbArcs));
    // Going down leaves the lowest index of each pair, the plain scan's first match.
    for (int32_t j = m.NbArcs; j >= 1; --j) {
      const TArc& a = m.Arcs[j];
      // Only arcs of the compared mode are indexed, so the mode part of every key is code.
      if (a.Mode == code) index[Cle(a.dblCodeDe, a.dblCodeVers, a.Mode)] = j;
    }
  }

  TComparaisonReference resultat;
  bool ajoute = false;
  TColonnes colonnes;
  for (std::size_t l = 0; l < lignes.size(); ++l) {
    // Lines of other modes are neither counted nor reported.
    if (ModeLigneReference(colonnes, lignes[l]) != code) continue;
    TLigneReference r;
    try {
      r = LitLigneReference(colonnes, code);
    } catch (const ErreurDepassement&) {
      resultat.horsLimites.push_back(static_cast<int32_t>(l + 1));
      continue;
    }
    int32_t trouve = 0;
    if (indexe) {
      const auto it = index.find(Cle(r.origine, r.destination, code));
      if (it != index.end()) trouve = it->second;
    } else {
      // Stops at the first matching j, the same arc the index keeps.
      for (int32_t j = 1; j <= m.NbArcs && trouve == 0; ++j)
        if (Apparie(m.Arcs[j], code, r.origine, r.destination)) trouve = j;
    }
    if (trouve != 0) {
      // A route listed twice marks the same arc twice and appends nothing.
      marques[trouve] = 1;
      continue;
    }
    // No room left in the arc table: the route is counted and told once at the end.
    if (m.NbArcs >= m.NbArcsMax) {
      ++resultat.laisses;
      continue;
    }
    ++m.NbArcs;
    // The table grows only when it lacks a slot at index NbArcs.
    if (static_cast<int32_t>(m.Arcs.size()) <= m.NbArcs) m.Arcs.resize(static_cast<std::size_t>(m.NbArcs) + 1);
    TArc& a = m.Arcs[m.NbArcs];
    // The new arc starts from default values; only the codes, mode, length and time come from the
    // line.
    a = TArc{};
    a.dblCodeDe = r.origine;
    a.dblCodeVers = r.destination;
    a.Mode = static_cast<int16_t>(code);
    a.Longueur = static_cast<float>(r.longueur);
    a.Temps = static_cast<float>(r.temps);
    // -1 tells an appended arc apart from a matched one (1).
    marques[m.NbArcs] = -1;
    // Indexed at once, so a later line for the same pair, in either direction, matches this new
    // arc instead of appending a second one; the plain scan finds it too, as it runs up to NbArcs.
    if (indexe) index.emplace(Cle(r.origine, r.destination, code), m.NbArcs);
    ajoute = true;
  }
  // The graph is flagged as changed only when an arc was appended; marks alone do not flag it.
  if (ajoute) MarqueGrapheModifie(m);
  return resultat;
}

void CompareAuFichierDeReference(TModele& m, double code) {
  // A reference: a path chosen below is written back, so the next comparison reuses it without
  // asking.
  std::string& fichier = m.Demarrage.FichierTrajets;
  std::error_code ec;
  // The error_code form makes a path that cannot be checked count as missing rather than throwing.
  if (fichier.empty() || !std::filesystem::is_regular_file(fichier, ec)) {
    TChoixFichier choix;
    choix.titre = "Fichier de référence des arcs";
    choix.dossier = m.CheminArcs;
    choix.filtres = {{"Fichiers dat", "*.dat"}, {"Tous fichiers", "*.*"}};
    choix.filtreChoisi = 0;
    const auto choisi = m.Plateforme.ChoisitFichierOuvrir(choix);
    // Cancelling the chooser, or an empty choice, stops before any mark is touched.
    if (!choisi || choisi->empty()) return;
    fichier = *choisi;
  }
  std::vector<std::string> lignes;
  if (!LitLignesFichier(fichier, lignes)) {
    m.Plateforme.MsgBox("Impossible de lire le fichier de référence des arcs " + fichier, TBoutons::OK,
                        TIcone::Exclamation, "Erreur");
    return;
  }
  // Removed before the columns are read, so the first line keeps its columns in place.
  RetireMarqueOrdreOctets(lignes);
  const TComparaisonReference r = CompareLignesDeReference(m, lignes, code);
  SignaleLignesIgnorees(m, r.horsLimites, fichier, "Erreur");
  const int32_t laisses = r.laisses;
  // One message for all the routes left out, giving their count and the table's capacity.
  if (laisses > 0)
    m.Plateforme.MsgBox("Le nombre maximal d'arcs (" + std::to_string(m.NbArcsMax) + ") est atteint : " +
                            std::to_string(laisses) + " arcs du fichier de référence n'ont pas été ajoutés.",
                        TBoutons::OK, TIcone::Exclamation, "Erreur");
}

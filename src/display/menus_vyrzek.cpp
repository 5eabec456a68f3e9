/*
 * Holds the main window's menu tree as a flat table of lines, plus the toolbar's tooltips. Each
 * line gives an item's name, its parent's name (empty for an item of the menu bar), its caption,
 * its shortcut and a one-letter start state. ConstruitArbreMenus turns the table into TElementMenu
 * entries and marks as a submenu every item that some line names as its parent. ArbreMenusVyrZek
 * builds that list once and keeps it, and DeclareMenusVyrZek passes each entry to a TMenus by
 * name. The toolbar helpers map a button index from 1 to 13 to its tooltip or tell whether that
 * index is a separator.
 */
#include "display/menus_vyrzek.h"

#include <set>

#include "platform/menus.h"

namespace {

// The last field is the start state. 'm' hides the item, 'd' disables it and 'c' ticks it, while '
// ' or any other letter leaves it visible, enabled and unticked. For example,
// menFichierOriginesDestinations starts hidden, menExploration greyed out and menValuationTemps
// ticked. A caption of "-" is a separator line. Later calls can change these start states:
// InitialiseAffichage ticks menImageVectorielle and hides menExploration. The built list keeps
// this table's order, and a parent field must match the other line's name exactly for that line to
// become a submenu.
constexpr TLigneMenu kArbre[] = {
    // ---- "&Fichier" ----
    {"menFichiers", "", "&Fichier", "", ' '},
    {"menFichierVilles", "menFichiers", "Fichier des n&oeuds...", "", 'm'},
    {"menFichierOriginesDestinations", "menFichiers", "Fichier des ar&cs...", "", 'm'},
    {"menLectFichFacettes", "menFichiers", "Lecture du fichier de &facettes...", "", 'm'},
    {"menOuvrir", "menFichiers", "Fichiers du &graphe... ", "", ' '},
    {"menSép12", "menFichiers", "-", "", ' '},
    {"menFichierAttractions", "menFichiers", "Fichier du type &arc-valeur ", "", ' '},
    {"menFichierODVal1", "menFichierAttractions", "Numéro &1 (état final)...", "", ' '},
    {"menFichierODVal2", "menFichierAttractions", "Numéro &2 (état initial)...", "", ' '},
    {"menSép11", "menFichiers", "-", "", ' '},
    {"menFichierCodeValeur", "menFichiers", "Fichier du type &noeud-valeur", "", ' '},
    {"menFichierCodeValeur1", "menFichierCodeValeur", "Numéro &1 (état final) ...", "", ' '},
    {"menFichierCodeValeur2", "menFichierCodeValeur", "Numéro &2 (état initial)...", "", ' '},
    {"menCodeValEnZ", "menFichierCodeValeur", "Intégrer NoeudVal1 au \"&z\" des noeuds", "", ' '},
    {"menSép25", "menFichiers", "-", "", ' '},
    {"menReseaux", "menFichiers", "&Paramètres du graphe...", "", ' '},
    {"menNoeudsEtArcs", "menFichiers", "&Espace... ", "", ' '},
    {"menChangerValuation", "menFichiers", "&Changer la valuation...", "", ' '},
    {"menTempsDébit", "menFichiers", "&Calculer le temps en fonction de la congestion routière", "", ' '},
    {"menDébitsHoraires", "menTempsDébit", "Débits &Horaires", "", ' '},
    {"menDébitsJournaliers", "menTempsDébit", "Débits &Journaliers...", "", ' '},
    {"menConnexionsNodales", "menFichiers", "Ajouter un temps moyen de connexion nodale", "", ' '},
    {"menSép4", "menFichiers", "-", "", ' '},
    {"menStatistiques", "menFichiers", "&Statistiques et cartographie...", "", ' '},
    {"menExploration", "menFichiers", "E&xploration...", "", 'd'},
    {"menTestValiditéFichiers", "menFichiers", "&Tester la validité des fichiers du graphe", "", ' '},
    {"menZooms", "menFichiers", "&Zoom", "", ' '},
    {"menNodal", "menZooms", "&Nodal...", "", ' '},
    {"menNodalInv", "menZooms", "Nodal &Inverse...", "", ' '},
    {"menMultinodal", "menZooms", "&Multinodal...", "", ' '},
    {"menMultinodalInv", "menZooms", "Multinodal I&nverse...", "", ' '},
    {"menEditNoeuds", "menFichiers", "Enregistrer les &noeuds sous...", "", ' '},
    {"menEditArcs", "menFichiers", "Enregistrer les &arcs sous...", "", ' '},
    {"menEditGrapheTLP", "menFichiers", "Enregistre le graphe sous...", "", ' '},
    {"menOptions", "menFichiers", "&Options...", "", ' '},
    {"menSép5", "menFichiers", "-", "", ' '},
    {"menSortie", "menFichiers", "&Quitter", "", ' '},

    // ---- "&Image" ----
    {"menImage", "", "&Image", "", ' '},
    {"menAngles", "menImage", "&Angles de vue...", "", ' '},
    {"menZoomSouris", "menImage", "Zoom curseur (&souris)", "F12", ' '},
    {"menParamAffichage", "menImage", "Zoom et &taille de l'image...", "", ' '},
    {"menZoomBarreOutils", "menImage", "&Barre d'outils zoom visible", "F5", 'c'},
    {"menImageVectorielle", "menImage", "Image &vectorielle", "F9", ' '},
    {"menSép21", "menImage", "-", "", ' '},
    {"menImprimeImage", "menImage", "&Enregistre l'image...", "", ' '},
    {"menCopieImage", "menImage", "&Copie l'image (dans le presse-papiers)", "", 'm'},
    {"menCréeFichDXF", "menImage", "Crée un fichier D&XF...", "", ' '},
    {"menChargeImageFond", "menImage", "Charge une &image en fond...", "", ' '},
    {"menSép1", "menImage", "-", "", ' '},
    {"menRedessine", "menImage", "&Redessine", "F4", ' '},
    {"menOptionsRedessine", "menImage", "&Options pour redessiner...", "", ' '},
    {"menEffaceImage", "menImage", "E&fface l'image", "Del", ' '},

    // ---- "&Noeuds" ----
    {"menVilles", "", "&Noeuds", "", ' '},
    {"menAfficheVilles", "menVilles", "Affiche les &noeuds", "F1", ' '},
    {"menAfficheNomsVilles", "menVilles", "Affiche les no&ms des noeuds", "", ' '},
    {"menAfficheRonds", "menVilles", "Affic&he sur les noeuds", "", ' '},
    {"menAfficheValeur1", "menAfficheRonds", "La valeur &1 (état final)", "", 'd'},
    {"menAfficheValeur2", "menAfficheRonds", "La valeur &2 (état initial)", "", 'd'},
    {"menMultiplication", "menAfficheRonds", "La &multiplication (1x2)", "", ' '},
    {"menAfficheDiffAbsolues", "menAfficheRonds", "Les différences &absolues", "", 'd'},
    {"menAfficheDiffRelatives", "menAfficheRonds", "Les différences &relatives", "", 'd'},
    {"menAffichePopulations", "menAfficheRonds", "Les &populations", "", ' '},
    {"menAfficheAutoAttractions", "menAfficheRonds", "Les a&uto-attractions", "", 'd'},
    {"menSép39", "menVilles", "-", "", ' '},
    {"menModifieNoeuds", "menVilles", "Mo&difie les noeuds...", "", ' '},
    {"menSép34", "menVilles", "-", "", ' '},
    {"menOptionsAffichageVilles", "menVilles", "Paramétres d'affichage des n&oeuds...", "", ' '},
    {"menOptionsAffichageNoms", "menVilles", "Seuils d'a&ffichage des noms...", "", ' '},

    // ---- "&Arcs" ----
    {"menArcs", "", "&Arcs", "", ' '},
    {"menTraceTrajets", "menArcs", "Trace les &arcs...", "F2", ' '},
    {"menAfficheValeursArcs", "menArcs", "Affic&he sur les arcs...", "", ' '},
    {"menAfficheAttractions", "menAfficheValeursArcs", "Les &attractions", "", ' '},
    {"menAfficheProbabilités", "menAfficheValeursArcs", "Les &probabilités", "", ' '},
    {"menAfficheFlux", "menAfficheValeursArcs", "Les &flux orientés", "", ' '},
    {"menAfficheFluxNonOrientes", "menAfficheValeursArcs", "Les flux &non-orientés", "", ' '},
    {"menAfficheSurfacesFlux", "menAfficheValeursArcs", "Les &surfaces de flux", "", ' '},
    {"menClassesArcs", "menAfficheValeursArcs", "Les c&lasses des arcs", "", ' '},
    {"menFluxNonOrientésEtModes", "menAfficheValeursArcs", "Les flux et les &modes", "", ' '},
    {"menSép33", "menAfficheValeursArcs", "-", "", ' '},
    {"menCouleursNoeuds", "menAfficheValeursArcs", "Les &couleurs des noeuds", "", ' '},
    {"menEchelleBlindéeArcs", "menAfficheValeursArcs", "Echelle blin&dée", "", ' '},
    {"menSép31", "menArcs", "-", "", ' '},
    {"menModifieOD", "menArcs", "&Modifie les arcs...", "", ' '},
    {"menDéveloppmentHoraire", "menArcs", "Développement &horaire", "", ' '},
    {"menOptimisationHoraire", "menArcs", "Op&timisation horaire", "", ' '},
    {"menElimineArcsDéconnectés", "menArcs", "Elimine arcs &déconnectés...", "", ' '},
    {"menSép32", "menArcs", "-", "", ' '},
    {"menArcsTrajets", "menArcs", "Aspect des a&rcs...", "", ' '},
    {"menOptionsAttractions", "menArcs", "&Seuil d'affichage des arcs...", "", ' '},
    {"menArcsAttractions", "menArcs", "Arcs des attract&ions...", "", ' '},

    // ---- "&Relief" ----
    {"menRelief", "", "&Relief", "", ' '},
    {"menTraceRelief", "menRelief", "Trace le &relief", "", ' '},
    {"menAnamorphose", "menRelief", "&Anamorphose", "", ' '},
    {"menSép24", "menRelief", "-", "", ' '},
    {"menOptionsRelief", "menRelief", "&Options du relief...", "", ' '},
    {"menValuation", "menRelief", "&Valuation de la représentation", "", ' '},
    {"menValuationTemps", "menValuation", "&Temps", "", 'c'},
    {"menValuationCoût", "menValuation", "&Coût", "", ' '},
    {"menValuationODVal", "menValuation", "&Basée sur ArcVal", "", ' '},
    {"menPasDeValuation", "menValuation", "&Pas de valuation", "", ' '},
    {"menFichierRelief3d", "menRelief", "Prépare le &fichier relief 3d", "", ' '},
    {"menCoûts", "menRelief", "Options des co&ûts...", "", 'd'},
    {"menCouleur", "menRelief", "Eclaircir la &couleur du relief...", "", ' '},

    // ---- "Indicateurs &nodaux" ----
    {"menIndicateursN", "", "Indicateurs &nodaux", "", ' '},
    {"menNodalité", "menIndicateursN", "&Nodalité", "", ' '},
    {"menRéseauxNodalité", "menNodalité", "&Réseaux...", "", ' '},
    {"menSep99", "menNodalité", "-", "", ' '},
    {"menCalculNodalité", "menNodalité", "&Calcul...", "", ' '},
    {"menChemins", "menIndicateursN", "&Chemins minimaux", "", ' '},
    {"menCalculCheMin", "menChemins", "&Calcul", "", ' '},
    {"menUneFois", "menCalculCheMin", "&Une fois", "", ' '},
    {"menAdaptationFloydPL", "menCalculCheMin", "&Transport routier de marchandises", "", ' '},
    {"menHoraireContrainteDépart", "menCalculCheMin", "Contrainte sur l'heure de &départ...", "", ' '},
    {"menHoraireContrainteArrivée", "menCalculCheMin", "Contrainte sur l'heure d'&arrivée...", "", ' '},
    {"menCheminsSurIntervalleHoraire", "menCalculCheMin", "Tous les &chemins sur intervalle horaire...", "", ' '},
    {"menTMSurIntervalleHoraire", "menCalculCheMin", "Temps &minimaux sur intervalle horaire...", "", ' '},
    {"menRécupTracés", "menChemins", "&Tracés", "", ' '},
    {"menCMHoraires", "menChemins", "CM Horaires...", "", ' '},
    {"menSep4", "menChemins", "-", "", ' '},
    {"menVisuMatChMin", "menChemins", "&Edition...", "", ' '},
    {"menGravit", "menIndicateursN", "&Attractions", "", ' '},
    {"menParamétrageGravit", "menGravit", "&Paramétrage...", "", ' '},
    {"menOptionsGravit", "menGravit", "&Options...", "", ' '},
    {"menDémarrageGravit", "menGravit", "&Démarrage", "", ' '},
    {"menEditionFichGravit", "menGravit", "&Edition...", "", ' '},
    {"menCircuité", "menIndicateursN", "&Circuité", "", ' '},
    {"menValuationZEK", "menCircuité", "&Valuation...", "", ' '},
    {"menCalculCircuite", "menCircuité", "&Calcul", "", ' '},
    {"menLCK_LE", "menCalculCircuite", "Ecart au vol d'oiseau : minimisation du kilométrage", "", ' '},
    {"menLCK_LECK", "menCalculCircuite", "      Dont sinuosité", "", ' '},
    {"menLECK_LE", "menCalculCircuite", "      Dont enchaînements d'arcs", "", ' '},
    {"menSep42", "menCalculCircuite", "-", "", ' '},
    {"menLCT_LE", "menCalculCircuite", "Ecart au vol d'oiseau : minimisation du temps de parcours", "", ' '},
    {"menLCT_LECT", "menCalculCircuite", "      Dont sinuosité", "", ' '},
    {"menLECT_LE", "menCalculCircuite", "      Dont enchaînements d'arcs", "", ' '},
    {"menSep43", "menCalculCircuite", "-", "", ' '},
    {"menLCT_LCK", "menCalculCircuite", "Ecart entre les logiques temporelle et kilométrique", "", ' '},
    {"menVitMoy", "menIndicateursN", "&Accessibilité en vitesse moyenne", "", ' '},
    {"menVitMoyEff", "menVitMoy", "&Vitesse moyenne effective", "", ' '},
    {"menMinTemps", "menVitMoyEff", "Minimisation : &Temps", "", ' '},
    {"menMinKm", "menVitMoyEff", "Minimisation : &Km", "", ' '},
    {"menMoyVitMoy", "menVitMoy", "&Moyenne des vitesses moyennes", "", ' '},
    {"menMinTemps2", "menMoyVitMoy", "Minimisation : &Temps", "", ' '},
    {"menMinKm2", "menMoyVitMoy", "Minimisation : &Km", "", ' '},
    {"menVitMoyEucl", "menVitMoy", "&Vitesse moyenne euclidienne", "", ' '},
    {"menMinTemps3", "menVitMoyEucl", "Minimisation : &Temps", "", ' '},
    {"menMinKm3", "menVitMoyEucl", "Minimisation : &Km", "", ' '},
    {"menAccessContrainte", "menIndicateursN", "&Accessibilité sous contrainte", "", ' '},
    {"menNoeudProche", "menAccessContrainte", "&Noeud le plus proche...", "", ' '},
    {"menLoiTormel", "menAccessContrainte", "&Loi 95-115 : critères d'accessibilité", "", ' '},
    {"menValeursNodales", "menLoiTormel", "&Valeurs nodales", "", ' '},
    {"menTormelLongueurs", "menValeursNodales", "&Longueurs (50 km)", "", ' '},
    {"menTormelTemps", "menValeursNodales", "&Temps (45 min)", "", ' '},
    {"menRespectCritères", "menLoiTormel", "&Respect des critères (50 km/45 min)", "", ' '},
    {"menConnexions", "menIndicateursN", "&Connexions", "", ' '},
    {"menHomogénéité", "menIndicateursN", "&Homogénéité", "", ' '},
    {"menHiérarchNoeuds", "menIndicateursN", "&Hiérarchisation des noeuds par suppression", "", ' '},
    {"menPerteTpsNod", "menIndicateursN", "&Perte de temps nodale", "", ' '},
    {"menPerteVitMoyEucl", "menIndicateursN", "Perte vit moy euclidienne", "", ' '},

    // ---- "Indicateurs de &liens" ----
    {"menLiens", "", "Indicateurs de &liens", "", ' '},
    {"menVisuMatArcsMin", "menLiens", "&Arcs minimaux", "", ' '},
    {"menHiérarc", "menLiens", "&Hiérarchisation des arcs", "", ' '},
    {"menDestructionRes", "menHiérarc", "Par &destruction du réseau", "", ' '},
    {"menProductionRes", "menHiérarc", "Par &production de réseau", "", ' '},
    {"menCongLoc", "menLiens", "&Congestion locale", "", ' '},
    {"menAfficheVitRéelle", "menLiens", "&Vitesse réelle", "", ' '},
    {"menDistance", "menLiens", "&Distance", "", ' '},
    {"menOptionsDistance", "menDistance", "&Options...", "", ' '},
    {"menDémarrageDistance", "menDistance", "&Démarrage", "", ' '},
    {"menAffectation", "menLiens", "&Affectation", "", ' '},
    {"menDémarrage", "menAffectation", "&Démarrage", "", ' '},
    {"menEdition", "menAffectation", "&Edition", "", ' '},

    // ---- "Indicateurs de &réseaux" ----
    {"menIndicateursG", "", "Indicateurs de &réseaux", "", ' '},
    {"menConnectivité", "menIndicateursG", "&Connectivité", "", ' '},
    {"menAlpha", "menConnectivité", "&Indice Alpha", "", ' '},
    {"menDispersion", "menIndicateursG", "&Dispersion", "", ' '},
    {"menSomChem", "menDispersion", "&Somme des plus courts chemins", "", ' '},
    {"mencongglob", "menIndicateursG", "&Congestion globale", "", ' '},
    {"menPerteTpsGlob", "menIndicateursG", "Perte de temps globale", "", ' '},
    {"menPerteVitMoyGlobale", "menIndicateursG", "Perte de vit. moy. euclid. globale", "", ' '},

    // ---- "OLE Excel": a bare item of the menu bar ----
    {"OLEExcel", "", "OLE Excel", "", 'm'},

    // ---- "&?" ----
    {"menAideZEK", "", "&?", "", ' '},
    {"menAProposVYRZEK", "menAideZEK", "&A propos de VYRZEK", "", ' '},
    {"menPrintConfig", "menAideZEK", "&Imprimer Configuration", "", ' '},
};

// Indexed by toolbar button from 1 to 13; entry 0 is unused. Entries 3 and 11 are empty because
// those are the separators that EstSeparateurBarreDOutils names. Entries 12 and 13 are the two
// editing buttons that InitialiseAffichage releases. The table needs all 14 entries for the range
// check in InfobulleBarreDOutils to stay inside it.
const char* const kInfobulles[] = {
    "",
    "Réduit le zoom",
    "Augmente le zoom",
    "",
    "Déplacement vers le haut",
    "Déplacement vers la gauche",
    "Déplacement à droite",
    // The view moves down, as button 4's moves it up.
    "Déplacement vers le bas",
    "Zoom souris",
    "Affiche tout le graphe",
    "Déplacement",
    "",
    "Modifie les noeuds",
    "Modifie les arcs",
};

}  // namespace

// Works in two passes over the same lines. The first pass collects the parent names; the second
// builds one entry per line from its fields and from that set. An empty span gives an empty tree.
// A parent name that no line carries is still stored in its child's Parent field.
std::vector<TElementMenu> ConstruitArbreMenus(std::span<const TLigneMenu> lignes) {
  // Parents are gathered before any entry is built, so a submenu is found whatever the order of
  // the lines: a child listed above its parent still marks that parent.
  std::set<std::string> parents;
  // The parent field is read through its first character, so it must never be a null pointer. An
  // empty string marks an item of the menu bar, such as menFichiers or OLEExcel, and adds nothing
  // to the set.
  for (const TLigneMenu& l : lignes)
    if (*l.parent) parents.insert(l.parent);
  // One entry per line, in table order, separators included.
  std::vector<TElementMenu> arbre;
  for (const TLigneMenu& l : lignes) {
    TElementMenu e;
    e.Nom = l.nom;
    e.Parent = l.parent;
    e.Caption = l.caption;
    e.Touche = l.touche;
    // The three flags come from the one state letter. With 'c', as on menZoomBarreOutils, the item
    // is visible, enabled and ticked. With 'm' it is hidden but still enabled. With 'd' it is
    // visible but disabled. With ' ' it is visible, enabled and unticked.
    e.Visible = l.etat != 'm';
    e.Actif = l.etat != 'd';
    e.Coche = l.etat == 'c';
    // menFichiers is the parent of several lines, so it becomes a submenu. menSortie and every
    // separator are nobody's parent and stay plain items. menFichierAttractions is both a child of
    // menFichiers and a submenu of its own.
    e.SousMenu = parents.count(e.Nom) > 0;
    arbre.push_back(std::move(e));
  }
  return arbre;
}

const std::vector<TElementMenu>& ArbreMenusVyrZek() {
  // The function-local static is built on the first call, and the language initialises it once
  // even if several threads reach it first. Later calls return the same vector, so the reference
  // stays valid for the rest of the program.
  static const std::vector<TElementMenu> arbre = ConstruitArbreMenus(kArbre);
  return arbre;
}

// Binds the fixed VYRZEK table to a TMenus through the general DeclareMenus, which takes any tree
// ConstruitArbreMenus has built.
void DeclareMenusVyrZek(TMenus& menus) { DeclareMenus(menus, ArbreMenusVyrZek()); }

// Only the enabled, visible and ticked flags and the caption reach TMenus. Parent, Touche and
// SousMenu stay in the tree, so shortcuts and nesting are not part of what Declare receives.
void DeclareMenus(TMenus& menus, const std::vector<TElementMenu>& arbre) {
  for (const TElementMenu& e : arbre) {
    TEtatMenu etat;
    etat.Enabled = e.Actif;
    etat.Visible = e.Visible;
    etat.Checked = e.Coche;
    etat.Caption = e.Caption;
    // Items are declared in tree order, each under its own name.
    menus.Declare(e.Nom, etat);
  }
}

// Indices 3 and 11 match the empty entries of kInfobulles; every other index from 1 to 13 is a
// button with a tooltip.
bool EstSeparateurBarreDOutils(int index) { return index == 3 || index == 11; }

std::string InfobulleBarreDOutils(int index) {
  // An index out of range, including 0 and negatives, gives an empty text, the same as a
  // separator's, so the tooltip alone does not tell the two cases apart.
  if (index < 1 || index > 13) return "";
  // The bound of 13 matches kNbBoutonsBarreDOutils and the 14 entries of the table; adding a
  // toolbar button means extending both this check and kInfobulles.
  return kInfobulles[index];
}

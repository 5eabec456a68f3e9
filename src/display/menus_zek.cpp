/*
 * Holds the design table of Zek's menu tree and decides, for any control name, which command a
 * click on that item should reach. The table is turned into TElementMenu items once, by
 * ConstruitArbreMenus, and RouteMenuZek looks names up in that same tree, so the SousMenu flag and
 * separator test it relies on come from there. Two name lists then split the remaining items:
 * names in kSansCommande lead nowhere, names in kPropres go to Zek's own commands, and every other
 * leaf goes to the main window's command of the same name. A design state such as 'd' or 'm'
 * changes how an item is shown but never where it leads.
 */
#include "display/menus_zek.h"

#include <algorithm>

namespace {

// Each item comes after the item it names as parent, and a parent of "" puts it on the menu bar.
// Separators carry the caption "-" and still get a name of their own, so RouteMenuZek can find
// them by name and send them to Aucune.
constexpr TLigneMenu kArbreZek[] = {
    // ---- "&Fichiers" ----
    {"menFichiers", "", "&Fichiers", "", ' '},
    {"menOuvrir", "menFichiers", "&Ouvrir... ", "", ' '},
    // Nothing in this window ever enables it.
    {"menNoeudsEtArcs", "menFichiers", "&Espace... ", "", 'd'},
    {"menReseaux", "menFichiers", "&Paramètres du graphe...", "", ' '},
    {"SépZek1", "menFichiers", "-", "", ' '},
    {"menTestValiditéFichiers", "menFichiers", "&Tester la validité des fichiers", "", ' '},
    {"SépZek2", "menFichiers", "-", "", ' '},
    {"menChangerValuation", "menFichiers", "&Changer la valuation (temps par défaut)...", "", ' '},
    {"menTempsDébit", "menFichiers", "&Calculer le temps en fonction de la congestion routière", "", ' '},
    {"menDébitsHoraires", "menTempsDébit", "Débits &Horaires", "", ' '},
    {"menDébitsJournaliers", "menTempsDébit", "Débits &Journaliers...", "", ' '},
    {"menConnexionsNodales", "menFichiers", "Ajouter un temps moyen de connexion nodale", "", ' '},
    {"SépZek3", "menFichiers", "-", "", ' '},
    {"menEditNoeuds", "menFichiers", "Enregistrer les &noeuds sous...", "", ' '},
    {"menEditArcs", "menFichiers", "Enregistrer les &arcs sous...", "", ' '},
    {"SépZek4", "menFichiers", "-", "", ' '},
    {"menZooms", "menFichiers", "&Zoom", "", ' '},
    {"menNodal", "menZooms", "&Nodal...", "", ' '},
    {"menNodalInv", "menZooms", "Nodal &Inverse...", "", ' '},
    {"menMultinodal", "menZooms", "&Multinodal...", "", ' '},
    {"menMultinodalInv", "menZooms", "Multinodal I&nverse...", "", ' '},
    {"SépZek5", "menFichiers", "-", "", ' '},
    {"menQuitter", "menFichiers", "&Quitter", "", ' '},

    // ---- "&Noeuds" ----
    {"menIndicateursN", "", "&Noeuds", "", ' '},
    {"menNodalité", "menIndicateursN", "&Nodalité", "", ' '},
    {"menRéseauxNodalité", "menNodalité", "&Réseaux...", "", ' '},
    {"SépZek6", "menNodalité", "-", "", ' '},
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
    {"SépZek7", "menChemins", "-", "", ' '},
    {"menVisuMatChMin", "menChemins", "&Edition...", "", ' '},
    {"menGravit", "menIndicateursN", "&Attractions", "", ' '},
    {"menParamétrageGravit", "menGravit", "&Paramétrage...", "", ' '},
    {"menOptionsGravit", "menGravit", "&Options...", "", ' '},
    {"menDémarrageGravit", "menGravit", "&Démarrage", "", ' '},
    {"menEditionFichGravit", "menGravit", "&Edition...", "", ' '},
    {"menCircuité", "menIndicateursN", "&Circuité", "", ' '},
    {"menValuation", "menCircuité", "&Valuation...", "", ' '},
    {"menCalculCircuite", "menCircuité", "&Calcul", "", ' '},
    {"menLCK_LE", "menCalculCircuite", "Ecart au vol d'oiseau : minimisation du kilométrage", "", ' '},
    {"menLCK_LECK", "menCalculCircuite", "      Dont sinuosité", "", ' '},
    {"menLECK_LE", "menCalculCircuite", "      Dont enchaînements d'arcs", "", ' '},
    {"SépZek8", "menCalculCircuite", "-", "", ' '},
    {"menLCT_LE", "menCalculCircuite", "Ecart au vol d'oiseau : minimisation du temps de parcours", "", ' '},
    {"menLCT_LECT", "menCalculCircuite", "      Dont sinuosité", "", ' '},
    {"menLECT_LE", "menCalculCircuite", "      Dont enchaînements d'arcs", "", ' '},
    {"SépZek9", "menCalculCircuite", "-", "", ' '},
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

    // ---- "&Liens": opening it runs nothing ----
    {"menArcs", "", "&Liens", "", ' '},
    {"menVisuMatArcsMin", "menArcs", "&Arcs minimaux", "", ' '},
    {"menHiérarc", "menArcs", "&Hiérarchisation des arcs", "", ' '},
    {"menDestructionRes", "menHiérarc", "Par &destruction du réseau", "", ' '},
    {"menProductionRes", "menHiérarc", "Par &production de réseau", "", ' '},
    {"menCongLoc", "menArcs", "&Congestion locale", "", ' '},
    {"menAfficheVitRéelle", "menArcs", "&Vitesse réelle", "", ' '},
    {"menDistance", "menArcs", "&Distance", "", ' '},
    {"menOptionsDistance", "menDistance", "&Options...", "", ' '},
    {"menDémarrageDistance", "menDistance", "&Démarrage", "", ' '},
    {"menAffectation", "menArcs", "&Affectation", "", ' '},
    {"menDémarrage", "menAffectation", "&Démarrage", "", ' '},
    {"menEdition", "menAffectation", "&Edition", "", ' '},

    // ---- "&Réseaux" ----
    {"menIndicateursG", "", "&Réseaux", "", ' '},
    {"menConnectivité", "menIndicateursG", "&Connectivité", "", ' '},
    {"menAlpha", "menConnectivité", "&Indice Alpha", "", ' '},
    {"menDispersion", "menIndicateursG", "&Dispersion", "", ' '},
    {"menSomChem", "menDispersion", "&Somme des plus courts chemins", "", ' '},
    {"mencongglob", "menIndicateursG", "&Congestion globale", "", ' '},
    {"menPerteTpsGlob", "menIndicateursG", "Perte de temps globale", "", ' '},
    {"menPerteVitMoyGlobale", "menIndicateursG", "Perte de vit. moy. euclid. globale", "", ' '},

    {"OLEExcel", "", "OLE Excel", "", 'm'},

    // ---- "&?" ----
    {"menAide", "", "&?", "", ' '},
    {"menAPropos", "menAide", "&A propos de ZEK", "", ' '},
    {"menPrintConfig", "menAide", "&Imprimer Configuration", "", ' '},
};

// The variants of this window, and the two path commands that enable this
// window's items rather than the main window's.
const std::vector<std::string> kPropres = {
    "menOuvrir",
    "menTestValiditéFichiers",
    "menChangerValuation",
    "menUneFois",
    "menAdaptationFloydPL",
    "menCheminsSurIntervalleHoraire",
    "menTMSurIntervalleHoraire",
    "menRécupTracés",
    "menVisuMatChMin",
    "menEditNoeuds",
    "menEditArcs",
    "menTormelLongueurs",
    "menTormelTemps",
    "menValuation",
    "menQuitter",
    "menAPropos",
};

// Designed without a command, whatever the main window does under the name.
const std::vector<std::string> kSansCommande = {"menMultinodalInv", "menProductionRes", "OLEExcel"};

// Compares whole names exactly, so "menMinTemps2" does not match "menMinTemps". The lists are
// small and are walked from the start on each call.
bool Contient(const std::vector<std::string>& liste, const std::string& nom) {
  return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

}  // namespace

// The local static builds the tree on the first call only. Every later call returns the same
// vector, so a reference or iterator a caller keeps into it stays valid.
const std::vector<TElementMenu>& ArbreMenusZek() {
  static const std::vector<TElementMenu> arbre = ConstruitArbreMenus(kArbreZek);
  return arbre;
}

// Returns the very list RouteMenuZek tests, so anything registering Zek's own commands under
// NomZek works from the same names that the router sends to TRouteZek::Zek.
const std::vector<std::string>& CommandesPropresZek() { return kPropres; }

// The tests run in a fixed order. An unknown name, an item that opens sub-items, a separator or a
// name in kSansCommande gives Aucune before kPropres is consulted, so a name in both lists would
// run nothing. Traced: "menZooms", which "menNodal" names as parent, gives Aucune; "menQuitter" is
// in kPropres and gives Zek; "menNodal" is in neither list and gives VyrZek.
TRouteZek RouteMenuZek(const std::string& nom) {
  const std::vector<TElementMenu>& arbre = ArbreMenusZek();
  // Takes the first item whose control name matches, walking the tree from its start on each call
  // with no index.
  auto e = std::find_if(arbre.begin(), arbre.end(), [&](const TElementMenu& x) { return x.Nom == nom; });
  if (e == arbre.end() || e->SousMenu || e->EstSeparateur() || Contient(kSansCommande, nom))
    return TRouteZek::Aucune;
  // Design state plays no part here. The hidden "OLEExcel" gets Aucune only because it is in
  // kSansCommande, and the disabled "menNoeudsEtArcs" still routes to VyrZek.
  return Contient(kPropres, nom) ? TRouteZek::Zek : TRouteZek::VyrZek;
}

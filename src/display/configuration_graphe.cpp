/*
 * Builds the two configuration panels from constant layout tables and refills their value boxes
 * from the model. Boites turns each table row into a panel box, choosing its height and caption
 * font by panel. AfficheConfigurationGraphe recomputes the population and length totals, formats
 * them, writes counts, file names and flags into both panels by box name, and notifies the
 * observer last. InstalleConfigurationGraphe hooks that fill into the load services.
 */
#include "display/configuration_graphe.h"

#include "model/modele.h"
#include "platform/locale_nombres.h"

namespace {

constexpr int kHauteurBoite = 285;     // twips: one line of 8.25-point text
constexpr int kHauteurBoiteZek = 360;  // counts and totals of Zek
constexpr double kPoliceCaptionsZek = 9.75;
constexpr TCouleur kNoir = RGB(0, 0, 0);

// One table row: control name, initial text, position and width in twips, colour, whether it is a
// value box, and whether its text is right-aligned.
struct TLigne {
  const char* nom;
  const char* texte;
  int gauche, haut, largeur;
  TCouleur couleur;
  bool valeur;
  bool droite;
};

// Captions carry no width: they show their text whole.
constexpr TLigne kConfig[] = {
    {"NomDEspace", "Nom de l'espace :", 90, 450, 0, kNoir, false, false},
    {"NomDeLEspace", "Nom Espace", 360, 720, 2265, RGB(255, 0, 0), true, false},
    {"FichNoeudNivn", "Fichier noeuds :", 90, 1260, 0, kNoir, false, false},
    {"FichNoeudsNivn", "Fichiers noeuds", 270, 1530, 3795, RGB(128, 0, 128), true, false},
    {"FichArcNivn", "Fichier arcs :", 90, 2070, 0, kNoir, false, false},
    {"FichArcsNivn", "Fichiers arcs", 270, 2340, 3795, RGB(0, 0, 128), true, false},
    {"NombreNoeuds", "Noeuds", 1620, 2880, 0, kNoir, false, false},
    {"NombreDeNoeuds", "NbN", 270, 2880, 1185, RGB(0, 0, 128), true, true},
    {"NombreArcs", "Arcs", 1620, 3510, 0, kNoir, false, false},
    {"NombreDArcs", "NbA", 270, 3510, 1185, RGB(128, 0, 128), true, true},
    {"NombreModes", "Réseaux partiels", 1620, 4140, 0, kNoir, false, false},
    {"NombreDeModes", "NbM", 270, 4140, 1185, RGB(0, 128, 0), true, true},
    {"NombreNiveaux", "Niveau(x) modélisé(s)", 1620, 4770, 0, kNoir, false, false},
    {"NombreDeNiveaux", "NbR", 270, 4770, 1185, RGB(0, 128, 0), true, true},
    {"NombreZooms", "Noeud(s) zoomé(s)", 1620, 5400, 0, kNoir, false, false},
    {"NombreDeZooms", "NbZ", 270, 5400, 1185, RGB(0, 128, 0), true, true},
    {"PopuGraphe", "Population totale :", 90, 6030, 0, kNoir, false, false},
    {"PopulationTotale", "NbH", 1710, 6030, 1215, RGB(0, 0, 128), true, false},
    {"Habitants", "habitants", 3060, 6030, 0, kNoir, false, false},
    {"NbKilomètres", "Longueur totale des arcs :", 90, 6660, 0, kNoir, false, false},
    {"NombreDeKilomètres", "NbK", 2430, 6660, 1215, RGB(128, 0, 128), true, false},
    {"Kilomètres", "km", 3780, 6660, 0, kNoir, false, false},
    {"Missions", "Intégration des missions ferroviaires :", 90, 7290, 0, kNoir, false, false},
    {"ChoixMissions", "OUI", 3420, 7290, 645, kNoir, true, false},
    {"JoursHeures", "Jours et heures de circulation T.C. :", 90, 8010, 0, kNoir, false, false},
    {"ChoixJoursHeures", "OUI", 3330, 8010, 645, kNoir, true, false},
};

// Zek's rows differ from Config's: separate nodal and multinodal zoom counts, no name-of-space
// rows, and totals shown as right-aligned value boxes.
constexpr TLigne kZek[] = {
    {"FichNoeudNivn", "Fichier noeuds :", 120, 480, 0, kNoir, false, false},
    {"FichNoeudsNivn", "Fichiers noeuds", 120, 840, 6585, RGB(128, 0, 128), true, false},
    {"FichArcNivn", "Fichier arcs :", 90, 1200, 0, kNoir, false, false},
    {"FichArcsNivn", "Fichiers arcs", 90, 1560, 6585, RGB(0, 0, 128), true, false},
    {"NombreNoeuds", "Noeuds", 1560, 2040, 0, kNoir, false, false},
    {"NombreDeNoeuds", "NbN", 270, 2040, 1185, RGB(0, 0, 128), true, true},
    {"NombreArcs", "Arcs", 1560, 2520, 0, kNoir, false, false},
    {"NombreDArcs", "NbA", 270, 2520, 1185, RGB(128, 0, 128), true, true},
    {"NombreModes", "Réseaux partiels", 1560, 3000, 0, kNoir, false, false},
    {"NombreDeModes", "NbM", 270, 3000, 1185, RGB(0, 128, 0), true, true},
    {"NombreNiveaux", "Niveaux modélisés", 1530, 3480, 0, kNoir, false, false},
    {"NombreDeNiveaux", "NbR", 270, 3480, 1185, RGB(0, 128, 0), true, true},
    {"ZoomsNodaux", "Zooms nodaux", 1530, 3960, 0, kNoir, false, false},
    {"NombreZoomsNodaux", "NbZN", 270, 3960, 1185, RGB(0, 128, 0), true, true},
    {"ZoomsMultinodaux", "Zooms multinodaux", 1530, 4440, 0, kNoir, false, false},
    {"NombreZoomsMultinodaux", "NbZM", 240, 4440, 1185, RGB(0, 128, 0), true, true},
    {"Habitants", "Habitants", 1560, 4920, 0, kNoir, false, false},
    {"PopulationTotale", "NbH", 240, 4920, 1215, RGB(0, 0, 128), true, true},
    {"Kilomètres", "Kilomètres", 1530, 5400, 0, kNoir, false, false},
    {"NombreDeKilomètres", "NbK", 240, 5400, 1215, RGB(128, 0, 128), true, true},
    {"Missions", "Missions ferroviaires :", 240, 6000, 0, kNoir, false, false},
    {"ChoixMissions", "OUI", 2760, 6000, 645, kNoir, true, true},
    {"JoursHeures", "Horaires T.C. :", 240, 6360, 0, kNoir, false, false},
    {"ChoixJoursHeures", "OUI", 2760, 6360, 645, kNoir, true, true},
};

// Copies each row in table order, so a panel's boxes keep the order of its table and Boite finds
// the first row of a name.
template <std::size_t N>
std::vector<TBoiteConfiguration> Boites(const TLigne (&lignes)[N], bool zek) {
  std::vector<TBoiteConfiguration> boites;
  for (const TLigne& l : lignes) {
    TBoiteConfiguration b;
    b.Nom = l.nom;
    b.Texte = l.texte;
    b.Gauche = l.gauche;
    b.Haut = l.haut;
    b.Largeur = l.largeur;
    b.Couleur = l.couleur;
    b.Valeur = l.valeur;
    b.AligneADroite = l.droite;
    // In Zek the counts and totals stand taller, and the captions larger.
    const bool compte = zek && l.valeur && l.largeur >= 1185;
    b.Hauteur = compte ? kHauteurBoiteZek : kHauteurBoite;
    // Only Zek's captions change size; Config keeps the default 8.25 points.
    if (zek && !l.valeur) b.TaillePolice = kPoliceCaptionsZek;
    boites.push_back(std::move(b));
  }
  return boites;
}

// Rounds the decimal digits of a whole number to `garde` digits, a half
// away from zero; returns the digits without trailing zeros and adds to
// the exponent what a carry brings.
std::string ArrondiChiffres(std::string chiffres, std::size_t garde, int& exposant) {
  // With `garde` digits or fewer, nothing is rounded and only trailing zeros are dropped.
  if (chiffres.size() > garde) {
    // Example: "5612345678" with garde 7 looks at '6', keeps "5612345" and rounds it up to
    // "5612346".
    const bool monte = chiffres[garde] >= '5';
    chiffres.resize(garde);
    if (monte) {
      std::size_t i = garde;
      while (i > 0 && chiffres[i - 1] == '9') chiffres[--i] = '0';
      // Every kept digit was 9, as with "99999995": all turn to 0, a leading 1 is inserted and the
      // extra 0 dropped, giving "1000000", and the exponent gains one.
      if (i == 0) {
        chiffres.insert(chiffres.begin(), '1');
        chiffres.pop_back();
        ++exposant;
      } else {
        ++chiffres[i - 1];
      }
    }
  }
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
  return chiffres;
}

}  // namespace

// A linear search that returns the first box of that name; the pointer is valid only while Boites
// is not resized.
const TBoiteConfiguration* TPanneauConfiguration::Boite(const std::string& nom) const {
  for (const TBoiteConfiguration& b : Boites)
    if (b.Nom == nom) return &b;
  return nullptr;
}

std::string TPanneauConfiguration::Texte(const std::string& nom) const {
  const TBoiteConfiguration* b = Boite(nom);
  return b ? b->Texte : std::string();
}

// Every box of that name is rewritten; an unknown name changes nothing.
void TPanneauConfiguration::FixeTexte(const std::string& nom, const std::string& texte) {
  for (TBoiteConfiguration& b : Boites)
    if (b.Nom == nom) b.Texte = texte;
}

TPanneauConfiguration PanneauConfig() {
  TPanneauConfiguration p;
  p.Caption = "Config";
  p.Largeur = 4785;
  p.Hauteur = 8985;
  p.CadreGauche = 90;
  p.CadreHaut = 30;
  p.CadreLargeur = 4605;
  p.CadreHauteur = 8925;
  p.Boites = Boites(kConfig, false);
  return p;
}

// The frame covers the whole form, with its origin left at 0.
TPanneauConfiguration PanneauZek() {
  TPanneauConfiguration p;
  p.Caption = "Zek";
  p.CadreLargeur = p.Largeur = 15165;
  p.CadreHauteur = p.Hauteur = 10695;
  p.Boites = Boites(kZek, true);
  return p;
}

std::string TextePopulation(const TModele& m, int64_t population) {
  // Below 10 000 000 a whole number has at most seven digits and shows as
  // it stands; above, seven significant digits are taken from the exact
  // sum, not from a single-precision copy of it.
  const bool negatif = population < 0;
  // Negating through unsigned arithmetic keeps the most negative int64_t from overflowing.
  const uint64_t valeur = negatif ? 0 - static_cast<uint64_t>(population) : static_cast<uint64_t>(population);
  if (valeur < 10000000) return (negatif ? "-" : "") + std::to_string(valeur);
  const std::string tous = std::to_string(valeur);
  // The exponent is the digit count minus one: 123456789 has nine digits, so the exponent starts
  // at 8.
  int exposant = static_cast<int>(tous.size()) - 1;
  const std::string chiffres = ArrondiChiffres(tous, 7, exposant);
  std::string texte = negatif ? "-" : "";
  texte += chiffres[0];
  // Continuing the example, "1234568" gives "1" followed by the locale separator and "234568".
  if (chiffres.size() > 1) texte += m.Locale.Separateur() + chiffres.substr(1);
  const std::string e = std::to_string(exposant);
  // The exponent is padded to at least two digits, so 8 gives "E+08" and the whole text is
  // "1,234568E+08".
  texte += "E+" + std::string(e.size() < 2 ? 2 - e.size() : 0, '0') + e;
  return texte;
}

std::string TexteLongueur(const TModele& m, float longueur) { return TexteLocal(m.Locale, longueur, true); }

// Both totals are reset first, so repeated fills never accumulate.
void CalculeTotauxGraphe(TModele& m) {
  TConfigurationGraphe& c = m.ConfigurationGraphe;
  c.PopulationTotaleGraphe = 0;
  c.LongueurTotaleGraphe = 0;
  // Nodes and arcs are read from index 1 through their counts, inclusive.
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) c.PopulationTotaleGraphe += m.Noeuds[i].Population;
  // The lengths add up in single precision, as the files hold them.
  for (int32_t i = 1; i <= m.NbArcs; ++i) c.LongueurTotaleGraphe += m.Arcs[i].Longueur;
}

void AfficheConfigurationGraphe(TModele& m) {
  TConfigurationGraphe& c = m.ConfigurationGraphe;
  const std::string noeuds = std::to_string(m.NbNoeuds);
  const std::string arcs = std::to_string(m.NbArcs);
  const std::string modes = std::to_string(m.Recensement.NbModesPresents);
  const std::string niveaux = std::to_string(c.NiveauGraphe);
  const std::string nodaux = std::to_string(c.NbZoomsNodaux);
  // A graph opened by its own files, with no data set chosen, is named by
  // those files rather than left with empty boxes.
  const std::string& fichierNoeuds = c.FichierNoeudsACharger.empty() ? m.FichierNoeuds : c.FichierNoeudsACharger;
  const std::string& fichierArcs = c.FichierArcsACharger.empty() ? m.FichierArcs : c.FichierArcsACharger;

  // The same computed texts go to both panels; only the zoom rows differ.
  TPanneauConfiguration& zek = c.Zek;
  zek.FixeTexte("NombreDeNoeuds", noeuds);
  zek.FixeTexte("NombreDArcs", arcs);
  zek.FixeTexte("NombreDeModes", modes);
  zek.FixeTexte("NombreDeNiveaux", niveaux);
  zek.FixeTexte("NombreZoomsNodaux", nodaux);
  zek.FixeTexte("NombreZoomsMultinodaux", std::to_string(c.NbZoomsMultinodaux));
  zek.FixeTexte("FichArcsNivn", fichierArcs);
  zek.FixeTexte("FichNoeudsNivn", fichierNoeuds);

  // The totals are recomputed on every fill, so they always follow the graph in use.
  CalculeTotauxGraphe(m);
  const std::string population = TextePopulation(m, c.PopulationTotaleGraphe);
  const std::string longueur = TexteLongueur(m, c.LongueurTotaleGraphe);
  zek.FixeTexte("PopulationTotale", population);
  zek.FixeTexte("NombreDeKilomètres", longueur);
  // The flags are copied as they stand, "OUI" or "NON".
  zek.FixeTexte("ChoixMissions", c.AvecMissions);
  zek.FixeTexte("ChoixJoursHeures", c.AvecJoursEtHeures);

  // Config has no multinodal count: its zoom row is the nodal one.
  TPanneauConfiguration& config = c.Config;
  config.FixeTexte("NombreDeNoeuds", noeuds);
  config.FixeTexte("NombreDArcs", arcs);
  config.FixeTexte("NombreDeModes", modes);
  config.FixeTexte("NombreDeNiveaux", niveaux);
  config.FixeTexte("NombreDeZooms", nodaux);
  config.FixeTexte("FichArcsNivn", fichierArcs);
  config.FixeTexte("FichNoeudsNivn", fichierNoeuds);
  config.FixeTexte("PopulationTotale", population);
  config.FixeTexte("NombreDeKilomètres", longueur);
  config.FixeTexte("ChoixMissions", c.AvecMissions);
  config.FixeTexte("ChoixJoursHeures", c.AvecJoursEtHeures);

  // Called after both panels are fully written, so a repaint never shows a half-filled panel.
  Appelle(c.Observateur);
}

void InstalleConfigurationGraphe(TModele& m) {
  // The lambda keeps a reference to m, so the model must outlive the load services that hold it.
  m.ServicesChargement.AfficheConfigurationGraphe = [&m] { AfficheConfigurationGraphe(m); };
}

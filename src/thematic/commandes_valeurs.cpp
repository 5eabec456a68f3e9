/*
 * Menu commands registered by name in m.Commandes. Their handlers capture the model by reference,
 * so it must outlive the command table. Most handlers first check that the values they draw are
 * present, hold an hourglass (TSablier) for their whole run, then chain reading, computing,
 * sorting, sizing and drawing. Installation also hooks the statistics display and the per-arc
 * node-colour drawing. The latter shares an index between its calls, which is rebuilt at arc 0.
 */
#include "thematic/commandes_valeurs.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "display/noeuds.h"
#include "display/enregistre_image.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "thematic/attractions.h"
#include "thematic/classes_statistiques.h"
#include "thematic/couleurs_noeuds.h"
#include "thematic/flux.h"
#include "thematic/surfaces_flux.h"
#include "thematic/lecture_valeurs.h"
#include "thematic/ouverture_valeurs.h"
#include "thematic/ronds.h"
#include "thematic/statistiques.h"
#include "thematic/valeurs_manquantes.h"
#include "thematic/valeurs_noeuds.h"

namespace {

// One row per node display. item is the menu name and mode goes into ModeValeur. calcul, taille
// and dessin are the keys given to CalculeValeursNoeuds, DimensionneRonds and AfficheRonds; calcul
// is also the key checked for presence.
struct TAffichageNoeuds {
  const char* item;
  const char* mode;
  const char* calcul;
  const char* taille;
  const char* dessin;
};

// Relative differences take the class colours of the absolute ones, the
// populations those of value 1.
const TAffichageNoeuds kAffichagesNoeuds[] = {
    {"menAfficheValeur2", "Valeur2", "Valeur2", "Valeur2", "Valeur2"},
    {"menMultiplication", "Multiplication", "Multiplication", "Multiplication", "Multiplication"},
    {"menAfficheDiffAbsolues", "Différences absolues", "Différences absolues", "Différences absolues",
     "Différences absolues"},
    {"menAfficheDiffRelatives", "Différences relatives", "Différences relatives", "Différences relatives",
     "Différences absolues"},
    {"menAffichePopulations", "Populations", "Populations", "Populations", "Valeur1"},
};

// Flips the item's tick; the handlers below read it back afterwards.
void Bascule(TModele& m, const std::string& item) { m.Menus.Coche(item, !m.Menus.EstCoche(item)); }

}  // namespace

void SaisitSeuilAffichageArcs(TModele& m) {
  m.Message = "Entrez la valeur du seuil des attractions (en valeurs réelles ou en % suivant le fichier...)";
  double seuil = 0;
  // The parse result is ignored: an answer with no leading number sets the threshold to 0.
  NombreEnTete(InputBoxTexte(m.Plateforme, m.Message, "Seuil des attractions", StrDouble(m.Affichage.SeuilAffichageArcs)),
               seuil);
  m.Affichage.SeuilAffichageArcs = seuil;
}

void OuvreFichierArcValeur(TModele& m, int numero) {
  const std::string n = std::to_string(numero);
  // Any number other than 2 selects slot 1.
  std::string& fichier = numero == 2 ? m.FichierArcVal2 : m.FichierArcVal1;
  try {
    // A folder the data directory lacks is no error: the chooser starts
    // in the data directory.
    const std::string courant = DossierDeDepart(m, m.RepertoireArcVal);
    TChoixFichier choix;
    choix.titre = "Fichier arc-valeur " + n + "...";
    choix.dossier = courant;
    choix.filtres = {{"Tous fichiers(*.*)", "*.*"}, {"Data(*.dat, *.txt)", "*.dat;*.txt"}};
    choix.nomParDefaut = fichier;
    // Cancelling keeps the proposed name: that file is read again.
    const auto choisi = m.Plateforme.ChoisitFichierOuvrir(choix);
    if (choisi) fichier = *choisi;
    // The next chooser starts in the chosen file's folder, or in the folder this one started from
    // when nothing was chosen.
    m.RepertoireArcVal = choisi ? std::filesystem::path(*choisi).parent_path().string() : courant;
  } catch (const std::exception&) {
    m.Message = "Erreur dans le nom du fichier Code-code-valeur numéro " + n;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
    return;
  }
  TSablier sablier(m.Plateforme);
  // The menu items are enabled before reading, so they stay usable even if the reading fails. The
  // statistics item follows slot 1 only.
  if (numero == 1) m.Menus.Active("menStatistiques", true);
  for (const char* item : {"menAfficheAttractions", "menAfficheAutoAttractions", "menAfficheFlux",
                           "menAfficheFluxNonOrientes", "menValuationODVal"})
    m.Menus.Active(item, true);
  // Each failing step is told; the next one still runs.
  auto etape = [&](auto f) {
    try {
      f();
    } catch (const std::exception&) {
      m.Message = "Erreur dans la lecture du fichier code-code-valeur numéro " + n;
      m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
    }
  };
  if (numero == 2) {
    // The indexing works on whatever the reading left, including a partial read.
    etape([&] { LitFichierArcValeur2(m, fichier); });
    etape([&] { IndexeArcVal2(m); });
  } else {
    etape([&] { LitFichierArcValeur1(m, fichier); });
    etape([&] { IndexeArcVal1(m); });
  }
}

void AfficheValeursNoeuds(TModele& m, const std::string& mode, const std::string& cleCalcul,
                          const std::string& cleTaille, const std::string& cleDessin) {
  // The hourglass lives until the drawing ends. The entries are sorted after they are computed,
  // and the circles are sized before they are drawn.
  TSablier sablier(m.Plateforme);
  m.Valeurs.ModeValeur = mode;
  CalculeValeursNoeuds(m, cleCalcul);
  TrieValeursNoeuds(m);
  DimensionneRonds(m, cleTaille);
  AfficheRonds(m, cleDessin);
}

// The same key is used for all four steps.
void menAfficheValeur3_Click(TModele& m) { AfficheValeursNoeuds(m, "Valeur3", "Valeur3", "Valeur3", "Valeur3"); }

void Exploration(TModele& m) {
  double lu = 0;
  NombreEnTete(InputBoxTexte(m.Plateforme, "Entrez le nombre d'itérations à explorer :", "Exploration", "1"), lu);
  // The answer is rounded; a negative answer or one that is no number gives 0 iterations.
  const int n = static_cast<int>(std::max(0.0, ArrondiPair(lu)));
  // The question is asked before the count is checked, so it comes even when nothing will be
  // explored.
  const bool images = m.Plateforme.MsgBox("Voulez-vous enregistrer les image ,", TBoutons::OuiNon, TIcone::Question,
                                          "Exploration") == TReponse::Oui;
  if (n < 1) return;
  const std::string base = m.Valeurs.Statistiques.Text3;
  const std::size_t l = NbCaracteres(base);
  // The counter takes the two characters before the last four: a shorter
  // name has no room for it.
  if (l < 6) {
    m.Message = "Le nom du fichier de l'exploration est trop court : " + base;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Exploration");
    return;
  }
  m.FichierNoeudVal1 = base;
  // For "serie05.dat", the pieces are "serie" and ".dat", and the files tried are serie00.dat,
  // serie01.dat and so on.
  const std::string debut = Gauche(base, l - 6);
  const std::string fin = SousChaine(base, l - 3, 4);
  TValeurs& v = m.Valeurs;
  for (int i = 1; i <= n; ++i) {
    const std::string numero = FormatNombre(i - 1, "00");
    const std::string fichier = debut + numero + fin;
    // A file of the series that does not exist is skipped without a message.
    if (!ExisteFichier(m, fichier)) continue;
    TSablier sablier(m.Plateforme);
    // The table is emptied before each reading, so one file's values do not carry over to the
    // next.
    VideValeursNoeuds(m);
    try {
      LitFichierNoeudValeur1(m, fichier);
    } catch (const std::exception&) {
      m.Message = "Erreur dans la lecture des fichiers code-valeur";
      m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
      continue;
    }
    // Sized as the value-1 display sizes them: emptied factors would give
    // every circle a radius of 0.
    v.ModeValeur = "Valeur1";
    CalculeValeursNoeuds(m, "Valeur1");
    TrieValeursNoeuds(m);
    DimensionneRonds(m, "Valeur1");
    // The image is cleared to white, so each drawing replaces the previous one instead of piling
    // on it.
    if (m.Affichage.Ima) m.Affichage.Ima->Efface(RGB(255, 255, 255));
    AfficheRonds(m, "Valeur1");
    // Images are named by the counter alone, so a new exploration overwrites the files of an
    // earlier one in the same folder.
    if (images) EnregistreImageBMP(m, m.RepertoireImages + "/" + numero + ".bmp");
  }
}

void InstalleCommandesValeurs(TModele& m) {
  TCommandes& c = m.Commandes;
  m.Valeurs.AfficheStatistiques = [](TModele& mo) { AfficheStatistiques(mo); };
  // The index is made at arc 0, which opens each mode's pass: a scan of
  // the node values for each arc would make a redraw quadratic.
  auto index = std::make_shared<std::optional<TIndexValeursNoeuds>>();
  m.DessinArcs.TraceArcCouleursNoeuds = [index](TModele& mo, int32_t arc) {
    if (arc == 0)
      *index = IndexeValeursNoeuds(mo);
    else
      TraceArcCouleursNoeuds(mo, arc, index->has_value() ? &**index : nullptr);
  };
  c.Definit("menFichierODVal1", [&m] { OuvreFichierArcValeur(m, 1); });
  c.Definit("menFichierODVal2", [&m] { OuvreFichierArcValeur(m, 2); });
  c.Definit("menFichierCodeValeur1", [&m] { OuvreFichierNoeudValeur(m, 1); });
  c.Definit("menFichierCodeValeur2", [&m] { OuvreFichierNoeudValeur(m, 2); });
  c.Definit("menCodeValEnZ", [&m] { Bascule(m, "menCodeValEnZ"); });
  c.Definit("menAfficheVilles", [&m] {
    TSablier sablier(m.Plateforme);
    AfficheNoeuds(m, true, false);
  });
  c.Definit("menAfficheNomsVilles", [&m] {
    TSablier sablier(m.Plateforme);
    AfficheNoeuds(m, false, true);
  });
  c.Definit("menAfficheValeur1", [&m] {
    if (!ValeursNoeudsPresentes(m, "Valeur1")) return;
    m.Valeurs.ModeValeur = "Valeur1";
    AfficheValeur1(m);
  });
  for (const TAffichageNoeuds& a : kAffichagesNoeuds)
    c.Definit(a.item, [&m, a] {
      if (ValeursNoeudsPresentes(m, a.calcul)) AfficheValeursNoeuds(m, a.mode, a.calcul, a.taille, a.dessin);
    });
  c.Definit("menClassesArcs", [&m] {
    if (!ValeursArcsPresentes(m)) return;
    TSablier sablier(m.Plateforme);
    // The neighbour sort of old was too slow for big files; their order is kept.
    if (m.Valeurs.NbArcsVal1 < 5000) TrieArcVal1(m);
    AfficheClassesArcs(m);
  });
  c.Definit("menAfficheFluxNonOrientes", [&m] {
    if (!ValeursArcsPresentes(m)) return;
    TSablier sablier(m.Plateforme);
    AfficheFluxNonOrientes(m);
  });
  c.Definit("menAfficheFlux", [&m] {
    if (!ValeursArcsPresentes(m)) return;
    TSablier sablier(m.Plateforme);
    // The reciprocal flows are marked before the oriented flows are drawn, and ModeValeur is set
    // only after the drawing.
    MarqueFluxReciproques(m);
    AfficheFluxOrientes(m);
    AfficheAfflux(m);
    m.Valeurs.ModeValeur = "Flux";
  });
  c.Definit("menAfficheSurfacesFlux", [&m] {
    if (!ValeursArcsPresentes(m)) return;
    TSablier sablier(m.Plateforme);
    // The surfaces are computed, sorted and then drawn, in that order.
    TSurfacesFlux surfaces = AffecteSurfacesFlux(m);
    TrieSurfacesFlux(surfaces);
    AfficheSurfacesFlux(m, surfaces);
  });
  c.Definit("menFluxNonOrientésEtModes", [&m] {
    if (!ValeursArcsPresentes(m)) return;
    TSablier sablier(m.Plateforme);
    TrieArcVal1(m);
    AfficheFluxEtModes(m);
  });
  // The drawing is captured by a named copy: clang 14 refuses to capture a
  // structured binding.
  for (const auto& choix : {std::pair{"menAfficheAttractions", &AfficheAttractions},
                            std::pair{"menAfficheProbabilités", &AfficheProbabilites},
                            std::pair{"menAfficheAutoAttractions", &AfficheAutoAttractions}})
    c.Definit(choix.first, [&m, dessin = choix.second] {
      if (!ValeursArcsPresentes(m)) return;
      TSablier sablier(m.Plateforme);
      dessin(m);
    });
  // The switches take effect at the next drawing; ticked without the values
  // that drawing reads, they say so at once.
  c.Definit("menEchelleBlindéeArcs", [&m] {
    Bascule(m, "menEchelleBlindéeArcs");
    if (m.Menus.EstCoche("menEchelleBlindéeArcs")) ValeursArcsPresentes(m);
  });
  c.Definit("menCouleursNoeuds", [&m] {
    Bascule(m, "menCouleursNoeuds");
    if (m.Menus.EstCoche("menCouleursNoeuds")) ValeursNoeudsPresentes(m, "Valeur1");
  });
  c.Definit("menOptionsAttractions", [&m] { SaisitSeuilAffichageArcs(m); });
  c.Definit("menStatistiques", [&m] { AfficheStatistiques(m); });
  c.Definit("menExploration", [&m] { Exploration(m); });
}

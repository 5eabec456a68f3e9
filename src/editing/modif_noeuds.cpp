/*
 * Handlers of the node editor dialog, working on the model and on the dialog's state. A chosen
 * node's fields are copied into the text boxes. Creation and modification read those boxes back
 * through LitBoites, which checks every field before anything changes. After any change the graph
 * is marked edited, the minimal-arc matrix is marked stale, and the map is reprojected and
 * redrawn. The file also parses a population typed with the user's decimal separator and formats
 * values with grouped thousands. Most handlers end in Montre, which shows the dialog again and
 * refreshes it through its Actualise hook.
 */
#include "editing/modif_noeuds.h"

#include <cmath>
#include <cstdio>

#include "display/redessin.h"
#include "display/vue.h"
#include "editing/listes_editeurs.h"
#include "editing/elimination.h"
#include "editing/etat_edition.h"
#include "editing/etat_modif_noeuds.h"
#include "editing/primitives_graphe.h"
#include "model/chargement.h"
#include "model/fichiers_graphe.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "model/modes.h"
#include "model/modes_noeuds.h"
#include "platform/texte.h"

namespace {

const char kRetourChariot = '\r';

// Any value below 1, such as 0 or -1, gives node 1. No upper bound is checked here, so callers
// compare the result with NbNoeuds.
int32_t NoeudChoisi(const TEtatModifNoeuds& e) {
  const int k = e.ListeModifiable1;
  return k < 1 ? 1 : k;
}

// The dialog refresh runs through the hook after the window is made visible.
void Montre(TEtatModifNoeuds& e) {
  e.Visible = true;
  Appelle(e.Actualise);
}

// The boxes' values once they are all accepted. The coordinates are read as double and narrowed to
// float here.
struct TSaisie {
  std::string nom;
  double code = 0;
  int32_t population = 0;
  float x = 0, y = 0, z = 0;
};

// Nothing when the population, the code or a coordinate is not a number
// its field can hold: the refusal is already shown.
std::optional<TSaisie> LitBoites(TModele& m, const TEtatModifNoeuds& e) {
  // The checks run in a fixed order: population, then code, then coordinates. Each returns at
  // once, so only the first refusal is shown.
  const std::optional<int32_t> population = LitPopulationSignalee(m, e.Texte3);
  if (!population) return std::nullopt;
  const std::optional<double> code = ValSaisie(e.Texte2, false);
  if (!code) {
    m.Plateforme.MsgBox("Le code doit être un nombre.", TBoutons::OK, TIcone::Exclamation, "Erreur de code");
    return std::nullopt;
  }
  // Refused now rather than when the node file is saved, long after.
  if (!CodeNoeudTientDansFichier(*code)) {
    m.Plateforme.MsgBox(std::string("Le code ne tient pas dans les 10 caractères du fichier des noeuds.") +
                            kRetourChariot + "Donnez lui une valeur de -999999999 à 9999999999.",
                        TBoutons::OK, TIcone::Exclamation, "Erreur de code");
    return std::nullopt;
  }
  const std::optional<double> x = ValSaisie(e.Texte4, true), y = ValSaisie(e.Texte5, true),
                              z = ValSaisie(e.Texte6, true);
  if (!x || !y || !z) {
    m.Plateforme.MsgBox("Les coordonnées X, Y et Z doivent être des nombres.", TBoutons::OK, TIcone::Exclamation,
                        "Erreur de coordonnées");
    return std::nullopt;
  }
  // The name is taken as typed. Creation checks its first character, and modification passes it
  // through TexteFixe with 50.
  return TSaisie{e.Texte1, *code, *population, static_cast<float>(*x), static_cast<float>(*y),
                 static_cast<float>(*z)};
}

// Screen positions through the whole view chain, arc ends from the codes,
// node modes from the arcs, then the drawing.
void ReprojetteEtRedessine(TModele& m) {
  ProjetteNoeuds(m);
  ImplementeIndicesArcs(m);
  AffecteModesNoeuds(m);
  RedessineCarte(m);
}

}  // namespace

std::optional<int32_t> LitPopulation(const TLocaleNombres& locale, const std::string& texte) {
  const std::string s = SansBlancs(texte);
  const std::string separateur = locale.Separateur();
  std::size_t i = 0;
  bool negatif = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negatif = s[i++] == '-';
  double valeur = 0;
  bool chiffres = false;
  // The digits build up in a double, so a long string cannot wrap an integer. The range is judged
  // later by CLng.
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, chiffres = true) valeur = valeur * 10 + (s[i] - '0');
  if (i < s.size() && s.compare(i, separateur.size(), separateur) == 0) {
    i += separateur.size();
    double echelle = 0.1;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, echelle /= 10, chiffres = true)
      valeur += (s[i] - '0') * echelle;
  }
  // With "," as separator, "12," gives 12 and ",5" gives 0. An empty string, a lone "-" or any
  // trailing character is refused.
  if (!chiffres || i != s.size()) return std::nullopt;
  // Whole already, so the file readers' conversion only tells whether the
  // population field holds it.
  try {
    // floor rounds down, so "-12,7" gives -13 and "12,7" gives 12.
    return CLng(std::floor(negatif ? -valeur : valeur));
  } catch (const ErreurDepassement&) {
    // An out-of-range value is refused like text that is not a number, so the caller shows the
    // same message.
    return std::nullopt;
  }
}

std::optional<int32_t> LitPopulationSignalee(TModele& m, const std::string& texte) {
  const std::optional<int32_t> population = LitPopulation(m.Locale, texte);
  if (!population)
    m.Plateforme.MsgBox("La population doit être un nombre entier.", TBoutons::OK, TIcone::Exclamation,
                        "Erreur de population");
  return population;
}

std::string TexteStandard(const TLocaleNombres& locale, double valeur) {
  const std::string decimal = locale.Separateur();
  // The thousands separator is a comma when the decimal separator is a dot, and a space otherwise.
  const std::string milliers = decimal == "." ? "," : " ";
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.2f", std::fabs(valeur));
  const std::string brut = tampon;
  const std::size_t point = brut.find('.');
  const std::string entier = brut.substr(0, point);
  // A negative value that rounds to 0.00, such as -0.004, is shown without a sign.
  std::string texte = valeur < 0 && brut != "0.00" ? "-" : "";
  for (std::size_t i = 0; i < entier.size(); ++i) {
    // A separator goes before each digit that has a multiple of three digits after it. For
    // example, 1234567.891 becomes "1 234 567,89" with ",", or "1,234,567.89" with ".".
    if (i > 0 && (entier.size() - i) % 3 == 0) texte += milliers;
    texte += entier[i];
  }
  return texte + decimal + brut.substr(point + 1);
}

void ModifNoeuds_ListeModifiable1_Click(TModele& m, TEtatModifNoeuds& e) {
  const int32_t k = NoeudChoisi(e);
  // An index beyond NbNoeuds leaves the boxes as they were. The buttons below are enabled either
  // way.
  if (k <= m.NbNoeuds) {
    const TNoeud& n = m.Noeuds[k];
    e.Texte1 = n.Nom;
    e.Texte2 = TexteGeneral(n.Code, false);
    e.Texte3 = std::to_string(n.Population);
    e.Texte4 = TexteGeneral(n.X, true);
    e.Texte5 = TexteGeneral(n.Y, true);
    e.Texte6 = TexteGeneral(n.Z, true);
    // Codes from 1000 up are shown as the number itself after a space, without a mode lookup.
    if (n.ModeNoeud >= 1000) {
      e.Texte7 = " " + std::to_string(n.ModeNoeud);
    } else {
      // A code no mode has (0 for a node without arcs) keeps the last mode looked up.
      ChercheModeParCode(m, n.ModeNoeud, m.ModeCourant);
      e.Texte7 = m.ModeCourant.Nom;
    }
    if (m.Menus.EstActif("menAfficheValeur2")) {
      // A node that got no value shows nothing rather than the last node's value.
      e.Texte8.clear();
      const auto& valeurs = m.Valeurs.ValeursNoeuds;
      // Entries are scanned from index 1, covering at most NbNoeuds of them, for the one whose
      // Indice is the chosen node. The first match wins.
      const std::size_t fin = std::min<std::size_t>(static_cast<std::size_t>(m.NbNoeuds), valeurs.size() - 1);
      for (std::size_t i = 1; i <= fin; ++i)
        if (valeurs[i].Indice == k) {
          e.Texte8 = TexteStandard(m.Locale, valeurs[i].Valeur);
          break;
        }
    } else {
      e.Texte8 = "0";
    }
  }
  e.btnModifierNoeud = e.btnSupprimerNoeud = e.btnHoraires = true;
  Montre(e);
}

void ModifNoeuds_btnCréerNoeud_Click(TModele& m, TEtatModifNoeuds& e) {
  {
    TSablier sablier(m.Plateforme);
    const std::optional<TSaisie> s = LitBoites(m, e);
    if (!s) {
      Montre(e);
      return;
    }
    // An empty name passes this check. The duplicate check comes before the zero check, so a zero
    // code already in use gets the duplicate message.
    if (!s->nom.empty() && s->nom[0] >= '0' && s->nom[0] <= '9') {
      m.Plateforme.MsgBox(std::string("Le nom du noeud commence par un chiffre.") + kRetourChariot +
                              "Modifiez le nom en plaçant une lettre en première position" + kRetourChariot +
                              "(le nom peut contenir des chiffres mais pas au début).",
                          TBoutons::OK, TIcone::Exclamation, "Erreur de nom");
      Montre(e);
      return;
    }
    if (ExisteNoeud(m, s->code)) {
      m.Plateforme.MsgBox(std::string("Le code de ce noeud existe déjà.") + kRetourChariot +
                              "Modifiez le pour créer un nouveau noeud.",
                          TBoutons::OK, TIcone::Exclamation, "Erreur de code");
      Montre(e);
      return;
    }
    if (s->code == 0) {
      m.Plateforme.MsgBox(std::string("Le code égal à zéro.") + kRetourChariot + "Donnez lui une valeur non nulle" + kRetourChariot +
                              "pour créer un nouveau noeud.",
                          TBoutons::OK, TIcone::Exclamation, "Erreur de code");
      Montre(e);
      return;
    }
    AjouteNoeud(m, s->nom, s->code, s->population, s->x, s->y, s->z);
    MarqueGrapheEdite(m);
    AfficheTailleGraphe(m);
    MarqueMatArcsMinPerimee(m);
    // Through the hook, so that the dialogs' own lists follow.
    if (m.ServicesChargement.RemplitListesNoeuds)
      m.ServicesChargement.RemplitListesNoeuds();
    else
      RemplitListesNoeuds(m);
    ReprojetteEtRedessine(m);
  }
  // After a creation the four buttons stay disabled until a node is chosen from the list again.
  e.btnCréerNoeud = e.btnModifierNoeud = e.btnSupprimerNoeud = e.btnHoraires = false;
  Montre(e);
}

void ModifNoeuds_btnModifierNoeud_Click(TModele& m, TEtatModifNoeuds& e) {
  {
    TSablier sablier(m.Plateforme);
    const int32_t k = NoeudChoisi(e);
    const std::optional<TSaisie> s = LitBoites(m, e);
    if (s && k <= m.NbNoeuds) {
      TNoeud& n = m.Noeuds[k];
      // The change goes ahead when the code is unchanged, or when the new code belongs to no node.
      // For example, 12 to 12 is accepted, and 12 to 15 is accepted when no node has 15. Changing
      // 12 to 15 when another node carries 15 is refused.
      const bool inchange = n.Code == s->code;
      const bool renumerote = !ExisteNoeud(m, s->code) && !inchange;
      if (!inchange && !renumerote) {
        m.Plateforme.MsgBox("Le code existe déjà. Changez le pour créer ou modifier une ville.", TBoutons::OK,
                            TIcone::Exclamation, "Erreur de code");
      } else {
        // This runs while n.Code still holds the old code that the arcs name.
        if (renumerote) RemplaceCodeNoeudDansArcs(m, n.Code, s->code);
        n.X = s->x;
        n.Y = s->y;
        n.Code = s->code;
        n.Z = s->z;
        n.Population = s->population;
        n.Nom = TexteFixe(s->nom, 50);
        MarqueGrapheEdite(m);
        MarqueMatArcsMinPerimee(m);
        // The whole chain: a turned view stays turned.
        ProjetteNoeuds(m);
        // The node keeps its slot, so unlike creation and deletion only the projection and the
        // drawing are redone.
        RedessineCarte(m);
      }
    }
  }
  Montre(e);
}

void ModifNoeuds_btnSupprimerNoeud_Click(TModele& m, TEtatModifNoeuds& e) {
  if (m.Plateforme.MsgBox("Voulez-vous éliminer " + e.Texte1 + " ?", TBoutons::OKAnnuler, TIcone::Aucune,
                          "Modification") != TReponse::OK) {
    Montre(e);
    return;
  }
  {
    TSablier sablier(m.Plateforme);
    // The node is found by the code typed in the second box, not by the list index, so an edited
    // code box names a different node.
    ElimineNoeud(m, Val(e.Texte2));
    MarqueGrapheEdite(m);
    // The node's arcs went with it.
    AfficheTailleGraphe(m);
    MarqueMatArcsMinPerimee(m);
    ReprojetteEtRedessine(m);
  }
  e.btnModifierNoeud = e.btnSupprimerNoeud = e.btnHoraires = false;
  Montre(e);
}

void ModifNoeuds_Command3D4_Click(TModele& m, TEtatModifNoeuds& e) {
  TChoixFichier choix;
  choix.dossier = m.CheminNoeuds;
  // The chooser starts in the node files' folder, showing .dat and .txt files first.
  choix.filtres = {{"Data", "*.dat *.txt"}, {"Tous fichiers", "*.*"}};
  const std::optional<std::string> chemin = m.Plateforme.ChoisitFichierEnregistrer(choix);
  // A cancelled chooser writes nothing.
  if (chemin && !chemin->empty()) {
    TSablier sablier(m.Plateforme);
    // The writer tells the user itself why a file was not written.
    SauveFichierNoeuds(m, *chemin);
  }
  Montre(e);
}

void ModifNoeuds_btnHoraires_Click(TModele& m, TEtatModifNoeuds& e) {
  TSablier sablier(m.Plateforme);
  // The hourglass is held for as long as the hook runs.
  Appelle(e.AfficheHorairesNoeud);
}

void ModifNoeuds_Command3D6_Click(TModele& m, TEtatModifNoeuds& e) {
  // The options dialog opens on tab 1.
  m.Options.Onglet = 1;
  Appelle(e.MontreOptions);
}

// Leaving goes through the editing-state change to "Rien", which deals with the windows.
void ModifNoeuds_Command3D3_Click(TModele& m, TEtatModifNoeuds&) { ChangeEtatEdition(m, "Rien"); }

// The one door between the core and the user: dialogues, progress, the
// hourglass, external programs. The Qt program implements it with real
// dialogs; the tests give scripted answers and record what was shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

// What the font chooser returns: the font with its effects, and the colour
// chosen beside it.
struct TPoliceChoisie {
  TPolice police;
  TCouleur couleur = 0;
  bool operator==(const TPoliceChoisie&) const = default;
};

enum class TBoutons { OK, OKAnnuler, OuiNon, OuiNonAnnuler };
enum class TIcone { Aucune, Information, Question, Exclamation, Critique };
enum class TReponse { OK, Annuler, Oui, Non };

// One filter of a file chooser: caption and patterns ("Fichiers dat", "*.dat").
struct TFiltreFichier {
  std::string libelle;
  std::string motifs;
};

struct TChoixFichier {
  std::string titre;
  std::string dossier;                 // start folder
  std::vector<TFiltreFichier> filtres;
  int filtreChoisi = 1;                // 0-based filter selected at opening
  std::string nomParDefaut;
};

class TPlateforme {
 public:
  virtual ~TPlateforme() = default;

  // ---- Dialogue ----
  virtual TReponse MsgBox(const std::string& texte, TBoutons boutons = TBoutons::OK,
                          TIcone icone = TIcone::Aucune, const std::string& titre = "") = 0;
  // The same box with "Non" as its default button, for a question whose
  // careless Enter must not take the action.
  virtual TReponse MsgBoxDefautNon(const std::string& texte, TBoutons boutons, TIcone icone,
                                   const std::string& titre) {
    return MsgBox(texte, boutons, icone, titre);
  }
  // nullopt when the user cancels; callers that need not tell a cancel from
  // an empty answer take both as an empty text (see InputBoxTexte).
  virtual std::optional<std::string> InputBox(const std::string& invite, const std::string& titre = "",
                                              const std::string& defaut = "") = 0;
  virtual std::optional<std::string> ChoisitFichierOuvrir(const TChoixFichier& choix) = 0;
  virtual std::optional<std::string> ChoisitFichierEnregistrer(const TChoixFichier& choix) = 0;
  virtual std::optional<uint32_t> ChoisitCouleur(uint32_t initiale) = 0;
  virtual std::optional<std::string> ChoisitDossier(const std::string& titre, const std::string& dossier) = 0;
  // Font chooser with the effects (underline, strikeout, colour); nullopt
  // when the user cancels. Opens on the font and colour given.
  virtual std::optional<TPoliceChoisie> ChoisitPolice(const TPoliceChoisie& initiale) {
    (void)initiale;
    return std::nullopt;
  }

  // ---- Progress ----
  // The main window's progress bar (0..100) and status-bar panel (1..5).
  virtual void BarreProgression(bool visible, int valeur) = 0;
  virtual void TextePanneau(int panneau, const std::string& texte) = 0;
  // The progress window "Calcul en cours".
  struct TFenetreCalcul {
    std::string etiquette;      // centred label
    double pourcentage = 0;     // 0..100, the bar
    std::string texte1;         // percentage text
    std::string dureeEstimee;   // "Durée totale estimée :"
    std::string tempsEcoule;    // "Temps écoulé :"
  };
  virtual void AfficheFenetreCalcul(const TFenetreCalcul& etat) = 0;
  virtual void MasqueFenetreCalcul() = 0;
  // The hourglass pointer; use TSablier rather than calling this directly.
  virtual void Sablier(bool actif) = 0;

  // ---- External programs ----
  // Starts a program detached, never through a shell; false when it could
  // not be started.
  virtual bool LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments) = 0;
  // Hands a result file to the spreadsheet program; false when none could take it.
  virtual bool EnvoieTableur(const std::string& fichier) = 0;

  // Lets the windows repaint once in the middle of a long command: pending
  // paint and window events run, the user's input waits, so no second
  // command can start inside the first.
  virtual void TraiteEvenementsAffichage() {}

  // ---- Clipboard ----
  // Puts a picture on the clipboard: the placeable metafile bytes and, for
  // programs that take bitmaps only, the drawing that `dessine` paints on a
  // white surface of the given size. False when the clipboard did not take it.
  virtual bool CopieImage(const std::vector<uint8_t>& metafichier, int largeur, int hauteur,
                          const std::function<void(TSurface&)>& dessine) {
    (void)metafichier, (void)largeur, (void)hauteur, (void)dessine;
    return false;
  }
};

// Shows the hourglass for its lifetime; balanced on every exit.
class TSablier {
 public:
  explicit TSablier(TPlateforme& p) : p_(p) { p_.Sablier(true); }
  ~TSablier() { p_.Sablier(false); }
  TSablier(const TSablier&) = delete;
  TSablier& operator=(const TSablier&) = delete;

 private:
  TPlateforme& p_;
};

// InputBox for the callers to whom a cancel means no text: Cancel gives an
// empty text.
inline std::string InputBoxTexte(TPlateforme& p, const std::string& invite, const std::string& titre = "",
                                 const std::string& defaut = "") {
  return p.InputBox(invite, titre, defaut).value_or("");
}

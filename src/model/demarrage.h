// Start-up: the splash that turns into the about box, and the loader that
// builds the mode table, reads the settings, finds the data directory,
// loads the remembered graph and sets the folders of every later command.
#pragma once

#include <functional>
#include <string>

struct TModele;

// The start-up form "Présentation": a splash while the loader runs, then
// the about box. The Qt form shows it as it stands here.
struct TPresentation {
  std::string Caption;
  bool btnOKVisible = true;
  bool Visible = false;
};

// What start-up asks of the windows and of the subsystems built later. An
// empty hook is skipped.
struct TServicesDemarrage {
  // ---- Main window ----
  std::function<void()> MontreFenetrePrincipale;  // maximised, not modal
  std::function<void()> RafraichitFenetrePrincipale;
  // ---- The form itself, mirroring TPresentation ----
  std::function<void()> ActualisePresentation;
  // ---- Results dialog, gravity and distance models ----
  std::function<void()> MasqueCadresResultats;  // result-type frames and node lists of ZekForCM
  std::function<void()> InitialiseOptionsGravitaires;
  std::function<void()> InitialiseOptionsDistance;
};

struct TDemarrage {
  TPresentation Presentation;
  TServicesDemarrage Services;

  // Folders set from the data directory at start-up (the others are the
  // model's own), the default route file and document name.
  std::string RepertoireCartes;
  std::string RepertoireFacettes;
  std::string FichierFacettes;  // the facet file last chosen
  std::string FichierTrajets;
  std::string NomDocument;
};

inline constexpr const char* kFichierNoeudsParDefaut = "n157eu.dat";
inline constexpr const char* kFichierArcsParDefaut = "a157eu01.dat";

// The whole start-up: main window shown, splash "Chargement de VYRZEK...",
// the loader, then the form becomes "A propos de VYRZEK..." with its OK.
void ChargePresentation(TModele& m);

// The loader. A step that fails makes it forget the remembered graph (so it
// is not tried again at the next start) and go on with the next step.
void InitialiseApplication(TModele& m);

// The about box again, from the main window's "&A propos de VYRZEK"
// (registered as that item's command by start-up).
void MontreAPropos(TModele& m);

namespace Presentation {
// OK of the about box: hides it.
void btnOK_Click(TModele& m);
}  // namespace Presentation

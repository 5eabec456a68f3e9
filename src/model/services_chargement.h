// What loading a graph asks of the subsystems built on the model: the view
// and the node drawing, the main window, the editors and the indicators.
// Each subsystem plugs its procedure in when it is built; until then the hook
// is empty and the load goes on without it.
#pragma once

#include <functional>
#include <string>
#include <utility>

struct TServicesChargement {
  // ---- Display ----
  std::function<void()> CalculeCoordonneesEcran;
  // Turns the view by the display's own AngleHorizontal about its
  // NoeudCentreRotation, then by its AngleVertical.
  std::function<void()> AppliqueRotationHorizontale;
  std::function<void()> AppliqueRotationVerticale;
  std::function<void()> TrieNoeudsParProfondeur;
  std::function<void(bool cercles, bool noms)> AfficheNoeuds;
  std::function<void()> RafraichitImages;  // both pictures, Ima and ImaVec

  // ---- Main window ----
  std::function<void()> AfficheConfigurationGraphe;

  // ---- Editing ----
  std::function<void(const std::string& etat)> ChangeEtatEdition;
  std::function<void()> RemplitListesNoeuds;
  // A choice in the arc editor's mode list, made by the mode census.
  std::function<void()> listeModes_Click;

  // ---- Relief ----
  // Reads the facet file at that path, then turns the facets' node codes
  // into node indices.
  std::function<void(const std::string& chemin)> LitEtImplementeFacettes;

  // ---- Results dialog and gravity files ----
  // Empties the node lists of ZekForCM (ListeNoeudsFormatArc1,
  // ListeNoeudsFormatArc2, ListeNoeudsFormatArcVal, ListeNoeudsFormatNoeudVal)
  // and of FichGrav (ListeNValGrav, ListeAValGrav1..3); RemplitListesNoeuds
  // fills them again.
  std::function<void()> VideListesNoeudsResultats;

  // ---- Indicators ----
  std::function<void()> CalculeVitessesCongestionnees;
};

// Runs a hook when a subsystem has plugged one in.
template <class F, class... A>
void Appelle(const F& service, A&&... arguments) {
  if (service) service(std::forward<A>(arguments)...);
}

// The minimal-path results dialog ZekForCM as the computing code sees it:
// which option of each group is chosen, which controls are shown, the three
// numbers typed and the node chosen in each of the four node lists; the
// option clicks with what they show and hide, the entry checks of "Fichier"
// and "Carte", and the procedure behind both buttons. The Qt form mirrors
// this state and hands every click here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "paths/etat_indicateurs.h"

struct TModele;

// The options of the frame ValeurDuNoeudVal by control name, held where the
// values from or to one node read them.
const std::vector<std::pair<const char*, bool TEtatZekForCM::*>>& OptionsValeur();

struct TServicesFormCM {
  // Shows the dialog without waiting and brings it to the front.
  std::function<void()> Montre;
  // Hides it.
  std::function<void()> Masque;
  // The controls changed in the core: the form reads them again.
  std::function<void()> Actualise;
  // The per-pair timetable list "nCMin000.dat", written by the timetable
  // paths; false when it could not be written.
  std::function<bool(TModele&, const std::string&)> EcritFichierCheminsParPaire;
  // The modes of the timetable paths drawn beside the nodes, "De" or "Vers".
  std::function<void(TModele&, int32_t noeud, const std::string& sens)> AfficheEtiquettesHoraires;
};

struct TFormCM {
  // Chosen options by control name; an option missing is not chosen. The
  // fourteen options of the frame ValeurDuNoeudVal are kept in the
  // indicators' own state, which the computations read.
  std::map<std::string, bool> Options;
  // Shown controls and frames by name; a name missing is shown.
  std::map<std::string, bool> Visibles;
  std::string EntréeNbEq, EntréeNbMin, ValeurDeAlphaExpon;
  // Node index chosen in each list (0: none): ListeNoeudsFormatArc1,
  // ListeNoeudsFormatArc2, ListeNoeudsFormatArcVal, ListeNoeudsFormatNoeudVal.
  std::map<std::string, int32_t> Listes;

  // "Fichier", "Carte" or "Annule".
  std::string ChoixSortieChemins;
  // Path of the last path description written (Descrip0.dat).
  std::string FichierArcsEcrit;

  TServicesFormCM Services;

  bool Choisie(const std::string& nom) const;
  bool Visible(const std::string& nom) const;
  int32_t Noeud(const std::string& liste) const;
};

// The dialog as the start-up leaves it: Précarto and ValTMDépartNoeudSélec
// chosen, every other option not; the type frames, the node lists, De, à,
// ValeurDuNoeudVal, IndicsCheminsMultipolaires and Pond hidden.
void InitialiseFormCM(TModele& m);

// At each opening: the frames and controls shown are those the chosen
// options show, as if each had just been clicked, outer groups first.
void MontreCadresDesOptionsCM(TModele& m);

// A click on an option: it becomes the chosen one of its group, and the
// parts of the dialog it governs are shown or hidden. EfficacitéEq also asks
// whether the distances are weighted by population.
void ClicOptionCM(TModele& m, const std::string& nom);

// The buttons. "Fichier" and "Carte" check the numbers typed, then compute,
// write and carry out the output step; "Annuler" hides and ends the picking.
void ZekForCM_Ok_Click(TModele& m);
void ZekForCM_Carte_Click(TModele& m);
void ZekForCM_Annuler_Click(TModele& m);

// Computes the chosen result, writes it in the working folder, then opens it
// in the editor ("Fichier") or draws the node values ("Carte"). A choice
// that computes nothing says what is missing, and neither writes nor opens.
void EcritResultatsCheminsMinimaux(TModele& m);

// A click on the drawing while the dialog picks nodes: the node goes into
// ListeNoeudsFormatNoeudVal and the dialog comes to the front.
void SelectionneNoeudCM(TModele& m, int32_t noeud);

// "&Edition...": mouse tools off, node picking on, the dialog shown.
void menVisuMatChMin_Click(TModele& m);

void InstalleCommandesResultatsChemins(TModele& m);

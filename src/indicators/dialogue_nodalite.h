// "Edition des indicateurs de nodalité" (IndicZek) as the computing code
// sees it: its options by control name and group, the clicks with what they
// show and hide, and its two buttons. The Qt form mirrors the state held in
// TIndicateursNodaux and hands every click here.
#pragma once

#include <string>
#include <vector>

#include "indicators/etat_nodalite.h"

struct TModele;

inline constexpr const char* kTitreIndicZek = "Edition des indicateurs de nodalité";

// Containers of the options: the indicator column of FormatNV and the three
// frames of its right column.
enum class TGroupeIndicZek { FormatNV, Contiguïté, OptionValuation, OptionModes };

struct TOptionIndicZek {
  const char* Nom;
  const char* Libelle;
  TGroupeIndicZek Groupe;
};

// Every option, in its container, top to bottom.
const std::vector<TOptionIndicZek>& OptionsIndicZek();

// A click on an option: it becomes the chosen one of its group and the
// dialog unfolds one step further. An unknown name does nothing.
void ClicIndicZek(TModele& m, const std::string& nom);

// "Fichier" only hides the dialog: the command that showed it computes.
void IndicZek_Ok_Click(TModele& m);
// "Annuler" (and the close box): Annulation is set, nothing is computed.
void IndicZek_Annul_Click(TModele& m);

bool ChoisieIndicZek(const TEtatIndicZek& e, const std::string& nom);
// Controls and frames by name; a name not listed (an indicator option,
// "Ordre1", a valuation option, "Annul") is always shown.
bool VisibleIndicZek(const TEtatIndicZek& e, const std::string& nom);

// The text of the mode list: its chosen entry, "" when none is chosen.
std::string TexteListeModesTransport(const TModele& m);

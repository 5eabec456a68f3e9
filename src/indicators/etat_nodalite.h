// What the nodal indicators keep between two commands: the choices and the
// shown controls of "Edition des indicateurs de nodalité" (IndicZek), the
// hook that shows it, and the rounded half-degrees of the last valence.
// The dialog is hidden, never destroyed: its choices last until the program
// ends.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct TModele;

// The four exclusive groups of the dialog; Aucun: nothing chosen yet.
enum class TIndicateurNodal {
  Aucun, NodalitéAntiNodalité, Degré, Gain1, DemiDegréExt, NbNoeudsAccess, DemiDegréInt, Valence,
  IndConnex, IndIntraConnex, IndInterConnex
};
enum class TOrdreContiguité { Aucun, Ordre1, Ordre2 };
enum class TValuationNodale { Aucune, Booléenne, Distance, Temps };
enum class TModesNodaux { Aucun, Multimodal, Unimodal, Ferroviaire, Route, NonHoraires };

struct TEtatIndicZek {
  TIndicateurNodal Indicateur = TIndicateurNodal::Aucun;
  TOrdreContiguité Ordre = TOrdreContiguité::Aucun;
  TValuationNodale Valuation = TValuationNodale::Aucune;
  TModesNodaux Modes = TModesNodaux::Aucun;

  // Shown controls. The indicator options, "Ordre 1", the valuation options
  // and "Annuler" are always shown within their container; a control inside
  // a hidden frame stays out of sight until the frame is shown.
  bool Contiguïté = false;
  bool Ordre2 = true;
  bool OptionValuation = false;
  bool OptionModes = false;
  bool Multimodal = false;
  bool Unimodal = false;
  bool ListeModesTransport = false;
  bool Ferroviaire = false;
  bool Horaires = false;
  bool Route = false;
  bool NonHoraires = false;
  bool Ok = false;
};

struct TIndicateursNodaux {
  TEtatIndicZek IndicZek;
  // Shows IndicZek modally and returns once one of its buttons hid it.
  std::function<void(TModele&)> AfficheIndicZek;
  // Rounded in and out half-degrees of the last valence, 0..N, used from 1.
  std::vector<int32_t> DemiDegresInterieurs = std::vector<int32_t>(1);
  std::vector<int32_t> DemiDegresExterieurs = std::vector<int32_t>(1);
};

/*
 * Holds the option list of the nodal-indicators dialog and answers its clicks by control name,
 * through small tables from names to enum values. A click on an indicator, order, valuation or
 * mode records the choice in the model's TEtatIndicZek and turns on the flags of the next frame.
 * The dialog thus unfolds group by group: indicator, contiguity order, valuation, modes, then Ok.
 * ChoisieIndicZek reads that same state back for the form, and VisibleIndicZek reads it through
 * member pointers to its bool flags.
 */
#include "indicators/dialogue_nodalite.h"

#include <utility>

#include "model/modele.h"

namespace {

using G = TGroupeIndicZek;

// Display order within each container. Each Nom must equal, accents included, its entry in the
// lookup tables below.
const std::vector<TOptionIndicZek> kOptions = {
    {"NodalitéAntiNodalité", "Nodalité / Anti-nodalité", G::FormatNV},
    {"Degré", "Degré d = (d+) + (d-)", G::FormatNV},
    {"Gain1", "Gain de contiguité", G::FormatNV},
    {"DemiDegréExt", "Demi-degré extérieur (d-)", G::FormatNV},
    {"NbNoeudsAccess", "Nb noeuds accessibles", G::FormatNV},
    {"DemiDegréInt", "Demi-degré intérieur (d+)", G::FormatNV},
    {"Valence", "Valence v = (d+) - (d-)", G::FormatNV},
    {"IndConnex", "Indice général de connexion", G::FormatNV},
    {"IndIntraConnex", "Indice d'intra-connexion", G::FormatNV},
    {"IndInterConnex", "Indice d'inter-connexion", G::FormatNV},
    {"Ordre1", "Ordre 1", G::Contiguïté},
    {"Ordre2", "Ordre 2", G::Contiguïté},
    {"Booléenne", "Booléenne (nombre d'arcs)", G::OptionValuation},
    {"Distance", "Distance", G::OptionValuation},
    {"Temps", "Temps", G::OptionValuation},
    {"Multimodal", "Multimodalité", G::OptionModes},
    {"Unimodal", "Unimodalité", G::OptionModes},
    {"Ferroviaire", "Ferroviaires", G::OptionModes},
    {"Route", "Routiers et Autoroutiers", G::OptionModes},
    {"NonHoraires", "Tous modes hors T.G.V.", G::OptionModes},
};

// ClicIndicZek and ChoisieIndicZek try the tables in the order indicators, orders, valuations,
// modes. A name present in two tables would be taken by the earlier one.
const std::pair<const char*, TIndicateurNodal> kIndicateurs[] = {
    {"NodalitéAntiNodalité", TIndicateurNodal::NodalitéAntiNodalité},
    {"Degré", TIndicateurNodal::Degré},
    {"Gain1", TIndicateurNodal::Gain1},
    {"DemiDegréExt", TIndicateurNodal::DemiDegréExt},
    {"NbNoeudsAccess", TIndicateurNodal::NbNoeudsAccess},
    {"DemiDegréInt", TIndicateurNodal::DemiDegréInt},
    {"Valence", TIndicateurNodal::Valence},
    {"IndConnex", TIndicateurNodal::IndConnex},
    {"IndIntraConnex", TIndicateurNodal::IndIntraConnex},
    {"IndInterConnex", TIndicateurNodal::IndInterConnex},
};
const std::pair<const char*, TOrdreContiguité> kOrdres[] = {
    {"Ordre1", TOrdreContiguité::Ordre1},
    {"Ordre2", TOrdreContiguité::Ordre2},
};
const std::pair<const char*, TValuationNodale> kValuations[] = {
    {"Booléenne", TValuationNodale::Booléenne},
    {"Distance", TValuationNodale::Distance},
    {"Temps", TValuationNodale::Temps},
};
const std::pair<const char*, TModesNodaux> kModes[] = {
    {"Multimodal", TModesNodaux::Multimodal},   {"Unimodal", TModesNodaux::Unimodal},
    {"Ferroviaire", TModesNodaux::Ferroviaire}, {"Route", TModesNodaux::Route},
    {"NonHoraires", TModesNodaux::NonHoraires},
};

// Names such as "Ordre2" or "Multimodal" are also option names; here they name the flag that shows
// the control, which is read through the member pointer.
const std::pair<const char*, bool TEtatIndicZek::*> kVisibles[] = {
    {"Contiguïté", &TEtatIndicZek::Contiguïté},
    {"Ordre2", &TEtatIndicZek::Ordre2},
    {"OptionValuation", &TEtatIndicZek::OptionValuation},
    {"OptionModes", &TEtatIndicZek::OptionModes},
    {"Multimodal", &TEtatIndicZek::Multimodal},
    {"Unimodal", &TEtatIndicZek::Unimodal},
    {"ListeModesTransport", &TEtatIndicZek::ListeModesTransport},
    {"Ferroviaire", &TEtatIndicZek::Ferroviaire},
    {"Horaires", &TEtatIndicZek::Horaires},
    {"Route", &TEtatIndicZek::Route},
    {"NonHoraires", &TEtatIndicZek::NonHoraires},
    {"Ok", &TEtatIndicZek::Ok},
};

// Linear search, first match wins; valeur is left untouched when the name is absent.
template <class T, std::size_t N>
bool Trouve(const std::pair<const char*, T> (&table)[N], const std::string& nom, T& valeur) {
  for (const auto& [n, v] : table)
    if (nom == n) {
      valeur = v;
      return true;
    }
  return false;
}

// The degree family readies every mode option; the timetable ones only
// for day-and-hour timetables, where the rail options need telling apart.
void PrepareModesDegres(TModele& m, TEtatIndicZek& e) {
  e.Contiguïté = e.Ordre2 = true;
  e.Multimodal = e.Unimodal = e.Ferroviaire = e.Route = true;
  // Only the exact string "JoursEtHeures" opens the timetable options; otherwise Horaires and
  // NonHoraires keep whatever value they had.
  if (m.AnalyseReseau.TypeHoraires == "JoursEtHeures") e.Horaires = e.NonHoraires = true;
}

// Mostly turns flags on, never off, so frames shown by an earlier choice stay shown. Indicators
// not listed, such as Gain1, only change the chosen indicator.
void ClicIndicateur(TModele& m, TEtatIndicZek& e, TIndicateurNodal i) {
  e.Indicateur = i;
  switch (i) {
    case TIndicateurNodal::Degré:
    case TIndicateurNodal::DemiDegréExt:
    case TIndicateurNodal::DemiDegréInt:
    case TIndicateurNodal::Valence:
      PrepareModesDegres(m, e);
      break;
    case TIndicateurNodal::NbNoeudsAccess:
      // The accessible nodes are counted one step away only.
      e.Contiguïté = e.Multimodal = true;
      e.Ordre2 = false;
      break;
    case TIndicateurNodal::NodalitéAntiNodalité:
    case TIndicateurNodal::IndIntraConnex:
    case TIndicateurNodal::IndInterConnex:
      e.OptionModes = e.Unimodal = e.Multimodal = true;
      break;
    case TIndicateurNodal::IndConnex:
      // The general index counts every arc whatever its mode.
      if (e.Modes == TModesNodaux::Multimodal || e.Modes == TModesNodaux::Unimodal) e.Modes = TModesNodaux::Aucun;
      // No mode choice is needed here, so Ok is shown at once.
      e.Multimodal = e.Unimodal = e.ListeModesTransport = false;
      e.Ok = true;
      break;
    default:
      break;
  }
}

}  // namespace

const std::vector<TOptionIndicZek>& OptionsIndicZek() { return kOptions; }

// The four locals only receive a table lookup; their default values are never stored. For example,
// "Distance" sets Valuation and opens the modes frame, while "Unimodal" sets the modes, shows the
// mode list and Ok.
void ClicIndicZek(TModele& m, const std::string& nom) {
  TEtatIndicZek& e = m.IndicateursNodaux.IndicZek;
  TIndicateurNodal indicateur{};
  TOrdreContiguité ordre{};
  TValuationNodale valuation{};
  TModesNodaux modes{};
  if (Trouve(kIndicateurs, nom, indicateur)) {
    ClicIndicateur(m, e, indicateur);
  } else if (Trouve(kOrdres, nom, ordre)) {
    e.Ordre = ordre;
    e.OptionValuation = true;
  } else if (Trouve(kValuations, nom, valuation)) {
    e.Valuation = valuation;
    e.OptionModes = true;
  } else if (Trouve(kModes, nom, modes)) {
    e.Modes = modes;
    e.ListeModesTransport = modes == TModesNodaux::Unimodal;
    e.Ok = true;
  }
}

// Leaves the state as it is: the calling command reads it.
void IndicZek_Ok_Click(TModele&) {}

void IndicZek_Annul_Click(TModele& m) { m.Annulation = true; }

// An unknown name answers false.
bool ChoisieIndicZek(const TEtatIndicZek& e, const std::string& nom) {
  TIndicateurNodal indicateur{};
  TOrdreContiguité ordre{};
  TValuationNodale valuation{};
  TModesNodaux modes{};
  if (Trouve(kIndicateurs, nom, indicateur)) return e.Indicateur == indicateur;
  if (Trouve(kOrdres, nom, ordre)) return e.Ordre == ordre;
  if (Trouve(kValuations, nom, valuation)) return e.Valuation == valuation;
  if (Trouve(kModes, nom, modes)) return e.Modes == modes;
  return false;
}

bool VisibleIndicZek(const TEtatIndicZek& e, const std::string& nom) {
  bool TEtatIndicZek::*membre = nullptr;
  return Trouve(kVisibles, nom, membre) ? e.*membre : true;
}

std::string TexteListeModesTransport(const TModele& m) {
  const TListe& l = m.Dialogues.IndicZek.ListeModesTransport;
  // A selection of -1 (none) or one past the list gives "".
  if (l.Selection < 0 || l.Selection >= static_cast<int>(l.Elements.size())) return "";
  return l.Elements[static_cast<std::size_t>(l.Selection)];
}

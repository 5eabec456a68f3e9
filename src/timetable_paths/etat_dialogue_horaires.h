// The timetable paths dialog frmCheminsHoraires as the computing code sees
// it: the direction, the node of each of its three lists, the reference
// time as typed, the options chosen, and which controls are enabled and
// shown. The Qt form mirrors this state and hands every click here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

struct TServicesFormCheminsHoraires {
  // Shows the dialog without waiting and brings it to the front.
  std::function<void()> Montre;
  std::function<void()> Masque;
  // The controls changed in the core: the form reads them again.
  std::function<void()> Actualise;
};

struct TFormCheminsHoraires {
  bool optAPartir = false;
  bool optVers = false;
  // List positions: -1 no selection, 0 the blank first entry, k node k.
  int32_t ListeNoeuds = -1;
  int32_t listeNoeudsDest = -1;
  int32_t listeNoeudsOri = -1;
  std::string HRéférence = "0900";
  std::string EtiquetteHeure = "Heure:";
  // The fourteen indicator options and the two path options, by control
  // name; a name missing is not chosen.
  std::map<std::string, bool> Options;
  // Enabled and shown controls by name; a name missing is enabled, shown.
  std::map<std::string, bool> Actifs;
  std::map<std::string, bool> Visibles;

  TServicesFormCheminsHoraires Services;

  bool Choisie(const std::string& nom) const {
    auto it = Options.find(nom);
    return it != Options.end() && it->second;
  }
  bool Actif(const std::string& nom) const {
    auto it = Actifs.find(nom);
    return it == Actifs.end() || it->second;
  }
  bool Visible(const std::string& nom) const {
    auto it = Visibles.find(nom);
    return it == Visibles.end() || it->second;
  }
};

// "Fichiers Gravitaires": the choices of the gravity edition, kept with the
// gravity state from one edition to the next (the form is hidden, never
// unloaded, so what was chosen stays chosen). Option buttons
// and check boxes by control name, true when chosen or ticked; the controls
// shown, by name (a name missing is shown). The node chosen in each list is
// kept with the other node lists (TListesNoeuds).
#pragma once

#include <functional>
#include <map>
#include <string>

struct TEtatFichGrav {
  std::map<std::string, bool> Valeurs;
  std::map<std::string, bool> Visibles = {
      {"cadreNoeudValeur", false},    {"NVAttAbs", false},        {"NVAttAbsHorsAutoAtt", false},
      {"NVAttRel", false},            {"NVAttRelHorsAutoAtt", false}, {"ListeNValGrav", false},
      {"ArcValeur", false},           {"AVAttAbsAttRel", false},  {"AVAttAbs", false},
      {"AVAttAbsHorsAutoAtt", false}, {"AVAttRel", false},        {"AVAttRelHorsAutoAtt", false},
      {"ListeAValGrav1", false},      {"Noeud2", false},          {"ListeAValGrav2", false},
      {"Noeud3", false},              {"ListeAValGrav3", false},  {"LienDDE", false},
  };
  // The output chosen by the button that closed the form: "Fichier",
  // "Graphique", "Vyr" or "Annule".
  std::string ChoixSortieGravite;

  // Shows the form modal and comes back when one of its buttons hid it.
  std::function<void()> MontreModal;

  bool Choisi(const std::string& nom) const {
    auto it = Valeurs.find(nom);
    return it != Valeurs.end() && it->second;
  }
  bool Visible(const std::string& nom) const {
    auto it = Visibles.find(nom);
    return it == Visibles.end() || it->second;
  }
};

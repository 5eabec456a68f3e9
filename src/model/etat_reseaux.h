// State of the dialog "Réseaux empruntés": the transport modes of the working
// graph, one partial network each, and the mode being edited. The Qt form
// mirrors it; the handlers live in model/reseaux_partiels.h.
#pragma once

#include <functional>
#include <string>

#include "model/liste.h"

struct TEtatReseaux {
  // Filled by each graph load with the modes of the arcs, in the order in
  // which they first occur.
  TListe ListeRéseauxPartiels;
  // Frame "Caractéristiques": hidden until a mode is chosen. The speed boxes
  // hold text in the user's number notation, as typed.
  bool CaractRésPartVisible = false;
  std::string NomRésPart;
  std::string VitesseRésPart;
  std::string VitMaxRésPart;
  bool SélectionnéOuiNon = false;
  bool OrientéOuiNon = false;
  // "Ok" closes without reloading, "Lecture" closes and asks for a reload:
  // the command that shows the dialog decides which one the user gets.
  bool ResOkVisible = true;
  bool LectFichVisible = true;
  bool Visible = false;
  // Shows the form modally and returns once a handler has hidden it; the Qt
  // form plugs it. Empty, showing the dialog changes nothing.
  std::function<void()> MontreModal;

  // The text of the list: the mode chosen, or the prompt before any choice.
  std::string TexteListe() const {
    const auto& e = ListeRéseauxPartiels.Elements;
    const int i = ListeRéseauxPartiels.Selection;
    return i >= 0 && i < static_cast<int>(e.size()) ? e[static_cast<size_t>(i)] : "Sélection";
  }
};

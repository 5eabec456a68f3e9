// The timetable windows' state: the link shown, the check's settings, the
// direction of the next record look-up, and the lists whose lines lead back
// to their arc records. The Qt forms mirror it; the handlers in
// timetables/ change it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/modes.h"

// What a timetabled arc record is found again by: its two end codes, its
// mode and its two times in minutes. Identical records share one key.
struct TCleArc {
  double CodeDe = 0, CodeVers = 0;
  int16_t Mode = 0;
  int16_t HeureDepart = 0, HeureArrivee = 0;
  bool operator==(const TCleArc&) const = default;
};

// A line of a timetable list: the text shown and, unseen, the key of the
// record it was written from.
struct TLigneHoraire {
  std::string Texte;
  TCleArc Cle;
  bool Selectionnee = false;
};

// A list that sorts its lines as text; lines of equal text keep the order
// they came in. One line chosen (Courante), or several when Multiple.
struct TListeHoraires {
  std::vector<TLigneHoraire> Lignes;
  bool Multiple = false;
  int Courante = -1;  // 0-based; -1: none

  void Vide() {
    Lignes.clear();
    Courante = -1;
  }
  // The position the line took.
  int Ajoute(std::string texte, const TCleArc& cle);
  // Only this line selected (a click in a single-selection list).
  void Choisit(int position);
  const TLigneHoraire* LigneCourante() const {
    return Courante >= 0 && Courante < static_cast<int>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(Courante)]
                                                                       : nullptr;
  }
};

// "Horaires (arcs)": the timetable of one link in one mode.
struct TEtatHorairesArcs {
  TListeHoraires ListeHoraires;
  // The text of the line last clicked; kept across refills.
  std::string LigneSelectionnee;
  TMode ModeHoraire;
  std::string panOriDest;
  bool btnModifier = false;
  bool btnAfficheTrain = false;
  bool Visible = false;

  // ---- Taken by the form and later subsystems; nothing happens while empty ----
  std::function<void()> Actualise;
  // "Mission": the train run of the chosen line.
  std::function<void()> AfficheTrain;
  // The options dialog, modal, on the tab already set.
  std::function<void()> MontreOptions;
};

// Indices of the arcs for the timetable look-ups, rebuilt when the graph
// changes; defined in timetables/index_horaires.h.
class TIndexHoraires;

struct THoraires {
  // The link shown: its end node indices.
  int32_t IndiceNoeud1 = 0, IndiceNoeud2 = 0;
  // Mean travel time of the timetabled lines of the link shown, minutes.
  double MoyenneHoraires = 0;
  // The next record look-up scans upwards when set; flips at each look-up.
  bool SensRechercheArc = false;
  // The check's settings, kept from one run to the next.
  double MargeSupHoraire = 1.2, MargeInfHoraire = 1.2, EcartMaxHoraire = 5;

  TEtatHorairesArcs HorairesArcs;

  std::shared_ptr<TIndexHoraires> Index;
};

// The controls of the statistics dialog "Statistiques" that the value
// readers and drawings read or set: check boxes hold 1 when ticked, options
// whether they are selected. The dialog mirrors this state both ways; a
// change made here by a reader must not start the dialog's own re-reading.
#pragma once

struct TEtatStatistiques {
  // ---- Time values ("Données horaires" and its unit frame) ----
  int ValHoraires = 0;
  bool TypeHoraireVisible = false;
  bool HoraireHHMM = true;
  bool HoraireMinutes = false;

  // ---- Value classes ----
  int CocheClassesDifférences = 0;
  bool ChoixDiffClasseVisible = false;
  bool ClasseDiffAbs = true;
  bool ClasseDifRel = false;
  int BlindageEchDifAbs = 0;
  int BlindageEchDifRel = 0;

  // ---- Drawing ----
  int CocheProportionnel = 1;
  int CocheAffValNum = 0;
  int CocheApercuCarte = 0;

  int SSTab1 = 1;  // 0 "Noeuds", 1 "Arcs" (the tab shown when first loaded)
};

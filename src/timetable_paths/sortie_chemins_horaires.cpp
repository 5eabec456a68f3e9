/*
 * Writes the result of a timetable path run as chosen in the dialog. It computes the node values
 * for the node picked in the list and writes them to NTM000.dat. Depending on the options it then
 * shows or writes the modal sequence of each path, traces one path, or opens that file in the text
 * editor or on the map. If the computation or the write fails, nothing after it runs.
 */
#include "timetable_paths/sortie_chemins_horaires.h"

#include <string>

#include "display/chemins_horaires.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "paths/valeurs_noeud.h"
#include "thematic/ouverture_valeurs.h"
#include "thematic/ronds.h"
#include "timetable_paths/resultats_horaires.h"

namespace {

using TWalker = void (*)(TModele&, int32_t, int32_t, const std::string&);

// A reference or drawn node below 1 means nothing was picked, so nothing is traced. Values are
// drawn only when their display box is checked.
void TraceChemin(TModele& m, TWalker trace, int32_t reference, int32_t dessine) {
  if (reference < 1 || dessine < 1) return;
  trace(m, reference, dessine, "Attentes");
  trace(m, reference, dessine, "Arcs");
  if (m.Valeurs.Statistiques.CocheAffValNum) trace(m, reference, dessine, "Valeurs");
}

}  // namespace

void EcritResultatsCheminsHoraires(TModele& m) {
  const TFormCheminsHoraires& d = m.CheminsHoraires.Dialogue;
  const std::string& choix = m.FormCM.ChoixSortieChemins;
  const int32_t s = d.ListeNoeuds;
  const std::string chemin = m.RepertoireNoeudVal + "/NTM000.dat";
  m.Message.clear();
  // The generic box appears only when the computation left no message of its own.
  if (!CalculeValeursNoeudsUnipolaires(m, s)) {
    if (m.Message.empty()) {
      m.Message = "Le résultat n'a pas pu être calculé : aucun fichier n'est écrit.";
      m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Chemins minimaux horaires");
    }
    return;
  }
  if (!PrepareDossierEcriture(m, m.RepertoireNoeudVal) ||
      !EcritFichierNoeudVal(m, m.CalculChemins.ValeursIndicateur, chemin))
    return;
  // Recorded only once the file is actually written.
  m.CalculChemins.FichierResultat = chemin;

  if (d.Choisie("ModesDuCheminDépart") || d.Choisie("ModesDuCheminVers")) {
    // When both options are chosen, the departure one wins.
    const std::string sens = d.Choisie("ModesDuCheminDépart") ? "De" : "Vers";
    if (choix == "Carte") {
      AfficheEtiquettesHoraires(m, s, sens);
    } else if (choix == "Fichier") {
      const std::string modes = m.RepertoireTravail + "/NSM000.dat";
      if (EcritFichierNoeudValHoraire(m, s, sens, modes, ModesCheminsHoraires(m))) OuvreEditeurTexte(m, modes);
    }
  } else if (d.Choisie("optCheminVers") || d.Choisie("optCheminDe")) {
    // Whether the cadAPartir frame is visible decides the walk direction and which node list
    // supplies the drawn node.
    if (d.Visible("cadAPartir"))
      TraceChemin(m, TraceCheminHoraireVers, s, d.listeNoeudsDest);
    else
      TraceChemin(m, TraceCheminHoraireDepuis, s, d.listeNoeudsOri);
  } else if (choix == "Fichier") {
    OuvreEditeurTexte(m, chemin);
  } else if (choix == "Carte") {
    OuvreFichierNoeudValeur(m, chemin);
    AfficheValeur1(m);
  }
}

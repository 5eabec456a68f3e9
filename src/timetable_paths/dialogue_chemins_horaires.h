// "Chemins minimaux horaires": one node, one reference time, one direction.
// The reset, the direction change and the calculation decide which
// controls are enabled and shown; the outputs hand the chosen indicator to
// the results dialog's computation and draw or write it.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// The dialog as it opens: no direction, both frames hidden, "Calculer"
// disabled.
void ChargeCheminsHoraires(TModele& m);

// Back to the state with a direction chosen (or with none): options
// cleared and disabled, outputs disabled; "Calculer" enabled only with a
// direction and a node (the blank first entry names none).
void InitialiseBoîteCheminsMinimaux(TModele& m);
void VersOuAPartir(TModele& m);
void RendLaCartoPossible(TModele& m);
void RendLaCartoImpossible(TModele& m);
void MetAJourBoîteZekForCM(TModele& m);

// The events of the form.
void CheminsHoraires_ListeNoeuds_Click(TModele& m, int32_t index);
void CheminsHoraires_HRéférence_Change(TModele& m, const std::string& texte);
void CheminsHoraires_optAPartir_Click(TModele& m);
void CheminsHoraires_optVers_Click(TModele& m);
// An indicator option or a path option: it becomes the chosen one of its
// group.
void CheminsHoraires_Option_Click(TModele& m, const std::string& nom);
void CheminsHoraires_listeNoeudsDest_Change(TModele& m, int32_t index);
void CheminsHoraires_listeNoeudsOri_Change(TModele& m, int32_t index);
void CheminsHoraires_btnCalcul_Click(TModele& m);
void CheminsHoraires_btnCarte_Click(TModele& m);
void CheminsHoraires_btnFichier_Click(TModele& m);
void CheminsHoraires_btnStatistiques_Click(TModele& m);
void CheminsHoraires_btnRedessine_Click(TModele& m);
void CheminsHoraires_btnEfface_Click(TModele& m);
void CheminsHoraires_btnOptions_Click(TModele& m);
void CheminsHoraires_Command1_Click(TModele& m);

// A click on the drawing while the dialog picks nodes: the node becomes the
// second node of the path when a path is asked for and can be drawn, the
// selected node otherwise.
void SelectionneNoeudHoraire(TModele& m, int32_t noeud);

// "CM Horaires...": mouse tools off, picking for this dialog, the dialog
// shown as it was left.
void menCMHoraires_Click(TModele& m);

void InstalleCommandesCheminsHoraires(TModele& m);

// The statistics dialog "Statistiques": opening, the tabs, the value mode of
// the node circles, the arc statistics, the node-value files, time values,
// preview, bitmap and closing. The class controls are in
// classes_statistiques.h, the strips in bandes_statistiques.h.
#pragma once

#include <string>

struct TModele;

// Fills the dialog from the shared state (made at its first use), puts the
// file paths into the captions of the node-value items, shows it without
// waiting and enables "E&xploration...".
void AfficheStatistiques(TModele& m);

// 0 "Noeuds", 1 "Arcs".
void SSTab1_Click(TModele& m, int onglet);
// "Option3D1", "Option3D2", "Multiplication", "DiffAbs" or "DiffRelat".
void OptionNoeuds_Click(TModele& m, const std::string& option);
// 1 ArcVale1, 2 ArcVale2.
void ArcVale_Click(TModele& m, int fichier);
void Command3D4_Click(TModele& m);  // "Différence absolue"
void Command3D5_Click(TModele& m);  // "Différence relative"
void R_Click(TModele& m);           // "Relecture des fichiers"
void Command3D2_Click(TModele& m);  // "Data"
void FusionneFichiers_Click(TModele& m);
// "Données horaires", "hhmm" or "minutes" clicked, the state already set.
void ValHoraires_Click(TModele& m);
// "Aperçu de la carte" or "Affiche les valeurs numériques" clicked.
void CocheApercuCarte_Click(TModele& m);
void Command3D3_Click(TModele& m);  // "BMP"
void btnFermer_Click(TModele& m);
// Double click on the path of node-value file 1 or 2.
void TextFichier_DblClick(TModele& m, int numero);
void CocheClassesDifférences_Click(TModele& m);



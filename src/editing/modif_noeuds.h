// The node editor's handlers: show, create, modify and delete a node of the
// working graph, write the node file, and leave node editing.
#pragma once

#include <optional>
#include <string>

#include "platform/locale_nombres.h"

struct TModele;
struct TEtatModifNoeuds;

// A choice in the list: the node's fields in the boxes (the blank entry
// shows node 1).
void ModifNoeuds_ListeModifiable1_Click(TModele& m, TEtatModifNoeuds& e);
void ModifNoeuds_btnCréerNoeud_Click(TModele& m, TEtatModifNoeuds& e);
void ModifNoeuds_btnModifierNoeud_Click(TModele& m, TEtatModifNoeuds& e);
void ModifNoeuds_btnSupprimerNoeud_Click(TModele& m, TEtatModifNoeuds& e);
// "Enregistrer le fichier".
void ModifNoeuds_Command3D4_Click(TModele& m, TEtatModifNoeuds& e);
void ModifNoeuds_btnHoraires_Click(TModele& m, TEtatModifNoeuds& e);
// "Options".
void ModifNoeuds_Command3D6_Click(TModele& m, TEtatModifNoeuds& e);
// "Quitter".
void ModifNoeuds_Command3D3_Click(TModele& m, TEtatModifNoeuds& e);

// A population typed in the user's locale, taken down to a whole number;
// nothing when the text is not a number.
std::optional<int32_t> LitPopulation(const TLocaleNombres& locale, const std::string& texte);
// The same, with the editor's message when the text is refused (beyond the
// 32-bit population field too).
std::optional<int32_t> LitPopulationSignalee(TModele& m, const std::string& texte);
// Thousands grouped, two decimals, in the user's locale.
std::string TexteStandard(const TLocaleNombres& locale, double valeur);

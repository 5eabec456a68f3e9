// "Réseaux empruntés": the user edits the speed, maximum speed and the two
// flags of each transport mode of the working graph. Changes apply to the
// mode table at once; the speed is also saved in the settings file.
#pragma once

#include <string>

struct TModele;
struct TMode;

// Stores the speed and flags of ModeTrouve into the mode of that name (the
// maximum speed only for the nine "VI" road modes) and writes its speed key.
void EnregistreReseauPartiel(TModele& m, const std::string& nom);

// Handlers of the form.
void ListeRéseauxPartiels_Click(TModele& m);
// False, with a message and nothing stored, when a box does not hold a
// usable number.
bool Valid_Click(TModele& m);
void ResValDéfaut_Click(TModele& m);
void ResOk_Click(TModele& m);
void ResAnnule_Click(TModele& m);
void Reseaux_LectFich_Click(TModele& m);

// Shows the dialog modally with "Lecture" (reload offered) or with "Ok".
void MontreReseaux(TModele& m, bool avecLecture);

// "&Paramètres du graphe...": the dialog with "Lecture"; after "Lecture"
// the graph is read again; the minimal-arc matrix is rebuilt in every case.
// The law 95-115 selections end the same way.
void ModifieReseauxEtRecharge(TModele& m);

void InstalleCommandesReseaux(TModele& m);

// The timetable commands of the menus.
#pragma once

struct TModele;

void InstalleCommandesGrilleHoraire(TModele& m);

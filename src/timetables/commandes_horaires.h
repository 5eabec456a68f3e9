// The timetable commands of the menus.
#pragma once

struct TModele;

void InstalleCommandesHoraires(TModele& m);

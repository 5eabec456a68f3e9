// The developed timetable graph: for every train, direct timetabled arcs
// between stops that are not consecutive, so that a path search rides the
// train from any stop to any later one on one arc.
#pragma once

#include <cstdint>

struct TModele;

// The five rail and bus modes whose legs are joined end to start.
bool EstModeHoraireDeveloppable(const TModele& m, int16_t mode);

// By train runs when a timetabled arc of a developable mode carries a train
// number, else by joining legs that meet end to start at the same minute.
// The direct arcs are built apart and appended all together, never one
// equal to an arc already there; false, with a message and nothing
// appended, when they do not fit in memory.
bool DeveloppeHorairesArcs(TModele& m);
void DeveloppeHorairesParLigne(TModele& m);

// "Développement &horaire": the development, the arc end indices, the
// optimisation made available, the arc count in status panel 2.
void menDéveloppmentHoraire_Click(TModele& m);

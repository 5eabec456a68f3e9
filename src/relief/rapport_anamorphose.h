// The anamorphosis report: for every retained arc of non-zero length, how
// far the anamorphosed drawing is from the wanted length, with a running
// stress (sum of squared errors over sum of squared wanted lengths).
#pragma once

#include <string>

struct TModele;

// Written before the positions replace the node coordinates: it reads
// XAnamorphose, YAnamorphose and the lengths the run set. False, after the
// file-error message, when the file could not be written.
bool EcritRapportAnamorphose(TModele& m, const std::string& chemin, float vmax);

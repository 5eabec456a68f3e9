// The node file and the arc file: fixed columns, Windows-1252, CR LF.
//
// Node file, 99 characters a line:
//   1-50 name | 52-61 code | 63-70 population | 72-79 x km | 81-88 y km | 90-99 z
// Arc file, 94 characters a line as written:
//   1-10 origin code | 12-21 destination code | 23-26 mode | 28-35 length km |
//   37-40 time hhmm | 42-45 departure hhmm | 47-50 arrival hhmm | 52-58 days |
//   60-65 train or line number (the flow of an ordinary arc) | 67-72 capacity |
//   74-83, 85-94 first 10 characters of the end nodes' names
// read beyond: 94-101 and 103-110 two texts, 112-116 a mission number.
//
// The readers fill the copy as read (NoeudsLus, ArcsLus) and leave it as it
// was when the file cannot be read. The writers compose the whole file first
// and refuse it, saying which record and field, when a value does not fit its
// column; the file on disk is replaced only by a complete new one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TModele;

// Keeps at most `max` nodes; `nombre` and NbNoeudsLus receive the count.
// False when the file could not be read (already reported to the user).
bool LitFichierNoeuds(TModele& m, const std::string& chemin, int32_t max, int32_t& nombre);

// Keeps at most max - 1 arcs of the selected modes, derives the missing
// times and lengths, then gives the arcs their node indices in NoeudsLus.
bool LitFichierArcs(TModele& m, const std::string& chemin, int32_t max, int32_t& nombre);

// The message of the readers for lines left out because a number in them is
// not finite or does not fit its field (see CSng, CDbl, CLng, CInt), for
// the other entries that take lines of these files. Nothing when none.
void SignaleLignesIgnorees(TModele& m, const std::vector<int32_t>& horsLimites, const std::string& fichier,
                           const char* titre);

// Node indices of the arcs read, in NoeudsLus. An end takes the node whose
// code equals its own; with duplicated codes the nodes are met in index
// order and the search stops once two codes have matched.
void ImplementeIndicesArcsLus(TModele& m);

// Whether the node file's code column (10 characters) holds the code, as
// the node writers will write it.
bool CodeNoeudTientDansFichier(double code);

// The working nodes as a node file; the second reports progress.
bool SauveFichierNoeuds(TModele& m, const std::string& chemin);
bool EcritFichierNoeudsIntegres(TModele& m, const std::string& chemin);

// The working arcs as an arc file; leaves out the arcs with an end without
// node when EcritArcsConnectes is set.
bool SauveFichierArcs(TModele& m, const std::string& chemin);

// The working arcs as an arc file (every arc); with `description`, the
// first `nombre` steps of ArcsChemin as a path description (Descrip0.dat).
bool EcritFichierArcsIntegres(TModele& m, const std::string& chemin, bool description = false,
                              int32_t nombre = 0);

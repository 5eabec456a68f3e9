// Reading a node file and an arc file into the copy as read, all or nothing.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// At most maxNoeuds nodes and maxArcs arcs. When either file cannot be read
// (the reader has said why) the copy is emptied and what the readers changed
// of the model is put back, so the graph in use stays as it was in every
// respect; the answer is then false.
bool LitGrapheLimite(TModele& m, const std::string& fichierNoeuds, const std::string& fichierArcs, int32_t maxNoeuds,
                     int32_t maxArcs, int32_t& nbNoeuds, int32_t& nbArcs);

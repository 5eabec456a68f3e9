// Reading a node file and an arc file into the copy as read, all or nothing,
// and the removal of a node's arcs that the splices share.
#pragma once

#include <cstdint>
#include <string>

struct TModele;
struct TNoeud;

// At most maxNoeuds nodes and maxArcs arcs. When either file cannot be read
// (the reader has said why) the copy is emptied and what the readers changed
// of the model is put back, so the graph in use stays as it was in every
// respect; the answer is then false.
bool LitGrapheLimite(TModele& m, const std::string& fichierNoeuds, const std::string& fichierArcs, int32_t maxNoeuds,
                     int32_t maxArcs, int32_t& nbNoeuds, int32_t& nbArcs);

// Removes every arc with the code at an end, examining the arcs in index
// order: the last arc fills each gap, so the arc order is not kept.
void RetireArcsDuCode(TModele& m, double code);

// The fields of a node read that an installation keeps: name, population,
// x, y, z and code; the rest is derived later.
void CopieNoeud(TNoeud& n, const TNoeud& lu);

// The path results of a graph that is gone.
#pragma once

struct TModele;

// Empties the path, predecessor and derived matrices: once the nodes have
// changed, their cells would name other nodes, and the commands that read
// them ask for a new path run instead.
void OublieCheminsMinimaux(TModele& m);

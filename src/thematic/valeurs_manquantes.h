// What a value drawing or a class rule needs before it can do anything,
// and the one box that says what is missing, in the words of the drawings
// that already told it ("… : rien n'est tracé.").
#pragma once

#include <string>

struct TModele;

inline const std::string kRienNestTrace = " : rien n'est tracé.";

// False, with the box, when arc-value file 1 holds no record.
bool ValeursArcsPresentes(TModele& m);

// False, with the box, when the node-value files the value mode reads hold
// no record (every mode reads file 1; "Valeur2" and the products and
// differences also file 2), or when no code of file 1 is a node of the
// graph. "Populations" needs no file.
// `suite` ends the box: what the command leaves undone.
bool ValeursNoeudsPresentes(TModele& m, const std::string& cle, const std::string& suite = kRienNestTrace);

// After a node-value file is read into the statistics dialog: when most of
// its codes are no node of the graph in use (the file of another network),
// one box says how many. True when the file fits the graph.
bool SignaleValeursNoeudsEtrangeres(TModele& m);

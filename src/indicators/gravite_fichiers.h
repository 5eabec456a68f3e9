// The six result files of a gravity run: the weighted row sums (SLP), the
// three principal absolute and relative attractions (3AA, 3AR), the sums of
// the attractions received (SAA), the auto-attractions with the total,
// exterior and evasion flows (auto) and the matrix of the flows of persons
// (AP). Each writer reads m.Gravite.Resultats and m.Noeuds. On a stream the
// lines come out as on disk: Windows-1252, each ended by CR LF. On a path
// the file is replaced whole or left as it was; a failure is reported and
// the writer answers false.
#pragma once

#include <ostream>
#include <string>

struct TModele;

// The fields the six files share. Code: the node's code in general number
// form, a text of exactly 6 characters taking one blank in front. Wide
// value: right-aligned in 21 characters, a longer text unchanged. Narrow
// value: right-aligned in 11 characters, a longer text unchanged.
std::string ChampCodeGravite(double code, char separateur);
std::string ChampValeurLarge(const std::string& valeur);
std::string ChampValeurEtroit(const std::string& valeur);

void EcritFichierSLP(const TModele& m, std::ostream& sortie);
void EcritFichier3AA(const TModele& m, std::ostream& sortie);
void EcritFichier3AR(const TModele& m, std::ostream& sortie);
void EcritFichierSAA(const TModele& m, std::ostream& sortie);
void EcritFichierAuto(const TModele& m, std::ostream& sortie);
void EcritFichierAP(const TModele& m, std::ostream& sortie);

bool EcritFichierSLP(TModele& m, const std::string& chemin);
bool EcritFichier3AA(TModele& m, const std::string& chemin);
bool EcritFichier3AR(TModele& m, const std::string& chemin);
bool EcritFichierSAA(TModele& m, const std::string& chemin);
bool EcritFichierAuto(TModele& m, const std::string& chemin);
bool EcritFichierAP(TModele& m, const std::string& chemin);

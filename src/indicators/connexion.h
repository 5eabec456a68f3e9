// The connection indices of every node, each a sum of T(c) = log10(c^c)
// over counts c of the arcs at the node: all of them (general index), those
// of one mode (intra-connection) or of the other modes (inter-connection),
// for every mode present in the graph (multimodal) or for one mode code
// (unimodal). Every working arc counts, whatever its mode's selection. Each
// fills ValeursIndicateur anew.
#pragma once

#include <cstdint>

struct TModele;

void CalculeIndiceConnexion(TModele& m);
void CalculeIndiceIntraConnexionMultimodal(TModele& m);
void CalculeIndiceInterConnexionMultimodal(TModele& m);
void CalculeIndiceIntraConnexionUnimodal(TModele& m, int16_t mode);
void CalculeIndiceInterConnexionUnimodal(TModele& m, int16_t mode);

enum class TGenreConnexion { General, IntraMultimodal, InterMultimodal, IntraUnimodal, InterUnimodal };

// The same by a scan of every arc for every node: the reference of the
// fast forms, bit for bit. `mode` is read by the unimodal kinds only.
void CalculeConnexionSimple(TModele& m, TGenreConnexion genre, int16_t mode);

// log10(c^c) as powers of doubles give it; from 144 on, where c^c no
// longer fits a double, c x log10(c).
double TermeConnexion(double c);

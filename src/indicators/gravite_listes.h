// The value lists of the gravity edition: the attractions of one to three
// chosen nodes as a flow list (ListeFlux, one record per ordered pair), or
// of one chosen node as node values (ValeursIndicateur). "Gen" lists what
// the node generates (pairs (k, i)), "Res" what it receives (pairs (i, k));
// "Rel" gives percentages of the node's total, "HorsAutoAtt" leaves its own
// attraction out of the total and gives its own pair 0, keeping the record.
// A total of 0 gives 0 everywhere, as the 3AR file does.
#pragma once

#include <cstdint>

struct TModele;

// Arc values: k1, k2, k3, 0 where no node is chosen; the a-th chosen node
// fills the records (a - 1) N + 1 to a N.
void RemplisAVAttAbsGen(TModele& m, int32_t k1, int32_t k2, int32_t k3);
void RemplisAVAttAbsGenHorsAutoAtt(TModele& m, int32_t k1, int32_t k2, int32_t k3);
void RemplisAVAttAbsRes(TModele& m, int32_t k1, int32_t k2, int32_t k3);
void RemplisAVAttAbsResHorsAutoAtt(TModele& m, int32_t k1, int32_t k2, int32_t k3);
void RemplisAVAttRelGen(TModele& m, int32_t k1, int32_t k2, int32_t k3);
void RemplisAVAttRelGenHorsAutoAtt(TModele& m, int32_t k1, int32_t k2, int32_t k3);
void RemplisAVAttRelRes(TModele& m, int32_t k1, int32_t k2, int32_t k3);
void RemplisAVAttRelResHorsAutoAtt(TModele& m, int32_t k1, int32_t k2, int32_t k3);

// Node values of one node k.
void RemplisNVAttAbsGen(TModele& m, int32_t k);
void RemplisNVAttAbsGenHorsAutoAtt(TModele& m, int32_t k);
void RemplisNVAttAbsRes(TModele& m, int32_t k);
void RemplisNVAttAbsResHorsAutoAtt(TModele& m, int32_t k);
void RemplisNVAttRelGen(TModele& m, int32_t k);
void RemplisNVAttRelGenHorsAutoAtt(TModele& m, int32_t k);
void RemplisNVAttRelRes(TModele& m, int32_t k);
void RemplisNVAttRelResHorsAutoAtt(TModele& m, int32_t k);

// What every node receives: the column sums, as in the SAA file.
void RemplisNVSomAttAbs(TModele& m);

// Room for the big matrices. Linux grants any allocation and kills the
// program when the pages are touched, so every matrix is weighed against the
// memory the system still has before it is dimensioned.
#pragma once

#include <cstdint>

struct TModele;

// Bytes the system can still give (MemAvailable), or the figure a test
// imposed; 0 when it cannot be read.
std::uint64_t MemoireDisponible(const TModele& m);

// True when `necessaires` bytes fit once `liberes` bytes (the matrices about
// to be dimensioned anew) are given back, keeping a margin for the rest of
// the program.
bool MemoireSuffisante(const TModele& m, std::uint64_t necessaires, std::uint64_t liberes = 0);

// Bytes the program holds in memory now (its resident pages); 0 when they
// cannot be read. An upper bound of what a copy of the model takes.
std::uint64_t MemoireOccupee();

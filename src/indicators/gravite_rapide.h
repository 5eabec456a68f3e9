// The rows of a gravity computation shared among threads. Each row is worked
// whole by one thread, in the same order as the plain loop works it, so the
// results do not depend on how the rows were shared.
#pragma once

#include <cstdint>
#include <functional>

// Threads the loops below use, the caller included.
int NbFilsGravite();

// ligne(i, fil) for i = 1..n, fil being the thread's number (0..NbFilsGravite()
// - 1). Only the calling thread, number 0, calls progression(lignesFaites),
// after each slice it worked. `ligne` must not throw nor talk to the user.
void PourLesLignesGravite(int32_t n, const std::function<void(int32_t i, int fil)>& ligne,
                          const std::function<void(int32_t lignesFaites)>& progression = {});

// tranche(debut, fin) over consecutive slices of 1..n (columns), shared
// among the threads.
void PourLesTranchesGravite(int32_t n, int32_t largeur, const std::function<void(int32_t debut, int32_t fin)>& tranche);

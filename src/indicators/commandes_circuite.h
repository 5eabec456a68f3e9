// The circuity, mean-speed, homogeneity and alpha-index commands.
#pragma once

struct TModele;

void InstalleCommandesCircuite(TModele& m);

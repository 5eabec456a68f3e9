#!/usr/bin/python3
"""Times scipy's Floyd-Warshall on a graph written by `floyd_bench --exporte=DIR`.

    /usr/bin/python3 bench/floyd_scipy.py DIR/graphe_3000.txt   (Debian's python3-scipy)
"""
import sys
import time

import numpy as np
from scipy.sparse import csr_matrix
from scipy.sparse.csgraph import floyd_warshall

de, vers, minutes = np.loadtxt(sys.argv[1], unpack=True)
n = int(max(de.max(), vers.max())) + 1
lignes = np.concatenate([de, vers]).astype(int)
colonnes = np.concatenate([vers, de]).astype(int)
valeurs = np.concatenate([minutes, minutes])
graphe = csr_matrix((valeurs, (lignes, colonnes)), shape=(n, n))
debut = time.perf_counter()
floyd_warshall(graphe, directed=True)
print(f"scipy floyd_warshall, {n} noeuds : {time.perf_counter() - debut:.3f} s")

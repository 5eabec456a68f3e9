#!/usr/bin/env bash
# Fuzzes one target for a while by hand: tests/fuzz/run.sh TARGET SECONDS
# New inputs go to build/fuzz/nouveaux/TARGET; the committed corpus is only
# read. Copy an input worth keeping into tests/fuzz/corpus/TARGET yourself.
# The targets alone: cmake -S tests/fuzz -B build/fuzz -G Ninja
#   -DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS=-O1 -g" && cmake --build build/fuzz
set -euo pipefail
cd "$(dirname "$0")/../.."
cible="${1:?cible : noeuds, arcs, graphe, valeurs_arcs, valeurs_noeuds, parametres, metafichier, texte, ajout_fichier_arcs ou comparaison_reference}"
secondes="${2:-60}"
# The targets of build/test (configured with -DVYR_FUZZ=ON), or of the fuzz
# project built on its own in build/fuzz.
programme="build/test/fuzz/fuzz_${cible}"
[ -x "$programme" ] || programme="build/fuzz/fuzz_${cible}"
[ -x "$programme" ] || { echo "Programme absent : fuzz_${cible} (configurer build/test avec -DVYR_FUZZ=ON, clang installé)"; exit 1; }
mkdir -p "build/fuzz/nouveaux/${cible}"
exec "$programme" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=4096 -artifact_prefix="build/fuzz/" \
  "build/fuzz/nouveaux/${cible}" "tests/fuzz/corpus/${cible}"

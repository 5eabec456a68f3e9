#!/usr/bin/env bash
# Fuzzes one target for a while by hand: tests/fuzz/run.sh TARGET SECONDS
# New inputs go to build/fuzz/nouveaux/TARGET; the committed corpus is only
# read. Copy an input worth keeping into tests/fuzz/corpus/TARGET yourself.
set -euo pipefail
cd "$(dirname "$0")/../.."
cible="${1:?cible : noeuds, arcs, graphe, valeurs_arcs, valeurs_noeuds, parametres, metafichier ou texte}"
secondes="${2:-60}"
programme="build/test/fuzz/fuzz_${cible}"
[ -x "$programme" ] || { echo "Programme absent : $programme (configurer build/test avec -DVYR_FUZZ=ON, clang installé)"; exit 1; }
mkdir -p "build/fuzz/nouveaux/${cible}"
exec "$programme" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=4096 \
  "build/fuzz/nouveaux/${cible}" "tests/fuzz/corpus/${cible}"

#!/bin/sh
# Configures a build as the README's package steps write it, in a scratch
# folder, and checks what it would compile: no benchmark, and the program
# with Debian's hardening flags.
# Usage: verifie_configuration_paquet.sh <source folder>
set -eu
sources=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

ligne=$(grep -m1 '^ *cmake -S \. -B build/paquet ' "$sources/README.md") || echec "le README n'a plus la configuration du paquet"
echo "$ligne"
ligne=$(echo "$ligne" | sed "s|build/paquet|$tmp/paquet|")
(cd "$sources" && eval "$ligne") >"$tmp/cmake.log" 2>&1 || { cat "$tmp/cmake.log" >&2; echec "configuration"; }
commandes=$tmp/paquet/compile_commands.json
[ -f "$commandes" ] || echec "pas de $commandes"
! grep -q '"file": ".*/bench/' "$commandes" || echec "la construction du paquet compile des bancs d'essai : $(grep -o '"file": ".*/bench/[^"]*' "$commandes" | head -3)"
grep '"file": ".*/src/ui/main.cpp"' "$commandes" >/dev/null || echec "main.cpp n'est pas compilé"
# Each source's entry holds its command line on the line before its file.
main=$(grep -B1 '"file": ".*/src/ui/main.cpp"' "$commandes" | head -n1)
for option in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Werror=format-security; do
  echo "$main" | grep -q -- " $option " || echec "main.cpp compilé sans $option : $main"
done
edition=$(grep -A3 '^build vyrzek:' "$tmp/paquet/build.ninja" | grep 'LINK_FLAGS' || true)
for option in -Wl,-z,relro -Wl,-z,now; do
  echo "$edition" | grep -q -- "$option" || echec "programme lié sans $option : $edition"
done
echo "configuration du paquet vérifiée"

#!/bin/sh
# Configures a build as the README's package steps write it, in a scratch
# folder, with a maintainer named, and checks what it would compile (no
# benchmark, and the program with Debian's hardening flags), the changelog
# signed by that maintainer, and the date stamped on what the build makes:
# the last commit's, SOURCE_DATE_EPOCH's or the changelog's.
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
mainteneur='Zoé Essai <zoe.essai@example.net>'
(cd "$sources" && eval "env -u SOURCE_DATE_EPOCH $ligne -DVYR_MAINTENEUR=\"\$mainteneur\"") >"$tmp/cmake.log" 2>&1 ||
  { cat "$tmp/cmake.log" >&2; echec "configuration"; }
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

# The changelog's entry signed by the maintainer named, at the release's
# own date whoever builds it.
changelog=$tmp/paquet/compresses/changelog
[ "$(dpkg-parsechangelog -l "$changelog" -S Maintainer)" = "$mainteneur" ] ||
  echec "changelog signé par « $(dpkg-parsechangelog -l "$changelog" -S Maintainer) », pas par « $mainteneur »"
signature() { grep -m1 '^ -- ' "$1" | sed 's/.*  //'; }
[ "$(signature "$changelog")" = "$(signature "$sources/packaging/changelog")" ] ||
  echec "changelog daté du $(signature "$changelog")"

# The date the icons and the package's files carry.
date_configuree=$(sed -n 's/^set(CPACK_VYR_DATE_SOURCE "\([0-9]*\)")$/\1/p' "$tmp/paquet/CPackConfig.cmake")
if command -v git >/dev/null && [ "$(git -C "$sources" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$sources" && pwd -P)" ]; then
  commit=$(git -C "$sources" log -1 --format=%ct)
  [ "$date_configuree" = "$commit" ] || echec "date des sources « $date_configuree », pas celle du dernier commit ($commit)"
fi
# The date alone, from a copy of the tree's changelog: no git history there.
date_changelog=$(date -u -d "$(signature "$sources/packaging/changelog")" +%s)
mkdir -p "$tmp/sans_git/packaging"
cp "$sources/packaging/changelog" "$tmp/sans_git/packaging/"
# The same, unpacked inside a repository of its own history.
mkdir -p "$tmp/depot/arbre/packaging"
cp "$sources/packaging/changelog" "$tmp/depot/arbre/packaging/"
if command -v git >/dev/null; then
  git init -q "$tmp/depot"
  git -C "$tmp/depot" -c user.name=Essai -c user.email=essai@example.net commit -q --allow-empty -m essai
fi
mkdir -p "$tmp/sans_date/packaging"
sed '/^ -- /d' "$sources/packaging/changelog" >"$tmp/sans_date/packaging/changelog"
# SOURCE_DATE_EPOCH, the tree, the date found or the message, and why.
while IFS='|' read -r epoque arbre attendu raison; do
  if [ "$epoque" = - ]; then
    trouve=$(env -u SOURCE_DATE_EPOCH cmake -DSOURCE_DIR="$arbre" -P "$sources/cmake/date_source.cmake" 2>&1) || true
  else
    trouve=$(SOURCE_DATE_EPOCH=$epoque cmake -DSOURCE_DIR="$arbre" -P "$sources/cmake/date_source.cmake" 2>&1) || true
  fi
  trouve=$(echo "$trouve" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//; s/^CMake Error at .* (message): //; s/ Call Stack .*//')
  [ "$trouve" = "$attendu" ] || echec "$raison : « $trouve », attendu « $attendu »"
done <<FIN
1700000000|$sources|1700000000 (SOURCE_DATE_EPOCH)|le constructeur fixe la date
-|$tmp/sans_git|$date_changelog (changelog)|sans historique git, la date de la version
1700000000|$tmp/sans_git|1700000000 (SOURCE_DATE_EPOCH)|SOURCE_DATE_EPOCH passe avant le changelog
-|$tmp/depot/arbre|$date_changelog (changelog)|le dernier commit d'un dépôt qui l'englobe n'est pas le sien
hier|$sources|SOURCE_DATE_EPOCH doit être un nombre de secondes depuis 1970, pas « hier ».|une date illisible est refusée
-|$tmp/sans_date|La date de la dernière entrée de packaging/changelog (« ») est illisible.|sans date, pas de jour pris au hasard
FIN
echo "configuration du paquet vérifiée"

#!/bin/sh
# Installs the build into a scratch DESTDIR, checks the layout, the menu
# entry, the software centres' description, the manual page, the copyright
# and the changelog, asks the program its version and usage without a
# display, then starts it once as a user with a fresh home folder, the
# installation read-only: it must load the bundled network, change an option
# and quit without a single box, its settings landing in ~/.config/vyrzek,
# its icon's images dated from the sources.
# Usage: verifie_installation.sh <build folder> <pilot library> <source folder> <version>
# Exit 77 (skipped) where the system lets no test make the installation
# read-only for root.
set -eu
construction=$1
pilote=$2
sources=$3
version=$4
prefixe=/usr/local

tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

dest=$tmp/dest
DESTDIR=$dest cmake --install "$construction" --prefix $prefixe >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; echec "cmake --install"; }
racine=$dest$prefixe

# ---- The layout ---------------------------------------------------------
metainfo=share/metainfo/org.example.vyrzek.metainfo.xml
for f in bin/vyrzek share/applications/vyrzek.desktop share/icons/hicolor/scalable/apps/vyrzek.svg \
  share/icons/hicolor/256x256/apps/vyrzek.png share/doc/vyrzek/README.md share/doc/vyrzek/copyright \
  share/doc/vyrzek/changelog.gz share/man/man1/vyrzek.1.gz $metainfo; do
  [ -f "$racine/$f" ] || echec "$prefixe/$f n'est pas installé"
done
[ -x "$racine/bin/vyrzek" ] || echec "le programme n'est pas exécutable"
# Nothing outside the prefix.
[ "$(ls -A "$dest")" = usr ] && [ "$(ls -A "$dest/usr")" = local ] || echec "hors du préfixe : $(ls -AR "$dest" | head)"
# The data sets as the source tree holds them, without their generators.
diff -r -x tools -x reptrav -x .gitattributes "$sources/data" "$racine/share/vyrzek/data" || echec "données installées différentes"
desktop-file-validate "$racine/share/applications/vyrzek.desktop" || echec "entrée de menu refusée"
grep -qx 'Exec=vyrzek' "$racine/share/applications/vyrzek.desktop" || echec "Exec ne lance pas vyrzek"
grep -qx 'Icon=vyrzek' "$racine/share/applications/vyrzek.desktop" || echec "Icon ne nomme pas l'icône"
appstreamcli validate --no-net "$racine/$metainfo" || echec "description AppStream refusée"
grep -qx '  <launchable type="desktop-id">vyrzek.desktop</launchable>' "$racine/$metainfo" ||
  echec "la description AppStream ne lance pas l'entrée de menu"
grep -q "<release version=\"$version\"" "$racine/$metainfo" || echec "pas de version $version dans $metainfo"

# The copyright file in Debian's machine-readable form, its licence
# pointing to the text Debian keeps.
head -n1 "$racine/share/doc/vyrzek/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' || echec "copyright : pas de Format"
grep -qx 'License: GPL-3.0-or-later' "$racine/share/doc/vyrzek/copyright" || echec "copyright : pas de licence GPL-3.0-or-later"
grep -q '"/usr/share/common-licenses/GPL-3"' "$racine/share/doc/vyrzek/copyright" || echec "copyright : pas de renvoi au texte de la licence"
# The changelog and the manual page compressed at the highest level with no
# name nor date (flags and time of the gzip header all zero), and both at
# the program's version.
for f in share/doc/vyrzek/changelog.gz share/man/man1/vyrzek.1.gz; do
  gzip -t "$racine/$f" || echec "$f n'est pas un gzip"
  [ "$(od -An -tx1 -j3 -N5 "$racine/$f" | tr -d ' \n')" = 0000000000 ] || echec "$f garde un nom ou une date"
  [ "$(od -An -tx1 -j8 -N1 "$racine/$f" | tr -d ' \n')" = 02 ] || echec "$f n'est pas compressé au plus fort"
done
gzip -dc "$racine/share/doc/vyrzek/changelog.gz" >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version" ] || echec "changelog : la dernière version n'est pas $version"
gzip -dc "$racine/share/man/man1/vyrzek.1.gz" | head -n1 | grep -q "^\.TH VYRZEK 1 .*\"VYRZEK $version\"" ||
  echec "page de manuel : pas d'en-tête .TH VYRZEK 1 à la version $version"

# --version, --help and an unknown option answered on the terminal, with no
# display to open; a start with none says so in one line, with the status
# the manual page gives, instead of aborting inside Qt.
sans_ecran() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$racine/bin/vyrzek" "$@" >"$tmp/sortie" 2>"$tmp/erreur"; }
sans_ecran --version || echec "--version a fini par le code $?"
[ "$(head -n1 "$tmp/sortie")" = "VYRZEK $version" ] && grep -q '^Licence GPLv3+ ' "$tmp/sortie" && [ ! -s "$tmp/erreur" ] || echec "--version : $(cat "$tmp/sortie" "$tmp/erreur")"
sans_ecran --help || echec "--help a fini par le code $?"
head -n1 "$tmp/sortie" | grep -q '^Usage : vyrzek ' && [ ! -s "$tmp/erreur" ] || echec "--help : $(cat "$tmp/sortie" "$tmp/erreur")"
etat=0
sans_ecran --inconnue || etat=$?
[ $etat -ne 0 ] && [ ! -s "$tmp/sortie" ] && [ "$(wc -l <"$tmp/erreur")" -eq 1 ] ||
  echec "option inconnue : code $etat, $(cat "$tmp/sortie" "$tmp/erreur")"
etat=0
sans_ecran || etat=$?
[ $etat -eq 1 ] && [ ! -s "$tmp/sortie" ] && [ "$(wc -l <"$tmp/erreur")" -eq 1 ] && grep -q 'xvfb-run' "$tmp/erreur" ||
  echec "sans écran : code $etat, $(cat "$tmp/sortie" "$tmp/erreur")"

# A PNG of 256 by 256: the signature, then the width and height of IHDR.
entete=$(od -An -tx1 -N24 "$racine/share/icons/hicolor/256x256/apps/vyrzek.png" | tr -d ' \n')
[ "$entete" = "89504e470d0a1a0a0000000d494844520000010000000100" ] || echec "icône PNG : $entete"

# ---- The installed program, read-only, for a new user --------------------
maison=$tmp/maison
journal=$tmp/journal
mkdir "$maison"
: >"$journal"
touch "$tmp/avant"
asan=${ASAN_OPTIONS:-}
# A preloaded library comes before the sanitizer's runtime.
asan="${asan:+$asan:}verify_asan_link_order=0"
set -- env -u XDG_CONFIG_HOME HOME="$maison" QT_QPA_PLATFORM=offscreen VYR_PILOTE_JOURNAL="$journal" \
  LD_PRELOAD="$pilote" ASAN_OPTIONS="$asan" "$racine/bin/vyrzek"
etat=0
if [ "$(id -u)" -eq 0 ]; then
  # Root writes whatever the mode bits say: the installation is mounted
  # read-only in a mount namespace of the test's own.
  unshare -m --propagation private true 2>/dev/null || {
    echo "ignoré : ce système ne laisse pas le test monter l'installation en lecture seule"
    exit 77
  }
  unshare -m --propagation private sh -c '
    d=$1; shift
    mount --bind "$d" "$d" && mount -o remount,bind,ro "$d" || exit 77
    if touch "$d/essai" 2>/dev/null; then exit 78; fi
    exec "$@"' sh "$dest" "$@" || etat=$?
else
  chmod -R a-w "$dest"
  "$@" || etat=$?
fi
[ $etat -ne 77 ] || { echo "ignoré : le montage en lecture seule est refusé"; exit 77; }
[ $etat -ne 78 ] || echec "l'installation est restée inscriptible"
cat "$journal"
[ $etat -eq 0 ] || echec "le programme a fini par le code $etat"
! grep -q '^fenêtre' "$journal" || echec "le programme a montré une fenêtre"
grep -q "^réseau: [0-9][0-9]* noeuds ($prefixe/share/vyrzek/data/noeuds/n157eu.dat)" "$journal" ||
  grep -q "^réseau: [0-9][0-9]* noeuds ($racine/share/vyrzek/data/noeuds/n157eu.dat)" "$journal" ||
  echec "le réseau fourni n'est pas chargé"
grep -qx 'option: Distance cochée' "$journal" || echec "l'option n'a pas changé"
# The program's own icon, in every size drawn, on the main window and the dialogs.
grep -qx 'icône fenêtre: 16 32 48 64 128 256' "$journal" || echec "la fenêtre n'a pas l'icône du programme"
grep -qx 'icône dialogue: 16 32 48 64 128 256' "$journal" || echec "le dialogue n'a pas l'icône du programme"
# Its images dated from the sources, as the build was configured, not from
# the time they were drawn: the same sources give the same program.
date_sources=$(sed -n 's/^set(CPACK_VYR_DATE_SOURCE "\([0-9]*\)")$/\1/p' "$construction/CPackConfig.cmake")
grep -qx "dates des icônes: $date_sources" "$journal" || echec "les icônes ne sont pas datées des sources ($date_sources)"
grep -qx 'fermeture' "$journal" || echec "le programme n'a pas été fermé"
ini=$maison/.config/vyrzek/vyrzek.ini
[ -f "$ini" ] || echec "pas de réglages dans ~/.config/vyrzek"
grep -q '^Valuation=Distance' "$ini" || echec "l'option n'est pas enregistrée"
[ -d "$maison/vyrzek/reptrav" ] || echec "pas de dossier de résultats ~/vyrzek/reptrav"
[ -z "$(find "$dest" -newer "$tmp/avant")" ] || echec "écrit dans l'installation : $(find "$dest" -newer "$tmp/avant")"
echo "installation vérifiée"

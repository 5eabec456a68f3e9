#!/bin/sh
# Packs a Release build of the program as a Debian package and checks it:
# its name and version, its summary in English, the files it installs,
# dependencies that name the Qt libraries the program links, as
# dpkg-shlibdeps found them, a changelog signed by the package's
# maintainer, a program built with Debian's hardening, and every date in it
# the sources', so that packing the same build again gives the same bytes.
# Usage: verifie_paquet.sh <Release build folder> <version>
set -eu
construction=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

# The program is built; the icon drawn from the SVG and the compressed
# changelog and manual page may not be yet.
cmake --build "$construction" --target icone_png fichiers_compresses >/dev/null || echec "icône, changelog ou page de manuel"
(cd "$construction" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; echec "cpack"; }
deb=$tmp/vyrzek_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || echec "pas de $(basename "$deb") : $(ls "$tmp")"
dpkg-deb -I "$deb"
champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = vyrzek ] || echec "nom du paquet"
[ "$(champ Version)" = "$version" ] || echec "version $(champ Version)"
depends=$(champ Depends)
noms=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for paquet in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6charts6 qt6-qpa-plugins; do
  echo "$noms" | grep -Fqx "$paquet" || echec "Depends sans $paquet : $depends"
done
# Debian's descriptions are in English, the one-line summary first: no
# letter outside ASCII, no final full stop; the text says the program
# itself speaks French.
resume=$(champ Description | head -n1)
! printf '%s' "$resume" | LC_ALL=C grep -q '[^ -~]' && [ "${resume%.}" = "$resume" ] || echec "résumé : $resume"
champ Description | grep -q 'in French' || echec "la description ne dit pas que le programme est en français"
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/contenu"
for f in ./usr/bin/vyrzek ./usr/share/applications/vyrzek.desktop ./usr/share/icons/hicolor/scalable/apps/vyrzek.svg \
  ./usr/share/icons/hicolor/256x256/apps/vyrzek.png ./usr/share/doc/vyrzek/README.md \
  ./usr/share/doc/vyrzek/copyright ./usr/share/doc/vyrzek/changelog.gz ./usr/share/man/man1/vyrzek.1.gz \
  ./usr/share/metainfo/org.example.vyrzek.metainfo.xml \
  ./usr/share/vyrzek/data/noeuds/n157eu.dat ./usr/share/vyrzek/data/arcs/a157eu01.dat; do
  grep -qx "$f" "$tmp/contenu" || echec "$f n'est pas dans le paquet"
done
! grep -v '^\./usr/' "$tmp/contenu" | grep -qv '^\./$' || echec "hors de /usr : $(grep -v '^\./usr/' "$tmp/contenu")"
# Hardened as Debian builds its packages: position independent, full RELRO
# (read-only after relocation, every symbol bound at start) and stack
# protector. Fortified calls are not looked for here: clang replaces by the
# plain call every one it proves safe, and this build's leaves none, so the
# flag itself is checked where the README's build is configured.
dpkg-deb -x "$deb" "$tmp/racine"
programme=$tmp/racine/usr/bin/vyrzek
readelf -hW "$programme" | grep -Eq 'Type: +DYN' || echec "programme non PIE"
readelf -lW "$programme" | grep -q GNU_RELRO || echec "programme sans RELRO"
readelf -dW "$programme" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' || echec "programme sans liaison immédiate (bindnow)"
readelf --dyn-syms -W "$programme" | grep -q ' __stack_chk_fail' || echec "programme sans protection de la pile"
gzip -dc "$tmp/racine/usr/share/doc/vyrzek/changelog.gz" >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Maintainer)" = "$(champ Maintainer)" ] ||
  echec "changelog signé par « $(dpkg-parsechangelog -l "$tmp/changelog" -S Maintainer) », paquet maintenu par « $(champ Maintainer) »"

# Every file, folder and member of the package dated from the sources, as
# the build was configured; packed again a second later, the package comes
# out the same, byte for byte.
date_sources=$(sed -n 's/^set(CPACK_VYR_DATE_SOURCE "\([0-9]*\)")$/\1/p' "$construction/CPackConfig.cmake")
[ -n "$date_sources" ] || echec "pas de date des sources dans $construction/CPackConfig.cmake"
attendue=$(TZ=UTC date -d "@$date_sources" '+%Y-%m-%d %H:%M:%S')
dates=$( (dpkg-deb --fsys-tarfile "$deb"; dpkg-deb --ctrl-tarfile "$deb") | TZ=UTC tar -itv --full-time -f - | awk '{print $4 " " $5}' | sort -u)
[ "$dates" = "$attendue" ] || echec "dates dans le paquet : $(echo $dates), attendue : $attendue"
sleep 1
(cd "$construction" && cpack -G DEB -B "$tmp/encore" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; echec "cpack, la seconde fois"; }
cmp "$deb" "$tmp/encore/$(basename "$deb")" || echec "le même programme empaqueté deux fois donne deux paquets différents"
echo "paquet vérifié : $(basename "$deb"), $(du -k "$deb" | cut -f1) Kio"

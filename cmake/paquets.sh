# Installs the Debian packages the build needs, only those missing.
# Sourced by ./run and ./test.
# file and dpkg-dev (dpkg-buildflags, dpkg-shlibdeps) serve the package's
# build, which a minimal system lacks.
VYR_PAQUETS="build-essential locales cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libbenchmark-dev librsvg2-bin xvfb xauth file dpkg-dev"
installe_paquets() {
  local manquants=""
  for p in $VYR_PAQUETS "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || manquants="$manquants $p"
  done
  if [ -n "$manquants" ]; then
    echo "Installation de :$manquants"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $manquants
  fi
}

# Generates a locale when the system lacks it (Debian's locale-gen, from
# /etc/locale.gen). The tests read numbers under French settings.
genere_locale() {
  local nom="$1" court
  court="$(echo "$1" | sed 's/UTF-8/utf8/')"
  locale -a 2>/dev/null | grep -qx "$court" && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Génération de la locale $nom"
  $sudo sed -i "s/^# *\($nom UTF-8\)/\1/" /etc/locale.gen
  grep -q "^$nom UTF-8" /etc/locale.gen || echo "$nom UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}

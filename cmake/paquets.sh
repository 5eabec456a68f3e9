# Installs the Debian packages the build needs, only those missing.
# Sourced by ./run and ./test.
VYR_PAQUETS="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth"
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

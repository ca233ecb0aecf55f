# Installs with apt-get the Debian packages the program needs, where missing.
# Sourced by run.sh and test.sh.
quenlo_packages="build-essential cmake ninja-build pkg-config qt6-base-dev libsqlcipher-dev libzip-dev libssl-dev
 libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2
 locales-all"

quenlo_install_missing() {
  local missing=""
  for p in $quenlo_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q $missing >/dev/null 2>&1 || { apt-get update -q >/dev/null && apt-get install -y -q $missing; }
}

quenlo_configure() {
  cmake -S "$quenlo_root" -B "$quenlo_root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

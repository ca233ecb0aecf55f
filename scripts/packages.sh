# Installs with apt-get the Debian packages the program needs, where missing.
# Sourced by run.sh and test.sh.
quenlo_packages="build-essential cmake ninja-build pkg-config qt6-base-dev libsqlcipher-dev libzip-dev libssl-dev
 libgtest-dev libgmock-dev libbenchmark-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-liberation2
 locales-all fonts-wine fontconfig xvfb xdotool openbox"

# xvfb and xdotool give a test a real X display and its own clicks; openbox a
# window manager on it, which decides which window takes the keyboard.
# fonts-wine keeps its fonts ("Tahoma", "MS Sans Serif") in wine's own folder;
# fontconfig is told of it so that the desktop's word processor lays documents
# out in the Tahoma they are designed in.
# The system's configuration when it may be written, else the user's.
quenlo_fonts_visible() {
  [ -d /usr/share/wine/fonts ] || return 0
  local conf=/etc/fonts/conf.d/60-quenlo-wine-fonts.conf
  [ -w /etc/fonts/conf.d ] || conf="${XDG_CONFIG_HOME:-$HOME/.config}/fontconfig/conf.d/60-quenlo-wine-fonts.conf"
  [ -f "$conf" ] && return 0
  mkdir -p "$(dirname "$conf")" 2>/dev/null || return 0
  printf '%s\n' '<?xml version="1.0"?>' '<!DOCTYPE fontconfig SYSTEM "fonts.dtd">' \
    '<fontconfig><dir>/usr/share/wine/fonts</dir></fontconfig>' > "$conf" 2>/dev/null || return 0
  fc-cache -f >/dev/null 2>&1 || true
}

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

# A warning stops the build only under QUENLO_WARNINGS_AS_ERRORS=1 (CI), so that a
# school's newer compiler, warning of something new, still builds. Given at every
# configure: the build folder keeps neither CI's choice nor the README's.
quenlo_configure() {
  local as_errors=OFF
  if [ "${QUENLO_WARNINGS_AS_ERRORS:-}" = 1 ]; then as_errors=ON; fi
  cmake -S "$quenlo_root" -B "$quenlo_root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=$as_errors >/dev/null
}

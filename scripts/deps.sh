# Sourced by run.sh and test.sh: makes sure every Debian package the build
# needs is present. As root it installs what is missing with apt-get;
# otherwise it names the packages and stops.

zurerur_packages=(
  cmake pkg-config g++ clang clang-format libclang-rt-14-dev make
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libncurses-dev libvterm-dev libutf8proc-dev
  nlohmann-json3-dev
  scowl
  nodejs npm
  tmux git
  man-db groff-base dpkg-dev file lintian
)

zurerur_missing_packages() {
  local p
  for p in "${zurerur_packages[@]}"; do
    # Node.js packages from other sources bring their own npm, which Debian's
    # npm package would conflict with.
    [ "$p" = npm ] && command -v npm >/dev/null && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || printf '%s\n' "$p"
  done
}

zurerur_require_packages() {
  local missing
  mapfile -t missing < <(zurerur_missing_packages)
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null ||
      { echo "apt-get could not install: ${missing[*]}" >&2; exit 1; }
  else
    echo "Missing Debian packages. Install them first, as root:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

zurerur_jobs() {
  nproc 2>/dev/null || echo 2
}

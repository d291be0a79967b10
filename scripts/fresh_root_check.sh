#!/usr/bin/env bash
# Checks the README's promise on a machine with nothing on it: makes a minimal
# Debian root (debootstrap --variant=minbase) from this machine's own apt
# source, puts clean clones of the repository's committed HEAD into it, and
# runs there, as root, ./test.sh in one to its verdict, and ./run.sh in
# another, in tmux, up to the program's desktop, which it leaves with Alt-X;
# then the rhyme lookup that run.sh built must answer.
# Run it, as root, whenever a dependency changes (scripts/deps.sh, a
# find_package or find_program, a tool a test runs).
#
# Usage: scripts/fresh_root_check.sh [--keep]
# The root and the logs go into a new folder under /var/tmp; it is removed
# after a run that passed, and kept after one that failed (or with --keep).
# Of the host only the certificate authorities go in, where the network needs
# its own for npm: npm's cafile and /usr/local/share/ca-certificates.
# ZURERUR_FUZZ_SECONDS is passed on to test.sh.
# Its last line is test.sh's verdict with the check of run.sh counted as one
# more test, "N passed, N failed"; the exit status is non-zero when
# anything failed.
set -euo pipefail

suite=bookworm
keep=no
case "${1:-}" in
  --keep) keep=yes ;;
  "") ;;
  *) echo "usage: $0 [--keep]" >&2; exit 2 ;;
esac

passed=0
failed=0
finished=no
# A step that cannot go on counts as one failure and ends the check.
fail() {
  echo "fresh_root_check.sh: $*" >&2
  failed=$((failed + 1))
  finished=yes
  [ -n "${work:-}" ] || echo "$passed passed, $failed failed"
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "needs root, for debootstrap and chroot (and apt-get install debootstrap where it is missing)"
if ! command -v debootstrap >/dev/null; then
  echo "Installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null ||
    fail "apt-get could not install debootstrap"
fi

# The first source of the suite in this machine's apt lists, one-line or
# deb822 form alike.
apt_mirror() {
  local list
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    sed -n -E "s/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+$suite([[:space:]].*)?$/\2/p" "$list"
  done
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    awk -v suite="$suite" '
      function flush() {
        if (!done && enabled != "no" && (" " types " ") ~ / deb / && (" " suites " ") ~ (" " suite " ") && uris != "") {
          split(uris, u, " "); print u[1]; done = 1
        }
        types = uris = suites = enabled = ""
      }
      /^#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      { field = tolower($1); sub(/^[^:]*:[[:space:]]*/, "") }
      field == "types:" { types = $0 }
      field == "uris:" { uris = $0 }
      field == "suites:" { suites = $0 }
      field == "enabled:" { enabled = tolower($0) }
      END { flush() }' "$list"
  done
}
mirror=$(apt_mirror | head -n 1)
[ -n "$mirror" ] || fail "no apt source of $suite in /etc/apt/sources.list or /etc/apt/sources.list.d/"

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
head=$(git -C "$repo" rev-parse HEAD)
work=$(mktemp -d /var/tmp/zurerur-fresh-root.XXXXXX)
root=$work/root
test_clone=/root/zurerur
run_clone=/root/zurerur-run
socket=/tmp/fresh-root-check.tmux
mounts=(proc dev/pts dev/shm)

# Every process whose root is the new one was started by this script; they
# hold its mounts, so they end before the mounts go.
end_processes_in_root() {
  local signal p pids
  for signal in TERM KILL; do
    pids=()
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && pids+=("${p#/proc/}")
    done
    [ ${#pids[@]} -eq 0 ] && return 0
    kill "-$signal" "${pids[@]}" 2>/dev/null || true
    sleep 1
  done
}

unmount_all() {
  local i m
  end_processes_in_root
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    m=$root/${mounts[i]}
    mountpoint -q "$m" || continue
    umount "$m" 2>/dev/null || umount --lazy "$m" || echo "fresh_root_check.sh: could not unmount $m" >&2
  done
}

mounted_any() {
  local m
  for m in "${mounts[@]}"; do mountpoint -q "$root/$m" && return 0; done
  return 1
}

# Runs on every way out, so that the mounts never outlive the script; the
# verdict is the last line.
finish() {
  if [ "$finished" = no ]; then
    echo "fresh_root_check.sh: stopped before the end" >&2
    failed=$((failed + 1))
  fi
  unmount_all
  if [ "$keep" = no ] && [ "$failed" -eq 0 ] && ! mounted_any; then
    rm -rf --one-file-system "$work"
  else
    echo "fresh_root_check.sh: the root and the logs are in $work" >&2
  fi
  echo "$passed passed, $failed failed"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${ZURERUR_FUZZ_SECONDS:+ZURERUR_FUZZ_SECONDS=$ZURERUR_FUZZ_SECONDS} "$@"
}

echo "== a minimal $suite root from $mirror in $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap failed; see $work/debootstrap.log"; }

mount -t proc proc "$root/proc"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"

# The network's own certificate authorities: npm's cafile, pointed at from
# root's npmrc, and the local ones, which the root's own bundle takes in when
# its ca-certificates package is installed.
npm_cafile=$(npm config get cafile 2>/dev/null || true)
if [ -f "$npm_cafile" ]; then
  mkdir -p "$root/etc/ssl"
  cp "$npm_cafile" "$root/etc/ssl/npm-cafile.pem"
  echo "cafile=/etc/ssl/npm-cafile.pem" >"$root/root/.npmrc"
fi
if compgen -G '/usr/local/share/ca-certificates/*' >/dev/null; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi

echo "== clean clones of $head"
for clone in "$test_clone" "$run_clone"; do
  git clone --quiet --no-hardlinks --no-checkout "$repo" "$root$clone"
  git -C "$root$clone" checkout --quiet --detach "$head"
  git -C "$root$clone" remote remove origin
done

echo "== ./test.sh"
in_root /bin/bash -c "cd $test_clone && ./test.sh" 2>&1 | tee "$work/test.log" || true
test_verdict=$(tail -n 1 "$work/test.log")
if [[ $test_verdict =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
  passed=${BASH_REMATCH[1]}
  failed=${BASH_REMATCH[2]}
else
  echo "fresh_root_check.sh: test.sh ended without its verdict" >&2
  failed=1
fi

echo "== ./run.sh to its first screen, in a clone of its own"
screen_log=$work/run-screen.txt
tmux_in_root() { in_root tmux -S "$socket" "$@"; }
pane_text() { tmux_in_root capture-pane -p -t check 2>/dev/null || true; }
# Polls the pane until it shows the text, at most SECONDS.
wait_for_text() {
  local text=$1 seconds=$2 t
  for ((t = 0; t < seconds * 2; t++)); do
    pane_text | grep -qF -- "$text" && return 0
    sleep 0.5
  done
  return 1
}
first_screen() {
  [ -x "$root/usr/bin/tmux" ] || { echo "tmux is not in the root" >"$screen_log"; return 1; }
  tmux_in_root -f /dev/null new-session -d -s check -x 80 -y 25 "cd $run_clone && ./run.sh" \; \
    set-option -t check remain-on-exit on || return 1
  # run.sh builds first.
  wait_for_text "Tavin Zurerur Dictionary" 1200 || return 1
  tmux_in_root send-keys -t check Enter
  wait_for_text "F10 Menu" 30 || return 1
  pane_text >"$screen_log"
  head -n 1 "$screen_log" | grep -qE '^ +File +Edit +Search +Rhyme +Windows' || return 1
  tmux_in_root send-keys -t check M-x
  local t ended=no
  for ((t = 0; t < 20; t++)); do
    [ "$(tmux_in_root display-message -p -t check '#{pane_dead} #{pane_dead_status}')" = "1 0" ] && ended=yes && break
    sleep 0.5
  done
  [ $ended = yes ] || { echo "Alt-X did not end the program with status 0" >>"$screen_log"; return 1; }
  # The README: after run.sh, build/tools/rhyme/rhyme looks a word up.
  in_root /bin/bash -c "cd $run_clone && build/tools/rhyme/rhyme date" 2>&1 | grep -x fate >/dev/null ||
    { echo "build/tools/rhyme/rhyme date did not list fate" >>"$screen_log"; return 1; }
}
if first_screen; then
  passed=$((passed + 1))
  echo "run.sh showed the desktop, Alt-X ended it, and its rhyme lookup answered"
else
  [ -s "$screen_log" ] || pane_text >"$screen_log"
  echo "fresh_root_check.sh: run.sh did not come to the desktop; the screen, in $screen_log:" >&2
  cat "$screen_log" >&2
  failed=$((failed + 1))
fi
tmux_in_root kill-server 2>/dev/null || true

finished=yes
[ "$failed" -eq 0 ]

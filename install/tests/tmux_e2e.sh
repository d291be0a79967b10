#!/usr/bin/env bash
# End-to-end runs of the installer in tmux, reading its screens as a user sees
# them and checking what lands on disk.
#
#   tmux_e2e.sh installer <Install binary> <folder of the documents>
#       a distribution made of the documents, a stand-in program and sample
#       data: installs at 80x25 and at 60x20, and stops one run with Ctrl-C
#   tmux_e2e.sh dist <dist folder>
#       the real distribution: installs it, then starts the installed program
#       through the shell launcher and waits for its title screen
set -euo pipefail

mode=$1
work=$(mktemp -d)
sock=
servers=0
cleanup() {
  local s
  for s in "$work"/tmux.*.sock; do tmux -S "$s" kill-server 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; echo "--- screen:"; screen || true; exit 1; }
t() { tmux -S "$sock" "$@"; }
screen() { t capture-pane -p -t run; }
colours() { t capture-pane -p -e -t run; }
row() { screen | sed -n "${1}p"; }
expect_row() { [[ "$(row "$1")" == "$2" ]] || fail "row $1 is '$(row "$1")', expected '$2'"; }
wait_for() {
  local deadline=$((SECONDS + ${2:-15}))
  until screen | grep -qF -- "$1"; do
    ((SECONDS < deadline)) || fail "timed out waiting for: $1"
    sleep 0.1
  done
}
keys() { t send-keys -t run "$@"; sleep 0.2; }

# Starts `command` in a fresh tmux session named run, of the given size, in
# `dir`; the exit status lands in $work/status, the terminal's mode after it
# in $work/stty. Each session has a server and socket of its own: a server
# whose last session ends exits in its own time, and a new session on its
# socket could go down with it.
start() {
  local columns=$1 lines=$2 dir=$3 command=$4
  [[ -z $sock ]] || t kill-server 2>/dev/null || true
  servers=$((servers + 1))
  sock=$work/tmux.$servers.sock
  rm -f "$work/status" "$work/stty"
  t new-session -d -s run -x "$columns" -y "$lines" -c "$dir" \
    "$command; s=\$?; stty -a > '$work/stty'; echo \$s > '$work/status'; sleep 600"
}
# Waits for the end of the command with the given status, which must have
# given the terminal back with its echo on.
wait_status() {
  local deadline=$((SECONDS + 15))
  until [[ -s $work/status ]]; do
    ((SECONDS < deadline)) || fail "the installer did not end"
    sleep 0.1
  done
  [[ $(cat "$work/status") == "$1" ]] || fail "exit status $(cat "$work/status"), expected $1"
  tr ' ;' '\n\n' < "$work/stty" | grep -qx echo || fail "the terminal was left without echo: $(cat "$work/stty")"
}

# Starts `command` at 80x25 in `dir` and takes every default (source,
# destination, yes), then waits for the end panel with `outcome` and ends it.
install_with_defaults() {
  local dir=$1 command=$2 outcome=$3 timeout=${4:-15}
  start 80 25 "$dir" "$command"
  wait_for "  Enter:"
  keys Enter
  wait_for "Enter the destination drive"
  keys Enter
  wait_for "Are these correct"
  keys y
  wait_for "Installation  $outcome" "$timeout"
  keys Enter
}

copy_list=(Zurerur.exe RhymTab.dat RhymFl.dat AlphaFl.dat AlphaTab.dat AlphaSec.dat Help.dat Vendor.doc Rhyme.asp
           File_id.diz Rhyme.bat Warranty.txt Register.txt Describe.txt Go.txt ReadMe.txt Go.bat Sounds.dat)

expect_installed() {
  local from=$1 to=$2 dos_dest=$3 name
  for name in "${copy_list[@]}"; do
    [[ $name == Rhyme.bat ]] && continue
    cmp -s "$from/$name" "$to/$name" || fail "$to/$name differs from the distribution"
  done
  [[ -x $to/Zurerur.exe ]] || fail "the installed program is not executable"
  [[ -x $to/zurerur ]] || fail "no executable shell launcher"
  printf 'Echo Off\r\n%s\\Zurerur %s\r\n' "$dos_dest" "$dos_dest" | cmp -s - "$to/Rhyme.bat" ||
    fail "Rhyme.bat is $(od -c "$to/Rhyme.bat")"
}

installer_mode() {
  local install=$1 documents=$2 dist=$work/dist home=$work/home
  mkdir -p "$dist" "$home"
  cp "$documents"/*.* "$dist/"
  cp "$install" "$dist/Install.exe"
  printf '#!/bin/sh\necho "stand-in for Tavin Zurerur Dictionary, data in [$1]"\nexec sleep 600\n' > "$dist/Zurerur.exe"
  chmod 755 "$dist/Zurerur.exe"
  local size=1000 name
  for name in RhymTab.dat RhymFl.dat AlphaFl.dat AlphaTab.dat AlphaSec.dat Help.dat; do
    head -c "$size" /dev/urandom > "$dist/$name"
    size=$((size * 7))
  done
  head -c 3000 /dev/urandom > "$dist/Sounds.dat"
  for name in "${copy_list[@]}"; do [[ -f $dist/$name ]] || fail "the distribution lacks $name"; done

  # 80x25, drive A by default the installer's folder, the start at its root.
  start 80 25 "$dist" "env RHYME_DRIVE_C='$home' ./Install.exe"
  wait_for "Enter the drive letter"
  expect_row 2 "  Installing Tavin Zurerur Dictionary"
  expect_row 9 "  Enter the drive letter for the source disk to copy files from."
  expect_row 11 "  Default: A:\\"
  expect_row 15 "  Enter:"
  colours | sed -n 1p | grep -qF $'\e[97m\e[41m' || fail "the banner is not white on red"
  colours | sed -n 8p | grep -qF $'\e[93m\e[44m' || fail "the upper panel is not yellow on blue"
  colours | sed -n 11p | grep -qF $'\e[31m\e[47mA:\\' || fail "the default is not in the value highlight"
  colours | sed -n 17p | grep -qF $'\e[97m\e[42m' || fail "the lower panel is not white on green"
  keys Enter
  wait_for "Enter the destination drive"
  expect_row 20 "  Default: C:\\Rhyme"
  keys -l 'C:\Verse\Rhymez'
  keys BSpace Enter
  wait_for "Are these correct"
  expect_row 9 "  Default Source:      A:\\"
  expect_row 11 "  Default Destination: C:\\Rhyme"
  expect_row 18 "  Source:      A:\\"
  expect_row 20 "  Destination: C:\\Verse\\Rhyme"
  keys y
  wait_for "Installation  finished."
  expect_row 12 '  After exiting to DOS, type "Rhyme"'
  expect_row 15 "  Press Enter to exit:"
  colours | sed -n 9p | grep -qF $'\e[34m\e[46m' || fail "the end panel is not blue on cyan"
  keys Enter
  wait_status 0
  expect_installed "$dist" "$home/Verse/Rhyme" 'C:\Verse\Rhyme'

  # The shell launcher starts the installed program on its own folder.
  start 80 25 "$work" "'$home/Verse/Rhyme/zurerur'"
  wait_for "stand-in for Tavin Zurerur Dictionary"
  t capture-pane -p -J -t run | grep -qF "data in [$home/Verse/Rhyme]" || fail "the launcher passed another data directory"

  # 60x20: the view follows the cursor; defaults, and a reinstall over the files.
  start 60 20 "$dist" "env RHYME_DRIVE_C='$home' ./Install.exe"
  wait_for "  Enter:"
  expect_row 2 "  Installing Tavin Zurerur Dictionary"
  keys Enter
  wait_for "  Default: C:\\Rhyme"
  [[ $(row 19) == "  Enter:" ]] || fail "the destination prompt is not in view"
  keys Enter
  wait_for "Are these correct"
  keys Y
  wait_for "Installation  finished."
  keys Enter
  wait_status 0
  expect_installed "$dist" "$home/Rhyme" 'C:\Rhyme'

  # Under a file-size limit the copy that passes it fails like one on a full
  # disk: "not completed", no copy cut short, the terminal given back.
  rm -rf "$home/Rhyme"
  install_with_defaults "$dist" "env RHYME_DRIVE_C='$home' bash -c 'ulimit -f 100; exec ./Install.exe'" "not completed."
  wait_status 1
  cmp -s "$dist/AlphaFl.dat" "$home/Rhyme/AlphaFl.dat" || fail "the files below the limit were not copied"
  [[ ! -e $home/Rhyme/AlphaTab.dat ]] || fail "a copy cut short at the limit was left"

  # Signals that end the program give the terminal back first.
  local sig
  for sig in TERM HUP QUIT XCPU; do
    start 80 25 "$dist" "env RHYME_DRIVE_C='$home' sh -c 'ulimit -c 0; echo \$\$ > \"$work/pid\"; exec ./Install.exe'"
    wait_for "  Enter:"
    kill -s "$sig" "$(cat "$work/pid")"
    wait_status "$((128 + $(kill -l "$sig")))"
  done

  # Ctrl-C at the source prompt: "^C", status 255, nothing copied.
  rm -rf "$home/Rhyme"
  start 80 25 "$dist" "env RHYME_DRIVE_C='$home' ./Install.exe"
  wait_for "  Enter:"
  keys C-c
  wait_status 255
  expect_row 15 "  Enter: ^C"
  [[ ! -e $home/Rhyme ]] || fail "Ctrl-C left an installation"
}

dist_mode() {
  local dist=$1 home=$work/home name
  mkdir -p "$home"
  for name in "${copy_list[@]}" Install.exe; do [[ -f $dist/$name ]] || fail "dist lacks $name"; done
  [[ $(ls -A "$dist" | wc -l) == 19 ]] || fail "dist holds other files: $(ls -A "$dist")"
  install_with_defaults "$dist" "env RHYME_DRIVE_C='$home' ./Install.exe" "finished." 60
  wait_status 0
  expect_installed "$dist" "$home/Rhyme" 'C:\Rhyme'
  start 80 25 "$work" "'$home/Rhyme/zurerur'"
  wait_for "Tavin Zurerur Dictionary   1.0" 30
}

case $mode in
  installer) installer_mode "$2" "$3" ;;
  dist) dist_mode "$2" ;;
  *) echo "usage: $0 installer <Install> <documents> | dist <dist folder>" >&2; exit 2 ;;
esac
echo "PASS"

#include "launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace install {
namespace {

// Creates or replaces `path` with `text`; true when all of it was written and
// the file closed without error. An executable file gets every execute bit
// the user's umask allows, also when it existed before without them.
bool WriteWholeFile(const std::string& path, std::string_view text, bool executable) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, executable ? 0777 : 0666);
  if (fd < 0) return false;
  bool ok = true;
  while (ok && !text.empty()) {
    ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (ok && executable) {
    mode_t mask = umask(0);
    umask(mask);
    ok = fchmod(fd, 0777 & ~mask) == 0;
  }
  return close(fd) == 0 && ok;
}

}  // namespace

std::string RhymeBatText(std::string_view DestPath) {
  std::string text = "Echo Off\r\n";
  text += DestPath;
  text += "\\Zurerur ";
  text += DestPath;
  text += "\r\n";
  return text;
}

std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  quoted += "'";
  return quoted;
}

std::string ShellLauncherText(std::string_view program, std::string_view data_dir) {
  return "#!/bin/sh\n"
         "# Starts Tavin Zurerur Dictionary with the rhyme data installed beside it.\n"
         "exec " + ShellQuoted(program) + " " + ShellQuoted(data_dir) + "\n";
}

void WriteLauncher(const host::DosDrives& drives, std::string& DestPath, bool& GoOn) {
  if (!DestPath.empty() && DestPath.back() == '\\') DestPath.pop_back();
  auto batch = drives.HostPath("Rhyme.bat");
  bool batch_written = batch && WriteWholeFile(*batch, RhymeBatText(DestPath), false);

  std::string here = drives.CurrentHostDirectory();
  auto program = drives.HostPath("Zurerur.exe");
  std::string script = here + (here.ends_with('/') ? "" : "/") + kShellLauncherName;
  bool script_written = !here.empty() && program && WriteWholeFile(script, ShellLauncherText(*program, here), true);

  if (!batch_written || !script_written) GoOn = false;
}

}  // namespace install

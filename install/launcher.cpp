/*
 * Builds the texts of the DOS and the shell launcher and writes both into the current directory of
 * drives. The batch file names the destination as the user typed it, the script by its host path,
 * so that directory must already have been entered.
 */
#include "launcher.h"

#include "installed_files.h"

namespace install {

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
    // The text it's becomes 'it'\''s': the quote closes the word, an escaped quote follows, and a
    // new quoted part opens.
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += "'";
    return quoted;
}

std::string ShellLauncherText(std::string_view program, std::string_view dataDir) {
    return "#!/bin/sh\n"
           "# Starts Tavin Zurerur Dictionary with the rhyme data installed beside it.\n"
           "exec " +
           ShellQuoted(program) + " " + ShellQuoted(dataDir) + "\n";
}

Outcome WriteLauncher(const host::DosDrives& drives, std::string& DestPath) {
    if (!DestPath.empty() && DestPath.back() == '\\') DestPath.pop_back();
    auto batch = drives.HostPath("Rhyme.bat");
    bool batchWritten = batch && ReplaceWithText(*batch, RhymeBatText(DestPath), InstalledMode(0666));

    std::string here = drives.CurrentHostDirectory();
    auto program = drives.HostPath("Zurerur.exe");
    std::string script = here + (here.ends_with('/') ? "" : "/") + kShellLauncherName;
    // The script is tried even when the batch file failed; the result below needs both.
    bool scriptWritten =
        !here.empty() && program && ReplaceWithText(script, ShellLauncherText(*program, here), InstalledMode(0777));

    return batchWritten && scriptWritten ? Outcome::GoOn : Outcome::Stop;
}

}  // namespace install

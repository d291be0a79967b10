/*
 * Runs the installation steps in order; the first Stop skips the remaining file steps, but the end
 * panel and screen restore still follow.
 */
#include "installer.h"

#include "copy_files.h"
#include "dialogue.h"
#include "launcher.h"
#include "prepare_destination.h"
#include "screens.h"

namespace install {

int RunInstaller(console::Console& console, host::DosDrives& drives) {
    bool InstallOk = false;
    std::string SourcePath;
    std::string DestPath;

    ShowBanner(console);
    bool GoOn = AskPaths(console, drives, SourcePath, DestPath) == Outcome::GoOn;
    if (GoOn) {
        OpenUpperPanel(console);
        GoOn = PrepareDestination(console, drives, DestPath) == Outcome::GoOn;
        // Relies on PrepareDestination having entered the destination: CopyFiles and WriteLauncher
        // both write into the current directory.
        if (GoOn) GoOn = CopyFiles(console, drives, SourcePath) == Outcome::GoOn;
        if (GoOn) GoOn = WriteLauncher(drives, DestPath) == Outcome::GoOn;
        InstallOk = GoOn;
    }
    ShowEnd(console, InstallOk);
    RestoreScreen(console);
    return InstallOk ? 0 : kNotCompletedStatus;
}

}  // namespace install

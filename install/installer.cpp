#include "installer.h"

#include "copy_files.h"
#include "dialogue.h"
#include "launcher.h"
#include "prepare_destination.h"
#include "screens.h"

namespace install {

int RunInstaller(console::Console& console, host::DosDrives& drives) {
    bool InstallOk = false;
    bool GoOn = true;
    std::string SourcePath;
    std::string DestPath;

    ShowBanner(console);
    AskPaths(console, drives, SourcePath, DestPath, GoOn);
    if (GoOn) {
        OpenUpperPanel(console);
        PrepareDestination(console, drives, DestPath, GoOn);
        if (GoOn) CopyFiles(console, drives, SourcePath, GoOn);
        if (GoOn) {
            WriteLauncher(drives, DestPath, GoOn);
            if (GoOn) InstallOk = true;
        }
    }
    ShowEnd(console, InstallOk);
    RestoreScreen(console);
    return 0;
}

}  // namespace install

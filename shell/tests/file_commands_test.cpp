/*
 * Takes the file commands through their dialogs and checks the windows, the files on disk and the
 * current directory afterwards. Each test lays out its files first, then starts the program,
 * queues the keys and lets Run work through them; Save as is asked of the dialog handler directly.
 */
#include <fstream>

#include "app_fixture.h"
#include "editor_dialog.h"
#include "editor_dialogs.h"
#include "program_commands.h"

namespace fs = std::filesystem;

class FileCommands : public AppTest {
protected:
    // Binary mode keeps each \r\n as the two bytes given. The stream is a temporary, closed at the
    // end of the statement, so the file is complete when Write returns.
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

TEST_F(FileCommands, OpenListsTheTextsAndOpensTheChosenOneWithTheNextNumber) {
    Write(workDir_ / "winter.rhy", "Snow on the sill\r\n");
    Write(workDir_ / "SPRING.RHY", "Rain\r\n");
    Write(workDir_ / "notes.txt", "not a poem");
    Start();
    std::string dialog;
    term_.key(kbAltF2).then([&] {
        dialog = term_.dump();
        term_.key(kbEsc);
    });
    Run();
    EXPECT_NE(dialog.find(" Open file "), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("winter.rhy"), std::string::npos) << "the wildcard matches without regard to case";
    EXPECT_NE(dialog.find("SPRING.RHY"), std::string::npos);
    EXPECT_EQ(dialog.find("notes.txt"), std::string::npos);
    EXPECT_NE(dialog.find("Open"), std::string::npos);
    // Numbers 1 to 3 went to the windows made at start-up, so the window opened below gets 4.
    EXPECT_EQ(WindowCounter(), 3) << "a cancelled Open takes no number";

    term_.key(kbAltF2).type("winter").key(kbEnter);  // the extension comes from the wildcard
    Run();
    TRhymeEditWindow* opened = FocusedWindow();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->number, 4);
    EXPECT_EQ(opened->getTitle(80), (workDir_ / "winter.rhy").string());
    EXPECT_EQ(opened->editor->text(), "Snow on the sill\r\n");
    EXPECT_EQ(opened->getBounds(), TRect(0, 0, 61, 14));
}

TEST_F(FileCommands, DeleteAsksAndWarnsForTheProgramsOwnFiles) {
    // 60 letters and "/HELP.DAT" make a path of 69 characters.
    const std::string folder(60, 'f');  // so that the path is longer than the title's room
    fs::create_directory(workDir_ / folder);
    Write(workDir_ / folder / "HELP.DAT", "help");
    Write(workDir_ / "mypoem.rhy", "poem");
    Start();
    std::string warning;
    term_.key(kbAltF).type("e");  // File, Delete...
    term_.type(folder + "/HELP.DAT").key(kbEnter).then([&] {
        warning = term_.dump();
        term_.key(kbEsc);
    });
    Run();
    EXPECT_NE(warning.find("Deleting this file will cause the program"), std::string::npos) << warning;
    EXPECT_NE(warning.find("fff/HELP.DAT ╗"), std::string::npos) << "titled with the path, its end kept\n" << warning;
    // Esc at the warning leaves the file where it is.
    EXPECT_TRUE(fs::exists(workDir_ / folder / "HELP.DAT"));

    // A file that is not the program's own: Alt-D confirms and the file is gone.
    term_.key(kbAltF).type("e").type("mypoem.rhy").key(kbEnter).key(kbAltD);
    Run();
    EXPECT_FALSE(fs::exists(workDir_ / "mypoem.rhy"));
}

TEST_F(FileCommands, SaveAsOffersTheTextsOfTheDirectoryWithAnEmptyName) {
    Write(workDir_ / "old.rhy", "");
    Start();
    std::string name;
    std::string dialog;
    term_.then([&] {
        dialog = term_.dump();
        term_.key(kbEsc);
    });
    EXPECT_EQ(EditorDialogHandler(edSaveAs, &name), cmCancel);
    EXPECT_TRUE(name.empty());
    EXPECT_NE(dialog.find(" Save file as "), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("old.rhy"), std::string::npos) << dialog;

    // The name is still empty after the cancelled box. "fresh" comes back with the working
    // directory in front and the extension added, spelled .Rhy with a capital.
    term_.type("fresh").key(kbEnter);
    EXPECT_EQ(EditorDialogHandler(edSaveAs, &name), cmOK);
    EXPECT_EQ(name, (workDir_ / "fresh.Rhy").string());
}

TEST_F(FileCommands, WithoutADataDirectoryHelpFollowsTheCurrentDirectory) {
    // Has to come before Start: given no argument, the program finds its data in the current
    // directory.
    fs::current_path(dataDir_);
    const fs::path other = root_ / "other";
    fs::create_directories(other);
    Write(other / "Help.dat", "other help\r\n");
    Start({});
    ASSERT_TRUE(app_->started());
    EXPECT_EQ(engine_.DataDir(), "");
    // Queued before the command, whose dialog reads these keys once it is open.
    term_.type(other.string()).key(kbEnter);  // into the dialog's directory line
    RunCommand(cmChangeDir);
    EXPECT_EQ(fs::current_path(), other);
    // The data directory is empty, so the help file's name is relative and F1 now opens the one in
    // the new directory.
    term_.key(kbF1);
    Run();
    EXPECT_EQ(FocusedWindow()->editor->text(), "other help\r\n");
}

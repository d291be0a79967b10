#include <fstream>

#include "app_fixture.h"
#include "editor_dialog.h"
#include "editor_dialogs.h"
#include "program_commands.h"

namespace fs = std::filesystem;

class FileCommands : public AppTest {
protected:
    void command(Command c) {
        app->putEvent(TEvent::commandEvent(c));
        run();
    }
    void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

TEST_F(FileCommands, OpenListsTheTextsAndOpensTheChosenOneWithTheNextNumber) {
    write(workDir / "winter.rhy", "Snow on the sill\r\n");
    write(workDir / "SPRING.RHY", "Rain\r\n");
    write(workDir / "notes.txt", "not a poem");
    start();
    std::string dialog;
    term.key(kbAltF2).then([&] {
        dialog = term.dump();
        term.key(kbEsc);
    });
    run();
    EXPECT_NE(dialog.find(" Open file "), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("winter.rhy"), std::string::npos) << "the wildcard matches without regard to case";
    EXPECT_NE(dialog.find("SPRING.RHY"), std::string::npos);
    EXPECT_EQ(dialog.find("notes.txt"), std::string::npos);
    EXPECT_NE(dialog.find("Open"), std::string::npos);
    EXPECT_EQ(WindowCounter(), 3) << "a cancelled Open takes no number";

    term.key(kbAltF2).type("winter").key(kbEnter);  // the extension comes from the wildcard
    run();
    TRhymeEditWindow* opened = focusedWindow();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->number, 4);
    EXPECT_EQ(opened->getTitle(80), (workDir / "winter.rhy").string());
    EXPECT_EQ(opened->editor->text(), "Snow on the sill\r\n");
    EXPECT_EQ(opened->getBounds(), TRect(0, 0, 61, 14));
}

TEST_F(FileCommands, DeleteAsksAndWarnsForTheProgramsOwnFiles) {
    write(workDir / "HELP.DAT", "help");
    write(workDir / "mypoem.rhy", "poem");
    start();
    std::string warning;
    term.key(kbAltF).type("e");  // File, Delete...
    term.type("HELP.DAT").key(kbEnter).then([&] {
        warning = term.dump();
        term.key(kbEsc);
    });
    run();
    EXPECT_NE(warning.find("Deleting this file will cause the program"), std::string::npos) << warning;
    EXPECT_NE(warning.find("/work/HELP.DAT ╗"), std::string::npos) << "titled with the path, its end kept\n" << warning;
    EXPECT_TRUE(fs::exists(workDir / "HELP.DAT"));

    term.key(kbAltF).type("e").type("mypoem.rhy").key(kbEnter).key(kbAltD);
    run();
    EXPECT_FALSE(fs::exists(workDir / "mypoem.rhy"));
}

TEST_F(FileCommands, SaveAsOffersTheTextsOfTheDirectoryWithAnEmptyName) {
    write(workDir / "old.rhy", "");
    start();
    std::string name;
    std::string dialog;
    term.then([&] {
        dialog = term.dump();
        term.key(kbEsc);
    });
    EXPECT_EQ(EditorDialogHandler(edSaveAs, &name), cmCancel);
    EXPECT_TRUE(name.empty());
    EXPECT_NE(dialog.find(" Save file as "), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("old.rhy"), std::string::npos) << dialog;

    term.type("fresh").key(kbEnter);
    EXPECT_EQ(EditorDialogHandler(edSaveAs, &name), cmOK);
    EXPECT_EQ(name, (workDir / "fresh.Rhy").string());
}

TEST_F(FileCommands, WithoutADataDirectoryHelpFollowsTheCurrentDirectory) {
    fs::current_path(dataDir);
    const fs::path other = root / "other";
    fs::create_directories(other);
    write(other / "Help.dat", "other help\r\n");
    start({});
    ASSERT_TRUE(app->started());
    EXPECT_EQ(engine.DataDir(), "");
    term.type(other.string()).key(kbEnter);  // into the dialog's directory line
    command(cmChangeDir);
    EXPECT_EQ(fs::current_path(), other);
    term.key(kbF1);
    run();
    EXPECT_EQ(focusedWindow()->editor->text(), "other help\r\n");
}

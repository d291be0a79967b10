#include <gtest/gtest.h>

#include "chdir_dialog.h"
#include "fixture.h"
#include "testing/test_program.h"

namespace {

struct ChDirTest : ::testing::Test {
    ChDirTest() { host::ChangeDirectory(verse.path("Drafts")); }

    VerseDirectory verse;
    MemoryTerminal term{{80, 25}};
    TestProgram app{term};
};

// The tree's items below the root, as shown.
std::vector<std::string> TreeBelow(const TDirListBox& tree, int from) {
    std::vector<std::string> rows;
    for (int i = from; i < tree.range; ++i) rows.push_back(tree.getText(i));
    return rows;
}

}  // namespace

TEST_F(ChDirTest, ShowsThePathDownToTheDirectoryAndItsSubdirectories) {
    TChDirDialog d(400);
    const std::string root = verse.path();
    const int depth = static_cast<int>(std::count(root.begin(), root.end(), '/'));
    const std::string indent(2 * static_cast<std::size_t>(depth), ' ');
    EXPECT_EQ(d.dirTree->getText(0), "/");
    EXPECT_EQ(TreeBelow(*d.dirTree, depth), (std::vector<std::string>{
                  indent.substr(2) + "└─┬" + host::LastComponent(verse.path()),
                  indent + "└─┬Drafts",
                  indent + "  └──deep",
              }));
    EXPECT_EQ(d.dirTree->focusedPath(), verse.path("Drafts"));
    EXPECT_EQ(d.dirLine->data, verse.path("Drafts"));
    term.then([&] {
        app.render();
        // 60 by 18, centred: screen columns 10..69, rows 3..20.
        const std::string line = verse.path("Drafts");
        ASSERT_LT(line.size(), 50u);
        EXPECT_EQ(Rows(term, 3, 10, 10, 60), (std::vector<std::string>{
                      "╔═[■]════════════════ Change Directory ════════════════════╗",
                      "║                                                          ║",
                      "║  Directory name                                          ║",
                      "║   " + line + std::string(49 - line.size(), ' ') + "▐↓▌   ║",
                      "║                                                          ║",
                      "║  Directory tree                                          ║",
                      "║   /                                      ▲      OK   ▄   ║",
                  })) << term.dump();
        EXPECT_EQ(term.text(56, 12, 13), "  Chdir  ▄   ");
        EXPECT_EQ(term.text(56, 15, 13), "  Revert ▄   ");
        term.key(kbEsc);
    });
    EXPECT_EQ(TProgram::deskTop->execView(d), cmCancel);
    EXPECT_EQ(host::CurrentDirectory(), std::filesystem::canonical(verse.path("Drafts")).string())
        << "Cancel changes nothing";
}

TEST_F(ChDirTest, TreeLineChdirRevertAndOk) {
    TChDirDialog d(401);
    term.key(kbTab);       // into the tree, on Drafts
    term.key(kbUp);        // the fixture's directory
    term.then([&] {
        EXPECT_EQ(d.dirLine->data, verse.path()) << "the line follows the tree";
        term.key(kbDown).key(kbDown);  // deep
        term.type(" ");                 // Space selects: shows deep's tree
        term.then([&] {
            EXPECT_EQ(d.dirTree->directory(), verse.path("Drafts/deep"));
            term.key(kbAltR);  // Revert
            term.then([&] {
                EXPECT_EQ(d.dirTree->directory(), verse.path("Drafts"));
                term.key(kbAltN).type("../archive").key(kbAltC);  // Chdir to a typed directory
                term.then([&] {
                    EXPECT_EQ(d.dirTree->directory(), verse.path("archive"));
                    EXPECT_EQ(d.dirLine->data, verse.path("archive"));
                    term.key(kbEnter);
                });
            });
        });
    });
    EXPECT_EQ(TProgram::deskTop->execView(d), cmOK);
    EXPECT_EQ(host::CurrentDirectory(), std::filesystem::canonical(verse.path("archive")).string());
}

TEST_F(ChDirTest, ADirectoryThatCannotBeEnteredGivesAnErrorBox) {
    TChDirDialog d(402);
    term.type(verse.path("POEM.RHY")).key(kbEnter);
    term.then([&] {
        app.render();
        EXPECT_NE(term.dump().find("Cannot enter"), std::string::npos) << term.dump();
        EXPECT_NE(term.dump().find("Not a directory."), std::string::npos) << term.dump();
        term.key(kbEnter);  // the box
        term.key(kbAltC);   // Chdir to it: the same error
        term.then([&] {
            app.render();
            EXPECT_NE(term.dump().find("Not a directory."), std::string::npos) << term.dump();
            term.key(kbEnter).key(kbEsc);
        });
    });
    EXPECT_EQ(TProgram::deskTop->execView(d), cmCancel);
    EXPECT_EQ(host::CurrentDirectory(), std::filesystem::canonical(verse.path("Drafts")).string());
}

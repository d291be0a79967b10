/*
 * Runs the change-directory dialog against a scratch directory tree on an in-memory 80x25
 * terminal. Each test queues its keys and checks on the terminal first, then calls execView, which
 * plays them while the dialog is modal. A check inside a then callback sees the state after the
 * keys queued before it, and keys queued there continue the script, so steps that depend on each
 * other are nested. Each script has to end with a key that closes the dialog. The process's
 * current directory is shared state: the dialogs start from it and OK changes it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "chdir_dialog.h"
#include "fixture.h"
#include "testing/test_program.h"

namespace {

// Member order matters: term must exist before app, which is built on it. verse is destroyed last,
// and its destructor leaves the scratch tree for the directory the process was in before.
struct ChDirTest : ::testing::Test {
    // The body runs after verse is built, so Drafts exists by now. EXPECT is used because the
    // ASSERT macros return from the function, which a constructor does not allow.
    ChDirTest() { EXPECT_TRUE(host::ChangeDirectory(verse.path("Drafts"))); }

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

// The path of every item of the tree, from the root down.
std::vector<std::string> TreePaths(TDirListBox& tree) {
    std::vector<std::string> paths;
    // focusedPath answers for the focused item alone, so the walk moves the focus through the
    // whole tree and puts it back afterwards. That is why tree is not const.
    const int focused = tree.focused;
    for (int i = 0; i < tree.range; ++i) {
        tree.focusItem(i);
        paths.push_back(tree.focusedPath());
    }
    tree.focusItem(focused);
    return paths;
}

// The directories from the root down to path, then its subdirectories.
std::vector<std::string> ExpectedTree(const std::string& path, const std::vector<std::string>& subdirs) {
    std::vector<std::string> paths;
    // Climbs from path to "/", putting each parent in front. With path "/a/b" and subdirs {"x"}
    // the result is "/", "/a", "/a/b", "/a/b/x". The loop ends at "/" alone, so path must be
    // absolute.
    for (std::string p = path; p != "/"; p = host::ParentPath(p)) paths.insert(paths.begin(), p);
    paths.insert(paths.begin(), "/");
    // Subdirectories are expected in the order given, so callers must list them in the tree's
    // order.
    for (const std::string& s : subdirs) paths.push_back(path + "/" + s);
    return paths;
}

}  // namespace

TEST_F(ChDirTest, ShowsThePathDownToTheDirectoryAndItsSubdirectories) {
    TChDirDialog d(400);
    const std::string root = verse.path();
    // The number of slashes is also the row of the verse directory. For "/tmp/a/verse" it is 3:
    // row 0 is "/", row 1 "tmp", row 2 "a" and row 3 "verse".
    const int depth = static_cast<int>(std::count(root.begin(), root.end(), '/'));
    // A row at depth n is indented by 2 * (n - 1) columns. With depth 3, verse gets 4 spaces,
    // Drafts 6 and deep 8.
    const std::string indent(2 * static_cast<std::size_t>(depth), ' ');
    EXPECT_EQ(d.dirTree->getText(0), "/");
    // archive is a sibling of Drafts and must not appear: above the current directory the tree
    // holds just the path down to it.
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
        // The name line has 49 columns for text. A longer path would make the unsigned 49 -
        // line.size() below wrap round to a huge padding.
        ASSERT_LT(line.size(), 50u);
        // Reads rows 3 to 9; the end row, 10, is excluded. The comparison stops at the tree's "/"
        // row because the rows below it depend on where the scratch directory lies.
        EXPECT_EQ(Rows(term, 3, 10, 10, 60), (std::vector<std::string>{
                                                 "╔═[■]════════════════ Change Directory ════════════════════╗",
                                                 "║                                                          ║",
                                                 "║  Directory name                                          ║",
                                                 "║   " + line + std::string(49 - line.size(), ' ') + "▐↓▌   ║",
                                                 "║                                                          ║",
                                                 "║  Directory tree                                          ║",
                                                 "║   /                                      ▲      OK   ▄   ║",
                                             }))
            << term.dump();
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
    term.key(kbTab);  // into the tree, on Drafts
    term.key(kbUp);   // the fixture's directory
    term.then([&] {
        EXPECT_EQ(d.dirLine->data, verse.path()) << "the line follows the tree";
        // From the verse directory the first Down reaches Drafts, the second deep.
        term.key(kbDown).key(kbDown);  // deep
        term.type(" ");                // Space selects: shows deep's tree
        term.then([&] {
            EXPECT_EQ(d.dirTree->directory(), verse.path("Drafts/deep"));
            term.key(kbAltR);  // Revert
            term.then([&] {
                EXPECT_EQ(d.dirTree->directory(), verse.path("Drafts"));
                // The typed text replaces the line's content. Drafts is both shown and current
                // here, so "../archive" leads to the archive beside it.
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
    // POEM.RHY is a plain file of the fixture, so entering it fails however the path is resolved.
    term.type(verse.path("POEM.RHY")).key(kbEnter);
    term.then([&] {
        app.render();
        EXPECT_NE(term.dump().find("Cannot enter"), std::string::npos) << term.dump();
        EXPECT_NE(term.dump().find("Not a directory."), std::string::npos) << term.dump();
        // The error box is modal and takes this Enter. The dialog below stays open with the typed
        // path still in its line, which lets Chdir fail on the same path.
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

TEST_F(ChDirTest, SelectingATreeItemShowsThatDirectorysTree) {
    // wide has more subdirectories than a tree near it has items, and one
    // of them has subdirectories of its own: showing a tree rebuilds the
    // items the selected one came from.
    std::vector<std::string> wide;
    // Zero padding makes alphabetical order equal numeric order: "d02" sorts before "d10", while
    // "d2" would sort after it. The expected tree relies on this.
    for (int i = 1; i <= 12; ++i) wide.push_back((i < 10 ? "d0" : "d") + std::to_string(i));
    for (const std::string& name : wide) std::filesystem::create_directories(verse.root / "wide" / name);
    for (const char* name : {"x", "y", "z"}) std::filesystem::create_directories(verse.root / "wide/d02" / name);
    struct Case {
        const char* name;
        std::string start;
        std::function<void(MemoryTerminal&, TDirListBox&)> select;
        std::string shown;
        std::vector<std::string> subdirs;
    };
    // The returned function runs after space has returned, so move and times are captured by
    // value.
    auto space = [](KeyCode move, int times) {
        return [=](MemoryTerminal& t, TDirListBox&) {
            for (int i = 0; i < times; ++i) t.key(move);
            t.type(" ");
        };
    };
    // From wide, two Downs pass d01 and reach d02, whose tree is smaller. From wide/d02/x, two Ups
    // pass d02 and reach wide, whose tree is larger.
    const Case cases[] = {
        {"a subdirectory with subdirectories", "wide", space(kbDown, 2), "wide/d02", {"x", "y", "z"}},
        {"an ancestor with many subdirectories", "wide/d02/x", space(kbUp, 2), "wide", wide},
        {"an ancestor, by a double click", "wide/d02/x",
         [](MemoryTerminal& t, TDirListBox& tree) {
             t.key(kbUp).key(kbUp);
             t.then([&] {
                 // The position is worked out in a callback because focused and topItem are right
                 // only once both Ups have been handled. With item 5 focused and item 3 on top,
                 // the click lands on row 2 of the list.
                 const TPoint at = tree.makeGlobal({2, tree.focused - tree.topItem});
                 t.doubleClick(at.x, at.y);
             });
         },
         "wide", wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(host::ChangeDirectory(verse.path(c.start)));
        TChDirDialog d(403);
        term.key(kbTab);  // into the tree, on the current directory
        c.select(term, *d.dirTree);
        // This check relies on the double click, queued from inside an earlier callback, being
        // played before it.
        term.then([&] {
            EXPECT_EQ(d.dirTree->directory(), verse.path(c.shown));
            EXPECT_EQ(d.dirLine->data, verse.path(c.shown));
            EXPECT_EQ(TreePaths(*d.dirTree), ExpectedTree(verse.path(c.shown), c.subdirs));
            term.key(kbEsc);
        });
        EXPECT_EQ(TProgram::deskTop->execView(d), cmCancel);
    }
}

TEST_F(ChDirTest, ACurrentDirectoryRemovedFromOutsideIsShownAndLedOutOf) {
    ASSERT_TRUE(host::ChangeDirectory(verse.path("Drafts/deep")));
    // deep is empty, so remove succeeds although it is the process's current directory. The path
    // now survives only in what host remembered when it changed there.
    std::filesystem::remove(verse.path("Drafts/deep"));
    TChDirDialog d(403);
    EXPECT_EQ(d.dirTree->directory(), verse.path("Drafts/deep")) << "not the root";
    EXPECT_EQ(TreePaths(*d.dirTree), ExpectedTree(verse.path("Drafts/deep"), {}));
    EXPECT_EQ(d.dirLine->data, verse.path("Drafts/deep"));
    // ".." is taken from the remembered path, so Drafts/deep leads to Drafts even though deep is
    // gone.
    term.key(kbAltN).type("..").key(kbEnter);
    EXPECT_EQ(TProgram::deskTop->execView(d), cmOK);
    EXPECT_EQ(host::CurrentDirectory(), verse.path("Drafts"));
}

TEST_F(ChDirTest, WithNoCurrentDirectoryKnownOnlyAFullPathIsEntered) {
    // A direct chdir goes round host::ChangeDirectory, which would have recorded the path. The
    // directory must also be gone before RememberCurrentDirectory runs, or its path could still be
    // found.
    ASSERT_EQ(::chdir(verse.path("Drafts/deep").c_str()), 0);
    std::filesystem::remove(verse.path("Drafts/deep"));
    host::RememberCurrentDirectory();  // as a program started there
    TChDirDialog d(404);
    EXPECT_EQ(d.dirTree->range, 0);
    // A relative name has no directory to start from here, so OK brings up the error box instead
    // of closing the dialog.
    term.type("archive").key(kbEnter);
    term.then([&] {
        app.render();
        EXPECT_NE(term.dump().find("directory is not known"), std::string::npos) << term.dump();
        term.key(kbEnter).key(kbAltR);  // Revert: to nothing known
        term.then([&] {
            app.render();
            EXPECT_NE(term.dump().find("directory is not known"), std::string::npos) << term.dump();
            // The full path must stand alone in the name line, without the earlier "archive" in
            // front of it. Being absolute, it needs no current directory.
            term.key(kbEnter).key(kbTab).key(kbAltN).type(verse.path("archive")).key(kbEnter);
        });
    });
    EXPECT_EQ(TProgram::deskTop->execView(d), cmOK);
    EXPECT_EQ(host::CurrentDirectory(), verse.path("archive"));
}

/*
 * Runs a whole TRhymeApp on an in-memory terminal and checks what start-up leaves behind: windows,
 * screen text, editor settings, the edit-buffer area, the data directory and error output. The
 * constructor already shows the title screen and any refusals, so input for them is queued on
 * term_ before the app is built: key() for a plain keystroke, then() for a callback that reads the
 * screen while a dialog is up. The editor flags, the dialog handler and the buffer area are shared
 * by the whole process, which is why several tests destroy the app and look at them again.
 */
#include <cstdlib>
#include <fstream>
#include <optional>

#include "app_fixture.h"
#include "edit_buffer_area.h"
#include "memory_split.h"
#include "program_commands.h"
#include "saved_env.h"
#include "stdout_capture.h"
#include "testing/test_program.h"

namespace fs = std::filesystem;

using StartUp = AppTest;

TEST_F(StartUp, TitleScreenShowsTheProgramUntilClosed) {
    std::vector<std::string> seen;
    term_.then([&] {
        // Rows 5 to 19 inclusive give 15 strings, and seen[i] is screen row 5 + i, so seen[2] is
        // row 7 and seen[11] is row 16.
        for (int y = 5; y <= 19; ++y) seen.push_back(Text(12, y, 42));
        term_.key(kbEsc);  // Esc closes it like Continue
    });
    app_ = std::make_unique<TRhymeApp>(term_, engine_, printer_, std::vector<std::string>{dataDir_.string()});
    Run();
    ASSERT_EQ(seen.size(), 15u);
    EXPECT_EQ(seen[0], "╔═[■]════════════ Title ═════════════════╗");
    EXPECT_EQ(seen[2], "║    Tavin Zurerur Dictionary   1.0      ║");
    EXPECT_EQ(seen[8], "║    DOS version                         ║");
    EXPECT_NE(seen[11].find("Continue"), std::string::npos);
    EXPECT_TRUE(app_->started());
}

TEST_F(StartUp, WindowsLieAsTheLayoutSays) {
    Start();
    const std::vector<TRhymeEditWindow*> windows = AllEditWindows();
    ASSERT_EQ(windows.size(), 4u);
    struct Expected {
        TRect bounds;
        int16_t number;
        bool visible;
        std::string title;
    };
    // Listed in the order AllEditWindows() returns. Right and bottom edges are exclusive: window 3
    // fills columns 0 to 60, the Rhyme window 63 to 79. The hidden clipboard has the same bounds
    // as window 3.
    const Expected expected[] = {
        {TRect(0, 0, 61, 14), 3, true, "Untitled"},
        {TRect(0, 16, 62, 23), 2, true, "Untitled"},
        {TRect(63, 0, 80, 23), 0, true, "Rhyme"},
        {TRect(0, 0, 61, 14), 1, false, "Clipboard"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(windows[i]->getBounds(), expected[i].bounds);
        EXPECT_EQ(windows[i]->number, expected[i].number);
        EXPECT_EQ(windows[i]->getState(sfVisible), expected[i].visible);
        EXPECT_EQ(windows[i]->getTitle(80), expected[i].title);
    }
    EXPECT_EQ(FocusedWindow(), windows[0]);
    EXPECT_EQ(windows[3], ClipWindow());
    EXPECT_EQ(windows[2], RhymeWindow());
    EXPECT_EQ(TEditor::clipboard, ClipWindow()->editor);
    for (TRhymeEditWindow* w : windows)
        EXPECT_EQ(EditorOf(w)->IsRhyme(), w == RhymeWindow()) << "the Rhyme window's editor is known by identity";
    EXPECT_FALSE(ClipWindow()->editor->canUndo);
    EXPECT_FALSE(RhymeWindow()->editor->canUndo);
    // Tile and Cascade move only windows with ofTileable, so the Rhyme window keeps its place
    // beside the others.
    EXPECT_TRUE(windows[0]->options & ofTileable);
    EXPECT_FALSE(RhymeWindow()->options & ofTileable);
    EXPECT_FALSE(ClipWindow()->options & ofTileable);

    auto line = [](const char* piece, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += piece;
        return s;
    };
    // Screen row 0 lies above the desktop, so Row(1) is desktop row 0. The widths add up to 80: 5
    // + 20 + 10 + 19 + 7 makes window 3's 61 columns, then 2 of background, then 17 for the Rhyme
    // window.
    EXPECT_EQ(Row(1), "╔═[■]" + line("═", 20) + " Untitled " + line("═", 19) + "3═[↑]═╗░░┌──── Rhyme ────┐");
    EXPECT_EQ(Row(17), "┌" + line("─", 25) + " Untitled " + line("─", 19) + "2─────┐░│               │");
}

TEST_F(StartUp, AfterAnyResizesTheWindowsLieWhereTheLayoutPutsThemAtThatSize) {
    const std::vector<std::vector<TerminalSize>> sequences = {
        {{1, 1}, {100, 30}},
        {{10, 3}, {100, 30}},
        {{20, 5}, {80, 25}},
        {{1, 1}, {80, 25}},
        {{200, 60}, {30, 10}, {17, 4}, {81, 26}},
    };
    for (const std::vector<TerminalSize>& sequence : sequences) {
        Start();
        // Intermediate sizes are held only to containment; exact bounds are checked once, after
        // the last resize. Passing through a tiny size must not leave a window squeezed.
        for (const TerminalSize size : sequence) {
            SCOPED_TRACE(testing::Message() << "resized to " << size.width << "x" << size.height);
            term_.resize(size);
            Run();
            for (TRhymeEditWindow* w : AllEditWindows())
                EXPECT_TRUE(LiesInsideItsOwner(*w))
                    << w->getTitle(80) << " " << w->number << " at " << testing::PrintToString(w->getBounds());
        }
        // Two rows lie outside the desktop, one above and one below it. The formulas that follow
        // give the start-up layout at 80x25: w = 80 and h = 23 put window 3 at (0, 0, 61, 14) and
        // window 2 at (0, 16, 62, 23).
        const int w = sequence.back().width, h = sequence.back().height - 2;
        SCOPED_TRACE(testing::Message() << "at " << w << "x" << h + 2);
        const std::vector<TRhymeEditWindow*> windows = AllEditWindows();
        ASSERT_EQ(windows.size(), 4u);
        EXPECT_EQ(windows[0]->getBounds(), TRect(0, 0, w - 19, h - 9));
        EXPECT_EQ(windows[1]->getBounds(), TRect(0, h - 7, w - 18, h));
        EXPECT_EQ(windows[2]->getBounds(), TRect(w - 17, 0, w, h)) << "the Rhyme window keeps the right-hand columns";
        EXPECT_EQ(windows[3]->getBounds(), TRect(0, 0, w - 19, h - 9));
        EXPECT_EQ(Text(w - 26, 1, 7), "3═[↑]═╗") << "window 3 is not zoomed";
        term_.key(kbAltF4);
        Run();
        // The double-line frame, and the 1:1 indicator on the bottom edge, mark the Rhyme window
        // as the active one after Alt-F4.
        EXPECT_EQ(Text(w - 17, 1, 17), "╔═[■] Rhyme [↑]═╗") << term_.dump();
        EXPECT_EQ(Text(w - 17, h, 17), "╚══════ 1:1 ════┘") << term_.dump();
        // The app works on term_, so it has to be gone before the terminal is replaced by a fresh
        // 80x25 one.
        app_.reset();
        term_ = MemoryTerminal({80, 25});
    }
}

TEST_F(StartUp, TheFirstWindowOpenedLaterIsNumberFour) {
    Start();
    RunCommand(cmNew);
    // The clipboard and the two Untitled windows hold numbers 1 to 3; the Rhyme window carries 0
    // and uses none up.
    EXPECT_EQ(FocusedWindow()->number, 4);
}

TEST(MemorySplit, OnlyMemoryAboveTheHeapReserveGoesToTheEditors) {
    // At or below the reserve of 2048 paragraphs the result stops at 0 instead of going negative;
    // 2049 leaves 1.
    EXPECT_EQ(EditBufferParagraphs(0), 0);
    EXPECT_EQ(EditBufferParagraphs(2048), 0);
    EXPECT_EQ(EditBufferParagraphs(2049), 1);
    EXPECT_EQ(EditBufferParagraphs(kDefaultFreeParagraphs), kDefaultFreeParagraphs - 2048);
}

TEST_F(StartUp, TheAreaIsSetAtStartAndGivenBackAtTheEnd) {
    {
        const SavedEnv paragraphs("ZURERUR_FREE_PARAGRAPHS", "10000");
        Start();
    }
    // A paragraph is 16 bytes, so 10000 free ones leave 7952 for the editors, or 127232 bytes.
    EXPECT_EQ(EditBufferAreaSize(), (10000u - 2048u) * 16u);
    EXPECT_GT(EditBufferAreaUsed(), 0u);
    app_.reset();
    EXPECT_EQ(EditBufferAreaSize(), kUnlimitedEditBufferArea);
}

TEST_F(StartUp, EachRunAnswersItsEditorsAndStartsTheirOptionsAfresh) {
    // The second pass matters most: it must find the default flags although the first pass left
    // others set.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Start();
        EXPECT_EQ(EditorFlags(), efBackupFiles | efPromptOnReplace);
        EditorFlags() = efBackupFiles | efCaseSensitive | efWholeWordsOnly;  // as Find leaves them
        std::string box;
        term_.then([&] {
            box = term_.dump();
            term_.key(kbEsc);
        });
        // Both calls return cmCancel, so the return value can't tell the two handlers apart; the
        // captured box shows that the program's own dialog was up.
        EXPECT_EQ(EditorDialog(edSaveUntitled, nullptr), cmCancel);
        EXPECT_NE(box.find("Save untitled file?"), std::string::npos) << "the program's handler answers";
        app_.reset();
        EXPECT_EQ(EditorDialog(edSaveUntitled, nullptr), cmCancel) << "the framework's answer once the program is gone";
        term_ = MemoryTerminal({80, 25});
    }
}

TEST_F(StartUp, WithoutAnEditBufferAreaNoWindowIsMadeAndF4GoesNowhere) {
    // Exactly the reserve, so the area gets 0 paragraphs and no editor can have a buffer. The
    // constructor reads the variable, so it can be dropped right after.
    std::optional<SavedEnv> paragraphs(std::in_place, "ZURERUR_FREE_PARAGRAPHS", "2048");
    std::vector<std::string> messages;
    // Each window that cannot get a buffer says so; the title screen comes
    // between the clipboard's and the Rhyme window's.
    for (int i = 0; i < 5; ++i)
        term_.then([&] {
            messages.push_back(term_.dump());
            term_.key(kbEnter);
        });
    app_ = std::make_unique<TRhymeApp>(term_, engine_, printer_, std::vector<std::string>{dataDir_.string()});
    paragraphs.reset();
    EXPECT_EQ(ClipWindow(), nullptr);
    EXPECT_EQ(RhymeWindow(), nullptr);
    EXPECT_TRUE(AllEditWindows().empty());
    // Four windows refused, plus the title screen.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_NE(messages[0].find("Not enough memory"), std::string::npos) << messages[0];
    term_.key(kbF4);
    Run();
    // The single subview is the desktop's background.
    EXPECT_EQ(TProgram::deskTop->subviews().size(), 1u) << "no Rhyme Box opened";
}

TEST_F(StartUp, DataDirectoryComesFromTheFirstArgumentWhenItHoldsTheIndex) {
    fs::create_directories(root_ / "empty");
    fs::create_directories(root_ / "lower");
    // An empty file under this lower-case name is enough for the directory to be accepted, as the
    // last case expects.
    std::ofstream(root_ / "lower" / "alphafl.dat") << "";
    const std::string data = dataDir_.string();
    struct Case {
        std::vector<std::string> args;
        std::string dataDir;
    };
    const Case cases[] = {
        {{}, ""},
        {{data}, data + "/"},
        {{data + "/"}, data + "/"},
        {{data, (root_ / "empty").string()}, data + "/"},
        {{(root_ / "empty").string()}, ""},
        {{(root_ / "lower").string()}, (root_ / "lower").string() + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        // Without its data the program stops at start-up; only the data
        // directory matters here.
        StdoutCapture quiet;
        term_.key(kbEnter);
        app_ = std::make_unique<TRhymeApp>(term_, engine_, printer_, c.args);
        EXPECT_EQ(engine_.DataDir(), c.dataDir);
        app_.reset();
    }
}

TEST_F(StartUp, WithoutAlphaTabTheProgramStopsWithItsMessage) {
    fs::remove(dataDir_ / "AlphaTab.dat");
    // Capturing starts before Start(), because the message is printed while the app is starting.
    StdoutCapture capture;
    Start();
    const std::string out = capture.Release();
    EXPECT_FALSE(app_->started());
    EXPECT_EQ(out, "Error opening AlphaTab.\n");
    EXPECT_TRUE(term_.suspended()) << "the screen is given back before the message";
}

namespace {

// The program as it runs when memory is low: every new view is refused.
class LowMemoryApp : public TRhymeApp {
public:
    using TRhymeApp::TRhymeApp;
    // While the TRhymeApp constructor runs, virtual calls don't reach this override, so it takes
    // effect only once the object is built.
    bool lowMemory() override { return low; }
    bool low = false;
};

}  // namespace

TEST_F(StartUp, AViewRefusedForLowMemorySaysSoAndOpensNothing) {
    term_.key(kbEnter);
    auto lowApp = std::make_unique<LowMemoryApp>(term_, engine_, printer_, std::vector<std::string>{dataDir_.string()});
    lowApp->runUntilIdle();
    const std::size_t before = AllEditWindows().size();
    lowApp->low = true;
    std::string box;
    // Queued before the command runs, since the error box waits for a key inside runUntilIdle().
    term_.then([&] {
        box = term_.dump();
        term_.key(kbEnter);
    });
    lowApp->putEvent(TEvent::commandEvent(cmNew));
    lowApp->runUntilIdle();
    EXPECT_EQ(AllEditWindows().size(), before);
    EXPECT_NE(box.find(" Error "), std::string::npos) << box;
    EXPECT_NE(box.find("Not enough memory for this"), std::string::npos) << box;
    EXPECT_EQ(lowApp->windows().WindowCounter(), 4) << "the number was taken before the window was refused";
}

// The program's editors on their own, in a desktop without the shell: the
// rhyme request is answered by the editor made with the engine, and by no
// other.
#include <gtest/gtest.h>

#include "near_lookup.h"
#include "rhyme_commands.h"
#include "rhyme_edit_window.h"
#include "testing/test_program.h"

namespace {

class NoPrinter : public host::Printer {
public:
    bool Print(std::string_view, std::string&) override { return true; }
};

class RhymeRequestAnswer : public ::testing::Test {
protected:
    TRhymeEditWindow* open(std::unique_ptr<TRhymeEditWindow> window, std::string_view text) {
        TRhymeEditWindow* opened = TProgram::deskTop->insert(std::move(window));
        EXPECT_TRUE(opened->editor->insertText(text, false));
        return opened;
    }
    TRhymeEditWindow* openText(std::string_view text) {
        return open(std::make_unique<TRhymeEditWindow>(TRect(0, 0, 40, 10), "", 1, printer), text);
    }
    // Broadcasts the rhyme request to the desktop; true when an editor took it.
    bool request() { return message(TProgram::deskTop, evBroadcast, cmRhymeLookup, nullptr) != nullptr; }

    MemoryTerminal term{{80, 25}};
    TestProgram app{term};
    NoPrinter printer;
    RhymeEngine engine;
    sounds::NearLookup nearLookup{engine};
};

TEST_F(RhymeRequestAnswer, OnlyTheEditorMadeWithTheEngineAnswers) {
    TRhymeEditWindow* rhyme =
        open(std::make_unique<TRhymeEditWindow>(TRect(63, 0, 80, 23), "", 0, printer, engine, nearLookup), "old list");
    TRhymeEditWindow* poem = openText("my poem");  // in front: it hears the request first
    EXPECT_TRUE(rhyme->rhymeEditor()->IsRhyme());
    EXPECT_FALSE(poem->rhymeEditor()->IsRhyme());
    std::string box;
    term.then([&] {
        box = term.dump();
        term.key(kbEsc);
    });
    EXPECT_TRUE(request());
    EXPECT_NE(box.find("Rhyme Box"), std::string::npos) << box;
    EXPECT_EQ(poem->editor->text(), "my poem");
    EXPECT_EQ(rhyme->editor->text(), "") << "the old list goes even when the box is cancelled";
}

TEST_F(RhymeRequestAnswer, WithoutTheRhymeWindowNoEditorTakesTheRequest) {
    TRhymeEditWindow* poem = openText("my poem");
    EXPECT_FALSE(request());
    EXPECT_EQ(poem->editor->text(), "my poem");
}

}  // namespace

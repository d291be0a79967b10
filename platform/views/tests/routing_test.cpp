/*
 * Checks how events, focus, commands and dialog data move through groups of views. Tests that need
 * input queue it on an in-memory terminal and let runUntilIdle or execView read it; others call a
 * group directly. Probe writes what reaches it into a string, so the order of delivery and the
 * place where it stops can be compared as text. Callbacks queued with then run in the middle of a
 * loop, which lets a test look at or change state while a dialog is open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "dialog.h"
#include "testing/test_program.h"

namespace {

// A view that notes what reaches it and can be told to take it.
class Probe : public TView {
public:
    Probe(TRect r, std::string aName, std::string& aLog, bool aTakes = false)
        : TView(r), name(std::move(aName)), log(aLog), takes(aTakes) {
        options |= ofSelectable;
        eventMask |= evBroadcast;
    }
    void handleEvent(TEvent& e) override {
        TView::handleEvent(e);
        // The log takes commands from 1000 up, such as the 1001 sent below.
        if (e.what == evBroadcast && e.message.command >= 1000) {
            log += name;
            if (takes) clearEvent(e);
        }
        // Plays the default button: it takes the broadcast and queues cmOK, which the dialog's
        // modal loop then reads as its closing command.
        if (e.what == evBroadcast && e.message.command == cmDefault && takes) {
            clearEvent(e);
            putEvent(TEvent::commandEvent(cmOK));
        }
        // Runs after TView::handleEvent, so a click that was used up by selecting the probe is
        // already evNothing and is not logged.
        if (e.what == evMouseDown) log += e.mouse.doubleClick ? "D" : "c";
    }
    std::string name;
    std::string& log;
    bool takes;
};

// A view that carries bytes of dialog data.
class DataView : public TView {
public:
    DataView(std::size_t n, char fill) : TView(TRect(0, 0, 1, 1)), bytes(n, fill) {}
    std::size_t dataSize() override { return bytes.size(); }
    // No length is passed, so the caller must provide at least dataSize() bytes at r; setData
    // reads as many.
    void getData(void* r) override { std::memcpy(r, bytes.data(), bytes.size()); }
    void setData(const void* r) override { std::memcpy(bytes.data(), r, bytes.size()); }
    std::string bytes;
};

std::unique_ptr<TWindow> WindowWith(std::unique_ptr<TView> inner, std::string title) {
    auto w = std::make_unique<TWindow>(TRect(0, 0, 20, 6), std::move(title), wnNoNumber);
    w->insert(std::move(inner));
    return w;
}

}  // namespace

TEST(Routing, BroadcastsGoFrontToBackAndStopAtTheFirstTaker) {
    MemoryTerminal term;
    TestProgram app(term);
    std::string log;
    TDeskTop& desk = *TProgram::deskTop;
    // Each window goes in front of the earlier ones, so from front to back they stand C, B, A.
    desk.insert(WindowWith(std::make_unique<Probe>(TRect(1, 1, 5, 2), "a", log), "A"));
    desk.insert(WindowWith(std::make_unique<Probe>(TRect(1, 1, 5, 2), "b", log, true), "B"));
    desk.insert(WindowWith(std::make_unique<Probe>(TRect(1, 1, 5, 2), "c", log), "C"));

    // The result is the address that clearEvent stored in the event, here that of probe b; it
    // would be null if nobody had taken the broadcast.
    void* taker = message(&desk, evBroadcast, 1001, nullptr);
    EXPECT_EQ(log, "cb") << "the back-most window never hears it";
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(static_cast<Probe*>(taker)->name, "b");
}

TEST(Routing, ModalLoopsEndWithTheirClosingCommand) {
    MemoryTerminal term;
    TestProgram app(term);
    std::string log;
    // The dialog lives on this lambda's stack and is only lent to execView, so the desktop must
    // have let go of it before the lambda returns.
    auto run = [&](auto feed) {
        TDialog dialog(TRect(10, 5, 40, 12), "Ask");
        dialog.insert(std::make_unique<Probe>(TRect(2, 2, 10, 3), "p", log, true));
        // Input has to be queued before execView, which does not return until the dialog is
        // closed.
        feed();
        return TProgram::deskTop->execView(dialog);
    };
    EXPECT_EQ(run([&] { term.key(kbEsc); }), cmCancel);
    EXPECT_EQ(run([&] { term.key(kbEnter); }), cmOK) << "Enter presses the default";
    // The callback runs once the modal loop reads that far, so cmNo arrives as if a view in the
    // open dialog had sent it.
    EXPECT_EQ(run([&] { term.then([&] { app.putEvent(TEvent::commandEvent(cmNo)); }); }), cmNo);
    EXPECT_EQ(TProgram::deskTop->subviews().size(), 1u) << "a lent dialog is given back";
}

TEST(Routing, ModalLoopRestoresFocusAndCommands) {
    MemoryTerminal term;
    TestProgram app(term);
    TDeskTop& desk = *TProgram::deskTop;
    TWindow* w = desk.insert(std::make_unique<TWindow>(TRect(0, 0, 30, 8), "W", 1));
    ASSERT_TRUE(w->getState(sfFocused));
    TDialog dialog(TRect(10, 5, 40, 12), "Ask");
    // Runs inside the dialog's loop; the checks after execView then compare the state with what it
    // was before.
    term.then([&] {
        EXPECT_FALSE(w->getState(sfFocused));
        EXPECT_TRUE(w->getState(sfSelected | sfActive)) << "the window stays selected under the dialog";
        TView::disableCommand(cmSave);
        app.putEvent(TEvent::commandEvent(cmOK));
    });
    EXPECT_EQ(desk.execView(dialog), cmOK);
    EXPECT_TRUE(w->getState(sfFocused | sfSelected | sfActive));
    EXPECT_TRUE(desk.getState(sfSelected | sfFocused));
    EXPECT_EQ(desk.current, w);
    // The callback disabled cmSave while the dialog was open, so execView must have put the
    // earlier command set back.
    EXPECT_TRUE(TView::commandEnabled(cmSave));
}

TEST(Routing, HidingAViewThatIsNotCurrentLeavesTheFocus) {
    std::string log;
    TDialog d(TRect(0, 0, 40, 10), "Hide");
    TView* first = d.insert(std::make_unique<Probe>(TRect(1, 1, 5, 2), "1", log));
    d.insert(std::make_unique<Probe>(TRect(1, 2, 5, 3), "2", log));
    TView* third = d.insert(std::make_unique<Probe>(TRect(1, 3, 5, 4), "3", log));
    // The third probe became current when inserted; this moves the focus away, so hiding the third
    // must not touch it.
    first->select();
    third->hide();
    EXPECT_EQ(d.current, first);
    third->show();
    EXPECT_EQ(d.current, third) << "a view shown in front takes the focus";
    // Now the third is current, so setState asks the dialog to choose the front-most visible view
    // in its place.
    third->hide();
    EXPECT_EQ(d.current->getState(sfVisible | sfSelected), true) << "the hidden current view gives it up";
    EXPECT_NE(d.current, third);
}

TEST(Routing, FocusFollowsInsertionAndTabOrder) {
    std::string log;
    TDialog d(TRect(0, 0, 40, 10), "Tabs");
    TView* first = d.insert(std::make_unique<Probe>(TRect(1, 1, 5, 2), "1", log));
    auto label = std::make_unique<TView>(TRect(1, 2, 5, 3));  // not selectable
    d.insert(std::move(label));
    TView* second = d.insert(std::make_unique<Probe>(TRect(1, 3, 5, 4), "2", log));
    TView* third = d.insert(std::make_unique<Probe>(TRect(1, 4, 5, 5), "3", log));
    EXPECT_EQ(d.current, third) << "the last selectable view inserted";
    d.selectNext(false);
    EXPECT_EQ(d.current, first) << "backwards from the last inserted wraps to the first";
    d.selectNext(false);
    EXPECT_EQ(d.current, second);
    // The other way round: from 2 back to 1, then over the end to 3. The label inserted between 1
    // and 2 is passed over in both directions.
    d.selectNext(true);
    d.selectNext(true);
    EXPECT_EQ(d.current, third);
}

TEST(Routing, SelectingAWindowEnablesItsCommands) {
    MemoryTerminal term;
    TestProgram app(term);
    TDeskTop& desk = *TProgram::deskTop;
    TWindow* w = desk.insert(std::make_unique<TWindow>(TRect(0, 0, 30, 8), "W", 1));
    EXPECT_TRUE(TView::commandEnabled(cmClose));
    EXPECT_TRUE(TView::commandEnabled(cmZoom));
    w->hide();
    EXPECT_FALSE(TView::commandEnabled(cmClose)) << "no window is active";
    EXPECT_FALSE(TView::commandEnabled(cmNext));
    // Selected while still hidden, the window must have its commands enabled again by the time it
    // is shown.
    w->select();
    w->show();
    EXPECT_TRUE(TView::commandEnabled(cmClose));
    // The first call reports the change and clears the flag, so the second has nothing to tell.
    EXPECT_TRUE(TView::takeCommandSetChanged());
    EXPECT_FALSE(TView::takeCommandSetChanged());
}

TEST(Routing, DialogDataFollowsInsertionOrder) {
    TDialog d(TRect(0, 0, 40, 10), "Data");
    auto* a = d.insert(std::make_unique<DataView>(2, 'a'));
    auto* b = d.insert(std::make_unique<DataView>(3, 'b'));
    ASSERT_EQ(d.dataSize(), 5u);
    char out[5];
    // The record holds a's 2 bytes and then b's 3, so setData below splits 12345 into 12 and 345.
    // This is the order of insertion, not the front-to-back order in which broadcasts travel.
    d.getData(out);
    EXPECT_EQ(std::string(out, 5), "aabbb");
    d.setData("12345");
    EXPECT_EQ(a->bytes, "12");
    EXPECT_EQ(b->bytes, "345");
}

TEST(Routing, DoubleClicksNeedTheSamePlaceWithinAShortTime) {
    MemoryTerminal term;
    TestProgram app(term);
    std::string log;
    TProgram::deskTop->insert(WindowWith(std::make_unique<Probe>(TRect(1, 1, 10, 3), "p", log), "W"));
    term.click(3, 3).click(3, 3).click(3, 3);  // the third is a single click again
    term.advance(400).click(3, 3);
    term.click(4, 3);
    app.runUntilIdle();
    // One letter a click: single, double, single again, then single because of the time passed,
    // and single because column 4 is another place.
    EXPECT_EQ(log, "cDccc");
}

TEST(Routing, CursorShowsOnlyWhereTheFocusedViewIsUncovered) {
    MemoryTerminal term;
    TestProgram app(term);
    std::string log;
    auto probe = std::make_unique<Probe>(TRect(1, 1, 10, 3), "p", log);
    Probe* p = probe.get();
    TProgram::deskTop->insert(WindowWith(std::move(probe), "W"));
    p->setCursor(2, 1);
    p->showCursor();
    app.runUntilIdle();
    EXPECT_TRUE(term.cursorVisible());
    // The origins add up: desktop (0, 1), window (0, 0), probe (1, 1) and cursor (2, 1) give
    // screen cell (3, 3).
    EXPECT_EQ(term.cursorX(), 3);
    EXPECT_EQ(term.cursorY(), 3);
    // The probe is 9 columns wide, so column 20 lies outside it.
    p->setCursor(20, 1);
    app.runUntilIdle();
    EXPECT_FALSE(term.cursorVisible()) << "outside the view";
}

TEST(Routing, InputRunningOutCancelsEveryModalView) {
    MemoryTerminal term;
    TestProgram app(term);
    TDialog outer(TRect(0, 0, 30, 8), "Outer");
    Command inner = 0;
    // Read by the outer dialog's loop, so the inner dialog runs nested in it. With nothing queued
    // after this, both loops must end by themselves.
    term.then([&] {
        TDialog dialog(TRect(5, 5, 35, 12), "Inner");
        inner = TProgram::deskTop->execView(dialog);
    });
    EXPECT_EQ(TProgram::deskTop->execView(outer), cmCancel);
    EXPECT_EQ(inner, cmCancel);
    // False because the loop ended for lack of input and not through cmQuit.
    EXPECT_FALSE(app.runUntilIdle()) << "then the program's own loop ends";
}

TEST(Routing, AnEndRequestKeepsWhatMattersFirstThenCancelsEveryModalView) {
    MemoryTerminal term;
    struct EndingProgram : TestProgram {
        using TestProgram::TestProgram;
        void forcedEnd() override { onEnd(); }
        // Must be set before the terminal ends: calling an empty std::function throws.
        std::function<void()> onEnd;
    } app(term);
    bool innerEnded = false;
    bool readAfterEnd = false;
    std::vector<std::string> seen;
    app.onEnd = [&] {
        // innerEnded is set after the inner execView returns, so the text tells whether forcedEnd
        // ran before or after the dialogs were closed.
        seen.push_back(std::string(term.suspended() ? "given back" : "still ours") +
                       (innerEnded ? ", dialogs gone" : ", dialogs open"));
    };
    TDialog outer(TRect(0, 0, 30, 8), "Outer");
    Command inner = 0;
    term.then([&] {
        TDialog dialog(TRect(5, 5, 35, 12), "Inner");
        // Both steps are queued before execView blocks. The second would run if the loop went on
        // reading after the end request.
        term.then([&] { term.end(); }).then([&] { readAfterEnd = true; });
        inner = TProgram::deskTop->execView(dialog);
        innerEnded = true;
    });
    EXPECT_EQ(TProgram::deskTop->execView(outer), cmCancel);
    EXPECT_EQ(inner, cmCancel);
    EXPECT_FALSE(app.runUntilIdle());
    EXPECT_FALSE(readAfterEnd) << "no input is read after the end";
    // A single entry proves one call; its text proves that the terminal was given back first,
    // while both dialogs were still open.
    EXPECT_EQ(seen, std::vector<std::string>{"given back, dialogs open"}) << "once, before anything is cancelled";
}

// The program: the root of all views (menu bar, desktop, status line), the
// event loop that reads the terminal and draws each frame, the command set,
// and the low-memory check on new views.
#pragma once

#include <memory>
#include <optional>

#include "desktop.h"
#include "group.h"
#include "screen.h"
#include "terminal.h"

class TProgram : public TGroup {
public:
    explicit TProgram(Terminal& terminal);
    ~TProgram() override;

    // The one running program and its parts; null where there is none.
    static TProgram* application;
    static TDeskTop* deskTop;
    static TView* menuBar;
    static TView* statusLine;

    // Makes the desktop, the status line and the menu bar through the three
    // virtual operations below. A program's constructor calls it, so that
    // its own versions of them are the ones called.
    void initViews();
    virtual std::unique_ptr<TDeskTop> initDeskTop(const TRect& bounds);
    virtual std::unique_ptr<TView> initStatusLine(const TRect& bounds);
    virtual std::unique_ptr<TView> initMenuBar(const TRect& bounds);

    // Frees the desktop with every window, the status line and the menu
    // bar; a program's destructor calls it when it must do more after them.
    void shutDown();

    // Reads and handles events until cmQuit is accepted by every window,
    // or until the terminal's input has run out for good (it hung up, the
    // program was told to end, or a test's input ran out), which cancels
    // every modal view on the way.
    void run();
    // For tests: run, then draw the final frame; true when the program was
    // asked to quit and every window agreed.
    bool runUntilIdle();

    void getEvent(TEvent& event) override;
    void putEvent(const TEvent& event) override;
    void handleEvent(TEvent& event) override;
    bool valid(Command command) override;

    // Called before the program waits for input.
    virtual void idle();
    // Called once when the terminal asks the program to end at once (see
    // Terminal::endRequested), with the terminal already given back and
    // before every modal view is cancelled and the program's loop ends
    // without asking anything: the place to keep what must not be lost.
    virtual void forcedEnd() {}

    // A new view is kept only when memory is not low and it is valid;
    // otherwise it is freed, and on low memory outOfMemory() is told.
    template <class T>
    std::unique_ptr<T> validView(std::unique_ptr<T> view) {
        if (!view) return nullptr;
        if (lowMemory()) {
            view.reset();
            outOfMemory();
            return nullptr;
        }
        if (!view->valid(cmValid)) return nullptr;
        return view;
    }
    virtual bool lowMemory();
    virtual void outOfMemory();

    // Draws every view and sends what changed to the terminal.
    void render();
    // Sends the whole screen again with the next frame.
    void redraw() { screen_.invalidate(); }

    Terminal& terminal() { return terminal_; }

protected:
    void eventError(TEvent& event) override;

private:
    bool convert(const InputEvent& input, TEvent& event);
    void resizeScreen(TerminalSize size);
    void placeCursor();
    TView* innermostModal();

    Terminal& terminal_;
    Screen screen_;
    std::optional<TEvent> pending_;
    uint8_t mouseButtons_ = 0;
    TPoint mouseWhere_;
    TPoint lastDownWhere_;
    uint64_t lastDownTime_ = 0;
    uint8_t lastDownButtons_ = 0;
    bool lastDownWasDouble_ = false;
    bool forcedEndDone_ = false;
};

// An application: a program that can give the terminal back for a while
// (to run a shell) and take it again.
class TApplication : public TProgram {
public:
    explicit TApplication(Terminal& terminal);

    void suspend();
    void resume();
};

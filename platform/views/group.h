// A view made of views: it owns its subviews, keeps them in Z-order (front
// first), routes events to them, draws them back to front, and runs modal
// loops.
#pragma once

#include <memory>
#include <vector>

#include "view.h"

// Phases of delivering a focused event (keys, commands).
enum class Phase : uint8_t { Focused, PreProcess, PostProcess };

enum class SelectMode : uint8_t { Normal, Enter, Leave };

class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    // Inserts a view in front of all others and gives it ownership of
    // nothing but itself; a visible selectable view becomes current.
    TView* insert(std::unique_ptr<TView> view);
    // Inserts a view just in front of target (at the back when null).
    TView* insertBefore(std::unique_ptr<TView> view, TView* target);
    template <class T>
    T* insert(std::unique_ptr<T> view) {
        T* raw = view.get();
        insert(std::unique_ptr<TView>(std::move(view)));
        return raw;
    }
    // Takes a view out; the caller gets it back (null for a view this
    // group only borrowed, or that is not one of its subviews).
    std::unique_ptr<TView> remove(TView* view);
    // Takes a view out and frees it once the current event is handled, so
    // a view may close itself from inside its own event handling.
    void destroy(TView* view);
    // Frees the views destroyed so far; the program calls it between two
    // events of its own loop.
    static void freeDestroyed();

    // A snapshot of the subviews in Z-order, front first; safe to walk
    // while views are inserted or removed.
    std::vector<TView*> subviews() const;
    TView* first() const { return children_.empty() ? nullptr : children_.front().get(); }
    bool contains(const TView* view) const;
    // The subview after view in Z-order (towards the back), null at the end.
    TView* behind(const TView* view) const;

    TView* current = nullptr;
    Phase phase = Phase::Focused;

    void setCurrent(TView* view, SelectMode mode);
    // Selects the next selectable view, wrapping around: forwards towards
    // the views inserted earlier (Shift-Tab order), backwards towards those
    // inserted later (Tab order).
    void selectNext(bool forwards);
    // Makes the front-most visible selectable view current (after the
    // current one was hidden).
    void resetCurrent();

    // Runs view modally inside this group until it ends with a command,
    // and yields that command. A view not yet owned by anyone is lent to
    // this group for the time of the loop.
    Command execView(TView& view);
    Command execute() override;
    // How many modal loops of execView are running.
    static int execDepth() { return execDepth_; }
    void endModal(Command command) override;
    Command endState = 0;

    void handleEvent(TEvent& event) override;
    void draw(Canvas& canvas) override;
    void changeBounds(const TRect& bounds) override;
    void setState(uint16_t flags, bool enable) override;
    bool valid(Command command) override;
    uint16_t getHelpCtx() override;
    std::size_t dataSize() override;
    void getData(void* record) override;
    void setData(const void* record) override;

protected:
    // Called with an event that no view took during a modal loop.
    virtual void eventError(TEvent& event);
    void drawSubviews(Canvas& canvas);

private:
    struct Deleter {
        bool owned = true;
        void operator()(TView* view) const;
    };
    using Child = std::unique_ptr<TView, Deleter>;

    void link(Child child, std::size_t position);
    std::size_t indexOf(const TView* view) const;
    void deliver(TView* view, TEvent& event);

    std::vector<Child> children_;  // Z-order, front first
    static int execDepth_;
    friend class TView;
};

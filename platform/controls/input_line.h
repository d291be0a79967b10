// A one-line text field of at most maxLen bytes. Its dialog data is a
// length byte followed by maxLen bytes (a ShortString<maxLen>). Text set
// through setData, or met when the field is entered, is selected, so
// typing replaces it. Wider text scrolls sideways, with arrows at the ends
// showing that there is more.
#pragma once

#include <cstddef>
#include <string>

#include "view.h"

class TInputLine : public TView {
public:
    TInputLine(const TRect& bounds, std::size_t maxLen);  // maxLen at most 255

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t flags, bool enable) override;

    std::size_t dataSize() override { return maxLen + 1; }
    void getData(void* record) override;
    void setData(const void* record) override;

    // Replaces the text (cut to maxLen bytes) and selects all of it.
    void setText(std::string_view text);
    void selectAll();

    // Byte offsets into data.
    std::string data;
    std::size_t maxLen;
    std::size_t curPos = 0;
    std::size_t firstPos = 0;  // first byte shown
    std::size_t selStart = 0;
    std::size_t selEnd = 0;
    bool overwrite = false;

private:
    bool hasSelection() const { return selStart < selEnd; }
    void moveTo(std::size_t pos, bool extend);
    void deleteRange(std::size_t from, std::size_t to);
    void deleteSelection();
    // Inserts text at the cursor (over the selection, or over as many
    // characters in overwrite mode), as much as maxLen leaves room for.
    void insert(std::string_view text);
    std::size_t next(std::size_t pos) const;
    std::size_t prev(std::size_t pos) const;
    std::size_t wordLeft(std::size_t pos) const;
    std::size_t wordRight(std::size_t pos) const;
    // The byte position the column x of the view points at.
    std::size_t posAt(int x) const;
    int textColumns() const { return size.x - 2; }
    // Scrolls so the cursor is in view and no room is left unused.
    void adjustFirst();
    bool handleKey(const TEvent& event);
    void trackMouse(TEvent& event);
};

// Pasted text as one line: line breaks at the end dropped, the others and
// tabs turned into blanks, other control characters dropped.
std::string PasteAsLine(std::string_view text);

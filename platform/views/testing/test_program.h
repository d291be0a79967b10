// A program on an in-memory terminal for tests of views: push input into
// term, call runUntilIdle(), and read back rows of the screen.
#pragma once

#include <ostream>
#include <string>

#include "memory_terminal.h"
#include "program.h"

class TestProgram : public TApplication {
public:
    explicit TestProgram(MemoryTerminal& terminal) : TApplication(terminal) { initViews(); }
};

// Rectangles in failure messages.
inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.a.x << ", " << r.a.y << ")-(" << r.b.x << ", " << r.b.y << ")";
}

// Whether view lies whole inside its owner.
inline bool LiesInsideItsOwner(const TView& view) {
    TRect inside = view.getBounds();
    inside.intersect(view.owner->getExtent());
    return inside == view.getBounds();
}

// The text of rows y0..y1-1 of a terminal, one string a row.
inline std::vector<std::string> Rows(const MemoryTerminal& term, int y0, int y1, int x0 = 0, int width = -1) {
    std::vector<std::string> rows;
    for (int y = y0; y < y1; ++y) rows.push_back(term.text(x0, y, width < 0 ? term.size().width - x0 : width));
    return rows;
}

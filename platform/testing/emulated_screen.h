// A terminal emulator in memory (libvterm, of the xterm family, with left
// and right margins): tests write to it what a program sends a terminal and
// read back what a terminal would show.
#pragma once

#include <string>
#include <string_view>

#include "screen_cell.h"

struct VTerm;

class EmulatedScreen {
public:
    EmulatedScreen(int width, int height);
    ~EmulatedScreen();
    EmulatedScreen(const EmulatedScreen&) = delete;
    EmulatedScreen& operator=(const EmulatedScreen&) = delete;

    void write(std::string_view bytes);

    ScreenCell cell(int x, int y) const;
    std::string text(int x, int y, int width) const;  // UTF-8, wide characters once
    std::string rowText(int y) const { return text(0, y, width_); }
    int cursorX() const;
    int cursorY() const;

private:
    VTerm* vt_;
    int width_;
};

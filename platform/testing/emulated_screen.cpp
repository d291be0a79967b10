/*
 * Feeds bytes to a libvterm terminal and turns its screen back into plain cells, text and cursor
 * positions. The constructor prepares the screen before write can change it, and text builds on
 * cell, so both treat wide characters and blanks alike.
 */
#include "emulated_screen.h"

#include <vterm.h>

#include "text.h"

namespace {

int ColorNumber(const VTermColor& c, bool foreground) {
    // Tested first because a default colour also carries an RGB or indexed value; -2 stands for a
    // colour given as RGB.
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : -2;
}

}  // namespace

EmulatedScreen::EmulatedScreen(int width, int height) : vt_(vterm_new(height, width)), width_(width) {
    vterm_set_utf8(vt_, 1);
    VTermScreen* screen = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);
}

EmulatedScreen::~EmulatedScreen() { vterm_free(vt_); }

void EmulatedScreen::write(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

ScreenCell EmulatedScreen::cell(int x, int y) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(vterm_obtain_screen(vt_), VTermPos{y, x}, &c);
    ScreenCell out;
    // Zero ends the cell's characters, and -1 is libvterm's mark for the column a wide character
    // covers, so neither adds text.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0 && c.chars[i] != static_cast<uint32_t>(-1); ++i)
        AppendUtf8(out.text, static_cast<char32_t>(c.chars[i]));
    // A blank and a wide character's right half both arrive here empty, and the left neighbour
    // tells them apart: with a wide character at 4, cell 5 stays empty. Column 0 has no neighbour
    // and becomes a blank.
    if (out.text.empty() && x > 0) {
        VTermScreenCell before{};
        vterm_screen_get_cell(vterm_obtain_screen(vt_), VTermPos{y, x - 1}, &before);
        if (before.width != 2) out.text = " ";  // a blank; empty stays for a wide character's right half
    } else if (out.text.empty()) {
        out.text = " ";
    }
    out.fg = ColorNumber(c.fg, true);
    out.bg = ColorNumber(c.bg, false);
    out.bold = c.attrs.bold;
    out.reverse = c.attrs.reverse;
    return out;
}

std::string EmulatedScreen::text(int x, int y, int width) const {
    std::string text;
    for (int i = x; i < x + width && i < width_; ++i) text += cell(i, y).text;
    return text;
}

int EmulatedScreen::cursorX() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col;
}

int EmulatedScreen::cursorY() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row;
}

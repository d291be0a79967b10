#pragma once

#include <string>
#include <string_view>

#include "attribute.h"
#include "text_screen.h"

namespace console {

// What a key read yields: the character the key delivers, control codes
// included, or kNoCharacter for a key that delivers none (function and cursor
// keys, Alt combinations).
inline constexpr char32_t kNoCharacter = 0;
inline constexpr char32_t kCtrlA = 1;
inline constexpr char32_t kCtrlC = 3;
inline constexpr char32_t kCtrlD = 4;
inline constexpr char32_t kCtrlF = 6;
inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;
inline constexpr char32_t kCtrlS = 19;
inline constexpr char32_t kEscape = 27;

// A text console: an 80 x 25 colour text screen with an output window
// (TextScreen), shown on some display, and a keyboard. Every output operation
// is shown at once. Ctrl-C, whether read as a key or pending while the program
// writes, acts as Ctrl-Break: "^C" and a line break are written at the cursor
// and the program ends with status 255, the display given back as it stands.
//
// Back ends supply the display, the keys and the way the program ends; see
// TerminalConsole for the real terminal and MemoryConsole for scripted tests.
class Console {
public:
    static constexpr std::size_t kMaxLineLength = 126;
    static constexpr int kBreakStatus = 255;

    virtual ~Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void SetWindow(int left, int top, int right, int bottom);
    void SetColours(int background, int foreground) { SetAttribute(Attribute::Colours(background, foreground)); }
    void SetAttribute(Attribute attr);
    void Clear();
    void Write(std::string_view utf8);
    void NewLine();

    // One key press, without echo.
    char32_t ReadKey();
    // One line, echoed at the cursor, with the editing keys of the DOS console:
    // printable characters (at most kMaxLineLength are collected), Backspace or
    // Ctrl-S removes the last one, Esc or Ctrl-A all of them, Ctrl-D brings back
    // the next character of the previously entered line and Ctrl-F all the rest
    // of it; Enter ends the line and moves to the start of the next row. Every
    // other key is ignored.
    std::string ReadLine();

    // The colours that stood at the cursor when the console started.
    Attribute StartAttribute() const { return start_; }
    const TextScreen& Screen() const { return screen_; }

protected:
    explicit Console(Attribute start) : screen_(start), start_(start) {}

    virtual void Present(const TextScreen& screen) = 0;
    virtual char32_t NextKey() = 0;
    // True when Ctrl-Break was pressed while the program was not reading keys.
    virtual bool BreakPending() = 0;
    [[noreturn]] virtual void Exit(int status) = 0;

private:
    void CheckBreak();
    [[noreturn]] void TakeBreak();
    void EchoLineCharacter(std::u32string& line, char32_t ch);
    void EraseLineCharacter(std::u32string& line);

    TextScreen screen_;
    Attribute start_;
    std::u32string previousLine_;
    bool breaking_ = false;
};

}  // namespace console

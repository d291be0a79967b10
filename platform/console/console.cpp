/*
 * Carries out screen output, line editing and Ctrl-Break on top of the four virtual functions a
 * back end supplies. Output changes screen_ first and then hands it to Present. A pending break is
 * looked for before the screen changes, and ends in TakeBreak, which leaves through Exit.
 */
#include "console.h"

#include <cstdlib>

#include "text.h"

namespace console {

void Console::SetWindow(int left, int top, int right, int bottom) {
    CheckBreak();
    screen_.SetWindow(left, top, right, bottom);
    Present(screen_);
}

// Nothing is presented: the attribute shows only with later output.
void Console::SetAttribute(Attribute attr) { screen_.SetAttribute(attr); }

void Console::Clear() {
    CheckBreak();
    screen_.Clear();
    Present(screen_);
}

void Console::Write(std::string_view utf8) {
    CheckBreak();
    screen_.Write(utf8);
    Present(screen_);
}

void Console::NewLine() {
    CheckBreak();
    screen_.NewLine();
    Present(screen_);
}

char32_t Console::ReadKey() {
    CheckBreak();
    Present(screen_);
    char32_t key = NextKey();
    if (key == kCtrlC) TakeBreak();
    return key;
}

std::string Console::ReadLine() {
    std::u32string line;
    for (char32_t key = ReadKey(); key != kEnter; key = ReadKey()) {
        switch (key) {
            case kBackspace:
            case kCtrlS: EraseLineCharacter(line); break;
            case kEscape:
            case kCtrlA:
                while (!line.empty()) EraseLineCharacter(line);
                break;
            case kCtrlD:
                // The length typed so far is the index: after "ab" with "hello" before it, Ctrl-D
                // brings "l".
                if (line.size() < previousLine_.size()) EchoLineCharacter(line, previousLine_[line.size()]);
                break;
            case kCtrlF:
                while (line.size() < previousLine_.size() && line.size() < kMaxLineLength)
                    EchoLineCharacter(line, previousLine_[line.size()]);
                break;
            default:
                // This also drops kNoCharacter, which is 0.
                if (key >= U' ' && key != 0x7F) EchoLineCharacter(line, key);
        }
    }
    NewLine();
    // An empty line replaces the remembered one too, leaving Ctrl-D and Ctrl-F nothing to recall.
    previousLine_ = line;
    std::string text;
    for (char32_t ch : line) AppendUtf8(text, ch);
    return text;
}

void Console::EchoLineCharacter(std::u32string& line, char32_t ch) {
    if (line.size() >= kMaxLineLength) return;
    line.push_back(ch);
    CheckBreak();
    screen_.Put(ch);
    Present(screen_);
}

void Console::EraseLineCharacter(std::u32string& line) {
    if (line.empty()) return;
    line.pop_back();
    CheckBreak();
    // Where the cursor cannot step back, nothing is erased, though the character has left the
    // line.
    if (screen_.CursorBack()) screen_.EraseAtCursor();
    Present(screen_);
}

void Console::CheckBreak() {
    if (!breaking_ && BreakPending()) TakeBreak();
}

void Console::TakeBreak() {
    // Stays set, so output made while an Exit that throws unwinds does not start a second break.
    breaking_ = true;
    screen_.Write("^C");
    screen_.NewLine();
    Present(screen_);
    Exit(kBreakStatus);
    std::abort();  // a back end's Exit that returned would leave the program running on
}

}  // namespace console

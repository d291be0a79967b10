/*
 * Drives the decoder with byte strings and made-up times, and compares the events it returns,
 * written out as text, with expected ones. Table tests run each case through a decoder of its own,
 * fed once and asked twice, the second time long after the delays have run out. Tests of timing
 * and of split input feed the pieces themselves and choose when to ask. The last test throws
 * pseudo-random bytes at a single decoder and checks only what must hold for any input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "described_events.h"
#include "event_description.h"
#include "input_decoder.h"

namespace {

using described::A;
using described::C;
using described::Char;
using described::Key;
using described::S;

// x and y are the zero-based cell the event should carry, one less than the numbers in the report;
// buttons is the set still held once the event has happened, so a release of the sole button
// expects 0.
std::string Mouse(MouseAction action, int x, int y, uint8_t buttons, uint16_t mods = 0) {
    InputEvent e;
    e.type = InputType::Mouse;
    e.action = action;
    e.x = x;
    e.y = y;
    e.buttons = buttons;
    e.modifiers = mods;
    return DescribeEvent(e);
}

// The text is what the program should receive, after line ends have become \n and malformed bytes
// U+FFFD, not the raw bytes between the markers.
std::string Paste(std::string text) {
    InputEvent e;
    e.type = InputType::Paste;
    e.text = std::move(text);
    return DescribeEvent(e);
}

// Everything the bytes decode to, arriving at once and then left alone
// until any wait for more bytes is over.
std::vector<std::string> Decode(const std::string& bytes, DecoderOptions options = {}) {
    // A new decoder for each call keeps held mouse buttons, an open paste or leftover bytes of one
    // case from leaking into the next.
    InputDecoder decoder(std::move(options));
    decoder.feed(bytes, 1000);
    std::vector<std::string> out;
    InputEvent e;
    // The pass at 1000 yields what is complete on arrival. The pass at 5000 is far beyond both the
    // 25 ms Esc delay and the 150 ms paste pause, so a lone Esc or an unfinished paste comes out
    // there. The two passes share one list, so a case does not show which of them gave an event.
    for (uint64_t now : {1000u, 5000u})
        while (decoder.next(e, now)) out.push_back(DescribeEvent(e));
    return out;
}

// One row of a table: a label printed on failure, the input, and the full list of events in order.
// An empty list states that the input must produce nothing. The bytes are a std::string so that a
// row can hold a NUL, which has to be built with a count because a literal would end there.
struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> events;
};

// Uses EXPECT, so one failing row does not hide the rows after it.
void ExpectAll(const std::vector<Case>& cases, const DecoderOptions& options = {}) {
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes, options), c.events) << c.what;
}

}  // namespace

// Malformed UTF-8 is replaced byte by byte: the overlong C0 AF gives two replacement characters
// and the surrogate ED A0 80 gives three, while a letter after a broken sequence is still typed.
// The literal with 0xFF and 0xFE is split before "B" because a hex escape would otherwise swallow
// the B as another digit.
TEST(InputDecoder, CharactersAndControlKeys) {
    // U+FFFD in UTF-8. It lies above ASCII, so it has text but no key code, and cannot be mistaken
    // for a command.
    const std::string kReplacement = Key(kbNoKey, 0, "\xEF\xBF\xBD");
    ExpectAll({
        {"letter", "a", {Char('a')}},
        {"capital", "Z", {Char('Z')}},
        {"digits and punctuation", "1;", {Char('1'), Char(';')}},
        {"space", " ", {Char(' ')}},
        {"two-byte UTF-8", "\xC3\xA9", {Key(kbNoKey, 0, "\xC3\xA9")}},
        {"three-byte UTF-8, wide", "\xE6\xBC\xA2", {Key(kbNoKey, 0, "\xE6\xBC\xA2")}},
        {"four-byte UTF-8", "\xF0\x9F\x98\x80", {Key(kbNoKey, 0, "\xF0\x9F\x98\x80")}},
        {"Enter", "\r", {Key(kbEnter)}},
        {"keypad Enter under tmux, Ctrl-J", "\n", {Key(kbEnter)}},
        {"Tab", "\t", {Key(kbTab)}},
        {"Backspace sends DEL", "\x7F", {Key(kbBack)}},
        {"^H where Backspace sends DEL", "\x08", {Key(kbCtrlH, C)}},
        {"Ctrl-A", "\x01", {Key(kbCtrlA, C)}},
        {"Ctrl-S and Ctrl-Q reach the program", "\x13\x11", {Key(kbCtrlS, C), Key(kbCtrlQ, C)}},
        {"Ctrl-Z", "\x1A", {Key(kbCtrlZ, C)}},
        {"Ctrl-C", "\x03", {Key(kbCtrlC, C)}},
        {"Ctrl-Space", std::string(1, '\0'), {Key(0x0300, C)}},
        {"Ctrl-backslash", "\x1C", {Key(0x2B1C, C)}},
        // Where Alt is not the eighth bit (a UTF-8 locale), a byte that
        // starts no UTF-8 sequence is the replacement character, as in a
        // paste: never a key that does something.
        {"0xFF and 0xFE between letters",
         "A\xFF\xFE"
         "B",
         {Char('A'), kReplacement, kReplacement, Char('B')}},
        {"0xF8 is not Alt-x", "\xF8", {kReplacement}},
        {"a lone continuation byte", "\x80", {kReplacement}},
        {"a sequence cut short", "\xE1", {kReplacement}},
        {"a sequence broken off by a letter", "\xE1z", {kReplacement, Char('z')}},
        {"an overlong form", "\xC0\xAF", {kReplacement, kReplacement}},
        {"a surrogate", "\xED\xA0\x80", {kReplacement, kReplacement, kReplacement}},
    });
    // The same byte 0x08 gave Ctrl-H above; only this option makes it Backspace.
    DecoderOptions ctrlH;
    ctrlH.backspaceIsCtrlH = true;
    ExpectAll({{"^H where Backspace sends it", "\x08", {Key(kbBack)}}}, ctrlH);
}

// "Esc [" and "Esc O" open longer sequences, so they become Alt keys only once the wait is over.
// Two bare Escs stay two keys, yet an Esc in front of a whole sequence adds Alt to it. With Alt
// and Ctrl together the code is the Alt one and both modifiers are reported. Alt-1 and Alt-0 use
// the octal \033, since in "\x1B1" the digit would be read as part of the hex escape.
TEST(InputDecoder, EscapeAndAltKeys) {
    ExpectAll({
        {"Esc alone", "\x1B", {Key(kbEsc)}},
        {"Alt-x", "\x1Bx", {Key(kbAltX, A)}},
        {"Alt-Shift-x", "\x1BX", {Key(kbAltX, A)}},
        {"Alt-1", "\0331", {Key(kbAlt1, A)}},
        {"Alt-0", "\0330", {Key(kbAlt0, A)}},
        {"Alt-minus", "\x1B-", {Key(kbAltMinus, A)}},
        {"Alt-equal", "\x1B=", {Key(kbAltEqual, A)}},
        {"Alt-space", "\x1B ", {Key(kbAltSpace, A)}},
        {"Alt-period: scan code, no character", "\x1B.", {Key(0x3400, A)}},
        {"Alt-Ctrl-A", "\x1B\x01", {Key(kbAltA, A | C)}},
        {"Alt-Enter", "\x1B\r", {Key(kbEnter, A)}},
        {"Alt-Backspace", "\x1B\x7F", {Key(kbBack, A)}},
        {"Alt with a UTF-8 character", "\x1B\xC3\xA9", {Key(kbNoKey, A, "\xC3\xA9")}},
        {"Esc Esc is two Esc keys", "\x1B\x1B", {Key(kbEsc), Key(kbEsc)}},
        {"Esc before a sequence is Alt", "\x1B\x1B[A", {Key(kbUp, A)}},
        {"Esc [ alone is Alt-[", "\x1B[", {Key(0x1A00, A)}},
        {"Esc O alone is Alt-O", "\x1BO", {Key(kbAltO, A)}},
    });
    // Dropping the eighth bit gives the key: 0xF8 is 0x78, 'x'; 0xE1 is 0x61, 'a'; 0xFF is 0x7F,
    // Backspace. 0xE1 could also open a three-byte character, so it is Alt-a only when no
    // continuation byte follows, and a valid pair such as C3 A9 remains a character.
    DecoderOptions metaBit;
    metaBit.metaBit = true;
    ExpectAll(
        {
            {"meta bit: Alt-x as 0xF8", "\xF8", {Key(kbAltX, A)}},
            {"meta bit: Alt-a as a lone 0xE1", "\xE1", {Key(kbAltA, A)}},
            {"meta bit after text", "a\xE1z", {Char('a'), Key(kbAltA, A), Char('z')}},
            {"meta bit: Alt-Backspace as 0xFF", "\xFF", {Key(kbBack, A)}},
            {"UTF-8 still is UTF-8", "\xC3\xA9", {Key(kbNoKey, 0, "\xC3\xA9")}},
        },
        metaBit);
}

// The modifier parameter is one more than the sum of its bits: 5 is Ctrl, 6 Ctrl and Shift, 7 Ctrl
// and Alt, 9 Meta. Keys without a code for the combination, such as Shift-Up or Shift-F11, keep
// the plain code and carry the modifier beside it. The two forms for arbitrary characters order
// their numbers differently: "27;5;9~" has the modifier before the character (9 is Tab), "97;5u"
// has the character first (97 is 'a').
TEST(InputDecoder, XtermAndTmuxKeys) {
    ExpectAll({
        {"F1", "\x1BOP", {Key(kbF1)}},
        {"F4", "\x1BOS", {Key(kbF4)}},
        {"F1 old form", "\x1B[11~", {Key(kbF1)}},
        {"F5", "\x1B[15~", {Key(kbF5)}},
        {"F6", "\x1B[17~", {Key(kbF6)}},
        {"F10", "\x1B[21~", {Key(kbF10)}},
        {"F11", "\x1B[23~", {Key(kbF11)}},
        {"F12", "\x1B[24~", {Key(kbF12)}},
        {"Shift-F1", "\x1B[1;2P", {Key(kbShiftF1, S)}},
        {"Shift-F10", "\x1B[21;2~", {Key(kbShiftF10, S)}},
        {"Ctrl-F1", "\x1B[1;5P", {Key(kbCtrlF1, C)}},
        {"Ctrl-F5", "\x1B[15;5~", {Key(kbCtrlF5, C)}},
        {"Alt-F1", "\x1B[1;3P", {Key(kbAltF1, A)}},
        {"Alt-F2", "\x1B[1;3Q", {Key(kbAltF2, A)}},
        {"Alt-F3", "\x1B[1;3R", {Key(kbAltF3, A)}},
        {"Alt-F4", "\x1B[1;3S", {Key(kbAltF4, A)}},
        {"Meta-F4 counts as Alt", "\x1B[1;9S", {Key(kbAltF4, A)}},
        {"Ctrl-Shift-F5: Ctrl wins", "\x1B[15;6~", {Key(kbCtrlF5, C | S)}},
        {"Ctrl-Alt-F2: Alt wins", "\x1B[1;7Q", {Key(kbAltF2, A | C)}},
        {"Shift-F11 has no PC code", "\x1B[23;2~", {Key(kbF11, S)}},
        {"old xterm Shift-F1", "\x1BO2P", {Key(kbShiftF1, S)}},
        {"Up", "\x1B[A", {Key(kbUp)}},
        {"Up, cursor key mode", "\x1BOA", {Key(kbUp)}},
        {"Down Right Left", "\x1B[B\x1B[C\x1B[D", {Key(kbDown), Key(kbRight), Key(kbLeft)}},
        {"Shift-Up", "\x1B[1;2A", {Key(kbUp, S)}},
        {"Shift-Left", "\x1B[1;2D", {Key(kbLeft, S)}},
        {"Ctrl-Up", "\x1B[1;5A", {Key(kbCtrlUp, C)}},
        {"Ctrl-Down", "\x1B[1;5B", {Key(kbCtrlDown, C)}},
        {"Ctrl-Left", "\x1B[1;5D", {Key(kbCtrlLeft, C)}},
        {"Ctrl-Right", "\x1B[1;5C", {Key(kbCtrlRight, C)}},
        {"Ctrl-Shift-Right", "\x1B[1;6C", {Key(kbCtrlRight, C | S)}},
        {"Alt-Left", "\x1B[1;3D", {Key(kbLeft, A)}},
        {"Home", "\x1B[H", {Key(kbHome)}},
        {"Home, tmux", "\x1B[1~", {Key(kbHome)}},
        {"End", "\x1B[F", {Key(kbEnd)}},
        {"End, tmux", "\x1B[4~", {Key(kbEnd)}},
        {"Shift-Home", "\x1B[1;2H", {Key(kbHome, S)}},
        {"Ctrl-Home", "\x1B[1;5H", {Key(kbCtrlHome, C)}},
        {"Ctrl-End", "\x1B[1;5F", {Key(kbCtrlEnd, C)}},
        {"PgUp PgDn", "\x1B[5~\x1B[6~", {Key(kbPgUp), Key(kbPgDn)}},
        {"Shift-PgDn", "\x1B[6;2~", {Key(kbPgDn, S)}},
        {"Ctrl-PgUp", "\x1B[5;5~", {Key(kbCtrlPgUp, C)}},
        {"Ctrl-PgDn", "\x1B[6;5~", {Key(kbCtrlPgDn, C)}},
        {"Ins", "\x1B[2~", {Key(kbIns)}},
        {"Shift-Ins", "\x1B[2;2~", {Key(kbShiftIns, S)}},
        {"Ctrl-Ins", "\x1B[2;5~", {Key(kbCtrlIns, C)}},
        {"Del", "\x1B[3~", {Key(kbDel)}},
        {"Shift-Del", "\x1B[3;2~", {Key(kbShiftDel, S)}},
        {"Ctrl-Del", "\x1B[3;5~", {Key(kbCtrlDel, C)}},
        {"Alt-Del", "\x1B[3;3~", {Key(kbDel, A)}},
        {"Shift-Tab", "\x1B[Z", {Key(kbShiftTab, S)}},
        {"keypad Enter, keypad mode", "\x1BOM", {Key(kbEnter)}},
        {"keypad digit, keypad mode", "\x1BOq", {Char('1')}},
        {"modifyOtherKeys Ctrl-Tab", "\x1B[27;5;9~", {Key(kbTab, C)}},
        {"CSI u Ctrl-a", "\x1B[97;5u", {Key(kbCtrlA, C)}},
        {"CSI u Alt-a", "\x1B[97;3u", {Key(kbAltA, A)}},
        {"keys one after another", "\x1BOPa\x1B[1;5D", {Key(kbF1), Char('a'), Key(kbCtrlLeft, C)}},
    });
}

// The Linux console puts a second '[' where other sequences could already end, so the letter after
// it must be taken too or it would be typed. The rxvt rows mark modifiers by the last byte instead
// of a parameter: '^' for Ctrl and '$' for Shift after a number, and a lower-case letter for an
// arrow, with Shift after "Esc [" and Ctrl after "Esc O".
TEST(InputDecoder, OtherTerminalsKeys) {
    ExpectAll({
        {"Linux console F1", "\x1B[[A", {Key(kbF1)}},
        {"Linux console F5", "\x1B[[E", {Key(kbF5)}},
        {"rxvt Ctrl-Ins", "\x1B[2^", {Key(kbCtrlIns, C)}},
        {"rxvt Shift-Del", "\x1B[3$", {Key(kbShiftDel, S)}},
        {"rxvt Ctrl-F1", "\x1B[11^", {Key(kbCtrlF1, C)}},
        {"rxvt Shift-Up", "\x1B[a", {Key(kbUp, S)}},
        {"rxvt Ctrl-Left", "\x1BOd", {Key(kbCtrlLeft, C)}},
    });
    DecoderOptions linux;
    // The third entry clashes on purpose with a built-in sequence, naming F12 where xterm means
    // Shift-F2, so the table below can show which wins. The second gives Esc Tab a meaning of its
    // own, which would otherwise be Alt with Tab.
    linux.sequences = {
        {"\x1B[25~", NamedKey::F1, kbShift}, {"\x1B\t", NamedKey::Tab, kbShift}, {"\x1B[1;2Q", NamedKey::F12, 0}};
    ExpectAll(
        {
            {"terminfo's Shift-F1", "\x1B[25~", {Key(kbShiftF1, S)}},
            {"terminfo's back tab", "\x1B\t", {Key(kbShiftTab, S)}},
            {"built-in xterm sequences win", "\x1B[1;2Q", {Key(kbShiftF2, S)}},
            {"Alt where no sequence matches", "\x1Bx", {Key(kbAltX, A)}},
        },
        linux);
}

// Most rows end in a letter that must be the sole event: it shows that the sequence was swallowed
// to its last byte and that decoding resumed right behind it. An Esc inside an unfinished sequence
// drops that sequence and starts a new one, so only Up comes out. The numbers probe the edges of
// what is no character: 55296 is 0xD800 and 57343 is 0xDFFF, the first and last surrogates, and
// 1114112 is 0x110000, one past the end of Unicode.
TEST(InputDecoder, RepliesAndUnknownSequencesTypeNothing) {
    ExpectAll({
        {"focus in, out", "\x1B[I\x1B[Oa", {Char('a')}},
        {"device attributes reply", "\x1B[?62;22cb", {Char('b')}},
        {"unknown key", "\x1B[99~c", {Char('c')}},
        {"keypad middle key", "\x1B[E", {}},
        {"unknown final", "\x1B[1;5Yd", {Char('d')}},
        {"stray paste end", "\x1B[201~e", {Char('e')}},
        {"overlong parameters", "\x1B[" + std::string(100, '1') + "~x", {Char('x')}},
        {"cut short by Esc", "\x1B[1;\x1B[A", {Key(kbUp)}},
        {"CSI u with a surrogate", "\x1B[55296ua", {Char('a')}},
        {"CSI u with the last surrogate", "\x1B[57343;5ub", {Char('b')}},
        {"modifyOtherKeys beyond Unicode", "\x1B[27;1;1114112~c", {Char('c')}},
        {"modifyOtherKeys with a surrogate", "\x1B[27;3;56320~d", {Char('d')}},
        {"modifyOtherKeys far beyond Unicode", "\x1B[27;1;99999999~e", {Char('e')}},
    });
    // The accepted side of the same limits: 128512 is 0x1F600, and 1114109 is 0x10FFFD, close
    // below the upper end. Both need four bytes of UTF-8.
    ExpectAll({
        {"modifyOtherKeys, a character beyond the first plane",
         "\x1B[27;1;128512~",
         {Key(kbNoKey, 0, "\xF0\x9F\x98\x80")}},
        {"modifyOtherKeys, the last character", "\x1B[27;1;1114109~", {Key(kbNoKey, 0, "\xF4\x8F\xBF\xBD")}},
    });
}

// In the SGR form the first number holds the button in its low two bits (0 left, 1 middle, 2
// right, 3 none), plus 4 for Shift, 8 for Alt, 16 for Ctrl, 32 for motion and 64 for the wheel; 35
// is thus motion with no button. Columns and rows count from 1, so 10;5 is cell 9, 4. A final M is
// a press or motion and m a release. The 1015 form adds 32 to the button number alone: 32;10;5 is
// the left button at that same cell.
TEST(InputDecoder, MouseReports) {
    // X10 reports carry three raw bytes, each 32 more than its value: button, column, row. Button
    // 3 means a release without saying which button, so the event after it expects none held.
    const std::string x10Down = std::string("\x1B[M") + char(32 + 0) + char(32 + 10) + char(32 + 5);
    const std::string x10Up = std::string("\x1B[M") + char(32 + 3) + char(32 + 10) + char(32 + 5);
    ExpectAll({
        {"left down", "\x1B[<0;10;5M", {Mouse(MouseAction::Down, 9, 4, mbLeftButton)}},
        {"drag and release",
         "\x1B[<0;10;5M\x1B[<32;11;5M\x1B[<32;12;6M\x1B[<0;12;6m",
         {Mouse(MouseAction::Down, 9, 4, mbLeftButton), Mouse(MouseAction::Move, 10, 4, mbLeftButton),
          Mouse(MouseAction::Move, 11, 5, mbLeftButton), Mouse(MouseAction::Up, 11, 5, 0)}},
        {"right and middle",
         "\x1B[<2;1;1M\x1B[<1;2;1M",
         {Mouse(MouseAction::Down, 0, 0, mbRightButton),
          Mouse(MouseAction::Down, 1, 0, mbRightButton | mbMiddleButton)}},
        {"one of two buttons released",
         "\x1B[<0;1;1M\x1B[<2;1;1M\x1B[<0;1;1m",
         {Mouse(MouseAction::Down, 0, 0, mbLeftButton), Mouse(MouseAction::Down, 0, 0, mbLeftButton | mbRightButton),
          Mouse(MouseAction::Up, 0, 0, mbRightButton)}},
        {"motion without buttons", "\x1B[<35;5;7M", {Mouse(MouseAction::Move, 4, 6, 0)}},
        {"wheel",
         "\x1B[<64;3;3M\x1B[<65;3;3M",
         {Mouse(MouseAction::WheelUp, 2, 2, 0), Mouse(MouseAction::WheelDown, 2, 2, 0)}},
        {"horizontal wheel is ignored", "\x1B[<66;3;3M", {}},
        {"Shift, Alt, Ctrl",
         "\x1B[<4;1;1M\x1B[<8;1;1m\x1B[<16;1;1M",
         {Mouse(MouseAction::Down, 0, 0, mbLeftButton, S), Mouse(MouseAction::Up, 0, 0, 0, A),
          Mouse(MouseAction::Down, 0, 0, mbLeftButton, C)}},
        {"far right", "\x1B[<0;300;100M", {Mouse(MouseAction::Down, 299, 99, mbLeftButton)}},
        {"X10 press and release",
         x10Down + x10Up,
         {Mouse(MouseAction::Down, 9, 4, mbLeftButton), Mouse(MouseAction::Up, 9, 4, 0)}},
        {"rxvt 1015", "\x1B[32;10;5M", {Mouse(MouseAction::Down, 9, 4, mbLeftButton)}},
    });
}

// Inside a paste, Esc sequences and Tab are plain text, and \r\n, \r and \n each become a single
// \n, even a \r directly before the end marker. When the end marker is cut off, its first bytes
// are delivered as text once the pause is over. Malformed bytes count one by one: FF, then C3
// before 'z', then the three of ED A0 80 make five replacement characters, while C3 A9 stays
// whole.
TEST(InputDecoder, BracketedPasteArrivesWhole) {
    ExpectAll({
        {"plain", "\x1B[200~hello world\x1B[201~", {Paste("hello world")}},
        {"line ends become \\n", "\x1B[200~a\r\nb\rc\nd\r\x1B[201~", {Paste("a\nb\nc\nd\n")}},
        {"sequences inside are text",
         "\x1B[200~x\x1B[Ay\x1B"
         "b\t\x1B[201~",
         {Paste("x\x1B[Ay\x1B"
                "b\t")}},
        {"UTF-8 and keys around it", "q\x1B[200~\xC3\xA9\x1B[201~\x1B[A", {Char('q'), Paste("\xC3\xA9"), Key(kbUp)}},
        {"empty", "\x1B[200~\x1B[201~", {Paste("")}},
        {"end marker lost: delivered after the timeout", "\x1B[200~abc\x1B[20", {Paste("abc\x1B[20")}},
        {"bytes that are not UTF-8",
         "\x1B[200~a\xFF\xC3z\xED\xA0\x80\xC3\xA9\x1B[201~",
         {Paste("a\xEF\xBF\xBD\xEF\xBF\xBDz\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xC3\xA9")}},
    });
}

// The pause is measured from the last byte, not from the start of the paste: pieces at 0, 100 and
// 200 form one paste although 200 exceeds the limit of 150. A gap of 300 or 400 ends it, and what
// follows is decoded as keys, whether or not the program asked for events during the gap.
TEST(InputDecoder, APasteWithoutItsEndEndsAfterAShortQuietTime) {
    DecoderOptions options;
    options.pasteQuietMs = 150;
    // Bytes with the time they reach the decoder, which may be well before the program next asks.
    struct Piece {
        uint64_t at;
        std::string bytes;
    };
    // Hides the outer Case within this test, since these rows need a timeline rather than a single
    // string.
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::vector<uint64_t> asked;  // when the program asks for events
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"keys after the pause, asked at once",
         {{0, "\x1B[200~abc"}, {400, "\x1B[Ax\x1B[201~"}},
         {400, 1000},
         {Paste("abc"), Key(kbUp), Char('x')}},
        {"keys after the pause, asked in time",
         {{0, "\x1B[200~abc"}, {400, "\x1B[Ax"}},
         {100, 160, 400, 1000},
         {Paste("abc"), Key(kbUp), Char('x')}},
        {"pieces within the quiet time stay one paste",
         {{0, "\x1B[200~ab"}, {100, "c\x1B"}, {200, "[201~z"}},
         {50, 150, 200, 1000},
         {Paste("abc"), Char('z')}},
        {"the paste's start marker waits with the rest",
         {{0, "\x1B[200~"}, {100, "ab"}, {400, "\x1B\x1B[B"}},
         {1000},
         {Paste("ab"), Key(kbDown, A)}},
    };
    for (const Case& c : cases) {
        InputDecoder decoder(options);
        std::vector<std::string> out;
        std::size_t next = 0;
        InputEvent e;
        for (const uint64_t asked : c.asked) {
            // Feeds the pieces due by now, in order and with their own arrival times. A program
            // that asks late thus still shows the decoder the true gaps: in the last row all three
            // pieces are fed when asked at 1000, yet the pause between 100 and 400 must end the
            // paste.
            for (; next < c.pieces.size() && c.pieces[next].at <= asked; ++next)
                decoder.feed(c.pieces[next].bytes, c.pieces[next].at);
            while (decoder.next(e, asked)) out.push_back(DescribeEvent(e));
        }
        EXPECT_EQ(out, c.events) << c.what;
        // Each row asks last at 1000, at least 600 ms after its final piece, so neither an open
        // paste nor undecided bytes may remain.
        EXPECT_FALSE(decoder.waiting()) << c.what;
    }
}

TEST(InputDecoder, PasteInPieces) {
    InputDecoder decoder;
    InputEvent e;
    std::vector<std::string> out;
    // The cuts fall at the awkward places: inside the start marker, between \r and \n, and twice
    // inside the end marker. The \r must not become a line end by itself before the next piece is
    // seen, or "one" would be followed by two.
    const std::string pieces[] = {"\x1B[2", "00~one\r", "\ntwo\x1B", "[201", "~z"};
    uint64_t now = 0;
    for (const std::string& piece : pieces) {
        decoder.feed(piece, now);
        while (decoder.next(e, now)) out.push_back(DescribeEvent(e));
        // Steps of 5 ms stay below the 25 ms Esc delay, so no piece is decided by a timeout.
        now += 5;
    }
    EXPECT_EQ(out, (std::vector<std::string>{Paste("one\ntwo"), Char('z')}));

    // A long paste in many small pieces is still one event.
    std::string big = "\x1B[200~";
    // Each line is 14 bytes, so with the two markers of 6 bytes the input is 280012 bytes, fed in
    // 2801 pieces. The clock stands still meanwhile, so no pause can split the paste.
    for (int i = 0; i < 20000; ++i) big += "line of text\r\n";
    big += "\x1B[201~";
    std::vector<InputEvent> events;
    for (std::size_t at = 0; at < big.size(); at += 100) {
        decoder.feed(std::string_view(big).substr(at, 100), now);
        while (decoder.next(e, now)) events.push_back(e);
    }
    // An ASSERT, because the lines after it read events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputType::Paste);
    // 13 per line, not 14: "line of text" has 12 characters and \r\n has become one \n.
    EXPECT_EQ(events[0].text.size(), 20000u * 13);
}

// One decoder serves all the steps, so each must leave nothing waiting that could join the bytes
// of the next, and the times must keep rising.
TEST(InputDecoder, EscWaitsForTheRestOfASequence) {
    DecoderOptions options;
    options.escDelayMs = 25;
    InputDecoder decoder(options);
    InputEvent e;

    decoder.feed("\x1B", 100);
    // 10 ms after the Esc it may still be the start of a sequence, so no event comes yet.
    EXPECT_FALSE(decoder.next(e, 110));
    EXPECT_TRUE(decoder.waiting());
    EXPECT_EQ(decoder.deadline(), 125u);
    // The deadline itself already counts as timed out: 100 + 25 is 125, and asking at 125 yields
    // the key.
    EXPECT_TRUE(decoder.next(e, 125));
    EXPECT_EQ(DescribeEvent(e), Key(kbEsc));
    EXPECT_FALSE(decoder.waiting());

    // Esc, and the rest of the sequence a little later.
    decoder.feed("\x1B[1;", 200);
    EXPECT_FALSE(decoder.next(e, 210));
    // Arrives 20 ms after the first part, before its deadline of 225, so the two parts join into
    // one key.
    decoder.feed("5D", 220);
    ASSERT_TRUE(decoder.next(e, 220));
    EXPECT_EQ(DescribeEvent(e), Key(kbCtrlLeft, C));

    // Esc, then a letter after the delay: two keys, not Alt.
    decoder.feed("\x1B", 300);
    // Asking at 330, past the deadline of 325, settles the Esc before the letter comes; the x then
    // has nothing to attach to.
    ASSERT_TRUE(decoder.next(e, 330));
    EXPECT_EQ(DescribeEvent(e), Key(kbEsc));
    decoder.feed("x", 340);
    ASSERT_TRUE(decoder.next(e, 340));
    EXPECT_EQ(DescribeEvent(e), Char('x'));

    // A UTF-8 character in two pieces.
    decoder.feed("\xE6\xBC", 400);
    // 0xE6 announces three bytes and two have come, so the character waits instead of turning into
    // replacement characters.
    EXPECT_FALSE(decoder.next(e, 400));
    decoder.feed("\xA2", 405);
    ASSERT_TRUE(decoder.next(e, 405));
    EXPECT_EQ(DescribeEvent(e), Key(kbNoKey, 0, "\xE6\xBC\xA2"));

    // An X10 mouse report cut after its prefix.
    decoder.feed("\x1B[M", 500);
    // The prefix looks like a finished sequence ending in M, but three raw bytes belong to it.
    // Ending it here would type those bytes as keys.
    EXPECT_FALSE(decoder.next(e, 500));
    // Less 32 each, these are button 0, column 1 and row 1: the left button in cell 0, 0.
    decoder.feed(std::string{char(32), char(33), char(33)}, 501);
    ASSERT_TRUE(decoder.next(e, 501));
    EXPECT_EQ(DescribeEvent(e), Mouse(MouseAction::Down, 0, 0, mbLeftButton));
}

TEST(InputDecoder, AnyBytesDecodeWithoutLossOfControl) {
    // Bytes drawn mostly from what sequences are made of, in pieces of any
    // size at any times: every event is well formed, and once the input
    // rests nothing is left waiting.
    const std::string alphabet = std::string("\x1B\x1B\x1B[[O<;;0123456789Mm~^$@ABCDPQRSZuaz\r\n\t\x7F\x08\x01") +
                                 "\x80\xC3\xA9\xE6\xBC\xF0\x9F\xFF" + std::string(1, '\0') + "200~201~";
    // A fixed seed makes each run draw the same bytes and times, so a failure can be repeated.
    uint32_t seed = 12345;
    auto random = [&](uint32_t n) {
        // Unsigned arithmetic wraps at 32 bits by definition, which this generator relies on. The
        // low eight bits are dropped because they repeat after short periods. The result lies in 0
        // to n - 1.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    DecoderOptions options;
    options.sequences = {{"\x1B[25~", NamedKey::F1, kbShift}, {"\x1BXY", NamedKey::F2, 0}};
    InputDecoder decoder(options);
    uint64_t now = 0;
    InputEvent e;
    std::size_t events = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string piece;
        // Pieces have 0 to 11 bytes, so empty input is fed too and sequences are often cut in the
        // middle.
        for (uint32_t i = random(12); i > 0; --i) piece += alphabet[random(static_cast<uint32_t>(alphabet.size()))];
        decoder.feed(piece, now);
        // The clock moves 0 to 39 ms, to either side of the 25 ms Esc delay, so some unfinished
        // sequences time out while others are completed by the next piece.
        now += random(40);
        while (decoder.next(e, now)) {
            ++events;
            // A mouse report may carry a column or row of 0, which would become -1 if one were
            // simply taken off.
            ASSERT_GE(e.x, 0);
            ASSERT_GE(e.y, 0);
            if (e.type == InputType::Mouse) {
                // Wheel and motion codes share the number that names the button; none of their
                // bits may end up among the held buttons.
                ASSERT_EQ(e.buttons & ~(mbLeftButton | mbRightButton | mbMiddleButton), 0);
            }
        }
    }
    // Longer than both delays, so whatever is unfinished at the end must now be decided.
    now += 5000;
    while (decoder.next(e, now)) ++events;
    EXPECT_FALSE(decoder.waiting());
    // Keeps the test from passing with a decoder that swallows its input: some 110000 bytes are
    // fed, 5.5 on average in each of 20000 rounds.
    EXPECT_GT(events, 10000u);
}

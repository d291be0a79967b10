#pragma once

#include <cstdint>

namespace console {

// The 16 colours of a PC colour text screen, in their hardware order.
enum PcColour : std::uint8_t {
    kBlack,
    kBlue,
    kGreen,
    kCyan,
    kRed,
    kMagenta,
    kBrown,
    kLightGrey,
    kDarkGrey,
    kLightBlue,
    kLightGreen,
    kLightCyan,
    kLightRed,
    kLightMagenta,
    kYellow,
    kWhite,
};

// The colours of one character cell. A PC attribute byte is
// background * 16 + foreground, background 0-7 (the blink bit is never set),
// foreground 0-15. Besides the 128 PC attributes a cell can carry the host
// terminal's own default colours, which is what a console that starts on a
// terminal finds "at the cursor": they have no PC number.
class Attribute {
public:
    static constexpr Attribute Pc(std::uint8_t byte) {
        return Attribute(static_cast<std::uint8_t>(byte & 0x7F), false);
    }
    static constexpr Attribute Colours(int background, int foreground) {
        return Pc(static_cast<std::uint8_t>((background & 0x07) * 16 + (foreground & 0x0F)));
    }
    static constexpr Attribute TerminalDefault() { return Attribute(0, true); }

    constexpr bool IsTerminalDefault() const { return terminalDefault_; }
    constexpr std::uint8_t Byte() const { return byte_; }
    constexpr int Background() const { return byte_ >> 4; }
    constexpr int Foreground() const { return byte_ & 0x0F; }

    friend constexpr bool operator==(Attribute, Attribute) = default;

private:
    constexpr Attribute(std::uint8_t byte, bool terminalDefault) : byte_(byte), terminalDefault_(terminalDefault) {}
    std::uint8_t byte_;
    bool terminalDefault_;
};

}  // namespace console

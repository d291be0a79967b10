// A push button: green with a shadow, its title centred with a hot letter.
// Pressing it (click, Space while focused, Alt with its letter, the plain
// letter while a button has the focus, Enter while it is the default)
// sends its command. The default button answers Enter anywhere in the
// dialog; a normal button is the default while it has the focus. A button
// whose command is disabled is shown dim and cannot be pressed.
#pragma once

#include <string>

#include "view.h"

enum : uint8_t {
    bfNormal = 0x00,
    bfDefault = 0x01,
};

class TButton : public TView {
public:
    TButton(const TRect& bounds, std::string title, Command command, uint8_t flags);

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t flags, bool enable) override;

    // Sends the command.
    virtual void press();

    bool isDefault() const { return amDefault_; }

    std::string title;
    Command command;
    uint8_t flags;

private:
    void drawFace(Canvas& canvas, bool down);
    void trackMouse(TEvent& event);

    bool amDefault_;
    bool down_ = false;  // held under the mouse
};

// The menu tree: items with a command, pull-downs holding more items, and
// separator lines. A program writes its menu as one expression:
//
//   std::vector<TMenuItem> menu = {
//       SubMenu("~F~ile", {
//           MenuItem("~O~pen...", cmOpen, kbAltF2, "Alt-F2"),
//           MenuLine(),
//           MenuItem("E~x~it", cmQuit, kbAltX, "Alt-X"),
//       }),
//   };
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands.h"
#include "keys.h"
#include "view.h"

struct TMenuItem {
    enum class Kind : uint8_t { Action, SubMenu, Separator };

    Kind kind = Kind::Action;
    std::string name;  // with "~" around the hot letter
    Command command = 0;
    KeyCode keyCode = kbNoKey;  // chooses the item while the menu is closed
    std::string keyText;        // shown right-aligned, as "Alt-F2"
    uint16_t helpCtx = hcNoContext;
    std::vector<TMenuItem> items;  // of a pull-down

    bool isSeparator() const { return kind == Kind::Separator; }
    bool isSubMenu() const { return kind == Kind::SubMenu; }
    // A command item whose command is disabled cannot be chosen.
    bool enabled() const { return kind == Kind::SubMenu || (kind == Kind::Action && TView::commandEnabled(command)); }
};

TMenuItem MenuItem(std::string name, Command command, KeyCode keyCode = kbNoKey, std::string keyText = {},
                   uint16_t helpCtx = hcNoContext);
TMenuItem SubMenu(std::string name, std::vector<TMenuItem> items, uint16_t helpCtx = hcNoContext);
TMenuItem MenuLine();

// The enabled command item anywhere in items whose key code is keyCode.
const TMenuItem* FindMenuHotKey(const std::vector<TMenuItem>& items, KeyCode keyCode);

/*
 * Builds the items of a menu tree and searches the tree for the item that a key stands for.
 */
#include "menu.h"

TMenuItem MenuItem(std::string name, Command command, KeyCode keyCode, std::string keyText, uint16_t helpCtx) {
    TMenuItem item;
    item.name = std::move(name);
    item.command = command;
    item.keyCode = keyCode;
    item.keyText = std::move(keyText);
    item.helpCtx = helpCtx;
    return item;
}

TMenuItem SubMenu(std::string name, std::vector<TMenuItem> items, uint16_t helpCtx) {
    TMenuItem item;
    item.kind = TMenuItem::Kind::SubMenu;
    item.name = std::move(name);
    item.items = std::move(items);
    item.helpCtx = helpCtx;
    return item;
}

TMenuItem MenuLine() {
    TMenuItem item;
    item.kind = TMenuItem::Kind::Separator;
    return item;
}

// Searches depth first in menu order and passes over disabled items, so the first enabled match
// wins. The result points into items and lasts only while those vectors stay unchanged.
const TMenuItem* FindMenuHotKey(const std::vector<TMenuItem>& items, KeyCode keyCode) {
    // Items without a key hold kbNoKey too and would otherwise match.
    if (keyCode == kbNoKey) return nullptr;
    for (const TMenuItem& item : items) {
        if (item.isSubMenu()) {
            if (const TMenuItem* found = FindMenuHotKey(item.items, keyCode)) return found;
        } else if (item.kind == TMenuItem::Kind::Action && item.keyCode == keyCode && item.enabled()) {
            return &item;
        }
    }
    return nullptr;
}

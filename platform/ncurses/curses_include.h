// ncursesw with its wide-character calls and without the function-like
// macros (clear(), erase(), move() ...) that would clash with C++ names.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#define NCURSES_NOMACROS 1
#include <curses.h>

// Hot letters: the character after the first "~" of a control's text, as
// in "~O~pen". A control answers Alt with its letter; some also answer the
// plain letter, depending on which control has the focus.
#pragma once

#include <string_view>

#include "event.h"

// The hot letter of text in upper case, 0 when it has none.
char HotLetterOf(std::string_view text);

// True when event is Alt+letter (letter as HotLetterOf gives it).
bool IsAltHotKey(const TEvent& event, char letter);

// True when event types letter, in either case, without Alt or Ctrl.
bool IsPlainHotKey(const TEvent& event, char letter);

#pragma once

#include <string>

#include "input_decoder.h"

namespace console {

// How the console decodes what the terminal sends: an Esc waits this long
// for the rest of a sequence before it counts as a key of its own, and a
// byte that starts no UTF-8 character is no key that types one.
DecoderOptions ConsoleDecoderOptions();

// The keys an input event is to the console, as a PC keyboard delivers
// them: a key the character it types, control codes included (Delete and
// Ctrl-H give Backspace, line feed gives Enter), or kNoCharacter for a key
// that types none (function and cursor keys, Alt combinations, a byte that
// is no character); a paste its characters; a mouse report none.
std::u32string ConsoleKeys(const InputEvent& event);

}  // namespace console

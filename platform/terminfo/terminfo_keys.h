// What the terminal's terminfo entry tells the input decoder: the key
// sequences it names (so that terminals beyond the xterm family work too)
// and what Backspace sends. Needs the terminal set up (newterm).
#pragma once

#include "input_decoder.h"

DecoderOptions TerminfoDecoderOptions();

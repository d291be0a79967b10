// One line of text for an input event, the same for every field that
// matters to its type: what the demo program shows and what tests compare.
//   Key 0x3B00 mods=0x0000             Key 0x1E61 mods=0x0000 text="a"
//   Mouse Down x=9 y=4 buttons=1 mods=0x0000
//   Paste "one\ntwo"                   Resize 100x30
#pragma once

#include <string>

#include "input_event.h"

std::string DescribeEvent(const InputEvent& event);

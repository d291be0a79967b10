// F2: the Meter window, which shows the meter of one of the user's texts,
// a row for each line: its syllables, its letter in the rhyme scheme, its
// stresses, the line. Asked from one of the user's texts, it shows that
// text's, its cursor on the row of the text's cursor line; asked from the
// Meter window, that of the text it shows, again, where it stood; from
// anywhere else, that of the text written in last. There is one Meter
// window: F2 opens it, and later refreshes it.
#pragma once

class AppWindows;

// Nothing happens when there is no text of the user's to show, or when the
// pronunciations cannot be read and the user cancels the Insert disk
// prompt.
void RequestMeter(AppWindows& windows);

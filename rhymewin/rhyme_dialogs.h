// The dialogs of the rhyme request, each built, run on the desktop and
// disposed within the call.
#pragma once

#include <string>

// The Rhyme Box: asks for the word to rhyme, offering word. True, with the
// entered text in word, unless the user cancelled.
[[nodiscard]] bool RhymeBox(std::string& word);
// "Rhyme word not found.", titled with the word as typed; its Help button
// leads to NotFoundHelp.
void RhymeNotFound(const std::string& word);
// Why a word may not have been found.
void NotFoundHelp(const std::string& word);
// Asks for the disk with the rhyme files; true unless the user cancelled.
[[nodiscard]] bool InsertDiskPrompt();

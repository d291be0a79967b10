// The dialogs of the rhyme request, each built, run on the desktop and
// disposed within the call.
#pragma once

#include <string>
#include <vector>

// The Rhyme Box: asks for the word to rhyme, offering word, and with Up and
// Down the end words of the lines above (nearest first). True, with the
// entered text in word, unless the user cancelled.
[[nodiscard]] bool RhymeBox(std::string& word, const std::vector<std::string>& endWordsAbove);
// "Rhyme word not found.", titled with the word as typed; its Help button
// leads to NotFoundHelp.
void RhymeNotFound(const std::string& word);
// Why a word may not have been found.
void NotFoundHelp(const std::string& word);
// Asks for the disk with the rhyme files; true unless the user cancelled.
[[nodiscard]] bool InsertDiskPrompt();

/*
 * Translates words into code sequences, one code per byte and not yet packed into bits. Index
 * entries and list entries have separate encoders: the index encoder trusts its caller to pass
 * encodable words, which UnfindableReason can check beforehand, while the list encoder reports a
 * character without a code.
 */
#include "entry_codes.h"

#include "rhyme_format.h"

using namespace rhymeformat;

namespace rhymedata {

namespace {

[[nodiscard]] bool CharacterCodes(char c, std::vector<uint8_t>& codes) {
    if (IsLowerLetter(c)) {
        codes.push_back(LetterCode(c));
    } else if (IsUpperLetter(c)) {
        codes.push_back(kCapitalCode);
        codes.push_back(static_cast<uint8_t>(c - kCapitalLetterOffset));
    } else if (c == '-') {
        codes.push_back(kHyphenCode);
    } else if (c == '\'') {
        codes.push_back(kApostropheCode);
    } else if (c == ' ') {
        codes.push_back(kDefineOrSpaceCode);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The list number is cut into three groups of five bits, highest first: 2000 becomes 1, 30, 16.
// Bit 15 is lost, so list must not exceed 32767.
std::vector<uint8_t> IndexEntryCodes(std::string_view word, uint16_t list) {
    std::vector<uint8_t> codes{static_cast<uint8_t>(list >> 10 & 31), static_cast<uint8_t>(list >> 5 & 31),
                               static_cast<uint8_t>(list & 31)};
    for (char c : word) {
        if (c == '-') {
            codes.push_back(kHyphenCode);
        } else if (c == '\'') {
            codes.push_back(kApostropheCode);
        } else {
            codes.push_back(LetterCode(c));
        }
    }
    codes.push_back(kIndexEndCode);
    return codes;
}

std::string UnfindableReason(std::string_view word) {
    if (word.empty()) return "empty word";
    if (word.size() > static_cast<std::size_t>(kSearchWordLength)) return "longer than 30 letters";
    for (char c : word)
        if (!IsLowerLetter(c)) return "not all lower-case letters a to z";
    // "zoo" passes and "zulu" does not; a lone "z" has no second letter to test.
    if (word[0] == 'z' && word.size() > 1 && word[1] > 'o') return "begins with z and a letter after o";
    return {};
}

bool ListEntryCodes(const ListEntry& entry, std::vector<uint8_t>& codes, std::string& error) {
    // Clearing lets a caller reuse one vector for many entries. After a false return it holds the
    // codes up to the bad character.
    codes.clear();
    // The same code stands for a space inside the text, so only its place at the front marks a
    // definition.
    if (entry.kind == ListEntry::Kind::Ending) codes.push_back(kDefineOrSpaceCode);
    for (char c : entry.text) {
        if (!CharacterCodes(c, codes)) {
            error = "character '" + std::string(1, c) + "' in \"" + entry.text + "\" has no code";
            return false;
        }
    }
    codes.push_back(entry.kind == ListEntry::Kind::WordWithEnding ? kAppendEndingCode : kEndWordCode);
    return true;
}

}  // namespace rhymedata

/*
 * Turns phones between their written names and their numbers, and finds where a word's rhyme
 * begins. ParseSounds reads dictionary text through FindPhone and kNames, and FormatSounds writes
 * it back through NameOf. LastStressStart and PlainRhymeKey both search backwards for a vowel but
 * differ in which stress stops them: in "S IH0 K W EH1 S T R EY2 T" the first stops at EH1, the
 * second at EY2.
 */
#include "phones.h"

#include <array>

namespace sounds {
namespace {

// In the order of Phone's enumerators: a phone's number is its index here, for FindPhone as for
// NameOf, so the two lists must change together.
constexpr std::array<std::string_view, kPhoneCount> kNames = {
    "AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY", "OW", "OY", "UH", "UW", "B", "CH", "D", "DH", "F",
    "G",  "HH", "JH", "K",  "L",  "M",  "N",  "NG", "P",  "R",  "S",  "SH", "T",  "TH", "V",  "W", "Y",  "Z", "ZH",
};

bool FindPhone(std::string_view name, Phone& phone) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            phone = static_cast<Phone>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string_view NameOf(Phone phone) { return kNames[static_cast<std::size_t>(phone)]; }

// On false, sounds keeps what was read before the bad name. Text of blanks alone gives true and no
// sounds.
bool ParseSounds(std::string_view text, Sounds& sounds) {
    sounds.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        std::string_view name = text.substr(start, end - start);
        at = end;
        Sound sound;
        const char mark = name.back();
        const bool marked = mark >= '0' && mark <= '9';
        // A mark standing alone, as "1", leaves an empty name, which FindPhone does not find.
        if (marked) name.remove_suffix(1);
        if (!FindPhone(name, sound.phone)) return false;
        if (IsVowel(sound.phone)) {
            if (marked && mark > '2') return false;
            sound.stress = marked ? static_cast<uint8_t>(mark - '0') : kUnstressed;
        } else if (marked) {
            return false;
        }
        sounds.push_back(sound);
    }
    return true;
}

std::string FormatSounds(SoundSpan sounds) {
    std::string text;
    for (const Sound& sound : sounds) {
        if (!text.empty()) text += ' ';
        text += NameOf(sound.phone);
        if (IsVowel(sound)) text += static_cast<char>('0' + sound.stress);
    }
    return text;
}

std::size_t VowelCount(SoundSpan sounds) {
    std::size_t vowels = 0;
    for (const Sound& sound : sounds) vowels += IsVowel(sound);
    return vowels;
}

// Going from the end, the first primary stress met can be returned at once; sounds.size() stands
// for a fallback not yet found.
std::size_t LastStressStart(SoundSpan sounds) {
    std::size_t secondary = sounds.size(), last = sounds.size();
    for (std::size_t i = sounds.size(); i-- > 0;) {
        if (!IsVowel(sounds[i])) continue;
        if (sounds[i].stress == kPrimaryStress) return i;
        if (last == sounds.size()) last = i;
        if (sounds[i].stress == kSecondaryStress && secondary == sounds.size()) secondary = i;
    }
    return secondary != sounds.size() ? secondary : last;
}

std::string PlainRhymeKey(SoundSpan sounds) {
    std::size_t start = sounds.size();
    for (std::size_t i = sounds.size(); i-- > 0;) {
        if (!IsVowel(sounds[i])) continue;
        if (start == sounds.size()) start = i;
        if (sounds[i].stress != kUnstressed) {
            start = i;
            break;
        }
    }
    std::string key;
    for (std::size_t i = start; i < sounds.size(); ++i) {
        if (!key.empty()) key += ' ';
        key += NameOf(sounds[i].phone);
    }
    return key;
}

bool SoundsOfKey(std::string_view key, Sounds& sounds) {
    if (!ParseSounds(key, sounds)) return false;
    bool first = true;
    for (Sound& sound : sounds) {
        if (!IsVowel(sound)) continue;
        // Stressing the first vowel makes LastStressStart return it, so the rhyme is the key from
        // that vowel on: "ER IY" becomes ER1 IY0.
        sound.stress = first ? kPrimaryStress : kUnstressed;
        first = false;
    }
    return true;
}

}  // namespace sounds

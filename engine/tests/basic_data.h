// A small rhyme data set that shows the lookup rules: endings shared through
// code 2, capitals, hyphens, apostrophes, a phrase, words beginning with z,
// and a word of thirty letters.
#pragma once

#include <string>
#include <vector>

#include "rhyme_data_writer.h"

namespace enginetest {

// The 26 letters of the alphabet and "abcd" make 30, equal to kSearchWordLength, so this is the
// longest word a search keeps whole.
inline const std::string kThirtyLetters = "abcdefghijklmnopqrstuvwxyzabcd";

inline rhymedata::RhymeData BasicData() {
    using K = rhymedata::ListEntry::Kind;
    rhymedata::RhymeData data;
    // An Ending entry delivers no word itself; it sets the text that later WordWithEnding entries
    // of its list append. After Ending "ell", "b" gives "bell", "" gives "ell" and "D" gives
    // "Dell".
    data.lists = {
        {{K::Ending, "ate"},
         {K::WordWithEnding, "d"},
         {K::WordWithEnding, "f"},
         {K::WordWithEnding, "l"},
         {K::WordWithEnding, "sequestr"},
         {K::Word, "eight"}},
        {{K::Word, "bus"}, {K::Word, "fuss"}, {K::Word, "plus"}, {K::Word, "truss"}},
        {{K::Ending, "ell"},
         {K::WordWithEnding, "b"},
         {K::WordWithEnding, ""},
         {K::WordWithEnding, "D"},
         {K::WordWithEnding, "w"},
         {K::Word, "well-known"}},
        {{K::Word, "o"}, {K::Word, "go"}, {K::Word, "O'Neill"}, {K::Word, "rock 'n' roll"}},
        {{K::Word, "zap"}, {K::Word, "zoo"}, {K::Word, "z"}},
        {{K::Word, "alphabet"}, {K::Word, "abecedary"}},
    };
    // Each number is a position in data.lists, so moving a list means renumbering here and in the
    // tests that patch a list's record. Capitals are folded: "Dell" is indexed as "dell".
    data.index = {{"date", 0}, {"fate", 0}, {"late", 0}, {"sequestrate", 0}, {"eight", 0},
                  {"bus", 1},  {"fuss", 1}, {"plus", 1}, {"truss", 1},       {"bell", 2},
                  {"ell", 2},  {"dell", 2}, {"well", 2}, {"o", 3},           {"go", 3},
                  {"z", 4},    {"zap", 4},  {"zoo", 4},  {kThirtyLetters, 5}};
    return data;
}

// The expected lists hold the delivered words in list order, and must change along with
// data.lists.
inline const std::vector<std::string> kDateList = {"date", "fate", "late", "sequestrate", "eight"};
inline const std::vector<std::string> kBusList = {"bus", "fuss", "plus", "truss"};
inline const std::vector<std::string> kBellList = {"bell", "ell", "Dell", "well", "well-known"};
inline const std::vector<std::string> kOList = {"o", "go", "O'Neill", "rock 'n' roll"};
inline const std::vector<std::string> kZList = {"zap", "zoo", "z"};
inline const std::vector<std::string> kAlphabetList = {"alphabet", "abecedary"};

}  // namespace enginetest

// What the tests of the pronunciations share.
#pragma once

#include <gtest/gtest.h>

#include "phones.h"

namespace sounds::testing {

// The sounds written as the dictionary writes them: "K AE1 T".
inline Sounds Said(const char* phones) {
    Sounds sounds;
    EXPECT_TRUE(ParseSounds(phones, sounds)) << phones;
    return sounds;
}

}  // namespace sounds::testing

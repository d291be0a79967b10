/*
 * Runs LocaleIsUtf8 over a table of settings for LC_ALL, LC_CTYPE and LANG, putting each row into
 * the real process environment before asking.
 */
#include "locale_charset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "saved_env.h"

TEST(LocaleCharset, TheFirstLocaleVariableSetNamesTheCharacterSet) {
    struct Case {
        const char* lcAll;  // nullptr: not set
        const char* lcCtype;
        const char* lang;
        bool utf8;
    };
    // An empty value counts as unset, so {"", "", "C.UTF-8"} falls through to LANG, while "C" in
    // LC_CTYPE hides a UTF-8 LANG.
    const Case cases[] = {
        {nullptr, nullptr, "C.UTF-8", true},
        {nullptr, nullptr, "en_US.utf8", true},
        {nullptr, nullptr, "de_DE.UTF-8@euro", true},
        {nullptr, nullptr, "en_US.ISO-8859-1", false},
        {nullptr, nullptr, "en_US", false},
        {nullptr, nullptr, "C", false},
        {nullptr, nullptr, "POSIX", false},
        {nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "", false},
        {nullptr, "C.UTF-8", "C", true},
        {nullptr, "C", "C.UTF-8", false},
        {"C", "C.UTF-8", "C.UTF-8", false},
        {"en_GB.UTF-8", "C", "C", true},
        {"", "", "C.UTF-8", true},
    };
    for (const Case& c : cases) {
        // Constructed before the row's first change, while the variables still hold their earlier
        // values.
        const SavedEnv lcAll("LC_ALL"), lcCtype("LC_CTYPE"), lang("LANG");
        for (const auto& [name, value] : {std::pair{"LC_ALL", c.lcAll}, {"LC_CTYPE", c.lcCtype}, {"LANG", c.lang}}) {
            // setenv needs a string, so null goes to unsetenv; "" is still set, as empty.
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
        EXPECT_EQ(LocaleIsUtf8(), c.utf8)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcCtype ? c.lcCtype : "-") << " " << (c.lang ? c.lang : "-");
    }
}

/*
 * Decides from the environment alone whether the user's locale names UTF-8, by cutting out the
 * charset part and comparing it without case, hyphens or underscores.
 */
#include "locale_charset.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

bool LocaleIsUtf8() {
    std::string_view name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    // language_TERRITORY.charset@modifier
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return false;
    // In "de_DE.UTF-8@euro" this takes the 5 characters between '.' and '@'. Without an '@' the
    // count wraps to a huge number, which substr cuts to the end of the name.
    const std::string_view charset = name.substr(dot + 1, name.find('@', dot) - dot - 1);
    std::string letters;
    for (const char c : charset)
        if (c != '-' && c != '_') letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return letters == "utf8";
}

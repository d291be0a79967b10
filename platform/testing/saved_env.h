// An environment variable for the time a test needs it.
#pragma once

#include <string>

// Puts the variable back as it was when it goes: set again to its value, or
// unset if it was not set.
class SavedEnv {
public:
    explicit SavedEnv(const char* name);
    // Sets name to value while it lives.
    SavedEnv(const char* name, const std::string& value);
    ~SavedEnv();
    SavedEnv(const SavedEnv&) = delete;
    SavedEnv& operator=(const SavedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    std::string value_;
};

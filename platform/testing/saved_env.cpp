/*
 * Records a variable before changing it, keeping set-but-empty apart from unset, and restores that
 * state on destruction.
 */
#include "saved_env.h"

#include <cstdlib>

SavedEnv::SavedEnv(const char* name) : name_(name), had_(std::getenv(name) != nullptr) {
    if (had_) value_ = std::getenv(name);
}

SavedEnv::SavedEnv(const char* name, const std::string& value) : SavedEnv(name) { ::setenv(name, value.c_str(), 1); }

SavedEnv::~SavedEnv() { had_ ? ::setenv(name_, value_.c_str(), 1) : ::unsetenv(name_); }

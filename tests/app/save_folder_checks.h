#pragma once
// Small pieces for tests that run the game against a data folder: an
// environment variable the game started meanwhile inherits, and what a
// save must never leave in the folder.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace save_folder_checks {

// Sets a variable (an empty value unsets it) until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = getenv(name)) old_ = old;
        if (value.empty()) unsetenv(name);
        else setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Bad copies and temporary files in a data folder.
inline std::vector<std::string> LeftOvers(const std::filesystem::path& data)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".bad") != std::string::npos || (name.front() == '.' && name.ends_with(".tmp")))
            found.push_back(name);
    }
    return found;
}

}  // namespace save_folder_checks

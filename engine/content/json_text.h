#pragma once
// Reading JSON from files the game did not write itself (content, input
// scripts): every failure is a message, never an exception, and a syntax
// error names its line and column.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

struct JsonText {
    nlohmann::json value;
    // Empty when the text was read and parsed.
    std::string error;
};

// Larger files are refused rather than read: no content or script comes near.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 64u << 20;

// The whole of a regular file; a folder, device, missing or unreadable file
// gives an error saying which.
bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error);
// "not valid JSON: line 3, column 15: ..." on a syntax error.
JsonText ParseJsonText(const std::string& text);
JsonText ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine

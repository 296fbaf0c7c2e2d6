#pragma once
// Texts looked up by key in data/texts.json from code, as LocalizedText does
// for labels set in content.
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// The shown text of `key` in the current language; the key itself when no
// language has it.
std::string Localize(const std::string& key);

// The same with the values put in (FormatText), so each language places them
// where its words need them.
std::string Localize(const std::string& key, std::initializer_list<std::string_view> values);

// `text` with each "{i}" in it replaced by the i-th value.
std::string FormatText(std::string text, std::initializer_list<std::string_view> values);

}  // namespace game

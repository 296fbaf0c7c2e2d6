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

// The same with each "{i}" in the text replaced by the i-th value, so each
// language places the values where its words need them.
std::string Localize(const std::string& key, std::initializer_list<std::string_view> values);

}  // namespace game

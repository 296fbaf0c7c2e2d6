#pragma once
// Texts looked up by key in data/texts.json from code, as LocalizedText does
// for labels set in content.
#include <string>

namespace game {

// The shown text of `key` in the current language; the key itself when no
// language has it.
std::string Localize(const std::string& key);

}  // namespace game

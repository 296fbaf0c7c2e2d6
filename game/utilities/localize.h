#pragma once
// Texts looked up by key in data/texts.json from code, as LocalizedText does
// for labels set in content.
#include <string>

namespace game {

// The shown text of `key`; the key itself when the file has no such entry.
std::string Localize(const std::string& key);

}  // namespace game

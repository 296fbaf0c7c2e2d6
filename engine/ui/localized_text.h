#pragma once
// A text looked up by key in data/texts.json, set on the Text of the same
// object when it starts. Until languages can be chosen the first text of an
// entry is shown; a key that is not in the file is a load error.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace engine {

struct Translation {
    std::string language;
    std::string text;
    static void DeclareFields(FieldTable<Translation>& f);
};

class TextEntry {
public:
    static constexpr const char* kAssetFile = "data/texts.json";

    std::string key;
    std::vector<Translation> texts;

    const std::string& AssetName() const { return key; }
    // The text in `language`, else the first one.
    const std::string& In(const std::string& language) const;
    static void DeclareFields(FieldTable<TextEntry>& f);
};

class Content;

// The shown text of key; the key itself when no entry holds it (texts looked
// up by code, not checked when content loads).
std::string LookUpText(Content& content, const std::string& key);

class LocalizedText : public Component {
public:
    const TextEntry* key = nullptr;

    static void DeclareFields(FieldTable<LocalizedText>& f);

protected:
    void Start() override;
};

}  // namespace engine

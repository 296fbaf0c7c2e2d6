#pragma once
// A text looked up by key in the localization tables and set on the Text of
// the same object: when it starts, when it is enabled again, and at every
// change of the current language while it is enabled. A key that is not in
// data/texts.json is a load error.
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

// The shown text of a key in the current language; a text that is not a key
// comes back unchanged (texts looked up by code are not checked when content loads).
std::string LookUpText(const std::string& keyOrText);

class LocalizedText : public Component {
public:
    const TextEntry* key = nullptr;

    // Shows the key's text in the current language.
    void Refresh();

    static void DeclareFields(FieldTable<LocalizedText>& f);

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;
};

}  // namespace engine

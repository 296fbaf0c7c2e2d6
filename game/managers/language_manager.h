#pragma once
// The persistent single instance that sets the language of the texts: at
// start the stored choice, or on the first start the device's language when
// the game speaks it ("Tagalog" counts as "Filipino") and English otherwise;
// afterwards whatever the language buttons choose. Every setting is stored
// and the store saved at once.
#include <array>
#include <string>
#include <string_view>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class LanguageManager : public engine::Component {
public:
    static inline engine::Ref<LanguageManager> Instance;
    static constexpr std::string_view LanguageKey = "SelectedLanguage";
    static constexpr std::array<std::string_view, 10> kSupportedLanguages{
        "English", "Indonesian", "French", "Filipino", "German",
        "Spanish", "Turkish",    "Russian", "Portuguese", "Italian"};

    std::string defaultLanguage = "English";

    // The language chosen on a first start for a device speaking `deviceLanguage`.
    std::string LanguageForDevice(const std::string& deviceLanguage) const;
    void SetLanguage(const std::string& language);

    static void DeclareFields(engine::FieldTable<LanguageManager>& f);

protected:
    void Wake() override;

private:
    void LoadLanguage();
    void Apply(const std::string& language);
    void Log(const std::string& line) const;
};

}  // namespace game

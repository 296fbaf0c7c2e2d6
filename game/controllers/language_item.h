#pragma once
// One language button of the settings panel: it selects its language and
// shows its check mark while that language is the current one. Every
// enabled button answers a change with its check mark, a heavy pulse and
// the panel sound.
#include <string>
#include <string_view>

#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class LanguageItem : public engine::Component {
public:
    static constexpr std::string_view LanguageKey = "SelectedLanguage";
    static constexpr float kCheckSeconds = 0.2f;
    static constexpr int kHeavyPulse = 10;

    std::string language;
    engine::Ref<engine::Transform> checkImage;
    std::string defaultLanguage = "English";

    void ChangeLanguage();

    static void DeclareFields(engine::FieldTable<LanguageItem>& f);
    static void DeclareMethods(engine::MethodTable<LanguageItem>& m);

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    void LanguageChanged(const std::string& name);
    void ShowCheck(const std::string& current);
};

}  // namespace game

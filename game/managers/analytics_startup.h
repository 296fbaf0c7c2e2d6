#pragma once
// Starts the analytics service once per run, as a persistent single
// instance: on iPhone after asking for tracking authorisation (whatever the
// answer), elsewhere at once.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "game/managers/platform_settings.h"

namespace game {

class AnalyticsStartup : public engine::Component {
public:
    static inline engine::Ref<AnalyticsStartup> instance;

    const PlatformSettings* settings = nullptr;

    static void DeclareFields(engine::FieldTable<AnalyticsStartup>& f);

protected:
    void Wake() override;
    void Start() override;
};

}  // namespace game

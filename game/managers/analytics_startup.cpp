#include "game/managers/analytics_startup.h"

#include "engine/analytics/analytics.h"
#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"

namespace game {

REGISTER_COMPONENT(AnalyticsStartup);

void AnalyticsStartup::DeclareFields(engine::FieldTable<AnalyticsStartup>& f)
{
    f("settings", &AnalyticsStartup::settings);
}

void AnalyticsStartup::Wake()
{
    if (instance) {
        engine().Destroy(&object());
        return;
    }
    instance.Reset(this);
    engine().KeepAcrossScenes(&object());
}

void AnalyticsStartup::Start()
{
    auto& analytics = engine().Get<engine::analytics::Analytics>();
    if (settings && settings->platform == Platform::IPhone) {
        analytics.RequestTrackingAuthorisation(
            [&analytics](engine::analytics::TrackingAnswer) { analytics.Initialise(); });
        return;
    }
    analytics.Initialise();
}

}  // namespace game

/*
 * Claims the persistent instance on wake and initialises analytics on start, with the platform
 * setting deciding whether a tracking request comes first.
 */
#include "game/managers/analytics_startup.h"
#include "game/utilities/persistent_instance.h"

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
    ClaimPersistentInstance(instance, *this);
}

void AnalyticsStartup::Start()
{
    auto& analytics = engine().Get<engine::analytics::Analytics>();
    if (settings && settings->platform == Platform::IPhone) {
        // Initialisation waits for the answer, hence the return below. The callback captures the
        // service and not this component, so it does not need the component to be alive.
        analytics.RequestTrackingAuthorisation(
            [&analytics](engine::analytics::TrackingAnswer) { analytics.Initialise(); });
        return;
    }
    analytics.Initialise();
}

}  // namespace game

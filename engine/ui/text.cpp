#include "engine/ui/text.h"

#include "engine/core/engine.h"

namespace engine {

void Text::Rebuild(TextRebuildPhase phase)
{
    const auto& metrics = engine().Get<TextMetrics>();
    geometry_ = metrics.Layout(text_, fontSize);
    dirty_ = false;
    builtSize_ = fontSize;
    builtMetrics_ = metrics.revision();
    OnRebuilt(geometry_, phase);
}

void Text::RebuildIfChanged(TextRebuildPhase phase)
{
    if (dirty_ || builtSize_ != fontSize || builtMetrics_ != engine().Get<TextMetrics>().revision()) Rebuild(phase);
}

}  // namespace engine

/*
 * Sets a label's text into lines on demand and builds letter quads from them. Block() counts each
 * new setting in blockRevision_, and RebuildIfChanged compares that count with the one its
 * geometry was built from.
 */
#include "engine/ui/text.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace engine {

TextBox Text::Box() const
{
    TextBox box;
    // A world label, or one without a RectTransform, keeps size zero, which the layout reads as
    // unbounded.
    const auto* rect = worldSpace ? nullptr : GetComponent<RectTransform>();
    if (rect) box.size = rect->sizeDelta;
    box.fontSize = fontSize;
    box.minFontSize = kMinFontSize;
    if (!icon.empty()) {
        box.iconEms = kIconEms;
        box.iconGapEms = kIconGapEms;
    }
    return box;
}

const TextBlock& Text::Block()
{
    const TextBox box = Box();
    const auto& metrics = engine().Get<TextMetrics>();
    // The icon gap needs no test, since Box() sets it together with iconEms.
    const bool sameBox = box.size == builtBox_.size && box.fontSize == builtBox_.fontSize &&
                         box.iconEms == builtBox_.iconEms;
    if (!dirty_ && sameBox && builtMetrics_ == metrics.revision()) return block_;
    // Comes before plain(), which picks its source by marked_.
    marked_ = HasMarkup(text_);
    if (marked_) rich_.Parse(text_);
    LayOutText(metrics, plain(), box, block_);
    dirty_ = false;
    builtBox_ = box;
    builtMetrics_ = metrics.revision();
    ++blockRevision_;
    return block_;
}

void Text::Rebuild(TextRebuildPhase phase)
{
    const TextBlock& block = Block();
    geometry_ = engine().Get<TextMetrics>().Layout(plain(), block);
    builtGeometryRevision_ = blockRevision_;
    OnRebuilt(geometry_, phase);
}

void Text::RebuildIfChanged(TextRebuildPhase phase)
{
    Block();
    if (builtGeometryRevision_ != blockRevision_) Rebuild(phase);
}

}  // namespace engine

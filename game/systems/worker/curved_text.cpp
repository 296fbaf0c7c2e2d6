/*
 * Bends the vertices of each visible letter onto a circle whenever the text is rebuilt for
 * rendering. The circumference is cached with the two sizes it came from, and a change of either
 * size makes the next call compute it again.
 */
#include "game/systems/worker/curved_text.h"

#include <glm/gtc/constants.hpp>

#include "engine/content/component_registry.h"
#include "engine/ui/text_fields.h"

namespace game {

REGISTER_COMPONENT(CurvedText);

void CurvedText::DeclareFields(engine::FieldTable<CurvedText>& f)
{
    engine::TextFields::Declare(f);
    f("radi", &CurvedText::radi);
    f("scaleFactor", &CurvedText::scaleFactor);
}

void CurvedText::Wake() { KeepSizesPositive(); }

void CurvedText::OnEnabled() { KeepSizesPositive(); }

void CurvedText::KeepSizesPositive()
{
    if (radi <= 0.0f) radi = kSmallest;
    if (scaleFactor <= 0.0f) scaleFactor = kSmallest;
}

float CurvedText::circumference()
{
    if (_radius != radi || _scaleFactor != scaleFactor) {
        // A size set to zero after waking would make every vertex NaN.
        KeepSizesPositive();
        // With the default sizes this is 0.75 x 2 pi x 100, about 471.24.
        _circumference = radi * glm::two_pi<float>() * scaleFactor;
        _radius = radi;
        _scaleFactor = scaleFactor;
    }
    return _circumference;
}

glm::vec2 CurvedText::Bend(glm::vec2 vertex, float radius, float circumference)
{
    // On a circle of radius 75, a vertex at x = 117.81, y = 0 is a quarter of the way round: theta
    // is pi / 2 and it lands at (75, -75). A vertex at x = 0 keeps its place.
    const float theta = vertex.x / circumference * glm::two_pi<float>();
    const glm::vec2 up{std::sin(theta), std::cos(theta)};
    return up * (vertex.y + radius) + glm::vec2(0.0f, -radius);
}

void CurvedText::OnRebuilt(engine::TextGeometry& geometry, engine::TextRebuildPhase phase)
{
    // Bend expects straight-line positions, so it is applied in one phase only.
    if (phase != engine::TextRebuildPhase::PreRender || geometry.characters.empty()) return;
    // This call comes before the radius is worked out because it may raise radi and scaleFactor to
    // their smallest values.
    const float c = circumference();
    const float r = radi * scaleFactor;
    for (engine::TextCharacter& ch : geometry.characters) {
        if (!ch.visible) continue;
        for (glm::vec2& v : ch.vertices) v = Bend(v, r, c);
    }
}

}  // namespace game

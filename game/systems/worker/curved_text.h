#pragma once
// A text whose letters bend onto a circle of radius radi x scaleFactor
// centred that far below the text, so the line arcs over the circle's top
// with each letter as far along the arc as it was along the line.
#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/ui/text.h"

namespace game {

class CurvedText : public engine::Text {
public:
    static constexpr float kSmallest = 0.001f;

    float radi = 0.75f;
    float scaleFactor = 100.0f;

    // Where a vertex of the straight line lands on a circle of `radius` with `circumference`.
    static glm::vec2 Bend(glm::vec2 vertex, float radius, float circumference);
    float circumference();

    bool reshapesLetters() const override { return true; }

    static void DeclareFields(engine::FieldTable<CurvedText>& f);

protected:
    void Wake() override;
    void OnEnabled() override;
    void OnRebuilt(engine::TextGeometry& geometry, engine::TextRebuildPhase phase) override;

private:
    void KeepSizesPositive();

    float _radius = -1.0f;
    float _scaleFactor = -1.0f;
    float _circumference = -1.0f;
};

}  // namespace game

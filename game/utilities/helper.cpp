#include "game/utilities/helper.h"

#include "engine/core/engine.h"
#include "engine/math/vector_math.h"

namespace game::Helper {

namespace {

using engine::Routine;
using engine::Transform;

// The arc's centre sits one unit below the midpoint.
constexpr glm::vec3 kArcDrop{0.0f, 1.0f, 0.0f};

glm::vec3 ArcCentre(const glm::vec3& s, const glm::vec3& e) { return (s + e) * 0.5f - kArcDrop; }

// a + (b - a) * t can miss b by a rounding step; the last write is b itself.
glm::vec3 Towards(const glm::vec3& a, const glm::vec3& b, float t) { return t >= 1.0f ? b : a + (b - a) * t; }

// The common stepping: calls write(t) once per frame until t has reached 1.
// Stops early if the object it writes has been destroyed. Callers make the
// routine in its own statement before awaiting it: GCC 12 destroys the
// temporaries of a co_await expression twice, which over-releases the
// handles they hold.
template <class Write>
Routine Step(TransformRef object, float duration, Write write)
{
    float elapsed = 0.0f;
    while (elapsed < duration && object) {
        elapsed += engine::DeltaTime();
        write(*object, engine::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
}

}  // namespace

glm::vec3 ArcPoint(const glm::vec3& s, const glm::vec3& e, float t)
{
    if (t <= 0.0f) return s;
    if (t >= 1.0f) return e;
    const glm::vec3 c = ArcCentre(s, e);
    return c + engine::SlerpVector(s - c, e - c, t);
}

Routine ScaleChanger(TransformRef object, glm::vec3 startScale, glm::vec3 finishScale, float duration)
{
    return Step(object, duration,
                [=](Transform& o, float t) { o.SetLocalScale(Towards(startScale, finishScale, t)); });
}

Routine RotationChanger(TransformRef object, glm::vec3 startRotation, glm::vec3 finishRotation, float duration)
{
    return Step(object, duration,
                [=](Transform& o, float t) { o.SetEulerAngles(Towards(startRotation, finishRotation, t)); });
}

Routine MovetoPoint(TransformRef object, glm::vec3 stopPos, float duration)
{
    if (!object) co_return;
    Routine steps = Step(object, duration, [start = object->position(), stopPos](Transform& o, float t) {
        o.SetPosition(Towards(start, stopPos, t));
    });
    co_await std::move(steps);
}

Routine MovetoMovingObject(TransformRef object, TransformRef target, float duration)
{
    if (!object) co_return;
    const glm::vec3 start = object->position();
    Routine steps = Step(object, duration, [start, target](Transform& o, float t) {
        if (target) o.SetPosition(Towards(start, target->position(), t));
    });
    co_await std::move(steps);
}

Routine MovetoPointWithRising(TransformRef object, glm::vec3 jumpPoint, float duration)
{
    if (!object) co_return;
    const glm::vec3 start = object->position();
    Routine steps = Step(object, duration,
                         [start, jumpPoint](Transform& o, float t) { o.SetPosition(ArcPoint(start, jumpPoint, t)); });
    co_await std::move(steps);
}

Routine MovetoMovingObjectWithRising(TransformRef object, TransformRef target, float duration)
{
    if (!object || !target) co_return;
    const glm::vec3 start = object->position();
    // a stays as it was at the start; the centre and b follow the target.
    const glm::vec3 a = start - ArcCentre(start, target->position());
    Routine steps = Step(object, duration, [start, a, target](Transform& o, float t) {
        if (!target) return;
        const glm::vec3 e = target->position();
        const glm::vec3 c = ArcCentre(start, e);
        o.SetPosition(t >= 1.0f ? e : c + engine::SlerpVector(a, e - c, t));
    });
    co_await std::move(steps);
}

Routine MovetoPlayerHandWithRising(TransformRef object, glm::vec3 jumpPoint, float duration, bool)
{
    if (!object) co_return;
    const glm::vec3 start = object->localPosition();
    Routine steps = Step(object, duration, [start, jumpPoint](Transform& o, float t) {
        o.SetLocalPosition(ArcPoint(start, jumpPoint, t));
    });
    co_await std::move(steps);
    if (!object) co_return;
    object->SetLocalEulerAngles(glm::vec3(0.0f));
    object->SetParent(nullptr, true);
}

Routine FadeIn(glm::vec3 targetSize, TransformRef parent, float fadeInOutDuration)
{
    co_await engine::WaitSeconds(0.3);
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(parent->childCount() - 1 - i);
        const glm::vec3 captured = child->localScale();
        Routine steps = Step(TransformRef(child), fadeInOutDuration, [captured, targetSize](Transform& o, float t) {
            o.SetLocalScale(Towards(captured, targetSize, t));
        });
        co_await std::move(steps);
        co_await engine::WaitSeconds(0.1);
    }
}

}  // namespace game::Helper

#include "game/utilities/helper.h"

#include "engine/core/engine.h"
#include "engine/math/vector_math.h"

namespace game::Helper {

namespace {

using engine::Ref;
using engine::Routine;
using engine::Transform;

// The arc's centre sits one unit below the midpoint.
constexpr glm::vec3 kArcDrop{0.0f, 1.0f, 0.0f};

glm::vec3 ArcCentre(const glm::vec3& s, const glm::vec3& e) { return (s + e) * 0.5f - kArcDrop; }

// The common stepping: calls write(t) once per frame until t has reached 1.
// Stops early if the object it writes has been destroyed. Callers make the
// routine in its own statement before awaiting it: GCC 12 destroys the
// temporaries of a co_await expression twice, which over-releases the
// handles they hold.
template <class Write>
Routine Step(Ref<Transform> object, float duration, Write write)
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
    const glm::vec3 c = ArcCentre(s, e);
    return c + engine::SlerpVector(s - c, e - c, t);
}

Routine ScaleChanger(Transform& object, glm::vec3 startScale, glm::vec3 finishScale, float duration)
{
    return Step(Ref<Transform>(&object), duration, [=](Transform& o, float t) {
        o.SetLocalScale(startScale + (finishScale - startScale) * t);
    });
}

Routine RotationChanger(Transform& object, glm::vec3 startRotation, glm::vec3 finishRotation, float duration)
{
    return Step(Ref<Transform>(&object), duration, [=](Transform& o, float t) {
        o.SetEulerAngles(startRotation + (finishRotation - startRotation) * t);
    });
}

Routine MovetoPoint(Transform& object, glm::vec3 stopPos, float duration)
{
    Routine steps = Step(Ref<Transform>(&object), duration, [start = object.position(), stopPos](Transform& o, float t) {
        o.SetPosition(start + (stopPos - start) * t);
    });
    co_await std::move(steps);
}

Routine MovetoMovingObject(Transform& object, Transform& stopPos, float duration)
{
    const glm::vec3 start = object.position();
    Ref<Transform> target(&stopPos);
    Routine steps = Step(Ref<Transform>(&object), duration, [start, target](Transform& o, float t) {
        if (target) o.SetPosition(start + (target->position() - start) * t);
    });
    co_await std::move(steps);
}

Routine MovetoPointWithRising(Transform& object, glm::vec3 jumpPoint, float duration)
{
    const glm::vec3 start = object.position();
    Routine steps = Step(Ref<Transform>(&object), duration,
                  [start, jumpPoint](Transform& o, float t) { o.SetPosition(ArcPoint(start, jumpPoint, t)); });
    co_await std::move(steps);
}

Routine MovetoMovingObjectWithRising(Transform& object, Transform& stopPos, float duration)
{
    const glm::vec3 start = object.position();
    // a stays as it was at the start; the centre and b follow the target.
    const glm::vec3 a = start - ArcCentre(start, stopPos.position());
    Ref<Transform> target(&stopPos);
    Routine steps = Step(Ref<Transform>(&object), duration, [start, a, target](Transform& o, float t) {
        if (!target) return;
        const glm::vec3 e = target->position();
        const glm::vec3 c = ArcCentre(start, e);
        o.SetPosition(c + engine::SlerpVector(a, e - c, t));
    });
    co_await std::move(steps);
}

Routine MovetoPlayerHandWithRising(Transform& object, glm::vec3 jumpPoint, float duration, bool)
{
    Ref<Transform> self(&object);
    const glm::vec3 start = object.localPosition();
    Routine steps = Step(self, duration, [start, jumpPoint](Transform& o, float t) {
        o.SetLocalPosition(ArcPoint(start, jumpPoint, t));
    });
    co_await std::move(steps);
    if (!self) co_return;
    self->SetLocalEulerAngles(glm::vec3(0.0f));
    self->SetParent(nullptr, true);
}

Routine FadeIn(glm::vec3 targetSize, Transform& object, float fadeInOutDuration)
{
    Ref<Transform> parent(&object);
    co_await engine::WaitSeconds(0.3);
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(parent->childCount() - 1 - i);
        const glm::vec3 captured = child->localScale();
        Routine steps = Step(Ref<Transform>(child), fadeInOutDuration, [captured, targetSize](Transform& o, float t) {
            o.SetLocalScale(captured + (targetSize - captured) * t);
        });
        co_await std::move(steps);
        co_await engine::WaitSeconds(0.1);
    }
}

}  // namespace game::Helper

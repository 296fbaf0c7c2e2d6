/*
 * Starts tweens of float, vec2 and vec3 values by fixing the type of the ValueTo template and
 * moving the callables and target into it. The getter is first read in ValueMotion's Begin(), not
 * here, so the start value is not taken at the call.
 */
#include "engine/tweens/value_tween.h"

namespace engine {

Tween FloatTo(SmallFunction<float()> get, SmallFunction<void(float)> set, float end, float duration,
              TweenTarget target)
{
    return ValueTo<float>(std::move(get), std::move(set), end, duration, std::move(target));
}

Tween Vec2To(SmallFunction<glm::vec2()> get, SmallFunction<void(glm::vec2)> set, glm::vec2 end, float duration,
             TweenTarget target)
{
    return ValueTo<glm::vec2>(std::move(get), std::move(set), end, duration, std::move(target));
}

Tween Vec3To(SmallFunction<glm::vec3()> get, SmallFunction<void(glm::vec3)> set, glm::vec3 end, float duration,
             TweenTarget target)
{
    return ValueTo<glm::vec3>(std::move(get), std::move(set), end, duration, std::move(target));
}

}  // namespace engine

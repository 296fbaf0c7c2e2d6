#pragma once
// Tweens of any value read and written through a getter and a setter: blend
// shape weights, slider values, anchored positions. The getter and setter
// keep their captures inline, so starting one allocates nothing once warm.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/tweens/tween.h"

namespace engine {

// Written as a*(1-t) + b*t so t = 0 and t = 1 give a and b exactly.
inline float Blend(float a, float b, float t) { return a * (1.0f - t) + b * t; }
inline glm::vec2 Blend(const glm::vec2& a, const glm::vec2& b, float t) { return a * (1.0f - t) + b * t; }
inline glm::vec3 Blend(const glm::vec3& a, const glm::vec3& b, float t) { return a * (1.0f - t) + b * t; }
// The shortest way round.
inline glm::quat Blend(const glm::quat& a, const glm::quat& b, float t)
{
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return glm::normalize(glm::slerp(a, b, t));
}

template <class T>
class ValueMotion final : public PropertyMotion {
public:
    ValueMotion(SmallFunction<T()> get, SmallFunction<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), start_(end), end_(end)
    {
    }
    void Begin() override { start_ = get_(); }
    void Apply(float eased, float) override { set_(Blend(start_, end_, eased)); }

private:
    SmallFunction<T()> get_;
    SmallFunction<void(T)> set_;
    T start_;
    T end_;
};

template <class T>
Tween ValueTo(SmallFunction<T()> get, SmallFunction<void(T)> set, T end, float duration, TweenTarget target = {})
{
    auto motion = std::make_unique<ValueMotion<T>>(std::move(get), std::move(set), end);
    return Engine::Current().Get<Tweens>().Create(std::move(motion), duration, std::move(target));
}

// target: what KillTweensOf matches and whose destruction ends the tween.
Tween FloatTo(SmallFunction<float()> get, SmallFunction<void(float)> set, float end, float duration,
              TweenTarget target = {});
Tween Vec2To(SmallFunction<glm::vec2()> get, SmallFunction<void(glm::vec2)> set, glm::vec2 end, float duration,
             TweenTarget target = {});
Tween Vec3To(SmallFunction<glm::vec3()> get, SmallFunction<void(glm::vec3)> set, glm::vec3 end, float duration,
             TweenTarget target = {});

}  // namespace engine

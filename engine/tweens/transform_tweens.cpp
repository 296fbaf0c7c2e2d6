/*
 * Builds tweens that move, turn, scale, hop or shake a Transform. The plain ones give ValueTo a
 * pair of lambdas that read and write the transform; jumps and shakes use a PropertyMotion whose
 * Begin() stores the start position and whose Apply() places the transform from progress. These
 * hold a bare pointer or reference, so the TweenTarget passed along carries the life token that
 * stops a record before it touches a destroyed transform.
 */
#include "engine/tweens/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtx/norm.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/tweens/value_tween.h"

namespace engine {

namespace {

Tween Start(std::unique_ptr<Motion> motion, Transform& transform, float duration)
{
    return Engine::Current().Get<Tweens>().Create(std::move(motion), duration, TweenTarget(&transform));
}

// Reads the position afresh for each write and replaces one component, so changes made to the
// other two axes in between survive. The axis is 0 for x, 1 for y and 2 for z.
Tween AxisTo(Transform& transform, int axis, bool world, float end, float duration)
{
    Transform* t = &transform;
    const auto read = [t, world] { return world ? t->position() : t->localPosition(); };
    const auto write = [t, world](const glm::vec3& p) { world ? t->SetPosition(p) : t->SetLocalPosition(p); };
    return ValueTo<float>([read, axis] { return read()[axis]; },
                          [read, write, axis](float v) {
                              glm::vec3 p = read();
                              p[axis] = v;
                              write(p);
                          },
                          end, duration, TweenTarget(t));
}

class JumpMotion final : public PropertyMotion {
public:
    JumpMotion(Transform& transform, glm::vec3 end, float power, int jumps)
        : transform_(transform), end_(end), power_(power), jumps_(std::max(jumps, 1))
    {
    }
    void Begin() override { start_ = transform_.position(); }
    void Apply(float eased, float linear) override
    {
        glm::vec3 p = Blend(start_, end_, eased);
        // Hops follow linear progress, so the arcs take equal time whatever the ease does to the
        // travel. With 2 jumps, linear 0.25 gives phase 0.5 and within 0.5; 4 * 0.5 * 0.5 is 1, so
        // the arc peaks at power_. At linear 1 within is 0 and no height is added.
        const float phase = linear * static_cast<float>(jumps_);
        const float within = phase - std::floor(phase);
        p.y += power_ * 4.0f * within * (1.0f - within);
        transform_.SetPosition(p);
    }

private:
    Transform& transform_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_;
    float power_;
    int jumps_;
};

// Our own generator, so a shake is the same on every platform and library.
class ShakeRandom {
public:
    explicit ShakeRandom(std::uint64_t seed) : state_(seed) {}
    float Unit()
    {
        // A SplitMix64 step. The mixing makes neighbouring seeds give unrelated values, which
        // matters because NextSeed() hands out consecutive numbers.
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly, so the result stays in [0, 1) and can't round up to
        // 1.
        return static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // An even z and an even angle around it spread directions evenly over the unit sphere. The
    // draws are separate statements because a seed repeats its shake only if their order is fixed.
    glm::vec3 Direction()
    {
        const float z = Range(-1.0f, 1.0f);
        const float angle = Range(0.0f, 2.0f * glm::pi<float>());
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return {r * std::cos(angle), r * std::sin(angle), z};
    }

private:
    std::uint64_t state_;
};

// Turns the opposite of previous, a unit vector, around an axis at right angles to it. With
// maxDegrees 0 it flips straight back.
glm::vec3 TurnAway(const glm::vec3& previous, float maxDegrees, ShakeRandom& random)
{
    glm::vec3 axis = glm::cross(previous, random.Direction());
    // A draw nearly parallel to previous leaves no axis to normalize. World up stands in, and the
    // x axis does if previous is vertical too.
    if (glm::length2(axis) < 1e-6f) axis = glm::cross(previous, glm::vec3(0, 1, 0));
    if (glm::length2(axis) < 1e-6f) axis = glm::vec3(1, 0, 0);
    const float angle = glm::radians(random.Range(-maxDegrees, maxDegrees));
    return glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * -previous);
}

class ShakeMotion final : public PropertyMotion {
public:
    // Works out the whole path up front. With duration 0.5, vibrato 10 and strength 1 there are 5
    // shakes, at distances 1, 0.8, 0.6, 0.4 and 0.2, making 7 points with the zero at both ends.
    ShakeMotion(Transform& transform, float duration, float strength, int vibrato, float randomness,
                std::uint64_t seed)
        : transform_(transform)
    {
        const int shakes = std::max(1, static_cast<int>(std::lround(std::max(vibrato, 1) * duration)));
        const float spread = std::clamp(randomness, 0.0f, 180.0f);
        ShakeRandom random(seed);
        glm::vec3 direction = random.Direction();
        points_.reserve(shakes + 2);
        points_.emplace_back(0.0f);
        for (int i = 0; i < shakes; ++i) {
            const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(shakes);
            points_.push_back(direction * strength * fade);
            direction = TurnAway(direction, spread, random);
        }
        points_.emplace_back(0.0f);
    }
    void Begin() override { start_ = transform_.position(); }
    void Apply(float eased, float) override
    {
        const int segments = static_cast<int>(points_.size()) - 1;
        // The clamp keeps an overshooting curve inside points_. At eased 1, x equals segments, so
        // the index is held to the last segment and the fraction becomes 1, which is the closing
        // zero offset.
        const float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments);
        const int i = std::min(static_cast<int>(x), segments - 1);
        transform_.SetPosition(start_ + Blend(points_[i], points_[i + 1], x - static_cast<float>(i)));
    }

private:
    Transform& transform_;
    glm::vec3 start_{0.0f};
    // Offsets from the start, passed through in turn; the first and last are zero.
    std::vector<glm::vec3> points_;
};

}  // namespace

Tween MoveTo(Transform& transform, glm::vec3 worldEnd, float duration)
{
    Transform* t = &transform;
    return ValueTo<glm::vec3>([t] { return t->position(); }, [t](glm::vec3 p) { t->SetPosition(p); }, worldEnd,
                              duration, TweenTarget(t));
}

Tween LocalMoveTo(Transform& transform, glm::vec3 localEnd, float duration)
{
    Transform* t = &transform;
    return ValueTo<glm::vec3>([t] { return t->localPosition(); }, [t](glm::vec3 p) { t->SetLocalPosition(p); },
                              localEnd, duration, TweenTarget(t));
}

Tween MoveYTo(Transform& transform, float worldY, float duration) { return AxisTo(transform, 1, true, worldY, duration); }
Tween LocalMoveXTo(Transform& transform, float x, float duration) { return AxisTo(transform, 0, false, x, duration); }
Tween LocalMoveYTo(Transform& transform, float y, float duration) { return AxisTo(transform, 1, false, y, duration); }
Tween LocalMoveZTo(Transform& transform, float z, float duration) { return AxisTo(transform, 2, false, z, duration); }

Tween RotateQuatTo(Transform& transform, glm::quat worldEnd, float duration)
{
    Transform* t = &transform;
    return ValueTo<glm::quat>([t] { return t->rotation(); }, [t](glm::quat q) { t->SetRotation(q); },
                              glm::normalize(worldEnd), duration, TweenTarget(t));
}

Tween RotateTo(Transform& transform, glm::vec3 worldEulerDegrees, float duration)
{
    return RotateQuatTo(transform, QuatFromEuler(worldEulerDegrees), duration);
}

Tween LocalRotateTo(Transform& transform, glm::vec3 localEulerDegrees, float duration)
{
    Transform* t = &transform;
    return ValueTo<glm::quat>([t] { return t->localRotation(); }, [t](glm::quat q) { t->SetLocalRotation(q); },
                              QuatFromEuler(localEulerDegrees), duration, TweenTarget(t));
}

Tween ScaleTo(Transform& transform, glm::vec3 end, float duration)
{
    Transform* t = &transform;
    return ValueTo<glm::vec3>([t] { return t->localScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, end,
                              duration, TweenTarget(t));
}

Tween ScaleTo(Transform& transform, float uniformEnd, float duration)
{
    return ScaleTo(transform, glm::vec3(uniformEnd), duration);
}

Tween JumpTo(Transform& transform, glm::vec3 worldEnd, float jumpPower, int numJumps, float duration)
{
    return Start(std::make_unique<JumpMotion>(transform, worldEnd, jumpPower, numJumps), transform, duration);
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness)
{
    const std::uint64_t seed = Engine::Current().Get<Tweens>().NextSeed();
    auto motion = std::make_unique<ShakeMotion>(transform, duration, strength, vibrato, randomness, seed);
    // The ease drives travel along the points, so linear spaces the shakes evenly in time.
    return Start(std::move(motion), transform, duration).SetEase(Ease::Linear);
}

}  // namespace engine

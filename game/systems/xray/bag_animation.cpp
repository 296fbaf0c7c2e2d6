// The bag's ride on the x-ray conveyor while its owner is scanned.
#include "engine/tweens/transform_tweens.h"
#include "game/systems/xray/xray_controller.h"

namespace game {

namespace {

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

// Back onto its owner: to the pose it had there, exact at the end.
void ReturnBag(engine::Transform& bag, engine::Transform& owner, glm::vec3 localPosition, glm::vec3 localEuler,
               float seconds)
{
    bag.SetParent(&owner, true);
    engine::LocalMoveTo(bag, localPosition, seconds).OnComplete([&bag, localPosition] {
        bag.SetLocalPosition(localPosition);
    });
    engine::LocalRotateTo(bag, localEuler, seconds).OnComplete([&bag, localEuler] {
        bag.SetLocalEulerAngles(localEuler);
    });
}

}  // namespace

engine::Routine XrayController::BagAnimation(RegisterClientController& client, bool byWorker)
{
    engine::Transform& bag = client.bag->transform();
    engine::Transform& carrier = *bagPos;
    const glm::vec3 localPosition = bag.localPosition();
    const glm::vec3 localEuler = bag.localEulerAngles();

    bag.SetParent(&carrier, true);
    engine::LocalMoveTo(bag, glm::vec3(0.0f), kBagDropSeconds);
    engine::LocalRotateTo(bag, glm::vec3(0.0f), kBagDropSeconds);
    co_await engine::WaitSeconds(kBagDropSeconds);

    const glm::vec3 start = animStartPos->position();
    const glm::vec3 end = animEndPos->position();
    const float duration = produceDuration * (byWorker ? kWorkerBeltFactor : 1.0f);
    for (float elapsed = 0.0f;;) {
        elapsed += engine::DeltaTime();
        carrier.SetPosition(Lerp(start, end, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        if (!byWorker && !_isPlayerHere) {
            carrier.SetPosition(start);
            ReturnBag(bag, client.transform(), localPosition, localEuler, kBagDropSeconds);
            co_return;
        }
        if (elapsed >= duration) break;
        co_await engine::NextFrame();
    }

    // A player's scan leaves the bag at the belt's end; a worker's hands it back at once.
    if (byWorker && client.body()) bag.SetParent(client.body(), true);
    else bag.SetParent(nullptr, true);
    carrier.SetPosition(start);
    co_await engine::WaitSeconds(kBagRestSeconds);
    ReturnBag(bag, client.transform(), localPosition, localEuler, kBagDropSeconds);
}

}  // namespace game

#pragma once
// The waiting hall: its standing passengers, the rectangle they stand in and
// the seat blocks that have joined it. The x-ray sends passengers here; the
// vehicle takes them, seated ones first.
#include <vector>

#include "engine/core/component.h"
#include "game/systems/register_client/client_list.h"
#include "game/systems/register_client/register_client_controller.h"

namespace game {

class WaitAreaController;

class WaitAreaManager : public engine::Component {
public:
    // At 12 standing the hall is full and the x-ray waits.
    static constexpr size_t kMaxStanding = 11;

    // The hall that woke last.
    static inline engine::Ref<WaitAreaManager> Instance;

    ClientList waitingClients;
    // Opposite corners of the standing area.
    std::vector<engine::Ref<engine::Transform>> areaBorders;

    // Lists the passenger as standing and gives it a random place at y = 0.
    glm::vec3 GetTarget(RegisterClientController& client);
    bool IsFull() const { return waitingClients.size() > kMaxStanding; }
    bool IsThereAnyClient() const;
    // Seated or seat-bound first, the one given its seat earliest in any
    // block, then the earliest standing; none when the hall is empty.
    RegisterClientController* GetClientForTrain();
    void AddWaitAreaList(WaitAreaController& block);
    // Patience ran out: off the standing list, counted as lost.
    void ClientLeftAngry(RegisterClientController& client);

    const std::vector<engine::Ref<WaitAreaController>>& blocks() const { return _waitAreaControllers; }
    int leftAngry() const { return leftAngry_; }

    static void DeclareFields(engine::FieldTable<WaitAreaManager>& f);
    std::string Validate() const override;

protected:
    void Wake() override { Instance.Reset(this); }

private:
    std::vector<engine::Ref<WaitAreaController>> _waitAreaControllers;
    int leftAngry_ = 0;
};

}  // namespace game

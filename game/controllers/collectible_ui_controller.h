#pragma once
// The wallet: the money and ticket balances, their counters on the HUD and
// their preference keys. Every credit and debit in the game arrives as
// Events::AddCollectibleEvent with a signed amount; spenders ask the checks
// first, the wallet itself never refuses a change.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/utilities/shared_types.h"

namespace game {

// One balance: its amount, its counter and the key it is stored under.
struct CollectibleAttributes {
    // The scene value is the balance of a first run; afterwards the stored one.
    int collectibleCount = 0;
    engine::Ref<engine::Text> countText;
    std::string attributeData;

    int CollectibleCount() const { return collectibleCount; }

    static void DeclareFields(engine::FieldTable<CollectibleAttributes>& f);
};

class CollectibleUIController : public engine::Component {
public:
    // The first wallet to wake; a later one stays but is not published.
    static inline engine::Ref<CollectibleUIController> instance;
    // While this developer key exists, tickets are unlimited.
    static constexpr const char* kUnlimitedTicketKey = "UnlimitedTicket";

    CollectibleAttributes moneyCollectible;
    CollectibleAttributes ticketCollectible;

    // Tickets go to the ticket balance, every other kind to money.
    void AddCollectible(CollectibleType collectibleType, int value);
    bool CheckMoneyAvailable(int needAmount) const;
    bool CheckTicketAvailable(int needAmount) const;
    int TotalMoney() const { return moneyCollectible.collectibleCount; }
    int TotalTickets() const { return ticketCollectible.collectibleCount; }

    static void DeclareFields(engine::FieldTable<CollectibleUIController>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static bool UnlimitedTickets();
    void Restore(CollectibleAttributes& record);
    void Apply(CollectibleAttributes& record, int value);
};

}  // namespace game

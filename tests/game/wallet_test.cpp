/*
 * Checks the money and ticket counters of CollectibleUIController: what they load, store, show and
 * allow. Each test builds a wallet through MakeWallet, which wakes it at once, so anything the
 * wallet should find stored has to be in Prefs before that call. Changes then arrive either
 * through AddCollectible or through the shared AddCollectibleEvent. Results are read back from the
 * totals, the two Text components and the Prefs keys, since all three must agree except where a
 * negative balance is shown as 0.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/device/haptics.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/managers/game_manager.h"
#include "game/utilities/events.h"

namespace {

using game::CollectibleType;
using game::CollectibleUIController;

constexpr const char* kMoneyKey = "Money";
constexpr const char* kTicketKey = "Ticket";

class WalletTest : public ::testing::Test {
protected:
    // A wallet with two counters; starting balances as a scene would author them.
    CollectibleUIController* MakeWallet(int startMoney = 0, int startTickets = 0)
    {
        engine::Object* o = engine.CreateObject("Wallet");
        // The object stays inactive until both collectibles are filled in. The wallet loads and
        // shows its balances on waking, so an active object would do that before it had its texts
        // and keys.
        o->SetActive(false);
        moneyText = engine.CreateObject("MoneyText")->AddComponent<engine::Text>();
        ticketText = engine.CreateObject("TicketText")->AddComponent<engine::Text>();
        auto* wallet = o->AddComponent<CollectibleUIController>();
        wallet->moneyCollectible = {startMoney, moneyText, kMoneyKey};
        wallet->ticketCollectible = {startTickets, ticketText, kTicketKey};
        o->SetActive(true);
        return wallet;
    }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }

    // The engine owns the objects behind both text pointers, and each MakeWallet call points them
    // at the newest wallet's counters.
    engine::Engine engine;
    engine::Text* moneyText = nullptr;
    engine::Text* ticketText = nullptr;
};

// The fallback of -1 tells a missing key from a stored balance. No frame is stepped, so storing
// and showing must both happen during waking.
TEST_F(WalletTest, FirstRunStoresTheStartingBalancesAndShowsThem)
{
    MakeWallet(25, 3);
    EXPECT_EQ(prefs().GetInt(kMoneyKey, -1), 25);
    EXPECT_EQ(prefs().GetInt(kTicketKey, -1), 3);
    EXPECT_EQ(moneyText->text(), "25");
    EXPECT_EQ(ticketText->text(), "3");
}

// A stored 0 is a balance, not a sign that nothing was stored: 0 must win over the authored 25.
TEST_F(WalletTest, StoredBalancesWinOverTheSceneValues)
{
    prefs().SetInt(kMoneyKey, 0);
    prefs().SetInt(kTicketKey, 9);
    auto* wallet = MakeWallet(25, 3);
    EXPECT_EQ(wallet->TotalMoney(), 0);
    EXPECT_EQ(moneyText->text(), "0");
    EXPECT_EQ(ticketText->text(), "9");
}

// The first pair of numbers is put in Prefs before the wallet wakes; the loaded pair is what it
// must hold, store and show afterwards.
struct StoredBalanceCase {
    const char* name;
    int money;
    int tickets;
    int loadedMoney;
    int loadedTickets;
};

class StoredBalance : public WalletTest, public ::testing::WithParamInterface<StoredBalanceCase> {};

// No play leaves a balance below 0: a stored one starts at 0, is stored back
// and is told with its key.
TEST_P(StoredBalance, BelowZeroIsClampedAndNamesItsKey)
{
    const StoredBalanceCase& c = GetParam();
    prefs().SetInt(kMoneyKey, c.money);
    prefs().SetInt(kTicketKey, c.tickets);
    ::testing::internal::CaptureStderr();
    // The authored 25 and 3 match no expected value in the cases, so falling back to them instead
    // of clamping would fail.
    auto* wallet = MakeWallet(25, 3);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(wallet->TotalMoney(), c.loadedMoney);
    EXPECT_EQ(wallet->TotalTickets(), c.loadedTickets);
    EXPECT_EQ(prefs().GetInt(kMoneyKey), c.loadedMoney);
    EXPECT_EQ(prefs().GetInt(kTicketKey), c.loadedTickets);
    EXPECT_EQ(moneyText->text(), std::to_string(c.loadedMoney));
    EXPECT_EQ(ticketText->text(), std::to_string(c.loadedTickets));
    // A key must be named exactly when loading changed its balance. With -5 and 4 stored, money
    // becomes 0 and 'Money' has to appear, while tickets stay 4 and 'Ticket' must not.
    EXPECT_EQ(told.find("'Money'") != std::string::npos, c.money != c.loadedMoney) << told;
    EXPECT_EQ(told.find("'Ticket'") != std::string::npos, c.tickets != c.loadedTickets) << told;
}

INSTANTIATE_TEST_SUITE_P(
    Balances, StoredBalance,
    ::testing::Values(StoredBalanceCase{"NegativeMoney", -5, 4, 0, 4},
                      StoredBalanceCase{"NegativeTickets", 7, -1, 7, 0},
                      StoredBalanceCase{"LowestOfBoth", std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0, 0},
                      StoredBalanceCase{"LargestStays", std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::max(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Five kinds are paid into money, 2 each, which makes 10; only the ticket kind goes to the other
// balance.
TEST_F(WalletTest, EventsCreditEveryKindToItsBalanceAndStoreIt)
{
    auto* wallet = MakeWallet();
    for (CollectibleType kind : {CollectibleType::Money, CollectibleType::Macbook, CollectibleType::Iphone,
                                 CollectibleType::VisionPro, CollectibleType::Watch})
        game::Events::AddCollectibleEvent.Raise(kind, 2);
    game::Events::AddCollectibleEvent.Raise(CollectibleType::Ticket, 4);
    EXPECT_EQ(wallet->TotalMoney(), 10);
    EXPECT_EQ(wallet->TotalTickets(), 4);
    EXPECT_EQ(prefs().GetInt(kMoneyKey), 10);
    EXPECT_EQ(prefs().GetInt(kTicketKey), 4);
    EXPECT_EQ(moneyText->text(), "10");
}

// 5 - 8 gives -3, which is stored as it is but shown as 0. Even a price of 0 is refused then, and
// the next +10 counts from -3 to 7, not from the shown 0 to 10.
TEST_F(WalletTest, NegativeBalanceShowsZeroButIsStoredAndCountedOn)
{
    auto* wallet = MakeWallet(5);
    wallet->AddCollectible(CollectibleType::Money, -8);
    EXPECT_EQ(moneyText->text(), "0");
    EXPECT_EQ(prefs().GetInt(kMoneyKey), -3);
    EXPECT_FALSE(wallet->CheckMoneyAvailable(0));
    wallet->AddCollectible(CollectibleType::Money, 10);
    EXPECT_EQ(moneyText->text(), "7");
}

TEST_F(WalletTest, ChecksCompareAtLeast)
{
    auto* wallet = MakeWallet(50, 2);
    EXPECT_TRUE(wallet->CheckMoneyAvailable(50));
    EXPECT_FALSE(wallet->CheckMoneyAvailable(51));
    EXPECT_TRUE(wallet->CheckTicketAvailable(2));
    EXPECT_FALSE(wallet->CheckTicketAvailable(3));
}

// The flag is stored before the wallet is made. It freezes the ticket count at 1 and lets any
// ticket price pass, while money still adds up as usual.
TEST_F(WalletTest, UnlimitedTicketIgnoresTicketChangesAndPassesEveryCheck)
{
    prefs().SetInt(CollectibleUIController::kUnlimitedTicketKey, 1);
    auto* wallet = MakeWallet(0, 1);
    wallet->AddCollectible(CollectibleType::Ticket, -5);
    wallet->AddCollectible(CollectibleType::Money, 5);
    EXPECT_EQ(wallet->TotalTickets(), 1);
    EXPECT_EQ(ticketText->text(), "1");
    EXPECT_TRUE(wallet->CheckTicketAvailable(1000000));
    EXPECT_EQ(wallet->TotalMoney(), 5);
}

// kMax - 1 plus 10 stops at kMax. Adding kMin once gives -1, which still fits; the second kMin
// would go below the range and stops at kMin.
TEST_F(WalletTest, SumsSaturateAtTheIntRange)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    auto* wallet = MakeWallet(kMax - 1);
    wallet->AddCollectible(CollectibleType::Money, 10);
    EXPECT_EQ(wallet->TotalMoney(), kMax);
    wallet->AddCollectible(CollectibleType::Money, kMin);
    wallet->AddCollectible(CollectibleType::Money, kMin);
    EXPECT_EQ(wallet->TotalMoney(), kMin);
    EXPECT_EQ(prefs().GetInt(kMoneyKey), kMin);
}

TEST_F(WalletTest, ZeroChangePulsesAndRewritesTheKey)
{
    engine.CreateObject("Managers")->AddComponent<game::GameManager>();
    auto* wallet = MakeWallet(4);
    // With the key deleted, a stored 4 can only come from the change of 0 that follows. The single
    // haptic also shows that waking the wallet played none.
    prefs().DeleteKey(kMoneyKey);
    wallet->AddCollectible(CollectibleType::Money, 0);
    EXPECT_EQ(prefs().GetInt(kMoneyKey, -1), 4);
    EXPECT_EQ(engine.Get<engine::Haptics>().played().size(), 1u);
}

// Both wallets listen to the same event, so the second must be disabled before the raise to stay
// at 0. Making it does not replace the instance set by the first.
TEST_F(WalletTest, FirstWalletToWakeStaysTheInstanceAndADisabledOneHearsNothing)
{
    auto* first = MakeWallet();
    auto* second = MakeWallet();
    EXPECT_EQ(CollectibleUIController::instance.get(), first);
    second->SetEnabled(false);
    game::Events::AddCollectibleEvent.Raise(CollectibleType::Money, 3);
    EXPECT_EQ(first->TotalMoney(), 3);
    EXPECT_EQ(second->TotalMoney(), 0);
}

}  // namespace

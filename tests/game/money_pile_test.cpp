/*
 * Follows units of money from pay-out to wallet: a pile takes bills from the pool, lays them out,
 * lets them go when the player steps on, credits them and gives them back. A test fills a pile
 * through `TestPayer` or from a stored amount, then runs frames and compares memory, store and
 * raised events. Two numbers are kept apart throughout: `moneyCount` is what the pile holds,
 * `visibleBills` what it shows, which is less once the limit or the pool is used up. Pool, wallet
 * and player are made in `SetUp`, before any pile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_output.h"
#include "engine/content/content.h"
#include "game/managers/audio_manager.h"
#include "game/managers/ui_manager.h"
#include "game/utilities/events.h"
#include "game/utilities/stored_values.h"
#include "money_fixture.h"

namespace {

using money_testing::MoneyFixture;
using game::CollectibleType;
using game::Events;
using game::MoneyManager;

// A stand-in for a service point: runs the pile's pay-out as its own routine.
class TestPayer : public engine::Component {
public:
    // The routine runs up to its first wait straight away, so one unit is laid before the next
    // frame. The rest follows as frames are run.
    void Pay(MoneyManager& pile) { StartRoutine(pile.MoneyEarned(transform())); }
};

// Records what a pile raises.
struct PileEvents {
    PileEvents()
    {
        // The type of the collectible is dropped; only the amounts are kept, in the order they
        // were raised.
        Events::AddCollectibleEvent.Add(this, 0, [this](CollectibleType, int n) { credits.push_back(n); });
        Events::MoneyGainingEvent.Add(this, 0, [this](int n) { gains.push_back(n); });
        Events::TutorialEvent.Add(this, 0, [this](const std::string&) { ++tutorialEvents; });
    }
    // Removing the handlers here also covers a test that a failed ASSERT ends early; they capture
    // `this` and must not outlive it.
    ~PileEvents()
    {
        Events::AddCollectibleEvent.Remove(this, 0);
        Events::MoneyGainingEvent.Remove(this, 0);
        Events::TutorialEvent.Remove(this, 0);
    }
    std::vector<int> credits;
    std::vector<int> gains;
    int tutorialEvents = 0;
};

class MoneyPileTest : public MoneyFixture {
protected:
    void SetUp() override
    {
        // The counts of idle bills in the tests below start from these 200.
        MakePool(200);
        MakeWallet();
        MakePlayer();
    }
    // Counts cash sounds: the times the audio manager's source starts its cash clip.
    engine::AudioSource* MakeAudio()
    {
        engine::Object* o = engine.CreateObject("Sound");
        o->SetActive(false);
        auto* source = o->AddComponent<engine::AudioSource>();
        // The clip is set while the object is still inactive, so the manager has it on waking.
        o->AddComponent<game::AudioManager>()->cash = engine.Get<engine::Content>().Asset<engine::AudioClip>("cash");
        o->SetActive(true);
        return source;
    }
    int CashSoundsPlayed()
    {
        // The record keeps clips that have already ended, so this can be asked at any later time.
        const auto& played = engine.Get<engine::Audio>().headless()->played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [](const engine::Voice& v) { return v.clip == "cash"; }));
    }
    TestPayer* MakePayer()
    {
        engine::Object* o = engine.CreateObject("Desk");
        o->transform().SetPosition({10.0f, 1.0f, -4.0f});
        return o->AddComponent<TestPayer>();
    }
    // Restores a pile from a stored amount, as after a restart.
    MoneyManager* RestoredPile(float stored)
    {
        // Spells out the pile's key: id, suffix and scene number. It is written before the pile
        // exists, because a pile reads its amount when it starts. The 5 passed below is what one
        // later pay-out adds, not the restored stock.
        prefs().SetFloat(std::string("desk_MoneyAmount") + std::to_string(engine.activeScene()), stored);
        return MakePile("desk", 5.0f);
    }
    size_t IdleBills() const { return pool->moneyAnimationList.size(); }
};

TEST_F(MoneyPileTest, PayOutLaysOneBillPerUnitTimesTheMultiplierAndStoresAsItGoes)
{
    engine.CreateObject("UI")->AddComponent<game::UIManager>()->SetMultiplier(1);
    MoneyManager* pile = MakePile("desk", 5.0f);
    Steps(1);
    MakePayer()->Pay(*pile);
    // No frame has run since `Pay`: the first unit is laid and stored at once. That the store
    // reads 1 and not 10 shows it follows unit by unit.
    EXPECT_EQ(pile->moneyCount, 1);
    EXPECT_EQ(StoredPile(*pile), 1.0f);
    StepSeconds(0.5f);
    // 5 units times 2 for the doubled income.
    EXPECT_EQ(pile->moneyCount, 10);
    EXPECT_EQ(pile->visibleBills(), 10);
    EXPECT_EQ(StoredPile(*pile), 10.0f);
}

TEST_F(MoneyPileTest, FractionalAmountsRoundUpAndZeroLaysNothingButStores)
{
    MoneyManager* pile = MakePile("desk", 2.5f);
    Steps(1);
    TestPayer* payer = MakePayer();
    payer->Pay(*pile);
    StepSeconds(0.3f);
    // 2.5 is rounded up to 3 whole bills.
    EXPECT_EQ(pile->moneyCount, 3);
    pile->moneyAmount = 0.0f;
    // Without this the 3 stored by the first pay-out would satisfy the last check, even if a
    // pay-out of zero stored nothing.
    prefs().DeleteKey(pile->AmountKey());
    payer->Pay(*pile);
    EXPECT_EQ(pile->moneyCount, 3);
    EXPECT_EQ(StoredPile(*pile), 3.0f);
}

TEST_F(MoneyPileTest, AbsentKeyIsStoredAsZeroAndLaysNothing)
{
    MoneyManager* pile = MakePile("desk", 5.0f);
    Steps(1);
    // `StoredPile` gives -1 for an absent key, so 0 proves that the pile has written it.
    EXPECT_EQ(StoredPile(*pile), 0.0f);
    EXPECT_EQ(pile->visibleBills(), 0);
}

struct StoredAmountCase {
    const char* name;
    float stored;
    // Units the pile should hold once the stored amount has been clamped.
    int units;
};

// Found by gtest through the argument's type; without it a failure would print the struct as raw
// bytes.
void PrintTo(const StoredAmountCase& c, std::ostream* out) { *out << c.name << " (" << c.stored << ")"; }

class StoredPileAmountTest : public MoneyPileTest, public ::testing::WithParamInterface<StoredAmountCase> {};

// A stored amount is outside input: one the pile cannot hold is clamped and
// stored back, and the pile lays no more bills than it shows.
TEST_P(StoredPileAmountTest, IsClampedToWhatAPileCanHold)
{
    MoneyManager* pile = RestoredPile(GetParam().stored);
    Steps(1);
    EXPECT_EQ(pile->moneyCount, GetParam().units);
    EXPECT_EQ(pile->visibleBills(), std::min(GetParam().units, pile->maximumMoneyCount));
    // The clamped amount has to be written back, or the bad one would be read again at the next
    // start.
    EXPECT_EQ(StoredPile(*pile), static_cast<float>(GetParam().units));
}

// Three billion is beyond a 32-bit int, so it has to be clamped while still a float. 100 is a
// valid amount: all of it is kept, though only as many bills as the limit allows are shown.
INSTANTIATE_TEST_SUITE_P(
    OutsideInput, StoredPileAmountTest,
    ::testing::Values(StoredAmountCase{"ThreeBillion", 3e9f, game::kMaxStoredUnits},
                      StoredAmountCase{"TenToTheThirty", 1e30f, game::kMaxStoredUnits},
                      StoredAmountCase{"Negative", -5.0f, 0},
                      StoredAmountCase{"MoreThanItShows", 100.0f, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyPileTest, RestoredBillsFillTheGridLayerByLayer)
{
    MoneyManager* pile = RestoredPile(9);
    Steps(1);
    ASSERT_EQ(pile->visibleBills(), 9);
    const glm::vec3 home = pile->transform().TransformPoint(kDropHome);
    // Four bills along z, 0.75 apart, then a second row 1.5 further along x, then the next layer
    // 0.55 higher. Bill 6 is the third of the second row, at (1.5, 0, 1.5); bill 8 starts the
    // second layer.
    const std::vector<glm::vec3> offsets = {{0, 0, 0},    {0, 0, 0.75f},    {0, 0, 1.5f},    {0, 0, 2.25f}, {1.5f, 0, 0},
                                            {1.5f, 0, 0.75f}, {1.5f, 0, 1.5f}, {1.5f, 0, 2.25f}, {0, 0.55f, 0}};
    for (size_t i = 0; i < offsets.size(); ++i) {
        const glm::vec3 at = pile->moneys[i]->transform().position();
        EXPECT_NEAR(glm::distance(at, home + offsets[i]), 0.0f, 1e-4f) << "bill " << i;
    }
}

TEST_F(MoneyPileTest, PickUpOfARestoredPileCreditsTheHiddenUnitsAtOnceThenOnePerBill)
{
    PileEvents events;
    MakeAudio();
    MoneyManager* pile = RestoredPile(85);
    Steps(1);
    EXPECT_EQ(pile->visibleBills(), 80);
    EXPECT_EQ(pile->moneyCount, 85);

    StepOn();
    // Enter in the first frame on the pile, the pick-up with the first stay.
    Steps(2);
    ASSERT_FALSE(events.credits.empty());
    // The units without a bill, 85 - 80 = 5, have nothing to fly and are credited in one go.
    EXPECT_EQ(events.credits.front(), 5);
    StepSeconds(2.0f);
    // One credit for the hidden units and one for each of the 80 bills. The gain is raised once,
    // with the full 85.
    EXPECT_EQ(events.credits.size(), 81u);
    EXPECT_EQ(wallet->TotalMoney(), 85);
    EXPECT_EQ(events.gains, std::vector<int>{85});
    EXPECT_EQ(CashSoundsPlayed(), 1);
    EXPECT_EQ(StoredPile(*pile), 0.0f);
    EXPECT_EQ(StoredWallet(), 85);
}

TEST_F(MoneyPileTest, EightyBillsLeaveOverSixFramesFiveThenFifteenWithOneCash)
{
    engine::AudioSource* sound = MakeAudio();
    RestoredPile(80);
    Steps(1);
    StepOn();
    // This frame raises only the entry; the bills start to leave in the first frame of the loop.
    Steps(1);
    std::vector<size_t> launched;
    std::vector<bool> cash;
    for (int frame = 0; frame < 6; ++frame) {
        Steps(1);
        // Every launched bill runs its flight; the pick-up itself is one more routine.
        launched.push_back(engine.routines().activeCount() - 1);
        cash.push_back(sound->isPlaying());
    }
    // Running totals: 5 in the first frame and 15 in each of the next five, 5 + 5 * 15 = 80. They
    // only add up because no flight ends within these six frames.
    EXPECT_EQ(launched, (std::vector<size_t>{5, 20, 35, 50, 65, 80}));
    // The sound comes with the last bills to leave, once for the whole pile.
    EXPECT_EQ(cash, (std::vector<bool>{false, false, false, false, false, true}));
}

TEST_F(MoneyPileTest, TheBillsPastTheLimitVanishOnLandingAndAreCreditedLater)
{
    MoneyManager* pile = MakePile("desk", 3.0f);
    pile->maximumMoneyCount = 2;
    Steps(1);
    MakePayer()->Pay(*pile);
    StepSeconds(0.5f);
    EXPECT_EQ(pile->visibleBills(), 2);
    EXPECT_EQ(pile->moneyCount, 3);
    // The third bill is back in the pool after landing: 200 less the 2 on show.
    EXPECT_EQ(IdleBills(), 198u);
    StepOn();
    StepSeconds(2.0f);
    EXPECT_EQ(wallet->TotalMoney(), 3);
}

TEST_F(MoneyPileTest, AnEmptyBillPoolStillCountsEveryUnit)
{
    // Leaves four idle bills, so the pool runs out long before the pile's own limit is reached.
    pool->moneyAnimationList.resize(4);
    MoneyManager* pile = RestoredPile(10);
    Steps(1);
    EXPECT_EQ(pile->visibleBills(), 4);
    MakePayer()->Pay(*pile);
    StepSeconds(0.3f);
    // 10 restored and 5 paid out, although no bill was left for the new ones.
    EXPECT_EQ(pile->moneyCount, 15);
    EXPECT_EQ(StoredPile(*pile), 15.0f);
    StepOn();
    StepSeconds(2.0f);
    EXPECT_EQ(wallet->TotalMoney(), 15);
    EXPECT_EQ(StoredPile(*pile), 0.0f);
}

// Wallet plus pile, in the store and in memory, stays the sum paid in at every frame.
TEST_F(MoneyPileTest, PickUpDuringAPayOutNeitherLosesNorDoublesAUnit)
{
    PileEvents events;
    MoneyManager* pile = RestoredPile(30);
    Steps(1);
    TestPayer* payer = MakePayer();
    // Set after the restored 30 are laid, so the pay-out adds 40 and the sum to be kept is 70.
    pile->moneyAmount = 40.0f;
    payer->Pay(*pile);
    // The pay-out is still running when the player steps on, so laying and picking up overlap.
    Steps(3);
    StepOn();
    for (int frame = 0; frame < 120; ++frame) {
        Steps(1);
        // Holds in every frame, also while bills are in the air: a stop at any moment must leave
        // the store with the same total as memory.
        EXPECT_EQ(wallet->TotalMoney() + pile->UncreditedUnits(), StoredWallet() + static_cast<int>(StoredPile(*pile)))
            << "frame " << frame;
    }
    // With the player gone, what is still to be laid stays in the pile, so the end state can be
    // compared.
    StepOff();
    StepSeconds(2.0f);
    EXPECT_EQ(wallet->TotalMoney() + pile->UncreditedUnits(), 70);
    EXPECT_EQ(pile->moneyCount, pile->visibleBills());
    EXPECT_EQ(StoredPile(*pile), static_cast<float>(pile->moneyCount));
    // An overlapping pick-up may report its gain in several parts, so only their sum is compared.
    int reported = 0;
    for (int n : events.gains) reported += n;
    EXPECT_EQ(reported, wallet->TotalMoney());
}

TEST_F(MoneyPileTest, StandingOnAnEmptyPileRaisesTheTutorialEachStepAndCreditsNothing)
{
    PileEvents events;
    MoneyManager* pile = MakePile("desk", 5.0f);
    pile->triggerId = "collect";
    Steps(1);
    StepOn();
    Steps(5);
    // The first of the five frames raises the entry and not yet a stay, hence at least 4.
    EXPECT_GE(events.tutorialEvents, 4);
    EXPECT_TRUE(events.credits.empty());
    EXPECT_TRUE(events.gains.empty());
}

// Each step on an empty pile picks up nothing and stores the same amount: no
// frame has a change, so the store commits nothing.
TEST_F(MoneyPileTest, TenSecondsOnAnEmptyPileCommitNothing)
{
    MakePile("desk", 5.0f);
    // The pile stores a zero for its absent key when it starts. That write has to be over before
    // the commits are counted.
    Steps(2);
    const int commits = prefs().commits();
    StepOn();
    StepSeconds(10.0f);
    EXPECT_EQ(prefs().commits(), commits);
}

TEST_F(MoneyPileTest, ABillRejoinsThePoolOnlyAfterItsShrinkHasEnded)
{
    RestoredPile(1);
    Steps(1);
    EXPECT_EQ(IdleBills(), 199u);
    StepOn();
    StepSeconds(1.2f);
    EXPECT_EQ(wallet->TotalMoney(), 1);
    // The unit is credited while its bill is still shrinking. Handing the bill back now would let
    // another pile lay one that is about to vanish.
    EXPECT_EQ(IdleBills(), 199u);
    StepSeconds(1.2f);
    ASSERT_EQ(IdleBills(), 200u);
    // A returned bill goes to the end of the list and must have its full scale again, or it would
    // be laid shrunken next time.
    EXPECT_EQ(pool->moneyAnimationList.back()->transform().localScale(), glm::vec3(0.7f));
}

class GiftPileTest : public MoneyPileTest {};

TEST_F(GiftPileTest, LaysItsAmountUntilTakenThenRemovesItself)
{
    MoneyManager* gift = MakePile("gift", 60.0f, true);
    Steps(1);
    // The gift lays its amount by itself on starting; nobody pays it out.
    EXPECT_EQ(gift->visibleBills(), 60);
    StepOn();
    StepSeconds(2.0f);
    EXPECT_EQ(wallet->TotalMoney(), 60);
    EXPECT_TRUE(prefs().HasKey(MoneyManager::kGiftKey));
    // The reference turns empty when the pile is destroyed, which a plain pointer could not show.
    engine::Ref<MoneyManager> alive(gift);
    StepSeconds(6.0f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(IdleBills(), 200u);

    // The stored key marks the gift as taken, so a second one is gone after a frame and has kept
    // no bill from the pool.
    engine::Ref<MoneyManager> again(MakePile("gift", 60.0f, true));
    Steps(1);
    EXPECT_FALSE(again);
    EXPECT_EQ(IdleBills(), 200u);
}

TEST_F(GiftPileTest, APickUpCutShortLaysTheUncreditedUnitsAgain)
{
    prefs().SetInt(MoneyManager::kGiftKey, 0);
    // The key is present here too, but 12 units are still stored. These decide: the gift stays and
    // lays the 12, neither vanishing nor laying its full 60 again.
    prefs().SetFloat(std::string("gift_MoneyAmount") + std::to_string(engine.activeScene()), 12.0f);
    MoneyManager* gift = MakePile("gift", 60.0f, true);
    Steps(1);
    EXPECT_EQ(gift->visibleBills(), 12);
    StepOn();
    StepSeconds(2.0f);
    EXPECT_EQ(wallet->TotalMoney(), 12);
}

}  // namespace

/*
 * Loads a row's level from Prefs, shows the price of the next one and carries out its purchase.
 * SignAttributes comes first: it numbers the row, loads the level and binds the three buttons.
 * Money and ticket purchases check the wallet, raise a negative amount and go straight to LevelUp,
 * while an ad purchase gets there later through CheckRewardedUpgradeId. LevelUp stores the level
 * and announces it before the row shows its new prices or its top state.
 */
#include "game/systems/upgrade/level_attributes.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/managers/audio_manager.h"
#include "game/managers/sdk_manager.h"
#include "game/utilities/events.h"
#include "game/utilities/stored_values.h"

namespace game {

namespace {

const char* const kRewardPrefix = "upgrade";

engine::Prefs& Prefs() { return engine::Engine::Current().Get<engine::Prefs>(); }
const CollectibleUIController* Wallet() { return CollectibleUIController::instance.get(); }

void Show(const engine::Ref<engine::Object>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

void Show(const engine::Ref<engine::Button>& button, bool shown)
{
    if (button) button->object().SetActive(shown);
}

// Table entries become whole prices toward zero: 199.9 is 199.
int WholePrice(float entry) { return static_cast<int>(entry); }

}  // namespace

void LevelAttributes::DeclareFields(engine::FieldTable<LevelAttributes>& f)
{
    f("price", &LevelAttributes::price);
    f("ticketPrice", &LevelAttributes::ticketPrice);
    f("_upgradeItemController", &LevelAttributes::_upgradeItemController);
    f("upgradeType", &LevelAttributes::upgradeType);
    f("priceMultiplier", &LevelAttributes::priceMultiplier);
    f("ticketAmount", &LevelAttributes::ticketAmount);
    f("_currentLevel", &LevelAttributes::_currentLevel);
}

std::string LevelAttributes::RewardId() const { return kRewardPrefix + std::to_string(Row() ? Row()->ID : 0); }

void LevelAttributes::SignAttributes(std::vector<LevelAttributes*>& rows)
{
    rows.push_back(this);
    UpgradeItemController* row = Row();
    if (!row) return;
    // The size already counts this row, so the first gets "2" + "1" = 21, which makes its reward
    // id "upgrade21".
    row->ID = std::stoi("2" + std::to_string(rows.size()));
    // Loaded before any button can buy, so an early purchase builds on the stored level.
    SetPriceLevelAttributes();
    row->upgradeButton->onClick.Add(this, [this] { Upgrade(); });
    row->rewardedAdButton->onClick.Add(this, [this] { RewardedUpgrade(); });
    row->ticketButton->onClick.Add(this, [this] { TicketUpgrade(); });
}

void LevelAttributes::SetPriceLevelAttributes()
{
    const bool clamped = LoadLevel();
    if (atMax()) ShowMax();
    else ShowPrices();
    // Whoever read the stored level before this row clamped it reads it again.
    if (clamped) Events::UpgradeEvent.Raise(upgradeType);
}

bool LevelAttributes::LoadLevel()
{
    const std::string key = UpgradeKey(upgradeType);
    auto& prefs = Prefs();
    if (!prefs.HasKey(key)) {
        prefs.SetInt(key, 0);
        _currentLevel = std::clamp(_currentLevel, 0, levelCount());
        return false;
    }
    // Read before LoadStoredInt so the two values can be compared: with 5 levels a stored 8 cannot
    // stand, and the result is true.
    const int stored = prefs.GetInt(key, 0);
    _currentLevel = LoadStoredInt(prefs, key, 0, levelCount(), 0);
    return _currentLevel != stored;
}

void LevelAttributes::ShowPrices()
{
    // Valid only below the top level, since the level indexes the table directly; both callers
    // test atMax first.
    price = WholePrice(priceMultiplier[static_cast<size_t>(_currentLevel)]);
    // With 5 money prices and 3 ticket prices, level 3 has no ticket price: it becomes 0 and the
    // button is hidden.
    const bool hasTicketPrice = _currentLevel < static_cast<int>(ticketAmount.size());
    ticketPrice = hasTicketPrice ? WholePrice(ticketAmount[static_cast<size_t>(_currentLevel)]) : 0;
    UpgradeItemController* row = Row();
    if (!row) return;
    row->priceText->SetText(std::to_string(price));
    row->ticketAmountText->SetText(std::to_string(ticketPrice));
    Show(row->ticketButton, hasTicketPrice);
    Show(row->freeButton, price == 0);
}

void LevelAttributes::ShowMax()
{
    UpgradeItemController* row = Row();
    if (!row) return;
    Show(row->maxButton, true);
    Show(row->upgradeButton, false);
    Show(row->rewardedAdButton, false);
    Show(row->ticketButton, false);
    Show(row->freeButton, false);
    Show(row->lockImage, false);
}

void LevelAttributes::CheckIsMoneyEnough()
{
    UpgradeItemController* row = Row();
    if (!row) return;
    const CollectibleUIController* wallet = Wallet();
    // The comparison is strict, so a balance equal to the price shows no lock.
    Show(row->lockImage, !atMax() && wallet && wallet->TotalMoney() < price);
}

void LevelAttributes::Upgrade()
{
    const CollectibleUIController* wallet = Wallet();
    if (!wallet || !wallet->CheckMoneyAvailable(price)) return;
    if (atMax() || isWorking) return;
    // Set before the events go out, so a listener that calls back into a purchase of this row is
    // turned away.
    isWorking = true;
    // Paid before LevelUp, which replaces price with that of the next level.
    Events::AddCollectibleEvent.Raise(CollectibleType::Money, -price);
    LevelUp();
    isWorking = false;
}

void LevelAttributes::TicketUpgrade()
{
    const CollectibleUIController* wallet = Wallet();
    if (!wallet || !wallet->CheckTicketAvailable(ticketPrice)) return;
    // Past the end of the ticket table ticketPrice is 0; the last test keeps a level from being
    // bought for nothing.
    if (atMax() || isWorking || _currentLevel >= static_cast<int>(ticketAmount.size())) return;
    isWorking = true;
    Events::AddCollectibleEvent.Raise(CollectibleType::Ticket, -ticketPrice);
    LevelUp();
    isWorking = false;
}

void LevelAttributes::RewardedUpgrade() { SDKManager::ShowRewardedAdIfReady(RewardId()); }

void LevelAttributes::CheckRewardedUpgradeId(const std::string& targetId)
{
    // The level may have reached the top by other means since the ad was requested.
    if (targetId != RewardId() || atMax()) return;
    LevelUp();
}

void LevelAttributes::LevelUp()
{
    ++_currentLevel;
    Prefs().SetInt(UpgradeKey(upgradeType), _currentLevel);
    if (AudioManager* audio = AudioManager::Instance.get()) audio->ItemDrop();
    Events::UpgradeEvent.Raise(upgradeType);
    if (atMax()) {
        ShowMax();
        return;
    }
    ShowPrices();
    // Listeners of UpgradeEvent tested the lock against the old price, so it is tested again with
    // the new one.
    CheckIsMoneyEnough();
}

}  // namespace game

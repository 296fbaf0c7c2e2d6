// Every text of the HUD and its panels, in every language, set into its own
// box with the window's font: each must fit, at the floor size at worst. The
// texts are those of the game scene as it loads, and of the panels' parts
// that code adds later (worker cards, quest rows, calendar days, slots,
// skins, boost rows). Labels keyed in content show their key's text; the
// texts that code sets from keys are listed below with what code makes of
// them. Every key must be shown in some box, or on a world label (which has
// no box and grows with its text).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <imgui.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/frontend/text_font.h"
#include "engine/ui/localization.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/controllers/offline_reward_controller.h"
#include "game/managers/language_manager.h"
#include "game/systems/daily_login/login_week.h"
#include "game/systems/offers/rewarded_money.h"
#include "game/utilities/localize.h"
#include "hud_scene.h"

namespace {

// A text that code sets from keys: a pattern its object's path ends with
// (code names some parts after what they show), which keys it shows and the
// text code makes of one.
struct KeyedByCode {
    KeyedByCode(const std::string& pathEnd, std::function<bool(std::string_view)> shows,
                std::function<std::string(engine::Engine&, const std::string&)> text)
        : path("(^|/)(" + pathEnd + ")$"), shows(std::move(shows)), text(std::move(text))
    {
    }
    std::regex path;
    std::function<bool(std::string_view key)> shows;
    std::function<std::string(engine::Engine&, const std::string& key)> text;
};

std::function<bool(std::string_view)> Prefix(std::string_view prefix, std::string_view butNotEnding = "")
{
    return [=](std::string_view key) {
        return key.starts_with(prefix) && (butNotEnding.empty() || !key.ends_with(butNotEnding));
    };
}

std::function<bool(std::string_view)> Key(std::string_view only)
{
    return [=](std::string_view key) { return key == only; };
}

std::string AsLookedUp(engine::Engine&, const std::string& key) { return game::Localize(key); }

const game::OfflineRewardController& OfflinePanel(engine::Engine& engine)
{
    return *engine.Find("HUD/Offline")->GetComponent<game::OfflineRewardController>();
}

const std::vector<KeyedByCode>& KeyedByCodeTexts()
{
    static const std::vector<KeyedByCode> texts{
        {"Quest/Text", Prefix("tutorial."), AsLookedUp},
        {"HUD/Message/Text", Prefix("save."), AsLookedUp},
        {"Hire/Window/Name", Prefix("staff."), AsLookedUp},
        {"Cards/[^/]+/Name|Card/Name", Prefix("staff."), AsLookedUp},
        {"Offers/Title", Prefix("rewarded.title"), AsLookedUp},
        {"Offers/Description", Prefix("rewarded.desc"), AsLookedUp},
        // The money offers show their amounts, the next one at the cap.
        {"Offers/Description", Key("offers.nextValue"),
         [](engine::Engine& engine, const std::string&) {
             return engine.Find("Game/Offers/Money0")->GetComponent<game::RewardedMoney>()->rewardedAttributes.description;
         }},
        {"Info/Title", Prefix("item.", ".description"), AsLookedUp},
        {"Info/Description", [](std::string_view key) { return key.starts_with("item.") && key.ends_with(".description"); },
         AsLookedUp},
        {"Row[^/]*/Description", Prefix("quest."), AsLookedUp},
        {"Row[^/]*/Claim/Label", Prefix("quest."), AsLookedUp},
        {"Row[^/]*/Claimed/Label", Prefix("quest."), AsLookedUp},
        {"Calendar/Window/Timer", Key("calendar.countdown"),
         [](engine::Engine&, const std::string& key) {
             using namespace std::chrono;
             return game::CountdownText(days(6) + hours(23) + minutes(59), game::Localize(key));
         }},
        {"Day[0-9]*/Label", Key("menu.day"), [](engine::Engine&, const std::string& key) { return game::Localize(key) + " 7"; }},
        // The longest time short of the cap, and the cap.
        {"Offline/Time", Key("offline.time"),
         [](engine::Engine& engine, const std::string&) { return OfflinePanel(engine).OfferFor(9.99).timeText; }},
        {"Offline/Time", Key("offline.max"),
         [](engine::Engine& engine, const std::string&) { return OfflinePanel(engine).OfferFor(10.0).timeText; }},
    };
    return texts;
}

bool EndsWith(const std::string& path, std::string_view end)
{
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

bool IsShownBy(const KeyedByCode& code, const std::string& path) { return std::regex_search(path, code.path); }

using TextEntries = std::vector<std::unique_ptr<engine::TextEntry>>;

struct BoxedText {
    engine::Text* text;
    std::string path;
    // The key a LocalizedText shows, else "".
    std::string key;
};

// The HUD's texts, the window's font measuring them.
class ScreenTexts : public testing_support::HudScene {
protected:
    ScreenTexts()
    {
        font = engine::frontend::AddTextFont(atlas);
        atlas.Build();
        engine.Get<engine::TextMetrics>().SetMeasure(engine::frontend::GlyphMeasure(*font));
        for (engine::Component* c : engine.components()) {
            auto* text = dynamic_cast<engine::Text*>(c);
            if (!text || text->worldSpace || !text->GetComponent<engine::RectTransform>()) continue;
            const auto* localized = text->GetComponent<engine::LocalizedText>();
            texts.push_back({text, text->object().path(), localized && localized->key ? localized->key->key : ""});
        }
    }
    ~ScreenTexts() override { engine.Get<engine::TextMetrics>().SetMeasure(nullptr); }

    void SetUp() override
    {
        ASSERT_NE(std::string(font->GetDebugName()).find("DejaVu"), std::string::npos)
            << "scripts/setup installs fonts-dejavu-core";
    }

    const TextEntries& Keys()
    {
        return engine.Get<engine::Content>().Assets<engine::TextEntry>();
    }

    ImFontAtlas atlas;
    ImFont* font = nullptr;
    std::vector<BoxedText> texts;
};

// What a text shows in the current language: its key's text, or each text
// code makes of the keys it is listed with.
std::vector<std::pair<std::string, std::string>> Shown(engine::Engine& engine, const BoxedText& boxed,
                                                       const TextEntries& keys)
{
    std::vector<std::pair<std::string, std::string>> shown;
    if (!boxed.key.empty()) shown.emplace_back(boxed.key, game::Localize(boxed.key));
    for (const KeyedByCode& code : KeyedByCodeTexts()) {
        if (!IsShownBy(code, boxed.path)) continue;
        for (const auto& entry : keys)
            if (code.shows(entry->key)) shown.emplace_back(entry->key, code.text(engine, entry->key));
    }
    return shown;
}

std::string Measures(engine::Text& text)
{
    const engine::TextBlock& block = text.Block();
    const glm::vec2 box = text.GetComponent<engine::RectTransform>()->sizeDelta;
    const glm::vec2 extent = block.extent();
    std::ostringstream out;
    out << "a " << box.x << " x " << box.y << " box at size " << text.fontSize << " takes " << extent.x << " x "
        << extent.y << " at size " << block.fontSize << " in " << block.lines.size() << " lines";
    return out.str();
}

class TextsFit : public ScreenTexts, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(TextsFit, EveryKeyedTextFitsItsBox)
{
    engine.Get<engine::Localization>().SetLanguage(std::string(GetParam()));
    int laidOut = 0;
    for (const BoxedText& boxed : texts)
        for (const auto& [key, shown] : Shown(engine, boxed, Keys())) {
            boxed.text->SetText(shown);
            ++laidOut;
            EXPECT_TRUE(boxed.text->Block().fits)
                << key << " \"" << shown << "\" in " << boxed.path << ": " << Measures(*boxed.text);
        }
    EXPECT_GT(laidOut, 200);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn(game::LanguageManager::kSupportedLanguages),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ScreenTexts, EveryKeyIsShownInABoxOrOnAWorldLabel)
{
    std::set<std::string> shown;
    for (const BoxedText& boxed : texts)
        for (const auto& [key, text] : Shown(engine, boxed, Keys())) shown.insert(key);
    for (engine::Component* c : engine.components())
        if (const auto* localized = dynamic_cast<engine::LocalizedText*>(c); localized && localized->key) {
            const auto* text = localized->GetComponent<engine::Text>();
            if (text && text->worldSpace) shown.insert(localized->key->key);
        }
    for (const auto& entry : Keys()) EXPECT_TRUE(shown.contains(entry->key)) << entry->key << " is shown nowhere";
}

// Letters of any of the languages; an "x" before a number is a count ("x3").
bool HasLetters(std::string_view text)
{
    const std::u32string letters = engine::DecodeUtf8(text);
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t c = letters[i];
        const bool count = c == 'x' && i + 1 < letters.size() && letters[i + 1] >= '0' && letters[i + 1] <= '9';
        if (!count && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xc0)) return true;
    }
    return false;
}

// Words on the HUD and its panels come from keys, in content or in code; the
// language buttons name each language in its own words. What is left, as
// content writes it and the first frame sets it, is numbers, times and icons.
TEST_F(ScreenTexts, NoLabelWritesAWordOfItsOwn)
{
    const auto languages = engine.Get<engine::Localization>().Languages();
    const auto isLanguageButton = [&](const std::string& path) {
        for (const std::string& language : languages)
            if (EndsWith(path, "Settings/Language/" + language + "/Label")) return true;
        return false;
    };
    const auto isKeyedByCode = [](const std::string& path) {
        for (const KeyedByCode& code : KeyedByCodeTexts())
            if (IsShownBy(code, path)) return true;
        return false;
    };
    int unkeyed = 0;
    for (const BoxedText& boxed : texts) {
        if (!boxed.key.empty() || isKeyedByCode(boxed.path) || isLanguageButton(boxed.path)) continue;
        ++unkeyed;
        EXPECT_FALSE(HasLetters(boxed.text->text())) << boxed.path << " reads \"" << boxed.text->text() << "\"";
    }
    EXPECT_GT(unkeyed, 50) << "the numbers, times and icons";
}

}  // namespace

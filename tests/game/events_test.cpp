/*
 * Checks the listener list behind the game's events: adding, removing, raising, and what happens
 * when the list changes during a raise. A listener is identified by its owner together with a
 * method or a number, and the raised value goes to the listeners in the order they were added. The
 * later tests use engine components and the shared AddCollectibleEvent, which outlives a single
 * test, so they end by checking that no listener is left on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/utilities/event.h"
#include "game/utilities/events.h"

namespace {

using game::Event;

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

TEST(Event, RaiseWithoutListenersDoesNothing)
{
    Event<int> e;
    EXPECT_FALSE(e.HasListeners());
    e.Raise(1);
}

TEST(Event, AddingTwiceRunsTwiceAndRemoveTakesTheMostRecentMatchOnly)
{
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Event<int> e;
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::Other);
    e.Add(&a, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "aother1", "a1"}));
    log.clear();
    // The list is OnValue, Other, OnValue, and the last entry goes, so the next raise logs a2
    // before aother2. Taking the first match would turn that order round.
    e.Remove(&a, &Listener::OnValue);
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "aother2"}));
    Listener b{&log, "b"};
    e.Remove(&b, &Listener::OnValue);
    EXPECT_EQ(e.listenerCount(), 2u);
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextAndNestedRaisesFinishFirst)
{
    std::vector<std::string> log;
    Event<int> e;
    Listener late{&log, "late"};
    int first = 0;
    e.Add(&first, 0, [&](int v) {
        log.push_back("first" + std::to_string(v));
        // Without this check the nested raise would raise again without end.
        if (v == 1) {
            e.Add(&late, &Listener::OnValue);
            e.Remove(&first, 1);
            e.Raise(2);
        }
    });
    e.Add(&first, 1, [&](int v) { log.push_back("second" + std::to_string(v)); });
    // The outer raise holds first and second. During first1 the list becomes first and late, so
    // the nested raise logs first2 and late2. second1 still follows, although that callback has
    // already been removed.
    e.Raise(1);
    // The nested raise sees the changes; the outer one goes on over its snapshot.
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "first2", "late2", "second1"}));
    log.clear();
    e.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first3", "late3"}));
}

struct TextListener {
    const std::string* seen = nullptr;
    std::vector<std::string> log;
    void ByReference(const std::string& text) { seen = &text; }
    void ByValue(std::string text)
    {
        // Changes only this call's copy. If the value listeners shared one string, the second
        // would log "clean!!".
        text += "!";
        log.push_back(text);
    }
};

TEST(Event, AReferenceListenerSeesTheRaisedTextItselfAndAValueListenerItsOwnCopy)
{
    TextListener l;
    Event<std::string> e;
    e.Add(&l, &TextListener::ByValue);
    e.Add(&l, &TextListener::ByReference);
    e.Add(&l, &TextListener::ByValue);
    const std::string raised = "clean";
    e.Raise(raised);
    EXPECT_EQ(l.seen, &raised);
    EXPECT_EQ(l.log, (std::vector<std::string>{"clean!", "clean!"}));
    EXPECT_EQ(raised, "clean");

    e.Remove(&l, &TextListener::ByReference);
    l.seen = nullptr;
    e.Raise(raised);
    EXPECT_EQ(l.seen, nullptr);
    EXPECT_EQ(e.listenerCount(), 2u);
    e.Remove(&l, &TextListener::ByValue);
    EXPECT_EQ(e.listenerCount(), 1u);
}

// Subscribes while enabled, as every listener of the game does.
class Subscriber : public engine::Component {
public:
    std::vector<int> amounts;
    void OnCollectible(game::CollectibleType, int amount) { amounts.push_back(amount); }

protected:
    // Add and Remove must name the same owner and method. If disabling left the entry in place,
    // enabling again would add a second one and each amount would arrive twice.
    void OnEnabled() override { game::Events::AddCollectibleEvent.Add(this, &Subscriber::OnCollectible); }
    void OnDisabled() override { game::Events::AddCollectibleEvent.Remove(this, &Subscriber::OnCollectible); }
};

TEST(Events, DisabledListenersHearNothingAndReenabledOnesHearOnce)
{
    engine::Engine engine;
    auto* s = engine.CreateObject("s")->AddComponent<Subscriber>();
    game::Events::AddCollectibleEvent.Raise(game::CollectibleType::Money, -5);
    s->SetEnabled(false);
    game::Events::AddCollectibleEvent.Raise(game::CollectibleType::Money, 7);
    s->SetEnabled(true);
    game::Events::AddCollectibleEvent.Raise(game::CollectibleType::Money, 9);
    EXPECT_EQ(s->amounts, (std::vector<int>{-5, 9}));
    engine.Destroy(&s->object());
    engine.Step(0.1f);
    EXPECT_FALSE(game::Events::AddCollectibleEvent.HasListeners());
}

TEST(Events, ACallbackOfAnOwnerDestroyedDuringTheRaiseIsSkipped)
{
    engine::Engine engine;
    auto* victim = engine.CreateObject("victim")->AddComponent<Subscriber>();
    int killer = 0;
    game::Events::AddCollectibleEvent.Add(&killer, 0, [&](game::CollectibleType, int) {
        // The victim is still in the snapshot of the running raise when its component is
        // destroyed. Calling it would touch a dead object, so the raise has to check each owner
        // just before its turn.
        engine.DestroyImmediately(&victim->object());
    });
    // Re-add the victim after the killer so it comes later in the snapshot.
    victim->SetEnabled(false);
    victim->SetEnabled(true);
    game::Events::AddCollectibleEvent.Raise(game::CollectibleType::Money, 1);
    // The callback captures locals of this test by reference, so it must come off the shared event
    // before they go out of scope.
    game::Events::AddCollectibleEvent.Remove(&killer, 0);
    EXPECT_FALSE(game::Events::AddCollectibleEvent.HasListeners());
}

// Listens and never removes itself.
class Forgetful : public engine::Component {
public:
    void Heard(int) {}
};

TEST(Event, AListenerDestroyedWithoutRemovingItselfNoLongerCounts)
{
    engine::Engine engine;
    Event<int> e;
    auto* kept = engine.CreateObject("kept")->AddComponent<Forgetful>();
    auto* gone = engine.CreateObject("gone")->AddComponent<Forgetful>();
    e.Add(gone, &Forgetful::Heard);
    engine.DestroyImmediately(&gone->object());
    EXPECT_FALSE(e.HasListeners());
    EXPECT_EQ(e.listenerCount(), 0u);
    // The count must come out as 1 and not 2: the entry of the destroyed listener stays uncounted
    // after a new one is added.
    e.Add(kept, &Forgetful::Heard);
    EXPECT_TRUE(e.HasListeners());
    EXPECT_EQ(e.listenerCount(), 1u);
}

}  // namespace

// Data providers and listeners: re-entrant notification with weakly held
// listeners, and the game object's provider registry.
#include "TestGame.h"

#include "BraskNetMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Brask;

namespace {

// Checks how providers call their listeners while the list changes under them, and how a game
// finds its providers. A provider holds its listeners weakly, while a listener keeps its providers
// alive, so a provider can go away together with its last listener. InvokeListeners calls
// ProcessDataEvent in order of registration; the test listener writes its name to a shared log and
// then runs a callback, in which tests destroy listeners, add them or start another pass. The log
// must outlive the listeners writing to it. The registry tests use a second provider that records
// account calls.
class Provider : public DataProvider {
public:
    void OnListenerRegistered(WeakPtr<DataListener>) override { ++registered; }
    // The default is to make no event, so a pass started with null ends without calling anyone
    // until a test turns this on.
    Ptr<DataEvent> CreateEvent() override { return makeEvents ? Ptr<DataEvent>(new DataEvent()) : nullptr; }
    int registered = 0;
    bool makeEvents = false;
};

class Listener : public DataListener {
public:
    Listener(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    void ProcessDataEvent(const Ptr<DataEvent>& event, DataProvider*) override {
        // The name and the event are recorded before the callback runs, because the callback may
        // destroy this listener.
        log->push_back(name);
        lastEvent = event.get();
        if (onEvent)
            onEvent();
    }
    std::string name;
    std::vector<std::string>* log;
    DataEvent* lastEvent = nullptr;
    std::function<void()> onEvent;
};

using Names = std::vector<std::string>;

TEST(Providers, RegisteringTwiceIsIgnored) {
    Ptr<Provider> provider(new Provider());
    std::vector<std::string> log;
    Listener a("a", &log);
    provider->RegisterListener(&a);
    provider->RegisterListener(&a);
    // The second registration does not reach the hook, and neither side's list grows.
    EXPECT_EQ(provider->registered, 1);
    EXPECT_EQ(provider->GetListenerCount(), 1u);
    EXPECT_EQ(a.GetProviders().size(), 1u);
}

TEST(Providers, AListenerDestroyedDuringAPassIsSkippedAndCompacted) {
    Ptr<Provider> provider(new Provider());
    std::vector<std::string> log;
    auto a = std::make_unique<Listener>("a", &log);
    auto b = std::make_unique<Listener>("b", &log);
    auto c = std::make_unique<Listener>("c", &log);
    for (auto* l : {a.get(), b.get(), c.get()})
        provider->RegisterListener(l);
    a->onEvent = [&] { b.reset(); }; // a destroys b before b's turn
    // The pass gets a raw pointer, so this reference keeps the event alive for its whole length.
    Ptr<DataEvent> event(new DataEvent());
    provider->InvokeListeners(event.get());
    EXPECT_EQ(log, (Names{"a", "c"}));
    // The place left by b is closed once the pass is over, so the count is 2, not 3.
    EXPECT_EQ(provider->GetListenerCount(), 2u);
    EXPECT_FALSE(provider->IsNotifying());
}

TEST(Providers, AListenerDestroyingItselfKeepsThePassGoing) {
    Ptr<Provider> provider(new Provider());
    std::vector<std::string> log;
    // It is allocated with new because it deletes itself in its callback, so the test has nothing
    // left to free.
    Listener* self = new Listener("self", &log);
    Listener after("after", &log);
    provider->RegisterListener(self);
    provider->RegisterListener(&after);
    self->onEvent = [&] { delete self; };
    Ptr<DataEvent> event(new DataEvent());
    provider->InvokeListeners(event.get());
    EXPECT_EQ(log, (Names{"self", "after"}));
    EXPECT_EQ(provider->GetListenerCount(), 1u);
}

TEST(Providers, ListenersRegisteredDuringAPassGetTheSameEvent) {
    Ptr<Provider> provider(new Provider());
    std::vector<std::string> log;
    Listener a("a", &log), late("late", &log);
    provider->RegisterListener(&a);
    // The newcomer is appended while the pass is at a. It is reached only if the pass looks at the
    // list's current end instead of a count taken at the start.
    a.onEvent = [&] { provider->RegisterListener(&late); };
    Ptr<DataEvent> event(new DataEvent());
    provider->InvokeListeners(event.get());
    EXPECT_EQ(log, (Names{"a", "late"}));
    EXPECT_EQ(late.lastEvent, event.get());
}

TEST(Providers, NestedNotificationsKeepPositions) {
    Ptr<Provider> provider(new Provider());
    std::vector<std::string> log;
    auto a = std::make_unique<Listener>("a", &log);
    auto b = std::make_unique<Listener>("b", &log);
    auto c = std::make_unique<Listener>("c", &log);
    for (auto* l : {a.get(), b.get(), c.get()})
        provider->RegisterListener(l);
    bool nested = false;
    b->onEvent = [&] {
        if (nested)
            return;
        // The flag is set before the inner pass, which calls b again. Without it, b would start
        // pass after pass without end.
        nested = true;
        // The outer pass stands at index 1, on b. If the list closed up at once, c would move from
        // 2 to 1 and the outer pass, going on to 2, would miss it. The place therefore stays empty
        // until the passes are over, and the inner one steps over it.
        a.reset();                      // removed while two passes run
        Ptr<DataEvent> inner(new DataEvent());
        provider->InvokeListeners(inner.get());
    };
    Ptr<DataEvent> event(new DataEvent());
    provider->InvokeListeners(event.get());
    // Outer: a, b (inner: b, c), then c once more for the outer pass.
    EXPECT_EQ(log, (Names{"a", "b", "b", "c", "c"}));
    EXPECT_EQ(provider->GetListenerCount(), 2u);
}

TEST(Providers, NullEventUsesCreateEventOrNothing) {
    Ptr<Provider> provider(new Provider());
    std::vector<std::string> log;
    Listener a("a", &log);
    provider->RegisterListener(&a);
    // With no event given and none made, the listener is not called at all.
    provider->InvokeListeners(nullptr);
    EXPECT_TRUE(log.empty());
    provider->makeEvents = true;
    provider->InvokeListeners(nullptr);
    EXPECT_EQ(log, (Names{"a"}));
}

TEST(Providers, ListenerKeepsItsProvidersAlive) {
    std::vector<std::string> log;
    auto listener = std::make_unique<Listener>("a", &log);
    Provider* raw = new Provider();
    {
        // This reference ends with the block, leaving the listener's as the only one.
        Ptr<Provider> provider(raw);
        provider->RegisterListener(listener.get());
    }
    EXPECT_EQ(raw->GetRefCount(), 1);
    raw->InvokeListener(listener.get(), nullptr); // no event made: nothing
    EXPECT_TRUE(log.empty());
    // This drops the last reference, so the raw pointer must not be used from here on.
    listener.reset(); // leaves and releases the provider
}

class NetProvider : public NetMessagesDataProvider {
public:
    void OnListenerRegistered(WeakPtr<DataListener>) override {}
    void RegisterMessages(NetMessages& messages) override { messages.RegisterListener("M", this, 0); }
    bool ProcessNetMessage(const NetMessage&) override { return false; }
    // Only the user id is kept, so the account passed in must not be null.
    void ChangeOnlineAccount(const Ptr<OnlineAccount>& account) override { accounts.push_back(account->userId); }
    void OnlineAccountRemoved(const Ptr<OnlineAccount>&) override { ++removed; }
    std::vector<int> accounts;
    int removed = 0;
};

TEST(Providers, GameRegistryFindsByClassNameInRegistrationOrder) {
    Ptr<BraskTest::TestGame> game(new BraskTest::TestGame());
    Ptr<NetProvider> first(new NetProvider()), second(new NetProvider());
    Ptr<Provider> plain(new Provider());
    game->AddDataProvider(plain.get());
    game->AddDataProvider(first.get());
    game->AddDataProvider(second.get());
    // Adding a provider also lets it register its messages. The two net providers account for the
    // 2; the plain one adds none.
    EXPECT_EQ(game->GetNetClient()->GetMessages().GetListenerCount("M"), 2u);

    EXPECT_EQ(game->GetDataProvider(NetMessagesDataProvider_ClassName).get(), first.get());
    // The game's net client answers to this name, ahead of the plain provider that was added
    // first.
    EXPECT_EQ(game->GetDataProvider(DataProvider_ClassName).get(), game->GetNetClient());
    std::string sameText = "DataProvider";
    // Equal text in another buffer finds nothing, because names are compared by address. Callers
    // have to pass the shared constant.
    EXPECT_EQ(game->GetDataProvider(sameText.c_str()).get(), nullptr);

    Ptr<OnlineAccount> account(new OnlineAccount());
    account->userId = 8;
    // Login reaches ChangeOnlineAccount and the reset reaches OnlineAccountRemoved. One is checked
    // on the first provider and the other on the second, so stopping after the first would show.
    game->OnLoginNotifyProviders(account.get());
    game->ResetProviders(account.get());
    EXPECT_EQ(first->accounts, (std::vector<int>{8}));
    EXPECT_EQ(second->removed, 1);

    std::vector<std::string> log;
    Listener l("l", &log);
    game->RegisterDataListener(&l, NetMessagesDataProvider_ClassName);
    EXPECT_TRUE(first->HasListener(&l));
    // With the first one gone, the next provider of that name takes its place. The local reference
    // keeps the erased one alive.
    game->EraseDataProvider(first.get());
    EXPECT_EQ(game->GetDataProvider(NetMessagesDataProvider_ClassName).get(), second.get());
    game->RegisterDataListener(&l, "NoSuchProvider"); // nothing
}

} // namespace

namespace {

TEST(Providers, AListenerHoldingTheLastReferenceMayGoDuringThePass) {
    std::vector<std::string> log;
    Listener* only = new Listener("only", &log);
    Listener* second = nullptr;
    {
        Ptr<Provider> provider(new Provider());
        provider->RegisterListener(only);
        second = new Listener("second", &log);
        provider->RegisterListener(second);
        // Now the listeners hold the only references.
    }
    // A raw pointer is taken on purpose: a counted one would keep the provider alive and the last
    // reference would never go.
    DataProvider* provider = only->GetProviders()[0].get();
    only->onEvent = [&] {
        // The second listener goes first, so deleting the calling one drops the last outside
        // reference while the pass is still running. The pass has to end without calling anyone
        // else, which leaves one name in the log.
        delete second;
        delete only; // the provider's last holder; nothing runs after it
    };
    Ptr<DataEvent> event(new DataEvent());
    provider->InvokeListeners(event.get());
    EXPECT_EQ(log, (Names{"only"}));
}

} // namespace

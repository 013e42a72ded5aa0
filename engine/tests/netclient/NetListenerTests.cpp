// The listener registry: order by priority, consumption, typed delivery,
// removal; and the helpers that clone and queue messages.
#include "NetTestSupport.h"

#include "BraskBaseEventFactory.h"
#include "BraskMessageFactory.h"
#include "BraskNetMessageObject.h"
#include "BraskNetMessages.h"
#include "BraskNetMessagesListener.h"
#include "BraskUtils.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Brask;
using namespace NetTest;

namespace {

// Records its calls as "name:class" in a shared list.
class Recorder : public NetMessagesListener {
public:
    // The list is borrowed, not owned, and must outlive the recorder. Sharing one list between
    // recorders is what makes the order of calls across listeners visible.
    Recorder(std::string name, std::vector<std::string>* calls, bool consumes = false)
        : name(std::move(name)), calls(calls), consumes(consumes) {}
    // The return value decides whether the message goes on: true consumes it, and listeners
    // further down are not called.
    bool ProcessNetMessage(const NetMessage& message) override {
        calls->push_back(name + ":" + message.GetQORClassName());
        // The class is checked before the cast, because a recorder may also be handed a plain
        // NetMessageConfig. Until a SampleMsg arrives lastCount stays -1.
        if (message.Is(kSampleMsgName))
            lastCount = static_cast<const SampleMsg&>(message).count;
        return consumes;
    }
    std::string name;
    std::vector<std::string>* calls;
    bool consumes;
    int lastCount = -1;
};

// Builds a message with a "count" in its data. With a null name no type is set, and the message
// then goes to listeners registered under "NULL".
NetMessageConfig Typed(const char* typeName, int count) {
    NetMessageConfig message;
    if (typeName)
        message.SetMessageID(typeName);
    Ptr<ConfigMapping> data(new ConfigMapping());
    data->Set("count", count);
    message.SetData(data.get());
    return message;
}

// The recorders are locals of the test bodies and so are destroyed before the registry, which
// belongs to the fixture. Their destruction has to take them out of it.
class NetListeners : public ::testing::Test {
protected:
    // Typed delivery and cloning look classes up by name or type, so both registrations must come
    // before the first message.
    static void SetUpTestSuite() {
        RegisterMessageClass<SampleMsg>(kSampleMsgName);
        BraskBaseEvent::RegisterAllEvents();
    }
    NetMessages registry;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(NetListeners, HigherPriorityFirstUntilOneConsumes) {
    Recorder a("A", &calls), b("B", &calls), c("C", &calls, true), d("D", &calls);
    registry.RegisterListener("T", &a, 0);
    registry.RegisterListener("T", &b, 2);
    registry.RegisterListener("T", &c, 1);
    // Sorted by priority the list is B (2), C (1), A (0). C consumes, so A is not reached; had
    // this second call raised A to 2, it would appear in the result. D is not registered at all.
    registry.RegisterListener("T", &a, 2); // already there: keeps priority 0
    NetMessageConfig message = Typed("T", 0);
    registry.InvokeListeners(message);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:BRASK_NetMessageConfig", "C:BRASK_NetMessageConfig"}));

    // Equal priorities: registration order, the same in every run.
    calls.clear();
    Recorder e("E", &calls), f("F", &calls), g("G", &calls);
    // Registered as F, E, G, which is neither the order of their names nor that of their
    // declaration, so sorting by either would show.
    for (Recorder* r : {&f, &e, &g})
        registry.RegisterListener("U", r, 1);
    NetMessageConfig other = Typed("U", 0);
    registry.InvokeListeners(other);
    EXPECT_EQ(calls, (std::vector<std::string>{"F:BRASK_NetMessageConfig", "E:BRASK_NetMessageConfig",
                                               "G:BRASK_NetMessageConfig"}));
}

TEST_F(NetListeners, TypedMessagesAreBuiltFromData) {
    Recorder ping("P", &calls), plain("Q", &calls), nobody("N", &calls);
    registry.RegisterListener(kSampleMsgName, &ping, 0);
    registry.RegisterListener("TEST_NotRegistered", &plain, 0);
    registry.RegisterListener("NULL", &nobody, 0);
    // The name picks the listeners, and the message factory decides what they receive: a SampleMsg
    // built from the data if the class is registered there, otherwise the NetMessageConfig itself.
    // A name without listeners calls nobody.
    struct Case {
        const char* typeName;
        std::string expected;
    } cases[] = {
        {kSampleMsgName, "P:TEST_SampleMsg"},
        {"TEST_NotRegistered", "Q:BRASK_NetMessageConfig"},
        {nullptr, "N:BRASK_NetMessageConfig"},
        {"TEST_NoListener", ""},
    };
    for (const Case& c : cases) {
        calls.clear();
        NetMessageConfig message = Typed(c.typeName, 5);
        registry.InvokeListeners(message);
        EXPECT_EQ(calls, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected})
            << (c.typeName ? c.typeName : "none");
    }
    // The count went from the configuration's data into the typed object, not just the class name.
    EXPECT_EQ(ping.lastCount, 5);
    EXPECT_TRUE(NetMessages::IsRegisteredNetMessage(kSampleMsgName));
    EXPECT_FALSE(NetMessages::IsRegisteredNetMessage("TEST_NotRegistered")) << "listeners do not count";
}

TEST_F(NetListeners, RemovedAndDestroyedListenersAreNotCalled) {
    Recorder kept("K", &calls);
    auto gone = std::make_unique<Recorder>("G", &calls);
    Recorder partly("P", &calls);
    for (const char* name : {"X", "Y"}) {
        registry.RegisterListener(name, &kept, 0);
        registry.RegisterListener(name, gone.get(), 1);
        registry.RegisterListener(name, &partly, 2);
    }
    // Destroying a listener has to remove it under every name it was registered for, here X and Y,
    // or the calls below would reach a dead object.
    gone.reset();
    registry.RemoveListener("X", &partly);
    // Removing a listener under a name nobody registered changes nothing.
    registry.RemoveListener("Nothing", &partly);
    for (const char* name : {"X", "Y"}) {
        NetMessageConfig message = Typed(name, 0);
        registry.InvokeListeners(message);
    }
    // X has only K left. Y still has P at priority 2 before K at 0, because the removal above
    // named X alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"K:BRASK_NetMessageConfig", "P:BRASK_NetMessageConfig",
                                               "K:BRASK_NetMessageConfig"}));
    // Without a name the listener leaves all lists, so only K remains under Y.
    registry.RemoveListener(&partly);
    EXPECT_EQ(registry.GetListenerCount("Y"), 1u);
}

TEST_F(NetListeners, QueueingStampsAndAppends) {
    NetMessages::MessageList list;
    // Taken before queueing; together with the second reading below it brackets the stamp without
    // a fixed tolerance.
    const long long before = Utils::GetTimeSinceEpochMS();
    Ptr<NetMessageConfig> mine(new NetMessageConfig());
    // The last argument asks for a clone: the list receives a new message, and the pointer
    // returned is the one in the list.
    NetMessageConfig* queued = NetMessages::QueueMessageConfig(list, mine.get(), "hello", true);
    ASSERT_NE(queued, nullptr);
    EXPECT_NE(queued, mine.get()) << "a clone";
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].get(), static_cast<NetMessage*>(queued));
    // The clone shares the caller's tree, which shows every key.
    EXPECT_EQ(mine->GetMessageID(), "BRASK_NetMessageConfig");
    EXPECT_EQ(mine->GetQuery(), "hello");
    // Read as text and parsed as long long, since milliseconds since the epoch do not fit in 32
    // bits.
    long long stamp = std::atoll(mine->GetConfig()->GetValueAsString("timestamp", "0").c_str());
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, Utils::GetTimeSinceEpochMS());

    // A message that already has a type name keeps it; only one without a name gets the class
    // name, as above.
    NetMessageConfig* typed = NetMessages::QueueMessageConfig(list, new NetMessageConfig(Typed("Kept", 1)), false);
    EXPECT_EQ(typed->GetMessageID(), "Kept");

    Ptr<BaseEvent> event(new EventTest());
    event->SetAppId(QOR_APP_2);
    NetMessageGameEvent* wrapped = NetMessages::QueueGameEvent(list, event.get(), SessionId(3), 350, true);
    ASSERT_NE(wrapped, nullptr);
    // The event inside is cloned too, not only the message around it.
    EXPECT_NE(wrapped->GetEvent().get(), event.get());
    EXPECT_EQ(wrapped->GetSessionId(), SessionId(3));
    EXPECT_EQ(list.size(), 3u);
    // No event class is registered for this type, so the clone fails: the result is null and the
    // list keeps its three entries.
    Ptr<BaseEvent> unknown(new BaseEvent(QOR_APP_2, 999999));
    EXPECT_EQ(NetMessages::QueueGameEvent(list, unknown.get(), SessionId(3), 350, true), nullptr);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(NetListeners, ClonesOfTheThreeKinds) {
    NetMessageConfig config = Typed("C", 1);
    Ptr<NetMessage> configClone = NetMessages::CloneMessage(config, 350);
    ASSERT_TRUE(configClone && configClone->Is(NetMessageConfig_ClassName));
    EXPECT_EQ(static_cast<NetMessageConfig&>(*configClone).GetConfig(), config.GetConfig()) << "shared tree";

    SampleMsg ping;
    ping.count = 8;
    Ptr<NetMessage> pingClone = NetMessages::CloneMessage(ping, 350);
    ASSERT_TRUE(pingClone && pingClone->Is(kSampleMsgName));
    EXPECT_EQ(static_cast<SampleMsg&>(*pingClone).count, 8);
    // The base class is not registered with the message factory under its own name, so there is
    // nothing to build the clone with.
    NetMessageObject unregistered;
    EXPECT_FALSE(NetMessages::CloneMessage(unregistered, 350));

    // The version matters even for a copy in memory. The event id is part of the written form only
    // from 350, so a clone made at 349 comes back with -1, while session and event are the same.
    for (int version : {349, 350}) {
        Ptr<NetMessage> event = EventMessage(21);
        Ptr<NetMessage> eventClone = NetMessages::CloneMessage(*event, version);
        ASSERT_TRUE(eventClone && eventClone->Is(NetMessageGameEvent_ClassName));
        auto& copy = static_cast<NetMessageGameEvent&>(*eventClone);
        EXPECT_NE(copy.GetEvent().get(), static_cast<NetMessageGameEvent&>(*event).GetEvent().get());
        EXPECT_EQ(copy.GetEventId(), version >= 350 ? 21 : -1);
        EXPECT_EQ(copy.GetSessionId(), SessionId(9));
        EXPECT_TRUE(copy.GetEvent()->IsEqual(static_cast<NetMessageGameEvent&>(*event).GetEvent().get()));
    }
    // Without an event inside, the message cannot be cloned, and the result is an empty pointer.
    NetMessageGameEvent empty;
    EXPECT_FALSE(NetMessages::CloneMessage(empty, 350));
}

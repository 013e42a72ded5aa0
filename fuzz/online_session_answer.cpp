// The server's answers about an online session: the first byte chooses the
// reader. 'P': the rest is the payload of a push notification. Otherwise
// the rest is a configuration tree in the binary form, read as a session
// description (and the checks a game's creation makes of it), as the
// events of a session answer from an id the first byte gives, and as a
// finalize message, whose written tree must read back the same.
#include "FuzzMessages.h"

#include "BraskBaseApp.h"
#include "BraskBaseEventFactory.h"
#include "BraskEvents.h"
#include "BraskSerializer.h"
#include "BraskEventArchive.h"
#include "BraskVirtualScreen.h"
#include "QOREventSession.h"
#include "QOROnlineSessionDescription.h"
#include "VURNFinalizeGameSessionMessage.h"
#include "VURNGame.h"
#include "VURNGameEvent.h"
#include "VURNGameMessages.h"
#include "QOREvents.h"

namespace {

// The event reader takes the running game's application id.
class AnswerGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
};

// Gives one event in the form an answer's "events" list carries it: a byte, a version, then the
// event itself. Any failure gives an empty string, which MakeSeeds takes as "leave this event
// out".
std::string eventRecord(Brask::BaseEvent& event) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, 350, true, Brask::QOR_APP_2};
    unsigned char unused = 0;
    int version = 350;
    Brask::SessionId session(42);
    // A true result from any of these calls means failure, and the chain stops at the first one.
    // The order is the record's layout, so the byte and the version must go in before the event.
    if (formatter.Transfer(unused, true) || formatter.Transfer(version, true) ||
        Brask::SaveEventToArchive(&event, serializer, 1700000000000LL, session))
        return std::string();
    // The length is passed because the record is binary and may hold zero bytes, at which a plain
    // C string would end.
    return std::string(reinterpret_cast<const char*>(stream.GetData()), stream.GetNumberOfBytesUsed());
}

// Both MakeSeeds and LLVMFuzzerInitialize call this, so neither depends on the other having filled
// the event and message tables.
void registerEvents() {
    Brask::BraskBaseEvent::RegisterAllEvents();
    QOR::BaseGameEvent::RegisterAllEvents();
    VURN::VURNGEvent::RegisterAllEvents();
    VURN::RegisterGameMessages();
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    registerEvents();
    Brask::Ptr<Brask::Config> answer = Brask::Config::LoadFromYamlString(
        "{sessionID: 42, sessionName: Duel, seed: 9, version: 3, state: 1, user_events_seen: 1, spectating: false, "
        "firstEventId: 4, users: [{userID: 5, login: ann}, {userID: 6, login: bob}], "
        "settings: {rules_events: digital, spectate: true, tournament_id: 7}, loadTimeStamp: 1700000000000}");
    Brask::Ptr<Brask::ConfigSequence> events(new Brask::ConfigSequence());
    for (int type : {VURN::VURNGEvent::kFirstType, VURN::VURNGEvent::kFirstType + 1}) {
        Brask::Ptr<Brask::BaseEvent> event = Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QOR_APP_2, type);
        const std::string record = event ? eventRecord(*event) : std::string();
        if (!record.empty())
            events->Add(Brask::ConfigScalar::MakeString(record.data(), record.size()));
    }
    answer->AsMapping().Add("events", events.get());
    // The leading byte 3 makes the target read this tree's events with the id 3 - 8 = -5.
    fuzz::WriteSeed(folder, "answer", "\x03" + fuzz::BinaryOf(*answer));

    VURN::VURNFinalizeGameSessionMessage finalize;
    finalize.SetSessionId(Brask::SessionId(42));
    Brask::Ptr<VURN::VURNPlayerStat> stat(new VURN::VURNPlayerStat());
    stat->userId = 5;
    stat->login = "ann";
    stat->score = 31;
    finalize.SetPlayerStats({stat.get()});
    fuzz::WriteSeed(folder, "finalize", "\x00" + fuzz::BinaryOf(*finalize.CreateDataConfig(350)));
    fuzz::WriteSeed(folder, "push", R"(P{"user_id": 17, "sessionID": 42})");
}

// Holds the game for the whole run, since currentGame is set from its bare pointer.
Brask::Ptr<AnswerGame> answerGame;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    registerEvents();
    answerGame = new AnswerGame();
    Brask::currentGame = answerGame.get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte is read below and size - 1 would wrap round for an empty input.
    if (size < 1)
        return 0;
    if (data[0] == 'P') {
        // The value -1 marks "not touched". Only a refused payload is held to it; an accepted one
        // may set both numbers to whatever it carries.
        int userId = -1;
        int sessionId = -1;
        if (!VURN::Game::ReadPushPayload(Brask::String(reinterpret_cast<const char*>(data + 1), (int)(size - 1)),
                                         userId, sessionId))
            fuzz::Check(userId == -1 && sessionId == -1, "a refused push payload changed the user or the session");
        return 0;
    }
    Brask::Ptr<Brask::Config> tree = fuzz::MessageTree(data + 1, size - 1);
    if (!tree)
        return 0;
    const QOR::OnlineSessionDescription description(tree);
    // The answer is dropped on purpose: a description from arbitrary input may be playable or not,
    // and both are fine.
    VURN::Game::IsPlayableOnlineDescription(description);
    // AsMapping needs a map. A tree of another kind skips the events but still goes through the
    // finalize message below.
    if (tree->IsMap()) {
        std::vector<Brask::Ptr<Brask::BaseEvent>> events;
        // Byte 0 gives -8 and byte 255 gives 247, so negative ids are tried too. The value 72 does
        // not occur here, as its byte, 80, is 'P' and has returned above.
        QOR::EventSession::LoadBinarySessionEvents(Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping()),
                                                   (int)data[0] - 8, events);
        for (const Brask::Ptr<Brask::BaseEvent>& event : events)
            fuzz::Check(event.get() != nullptr, "an answer gave a null event");
    }
    // The two written trees are compared, not the input and a written tree, because the input may
    // hold entries the message does not keep. What the first reading kept must survive a second
    // one.
    VURN::VURNFinalizeGameSessionMessage finalize;
    finalize.Init(tree.get());
    Brask::Ptr<Brask::Config> written = finalize.CreateDataConfig(350);
    VURN::VURNFinalizeGameSessionMessage again;
    again.Init(written.get());
    fuzz::Check(fuzz::BinaryOf(*again.CreateDataConfig(350)) == fuzz::BinaryOf(*written),
                "a finalize message reads back differently");
    return 0;
}

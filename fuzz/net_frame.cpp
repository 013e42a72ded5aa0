// A frame from the game server: the input is the whole binary WebSocket
// message. It is decoded as the client decodes it (kind byte, inflation,
// head, every present message); configuration messages go through the
// listener registry with every registered message type listened to, game
// events are made by the event factory with every engine, framework and
// game event registered. What was read must write and read back the same.
#include "FuzzSupport.h"

#include "BraskBaseEventFactory.h"
#include "BraskEvents.h"
#include "BraskMessageFactory.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskNetMessages.h"
#include "BraskNetMessagesListener.h"
#include "BraskPacketIncommingMessages.h"
#include "BraskPacketOutgoingMessages.h"
#include "QOREvents.h"
#include "QORNetMessages.h"
#include "QORLockSessionRequestMessage.h"
#include "QORPuppetMasterMsg.h"
#include "QORServerUpdateUserRankResponseMessage.h"
#include "VURNFinalizeGameSessionMessage.h"
#include "VURNGameEvent.h"
#include "VURNGameMessages.h"

namespace {

// Takes every message and writes the typed ones again.
class AnyListener : public Brask::NetMessagesListener {
public:
    bool ProcessNetMessage(const Brask::NetMessage& message) override {
        // The type test must come before the cast, as untyped configuration messages arrive here
        // too. The written tree is dropped; the call is made only to run the writing code on what
        // was read.
        if (message.Is(Brask::NetMessageObject_ClassName))
            const_cast<Brask::NetMessageObject&>(static_cast<const Brask::NetMessageObject&>(message))
                .CreateDataConfig(350);
        return false;
    }
};

Brask::NetMessages& Registry() {
    // The initializer runs once, on the first call, so the events and message types are registered
    // a single time however often Registry() is called. The registry is never deleted, and the
    // listener is static because the registry is given its address.
    static Brask::NetMessages* registry = [] {
        Brask::BraskBaseEvent::RegisterAllEvents();
        QOR::BaseGameEvent::RegisterAllEvents();
        VURN::VURNGEvent::RegisterAllEvents();
        QOR::RegisterNetMessages();
        VURN::RegisterGameMessages();
        auto* made = new Brask::NetMessages();
        static AnyListener listener;
        for (const char* name :
             {"NULL", Brask::NetMessageConfig_ClassName, QOR::PuppetMasterMsg_ClassName,
              QOR::LockSessionRequestMessage_ClassName, QOR::ServerUpdateUserRankResponseMessage_ClassName,
              VURN::VURNFinalizeGameSessionMessage_ClassName})
            made->RegisterListener(name, &listener, 0);
        return made;
    }();
    return *registry;
}

struct KeepFrames : Brask::PacketOutgoingMessagesPeer {
    // The bytes are copied, so a kept frame does not depend on the writer's buffer after Send
    // returns.
    void Send(const unsigned char* bytes, size_t length) override { frames.emplace_back((const char*)bytes, length); }
    std::vector<std::string> frames;
};

// Frames of configuration messages and game events at the versions that
// change their forms, compressed and not.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    // The event types must be registered before CreateEvent is asked for them below.
    Registry();
    for (int version : {218, 219, 349, 350}) {
        Brask::NetMessages::MessageList messages;
        // The three messages differ in text length (0, 40 and 80 characters); the second sets the
        // constructor's last flag, and the third goes under another message id.
        for (int i = 0; i < 3; ++i) {
            Brask::Ptr<Brask::NetMessageConfig> config(
                new Brask::NetMessageConfig("echo", Brask::SessionId(-1), i == 1));
            Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
            data->Set("text", std::string(i * 40, 'a').c_str());
            config->SetData(data.get());
            config->SetMessageID(i == 2 ? QOR::PuppetMasterMsg_ClassName : Brask::NetMessageConfig_ClassName);
            messages.push_back(Brask::Ptr<Brask::NetMessage>(config.get()));
        }
        for (Brask::EventType type : {(Brask::EventType)Brask::EVENT_TEST, VURN::VURNGEvent::kFirstType}) {
            Brask::Ptr<Brask::BaseEvent> event =
                Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QOR_APP_2, type);
            // A type the factory does not make is left out, and the seeds of this version still
            // carry the other messages.
            if (!event)
                continue;
            event->SetTimestamp(1700000000000LL);
            Brask::Ptr<Brask::NetMessageGameEvent> message(new Brask::NetMessageGameEvent(event));
            message->SetEventId(4);
            messages.push_back(Brask::Ptr<Brask::NetMessage>(message.get()));
        }
        KeepFrames peer;
        Brask::PacketOutgoingMessages writer(&peer, version);
        for (bool mask : {false, true})
            for (int start = 0; start < (int)messages.size();) {
                // The return value tells how many messages went out, and the next batch starts
                // after them. Zero or less skips one message, so the loop ends even when a message
                // cannot be sent: with 5 messages, 3 sent from 0 and then 0 sent from 3 continues
                // at 4.
                int sent = writer.SendMessagesBatch((uint16_t)start, messages, start, mask);
                start += sent > 0 ? sent : 1;
            }
        // The peer lives for one version and collects both mask passes, so the index runs on
        // through them and no two seeds share a name.
        for (size_t i = 0; i < peer.frames.size(); ++i)
            fuzz::WriteSeed(folder, "frame-" + std::to_string(version) + "-" + std::to_string(i), peer.frames[i]);
    }
}

// A message read from a frame writes and reads back to the same bytes.
void CheckRewrite(Brask::NetMessage& message, int version, int kind) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer writer{&formatter, version, true, Brask::QOR_APP_2};
    if (Brask::PacketOutgoingMessages::SerializeMessage(message, writer, (Brask::YNetTransferType)kind) != 0)
        return; // an event whose own fields refuse to be written again
    // The first form is copied out here, to be compared with the second writing at the end.
    std::string first((const char*)stream.GetData(), stream.GetNumberOfBytesUsed());
    Brask::Ptr<Brask::NetMessage> again;
    if (kind == Brask::TRANSFER_CONFIGS)
        again = new Brask::NetMessageConfig();
    else
        again = new Brask::NetMessageGameEvent();
    Brask::Serializer reader{&formatter, version, false, Brask::QOR_APP_2};
    // Writer and reader share one formatter, so reading has to be set back to the beginning before
    // Serialize.
    formatter.SeekToBegRead();
    fuzz::Check(dynamic_cast<Brask::NetMessageBase&>(*again).Serialize(reader) == 0, "a rewritten message does not read");
    // The second writing gets a stream of its own, so that it holds this message alone and can be
    // compared from its first byte.
    Brask::BitStream second;
    Brask::BitStreamFormatter secondFormatter(&second);
    Brask::Serializer secondWriter{&secondFormatter, version, true, Brask::QOR_APP_2};
    fuzz::Check(Brask::PacketOutgoingMessages::SerializeMessage(*again, secondWriter, (Brask::YNetTransferType)kind) == 0,
                "a reread message cannot be written");
    // Only game events are compared byte for byte. A configuration message has to read back and be
    // written again without an error, but its bytes may differ.
    if (kind == Brask::TRANSFER_GAME_EVENTS)
        fuzz::Check(std::string((const char*)second.GetData(), second.GetNumberOfBytesUsed()) == first,
                    "a game event changes when written again");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    // Registration comes before the seeds and the first input, since both create events and
    // messages by their registered types.
    Registry();
    fuzz::MakeSeedsIfAsked(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    Brask::PacketIncommingMessages frame({data, size});
    uint16_t id = 0;
    int count = frame.ReadHead(id);
    fuzz::Check(count >= 0 && count <= 127, "a count outside 0..127");
    // Set before the first message is read, to the same application that MakeSeeds and
    // CheckRewrite use.
    frame.GetArchive().appId = Brask::QOR_APP_2;
    // Taken after ReadHead and passed on, so that CheckRewrite writes each message in the form of
    // the frame's own version.
    const int version = frame.GetArchive().version;
    int read = 0;
    while (Brask::Ptr<Brask::NetMessage> message = frame.ReadNextMessage()) {
        // The count is an upper limit only: with a count of 2 a third message fails the check,
        // while a frame that yields one message and then null is accepted.
        fuzz::Check(++read <= count, "more messages than the count");
        // The frame's kind decides the cast, as one kind holds for all its messages. Listeners run
        // first, so the rewrite below works on the message as they leave it.
        if (frame.GetKind() == Brask::TRANSFER_CONFIGS)
            Registry().InvokeListeners(static_cast<Brask::NetMessageConfig&>(*message));
        CheckRewrite(*message, version, frame.GetKind());
    }
    return 0;
}

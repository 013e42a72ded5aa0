#pragma once
// Shared pieces of the online client's tests: the console log captured as
// lines, a peer that keeps the frames it is given, and frame builders.
#include "BraskConsoleLog.h"
#include "BraskEvents.h"
#include "BraskMessageFactory.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskPacketIncommingMessages.h"
#include "BraskPacketOutgoingMessages.h"

#include <string>
#include <vector>

namespace NetTest {

// A typed message with two fields, "text" and "count".
inline constexpr const char* kSampleMsgName = "TEST_SampleMsg";

class SampleMsg : public Brask::NetMessageObject {
public:
    bool Is(const char* name) const override { return name == kSampleMsgName || NetMessageObject::Is(name); }
    const char* GetQORClassName() const override { return kSampleMsgName; }
    void Init(Brask::Config* tree) override {
        NetMessageObject::Init(tree);
        if (tree && tree->IsMap()) {
            text = tree->AsMapping().GetValueAsString("text", "");
            count = tree->AsMapping().GetValueAsInt("count", 0);
        }
    }
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override {
        Brask::Ptr<Brask::Config> tree = NetMessageObject::CreateDataConfig(version);
        tree->AsMapping().Set("text", text.c_str());
        tree->AsMapping().Set("count", count);
        return tree;
    }
    Brask::String text;
    int count = 0;
    static inline bool _registeredInMessageFactory = false;
};

inline std::vector<std::string>& CapturedLines() {
    static std::vector<std::string> lines;
    return lines;
}

// Captures the console log for its lifetime; `verbose` switches the
// network-message lines on.
class LogCapture {
public:
    explicit LogCapture(bool verbose = false) : verbose(verbose), previous(Brask::ConsoleLog::GetSink()) {
        CapturedLines().clear();
        Brask::ConsoleLog::SetSink([](bool error, const Brask::String& category, const Brask::String& text) {
            CapturedLines().push_back(std::string(error ? "[error] " : "") + "[" + category.c_str() + "] " +
                                      text.c_str());
        });
        Brask::ConsoleLog::SetVerboseFlag(&this->verbose);
    }
    ~LogCapture() {
        Brask::ConsoleLog::SetSink(previous);
        Brask::ConsoleLog::SetVerboseFlag(nullptr);
    }
    const std::vector<std::string>& Lines() const { return CapturedLines(); }
    bool Has(const std::string& part) const {
        for (const std::string& line : CapturedLines())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    bool verbose;
    Brask::ConsoleLog::Sink previous;
};

struct RecordingPeer : Brask::PacketOutgoingMessagesPeer {
    void Send(const unsigned char* bytes, size_t length) override { frames.emplace_back(bytes, bytes + length); }
    std::vector<std::vector<unsigned char>> frames;
};

// A configuration message with a query and a number in its data.
inline Brask::Ptr<Brask::NetMessage> ConfigMessage(const char* query, int number = 0, bool keep = false) {
    Brask::Ptr<Brask::NetMessageConfig> message(
        new Brask::NetMessageConfig(query, Brask::SessionId(Brask::NetMessage::NO_SESSION_ID), keep));
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    data->Set("n", number);
    message->SetData(data.get());
    return Brask::Ptr<Brask::NetMessage>(message.get());
}

// A game event of the engine's test type in session 9.
inline Brask::Ptr<Brask::NetMessage> EventMessage(int eventId = -1) {
    Brask::Ptr<Brask::BaseEvent> event(new Brask::EventTest());
    event->SetAppId(Brask::QOR_APP_2);
    event->SetTimestamp(1000);
    Brask::Ptr<Brask::NetMessageGameEvent> message(new Brask::NetMessageGameEvent(event));
    message->SetSessionId(Brask::SessionId(9));
    message->SetEventId(eventId);
    return Brask::Ptr<Brask::NetMessage>(message.get());
}

// A decoded frame: head and messages, read as the client reads them.
struct DecodedFrame {
    int kind = 0;
    int count = 0;
    uint16_t id = 0;
    int version = 0;
    std::vector<Brask::Ptr<Brask::NetMessage>> messages;
};

inline DecodedFrame Decode(const std::vector<unsigned char>& bytes) {
    Brask::PacketIncommingMessages frame({bytes.data(), bytes.size()});
    DecodedFrame out;
    out.count = frame.ReadHead(out.id);
    out.kind = frame.GetKind();
    out.version = frame.GetArchive().version;
    frame.GetArchive().appId = Brask::QOR_APP_2;
    while (Brask::Ptr<Brask::NetMessage> message = frame.ReadNextMessage())
        out.messages.push_back(message);
    return out;
}

inline std::vector<unsigned char> Bytes(std::initializer_list<int> values) {
    std::vector<unsigned char> out;
    for (int v : values)
        out.push_back((unsigned char)v);
    return out;
}

} // namespace NetTest

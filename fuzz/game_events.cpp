// One game event as it comes in a server frame or the event log: the first
// input byte picks the type (of the 58) and the stream version, the rest is
// the serialised event read by a new event from the event factory. An event
// that reads must write again, read that back to the same fields, and write
// the same bytes a second time.
#include "FuzzSupport.h"

#include "BraskBaseEventFactory.h"
#include "VURNEvents.h"

namespace {

constexpr int kVersions[] = {255, 300, 350};

struct Stream {
    explicit Stream(std::string bytes, int version, bool writing) : stream(std::move(bytes)), formatter(&stream) {
        serializer.formatter = &formatter;
        serializer.version = version;
        serializer.writing = writing;
    }
    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter;
    Brask::Serializer serializer;
};

Brask::Ptr<VURN::BaseGameEvent> Make(Brask::EventType type) {
    Brask::Ptr<Brask::BaseEvent> event = Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QOR_APP_2, type);
    return Brask::Ptr<VURN::BaseGameEvent>(dynamic_cast<VURN::BaseGameEvent*>(event.get()));
}

std::string Write(VURN::BaseGameEvent& event, int version) {
    Stream out(std::string(), version, true);
    fuzz::Check(event.Serialize(out.serializer) == Brask::SERIALIZATION_OK, "an event read cannot be written");
    return out.stream.str();
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    for (int t = 0; t < VURN::VURNGEvent::kTypeCount; ++t) {
        Brask::Ptr<VURN::BaseGameEvent> event = Make(VURN::VURNGEvent::kFirstType + t);
        std::string bytes(1, (char)(t * 3 + 2));
        bytes += Write(*event, 350);
        fuzz::WriteSeed(folder, "event-" + std::to_string(VURN::VURNGEvent::kFirstType + t), bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    VURN::VURNGEvent::RegisterAllEvents();
    fuzz::MakeSeedsIfAsked(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16))
        return 0;
    const int pick = data[0] % (VURN::VURNGEvent::kTypeCount * 3);
    const Brask::EventType type = VURN::VURNGEvent::kFirstType + pick / 3;
    const int version = kVersions[pick % 3];
    Brask::Ptr<VURN::BaseGameEvent> event = Make(type);
    fuzz::Check(event != nullptr, "a game event type has no factory");
    Stream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), version, false);
    if (event->Serialize(in.serializer) != Brask::SERIALIZATION_OK)
        return 0;
    std::string again = Write(*event, version);
    // The frame's type field may name another type: the same class reads it back.
    Brask::Ptr<VURN::BaseGameEvent> reread = Make(type);
    Stream back(again, version, false);
    fuzz::Check(reread->Serialize(back.serializer) == Brask::SERIALIZATION_OK, "a rewritten event does not read back");
    fuzz::Check(reread->IsEchoOf(event.get()), "a rewritten event reads back changed");
    fuzz::Check(Write(*reread, version) == again, "a rewritten event changes when written again");
    return 0;
}

// Writing and reading all 58 game events, as the event log and the game
// server's frames do: each event written to one byte stream, then each read
// back into a new event made by the event factory. "ratio_to_bare" compares
// that with the same values (every int, bool and character, in the same
// order) written and read through the bare byte formatter, so it shows what
// the event classes, the header and the factory add to the formatter's cost.
//
// Every event is filled once by reading it from a formatter that answers
// each number with 3 and each character with 'A': cards are three-letter
// identifiers, lists hold three entries.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BraskBaseEventFactory.h"
#include "VURNEvents.h"

namespace {

using Formatter = Brask::StringStreamBinFormatter;

enum class Kind : char { Int, Bool, Char };

// Fills whatever reads from it; nothing comes from the stream.
class FillingFormatter : public Formatter {
public:
    FillingFormatter() : Formatter(&unused) {}
    using Formatter::Transfer;
    Brask::SerializationResult Transfer(int& value, bool) override { value = 3; return Brask::SERIALIZATION_OK; }
    Brask::SerializationResult Transfer(bool& value, bool) override { value = true; return Brask::SERIALIZATION_OK; }
    Brask::SerializationResult Transfer(char& value, bool) override { value = 'A'; return Brask::SERIALIZATION_OK; }
    int GetRemainingRawSize() override { return 1 << 20; }

private:
    Brask::StringStream unused;
};

// Writes as the byte formatter does and notes the kind of every value.
class RecordingFormatter : public Formatter {
public:
    RecordingFormatter(Brask::StringStream* stream, std::vector<Kind>* kinds) : Formatter(stream), kinds(kinds) {}
    using Formatter::Transfer;
    Brask::SerializationResult Transfer(int& value, bool writing) override {
        kinds->push_back(Kind::Int);
        return Formatter::Transfer(value, writing);
    }
    Brask::SerializationResult Transfer(bool& value, bool writing) override {
        kinds->push_back(Kind::Bool);
        return Formatter::Transfer(value, writing);
    }
    Brask::SerializationResult Transfer(char& value, bool writing) override {
        kinds->push_back(Kind::Char);
        return Formatter::Transfer(value, writing);
    }

private:
    std::vector<Kind>* kinds;
};

Brask::Serializer MakeSerializer(Brask::SerializationFormatter* formatter, bool writing) {
    Brask::Serializer serializer;
    serializer.formatter = formatter;
    serializer.version = 350;
    serializer.writing = writing;
    return serializer;
}

struct Catalogue {
    Catalogue() {
        VURN::VURNGEvent::RegisterAllEvents();
        auto factory = Brask::BaseEventFactory::GetInstance();
        FillingFormatter filler;
        Brask::Serializer fill = MakeSerializer(&filler, false);
        Brask::StringStream stream;
        RecordingFormatter recorder(&stream, &kinds);
        Brask::Serializer record = MakeSerializer(&recorder, true);
        for (Brask::EventType type = VURN::VURNGEvent::kFirstType; type <= VURN::VURNGEvent::kLastType; ++type) {
            Brask::Ptr<Brask::BaseEvent> event = factory->CreateEvent(Brask::QOR_APP_2, type);
            event->Serialize(fill);
            event->SetType(type);
            event->Serialize(record);
            events.push_back(event);
        }
    }
    std::vector<Brask::Ptr<Brask::BaseEvent>> events;
    std::vector<Kind> kinds;
};

// The events written and read back; false when one failed.
bool WriteAndReadEvents(const Catalogue& catalogue) {
    Brask::StringStream stream;
    Formatter formatter(&stream);
    Brask::Serializer out = MakeSerializer(&formatter, true);
    for (const auto& event : catalogue.events)
        if (event->Serialize(out))
            return false;
    Brask::Serializer in = MakeSerializer(&formatter, false);
    auto factory = Brask::BaseEventFactory::GetInstance();
    for (const auto& event : catalogue.events) {
        Brask::Ptr<Brask::BaseEvent> read = factory->CreateEvent(Brask::QOR_APP_2, event->GetType());
        if (!read || read->Serialize(in))
            return false;
        benchmark::DoNotOptimize(read.get());
    }
    return true;
}

// The same values through the formatter alone.
bool WriteAndReadBare(const Catalogue& catalogue) {
    Brask::StringStream stream;
    Formatter formatter(&stream);
    int number = 3;
    bool flag = true;
    char letter = 'A';
    for (bool writing : {true, false}) {
        for (Kind kind : catalogue.kinds) {
            Brask::SerializationResult result = kind == Kind::Int    ? formatter.Transfer(number, writing)
                                                : kind == Kind::Bool ? formatter.Transfer(flag, writing)
                                                                     : formatter.Transfer(letter, writing);
            if (result)
                return false;
        }
    }
    benchmark::DoNotOptimize(number);
    return true;
}

void BM_GameEventsWriteRead(benchmark::State& state) {
    Catalogue catalogue;
    using Clock = std::chrono::steady_clock;
    Clock::duration events{}, bare{};
    for (auto _ : state) {
        auto start = Clock::now();
        if (!WriteAndReadEvents(catalogue))
            state.SkipWithError("an event failed");
        auto middle = Clock::now();
        if (!WriteAndReadBare(catalogue))
            state.SkipWithError("the bare values failed");
        auto end = Clock::now();
        events += middle - start;
        bare += end - middle;
    }
    state.counters["events"] = (double)catalogue.events.size();
    state.counters["values"] = (double)catalogue.kinds.size();
    state.counters["ratio_to_bare"] = bare.count() > 0 ? (double)events.count() / (double)bare.count() : 0.0;
}
BENCHMARK(BM_GameEventsWriteRead);

} // namespace

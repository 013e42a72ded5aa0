// The session's event log on disk: the input is a whole ".events" file read
// by the event saver with every engine and framework event registered. The
// events it keeps are written again, and that file must read back to the
// same events and the same bytes.
#include "FuzzSupport.h"

#include "BraskBaseEventFactory.h"
#include "BraskBaseGame.h"
#include "BraskEvents.h"
#include "QOREventSaver.h"
#include "QOREvents.h"

namespace {

class FuzzGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
};

FuzzGame& Game() {
    static FuzzGame* game = [] {
        fuzz::Drives();
        Brask::BraskBaseEvent::RegisterAllEvents();
        QOR::BaseGameEvent::RegisterAllEvents();
        auto* made = new FuzzGame();
        made->AddRef();
        made->version = 351;
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("savePath", "ram://saves/");
        made->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
        std::filesystem::create_directories(fuzz::Drives() / "ram" / "saves");
        return made;
    }();
    return *game;
}

// Reads through the host path what the saver wrote under the game's save path: "seed" is
// ram/saves/seed.events below the drives' folder. A file that cannot be opened gives an empty
// string.
std::string SavedFile(const char* name) {
    return fuzz::ReadHostFile(fuzz::Drives() / "ram" / "saves" / (std::string(name) + ".events"));
}

// One event of every registered engine and framework type, at the versions
// where their forms change.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    FuzzGame& game = Game();
    auto factory = Brask::BaseEventFactory::GetInstance();
    for (int version : {232, 255, 300, 351}) {
        game.version = version;
        QOR::EventSaver log;
        // Numbers for which the factory returns null are skipped, so the range may have gaps.
        for (Brask::EventType type = 100000; type < 100020; ++type)
            if (Brask::Ptr<Brask::BaseEvent> event = factory->CreateEvent(Brask::QOR_APP_1, type)) {
                event->SetSendingPlayerID(Brask::PlayerID(1));
                event->SetUserID(42);
                // Gives each event its own time: type 100003 gets 1700000100003.
                event->SetTimestamp(1700000000000LL + type);
                log.AddEvent(event);
            }
        // These events keep the sender, user and time they were created with, so a seed holds both
        // filled and untouched headers.
        for (Brask::EventType type = 200000; type < 200020; ++type)
            if (Brask::Ptr<Brask::BaseEvent> event = factory->CreateEvent(Brask::QOR_APP_1, type))
                log.AddEvent(event);
        // Every version saves under the same name, so the file is copied into its seed before the
        // next round.
        if (log.SaveEvents("seed"))
            fuzz::WriteSeed(folder, "log-" + std::to_string(version), SavedFile("seed"));
    }
    game.version = 351;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    Game();
    fuzz::MakeSeedsIfAsked(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    Game();
    // Opening truncates the file, so nothing of a longer earlier input remains. The temporary
    // stream closes at the end of this statement, which puts the bytes on disk before LoadEvents
    // reads them.
    std::ofstream(fuzz::Drives() / "ram" / "saves" / "input.events", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), (std::streamsize)size);
    QOR::EventSaver log;
    // Any result other than a bad header goes on as long as an event was kept, so a partly
    // readable log is tested too.
    if (log.LoadEvents("input") == QOR::EventSaver::LOAD_BAD_HEADER || log.GetEventsNum() == 0)
        return 0;
    fuzz::Check(log.SaveEvents("again"), "the events read cannot be written again");
    std::string again = SavedFile("again");
    QOR::EventSaver reread;
    // Stricter than for the input: this file came from the saver itself, so only LOAD_OK will do.
    fuzz::Check(reread.LoadEvents("again") == QOR::EventSaver::LOAD_OK, "a rewritten log does not read back");
    // Must precede the loop, which uses the first log's count to index both logs.
    fuzz::Check(reread.GetEventsNum() == log.GetEventsNum(), "a rewritten log reads back another count");
    for (int i = 0; i < log.GetEventsNum(); ++i)
        fuzz::Check(reread.GetEvent(i)->IsEqual(log.GetEvent(i).get()), "a rewritten event reads back changed");
    // The bytes are compared with the first rewrite, not with the input, which may hold data the
    // saver did not keep. This also catches differences that IsEqual does not report.
    fuzz::Check(reread.SaveEvents("third") && SavedFile("third") == again, "a rewritten log changes when written again");
    return 0;
}

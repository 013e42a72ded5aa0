#pragma once
// A game as the program builds it, for the benchmarks that play one: the
// platform's file module with a temporary ram:// drive holding the saves
// folder, the shipped card catalogue and the game events (once per
// process), then a session of named seats dealt from a fixed seed and
// stepped to the first seat's politics and actions.
#include "BraskAnimTimeline.h"
#include "BoardBenchGame.h"
#include "RulesBenchCatalogue.h"
#include "VURNEvents.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayer.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace BenchSupport {

struct GameFiles {
    std::filesystem::path root;
    RulesBench::Catalogue catalogue;

    explicit GameFiles(const char* name) {
        std::string pattern = std::string("/tmp/vurn-") + name + "-XXXXXX";
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "ram" / "saves");
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("ram://", (root / "ram").c_str());
        Brask::Config::Init2F();
        VURN::VURNGEvent::RegisterAllEvents();
    }
    ~GameFiles() {
        s3eFileTerminate();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    GameFiles(const GameFiles&) = delete;
    GameFiles& operator=(const GameFiles&) = delete;
};

class DealtGame {
public:
    using PA = VURN::GameSession::PoliticsAndActions;
    static constexpr float kFrameMs = 16.0f;

    // One seat per name, the first on this device, in the game's colours.
    explicit DealtGame(std::initializer_list<const char*> names) : game(new BoardBench::BenchGame()) {
        game->SetHeadless(true);
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("savePath", "ram://saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        config->seed = 2024;
        config->version = 300;
        config->agesToPlay = 3;
        config->gameType = VURN::GameSession::GTSinglePlayer;
        static const Brask::Color kColours[] = {Brask::COLOR_GREEN, Brask::COLOR_RED, Brask::COLOR_YELLOW,
                                                Brask::COLOR_BLUE};
        int seat = 0;
        for (const char* name : names) {
            config->AddConfigPlayer(name, false, seat % 2 ? Brask::GENDER_MALE : Brask::GENDER_FEMALE, "",
                                    kColours[seat % 4], seat == 0, false, false, false, false, seat + 1, nullptr);
            ++seat;
        }
        session = new VURN::GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        session->StartGameFromSessionConfig(config);
        Frame(0);
        RunUntilTurn();
    }
    ~DealtGame() {
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            session->GetVURNPlayer(i)->ClearTransactionsForUndoRedo();
        session->ClearStates();
        session->CleanUp();
        session = nullptr;
        game->changeGameSession(nullptr, true);
    }
    DealtGame(const DealtGame&) = delete;
    DealtGame& operator=(const DealtGame&) = delete;

    void Frame(float ms = kFrameMs) {
        Brask::AnimTimeline::updateRunCount();
        game->update(ms);
    }
    PA* Turn() const { return dynamic_cast<PA*>(session->GetCurrentState().get()); }
    void RunUntilTurn() {
        for (int frame = 0; frame < 4000 && !Turn(); ++frame)
            Frame();
    }

    Brask::Ptr<BoardBench::BenchGame> game;
    Brask::Ptr<VURN::GameSession> session;
};

} // namespace BenchSupport

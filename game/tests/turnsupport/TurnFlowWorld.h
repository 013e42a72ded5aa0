#pragma once
// A game as the program builds it, stepped headless by game time: the
// shipped card catalogue, a session configuration of 2 to 4 scripted seats
// (people, no computer opponents; seat 0 plays on this device), the
// session's own start (seats, game scene, statistics), the scene loaded by
// the game's first frame, which makes the set-up state current, and the
// state stack advanced frame by frame. Saves go to a temporary "ram://".
//
//   TEST_F(TurnFlowWorld, ...) {
//       Start({.seats = 4});
//       ASSERT_TRUE(RunUntil<VURN::GameSession::PoliticsAndActions>());
//   }
//
// A suite using it adds to its suite.cmake the include folders of
// turnsupport, scene and cardsupport, engine/tests/drives and
// platform/source/generic, and CARDS_DIR (see turnstart/suite.cmake).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BraskStringManager.h"
#include "EngineDriveFixture.h"
#include "SceneWorld.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNGraphStats.h"
#include "VURNInitGameState.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"
#include "VURNTestWorldBase.h"

namespace TurnFlowTest {

inline std::string ReadCardFile(const char* name) { return VURNTest::ReadCatalogue(name); }
inline Brask::Ptr<Brask::Config> Yaml(const std::string& text) { return VURNTest::YamlTree(text); }

// What a test chooses of its game; the rest is as a new game on this device.
struct GameSetup {
    int seats = 2;
    int version = 300;
    int seed = 2024;
    int agesToPlay = 3;
    int cardSet = VURN::GameSession::CS_ORIGINAL;
    // YAML mappings, e.g. "{extraRound: 1}"; per seat, null for none.
    const char* flags = nullptr;
    std::vector<const char*> playerFlags = {};
    // Event effects that need a choice wait for the player's own turn.
    bool eventsResolvedBeforePlayerTurn = false;
};

class TurnFlowWorld : public EngineDriveTest {
protected:
    static constexpr float kFrameMs = 16.0f;

    void SetUp() override {
        EngineDriveTest::SetUp();
        std::filesystem::create_directories(root / "ram" / "saves");
        Brask::Config::Init2F();
        game = SceneTest::ScreenGame::Headless();
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("savePath", "ram://saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        texts = game->GetGTexts();
        texts->SetText("log-round-n", "Round [n]");
        texts->SetText("chat-log-start", "The game begins");
        loader = VURNTest::InstallCatalogue(ReadCardFile("CivilCards.yaml"), ReadCardFile("MilitaryCards.yaml"));
    }

    void TearDown() override {
        scene = nullptr;
        if (session) {
            for (int i = 0; i < session->GetPlayersCount(); ++i)
                if (VURN::Player* seat = session->GetVURNPlayer(i))
                    seat->ClearTransactionsForUndoRedo();
            session->ClearStates();
            session->CleanUp();
        }
        session = nullptr;
        if (game)
            game->changeGameSession(nullptr, true);
        game = nullptr;
        VURNTest::UninstallCatalogue(loader);
        texts = nullptr;
        EngineDriveTest::TearDown();
    }

    // Builds the game as the program does and runs its first frame, which
    // loads the board and enters the set-up state.
    void Start(const GameSetup& setup = {}) {
        config = new VURN::SessionConfig();
        config->version = setup.version;
        config->seed = setup.seed;
        config->agesToPlay = setup.agesToPlay;
        config->cardSet = (uint8_t)setup.cardSet;
        config->gameType = VURN::GameSession::GTSinglePlayer;
        if (setup.flags)
            config->flags = Yaml(setup.flags);
        config->areEventsResolvedBeforePlayerTurn = setup.eventsResolvedBeforePlayerTurn;
        static const Brask::Color kColours[] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_RED,
                                                Brask::COLOR_BLUE};
        for (int i = 0; i < setup.seats; ++i) {
            const char* flags = i < (int)setup.playerFlags.size() ? setup.playerFlags[(size_t)i] : nullptr;
            config->AddConfigPlayer(Brask::String::Format("P%d", i), false, Brask::GENDER_MALE, "",
                                    kColours[i % 4], i == 0, false, false, false, false, i + 1,
                                    flags ? Yaml(flags) : nullptr);
        }
        session = new VURN::GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        ASSERT_TRUE(session->StartGameFromSessionConfig(config));
        scene = session->GetVURNGameScene();
        Frame(0);
        ASSERT_NE(dynamic_cast<VURN::GameSession::InitGameState*>(session->GetCurrentState().get()), nullptr)
            << "the board starts the game in its set-up state";
    }

    // One frame of the game: scenes, session and its current state.
    void Frame(float ms = kFrameMs) {
        Brask::AnimTimeline::updateRunCount();
        game->update(ms);
    }

    // Advances game time by `ms` in frames of kFrameMs.
    void Advance(float ms) {
        for (float done = 0; done < ms; done += kFrameMs)
            Frame();
    }

    template <typename State> State* Current() const {
        return dynamic_cast<State*>(session->GetCurrentState().get());
    }

    // Advances frame by frame until a state of the class is current; false
    // when `maxMs` of game time pass first.
    template <typename State> bool RunUntil(float maxMs = 60000) {
        for (float done = 0; done <= maxMs; done += kFrameMs) {
            if (Current<State>())
                return true;
            Frame();
        }
        return Current<State>() != nullptr;
    }

    VURN::Player* Seat(int index) const { return session->GetVURNPlayer(index); }

    // The game log's lines, oldest first.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        QOR::LogArea* log = scene ? scene->GetLogArea() : nullptr;
        for (int i = 0; log && i < log->GetEntriesCount(); ++i)
            lines.push_back(log->GetEntryText(i).c_str());
        return lines;
    }

    // Ends the turn player's turn as the end-of-turn state does: the next
    // seat's turn opens with a new start-of-turn state.
    void EndTurn() {
        session->SetTurnPlayer(session->GetNextPlayer(session->GetTurnPlayer()));
        session->SetState(
            Brask::Ptr<QOR::State>(new VURN::GameSession::InitPlayerRound(scene.get(), false)), true);
    }

    Brask::Ptr<SceneTest::ScreenGame> game;
    Brask::Ptr<Brask::StringManager> texts;
    Brask::Ptr<VURN::DataLoader> loader;
    Brask::Ptr<VURN::SessionConfig> config;
    Brask::Ptr<VURN::GameSession> session;
    Brask::Ptr<VURN::GameScene> scene;
};

} // namespace TurnFlowTest

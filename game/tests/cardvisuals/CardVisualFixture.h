// Card visuals on a running game: the component fixture's pixel-exact
// screen and Noop renderer, the build's rom tree (so every generated
// picture loads), string tables that echo their keys, the shipped card
// catalogue and a game session with seats.
#pragma once

#include "BraskResourceManager.h"
#include "ComponentFixture.h"
#include "QORTestGame.h"
#include "VURNCardsTestWorld.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace CardVisualTest {

using ComponentTest::kHeight;
using ComponentTest::kWidth;

// The screen game with string tables.
using VisualGame = VURNTest::WithStringTables<ComponentTest::ScreenGame>;

inline std::string ReadCatalogue(const char* name) {
    std::ifstream in(std::string(CARDS_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Fixture : public ComponentTest::Fixture {
protected:
    ComponentTest::ScreenGame* NewGame() override { return new VisualGame(); }

    void SetUp() override {
        ComponentTest::Fixture::SetUp();
        resources = std::make_unique<Brask::ResourceManager>();
        loader = new VURN::DataLoader();
        VURN::DataLoader::_instance = loader.get();
        loader->AddCivilsFromConfig(*VURNTest::YamlTree(ReadCatalogue("CivilCards.yaml")));
        loader->AddMilitaryFromConfig(*VURNTest::YamlTree(ReadCatalogue("MilitaryCards.yaml")));
        StartSession(2);
    }
    void TearDown() override {
        EndSession();
        VURN::DataLoader::_instance = nullptr;
        loader = nullptr;
        resources.reset();
        ComponentTest::Fixture::TearDown();
    }

    // A fresh session with `seats` seats, seat 0 this device's.
    void StartSession(int seats) {
        EndSession();
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        config->version = 300;
        config->seed = 77;
        vurn = NewSession();
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(vurn.get()), true);
        vurn->StartFromConfig(config);
        for (int i = 0; i < seats; ++i) {
            Brask::Ptr<VURN::Player> seat(new VURN::Player(vurn.get()));
            seat->SetID(Brask::PlayerID(i));
            seat->SetName(Brask::String::Format("P%d", i));
            seat->SetPlayerColor(Brask::Color(i + 1));
            if (i == 0)
                vurn->SetThisPlayer(seat.get());
            vurn->AddPlayer(seat.get());
            seat->GetPlayerImage()->InitData();
            players.push_back(seat);
        }
    }
    void EndSession() {
        if (!vurn)
            return;
        vurn->RemoveAllPlayers();
        players.clear();
        game->changeGameSession(nullptr, true);
        vurn = nullptr;
    }

    virtual VURN::GameSession* NewSession() { return new VURN::GameSession(game.get()); }
    VisualGame& Game() { return static_cast<VisualGame&>(*game); }
    VURN::Civil* Civ(const char* id) const { return VURNTest::CertainCivil(*loader, id); }
    VURN::Military* Mil(const char* id) const { return VURNTest::CertainMilitary(*loader, id); }

    // Loads the pictures of the rom tree; released before the device stops.
    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::Ptr<VURN::DataLoader> loader;
    Brask::Ptr<VURN::GameSession> vurn;
    std::vector<Brask::Ptr<VURN::Player>> players;
};

} // namespace CardVisualTest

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

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CardVisualTest {

using ComponentTest::kHeight;
using ComponentTest::kWidth;

// The screen game with string tables.
using VisualGame = VURNTest::WithStringTables<ComponentTest::ScreenGame>;

class Fixture : public ComponentTest::Fixture {
protected:
    ComponentTest::ScreenGame* NewGame() override { return new VisualGame(); }

    void SetUp() override {
        ComponentTest::Fixture::SetUp();
        resources = std::make_unique<Brask::ResourceManager>();
        loader = VURNTest::InstallCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"),
                                            VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        StartSession(2);
    }
    void TearDown() override {
        EndSession();
        VURNTest::UninstallCatalogue(loader);
        resources.reset();
        ComponentTest::Fixture::TearDown();
    }

    // A fresh session with `seats` seats, seat 0 this device's.
    void StartSession(int seats) {
        EndSession();
        VURNTest::StartSession(*game, vurn, NewSession(), VURNTest::NewSessionConfig(300, 77));
        for (int i = 0; i < seats; ++i)
            VURNTest::JoinSeat(*vurn, players, new VURN::Player(vurn.get()), i, true, [this, i](VURN::Player& seat) {
                seat.SetPlayerColor(Brask::Color(i + 1));
                if (i == 0)
                    vurn->SetThisPlayer(&seat);
            });
    }
    void EndSession() { VURNTest::EndSession(*game, vurn, players); }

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

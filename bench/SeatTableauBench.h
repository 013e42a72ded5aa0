/*
 * Links a game, its session and one player so that the player's area can be measured on its own.
 * The constructor works inwards: the game gets its session, the session its player, and the player
 * an area created over three containers. The destructor undoes those links starting from the area.
 */
#pragma once
// One seat with its tableau in a headless game of the shipped catalogue,
// built as the board benchmarks need it (no game scene).
#include "BoardBenchGame.h"
#include "BraskResourceManager.h"
#include "RulesBenchCatalogue.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

namespace BoardBench {

struct SeatTableau {
    SeatTableau() : game(new BenchGame()), session(new VURN::GameSession(game.get())) {
        game->SetHeadless(true);
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        seat = new VURN::Player(session.get());
        seat->SetID(Brask::PlayerID(0));
        seat->SetPlayerColor(Brask::Color(1));
        session->AddPlayer(seat.get());
        seat->GetPlayerImage()->InitData();
        layer = new QOR::Component();
        panel = new QOR::Area();
        screen = new QOR::Area();
        area = new VURN::PlayerArea(seat.get());
        area->CreateComponents(layer.get(), panel.get(), screen.get());
        seat->SetPlayerArea(area.get());
    }
    ~SeatTableau() {
        // The seat drops its pointer before the next line gives up this struct's hold on the area.
        seat->SetPlayerArea(nullptr);
        area = nullptr;
        session->RemoveAllPlayers();
        game->changeGameSession(nullptr, true);
    }
    SeatTableau(const SeatTableau&) = delete;
    SeatTableau& operator=(const SeatTableau&) = delete;

    // Members are built in this order and destroyed in reverse, so the catalogue and the resources
    // exist before the game and outlast it.
    RulesBench::Catalogue catalogue;
    Brask::ResourceManager resources;
    Brask::Ptr<BenchGame> game;
    Brask::Ptr<VURN::GameSession> session;
    Brask::Ptr<VURN::Player> seat;
    Brask::Ptr<QOR::Component> layer;
    Brask::Ptr<QOR::Area> panel;
    Brask::Ptr<QOR::Area> screen;
    Brask::Ptr<VURN::PlayerArea> area;
};

} // namespace BoardBench

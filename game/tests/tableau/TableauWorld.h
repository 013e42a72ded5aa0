/*
 * Sets up a two-seat game without a window and gives the tests real tableaus to play cards on. The
 * constructor goes from the catalogue to the session, the seats and the scene, and builds the
 * tableaus last, once game and session know the scene. Play then puts a card on seat 0's tableau
 * and writes a buildable one into the seat's rules image too, so that picture and rules agree. The
 * destructor undoes this from the outside in, before the base world is closed.
 */
#pragma once
// A game of the shipped catalogue on the game scene's headless world, with
// a tableau per seat built as the player presentation builds it: a card
// layer, a bottom panel and the seat's screen area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BraskResourceManager.h"
#include "SceneWorld.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNRulesTestWorld.h"

namespace TableauTest {

using Brask::Ptr;

// A session whose game scene the test builds.
class TableauSession : public VURN::GameSession {
public:
    using VURN::GameSession::GameSession;
    // The destructor passes null here, so that the session lets go of the scene before the world
    // does.
    void UseScene(VURN::GameScene* scene) { gameScene = scene; }
    void SetLoadingState(int state) { loadingState = state; }
};

struct Options {
    SceneTest::Surface surface{};
    bool tutorial = false;
    int version = 300;
    // Null leaves seat 0 without a config record.
    const char* seatFlags = nullptr; // YAML flags of seat 0
};

class TableauWorld : public VURNTest::GameWorld<SceneTest::ScreenGame, TableauSession> {
public:
    explicit TableauWorld(Options options = {}) {
        // The game comes first because the session is constructed with a pointer to it.
        game = SceneTest::ScreenGame::Headless(options.surface.width, options.surface.height);
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        Start(new TableauSession(game.get()), VURNTest::NewSessionConfig(options.version, 99, nullptr, options.tutorial));
        for (int i = 0; i < 2; ++i)
            Join(new VURN::Player(session.get()), i, true, [i, &options](VURN::Player& seat) {
                // Seat 0 gets colour 1, red, and seat 1 colour 2, blue; the backdrop test depends
                // on that.
                seat.SetPlayerColor(Brask::Color(i + 1));
                if (i == 0 && options.seatFlags) {
                    Ptr<VURN::ConfigPlayer> record(new VURN::ConfigPlayer());
                    record->flags = VURNTest::YamlTree(options.seatFlags);
                    seat.SetConfigPlayer(record);
                }
            });
        scene = new VURN::GameScene(options.tutorial);
        for (int age = 0; age < 4; ++age) {
            scene->SetCivilDeck(age, Ptr<VURN::Deck>(new VURN::Deck()));
            scene->SetMilitaryDeck(age, Ptr<VURN::Deck>(new VURN::Deck()));
        }
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        session->UseScene(scene.get());
        session->SetZoomedPlayer(players[0].get());
        for (auto& seat : players)
            BuildTableau(*seat);
    }

    // Seats and session are cleared before the tableaus and the scene are released, so neither
    // refers to an object on its way out. Close comes last because the steps above still use the
    // players and the session.
    ~TableauWorld() {
        for (auto& seat : players)
            seat->SetPlayerArea(nullptr);
        areas.clear();
        session->UseScene(nullptr);
        scene = nullptr;
        Close();
    }

    // Called once per seat in seat order, which makes the index in the four lists the seat's
    // number. A second call for the same seat would append at the end, and Area would go on
    // returning the first tableau.
    void BuildTableau(VURN::Player& seat) {
        Ptr<QOR::Component> layer(new QOR::Component());
        layer->SetSize(2404, 2500);
        Ptr<QOR::Area> panel(new QOR::Area());
        panel->SetSize(2258, 960);
        Ptr<QOR::Area> screen(new QOR::Area());
        screen->SetSize(2048, 1536);
        Ptr<VURN::PlayerArea> area(new VURN::PlayerArea(&seat));
        area->CreateComponents(layer.get(), panel.get(), screen.get());
        screen->Add(Ptr<QOR::Component>(area.get()), 0, 0);
        seat.SetPlayerArea(area.get());
        cardLayers.push_back(layer);
        panels.push_back(panel);
        screens.push_back(screen);
        areas.push_back(area);
    }

    // The index is not checked: seat must be 0 or 1.
    VURN::PlayerArea& Area(int seat = 0) { return *areas[(size_t)seat]; }
    VURN::PlayerImage& Image(int seat = 0) { return *players[(size_t)seat]->GetPlayerImage(); }

    VURN::Civil* Civ(const char* id) const { return VURNTest::CertainCivil(*loader, id); }
    VURN::Military* Mil(const char* id) const { return VURNTest::CertainMilitary(*loader, id); }
    Ptr<VURN::CivilCard> Card(const char* id) const { return Ptr<VURN::CivilCard>(new VURN::CivilCard(Civ(id))); }
    Ptr<VURN::MilitaryCard> MilCard(const char* id) const {
        return Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(Mil(id)));
    }

    // A civil card on seat 0's tableau, its technology developed in the rules.
    Ptr<VURN::CivilCard> Play(const char* id, int workers = 0) {
        Ptr<VURN::CivilCard> card = Card(id);
        VURN::Civil* civil = card->GetCivil();
        if (civil->IsBuildable()) {
            // The slot is a reference into seat 0's image, so these writes change the rules
            // directly. They come before the card is added, so the tableau meets a technology that
            // is already developed. Cards that are not buildable, such as wonders, skip this.
            VURN::TechSlot& slot = Image().GetSlot(civil->GetTechType(), civil->GetAge());
            slot.civil = civil;
            slot.developed = true;
            slot.workers = workers;
        }
        Area().DoAddCivilCard(card);
        // Play("AGRICULTURE", 1) sets one worker in the slot and makes one token on the card; with
        // 0 workers no token is asked for.
        if (workers > 0)
            Area().CreateYellowTokens(card, workers);
        return card;
    }

    // Declared before the scene and the tableaus, so it is destroyed after them.
    Brask::ResourceManager resources;
    Ptr<VURN::GameScene> scene;
    // CreateComponents is handed raw pointers, so these lists keep the parts of each tableau alive
    // for as long as the world stands.
    std::vector<Ptr<QOR::Component>> cardLayers;
    std::vector<Ptr<QOR::Area>> panels;
    std::vector<Ptr<QOR::Area>> screens;
    std::vector<Ptr<VURN::PlayerArea>> areas;
};

} // namespace TableauTest

#pragma once
// A game scene on the Noop renderer over the shipped card catalogue: seats
// in the four colours with their boards (hands, tableaus, token banks),
// seat 0 this device's, the gesture engine fed with mouse input at surface
// positions, and the session's sent events captured instead of applied.
#include "DialogWorld.h"
#include "MilitaryVisWorld.h"
#include "SceneWorld.h"

#include "BraskCamera2D.h"
#include "BraskGestureEngine.h"
#include "BraskTimerManager.h"
#include "VURNGameEvent.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNTextTables.h"
#include "s3ePointer.h"

#include <string>

namespace MilitaryVisTest {

class CatalogueVisWorld
    : public VURNTest::GameWorld<SceneTest::ScreenGame, SceneTest::SceneSession, VURN::Player> {
public:
    explicit CatalogueVisWorld(int seats = 2) : capture(new CapturingManager()) {
        game = SceneTest::ScreenGame::Headless();
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        Start(new SceneTest::SceneSession(game.get()), VURNTest::NewSessionConfig(300, 1234));
        for (int i = 0; i < seats; ++i)
            Join(new VURN::Player(session.get()), i, true,
                 [i](VURN::Player& seat) { seat.SetPlayerColor(Brask::Color(i + 1)); });
        scene = new VURN::GameScene(false);
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        session->UseScene(scene.get());
        for (auto& seat : players)
            seat->CreateComponents();
        session->SetThisPlayer(players[0].get());
        session->SetEventManager(Brask::Ptr<Brask::BaseEventManager>(capture.get()));
        camera = new Brask::Camera2D(game->GetVirtualScreen());
        scene->GetRootArea()->SetCamera(camera.get());
        engine.init(false);
        engine.SetClock(&DialogTest::Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    ~CatalogueVisWorld() {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        session->SetEventManager(nullptr);
        session->ClearStates();
        for (auto& seat : players)
            seat->SetPlayerArea(nullptr);
        session->UseScene(nullptr);
        ClearUndoLists();
        scene = nullptr;
        Close();
    }

    // Every table's English texts as shipped, in place of the keys.
    void UseShippedTexts() {
        for (const VURN::TextTable& table : VURN::kTextTables) {
            Brask::Ptr<QOR::StringManager> texts = game->GetStringManager(table.name);
            Brask::Ptr<Brask::Config> shipped = VURNTest::YamlTree(
                VURNTest::ReadFile(std::string(TABLES_DIR) + "/" + VURN::FileStemOf(table) + "EN.yaml"));
            ASSERT_TRUE(texts && shipped && shipped->IsMap()) << table.name;
            for (const auto& [key, value] : shipped->AsMap())
                if (value && value->IsScalar())
                    texts->SetText(key.c_str(), value->AsString().c_str());
        }
    }

    VURN::Player& Seat(int i) { return *players[(size_t)i]; }
    VURN::PlayerImage& Image(int i) { return *players[(size_t)i]->GetPlayerImage(); }
    // A card of the catalogue into the seat's military hand, board and rules.
    Brask::Ptr<VURN::MilitaryCard> Deal(int seat, const char* id) {
        VURN::Military* military = VURN::BaseGameEvent::GetMilitaryByID(id);
        EXPECT_NE(military, nullptr) << id;
        Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(military));
        card->SetOwner(&Seat(seat));
        card->SetStatus(VURN::MyCard::CSInHand);
        Seat(seat).GetHandManager()->AddMilitaryCard(card.get());
        Image(seat).AddMilToHand(military, -1);
        return card;
    }
    template <typename Event> std::vector<Event*> Sent() const {
        std::vector<Event*> out;
        for (const auto& event : capture->sent)
            if (auto* e = dynamic_cast<Event*>(event.get()))
                out.push_back(e);
        return out;
    }

    // One frame in the main loop's order: timers, animations, the scene,
    // then the gesture engine.
    void Tick(float ms = 16) {
        DialogTest::gClock += uint64_t(ms);
        game->GetTimerManager().Update(ms);
        Brask::AnimTimeline::updateRunCount();
        scene->update(ms);
        engine.update(ms);
    }
    void Ticks(int count, float ms = 16) {
        for (int i = 0; i < count; ++i)
            Tick(ms);
    }
    // A click at a surface position, then time for it to resolve.
    void Tap(CIwFVec2 at) {
        Button(true, at.x, at.y);
        Tick(50);
        Button(false, at.x, at.y);
        Ticks(20, 50);
    }
    void Tap(QOR::Component& component) { Tap(component.GetWorldPosOfCenter2()); }
    // A dialog's grow animation played out.
    void Settle() { Ticks(50, 20); }

    Brask::Ptr<VURN::GameScene> scene;
    Brask::Ptr<CapturingManager> capture;
    Brask::Ptr<Brask::Camera2D> camera;
    Brask::GestureEngine engine;

private:
    void Button(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
};

} // namespace MilitaryVisTest

#pragma once
// A four-seat board of the test catalogue in age II with the deck overview
// pushed over it: seat 0 (red) is this device's player, the seats' colours
// follow their places, and every card of the dealt decks is in the game.
#include "OverviewWorld.h"

#include "VURNCardsTestWorld.h"

#include "VURNCardListScene.h"
#include "VURNCardShowScene.h"
#include "VURNEventBoard.h"

namespace CardListTest {

// Keeps every event sent instead of passing it on.
class RecordingSession : public VURN::GameSession {
public:
    using VURN::GameSession::GameSession;
    void SendEvent(Brask::Ptr<Brask::BaseEvent> event, const Brask::PlayerID& sender) override {
        sent.push_back(event);
        senders.push_back(sender);
    }
    std::vector<Brask::Ptr<Brask::BaseEvent>> sent;
    std::vector<Brask::PlayerID> senders;
};

class CardListWorld : private OverviewTest::RomDrive,
                      public VURNTest::GameWorld<SceneTest::ScreenGame, RecordingSession, VURN::Player> {
public:
    explicit CardListWorld(int cardSet = 0, int seats = 4) {
        game = SceneTest::ScreenGame::Headless();
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        Start(new RecordingSession(game.get()), VURNTest::NewSessionConfig(300, 1234, nullptr, false));
        session->GetSessionConfig()->cardSet = (uint8_t)cardSet;
        for (int i = 0; i < seats; ++i)
            Join(new VURN::Player(session.get()), i, true,
                 [i](VURN::Player& seat) { seat.SetPlayerColor(Brask::Color(i + 1)); });
        scene = new VURN::GameScene(false);
        for (int age = 0; age < 4; ++age) {
            scene->SetCivilDeck(age, loader->GetCivDeck(age, (short)seats, VURN::GameSession::CS_ORIGINAL, nullptr));
            scene->SetMilitaryDeck(age, loader->GetMilDeck(age, (short)seats, VURN::GameSession::CS_ORIGINAL));
        }
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        for (auto& seat : players)
            seat->CreateComponents();
        session->SetThisPlayer(players[0].get());
        // The loader lists what it deals when it finds the running session.
        const bool listed = !session->GetCivilsInGame().empty();
        for (int age = 0; age < 4 && !listed; ++age) {
            for (const auto& card : scene->GetCivilDeck(age)->GetCards())
                if (auto* civil = dynamic_cast<VURN::CivilCard*>(card.get()))
                    session->AddCivilToGame(civil->GetCivil());
            for (const auto& card : scene->GetMilitaryDeck(age)->GetCards())
                if (auto* military = dynamic_cast<VURN::MilitaryCard*>(card.get()))
                    session->AddMilitaryToGame(military->GetMilitary());
        }
        SetAge(2);
        engine.init(false);
        engine.SetClock(&OverviewTest::Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    ~CardListWorld() {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        if (list)
            game->RemoveScene(list.get(), false);
        list = nullptr;
        for (auto& seat : players)
            seat->SetPlayerArea(nullptr);
        ClearUndoLists();
        scene = nullptr;
        Close();
    }

    VURN::Player& Seat(int i) { return *players[(size_t)i]; }

    void Frame(float ms = 16) {
        OverviewTest::gClock += uint64_t(ms);
        game->GetTimerManager().Update(ms);
        Brask::AnimTimeline::updateRunCount();
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            if (Brask::BaseScene* each = game->GetScene(i); each && !each->IsUpdatePaused())
                each->update(ms);
        engine.update(ms);
    }
    void Button(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
    void Tap(float x, float y) {
        Button(true, x, y);
        Frame(50);
        Button(false, x, y);
        for (int i = 0; i < 20; ++i)
            Frame(50);
    }
    void TapCentreOf(QOR::Component& component) {
        const CIwFVec2 c = component.GetWorldPosOfCenter2();
        Tap(c.x, c.y);
    }

    Brask::GestureEngine engine;
    Brask::Ptr<VURN::GameScene> scene;

    void SetAge(int age) {
        session->SetCurrentAge(age);
        scene->SetActCivilDeck(scene->GetCivilDeck(age));
        scene->SetActMilitaryDeck(scene->GetMilitaryDeck(age));
        session->SetActCivilDeck(scene->GetCivilDeck(age));
        session->SetActMilitaryDeck(scene->GetMilitaryDeck(age));
    }

    // Opens (making it on first use) the overview on a deck index.
    VURN::CardListScene& Open(int deck) {
        if (!list) {
            list = new VURN::CardListScene(scene.get());
            game->AddScene(list.get());
        }
        list->SetSelectedDeck(deck);
        list->SetSceneActive(true);
        Frame(16);
        return *list;
    }

    // A card off the top of a deck (the deck keeps the rest).
    template <typename Card> Brask::Ptr<Card> Take(VURN::Deck* deck) {
        Brask::Ptr<QOR::Card> card = deck->TakeTopCard();
        return Brask::Ptr<Card>(dynamic_cast<Card*>(card.get()));
    }

    // The first pact card off the military decks of ages I to III, with its age.
    Brask::Ptr<VURN::MilitaryCard> TakePact(int& age) {
        for (age = 1; age <= 3; ++age)
            for (VURN::Deck* deck = scene->GetMilitaryDeck(age); deck && deck->GetCardsCount() > 0;) {
                Brask::Ptr<VURN::MilitaryCard> top = Take<VURN::MilitaryCard>(deck);
                if (top && top->GetMilitary()->IsPact())
                    return top;
            }
        return nullptr;
    }

    // The overview's own component showing a definition.
    VURN::MilitaryCard* OverviewCard(const VURN::Military* military) const {
        for (const auto& card : list->GetMilitaryCards())
            if (card->GetMilitary() == military)
                return card.get();
        return nullptr;
    }
    VURN::CivilCard* OverviewCard(const VURN::Civil* civil) const {
        for (const auto& card : list->GetCivilCards())
            if (card->GetCivil() == civil)
                return card.get();
        return nullptr;
    }

    // ---- the events board ----
    VURN::EventBoard& Board() { return *scene->GetEventBoard(); }
    // A military card of the age off its deck, as an event.
    Brask::Ptr<VURN::MilitaryCard> Event(int age) { return Take<VURN::MilitaryCard>(scene->GetMilitaryDeck(age)); }
    // `seat` -1: nobody played it (an age-A event).
    Brask::Ptr<VURN::MilitaryCard> Future(int age, int seat) {
        Brask::Ptr<VURN::MilitaryCard> card = Event(age);
        Board().GetFutureEvents()->AddCardToDeck(card.get(), false);
        Played(card, seat);
        return card;
    }
    Brask::Ptr<VURN::MilitaryCard> Current(int age, int seat) {
        Brask::Ptr<VURN::MilitaryCard> card = Event(age);
        Board().GetCurrentEvents()->AddCardToDeck(card.get(), false);
        Played(card, seat);
        return card;
    }
    Brask::Ptr<VURN::MilitaryCard> Past(int age, int seat) {
        Brask::Ptr<VURN::MilitaryCard> card = Event(age);
        Board().revealedEvents.push_back(card);
        Played(card, seat);
        return card;
    }
    void Played(const Brask::Ptr<VURN::MilitaryCard>& card, int seat) {
        if (seat >= 0)
            Seat(seat).AddToMyMilEventsInPreparedDecks(card);
    }
    // The index of the overview's card of that definition in the show list; -1 when absent.
    int ShownAt(const VURN::MilitaryCard& card) const {
        const auto& shown = list->GetMilitaryShowList();
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i]->GetMilitary() == card.GetMilitary())
                return (int)i;
        return -1;
    }

    Brask::Ptr<VURN::CardListScene> list;
};

} // namespace CardListTest

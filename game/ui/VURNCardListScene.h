#pragma once
// The in-game overview of the decks: a strip of deck slots across the top
// (the events board, the military and civil decks of every age and, with
// the mixed card set, the wonders and leaders), each with a pile of backs
// and the number of cards left, and under it every card of the selected
// deck in a grid with a note of where the card lies in the game. The eye
// button switches the notes on and off. The events board shows the future,
// current and past events with who played them. A tap on a card opens the
// card browser on that card's list. Only what this device may know is
// shown: the own military hand, own discards and events known in advance.
#include "BraskGestureEvent.h"
#include "QORCard.h"
#include "VURNBaseScene.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"

#include <array>
#include <vector>

namespace VURN {

class Button;
class CardShowScene;
class Label;
class Player;

class CardListScene : public BaseScene {
public:
    static const char* const CLASS_NAME; // "CardListScene"

    static constexpr float MARGIN_X = 10;
    static constexpr float MARGIN_Y = 100;
    static constexpr float ICON_WIDTH = 140;
    static constexpr float ICON_HEIGHT = 140;
    static const float widthOneCard;
    static const float heightOneCard;

    // Deck indices: 0-2 the events board, 3-6 military A-III, 7-10 civil A-III,
    // 11 the wonders and leaders of the mixed set.
    static constexpr int kEventsDeck = 0;
    static constexpr int kFirstMilitaryDeck = 3;
    static constexpr int kFirstCivilDeck = 7;
    static constexpr int kWondersLeadersDeck = 11;
    static constexpr int kWondersLeadersCount = 48;
    // The past event whose three revealed cards hang under it in a fan.
    static constexpr const char* kPlanningEvent = "DEVELOPMENT_OF_PLANNING";

    explicit CardListScene(QOR::Scene* parent);
    CardListScene();
    ~CardListScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    // Counts and the selected deck are brought up to date on every opening.
    void Resume() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;
    void SetSceneActive(bool active) override;

    // ---- decks ----
    static int GetDeckIndex(int age, bool civil) { return civil ? age + kFirstCivilDeck : age + kFirstMilitaryDeck; }
    void SetDeck(int age, bool civil) { SetSelectedDeck(GetDeckIndex(age, civil)); }
    void SetSelectedDeck(int index);
    int GetSelectedDeck() const { return selectedDeck; }
    void ShowSelected();
    // The first slot index whose area is the accepter, else -1.
    int IsDeck(Brask::GestureAccepter* accepter) const;
    // The back-picture name of the slot; empty outside 0-10.
    static Brask::String GetDeckNameByIndex(int index);
    int GetSizeOfDeck(int index) const;
    static void SetCardsCount(QOR::Area* deckArea, int count);
    void SetEventsCount();
    void RefreshCounts();
    // Columns of the grid for `count` cards: the fewest, at least 5, with
    // which the rows fit the content height; one row of them all when the
    // content leaves no height for cards.
    int GetCountCardsInRow(int count) const;
    bool IsMixedSet() const;

    // ---- civil cards ----
    void LoadCivilCards(int age);
    void ShowCivilCards(int age);
    void HideCivilCards();
    void ShowWondersAndLeaders();
    void SetCivilCardsPos();
    void FindAndSetPositionCivilCard(Civil* definition, CivilCard::PositionInGame position);
    void ResetCivilCardsPos();
    void SetPositionFutureCivilDeck();

    // ---- military cards ----
    void LoadMilitaryCards(int age);
    void ShowMilitaryCards(int age);
    void HideMilitaryCards();
    void SetMilitaryCardsPos();
    void ClearMilitaryCardsPos();
    Brask::Ptr<MilitaryCard> FindAndSetPositionMilitaryCard(Military* definition, MilitaryCard::PositionInGame p);
    Brask::Ptr<MilitaryCard> FindMilitaryCard(Military* definition, MilitaryCard::PositionInGame p) const;
    Brask::Ptr<MilitaryCard> FindMilCardByOnePosInGame(Military* definition, MilitaryCard::PositionInGame p) const;
    // The first loaded card of the definition that holds every one of the positions.
    Brask::Ptr<MilitaryCard> FindMilCardByPosInGame(Military* definition,
                                                    std::vector<MilitaryCard::PositionInGame>& positions) const;
    // The loaded military cards of that age in load order, each taking taps
    // and with its tooltip registered.
    std::vector<Brask::Ptr<MilitaryCard>> GetMilitaryShowList(int age);
    // Takes the area out of its parent; nothing for null.
    static void RemoveArea(Brask::Ptr<QOR::Area> area);

    // ---- the events board ----
    static void CreateEventsDeck(const std::vector<Brask::Ptr<QOR::Card>>& cards, QOR::Area* holder, int direction);
    void ShowEvents();
    // One band of event cards from the last of the list to the first.
    void ShowEvents(std::vector<Brask::Ptr<MilitaryCard>>& cards, float x0, float y0, bool withPins, bool wrapRows);
    void HideEvents();
    void SetPlayersEventsPositionInGame(Player* player);
    void OrderEvents();
    void OrderCurrentEvents();
    void AddToCurrentEventsByAge(int age);
    void MarkCardsForDevOfPlanning();
    Brask::String GetEventNote(int age) const;
    Brask::Ptr<QOR::Area> GetPlayerEventsArea(int age) const;
    static Player* GetPlayerByPosition(MilitaryCard::PositionInGame position);
    static Brask::String GetFileNameByPositionInGame(MilitaryCard::PositionInGame position);
    // The picture ending of a slice covering `share` of `total` events.
    static Brask::String GetPieEnding(int share, int total);
    static MilitaryCard::PositionInGame GetMyPosition(const Player* player, int kind);

    // ---- for the browser and for tests ----
    CardShowScene* GetCardShowScene() const { return cardShowScene.get(); }
    const std::vector<Brask::Ptr<CivilCard>>& GetCivilCards() const { return civilCards; }
    const std::vector<Brask::Ptr<MilitaryCard>>& GetMilitaryCards() const { return militaryCards; }
    const std::vector<Brask::Ptr<CivilCard>>& GetCivilShowList() const { return civilShowList; }
    const std::vector<Brask::Ptr<MilitaryCard>>& GetMilitaryShowList() const { return militaryShowList; }
    // One entry per card of the military show list: its badge (may be null)
    // and its note (may be empty).
    const std::vector<Brask::Ptr<QOR::Area>>& GetEventPins() const { return eventPins; }
    const std::vector<Brask::String>& GetEventNotes() const { return eventNotes; }
    int GetPastThisCycleCount() const { return (int)orderedEventsPastThisCycle.size(); }
    const std::vector<Brask::Ptr<QOR::Area>>& GetDeckAreas() const { return deckAreas; }
    QOR::Area* GetEventArrow(int i) const { return eventArrows[(size_t)i].get(); }
    Button* GetEyeButton() const { return eyeButton.get(); }
    QOR::Area* GetPanel() const { return panel.get(); }
    QOR::Area* GetFuturePile() const { return futureEventsPile.get(); }
    QOR::Area* GetCurrentPile() const { return currentEventsPile.get(); }
    QOR::Area* GetTutorialFrame() const { return tutorialFrame.get(); }
    MilitaryCard* GetTopEventCard() const { return topEventCard.get(); }
    // The shown events by position: already played this cycle, current and
    // future; null past the end.
    MilitaryCard* GetPastEvent(int i) const { return EventAt(orderedEventsPastThisCycle, i); }
    MilitaryCard* GetCurrentEvent(int i) const { return EventAt(orderedCurrentEvents, i); }
    MilitaryCard* GetFutureEvent(int i) const { return EventAt(orderedFutureEvents, i); }
    bool NotesShown() const;

private:
    static MilitaryCard* EventAt(const std::vector<Brask::Ptr<MilitaryCard>>& events, int i) {
        return i >= 0 && i < (int)events.size() ? events[(size_t)i].get() : nullptr;
    }
    Player* ThisPlayer() const;
    void BuildDeckSlot(int index);
    void BuildEventsSlot(float shift);
    void BuildTutorialFrame();
    void OpenBrowserOnMilitary(MilitaryCard* card);
    void OpenBrowserOnCivil(CivilCard* card);
    void EnsureBrowser();
    void PlaceGrid(const std::vector<QOR::Component*>& cards, int columns, float scale);
    void ShowTutorialFrame(int age);
    void HideTutorialFrame();
    void MarkBoardEvents();
    void AddEventPin(MilitaryCard* card);
    Brask::Ptr<QOR::Area> MakeFullPin(MilitaryCard::PositionInGame position) const;
    float EventsAreaBottom() const;

    Brask::Ptr<CardShowScene> cardShowScene;
    Brask::Ptr<QOR::Area> panel;
    std::vector<Brask::Ptr<QOR::Area>> deckAreas;
    Brask::Ptr<QOR::Area> futureEventsPile;
    Brask::Ptr<QOR::Area> currentEventsPile;
    int selectedDeck = 0;
    std::vector<Brask::Ptr<CivilCard>> civilCards;
    std::vector<Brask::Ptr<MilitaryCard>> militaryCards;
    std::vector<Brask::Ptr<CivilCard>> civilShowList;
    std::vector<Brask::Ptr<MilitaryCard>> militaryShowList;
    std::vector<Brask::Ptr<MilitaryCard>> orderedFutureEvents, orderedCurrentEvents, orderedEventsPastThisCycle,
        orderedEventsPastEarlier, orderedEndingEvents;
    std::vector<Brask::Ptr<MilitaryCard>> futureEvents, currentEvents, eventsPastThisCycle, eventsPastEarlier,
        endingEvents;
    std::array<bool, 4> civilLoaded{};
    std::array<bool, 4> militaryLoaded{};
    std::vector<Brask::String> eventNotes;
    std::vector<Brask::Ptr<QOR::Area>> eventPins;
    std::array<Brask::Ptr<QOR::Area>, 2> eventArrows;
    Brask::Ptr<MilitaryCard> topEventCard;
    Brask::Ptr<Label> topEventLabel;
    Brask::Ptr<Button> eyeButton;
    Brask::Ptr<QOR::Area> tutorialFrame;
    Brask::Ptr<QOR::Area> eventsSlot;
    Brask::Ptr<QOR::Area> eventsCountSlot;
    std::array<Brask::Ptr<QOR::Area>, 9> countSlots;
    std::array<Brask::Ptr<QOR::Area>, 9> stackHolders;
};

} // namespace VURN

#pragma once
// The two event decks: the future events players play onto face down,
// and the current events revealed one at a time. When the current events
// run out the future ones are shifted into them, the lowest age on top.
#include "QORArea.h"
#include "VURNDeck.h"
#include "VURNMilitaryCard.h"

#include <vector>

namespace VURN {

class GameScene;

class EventBoard : public QOR::Area {
public:
    // Builds both decks and the arrow between them on the scene's root.
    explicit EventBoard(GameScene* scene);
    ~EventBoard() override;

    Deck* GetFutureEvents() const { return futureEvents.get(); }
    Deck* GetCurrentEvents() const { return currentEvents.get(); }
    QOR::Area* GetShiftArrow() const { return shiftArrow.get(); }
    // Centres the arrow between the two decks where they stand now.
    void PlaceShiftArrow();

    // Shuffles the future events and moves them onto the current ones,
    // highest age first, each card starting 0.4 s after the one before.
    void DoShiftEvents();

    // Filled by the event evaluation in play order.
    std::vector<Brask::Ptr<MilitaryCard>> newFutureEvents;
    std::vector<Brask::Ptr<MilitaryCard>> shiftedEvents;
    // Every event revealed from the current events, in the order revealed.
    std::vector<Brask::Ptr<MilitaryCard>> revealedEvents;

    // The revealed events since the current events were last refilled, and
    // the ones revealed before, each in the order revealed.
    std::vector<Brask::Ptr<MilitaryCard>> GetPastEventsThisCycle() const;
    std::vector<Brask::Ptr<MilitaryCard>> GetOlderPastEvents() const;
    size_t GetCycleStart() const { return cycleStart; }

    static constexpr float kShiftDelayStep = 0.4f;

private:
    Brask::Ptr<Deck> futureEvents;
    Brask::Ptr<Deck> currentEvents;
    Brask::Ptr<QOR::Area> shiftArrow;
    // Revealed events before this index belong to earlier cycles.
    size_t cycleStart = 0;
};

} // namespace VURN

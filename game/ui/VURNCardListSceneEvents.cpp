// The events board of the deck overview: the two piles of the strip, the
// marking and ordering of every event this device may know of, and the
// view of the future, current and past events with who played them.
#include "VURNCardListScene.h"

#include "VURNButton.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>
#include <cmath>

namespace VURN {

namespace {

using PIG = MilitaryCard::PositionInGame;

GameScene* Board() { return GetVURNScene(); }

EventBoard* Events() {
    GameScene* board = Board();
    return board ? board->GetEventBoard() : nullptr;
}

// Compares object identity, not definitions, so two copies of the same card count as different.
template <typename List> bool Holds(const List& cards, const QOR::Card* card) {
    for (const auto& held : cards)
        if (held.get() == card)
            return true;
    return false;
}

// Returns a copy of the list, empty for a null deck, so callers can loop without a check. The
// qualified call picks the version of GetCards that belongs to the base class.
std::vector<Brask::Ptr<QOR::Card>> DeckCards(Deck* deck) {
    return deck ? deck->QOR::CardDeck::GetCards() : std::vector<Brask::Ptr<QOR::Card>>();
}

Brask::Ptr<QOR::StringManager> GameTexts() {
    Game* game = GetVURNGame();
    return game ? game->GetGTexts() : nullptr;
}

// Anything that is not a military card gets 99, which lies outside the ages 0 to 3 used for real
// cards.
int AgeOf(const QOR::Card* card) {
    const auto* military = dynamic_cast<const MilitaryCard*>(card);
    return military ? military->GetAge() : 99;
}

// The background and all slices get the same size, so slices added at 0, 0 lie exactly on top of
// one another.
Brask::Ptr<QOR::Area> PiePicture(const Brask::String& image) {
    Brask::Ptr<QOR::Area> area(QOR::Area::CreateImage(image.c_str()));
    area->SetName(image);
    area->SetBgType(QOR::Area::BgImage);
    area->SetSize(CardListScene::ICON_WIDTH, CardListScene::ICON_HEIGHT);
    return area;
}

// Moves the first card of `from` showing the definition to the end of `to`.
void MoveByDefinition(std::vector<Brask::Ptr<MilitaryCard>>& from, std::vector<Brask::Ptr<MilitaryCard>>& to,
                      const QOR::Card* boardCard) {
    const auto* military = dynamic_cast<const MilitaryCard*>(boardCard);
    if (!military)
        return;
    // The board's cards and this scene's components are separate objects, so they are matched by
    // definition. With two copies of one definition, each call moves one of them.
    for (auto it = from.begin(); it != from.end(); ++it)
        if ((*it)->GetMilitary() == military->GetMilitary()) {
            // The push comes before the erase, which would drop the entry that the iterator points
            // to. The loop must end here because the erase invalidates the iterator.
            to.push_back(*it);
            from.erase(it);
            return;
        }
}

} // namespace

// ---- the piles -------------------------------------------------------------

void CardListScene::CreateEventsDeck(const std::vector<Brask::Ptr<QOR::Card>>& cards, QOR::Area* holder,
                                     int direction) {
    if (!holder)
        return;
    int n = 0;
    for (const auto& card : cards) {
        ++n;
        const int age = AgeOf(card.get());
        const Brask::String picture = age <= 0 ? Brask::String("Cards/images/ageMilA_small.png")
                                               : Brask::String::Format("Cards/images/ageMil%d_small.png", age);
        Brask::Ptr<QOR::Area> back(QOR::Area::CreateImage(picture.c_str()));
        back->SetBgType(QOR::Area::BgImage);
        back->SetSize(100, 115);
        back->SetPivot(0.5f, 0.5f);
        // The division is on whole numbers, so the pile rises by one unit for every second card:
        // card 1 is at 0, cards 2 and 3 at 1, cards 4 and 5 at 2. The direction, 1 or -1, moves
        // the pile 30 units to either side of the middle.
        holder->Add(back, holder->GetWidth() / 2 + float(direction * 30), holder->GetHeight() / 2 - float(n / 2) - 15);
    }
}

void CardListScene::SetEventsCount() {
    if (deckAreas.empty() || !futureEventsPile || !currentEventsPile)
        return;
    // The piles are rebuilt from nothing on each call; without this the new backs would be stacked
    // on the old ones.
    futureEventsPile->RemoveAllChildren();
    currentEventsPile->RemoveAllChildren();
    if (EventBoard* events = Events()) {
        CreateEventsDeck(DeckCards(events->GetFutureEvents()), futureEventsPile.get(), 1);
        CreateEventsDeck(DeckCards(events->GetCurrentEvents()), currentEventsPile.get(), -1);
    }
    QOR::Area* area = deckAreas[0].get();
    // The loop runs over a copy because RemoveFromParent changes the area's own list of children.
    // It clears every label in the area, and so the two counts of the previous call.
    const std::vector<Brask::Ptr<QOR::Component>> children(area->GetChildren().begin(), area->GetChildren().end());
    for (const auto& child : children)
        if (child->Is(QOR::BMLabel::CLASS_NAME))
            child->RemoveFromParent();
    // k = 0 is the future count and k = 1 the current one. In an area 200 wide they are centred at
    // 60 and 140.
    for (int k = 0; k < 2; ++k) {
        Brask::Ptr<Label> label(new Label(Brask::String::Format("%d", GetSizeOfDeck(k)).c_str(),
                                          area->GetWidth() / 2 - 40 + 80 * float(k), area->GetHeight(),
                                          Label::STYLE_BASIC, 80, 80));
        label->SetName(k == 0 ? "future_count" : "current_count");
        label->SetPivot(0.5f, 0.5f);
        area->Add(label);
    }
}

// ---- marking and ordering ----------------------------------------------------

void CardListScene::MarkCardsForDevOfPlanning() {
    GameScene* board = Board();
    Deck* deck = board ? board->GetMilitaryDeck(0) : nullptr;
    if (!deck)
        return;
    // Marks up to three cards from index 0 of the deck, or fewer when the deck is shorter.
    for (int i = 0; i < 3 && i < deck->GetCardsCount(); ++i)
        if (auto* card = dynamic_cast<MilitaryCard*>(deck->GetCardOnIndex(i).get()))
            FindAndSetPositionMilitaryCard(card->GetMilitary(), MilitaryCard::PIGRevealedByPlanning);
}

void CardListScene::MarkBoardEvents() {
    // All five lists are emptied, including endingEvents, which is filled later by
    // SetPlayersEventsPositionInGame. This happens before the board is checked, so without a board
    // the lists are left empty.
    for (auto* list : {&futureEvents, &currentEvents, &eventsPastThisCycle, &eventsPastEarlier, &endingEvents})
        list->clear();
    EventBoard* events = Events();
    if (!events)
        return;
    struct Source {
        std::vector<Brask::Ptr<QOR::Card>> cards;
        PIG mark;
        std::vector<Brask::Ptr<MilitaryCard>>* list;
        bool past;
    };
    // A list of pointers to MilitaryCard does not convert to a list of pointers to Card by itself,
    // so it is copied element by element to fit the table below.
    auto asCards = [](const std::vector<Brask::Ptr<MilitaryCard>>& list) {
        return std::vector<Brask::Ptr<QOR::Card>>(list.begin(), list.end());
    };
    const Source sources[] = {
        {DeckCards(events->GetCurrentEvents()), MilitaryCard::PIGEventCurrent, &currentEvents, false},
        {DeckCards(events->GetFutureEvents()), MilitaryCard::PIGEventFuture, &futureEvents, false},
        {asCards(events->GetPastEventsThisCycle()), MilitaryCard::PIGEventPast, &eventsPastThisCycle, true},
        {asCards(events->GetOlderPastEvents()), MilitaryCard::PIGEventPast, &eventsPastEarlier, true},
    };
    for (const Source& source : sources)
        for (const auto& held : source.cards) {
            auto* card = dynamic_cast<MilitaryCard*>(held.get());
            if (!card)
                continue;
            // The leader mark is carried over for events of every age, which is why it stands
            // before the age test.
            if (card->IsLeaderMarkShown())
                FindAndSetPositionMilitaryCard(card->GetMilitary(), MilitaryCard::PIGLeaderMark);
            // Just the age-0 events are listed here. Later ages come in through
            // SetPlayersEventsPositionInGame, from the lists of the players who prepared them;
            // taking them here as well could list an event twice.
            if (card->GetAge() != 0)
                continue;
            if (Brask::Ptr<MilitaryCard> marked = FindAndSetPositionMilitaryCard(card->GetMilitary(), source.mark))
                source.list->push_back(marked);
            // The top of the military deck is marked as revealed only once the planning event lies
            // among the past ones.
            if (source.past && card->GetIdentifier() == kPlanningEvent)
                MarkCardsForDevOfPlanning();
        }
}

void CardListScene::SetPlayersEventsPositionInGame(Player* player) {
    if (!player)
        return;
    // The position that says who prepared the event: the player's colour plus 8.
    const PIG e = GetMyPosition(player, 2);
    EventBoard* events = Events();
    GameSession* session = GetVURNGameSession();
    // The piles are fetched once, ahead of the loop, and serve as lookup tables for all of the
    // player's cards.
    const auto future = events ? DeckCards(events->GetFutureEvents()) : std::vector<Brask::Ptr<QOR::Card>>();
    const auto current = events ? DeckCards(events->GetCurrentEvents()) : std::vector<Brask::Ptr<QOR::Card>>();
    const auto pastThisCycle = events ? events->GetPastEventsThisCycle() : std::vector<Brask::Ptr<MilitaryCard>>();
    const auto pastEarlier = events ? events->GetOlderPastEvents() : std::vector<Brask::Ptr<MilitaryCard>>();
    for (const auto& card : player->GetMyMilEventsInPreparedDecks()) {
        PIG second;
        std::vector<Brask::Ptr<MilitaryCard>>* list;
        // The tests go by object identity and the first pile that holds the card decides both its
        // second mark and its list. A card found in none of them is skipped without any mark.
        if (Holds(future, card.get())) {
            second = MilitaryCard::PIGEventFuture;
            list = &futureEvents;
        } else if (Holds(current, card.get())) {
            second = MilitaryCard::PIGEventCurrent;
            list = &currentEvents;
        } else if (Holds(pastThisCycle, card.get())) {
            second = MilitaryCard::PIGEventPast;
            list = &eventsPastThisCycle;
        } else if (Holds(pastEarlier, card.get())) {
            second = MilitaryCard::PIGEventPast;
            list = &eventsPastEarlier;
        } else if (session && Holds(session->GetFinalEvents(), card.get())) {
            second = MilitaryCard::PIGEventPast;
            list = &endingEvents;
        } else {
            continue;
        }
        // Both marks go on the same copy: who prepared the event and where it is now. If no copy
        // can take the first mark, the event gets neither and is not listed.
        if (Brask::Ptr<MilitaryCard> marked = FindAndSetPositionMilitaryCard(card->GetMilitary(), e)) {
            marked->AddPositionInGame(second);
            list->push_back(marked);
        }
    }
}

void CardListScene::AddToCurrentEventsByAge(int age) {
    // Without a colour this is -1, and the pass for the player's own cards is skipped.
    const int c = (int)GetMyPosition(ThisPlayer(), 2);
    auto add = [&](bool ownOnly) {
        for (const auto& card : currentEvents) {
            if (card->GetAge() != age || !card->HasPositionInGame(MilitaryCard::PIGEventCurrent))
                continue;
            if (ownOnly && !card->HasPositionInGame(PIG(c)))
                continue;
            if (!Holds(orderedCurrentEvents, card.get()))
                orderedCurrentEvents.push_back(card);
        }
    };
    if (c > 0)
        add(true);
    // The second pass takes every event of the age, and the Holds test drops those already added.
    // If another player's X comes before this player's Y in currentEvents, the result is Y, X.
    add(false);
}

// The result runs by age, with this player's own events first within each age. It is not the order
// of the pile, unlike the lists that OrderEvents builds.
void CardListScene::OrderCurrentEvents() {
    orderedCurrentEvents.clear();
    for (int age = 0; age < 4; ++age)
        AddToCurrentEventsByAge(age);
}

// Cards are moved, not copied, into the order of the board. A second run without fresh marking
// would therefore find the source lists drained and leave these ordered lists empty, so this
// belongs after MarkBoardEvents and SetPlayersEventsPositionInGame. An entry without a match on
// the board stays behind in its source list and is not drawn by ShowEvents.
void CardListScene::OrderEvents() {
    for (auto* list : {&orderedFutureEvents, &orderedEventsPastThisCycle, &orderedEventsPastEarlier,
                       &orderedEndingEvents})
        list->clear();
    // The current events are copied instead, so currentEvents keeps its contents.
    OrderCurrentEvents();
    EventBoard* events = Events();
    GameSession* session = GetVURNGameSession();
    if (events) {
        for (const auto& card : DeckCards(events->GetFutureEvents()))
            MoveByDefinition(futureEvents, orderedFutureEvents, card.get());
        for (const auto& card : events->GetPastEventsThisCycle())
            MoveByDefinition(eventsPastThisCycle, orderedEventsPastThisCycle, card.get());
        for (const auto& card : events->GetOlderPastEvents())
            MoveByDefinition(eventsPastEarlier, orderedEventsPastEarlier, card.get());
    }
    if (session)
        for (const auto& card : session->GetFinalEvents())
            MoveByDefinition(endingEvents, orderedEndingEvents, card.get());
}

// ---- positions and pictures ------------------------------------------------------

MilitaryCard::PositionInGame CardListScene::GetMyPosition(const Player* player, int kind) {
    const int c = player ? (int)player->GetPlayerColor() : 0;
    if (c < 1 || c > 4)
        return PIG(-1);
    // Each kind has its own block of four. Colour 3 gives 3 for the hand, 7 for the table (kind 1)
    // and 11 for a prepared event (kind 2).
    return PIG(kind == 2 ? c + 8 : kind == 1 ? c + 4 : c);
}

Player* CardListScene::GetPlayerByPosition(MilitaryCard::PositionInGame position) {
    const int p = (int)position;
    // The inverse of GetMyPosition for all three blocks: 3, 7 and 11 each lead back to colour 3.
    // Values outside 1 to 12 name no player and give null.
    const int c = p >= 1 && p <= 12 ? ((p - 1) % 4) + 1 : 0;
    GameSession* session = GetVURNGameSession();
    if (!session || c == 0)
        return nullptr;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers())
        if ((int)player->GetPlayerColor() == c)
            return player.get();
    return nullptr;
}

Brask::String CardListScene::GetFileNameByPositionInGame(MilitaryCard::PositionInGame position) {
    static const char* const prefixes[4] = {"r_", "b_", "g_", "y_"};
    const int p = (int)position;
    Brask::String name("GameScene/pie/");
    // Only the event positions 9 to 12 have a prefix, so 11 gives "GameScene/pie/g_". For any
    // other position just the folder is returned. The caller appends the ending.
    if (p >= 9 && p <= 12)
        name.Append(prefixes[p - 9]);
    return name;
}

Brask::String CardListScene::GetPieEnding(int share, int total) {
    // A share as large as the whole, or a whole of one or less, is the full circle.
    if (share >= total || total <= 1)
        return "1-1.png";
    if (total <= 6) {
        // The reduced forms for the halves and thirds of four and six.
        if ((total == 4 && share == 2) || (total == 6 && share == 3))
            return "1-2.png";
        if (total == 6 && share == 2)
            return "1-3.png";
        if (total == 6 && share == 4)
            return "2-3.png";
        // Fractions that cannot be reduced go straight into the name, so 2 of 5 is "2-5.png".
        return Brask::String::Format("%d-%d.png", share, total);
    }
    // More than six: the nearest share that has a picture.
    static const int drawn[][2] = {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 4}, {1, 5},
                                   {2, 5}, {3, 5}, {4, 5}, {1, 6}, {5, 6}};
    const float wanted = float(share) / float(total);
    const int* best = drawn[0];
    // For 2 of 7, about 0.286, the distance to 1/4 is 0.036 and to 1/3 it is 0.048, so "1-4.png"
    // is chosen. The strict comparison keeps the earlier entry on a tie.
    for (const auto& pair : drawn)
        if (std::fabs(float(pair[0]) / float(pair[1]) - wanted) < std::fabs(float(best[0]) / float(best[1]) - wanted))
            best = pair;
    return Brask::String::Format("%d-%d.png", best[0], best[1]);
}

Brask::Ptr<QOR::Area> CardListScene::MakeFullPin(MilitaryCard::PositionInGame position) const {
    Brask::Ptr<QOR::Area> pin = PiePicture("GameScene/pie/bg.png");
    Brask::String slice = GetFileNameByPositionInGame(position);
    slice.Append("1-1.png");
    pin->Add(PiePicture(slice), 0, 0);
    return pin;
}

Brask::Ptr<QOR::Area> CardListScene::GetPlayerEventsArea(int age) const {
    if (age == 0)
        return nullptr;
    GameSession* session = GetVURNGameSession();
    if (!session)
        return nullptr;
    Player* me = ThisPlayer();
    const PIG mine = GetMyPosition(me, 2);
    // Counts over the current events and those past in this cycle together. Future and older past
    // events play no part in the shares.
    auto ofAge = [&](auto&& count) {
        int n = 0;
        for (const auto* list : {&orderedCurrentEvents, &orderedEventsPastThisCycle})
            for (const auto& card : *list)
                if (card->GetAge() == age && count(*card))
                    ++n;
        return n;
    };
    // S is the whole of the pie: the events of this age that name a player, less this player's
    // own.
    const int S = ofAge([&](const MilitaryCard& card) {
        return card.HasPlayerEventPosition() && !(mine >= 0 && card.HasPositionInGame(mine));
    });
    Brask::Ptr<QOR::Area> pin;
    int T = 0;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        if (player == me)
            continue;
        const PIG position = GetMyPosition(player.get(), 2);
        if (position < 0)
            continue;
        const int n = ofAge([&](const MilitaryCard& card) { return card.HasPositionInGame(position); });
        // The background is made with the first player who has a share. If nobody has one, the
        // result stays null and AddEventPin shows no pin.
        if (n < 1)
            continue;
        if (!pin)
            pin = PiePicture("GameScene/pie/bg.png");
        Brask::String slice = GetFileNameByPositionInGame(position);
        // The slices overlap: the first player gets the full circle, and each later one covers
        // what is still to be shared out. With shares of 1, 2 and 3, S is 6 and the pictures are
        // 1-1, 5-6 and 1-2, which leaves 1/6, 2/6 and 3/6 visible. T must therefore grow only
        // after the slice is chosen.
        slice.Append(T == 0 ? Brask::String("1-1.png") : GetPieEnding(S - T, S));
        pin->Add(PiePicture(slice), 0, 0);
        T += n;
    }
    return pin;
}

Brask::String CardListScene::GetEventNote(int age) const {
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<QOR::StringManager> texts = GameTexts();
    if (age == 0 || !session || !texts)
        return Brask::String();
    Player* me = ThisPlayer();
    Brask::StringManager::PlayerList players;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        if (player == me)
            continue;
        const PIG position = GetMyPosition(player.get(), 2);
        bool counted = false;
        // The same two lists and the same test as in GetPlayerEventsArea, so the note names the
        // players who have a slice in the pie. Keep the two in step.
        for (const auto* list : {&orderedCurrentEvents, &orderedEventsPastThisCycle})
            for (const auto& card : *list)
                counted = counted || (position >= 0 && card->GetAge() == age && card->HasPositionInGame(position));
        if (counted)
            players.push_back(Brask::Ptr<Brask::BraskPlayerI>(player));
    }
    Brask::String note;
    // One player and several use different messages. With none, the note stays empty.
    if (players.size() == 1)
        note = texts->Msg("note-by-player", (const Brask::BraskPlayerI*)players[0].get());
    else if (players.size() > 1)
        note = texts->Msg("note-by-players", (const Brask::StringManager::PlayerList&)players);
    Player::DarkenPlayerColors(note);
    return note;
}

// ---- the view ----------------------------------------------------------------

void CardListScene::HideEvents() {
    // The top card and its label are only made invisible, so ShowEvents can use them again; arrows
    // and pins are detached. The event cards themselves are not touched here, because
    // HideMilitaryCards takes care of them.
    if (topEventCard)
        topEventCard->SetVisible(false);
    if (topEventLabel)
        topEventLabel->SetVisible(false);
    for (auto& arrow : eventArrows)
        if (arrow)
            arrow->RemoveFromParent();
    for (auto& pin : eventPins)
        if (pin)
            pin->RemoveFromParent();
    if (eyeButton)
        eyeButton->SetVisible(true);
}

void CardListScene::AddEventPin(MilitaryCard* card) {
    const PIG mine = GetMyPosition(ThisPlayer(), 2);
    const bool own = mine >= 0 && card->HasPositionInGame(mine);
    // The device shows a name outright when the event is this player's own, still in the future
    // pile, or known through the leader. Any other event gets the pie of all players who might
    // have prepared it.
    const bool anonymous =
        !own && !card->HasPositionInGame(MilitaryCard::PIGEventFuture) && !card->HasPositionInGame(MilitaryCard::PIGKnownByLeader);
    Brask::Ptr<QOR::Area> pin;
    Brask::String note(".");
    if (anonymous) {
        pin = GetPlayerEventsArea(card->GetAge());
        note = GetEventNote(card->GetAge());
    } else {
        // An event that names no player gets no badge and no lookup.
        const std::vector<PIG> players = card->GetPlayersEventPositionInGame();
        Brask::Ptr<QOR::StringManager> texts = GameTexts();
        if (!players.empty()) {
            pin = MakeFullPin(players.front());
            if (texts && card->HasPositionInGame(MilitaryCard::PIGKnownByLeader)) {
                if (Player* player = GetPlayerByPosition(players.front()))
                    note = texts->Msg("note-by-player-known-kalvirandus", (const Brask::BraskPlayerI*)player);
            } else if (texts) {
                for (PIG position : players)
                    if (Player* player = GetPlayerByPosition(position))
                        note = texts->Msg("note-by-player", (const Brask::BraskPlayerI*)player);
            }
        }
    }
    if (!pin) {
        // An empty pair is stored even without a pin, so that eventPins and eventNotes keep the
        // same length. As the lists with pins are drawn first, their entries also line up with
        // those of militaryShowList.
        eventPins.push_back(nullptr);
        eventNotes.push_back(Brask::String());
        return;
    }
    // The pin is made half as wide as the card appears. A card 200 wide at scale 0.5 shows 100, so
    // a pin 80 wide is scaled by 100 / 2 / 80 = 0.625 to 50.
    const float shown = card->GetWidth() * card->GetScaleX();
    const float scale = shown / 2 / pin->GetWidth();
    pin->SetScaleXY(scale, scale);
    pin->SetPivot(0.5f, 0.5f);
    // Worked out from the pivot, so the caller must have placed and scaled the card already. With
    // the pivot at the centre, x = 300 and a shown width of 100, the left edge is 250 and the pin
    // is centred at 300, with its upper edge on the card's lower one.
    const float left = card->GetX() - card->GetPivot().x * shown;
    const float bottom = card->GetY() + (1 - card->GetPivot().y) * card->GetHeight() * card->GetScaleY();
    pin->SetPosition(left + shown / 2, bottom + pin->GetHeight() * scale / 2);
    contentArea->Add(pin);
    Player::DarkenPlayerColors(note);
    eventPins.push_back(pin);
    eventNotes.push_back(note);
}

void CardListScene::ShowEvents(std::vector<Brask::Ptr<MilitaryCard>>& cards, float x0, float y0, bool withPins,
                               bool wrapRows) {
    if (cards.empty())
        return;
    GameSession* session = GetVURNGameSession();
    const float W = contentArea->GetWidth(), H = contentArea->GetHeight();
    const int resigned = session ? (int)session->GetResignedPlayers().size() : 0;
    // The number of columns before a wrapping list starts a new row. With a player count of 3 and
    // 1 resigned, that is 6.
    const int v = (session ? session->GetPlayersCount() : 0) + resigned + 2;
    // The scale at which fifteen cards fit side by side between the margins.
    const float u = (W - 2 * MARGIN_X) / 15 / widthOneCard;
    const float B = EventsAreaBottom();
    const PIG Q = GetMyPosition(ThisPlayer(), 2);
    // G is the column and R the row, both counted from 1, and X is the offset of the current block
    // of rows.
    int G = 1, R = 1;
    float X = 0;
    // Drawn from the back of the list, so its last card stands leftmost, and militaryShowList
    // receives the cards in that reversed order too.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        MilitaryCard* card = it->get();
        card->ShowPositionsInGame(false);
        if (card->HasPositionInGame(MilitaryCard::PIGLeaderMark))
            card->SetLeaderMarkShown(true);
        card->SetSmall();
        const float rowY = MARGIN_Y + B - u * heightOneCard / 2 + y0;
        // The revealed cards are set below the planning event in the same column, at three, two
        // and one steps of s. The step is a tenth of the card's height where rows wrap and half of
        // it in a single row. They are added before the event card and use G and R before these
        // move on.
        if (card->HasPositionInGame(MilitaryCard::PIGEventPast) && card->GetIdentifier() == kPlanningEvent) {
            const float s = wrapRows ? u * heightOneCard / 10 : u * heightOneCard / 2;
            float M = 3 * s;
            for (const auto& revealed : militaryCards) {
                if (!revealed->HasPositionInGame(MilitaryCard::PIGRevealedByPlanning))
                    continue;
                revealed->SetSmall();
                revealed->SetPivot(0.5f, 0.5f);
                revealed->SetScaleXY(u, u);
                revealed->SetPosition(X + MARGIN_X + x0 + u * widthOneCard * float(G),
                                      M + rowY + u * heightOneCard * float(R));
                revealed->AcceptTap(false);
                revealed->RemoveFromParent();
                contentArea->Add(revealed);
                M -= s;
            }
        }
        card->SetPivot(0.5f, 0.5f);
        card->SetPosition(X + MARGIN_X + x0 + u * widthOneCard * float(G), rowY + u * heightOneCard * float(R));
        card->SetScaleXY(u, u);
        card->AcceptTap(false);
        if (wrapRows && G >= v) {
            G = 1;
            ++R;
            const float ownStep = card->GetHeight() + 2;
            // R already stands for the next row here. If the centre of that row would fall below
            // the lower margin, the next card starts a new block instead, v cards and 50 units
            // further right: with 6 columns of 60 that is 410.
            if (MARGIN_Y + B - u * ownStep / 2 + y0 + u * ownStep * float(R) > H - MARGIN_Y) {
                // A new block to the right of the last one.
                R = 1;
                X += u * widthOneCard * float(v) + 50;
            }
        } else {
            ++G;
        }
        card->HidePositionInGame();
        // The face shows to a player with a colour when the event is their own or already past;
        // otherwise the card lies face down. A card known through the leader is turned up
        // afterwards, whatever this test gave.
        const bool known = Q >= 0 && (card->HasPositionInGame(Q) || card->HasPositionInGame(MilitaryCard::PIGEventPast));
        card->SetFacing(known ? QOR::Card::FACE_UP : QOR::Card::FACE_DOWN);
        if (card->HasPositionInGame(MilitaryCard::PIGKnownByLeader))
            card->SetFacing(QOR::Card::FACE_UP);
        card->RemoveFromParent();
        contentArea->Add(card);
        if (withPins)
            AddEventPin(card);
        militaryShowList.push_back(*it);
    }
}

void CardListScene::ShowEvents() {
    HideCivilCards();
    HideMilitaryCards();
    HideTutorialFrame();
    // Every age up to the current one is loaded before SetMilitaryCardsPos, since only existing
    // components can be marked. The clamp keeps the age within 0 to 3, and without a session just
    // age 0 is loaded.
    for (int age = 0; age <= std::clamp(GetVURNGameSession() ? (int)GetVURNGameSession()->GetCurrentAge() : 0, 0, 3);
         ++age)
        LoadMilitaryCards(age);
    militaryShowList.clear();
    // This also fills the ordered lists, so it must come before their sizes are read below.
    SetMilitaryCardsPos();
    if (eyeButton)
        eyeButton->SetVisible(false);
    for (auto& pin : eventPins)
        if (pin)
            pin->RemoveFromParent();
    // Pins and notes are emptied together, because AddEventPin adds to both in step.
    eventPins.clear();
    eventNotes.clear();
    const float W = contentArea->GetWidth(), H = contentArea->GetHeight();
    const float g = W / 15 / widthOneCard;
    // One column of this layout, a fifteenth of the content width: 100 units for a width of 1500.
    const float l = widthOneCard * g;
    const float nF = (float)orderedFutureEvents.size(), nC = (float)orderedCurrentEvents.size();
    const float B = EventsAreaBottom();
    auto placeArrow = [&](QOR::Area* arrow, float x) {
        if (!arrow)
            return;
        // The lower bound of 1 keeps the division below from dividing by zero when the arrow has
        // no width.
        const float width = std::max(1.0f, arrow->GetWidth());
        arrow->SetScaleXY(l / width, l / width);
        arrow->SetPosition(x, MARGIN_Y + B + l / 2);
        arrow->SetVisible(true);
        arrow->RemoveFromParent();
        contentArea->Add(arrow);
    };
    // From left to right: future events, arrow, current events, arrow, events past in this cycle.
    // With 3 future and 2 current events and l = 100, the arrows stand 400 and 700 past the
    // margin, and the lists after them start from those same offsets. Older past events go two
    // card heights lower, without pins.
    if (orderedEndingEvents.empty()) {
        ShowEvents(orderedFutureEvents, 0, 0, true, true);
        placeArrow(eventArrows[0].get(), MARGIN_X + (nF + 1) * l);
        ShowEvents(orderedCurrentEvents, l * (nF + 1), 0, true, true);
        placeArrow(eventArrows[1].get(), MARGIN_X + (nF + nC + 2) * l);
        ShowEvents(orderedEventsPastThisCycle, l * (nF + nC + 2), 0, true, false);
        ShowEvents(orderedEventsPastEarlier, 0, 2 * g * heightOneCard, false, true);
    } else {
        // Once there are final events, the piles and arrows give way to two groups: the final
        // events in a single row, and the older past ones below it, at 3.2 card heights in place
        // of 2.
        for (auto& arrow : eventArrows)
            if (arrow)
                arrow->RemoveFromParent();
        ShowEvents(orderedEndingEvents, 0, 2 * g * heightOneCard, false, false);
        ShowEvents(orderedEventsPastEarlier, 0, 1.6f * 2 * g * heightOneCard, false, true);
    }
    // A leader may let this player see the next current event.
    Player* me = ThisPlayer();
    EventBoard* events = Events();
    PlayerImage* image = me ? me->GetPlayerImage() : nullptr;
    Brask::Ptr<MyCard> top = events && events->GetCurrentEvents() ? events->GetCurrentEvents()->GetTopCard() : nullptr;
    auto* topCard = dynamic_cast<MilitaryCard*>(top.get());
    if (!image || !image->savetteEventKnown || !topCard)
        return;
    // The large card is a component of its own, as the one in militaryCards already has its place
    // on the board. It is rebuilt only when the top event shows another definition; otherwise the
    // present one is made visible again below.
    if (!topEventCard || topEventCard->GetMilitary() != topCard->GetMilitary()) {
        if (topEventCard)
            topEventCard->RemoveFromParent();
        topEventCard = new MilitaryCard(topCard->GetMilitary());
        topEventCard->SetBig();
        Game* game = GetVURNGame();
        const float scale = game && game->GetRawUIScaling() < 0.89f ? 1.07f : 1.3f;
        topEventCard->SetScaleXY(scale, scale);
        topEventCard->SetFacing(QOR::Card::FACE_UP);
        // Leaves 50 units to the right and bottom edges. The scaled size counts: a card 300 wide
        // at 1.3 takes 390, so x is W - 440.
        topEventCard->SetPosition(W - topEventCard->GetWidth() * scale - 50, H - topEventCard->GetHeight() * scale - 50);
        contentArea->Add(topEventCard);
    }
    // Made once and then reused. Its place and width come from the large card, which therefore has
    // to exist first.
    if (!topEventLabel) {
        Brask::Ptr<QOR::StringManager> texts = GameTexts();
        const float scale = topEventCard->GetScaleX();
        topEventLabel = new Label(texts ? texts->Msg("ab-leader-savette").c_str() : "", topEventCard->GetX(),
                                  topEventCard->GetY() - 150, Label::STYLE_BASIC, topEventCard->GetWidth() * scale, 150);
        contentArea->Add(topEventLabel);
    }
    topEventCard->SetVisible(true);
    topEventLabel->SetVisible(true);
}

} // namespace VURN

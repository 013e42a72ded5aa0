// The game scene's decks: putting them on the board, the change of age,
// the military reshuffle, spreading wonders, and revealing events.
#include "VURNGameScene.h"

#include "BraskResourceManager.h"
#include "VURNCivilCard.h"
#include "VURNEndOfAgeDialog.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNConcludedPact.h"
#include "VURNGraphStats.h"
#include "VURNMilitary.h"
#include "VURNRulesText.h"
#include "VURNShowInfoDialogState.h"
#include "VURNStrings.h"
#include "VURNTransaction.h"
#include "s3eDebug.h"

#include <cmath>

namespace VURN {

namespace {

// The age the game enters when the deck of the last age runs out.
constexpr int kEndOfLastAge = 4;

// The cast gives null for a null card and for a card that is not a CivilCard, so both count as no
// wonder, as does a civil card without its rules data.
bool IsWonderCard(const QOR::Card* card) {
    const auto* civil = dynamic_cast<const CivilCard*>(card);
    return civil && civil->GetCivil() && civil->GetCivil()->IsWonder();
}

// File names are stem, age and extension: age 2 loads Atlases/civil2.pack with Atlases/civil2.jpg,
// then military2 and buildings2 with .png images. The JPEG carries no alpha, so only the PNG
// atlases are marked premultiplied.
void LoadAgeAtlases(int age) {
    struct Stem {
        const char* stem;
        const char* image;
        bool premultiplied;
    };
    static constexpr Stem kStems[] = {
        {"Atlases/civil", ".jpg", false}, {"Atlases/military", ".png", true}, {"Atlases/buildings", ".png", true}};
    for (const Stem& stem : kStems) {
        char pack[64];
        char image[64];
        snprintf(pack, sizeof pack, "%s%d.pack", stem.stem, age);
        snprintf(image, sizeof image, "%s%d%s", stem.stem, age, stem.image);
        GameScene::LoadBoardAtlas(pack, image, stem.premultiplied);
    }
}

// COLOSSUS_2 gives its draw at the start of age III as well from this rules version on.
constexpr int kColossusAgeThreeVersion = 286;

// A card of `cardAge` is two ages back when the game enters `newAge`.
bool IsTwoAgesBack(int cardAge, int newAge) { return cardAge + 1 < newAge; }

const Brask::BraskPlayerI* PlayerArg(const Player* seat) { return seat; }

// A card name in its colour, escaped before it joins the line's markup.
Brask::String EscapedName(const Brask::String& name, const char* colour) {
    return Brask::String::Format("<div color='%s'>%s</div>", colour, Brask::String::escapeHTML(name.c_str()).c_str());
}

// The card must not be null; the callers test it before they ask for the name.
Brask::String CardName(const Civil* civil) { return EscapedName(civil->GetName(), civil->GetMsgColor()); }

// One level deeper than the lines around it.
void LogDeeper(GameSession* session, const Brask::String& line) {
    session->Indent();
    session->AddLogEntry(line);
    session->UnIndent();
}

// A negative b means that the entry has one number only, while 0 is a real second value. The
// player is set before the item is added, because it applies to the next item. The change of age
// itself passes a null seat, as it belongs to no player.
void AddStat(GameSession* session, Player* seat, const char* code, int a, int b = -1) {
    GameStats* stats = session ? session->GetStats() : nullptr;
    if (!stats)
        return;
    stats->SetPlayerForNext(seat);
    stats->AddItem(b < 0 ? stats->Get(code, a) : stats->Get(code, a, b));
}

} // namespace

Deck* GameScene::GetOnScreenDeck(DeckType kind) const {
    auto found = onScreenDecks.find(kind);
    return found != onScreenDecks.end() ? found->second.get() : nullptr;
}

// Null for the deck of wonders and leaders, which is put on the board without a counter.
QOR::AnimNumLabel* GameScene::GetDeckCountLabel(DeckType kind) const {
    auto found = deckCountLabels.find(kind);
    return found != deckCountLabels.end() ? found->second.get() : nullptr;
}

// The deck is hung inside a tilted picture of an empty pile, and that picture is what stands on
// the board: the deck stays at 0, 0 within it, and position, angle and scale belong to the
// picture. The change of age calls this again with the new deck of the same kind, which then
// replaces the old one in onScreenDecks.
void GameScene::PrepareOnScreenCardDeck(Deck* deck, DeckType kind) {
    if (!deck || !rootArea || !cardRow)
        return;
    const float u = GetUIScaling();
    // A hidden civil deck waits off the right edge of the screen.
    const float x = kind == DT_CIVIL && !civilDeckVisible ? 2500 : GetDeckHomeX(kind);
    // The row's height counts at its drawn scale: a row at y 100, 300 high and scaled by 0.5, ends
    // at 250. The offsets 78, 16 and 128 below are repeated in PlaceOnScreenDecks and have to
    // change together with it.
    const float rowBottom = cardRow->GetY() + cardRow->GetHeight() * cardRow->GetScaleY();

    Brask::Ptr<QOR::Area> picture(new QOR::Area("GameScene/empty_deck.png", QOR::Area::BgImage));
    deck->SetVisible(true);
    picture->SetPivot(0.5f, 0.5f);
    picture->SetPosition(x, rowBottom + 78 * u);
    picture->SetSize(120, 120);
    picture->SetAngle(0.12566371f);
    picture->SetAngleXY(0.31415927f, 0);
    picture->Add(Brask::Ptr<QOR::Component>(deck));
    picture->SetDrawLayer(2);
    picture->SetAnimLayer(2);
    picture->SetScaleXY(u, u);

    deck->SetPosition(0, 0);
    deck->SetSize(120, 120);
    const bool events = kind == DT_CURRENT_EVENTS || kind == DT_FUTURE_EVENTS;
    // Event piles are stepped five times as far per card as the others, on both axes. The steps
    // are set before ArrangeCards lays the cards out.
    deck->horizontalStep = events ? -0.75f : -0.15f;
    deck->verticalStep = events ? 2.0f : 0.4f;
    deck->ArrangeCards();
    deck->SetDrawLayer(2);
    deck->SetAnimLayer(2);
    deck->AcceptTap(true);
    onScreenDecks[kind] = deck;

    if (kind == DT_WONDERS_LEADERS) {
        rootArea->Add(picture);
        return;
    }
    // The reference points into the map, so filling it stores the label. The first deck of a kind
    // makes the counter; later decks of that kind reuse it and only its value is set anew.
    Brask::Ptr<QOR::AnimNumLabel>& counter = deckCountLabels[kind];
    if (!counter) {
        counter = new QOR::AnimNumLabel("Fonts/myriadNums.fnt", x - 16 * u, rowBottom + 128 * u, 60 * u, 30, 250,
                                        false, deck->GetCardsCount(), QOR::AnimNumLabel::STYLE_PLAIN);
        counter->SetPivot(0.5f, 0.5f);
        SizeDeckCounter(*counter, u);
        counter->SetDrawLayer(2);
        counter->SetAnimLayer(2);
        rootArea->Add(counter);
    }
    // The picture goes in ahead of the counter among the root area's children. Both are on layer
    // 2, so their order there is what sets the number apart from the pile.
    rootArea->AddBefore(picture, counter);
    counter->SetValNoAnim(deck->GetCardsCount());

    // Kinds other than civil and military follow the flag of the event decks. Hiding comes last
    // because the deck was made visible above.
    const bool visible = kind == DT_CIVIL ? civilDeckVisible : kind == DT_MILITARY ? militaryDeckVisible
                                                                                    : eventDecksVisible;
    if (!visible) {
        counter->SetVisible(false);
        deck->SetVisible(false);
        picture->SetVisible(false);
    }
}

// The counter's figures grow with the root of the interface scale; the box
// is as tall as the font's line, so the count stays inside it.
void GameScene::SizeDeckCounter(QOR::AnimNumLabel& counter, float u) {
    counter.SetSize(60 * u, 30);
    // The box widens with u but the figures only with its root: at u = 2.25 the width is 135 and
    // the font size 45, not 67. The cast drops the fraction, so u = 0.5 gives 21.
    counter.SetFontSize2Scale((int)(std::sqrt(u) * 30));
    // Measured after the font size is set, since the text height follows from it.
    if (counter.GetTextHeight() > counter.GetHeight())
        counter.SetSize(counter.GetWidth(), std::ceil(counter.GetTextHeight()));
}

// After a change of the screen's shape the decks stand beside the card row
// at the new scale, as when they were put on the board, and the event
// board's arrow between its two decks.
void GameScene::PlaceOnScreenDecks() {
    if (!cardRow)
        return;
    const float u = GetUIScaling();
    const float rowBottom = GetCardRowBottom();
    for (const auto& [kind, deck] : onScreenDecks) {
        // The parent is the picture made in PrepareOnScreenCardDeck. A deck hanging directly in
        // the root area has no such picture, and moving its parent would move the whole board, so
        // it is skipped.
        QOR::Component* picture = deck ? deck->GetParent() : nullptr;
        if (!picture || picture == rootArea.get())
            continue;
        const float x = kind == DT_CIVIL && !civilDeckVisible ? 2500 : GetDeckHomeX(kind);
        picture->SetPosition(x, rowBottom + 78 * u);
        picture->SetScaleXY(u, u);
        if (QOR::AnimNumLabel* counter = GetDeckCountLabel(kind)) {
            counter->SetPosition(x - 16 * u, rowBottom + 128 * u);
            SizeDeckCounter(*counter, u);
        }
    }
    if (eventBoard && eventBoard->GetShiftArrow())
        eventBoard->PlaceShiftArrow();
}

void GameScene::UpdateCardCountLabels(bool animated) {
    for (const auto& [kind, deck] : onScreenDecks) {
        QOR::AnimNumLabel* counter = GetDeckCountLabel(kind);
        if (!counter || !deck)
            continue;
        if (animated) {
            // Compared with the target, not the figure on show: a count already running towards
            // the right number is not started over.
            if (counter->targetValue != deck->GetCardsCount())
                counter->SetValWithAnimationTime(deck->GetCardsCount(), 0.5f);
        } else {
            counter->SetValNoAnim(deck->GetCardsCount());
        }
    }
}

// Shuffles the civil deck until at least n other cards lie between two wonders, counting on from
// the cards already in the row. Returns the number of shuffles: 0 when the order was fine at once,
// or when there is no deck or n is not positive. With n = 3, a wonder in the row followed by one
// card, then two more cards in the deck, allows a wonder next, as 1 + 2 is not below 3.
int GameScene::DiluteWonders(int n) {
    Deck* deck = actualCivilDeck.get();
    if (!deck || n <= 0)
        return 0;
    // 99 stands for no wonder in the row, so the first wonder in the deck is not held back for any
    // n up to 99. Empty slots are passed over and do not count as cards between.
    int rowCounter = 99;
    if (cardRow) {
        for (int i = 0; i < CardRow::GetSlotCount(); ++i) {
            Brask::Ptr<CivilCard> card = cardRow->GetCardBySlotIndex(i);
            if (card)
                rowCounter = IsWonderCard(card.get()) ? 0 : rowCounter + 1;
        }
    }
    for (int shuffles = 0;; ++shuffles) {
        int counter = rowCounter;
        bool spread = true;
        const auto& cards = deck->QOR::CardDeck::GetCards();
        // Read from the back of the list, taken here as the cards that follow the row. Each wonder
        // found far enough away restarts the count at 0.
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
            if (!IsWonderCard(it->get())) {
                ++counter;
                continue;
            }
            if (counter < n) {
                spread = false;
                break;
            }
            counter = 0;
        }
        if (spread)
            return shuffles;
        // A deck with too many wonders for n has no valid order, and without this limit the loop
        // would not end. The test stands before the shuffle, so the result of the last permitted
        // shuffle is still examined.
        if (shuffles == kMaxDiluteShuffles) {
            IwTrace(GAME, ("Wonders could not be spread %d cards apart in %d shuffles; the last order stands", n,
                           shuffles));
            return shuffles;
        }
        deck->ShuffleDeck();
    }
}

void GameScene::EndOfAgeYellowTokens(int age) {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    session->AddLogEntry(GameText("log-age-yellow-tokens"));
    for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
        PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
        if (!image)
            continue;
        // The count is kept from before the loop, because the loop lowers yellowBank. Reading the
        // bank in the loop's condition would stop a seat with 2 tokens after the first: after one
        // round the limit would be 1.
        const int yellow = image->yellowBank;
        if (yellow <= 1) {
            LogDeeper(session, GameText(yellow <= 0 ? "log-age-yellow-tokens-0" : "log-age-yellow-tokens-1",
                                        PlayerArg(seat.get())));
            // The second number is how many of the two tokens are missing: 2 for an empty bank, 1
            // for a single token. age - 1 is the age that has just ended, here and in the other
            // end-of-age statistics.
            AddStat(session, seat.get(), "EOA_YSHORT", age - 1, yellow <= 0 ? 2 : 1);
        }
        for (int i = 0; i < std::min(yellow, 2); ++i) {
            image->yellowBank -= 1;
            // The bank is the number the rules use, the token its picture. The bank has already
            // gone down, so a seat without a token to hand over still loses the count.
            Brask::Ptr<QOR::Token> token = seat->TakeLastYellowToken();
            if (token && yellowTokenPool) {
                token->BeginAnimation();
                yellowTokenPool->PutToken(token);
                token->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
            }
        }
        if (seat->GetLeaderTokens() > 0)
            seat->TransformQuosimenesToken();
    }
}

void GameScene::EndOfAgeLeader(Player& seat, int age) {
    GameSession* session = GetVURNGameSession();
    PlayerImage* image = seat.GetPlayerImage();
    Civil* leader = image ? image->leader : nullptr;
    // A leader of age 1 stays when age 2 begins (1 + 1 is not below 2) and leaves when age 3 does.
    if (!session || !leader || !IsTwoAgesBack(leader->GetAge(), age))
        return;
    // Asked after the age test, so the log mentions immortality only when the leader would have
    // left now.
    if (seat.HasFlag("immortalLeader")) {
        session->AddLogEntry(GameText("log-age-leader-immortal", PlayerArg(&seat), CardName(leader)));
        return;
    }
    // Name and statistics are taken while the leader is still in place; the removal follows as a
    // transaction on the seat. The graph then gets a null leader for this seat, next to the index
    // of the player whose turn it is.
    session->AddLogEntry(GameText("log-age-leader", PlayerArg(&seat), CardName(leader)));
    AddStat(session, &seat, "EOA_LDR", age - 1, leader->GetStatId());
    Brask::Ptr<Transaction> removal(new Transaction());
    image->AddLeaderRemovalToTransaction(removal.get(), true);
    seat.PerformTransaction(removal.get());
    if (GraphStats* graphs = session->GetGraphStats())
        graphs->AddPlayerLeader(SeatIndexOf(&seat), SeatIndexOf(session->GetTurnPlayer()), nullptr);
}

void GameScene::EndOfAgeWonder(Player& seat, int age) {
    GameSession* session = GetVURNGameSession();
    PlayerImage* image = seat.GetPlayerImage();
    Civil* wonder = image ? image->wonderUnderConstruction : nullptr;
    if (!session || !wonder || !IsTwoAgesBack(wonder->GetAge(), age))
        return;
    session->AddLogEntry(GameText("log-age-wonder", PlayerArg(&seat), CardName(wonder)));
    GameStats* stats = session->GetStats();
    if (stats) {
        stats->SetPlayerForNext(&seat);
        // The stages built are read before the discard, and the session is told of the wonder
        // before the seat gives it up.
        stats->AddItem(stats->Get("EOA_WND", age - 1, wonder->GetStatId(), image->wonderStagesBuilt));
    }
    session->WonderWasDiscarded(wonder);
    seat.DoDiscardUnfinishedWonder();
}

void GameScene::EndOfAgeHand(Player& seat, int age) {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    std::vector<Brask::String> discarded;
    seat.DoDiscardOldCivilCardsWhenChangingAge(age, discarded);
    const int military = seat.DoDiscardOldMilitaryCardsWhenChangingAge(age);
    // Military cards appear in the shared log only as a number and an age, not by name. Entering
    // age 3, age - 2 names age 1. The seat's own Zorrick log gets this text alone, without the
    // civil cards.
    if (military > 0) {
        const Brask::String text = GameText("log-age-discard-military", military, GetAgeString(age - 2));
        discarded.push_back(text);
        if (seat.HasZorrickLog())
            seat.AddZorrickLogEntry(GameText("log-age-discard", PlayerArg(&seat), std::vector<Brask::String>{text}));
    }
    // Civil cards and the military text share one line; a seat that discards nothing gets none.
    if (!discarded.empty())
        session->AddLogEntry(GameText("log-age-discard", PlayerArg(&seat), discarded));
}

void GameScene::EndOfAgeColossus(Player& seat, int age) {
    GameSession* session = GetVURNGameSession();
    PlayerImage* image = seat.GetPlayerImage();
    // Age 2 gives the draw under any rules version, age 3 only from 286 on: a session of version
    // 285 draws once, at age 2. The version test keeps older sessions on the rules they were
    // started with.
    if (!session || !image || !(age == 2 || (age == 3 && session->GetVersion() >= kColossusAgeThreeVersion)))
        return;
    Civil* colossus = nullptr;
    for (Civil* wonder : image->finishedWonders)
        if (wonder && wonder->GetIdentifier() == "COLOSSUS_2")
            colossus = wonder;
    if (!colossus)
        return;
    seat.DoDrawMilitaryCards(3);
    const Brask::String line = GameText("log-colossus2-draw", PlayerArg(&seat), CardName(colossus));
    session->AddLogEntry(line);
    if (seat.HasZorrickLog())
        seat.AddZorrickLogEntry(line);
}

void GameScene::EndOfAgeSeats(int age) {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    // One seat goes through all four steps before the next begins, which also groups the log by
    // player. The hand comes before the colossus, so old cards are gone before the three new ones
    // are drawn.
    for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
        if (!seat)
            continue;
        if (seat->HasZorrickLog()) {
            seat->AddZorrickLogEntry(Brask::String());
            seat->AddZorrickLogEntry(AgeHeading(age));
        }
        EndOfAgeLeader(*seat, age);
        EndOfAgeWonder(*seat, age);
        EndOfAgeHand(*seat, age);
        EndOfAgeColossus(*seat, age);
        if (seat->HasZorrickLog())
            seat->AddZorrickLogEntry(Brask::String());
    }
}

void GameScene::EndOfAgePacts(int age) {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
        // The pact is looked up from its owner's seat, so the partner's turn in this loop does not
        // end it again. An age 1 pact ends on entering age 3, by the same test as for leaders and
        // wonders.
        ConcludedPact* pact = seat && seat->GetPlayerImage() ? seat->GetPlayerImage()->GetOwnedPact() : nullptr;
        if (!pact || !pact->military || !IsTwoAgesBack(pact->military->GetAge(), age))
            continue;
        Player* other = pact->GetOtherPlayer(seat.get());
        session->AddLogEntry(GameText("log-age-pact", PlayerArg(seat.get()), PlayerArg(other),
                                      EscapedName(pact->military->GetName(), pact->military->GetMsgColor())));
        if (GameStats* stats = session->GetStats()) {
            stats->SetPlayerForNext(seat.get());
            // The last number is 1 when the owner holds side A. All of this is read before
            // DoRemoveOldPactWhenChangingAge, while the pact still stands.
            stats->AddItem(stats->Get("EOA_PACT", age - 1, pact->military->GetStatId(), SeatIndexOf(other),
                                      pact->sideA.get() == seat ? 1 : 0));
        }
        seat->DoRemoveOldPactWhenChangingAge(age);
    }
}

void GameScene::ApplyEndOfAgeEffects(int age) {
    // Entering age 1 costs nothing: no card can be two ages back yet, and no yellow tokens are
    // lost.
    if (age < 2)
        return;
    // This order is also the order of the lines in the log and so in the end-of-age dialog:
    // tokens, then each seat's losses, then pacts.
    EndOfAgeYellowTokens(age);
    EndOfAgeSeats(age);
    EndOfAgePacts(age);
}

Brask::String GameScene::AgeHeading(int age) const {
    return GameText(Brask::String::Format("log-age-%d", age).c_str());
}

void GameScene::LogAgeHeading(int age) {
    GameSession* session = GetVURNGameSession();
    Game* game = GetVURNGame();
    // The tutorial gets no heading, and its log indent is left alone as well.
    if (tutorial || !session)
        return;
    if (game)
        game->AddInfoTextToIngameChat(game->GetGText(Brask::String::Format("chat-log-age-%d", age).c_str()));
    Brask::String heading = AgeHeading(age);
    InsertColor(heading, "ffffff");
    // The heading steps out of the last age's indent, and the Indent at the end puts what follows
    // one level under it. The two calls have to stay paired, or the log drifts sideways with each
    // age.
    session->UnIndent();
    if (session->GetTurnPlayer() && session->GetTurnPlayer() == session->GetStartingPlayer())
        session->AddLogEntry(Brask::String());
    session->AddLogEntry(heading);
    session->Indent();
}

// Order matters here: the decks are swapped first, then the effects run with their log recorded,
// and only then does the session's current age change. Until that point the session still reports
// the old age, which is why the effects get the new one as an argument.
void GameScene::SwitchToNewAge(int age) {
    if (age >= 1 && age <= 3)
        LoadAgeAtlases(age);
    GameSession* session = GetVURNGameSession();
    Game* game = GetVURNGame();
    const int oldAge = session ? session->GetCurrentAge() : age - 1;
    // Age 4 is the end of the last age: its end-of-age effects apply, but it
    // has no decks of its own, so the piles of age III stay.
    if (age < 1 || age > kEndOfLastAge || oldAge < 0 || oldAge > 3) {
        // Ages move within 0 to 4. Once the session stands at 4 another call stops here, so the
        // effects of the last age cannot be applied twice.
        IwTrace(GAME, ("Change of age from %d to %d refused", oldAge, age));
        return;
    }

    // Only a real change to ages 1 to 3 brings new decks. Entering 4, or the age already reached,
    // goes straight on to the heading and the effects.
    if (age != oldAge && age <= 3) {
        if (age >= 2)
            AddStat(session, nullptr, "EOA", age - 1);
        // Cards left in the deck of age 0 go to the civil discard when age 1 begins. TakeTopCard
        // ends the loop by returning null on an empty deck.
        if (age == 1 && civilDecks[0] && civilDiscard) {
            while (Brask::Ptr<QOR::Card> card = civilDecks[0]->TakeTopCard())
                civilDiscard->AddCardToDeck(card.get(), false);
            civilDiscard->ArrangeCards();
        }
        actualCivilDeck = civilDecks[(size_t)age];
        // Leftover military cards go to the discard of the old age. This has to happen before
        // actualMilitaryDeck is pointed at the new deck, which would otherwise be the one emptied.
        InvisibleDeck* discard = GetMilitaryDiscard(oldAge);
        if (actualMilitaryDeck && discard) {
            while (Brask::Ptr<QOR::Card> card = actualMilitaryDeck->TakeTopCard())
                discard->AddCardToDeck(card.get(), true);
            discard->ArrangeCards();
        }
        actualMilitaryDeck = militaryDecks[(size_t)age];
        // The tutorial keeps its decks in the order they were given. Elsewhere the wonders are
        // spread after the shuffle, since DiluteWonders judges the order that the shuffle left.
        if (!tutorial) {
            actualMilitaryDeck->ShuffleDeck();
            actualCivilDeck->ShuffleDeck();
            if (session && session->HasFlag("diluteWonders"))
                DiluteWonders(session->GetFlagIntValue("diluteWonders"));
        }
        PrepareOnScreenCardDeck(actualCivilDeck.get(), DT_CIVIL);
        PrepareOnScreenCardDeck(actualMilitaryDeck.get(), DT_MILITARY);
        if (session && session->GetSessionConfig() && session->GetSessionConfig()->cardSet == GameSession::CS_MIX)
            PrepareOnScreenCardDeck(wondersLeadersDeck.get(), DT_WONDERS_LEADERS);
        if (session) {
            // The session learns of the new decks before the end-of-age effects, in which
            // EndOfAgeColossus draws military cards.
            session->SetActCivilDeck(actualCivilDeck);
            session->SetActMilitaryDeck(actualMilitaryDeck);
        }
    }

    LogAgeHeading(age);
    // The log records what the change of age does: the end-of-age dialog shows it.
    QOR::Log* log = GetLogArea()->GetLog();
    if (log) {
        // Recording starts after the heading is logged and stops before the blank line below, so
        // the dialog's text holds only the effects. Without a log the text stays empty.
        log->transcript = Brask::String();
        log->transcriptEnabled = true;
    }
    ApplyEndOfAgeEffects(age);
    endOfAgeText = Brask::String();
    if (log) {
        log->transcriptEnabled = false;
        endOfAgeText = log->transcript;
        log->transcript = Brask::String();
    }
    if (session)
        session->AddLogEntry(Brask::String());

    if (session) {
        // From here on the session reports the new age; RecountStats and the session settings
        // below run after it.
        session->SetCurrentAge(age);
        for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
            if (!seat)
                continue;
            if (seat->HasFlag("geometricStrength")) {
                // Doubles with each age: a bonus of 2 becomes 4, then 8. It is set before
                // RecountStats, so the recount sees the new value.
                seat->SetStrengthBonus(seat->GetStrengthBonus() * 2);
                session->AddLogEntry(
                    GameText("log-age-military-god-new", PlayerArg(seat.get()), seat->GetStrengthBonus()));
            }
            // The undo history is dropped, so no step from before the change of age can be taken
            // back after it.
            seat->ClearTransactionsForUndoRedo();
            if (seat->GetPlayerImage())
                seat->GetPlayerImage()->RecountStats(true, true);
        }
    }

    // Silent only while events are replayed without animation: a replay
    // watched with its animations hears the new age begin.
    if (game && !(session && session->ShouldSkipIfaceUpdates())) {
        // The song is found by number, age 1 being song type 3, so the order of the enum matters.
        // The tutorial changes its song at age 2 alone, and age 4 starts none.
        if (!tutorial && age <= 3)
            game->StartSong(Game::SongType(age + 2), false);
        else if (age == 2)
            game->StartSong(Game::SONG_AGE3, false);
    }

    // The players read what the change of age did before play goes on.
    if (session && !(tutorial && age == 1)) {
        // Shown at age 4 too, but not when the tutorial enters age 1. The dialog runs as a
        // sub-state on top of the current one.
        Brask::Ptr<Dialog> dialog(new EndOfAgeDialog(age, endOfAgeText));
        session->SetSubState(Brask::Ptr<QOR::State>(new GameSession::ShowInfoDialogState(this, dialog)), true);
    }
    if (session) {
        session->UpdateAgeInSessionSettings();
        session->UpdateLeadersInSessionSettings();
        session->TutorialSignal("eoa");
    }
}

void GameScene::ReshuffleActualMilitary() {
    GameSession* session = GetVURNGameSession();
    const int age = session ? session->GetCurrentAge() : 0;
    InvisibleDeck* discard = GetMilitaryDiscard(age);
    if (!actualMilitaryDeck || !discard)
        return;
    // The discard of the current age goes back into the deck before the shuffle. Afterwards each
    // seat's unseen military cards are set up from the merged deck and its own list of discards is
    // cleared, because those cards can be drawn again.
    actualMilitaryDeck->MergeWithDeck(Brask::Ptr<QOR::CardDeck>(discard));
    actualMilitaryDeck->ShuffleDeck();
    if (!session)
        return;
    for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
        if (!seat)
            continue;
        seat->InitUnseenMilitaries(age, actualMilitaryDeck.get());
        seat->ClearMyMilitaryDiscard();
    }
}

void GameScene::MakeDeckOfWondersLeaders() {
    // A deck that still holds cards is kept; a missing or used-up one is built anew with 20
    // wonders and 28 leaders, 48 cards in all.
    if (wondersLeadersDeck && !wondersLeadersDeck->IsEmpty())
        return;
    wondersLeadersDeck = new Deck();
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    struct Pile {
        const char* image;
        int cards;
    };
    // The deck only counts what is left: its cards carry no card identity.
    static constexpr Pile kPiles[] = {{"Cards/img/card_general_wonder.png", 20},
                                      {"Cards/img/card_general_leader.png", 28}};
    for (const Pile& pile : kPiles) {
        Brask::Texture* texture = resources ? resources->GetTexture(pile.image, true) : nullptr;
        for (int i = 0; i < pile.cards; ++i) {
            // The same picture is used for both sides, so turning a card over tells nothing beyond
            // wonder or leader.
            Brask::Ptr<QOR::Card> card(new QOR::Card(texture, texture));
            card->SetSize(270, 310);
            card->SetVisible(true);
            wondersLeadersDeck->AddCardToDeck(card.get(), false);
        }
    }
    PrepareOnScreenCardDeck(wondersLeadersDeck.get(), DT_WONDERS_LEADERS);
}

// Looks at the top event and leaves it in the deck. Null when there is no event board, the deck is
// empty or the top card is not a military card.
Brask::Ptr<MilitaryCard> GameScene::TouchTopEvent() const {
    Deck* current = eventBoard ? eventBoard->GetCurrentEvents() : nullptr;
    if (!current)
        return nullptr;
    return Brask::Ptr<MilitaryCard>(dynamic_cast<MilitaryCard*>(current->QOR::CardDeck::GetTopCard().get()));
}

Brask::Ptr<MilitaryCard> GameScene::RevealTopEvent() {
    Brask::Ptr<MilitaryCard> card = TouchTopEvent();
    if (!card) {
        IwTrace(GAME, ("No current event to reveal"));
        return nullptr;
    }
    // The changes up to CommitAnimation are played as one movement of a second, from the pile to
    // the close-up. The local pointer keeps the card alive between leaving the deck and joining
    // the root area.
    card->BeginAnimation();
    card->SetBig();
    eventBoard->GetCurrentEvents()->RemoveCardFromDeck(card.get(), true);
    DoCloseUpView(card.get());
    card->CommitAnimation(1.0f, Brask::ANIM_EASE_CUB_INOUT);
    return card;
}

void GameScene::DoCloseUpView(QOR::Card* card) {
    if (!card || !rootArea)
        return;
    const float u = GetUIScaling();
    card->SetPivot(0.5f, 0.5f);
    card->SetFacing(QOR::Card::FACE_UP);
    if (card->GetHeight() > 0) {
        // Brings the card to 800 units of height at full interface scale: a card 400 high is
        // scaled by 2 at u = 1 and by 1 at u = 0.5. A card without height keeps its scale, which
        // avoids a division by zero.
        const float scale = 800 * u / card->GetHeight();
        card->SetScaleXY(scale, scale);
    }
    rootArea->Add(Brask::Ptr<QOR::Component>(card));
    card->SetDrawLayer(7);
    card->SetAnimLayer(7);
    card->SetAngle(0);
    // Centred only after the card has joined the root area, whose width it is centred in. With the
    // pivot in the middle, y is the card's centre: on a screen 1000 high it is 450 at u = 1 and
    // 350 at u = 0.5.
    card->CenterX();
    card->SetY(rootArea->GetHeight() * (0.25f + 0.2f * u));
}

void GameScene::DiscardRevealedEvent(MilitaryCard* card) {
    if (!card)
        return;
    card->BeginAnimation();
    if (card->GetHeight() > 0) {
        const float scale = 100 / card->GetHeight();
        card->SetScaleXY(scale, scale);
    }
    // To the zoomed player's reminder of this event when he has one, else off the left edge.
    GameSession* session = GetVURNGameSession();
    Player* zoomed = session ? session->GetZoomedPlayer() : nullptr;
    Reminder* reminder = zoomed ? zoomed->FindReminderByMilitary(card->GetMilitary()) : nullptr;
    if (reminder && card->GetParent()) {
        // The reminder lives elsewhere in the tree, so its centre is turned from world coordinates
        // into those of the card's parent, the ones SetPosition takes.
        const CIwFVec2 centre = card->GetParent()->GetModelPos2(reminder->GetWorldPosOfCenter2());
        card->SetPosition(centre.x, centre.y);
    } else {
        card->SetPosition(-100, 200);
    }
    // Alpha is part of the same half-second animation, so the card fades while it shrinks to 100
    // units and flies off. The callback then takes it off the board when the animation ends.
    card->SetAlpha(0);
    card->CommitAnimation(0.5f, Brask::ANIM_EASE_CUB_INOUT);
    card->SetAnimationAutoRemoveCallback();
}

} // namespace VURN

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
#include "VURNShowInfoDialogState.h"
#include "s3eDebug.h"

#include <algorithm>
#include <cmath>

namespace VURN {

namespace {

// The age the game enters when the deck of the last age runs out.
constexpr int kEndOfLastAge = 4;

bool IsWonderCard(const QOR::Card* card) {
    const auto* civil = dynamic_cast<const CivilCard*>(card);
    return civil && civil->GetCivil() && civil->GetCivil()->IsWonder();
}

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

QOR::AnimNumLabel* GameScene::GetDeckCountLabel(DeckType kind) const {
    auto found = deckCountLabels.find(kind);
    return found != deckCountLabels.end() ? found->second.get() : nullptr;
}

void GameScene::PrepareOnScreenCardDeck(Deck* deck, DeckType kind) {
    if (!deck || !rootArea || !cardRow)
        return;
    const float u = GetUIScaling();
    float right = std::min(cardRow->GetX() + cardRow->GetScaledWidth(), 1848.0f);
    GameSession* session = GetVURNGameSession();
    const bool mixSet = session && session->GetSessionConfig() &&
                        session->GetSessionConfig()->cardSet == GameSession::CS_MIX;
    if (mixSet)
        right -= IsWideScreen() ? 80 * u + 20 : 60 * u;
    const float left = cardRow->GetX();
    float x = 0;
    switch (kind) {
    case DT_CIVIL: x = civilDeckVisible ? right - 60 * u : 2500; break;
    case DT_MILITARY: x = right - 20 - 140 * u; break;
    case DT_CURRENT_EVENTS: x = left + 150 * u + 30; break;
    case DT_FUTURE_EVENTS: x = left + 60 * u; break;
    case DT_WONDERS_LEADERS: x = right + 20 * u + 20; break;
    }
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
    Brask::Ptr<QOR::AnimNumLabel>& counter = deckCountLabels[kind];
    if (!counter) {
        counter = new QOR::AnimNumLabel("Fonts/myriadNums.fnt", x - 16 * u, rowBottom + 128 * u, 60 * u, 30, 250,
                                        false, deck->GetCardsCount(), QOR::AnimNumLabel::STYLE_PLAIN);
        counter->SetPivot(0.5f, 0.5f);
        counter->SetFontSize2Scale((int)(std::sqrt(u) * 30));
        counter->SetDrawLayer(2);
        counter->SetAnimLayer(2);
        rootArea->Add(counter);
    }
    rootArea->AddBefore(picture, counter);
    counter->SetValNoAnim(deck->GetCardsCount());

    const bool visible = kind == DT_CIVIL ? civilDeckVisible : kind == DT_MILITARY ? militaryDeckVisible
                                                                                    : eventDecksVisible;
    if (!visible) {
        counter->SetVisible(false);
        deck->SetVisible(false);
        picture->SetVisible(false);
    }
}

void GameScene::UpdateCardCountLabels(bool animated) {
    for (const auto& [kind, deck] : onScreenDecks) {
        QOR::AnimNumLabel* counter = GetDeckCountLabel(kind);
        if (!counter || !deck)
            continue;
        if (animated) {
            if (counter->targetValue != deck->GetCardsCount())
                counter->SetValWithAnimationTime(deck->GetCardsCount(), 0.5f);
        } else {
            counter->SetValNoAnim(deck->GetCardsCount());
        }
    }
}

int GameScene::DiluteWonders(int n) {
    Deck* deck = actualCivilDeck.get();
    if (!deck || n <= 0)
        return 0;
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
    for (Player* seat : session->GetAllPlayers()) {
        PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
        if (!image)
            continue;
        const int yellow = image->yellowBank;
        if (yellow <= 0)
            AddStat(session, seat, "EOA_YSHORT", age - 1, 2);
        else if (yellow == 1)
            AddStat(session, seat, "EOA_YSHORT", age - 1, 1);
        for (int i = 0; i < std::min(yellow, 2); ++i) {
            image->yellowBank -= 1;
            Brask::Ptr<QOR::Token> token = seat->TakeLastYellowToken();
            if (token && yellowTokenPool) {
                token->BeginAnimation();
                yellowTokenPool->PutToken(token);
                token->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
            }
        }
    }
}

void GameScene::EndOfAgeSeats(int age) {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    for (Player* seat : session->GetAllPlayers()) {
        if (!seat)
            continue;
        std::vector<Brask::String> discarded;
        seat->DoDiscardOldCivilCardsWhenChangingAge(age, discarded);
        seat->DoDiscardOldMilitaryCardsWhenChangingAge(age);
    }
}

void GameScene::SwitchToNewAge(int age) {
    if (age >= 1 && age <= 3)
        LoadAgeAtlases(age);
    GameSession* session = GetVURNGameSession();
    Game* game = GetVURNGame();
    const int oldAge = session ? session->GetCurrentAge() : age - 1;
    // Age 4 is the end of the last age: its end-of-age effects apply, but it
    // has no decks of its own, so the piles of age III stay.
    if (age < 1 || age > kEndOfLastAge || oldAge < 0 || oldAge > 3) {
        IwTrace(GAME, ("Change of age from %d to %d refused", oldAge, age));
        return;
    }

    if (age != oldAge && age <= 3) {
        if (age >= 2)
            AddStat(session, nullptr, "EOA", age - 1);
        if (age == 1 && civilDecks[0] && civilDiscard) {
            while (Brask::Ptr<QOR::Card> card = civilDecks[0]->TakeTopCard())
                civilDiscard->AddCardToDeck(card.get(), false);
            civilDiscard->ArrangeCards();
        }
        actualCivilDeck = civilDecks[(size_t)age];
        InvisibleDeck* discard = GetMilitaryDiscard(oldAge);
        if (actualMilitaryDeck && discard) {
            while (Brask::Ptr<QOR::Card> card = actualMilitaryDeck->TakeTopCard())
                discard->AddCardToDeck(card.get(), true);
            discard->ArrangeCards();
        }
        actualMilitaryDeck = militaryDecks[(size_t)age];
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
            session->SetActCivilDeck(actualCivilDeck);
            session->SetActMilitaryDeck(actualMilitaryDeck);
        }
    }

    if (!tutorial && game) {
        char key[32];
        snprintf(key, sizeof key, "chat-log-age-%d", age);
        game->AddInfoTextToIngameChat(game->GetGText(key));
    }

    // The game log records the end-of-age lines for the dialog; no line is
    // written before the log exists, so the text starts empty.
    endOfAgeText = Brask::String();
    if (age >= 2) {
        EndOfAgeYellowTokens(age);
        EndOfAgeSeats(age);
    }

    if (session) {
        session->SetCurrentAge(age);
        for (Player* seat : session->GetAllPlayers()) {
            if (!seat)
                continue;
            if (seat->HasFlag("geometricStrength"))
                seat->SetStrengthBonus(seat->GetStrengthBonus() * 2);
            seat->ClearTransactionsForUndoRedo();
            if (seat->GetPlayerImage())
                seat->GetPlayerImage()->RecountStats(true, true);
        }
    }

    if (game && !(session && session->IsLoading())) {
        if (!tutorial && age <= 3)
            game->StartSong(Game::SongType(age + 2), false);
        else if (age == 2)
            game->StartSong(Game::SONG_AGE3, false);
    }

    // The players read what the change of age did before play goes on.
    if (session && !(tutorial && age == 1)) {
        Brask::Ptr<Dialog> dialog(new EndOfAgeDialog(age, endOfAgeText));
        session->SetSubState(Brask::Ptr<QOR::State>(new GameSession::ShowInfoDialogState(this, dialog)), true);
    }
}

void GameScene::ReshuffleActualMilitary() {
    GameSession* session = GetVURNGameSession();
    const int age = session ? session->GetCurrentAge() : 0;
    InvisibleDeck* discard = GetMilitaryDiscard(age);
    if (!actualMilitaryDeck || !discard)
        return;
    actualMilitaryDeck->MergeWithDeck(Brask::Ptr<QOR::CardDeck>(discard));
    actualMilitaryDeck->ShuffleDeck();
    if (!session)
        return;
    for (Player* seat : session->GetAllPlayers()) {
        if (!seat)
            continue;
        seat->InitUnseenMilitaries(age, actualMilitaryDeck.get());
        seat->ClearMyMilitaryDiscard();
    }
}

void GameScene::MakeDeckOfWondersLeaders() {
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
            Brask::Ptr<QOR::Card> card(new QOR::Card(texture, texture));
            card->SetSize(270, 310);
            card->SetVisible(true);
            wondersLeadersDeck->AddCardToDeck(card.get(), false);
        }
    }
    PrepareOnScreenCardDeck(wondersLeadersDeck.get(), DT_WONDERS_LEADERS);
}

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
    card->BeginAnimation();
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
        const float scale = 800 * u / card->GetHeight();
        card->SetScaleXY(scale, scale);
    }
    rootArea->Add(Brask::Ptr<QOR::Component>(card));
    card->SetDrawLayer(7);
    card->SetAnimLayer(7);
    card->SetAngle(0);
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
    card->SetPosition(-100, 200);
    card->SetAlpha(0);
    card->CommitAnimation(0.5f, Brask::ANIM_EASE_CUB_INOUT);
    card->SetAnimationAutoRemoveCallback();
}

} // namespace VURN

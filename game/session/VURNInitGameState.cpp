#include "VURNInitGameState.h"

#include "BraskCamera3D.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"

namespace VURN {

namespace {
constexpr float kRowCardSeconds = 1.0f;
constexpr float kEventCardSeconds = 0.8f;
// The music of age A.
constexpr int kAgeASong = 2;
} // namespace

GameSession::InitGameState::InitGameState(GameScene* owner) : BaseState(owner) {}

GameSession::InitGameState::~InitGameState() = default;

bool GameSession::InitGameState::SetsUpSessionGame() const {
    return session && scene && session->GetVURNGameScene().get() == scene;
}

void GameSession::InitGameState::Init() {
    QOR::State::Init();
    entered = true;
    if (!SetsUpSessionGame())
        return;
    SetInfo(GameText("hint-setup"));
    BuildDecks();
    PrepareBoards();
    step = STEP_DEAL_ROW;
    Delay(kStartDelayMs);
}

// The decks of every age come from the card data for the number of seats
// and the card set; only the age-A civil deck starts current, and the
// current military deck starts empty (age A has no military cards to draw).
void GameSession::InitGameState::BuildDecks() {
    DataLoader* loader = DataLoader::GetInstance();
    const int seats = session->GetPlayersCount();
    const SessionConfig* config = session->GetSessionConfig();
    const CardSet set = config ? CardSet(config->cardSet) : CS_ORIGINAL;
    const bool keepOrder = session->IsTutorial();
    // A tutorial game deals fixed decks for ages A, I and II.
    const bool fixedDecks = session->PrepareTutorialDecks();
    constexpr int kFixedAges = 3;
    for (int age = 0; age < 4; ++age) {
        const bool fixed = fixedDecks && age < kFixedAges;
        Brask::Ptr<Deck> civil = fixed ? Brask::Ptr<Deck>(scene->GetCivilDeck(age))
                                 : loader ? loader->GetCivDeck(age, (short)seats, set, nullptr)
                                          : nullptr;
        if (!civil)
            civil = new Deck();
        civil->SetVisible(false);
        scene->SetCivilDeck(age, civil);
        Brask::Ptr<Deck> military = fixed ? Brask::Ptr<Deck>(scene->GetMilitaryDeck(age))
                                    : loader ? loader->GetMilDeck(age, (short)seats, set)
                                             : nullptr;
        if (!military)
            military = new Deck();
        military->SetVisible(false);
        scene->SetMilitaryDeck(age, military);
        for (int i = 0; i < seats; ++i)
            if (Player* seat = session->GetVURNPlayer(i))
                seat->InitUnseenMilitaries(age, military.get());
    }

    Brask::Ptr<Deck> civilA(scene->GetCivilDeck(0));
    scene->SetActCivilDeck(civilA);
    session->SetActCivilDeck(civilA);
    if (!keepOrder)
        civilA->ShuffleDeck();
    scene->PrepareOnScreenCardDeck(civilA.get(), GameScene::DT_CIVIL);

    Brask::Ptr<Deck> military(new Deck());
    scene->SetActMilitaryDeck(military);
    session->SetActMilitaryDeck(military);
    scene->PrepareOnScreenCardDeck(military.get(), GameScene::DT_MILITARY);

    if (set == CS_MIX)
        scene->MakeDeckOfWondersLeaders();
}

void GameSession::InitGameState::PrepareBoards() {
    QOR::Area* root = scene->GetRootArea();
    const Brask::Ptr<CardRow> row = scene->GetCardRow();
    const int seats = session->GetPlayersCount();
    for (int k = 0; k < seats; ++k) {
        Player* seat = session->GetVURNPlayer(k);
        if (!seat)
            continue;
        seat->CreateComponents();
        seat->InitGame(k);
        // The desks lie under the card row and everything laid over the board.
        if (root && seat->GetPlayerDesk())
            root->AddBefore(Brask::Ptr<QOR::Component>(seat->GetPlayerDesk()), Brask::Ptr<QOR::Component>(row.get()));
    }
    scene->CreatePlayersOverview();
    if (!scene->GetZoomedPlayer()) {
        Player* shown = GetThisPlayer().get();
        if (!shown)
            shown = session->GetVURNPlayer(0);
        if (shown)
            scene->ZoomInPlayer(shown, true);
    }
    for (int k = 0; k < seats; ++k)
        if (Player* seat = session->GetVURNPlayer(k))
            seat->ApplyFlags();
}

void GameSession::InitGameState::OneStep(float) {
    if (!SetsUpSessionGame())
        return;
    switch (step) {
    case STEP_DEAL_ROW:
        DealRowCard();
        break;
    case STEP_OPENING_EVENTS:
        DealOpeningEvents();
        step = STEP_IDLE;
        break;
    case STEP_IDLE:
        step = STEP_HAND_OVER;
        break;
    case STEP_HAND_OVER:
        HandOver();
        break;
    default:
        break;
    }
}

// One card from the age-A deck into the first free slot per call; once the
// row is full or the deck is empty the dealing of the row ends.
void GameSession::InitGameState::DealRowCard() {
    Game* game = GetVURNGame();
    // The music of age A starts with the dealing, once: forcing it again for
    // every card would restart it.
    if (game && !session->IsLoading() && !songStarted) {
        game->StartSong(Game::SongType(kAgeASong), true);
        songStarted = true;
    }
    const Brask::Ptr<CardRow> row = scene->GetCardRow();
    Deck* deck = scene->GetActCivilDeck();
    Brask::Ptr<CardRowSlot> slot = row ? row->GetFirstFreeSlotFromLeft() : nullptr;
    Brask::Ptr<CivilCard> card;
    if (slot && deck && deck->GetCardsCount() > 0)
        card = Brask::Ptr<CivilCard>(dynamic_cast<CivilCard*>(deck->GetTopCard().get()));
    if (!card) {
        step = STEP_OPENING_EVENTS;
        Delay(kAfterRowDelayMs);
        if (deck)
            deck->ArrangeCards();
        if (row)
            row->UpdateCardRowImage();
        return;
    }
    if (game && game->GetVirtualScreen())
        card->SetCamera(new Brask::Camera3D(game->GetVirtualScreen()));
    card->BeginAnimation();
    deck->RemoveCardFromDeck(card.get(), true);
    row->PutCardToSlot(card, slot);
    card->CommitAnimation(kRowCardSeconds, Brask::AnimEaseType(1));
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->DealCard(0);
    Delay(kDealGapMs);
}

// Two more cards than seats from the age-A military deck become the
// opening current events.
void GameSession::InitGameState::DealOpeningEvents() {
    const bool keepOrder = session->IsTutorial();
    Deck* military = scene->GetMilitaryDeck(0);
    EventBoard* board = scene->GetEventBoard();
    Deck* events = board ? board->GetCurrentEvents() : nullptr;
    if (!military || !events)
        return;
    if (!keepOrder)
        military->ShuffleDeck();
    const int count = session->GetPlayersCount() + 2;
    for (int i = 0; i < count; ++i) {
        Brask::Ptr<QOR::Card> card = military->TakeTopCard();
        if (!card)
            break;
        card->BeginAnimation();
        events->AddCardToDeck(card.get(), true);
        card->CommitAnimation(kEventCardSeconds, Brask::AnimEaseType(0));
    }
    if (!keepOrder)
        events->ShuffleDeck();
}

void GameSession::InitGameState::HandOver() {
    session->SetRecordedPlayerCount(session->GetPlayersCount());
    session->SetTurnPlayer(session->GetVURNPlayer(0));
    if (PlayersOverview* overview = scene->GetPlayersOverview())
        overview->SetTurnPlayer(session->GetTurnPlayer());
    session->SetState(Brask::Ptr<QOR::State>(new InitPlayerRound(scene, false)), true);
    session->TutorialSignal("dealt");
    session->ShowEssenDemoDialog(1);
}

} // namespace VURN

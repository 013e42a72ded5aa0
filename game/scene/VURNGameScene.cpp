/*
 * Builds the game board as a tree of components under the root area, then fits it to the screen's
 * shape and interface scale. Loading shares the session's card row and military decks with the
 * board, creates the bars, panels and dialogs with provisional positions, and hands control to the
 * session's first state once they exist. ResizeUI then sets the final positions. When the screen
 * changes shape, LayOut takes the new size from the root area and goes through ResizeUI again.
 * Both work from the outside in: the top bar comes before the log and timer, the control bar
 * before the action slots above it. Most helpers accept missing parts, because they can be called
 * before the board is built.
 */
#include "VURNGameScene.h"

#include "BraskBaseGame.h"
#include "BraskFontFT.h"
#include "BraskNetMessageConfig.h"
#include "BraskResourceManager.h"
#include "BraskTextureAtlasHelper.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNInitGameState.h"
#include "VURNNextPlayerScene.h"
#include "VURNPlayer.h"
#include "s3eDebug.h"

#include <algorithm>
#include <cmath>

namespace VURN {

// Is() compares this pointer, not the text, so the name has a single definition here.
const char* const GameScene::CLASS_NAME = "GameScene";
// Shared by every scene object and changed by loadResources, which resets both values before using
// them.
float GameScene::LOG_BUT_X = 42.5f;
float GameScene::LOG_BUT_Y = 41.5f;

namespace {

// The log's lines keep this far inside its panel's gold frame.
constexpr float kLogInset = 24;
// Between the action slots and the players' overview button.
constexpr float kActionSlotsGap = 10;

// One row of the atlas table: the pack file, its image and whether the image's colours are already
// multiplied by alpha. The flag has to match the way the image was saved; a jpg has no alpha
// channel, so its rows say false.
struct AtlasFiles {
    const char* pack;
    const char* image;
    bool premultiplied;
};

constexpr AtlasFiles kBoardAtlases[] = {
    {"Atlases/gameSceneBase.pack", "Atlases/gameSceneBase.png", true},
    {"Atlases/gameBackgrounds.pack", "Atlases/gameBackgrounds.jpg", false},
    {"Atlases/cardsBase_fullcolor.pack", "Atlases/cardsBase_fullcolor.png", false},
    {"Atlases/cardsBase_blue_purple.pack", "Atlases/cardsBase_blue_purple.png", true},
    {"Atlases/cardsBase_green_brown_gray.pack", "Atlases/cardsBase_green_brown_gray.png", true},
    {"Atlases/cardsBase_red_yellow.pack", "Atlases/cardsBase_red_yellow.png", true},
    {"Atlases/cardsBase_images.pack", "Atlases/cardsBase_images.png", true},
    {"Atlases/building_shadows.pack", "Atlases/building_shadows.png", true},
    {"Atlases/civil0.pack", "Atlases/civil0.jpg", false},
};

// The board's outline fonts and the bitmap font of its numbers: a missing
// one leaves its labels empty and is logged once.
void CheckBoardFonts() {
    for (const char* name : {"#roboto", "#merri"}) {
        // The cast gives null both for a font that was not found and for one of another kind. A
        // font object without files counts as missing too.
        auto* font = dynamic_cast<Brask::FontFT*>(Brask::ResourceManager::GetFont(name));
        if (!font || font->GetFiles().empty())
            Brask::ResourceManager::ReportMissing("font", name);
    }
    Brask::ResourceManager::GetFont("Fonts/myriadNums.fnt");
}

// Compares scene pointers, so a scene already on the stack is not added a second time.
bool IsOnSceneStack(Brask::BaseGame& game, const Brask::BaseScene* scene) {
    for (unsigned i = 0; i < game.GetScenesCount(); ++i)
        if (game.GetScene(i) == scene)
            return true;
    return false;
}

Brask::Ptr<QOR::Area> MakePicture(const char* image, QOR::Area::BgType kind) {
    return Brask::Ptr<QOR::Area>(new QOR::Area(image, kind));
}

// Keeps a component's drawing layer and animation layer equal. On this board the root has 1, the
// card row, zoom area and action slots 3, and the bars, log and detail area 7.
void GameSceneSetLayers(QOR::Component* component, int layer) {
    component->SetDrawLayer(layer);
    component->SetAnimLayer(layer);
}

// An endless, invisible supply with some tokens made in advance. The picture is created just to
// look up the token's texture and is not added to the board.
Brask::Ptr<QOR::TokenBank> MakePool(const char* image, int tokens) {
    Brask::Ptr<QOR::TokenBank> pool(new QOR::TokenBank());
    pool->SetTokenTexture(MakePicture(image, QOR::Area::BgImage)->GetTexture());
    pool->SetInfinite(true);
    pool->CreateTokens(tokens);
    pool->SetVisible(false);
    return pool;
}

// Callers place these 200-wide piles at x = -400, so they span -400 to -200 and lie wholly off the
// left edge.
Brask::Ptr<InvisibleDeck> MakeDiscard(QOR::Card::Facing facing) {
    Brask::Ptr<InvisibleDeck> pile(new InvisibleDeck());
    pile->SetSize(200, 200);
    pile->SetCardFacing(facing);
    return pile;
}

// The card row's scale: smaller on a wide screen, and smaller still beside
// the cut-outs of a notched display.
float CardRowScale(bool wide, bool cutouts) {
    if (!wide)
        return 1.0f;
    return cutouts ? 0.8203125f : 0.90234375f;
}

} // namespace

// A missing atlas is no error here: headless runs have no art, and its
// pictures then draw as nothing. It is logged once per path.
void GameScene::LoadBoardAtlas(const char* pack, const char* image, bool premultiplied) {
    if (!Brask::TextureAtlasHelper::LoadAtlas(pack, image, premultiplied, nullptr))
        Brask::ResourceManager::ReportMissing("atlas", pack);
}

GameScene::GameScene(bool tutorialScene) : tutorial(tutorialScene) {
    // A tutorial hides just these four at the start. The record of board parts below is filled
    // with true in either case, since its array starts out all false.
    civilDeckVisible = militaryDeckVisible = eventDecksVisible = detailArrowsVisible = !tutorialScene;
    boardPartVisible.fill(true);
}

GameScene::~GameScene() = default;

// Matches by address: pass GameScene::CLASS_NAME itself. Any other pointer, even to equal text, is
// left to the base class to judge.
bool GameScene::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

GameSession* GameScene::Session() const { return GetVURNGameSession(); }

void GameScene::UpdateActionAreaFromPlayer(Player* player) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !actionSlots)
        return;
    // Both conditions must hold: the leader is in play and the player's mode is exactly 2. Any
    // other mode hides the reminder.
    actionSlots->SetUlmaridReminderVisible(image->HasALeader("ULMARID") && image->ulmaridMode == 2);
    // The counts are clamped before the cast, since a negative one would turn into a huge unsigned
    // number: -1 would become 4294967295 slots with 32-bit unsigned.
    actionSlots->SetCivilActions((unsigned)std::max(0, image->GetCivilActionsTotal()),
                                 (unsigned)std::max(0, image->GetCivilActions()));
    actionSlots->SetMilitaryActions((unsigned)std::max(0, image->GetMilitaryActionsTotal()),
                                    (unsigned)std::max(0, image->GetMilitaryActions()));
}

bool GameScene::IsWideScreen() const {
    Game* game = GetVURNGame();
    return game && game->IsWideScreen();
}

// The margin in screen units, not in the top bar's scaled units; ResizeUI divides it by the scale
// when it places something inside the bar.
float GameScene::CutoutInset() const { return Brask::Utils::IsDisplayWithScreenCutouts() ? 90.0f : 0.0f; }

float GameScene::GetCardRowBottom() const {
    // Uses the scaled height: a row at y 100, 400 high and scaled by 0.90234375, ends at 460.9375.
    // Without a row the answer is 0.
    return cardRow ? cardRow->GetY() + cardRow->GetHeight() * cardRow->GetScaleY() : 0.0f;
}

// Softens the game's scale so that the bars grow more slowly than the setting: 1.3 gives 1 + 0.3 /
// 1.5 = 1.2. Without a game the scale is 1.
float GameScene::GetUIScaling() const {
    Game* game = GetVURNGame();
    const float s = game ? game->GetUIScaling() : 1.0f;
    return 1.0f + (s - 1.0f) / 1.5f;
}

// Softer still, for the action slots: a game scale of 1.3 gives 1 + 0.3 / 3 = 1.1.
float GameScene::GetTokenBankUIScaling() const {
    Game* game = GetVURNGame();
    const float s = game ? game->GetUIScaling() : 1.0f;
    return 1.0f + (s - 1.0f) / 3.0f;
}

InvisibleDeck* GameScene::GetMilitaryDiscard(int age) const {
    // Checked against the vector's size rather than 4, because the piles do not exist until
    // loadResources has made them.
    return age >= 0 && age < (int)militaryDiscards.size() ? militaryDiscards[(size_t)age].get() : nullptr;
}

Deck* GameScene::GetCivilDeck(int age) const {
    return age >= 0 && age < 4 ? civilDecks[(size_t)age].get() : nullptr;
}

Deck* GameScene::GetMilitaryDeck(int age) const {
    return age >= 0 && age < 4 ? militaryDecks[(size_t)age].get() : nullptr;
}

// An age outside 0 to 3 is ignored. Unlike the military setter, this one does not pass the deck on
// to the session.
void GameScene::SetCivilDeck(int age, Brask::Ptr<Deck> deck) {
    if (age >= 0 && age < 4)
        civilDecks[(size_t)age] = deck;
}

void GameScene::SetMilitaryDeck(int age, Brask::Ptr<Deck> deck) {
    if (age < 0 || age >= 4)
        return;
    // Stored in the scene and in the session together, so that the rules and the board draw from
    // the same deck object.
    militaryDecks[(size_t)age] = deck;
    if (GameSession* session = Session())
        session->SetMilitaryDeck(age, deck);
}

void GameScene::loadResources() {
    // The atlases are loaded before any picture below is created from them.
    for (const AtlasFiles& atlas : kBoardAtlases)
        LoadBoardAtlas(atlas.pack, atlas.image, atlas.premultiplied);
    CheckBoardFonts();

    QOR::Scene::loadResources();
    Game* game = GetVURNGame();
    if (game)
        game->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, this, 1);
    // The root area is tested after the base class's load. Without one no board is built, though
    // the message listener is registered by then.
    if (!rootArea)
        return;

    GameSession* session = Session();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // Without a usable canvas size the board is laid out for 2048 x 1536.
    const int w = screen && screen->canvasWidth > 0 ? (int)screen->canvasWidth : 2048;
    const int h = screen && screen->canvasHeight > 0 ? (int)screen->canvasHeight : 1536;
    const bool wide = IsWideScreen();
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    screenWidth = w;
    screenHeight = h;
    rootArea->SetSize((float)w, (float)h);
    GameSceneSetLayers(rootArea.get(), 1);

    // The rules' containers are the session's own, so both read the same cards.
    if (session) {
        cardRow = session->GetCardRowPtr();
        for (int age = 0; age < 4; ++age) {
            // A deck given through SetMilitaryDeck before loading wins over the session's own; an
            // age that has neither gets an empty deck in the loop below.
            if (!militaryDecks[(size_t)age])
                militaryDecks[(size_t)age] = session->GetMilitaryDeckPtr(age);
        }
    }
    for (auto& deck : civilDecks) {
        if (!deck)
            deck = new Deck();
    }
    for (int age = 0; age < 4; ++age) {
        if (!militaryDecks[(size_t)age])
            militaryDecks[(size_t)age] = new Deck();
        // Hands all four decks back, so the session also learns of those set earlier or just
        // created.
        if (session)
            session->SetMilitaryDeck(age, militaryDecks[(size_t)age]);
    }
    // The current decks fall back to age 0 unless set-up has already chosen others. The session
    // then receives the same objects.
    if (!actualCivilDeck)
        actualCivilDeck = civilDecks[0];
    if (!actualMilitaryDeck)
        actualMilitaryDeck = militaryDecks[0];
    if (!wondersLeadersDeck)
        wondersLeadersDeck = new Deck();
    if (session) {
        session->SetActCivilDeck(actualCivilDeck);
        session->SetActMilitaryDeck(actualMilitaryDeck);
    }

    // In pass-and-play the hand-over lies between the board and the pause
    // menu; a reloaded game already shows it as its loading screen.
    if (game && session && session->GetGameType() == GameSession::GTHotSeat)
        if (NextPlayerScene* handOver = session->GetNextPlayerScene(); handOver && !IsOnSceneStack(*game, handOver))
            game->AddScene(handOver);
    pauseScene = new PauseScene();
    if (game)
        game->AddScene(pauseScene.get());

    yellowTokenPool = MakePool("GameScene/TokenYellow.png", 12);
    rootArea->Add(yellowTokenPool, -400, -400);
    blueTokenPool = MakePool("GameScene/TokenBlue.png", 20);
    rootArea->Add(blueTokenPool, -400, -400);

    // Without a session, or when the session has no row yet, the scene makes its own.
    if (!cardRow)
        cardRow = new CardRow();
    cardRow->SetBgType(QOR::Area::BgImage);
    cardRow->SetTexture("gameScene/cardrow.png");
    cardRow->SetStartPosition();
    if (wide) {
        const float scale = CardRowScale(wide, cutouts);
        cardRow->SetScaleXY(scale, scale);
    }
    GameSceneSetLayers(cardRow.get(), 3);
    rootArea->Add(cardRow);

    civilDiscard = MakeDiscard(QOR::Card::FACE_UP);
    rootArea->Add(civilDiscard, -400, 120);
    // Emptied first so that the index stays equal to the age: loading again would otherwise append
    // four piles and leave the old ones at 0 to 3.
    militaryDiscards.clear();
    for (int age = 0; age < 4; ++age) {
        militaryDiscards.push_back(MakeDiscard(QOR::Card::FACE_DOWN));
        rootArea->Add(militaryDiscards.back(), -400, -400);
    }
    specialDiscard = MakeDiscard(QOR::Card::FACE_DOWN);
    rootArea->Add(specialDiscard, -400, -400);

    eventBoard = new EventBoard(this);
    eventBoard->SetSize(400, 200);
    eventBoard->SetScaleXY(0.8f, 0.8f);
    // Starts 100 units beyond the right edge of the screen.
    rootArea->Add(eventBoard, (float)w + 100, (float)h - 500);

    topBar = new QOR::Area(221, 198, 167, 255);
    topBar->SetSize(2048, 83);
    GameSceneSetLayers(topBar.get(), 7);
    rootArea->Add(topBar, 0, 0);
    topBarLine = new QOR::Area(47, 30, 22, 255);
    topBarLine->SetSize(topBar->GetWidth(), 2);
    GameSceneSetLayers(topBarLine.get(), 7);
    topBar->Add(topBarLine, 0, 83);
    // Holds the bar's contents separately, so that they can move clear of the cut-outs while the
    // bar's background stays in place.
    topBarHolder = new QOR::Component();
    topBarHolder->SetSize(topBar->GetWidth(), topBar->GetHeight());
    topBar->Add(topBarHolder, 0, 0);
    if (cutouts) {
        topBarHolder->SetX(140);
        topBarHolder->SetWidth(topBarHolder->GetWidth() * topBarHolder->GetScaleX() - 90);
    }

    // Reset on each load because the addition below changes a static: an online account gives 42.5
    // + 148 = 190.5, and a second board without the reset would get 338.5.
    LOG_BUT_X = 42.5f;
    LOG_BUT_Y = 41.5f;
    // With an online account the friend list takes the top bar's left end.
    if (game && game->GetActiveProfileOnlineAccount() && !(session && session->ShouldBeTutorial()))
        LOG_BUT_X += 148;
    logButton = MakePicture("GameScene/log_button.png", QOR::Area::BgImage);
    logButton->SetSize(75, 75);
    GameSceneSetLayers(logButton.get(), 7);
    logButton->SetPivot(0.5f, 0.5f);
    // The loop takes a reference, so it changes the button itself. With 20 more on each side, the
    // 75-unit button reacts over 115 units.
    for (float& margin : logButton->touchExtension)
        margin = 20;
    topBarHolder->Add(logButton, LOG_BUT_X, LOG_BUT_Y);

    logBackground = MakePicture("GameScene/logBg.png", QOR::Area::Bg9Patch);
    logBackground->SetSize(2.0f * (float)w / 3.0f, (float)h - 230);
    GameSceneSetLayers(logBackground.get(), 7);
    logBackground->SetVisible(false);
    rootArea->Add(logBackground, topBar->GetX() + (cutouts ? 90.0f : 0.0f),
                       topBar->GetY() + topBar->GetHeight() * topBar->GetScaleY());

    // Needs the log panel above, since the list takes its position from it.
    MakeLogList((float)w, (float)h);
    RecalcDesiredInfoWidth();

    playersOverview = new PlayersOverview();
    rootArea->Add(playersOverview);
    zoomArea = new ZoomArea();
    zoomArea->SetSize((float)w, (float)h);
    zoomArea->SetAlpha(0);
    GameSceneSetLayers(zoomArea.get(), 3);
    rootArea->Add(zoomArea);
    cardDetailArea = new CardDetailArea();
    cardDetailArea->SetSize((float)w, (float)h);
    GameSceneSetLayers(cardDetailArea.get(), 7);
    cardDetailArea->SetVisiblePrevNextButts(detailArrowsVisible, false);
    // The detail area shares layer 7 with the top bar, so its place among the root's children
    // matters: it goes in before the bar, and the control area later goes in before it.
    rootArea->AddBefore(cardDetailArea, topBar);

    if (session) {
        session->SetStartingPlayer(session->GetVURNPlayer(0));
        Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr;
        if (session->IsOnline()) {
            // Online, this device plays the seat of the signed-in user.
            Brask::Ptr<QOR::Player> own =
                account && account->userId >= 0 ? session->GetPlayerByUserID((unsigned)account->userId) : nullptr;
            // The cast also lets a null pass. If the user has no seat here, the session's own
            // choice of player stays unchanged.
            if (Player* seat = dynamic_cast<Player*>(own.get()))
                session->SetThisPlayer(seat);
        } else if (game && account) {
            // Outside an online session the server still learns that this
            // account is playing.
            game->SendClientOnlineState(Brask::BraskOnlineState::IN_GAME, nullptr);
        }
    }

    controlArea = new InGameControlArea();
    GameSceneSetLayers(controlArea.get(), 7);
    // Placed before the action slots are made, because their position is computed from this bar's
    // right and top edges.
    PlaceControlArea();

    controlsOffset = wide ? -10.0f : 10.0f;
    const float t = GetTokenBankUIScaling();
    actionSlots = new InGameActionSlots(GetControlAreaRight() - 200 * t, GetControlAreaTop() - 150 * t - controlsOffset,
                                        200, 150);
    actionSlots->SetScaleXY(t, t);
    GameSceneSetLayers(actionSlots.get(), 3);
    rootArea->AddBefore(actionSlots, zoomArea);
    rootArea->AddBefore(controlArea, cardDetailArea);

    confirmEndTurnDialog = new ConfirmEndTurnDialog();
    // With the pivot in the middle, the position is the dialog's centre; this is why LayOut can
    // simply set half the width and half the height.
    confirmEndTurnDialog->SetPivot(0.5f, 0.5f);
    confirmEndTurnDialog->Hide(false);
    // Jumps to the end of the hiding, so that the dialog is not seen when the board first appears.
    confirmEndTurnDialog->WarpAnimation();
    rootArea->Add(confirmEndTurnDialog, (float)w / 2, (float)h / 2);

    tacticsHelpDialog = new Dialog();
    tacticsHelpDialog->SetSize(1500, 1000);
    GameSceneSetLayers(tacticsHelpDialog.get(), 7);
    tacticsHelpDialog->CreateTitle(game ? game->GetGText("dt-tactics-help").c_str() : "dt-tactics-help", false);
    tacticsHelpDialog->closesZoomArea = false;
    tacticsHelpDialog->ChangeCloseButtonImageToX();
    tacticsHelpDialog->SetClosedWithEsc(true);
    rootArea->Add(tacticsHelpDialog);
    tacticsHelpDialog->CenterDialog();

    tokenBanksDetailDialog = new TokenBanksDetailDialog();
    rootArea->Add(tokenBanksDetailDialog);
    tokenBanksDetailDialog->closesZoomArea = false;
    tokenBanksDetailDialog->CenterDialog();
    captionManager = new CaptionManager(this);

    MakeConsistencyError();

    timerArea = MakePicture("GameScene/timer.png", QOR::Area::Bg3Patch);
    timerArea->SetSize(275, topBar->GetHeight());
    timerArea->SetVisible(false);
    topBar->Add(timerArea, topBar->GetWidth() - PauseButtonWidth() / GetUIScaling() - 275, 0);
    MakeTopBarTexts();

    if (session) {
        // The tutorial starts on the board just built: it hides what it
        // reveals later before the first state lays the board out.
        if (session->GetVURNGameScene().get() == this)
            session->InitTutorialIfNeeded();
        // Set after the panels and dialogs are made, since the state works on this scene as soon
        // as it starts.
        session->SetState(Brask::Ptr<QOR::State>(new GameSession::InitGameState(this)), true);
        if (session->IsOnline())
            SetPlayersOnlineState();
    }
    // The loading screen has to stay while the session is still loading or still has held-back
    // events to go through.
    if (game && session && (session->IsLoading() || !session->GetEventSaver().GetHeldBackEvents().empty()))
        game->SetAbleToHideLoadingScene(false);
    // Replaces the provisional positions above, now that the pause button's width and all the bars
    // are known.
    ResizeUI();
    // The friends corner where the log button made room for it.
    if (game && game->GetActiveProfileOnlineAccount() && !(session && session->ShouldBeTutorial()))
        game->AddFriendsScene(true);
    if (game) {
        if (session)
            game->GetAnalytics().InGameEnter((int)session->GetSessionId(), session->GetGameType());
        game->ForceScreenAwake(300);
    }
}

void GameScene::releaseResources() {
    if (Game* game = GetVURNGame())
        game->GetAnalytics().InGameExit();
    QOR::Scene::releaseResources();
}

// The timer panel stands left of the pause menu's button.
float GameScene::PauseButtonWidth() const {
    const Button* button = pauseScene ? pauseScene->GetPauseButton() : nullptr;
    // Zero without a button, which moves the timer panel right by that width.
    return button ? button->GetWidth() * button->GetScaleX() : 0.0f;
}

// The game log's list over its panel, hidden until the log button opens it;
// its touch area reaches far right and down so a drag that leaves it goes on.
void GameScene::MakeLogList(float w, float h) {
    // Goes through the getter, so a log area that was asked for before the board was built is kept
    // together with its lines.
    QOR::LogArea* log = GetLogArea();
    // The list starts 24 below the panel's top and ends 10 above its bottom. On a height of 1536
    // the panel is 1306 high and the list 1272: 24 + 1272 = 1296.
    log->SetSize(2.0f * w / 3.0f - 2 * kLogInset, h - 240 - kLogInset);
    log->SetFont("#roboto");
    log->touchExtension[0] = 500;
    log->touchExtension[1] = 0;
    log->touchExtension[2] = 2000;
    log->touchExtension[3] = 2000;
    log->InflateByLogEntries();
    GameSceneSetLayers(log, 7);
    log->SetTextColor(236, 221, 192, 255);
    log->SetVisible(false);
    log->indentWidth = 40;
    // The list is laid out again after each change of indent, font size and line height.
    log->UpdateAllScrollItems();
    log->SetFontSize(32);
    log->UpdateAllScrollItems();
    log->lineHeight = 40;
    log->UpdateAllScrollItems();
    rootArea->Add(logArea, logBackground->GetX() + kLogInset, logBackground->GetY() + kLogInset);
}

QOR::LogArea* GameScene::GetLogArea() {
    if (!logArea)
        logArea = new QOR::LogArea(new QOR::Log());
    return logArea.get();
}

// Before the control bar exists, the bottom of the screen stands in for its top edge.
float GameScene::GetControlAreaTop() const { return controlArea ? controlArea->GetTop() : (float)screenHeight; }

float GameScene::GetControlAreaRight() const {
    return controlArea ? controlArea->GetRight() : (float)screenWidth - CutoutInset();
}

// Right edge at the root's right less the cut-out margin, bottom at its bottom.
void GameScene::PlaceControlArea() {
    if (!controlArea || !rootArea)
        return;
    // Uses the scaled size, so the scale has to be set first. With a root 2048 wide, a margin of
    // 90 and a bar of 1000 at scale 1.2, x is 2048 - 90 - 1200 = 758.
    controlArea->SetPosition(rootArea->GetWidth() - CutoutInset() - controlArea->GetWidth() * controlArea->GetScaleX(),
                             rootArea->GetHeight() - controlArea->GetHeight() * controlArea->GetScaleY());
}

void GameScene::RecalcDesiredInfoWidth() {
    if (!topBar || !logButton)
        return;
    // The room left for the info line, in the bar's own units. With a bar of 2048 and a log button
    // ending at 80 it is 2048 - 110 - 119 = 1819.
    infoWidth = topBar->GetWidth() - (logButton->GetRight() + 30) - 119;
}

void GameScene::LayOut() {
    if (!rootArea || !topBar)
        return;
    screenWidth = (int)rootArea->GetWidth();
    screenHeight = (int)rootArea->GetHeight();
    const float w = (float)screenWidth, h = (float)screenHeight;
    const bool wide = IsWideScreen();
    if (cardRow) {
        const float scale = CardRowScale(wide, Brask::Utils::IsDisplayWithScreenCutouts());
        // Set on every shape, unlike at loading, so that a row made small for a wide screen
        // returns to 1 on a narrower one.
        cardRow->SetScaleXY(scale, scale);
    }
    if (zoomArea)
        zoomArea->SetSize(w, h);
    if (cardDetailArea)
        cardDetailArea->SetSize(w, h);
    if (confirmEndTurnDialog)
        confirmEndTurnDialog->SetPosition(w / 2, h / 2);
    controlsOffset = wide ? -10.0f : 10.0f;
    if (actionSlots) {
        const float t = GetTokenBankUIScaling();
        actionSlots->SetScaleXY(t, t);
        // Computed afresh from the control bar, which undoes any step to the left made for the
        // previous shape; KeepActionSlotsClearOfOverview repeats the step if it is still needed.
        actionSlots->SetX(GetControlAreaRight() - 200 * t);
    }
    ResizeUI();
    for (const Brask::Ptr<Player>& seat : AllSeats())
        seat->LayOutDesk();
    GameSession* session = Session();
    if (session && playersOverview && !playersOverview->GetAvatars().empty()) {
        // An open overview is closed before its replacement is built, so that the shown flag does
        // not outlive the old one.
        if (playersOverviewShown)
            ShowOrHidePlayerOverviews();
        RebuildPlayerOverviews();
        playersOverview->SetTurnPlayer(session->GetTurnPlayer());
        if (session->IsOnline())
            SetPlayersOnlineState();
        MoveAIicons(false);
    }
    // Has to follow ResizeUI, which sets the slots' y, and the rebuilding of the overview, whose
    // button it measures.
    KeepActionSlotsClearOfOverview();
    // After the overview: the grid leaves room for its avatar column.
    if (zoomArea)
        zoomArea->LayOutForScreen();
    for (const Brask::Ptr<Dialog>& dialog : shownDialogs)
        if (dialog && dialog->IsShown()) {
            // The scale comes first, so that the dialog is centred at its final size.
            const float scale = dialog->CalculateScaleByScreenHeight();
            dialog->SetScaleXY(scale, scale);
            dialog->CenterDialog();
        }
    // The cast gives both pointers the one type the list needs. These two are centred whether or
    // not they show.
    for (Dialog* dialog : {(Dialog*)tokenBanksDetailDialog.get(), tacticsHelpDialog.get()})
        if (dialog)
            dialog->CenterDialog();
    PlaceConsistencyError();
}

// The players' column stands in the middle of the right edge and the action
// slots above the control bar under it: on a low wide window (1280 x 560)
// the column's round button came down over the slots.
void GameScene::KeepActionSlotsClearOfOverview() {
    if (!actionSlots || !playersOverview || !IsWideScreen())
        return;
    const QOR::Area* slot = playersOverview->GetArrowSlot();
    if (!slot)
        return;
    // The leftmost place the button's slot takes: placed by the overview or
    // shown again (it slides in from the left).
    const float slotX =
        playersOverview->GetX() + std::min(playersOverview->PlacedArrowSlotX(), playersOverview->ShownArrowSlotX());
    const float slotY = playersOverview->GetY() + slot->GetY();
    const float slotBottom = slotY + slot->GetHeight() * slot->GetScaleY();
    const float width = actionSlots->GetWidth() * actionSlots->GetScaleX();
    const float top = actionSlots->GetY(), bottom = top + actionSlots->GetHeight() * actionSlots->GetScaleY();
    // The slots move if they overlap the button in height and reach past its left edge. With the
    // button at 1000 and slots 200 wide at 900, 1100 > 1000 holds and x becomes 1000 - 10 - 200 =
    // 790.
    if (top < slotBottom && slotY < bottom && actionSlots->GetX() + width > slotX)
        actionSlots->SetX(slotX - kActionSlotsGap - width);
}

void GameScene::ResizeUI() {
    const float u = GetUIScaling();
    const float cut = CutoutInset();
    if (topBar) {
        topBar->SetPosition(0, 0);
        // The width is divided by the scale that is then applied, so the bar always covers 2048
        // units: at 1.2 it is about 1706.7 wide in its own units, in which its children are
        // placed.
        topBar->SetSize(2048.0f / u, 83);
        topBar->SetScaleXY(u, u);
        if (topBarLine) {
            topBarLine->SetPosition(0, 83);
            topBarLine->SetSize(topBar->GetWidth(), 2);
        }
        RecalcDesiredInfoWidth();
        if (infoLabel)
            infoLabel->SetSize(infoWidth, infoLabel->GetHeight());
    }
    if (logBackground && topBar) {
        logBackground->SetSize(2.0f * (float)screenWidth / 3.0f * u, (float)screenHeight - 230);
        // Just y is updated; x keeps the cut-out margin it got at loading.
        logBackground->SetY(topBar->GetY() + topBar->GetHeight() * topBar->GetScaleY());
        if (logArea) {
            logArea->SetSize(2.0f * (float)screenWidth / 3.0f * u - 2 * kLogInset * u,
                             (float)screenHeight - 240 - kLogInset * u);
            logArea->SetPosition(logBackground->GetX() + kLogInset * u, logBackground->GetY() + kLogInset * u);
            logArea->indentWidth = std::max(0.0f, 40 * u);
            logArea->lineHeight = (int)(40 * u);
            logArea->SetFontSize((int)(32 * u));
            logArea->rightMargin = 30;
            logArea->UpdateAllScrollItems();
        }
    }
    // The timer is a child of the scaled bar, so screen distances are divided by the scale. At
    // 1.2, with a pause button 120 wide and a margin of 90: 1706.7 - 100 - 275 - 75 = 1256.7.
    if (timerArea && topBar)
        timerArea->SetPosition(topBar->GetWidth() - PauseButtonWidth() / u - 275 - cut / u, 0);
    if (controlArea) {
        controlArea->SetScaleXY(u, u);
        PlaceControlArea();
    }
    // Follows the control bar's new scale and place. With the bar's top at 1400 and slots 150
    // high, a wide screen gives 1400 - 10 - 150 = 1240, any other 1400 + 10 - 150 = 1260.
    if (actionSlots)
        actionSlots->SetY(GetControlAreaTop() + controlsOffset - actionSlots->GetHeight() * actionSlots->GetScaleY());
    // Repeated here because LayOut may just have changed the row's scale.
    if (cardRow)
        cardRow->SetStartPosition();
    // The strip stays where the zoom put it, at the new scale: under the card
    // row, or at the top while the zoom area shows. One a tutorial keeps
    // hidden stays where the tutorial put it.
    if (nationRatingsArea) {
        nationRatingsArea->SetScaleXY(u, u);
        if (nationRatingsArea->IsEnabled()) {
            if (IsZoomAreaShown())
                nationRatingsArea->SetPosToTop();
            else
                nationRatingsArea->SetPosToBottom();
        }
    }
    // A menu that is set but not yet on the board has no parent and is left alone.
    if (decisionMenu && decisionMenu->GetParent())
        PlaceDecisionMenu();
    PlaceOnScreenDecks();
}

// Null is ignored, but a dialog already in the stack is added again. Each push therefore needs its
// own CloseShownDialog, which removes a single entry.
void GameScene::SetCurrentlyShownDialog(Brask::Ptr<Dialog> dialog) {
    if (dialog)
        shownDialogs.push_back(dialog);
}

void GameScene::CloseShownDialog(Dialog* dialog) {
    auto found = std::find_if(shownDialogs.begin(), shownDialogs.end(),
                              [dialog](const Brask::Ptr<Dialog>& entry) { return entry.get() == dialog; });
    if (found != shownDialogs.end())
        shownDialogs.erase(found);
}

// The states' texts are the board's own table.
Brask::Ptr<QOR::StringManager> GameSession::BaseState::GStrings() {
    Game* game = GetVURNGame();
    return game ? game->GetGTexts() : nullptr;
}

// Each window is tested for being open first, so the result is true just when something was
// closed. The end-turn dialog, the decision menu and the stack of shown dialogs are not examined
// here.
bool GameScene::ClearOpenedWindows(bool keepZoomArea, QOR::Component* except) {
    bool closed = false;
    if (!keepZoomArea && zoomArea && zoomArea->IsShown() && zoomArea.get() != except) {
        zoomArea->Hide();
        // Has to accompany the hiding, so that the controls leave their zoom arrangement as well.
        ControlsOutZoom();
        closed = true;
    }
    if (cardDetailArea && cardDetailArea->IsShown() && cardDetailArea.get() != except) {
        cardDetailArea->Hide(true);
        closed = true;
    }
    for (Dialog* dialog : {(Dialog*)tokenBanksDetailDialog.get(), tacticsHelpDialog.get()}) {
        if (dialog && dialog->IsShown() && dialog != except) {
            dialog->Hide(false);
            dialog->WarpAnimation();
            closed = true;
        }
    }
    // The flag must be tested, because the call below switches between shown and hidden: made on a
    // closed overview, it would open it.
    if (playersOverviewShown && playersOverview && playersOverview.get() != except) {
        ShowOrHidePlayerOverviews();
        closed = true;
    }
    if (ratingDetails && ratingDetails.get() != except) {
        HideRatingDetails();
        closed = true;
    }
    return closed;
}

} // namespace VURN

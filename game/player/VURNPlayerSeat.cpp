// A seat as the game's set-up makes it: its construction from a configured
// player, the components the board shows for it, the placing of its token
// banks, the starting cards, and the computer opponent that plays it.
#include "VURNPlayer.h"

#include "BraskCamera3D.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORLog.h"
#include "QORLogArea.h"
#include "VURNAvatar.h"
#include "VURNButtonRound.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNDeck.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayerArea.h"
#include "VURNTacticToken.h"
#include "VURNTokenBanks.h"

#include <cmath>

namespace VURN {

// The rules model and the tactic token exist from construction on, which is why the methods use
// image without a null test. The image also gets a pointer back to its seat, which the destructor
// takes away again.
Player::Player(Brask::GameSession* session)
    : QOR::Player(session), image(new PlayerImage()), tacticToken(new TacticToken()) {
    image->SetPlayer(this);
}

Player::~Player() {
    // Pending transactions go first, while the image still knows its seat. The back pointer is cut
    // afterwards, so an image that something else still holds does not point to a destroyed seat.
    ClearTransactionsForUndoRedo();
    image->SetPlayer(nullptr);
}

Player::Player(int index, ConfigPlayer* record, Brask::GameSession* session) : Player(session) {
    SetConfigPlayer(Brask::Ptr<ConfigPlayer>(record));
    // Colours count from 1 and seats from 0, so seat 0 gets colour 1.
    SetPlayerColor(Brask::Color(index + 1));
    seatIndex = index;
}

namespace {

// The size of the virtual canvas in whole units; the iPad's without a game.
void canvasSize(float& width, float& height) {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // Each dimension falls back on its own, also when a screen exists but reports zero or less. A
    // width of 2047.6 becomes 2047.
    width = screen && screen->canvasWidth > 0 ? std::trunc(screen->canvasWidth) : 2048.0f;
    height = screen && screen->canvasHeight > 0 ? std::trunc(screen->canvasHeight) : 1536.0f;
}

float screenRatio() {
    Game* game = GetVURNGame();
    return game ? game->GetScreenRatio() : 1.0f;
}

void setLayers(QOR::Component& component, int layer) {
    component.SetDrawLayer(layer);
    component.SetAnimLayer(layer);
}

} // namespace

// Hands out a separate camera on the board camera's screen, or on the game's before a board
// exists. Angles and centre are not copied; a caller that wants the board's view sets them, as
// AddStartingCardOnBoard does.
Brask::Ptr<Brask::Camera3D> Player::NewCardCamera() const {
    Game* game = GetVURNGame();
    Brask::VirtualScreen* screen = boardCamera ? boardCamera->GetVirtualScreen()
                                               : (game ? game->GetVirtualScreen() : nullptr);
    return Brask::Ptr<Brask::Camera3D>(new Brask::Camera3D(screen));
}

// Builds the seat's visible parts in an order the later steps rely on: desk, board and camera,
// then the areas, the hand, the token banks and at last the starting cards. LayOutDesk and
// PlaceTokenBanks return early while the parts they test for are missing.
void Player::CreateComponents() {
    const Brask::String colour = GetPlayerColorAsString();
    GameScene::LoadBoardAtlas(("Backgrounds/bg_" + colour + ".pack").c_str(),
                              ("Backgrounds/bg_" + colour + ".png").c_str(), true);

    Game* game = GetVURNGame();
    boardCamera = new Brask::Camera3D(game ? game->GetVirtualScreen() : nullptr);
    // All three camera states get the same value, so the board stands at its tilt of 60 from the
    // start and has nothing to move from.
    boardCamera->logical.theta = boardCamera->key.theta = boardCamera->current.theta = 60;
    boardCamera->logical.phi = boardCamera->key.phi = boardCamera->current.phi = 0;
    boardCamera->SetDirty();

    desk = new QOR::Area(QOR::Area::BgNone);
    setLayers(*desk, 1);
    desk->SetOwner(this);

    if (IsAIA())
        image->civilActions = 3;

    board = new QOR::Component();
    board->SetSize(2400, 2500);
    board->SetCamera(boardCamera.get());
    desk->Add(board, 0, 0);

    bottomLandscape = new QOR::Area(("GameScene/landscapes/bottom_" + colour + ".png").c_str(), QOR::Area::BgImage);
    bottomLandscape->SetSize(2258, 960);
    setLayers(*bottomLandscape, 2);

    reminderBar = new QOR::Area(QOR::Area::BgNone);
    setLayers(*reminderBar, 3);
    desk->Add(reminderBar);

    playerArea = new PlayerArea(this);
    playerArea->SetSize(PlayerArea::kWidth, PlayerArea::kHeight);
    playerArea->CreateComponents(board.get(), bottomLandscape.get(), desk.get());
    desk->Add(playerArea, 0, 0);
    desk->Add(bottomLandscape);

    handManager = new HandManager();
    desk->Add(handManager);
    setLayers(*handManager, 2);
    // Uses desk, landscape, reminder bar and hand manager without null tests, so it has to wait
    // until all four exist. It also gives the hand its size before Init runs.
    PlaceDeskParts();
    handManager->Init(this);
    // Cards lifted out of the hand stay easy to touch.
    handManager->SetTouchExtension(0, 150, 0, 0);

    tokenBanks = new TokenBanks();
    tokenBanks->SetOwner(this);
    tokenBanks->InitTokens();
    // Has to follow PlaceDeskParts, because the banks stand on the top edge of the hand.
    PlaceTokenBanks(false);
    tokenBanks->SetName("_tokenBanks");
    playerArea->SetTokenBanks(tokenBanks);

    GameSession* session = GetVURNGameSession();
    const bool tutorial = session && session->ShouldBeTutorial();
    DataLoader* loader = DataLoader::GetInstance();
    // The loop takes cards until the deck is empty. A card that is no CivilCard, or a unit in the
    // tutorial, is taken out and dropped.
    if (Brask::Ptr<Deck> starting = loader ? loader->GetStartingCivilCards() : nullptr) {
        while (starting->GetCardsCount() > 0) {
            Brask::Ptr<CivilCard> card(dynamic_cast<CivilCard*>(starting->TakeTopCard().get()));
            // The tutorial teaches building units from an empty barracks.
            if (card && !(tutorial && card->GetCivil()->IsUnit()))
                AddStartingCardOnBoard(card);
        }
    }
    if (HasFlag("startingAirForces") && loader) {
        GameScene::LoadBoardAtlas("Atlases/civil3.pack", "Atlases/civil3.jpg", false);
        GameScene::LoadBoardAtlas("Atlases/buildings3.pack", "Atlases/buildings3.png", true);
        if (Civil* airForces = loader->TouchCertainCivil(Brask::String("AIR_FORCES")))
            AddStartingCardOnBoard(loader->CreateCivilCard(airForces));
    }

    playerArea->CreateStartingTokens();
    playerArea->ArrangeCards(false);
    CopyState();

    infoPanel = new QOR::Area(QOR::Area::BgImage);
    infoLabel = new QOR::BMLabel(0, 0, 190, 460, "", false);
    infoLabel->SetFont("#roboto");
    infoLabel->SetFontSize2Scale(25);
    infoLabel->SetColor(0, 0, 0, 255);
    infoPanel->Add(infoLabel, 0, 0);

    tacticToken->SetPlayer(this);
    // Comes last because it recounts the image and refreshes displays that read from it and from
    // the token banks.
    UpdateInfo(false, false);
}

void Player::PlaceTokenBanks(bool animated) {
    // Banks that are already on the desk are left where they are, so repeated calls change
    // nothing.
    if (!desk || !tokenBanks || desk->HasChild(tokenBanks))
        return;
    if (animated) {
        tokenBanks->clearAnimations();
        // The animation opens before the banks get their new parent, scale and position and is
        // committed after them, so the whole move is animated.
        tokenBanks->BeginAnimation();
    }
    desk->AddBefore(tokenBanks, handManager);
    setLayers(*tokenBanks, 2);
    PlaceTokenBanksOnDesk();
    if (animated)
        tokenBanks->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::AnimEaseType(0));
}

// Left of the hands, on the card row's left edge.
void Player::PlaceTokenBanksOnDesk() {
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<GameScene> scene = session ? session->GetVURNGameScene() : nullptr;
    const float rowLeft = scene && scene->GetCardRow() ? scene->GetCardRow()->GetLeft() : 0;
    // Without a hand the banks stand on the lower edge of the desk.
    const float handTop = handManager ? handManager->GetTop() : desk->GetHeight();
    // Below a ratio of 0.89 the banks keep full size with a gap of 8; otherwise they shrink to 0.7
    // of the scene's bank scale. For a bank 200 high and a hand top at 1200, y is 992 in the first
    // case and, at a scene scale of 1, 1200 - 140 = 1060 in the second.
    if (screenRatio() < 0.89f) {
        tokenBanks->SetScaleXY(1, 1);
        tokenBanks->SetPosition(rowLeft + 20, handTop - tokenBanks->GetHeight() * tokenBanks->GetScaleY() - 8);
    } else {
        const float scale = 0.7f * (scene ? scene->GetTokenBankUIScaling() : 1.0f);
        tokenBanks->SetScaleXY(scale, scale);
        tokenBanks->SetPosition(rowLeft + 40, handTop - tokenBanks->GetHeight() * scale);
    }
}

// What of the desk follows the canvas's shape and the interface scale.
void Player::PlaceDeskParts() {
    float width = 0, height = 0;
    canvasSize(width, height);
    desk->SetSize(width, height);
    // Pins the landscape to the lower right corner. On a desk of 2048 by 1536 it lies at x -210
    // and y 576, so its left part runs off the desk.
    bottomLandscape->SetPosition(desk->GetWidth() - 2258, desk->GetHeight() - 960);

    GameSession* session = GetVURNGameSession();
    Brask::Ptr<GameScene> scene = session ? session->GetVURNGameScene() : nullptr;
    const Brask::Ptr<CardRow> cardRow = scene ? scene->GetCardRow() : nullptr;
    const float uiScale = scene ? scene->GetUIScaling() : 1.0f;
    reminderBar->SetSize(500, 108 * uiScale);
    // The 190 grows with the interface scale while the 60 does not: at scale 1 the bar starts 250
    // right of the card row's left edge, at 0.5 it starts 155 right of it.
    reminderBar->SetPosition((cardRow ? cardRow->GetLeft() : 0) + 60 + 190 * uiScale,
                             (cardRow ? cardRow->GetBottom() : 0) + 15);

    const float r = screenRatio();
    // In a hot seat game the hands start 100 further right and are 100 narrower, so their right
    // end stays put: 100 + 1460 = 1560.
    const float handX = session && session->GetGameType() == GameSession::GTHotSeat ? 100.0f : 0.0f;
    handManager->SetSize((r < 0.89f ? 1360.0f : 1560.0f) - handX, r * 300);
    handManager->SetPosition(handX, r * 1236);
}

// Lays the desk out again, for instance after a change of scale. The parts come first, since the
// banks take their place from the hand.
void Player::LayOutDesk() {
    if (!desk || !handManager || !playerArea)
        return;
    PlaceDeskParts();
    if (tokenBanks && desk->HasChild(tokenBanks)) {
        // The banks are laid out before they are placed, as their position depends on their
        // height. Banks that are not on the desk at the moment are left alone.
        tokenBanks->LayOutForScreen();
        PlaceTokenBanksOnDesk();
    }
    handManager->ArrangeHands(false, false);
    playerArea->RecalculateMapZoom(false);
}

// Takes technologies only and ignores other cards. The card gets a camera of its own that copies
// the board's tilt and centre, then the rules model learns the technology, then the board shows
// it.
void Player::AddStartingCardOnBoard(Brask::Ptr<CivilCard> card) {
    Civil* civil = card ? card->GetCivil() : nullptr;
    if (!civil || !civil->IsTech())
        return;
    if (boardCamera) {
        Brask::Ptr<Brask::Camera3D> camera = NewCardCamera();
        camera->logical.theta = camera->key.theta = camera->current.theta = boardCamera->logical.theta;
        camera->logical.phi = camera->key.phi = camera->current.phi = boardCamera->logical.phi;
        for (int i = 0; i < 3; ++i)
            camera->logical.center[i] = camera->key.center[i] = camera->current.center[i] =
                boardCamera->logical.center[i];
        camera->SetDirty();
        card->SetCamera(camera.get());
    }
    image->DevelopTech(civil);
    if (playerArea)
        playerArea->DoAddCivilCard(card);
}

// aiLevel keeps the level asked for while the search may get another: level 3 creates a searcher
// of level 0 but is still remembered as 3.
void Player::CreateAI(int level) {
    // The training opponent searches as the weakest level does.
    ai = new AI(this, level == 3 ? 0 : level);
    aiLevel = level;
}

void Player::RemoveAI() {
    QOR::Player::RemoveAI();
    ai = nullptr;
    // -1 marks a seat without a computer opponent, as 0 is a real level.
    aiLevel = -1;
}

bool Player::IsAIA() const { return configPlayer && configPlayer->isTrainingAI; }

Brask::Ptr<Avatar> Player::GetPlayerAvatar() const { return avatar; }

void Player::SetPlayerAvatar(Brask::Ptr<Avatar> value) { avatar = std::move(value); }

void Player::SetExtraNationRatingsArea(Brask::Ptr<NationRatingsArea> area) {
    extraNationRatingsArea = std::move(area);
}

void Player::ClearExtraNationRatingsArea() { extraNationRatingsArea = nullptr; }

// Counts the tokens on the board, not image->freeWorkers, so the two can differ until the board
// has been brought into line.
int Player::GetFreeWorkersCount() const { return tokenBanks ? tokenBanks->GetFreeWorkersCount() : 0; }

// Returns a reference the caller may change. For an age out of range it is a shared list, emptied
// on each such call so that nothing added by an earlier caller shows up; changes to it reach no
// seat.
std::vector<Military*>& Player::GetUnseenMilitaries(int age) {
    static std::vector<Military*> none;
    if (age < 0 || age >= (int)unseenMilitaries.size()) {
        none.clear();
        return none;
    }
    return unseenMilitaries[(size_t)age];
}

} // namespace VURN

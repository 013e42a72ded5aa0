/*
 * Builds the game's look on top of the framework's lobby scene and keeps its parts in place as
 * lists and numbers change. loadResources lets the framework build first, then makes the
 * background, corner plate, spectate button and counters, and ends in LayOut. LayOut starts from
 * the framework's places and adjusts them; its last step, ResizeRunningSessions, also runs alone
 * after each list or session change. Gestures pass through here for the click sound and the
 * spectate button before the framework gets them. The friend scene is held by a soft link, so it
 * is checked for null at each use.
 */
#include "VURNMultiplayerLobbyV2.h"

#include "BraskGestureEvent.h"
#include "BraskUtils.h"
#include "QORBMLabel.h"
#include "QORFriendScene.h"
#include "QORLobbyComponents.h"
#include "QORLobbyData.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNGame.h"
#include "VURNMenuScene1.h"
#include "VURNSounds.h"
#include "VURNSpectateInputWindow.h"

#include <algorithm>

namespace VURN {

const char* const MultiplayerLobbyV2::CLASS_NAME = "MultiplayerLobbyV2";

namespace {

// The corner plate and its buttons, on a display with cut-outs and on any
// other; the cut-out plate reaches past the usable width into the margin.
struct CornerLook {
    const char* plate;
    float plateX, plateW, plateH; // x from the usable width's right end
    const char* strip;
    float stripW, stripH;
    float closeX;                  // less 100 scaled
    float newGameX, newGameY, newGameW, newGameH;
};

// The plate starts at -473 + 100 = -373 from the usable width's right end and is 473 wide, so it
// ends 100 past it.
constexpr CornerLook kCutoutCorner{"lobby/lobby_top_right_corner_iphonex.png",
                                   -473 + 100,
                                   473,
                                   170.5f,
                                   "lobby/lobby_top_right_corner_btn_iphonex.png",
                                   463.1f,
                                   129.8f,
                                   400,
                                   4,
                                   120,
                                   334.4f,
                                   117};
// Here -430 + 430 = 0: the plate ends flush with the usable width.
constexpr CornerLook kPlainCorner{"lobby/lobby_top_right_corner.png",
                                  -430,
                                  430,
                                  155,
                                  "lobby/lobby_top_right_corner_btn.png",
                                  385.32f,
                                  161.88f,
                                  430,
                                  35,
                                  115,
                                  341,
                                  119};

// The hit area of the plate reaches below it, over the strip's buttons.
constexpr float kPlateTouchBelow = 100;
constexpr int kPlateLayer = 7;
constexpr float kStripOverlap = 55;
constexpr float kSpectateSide = 90;
constexpr float kCounterHeight = 40;
constexpr float kCounterGap = 10; // between a counter and the close button
constexpr float kEyeGap = 10;        // between the spectate eye and the chat's frame
constexpr float kChatFrameInset = 20; // the chat holder's frame from its left edge
constexpr float kRunningExtra = 20;
constexpr float kRunningCapWide = 250;
constexpr float kRunningCapOther = 450;

const CIwColour kCounterColour{197, 165, 137, 255};
const CIwColour kButtonTextColour{236, 221, 192, 255};

Game* LobbyGame() { return GetVURNGame(); }

// Moves a component from its present parent to another. Does nothing if either is null.
void MoveOnto(QOR::Component* child, QOR::Area* parent) {
    if (!child || !parent)
        return;
    // Removal can drop the old parent's reference; this one keeps the child alive until the new
    // parent holds it.
    Brask::Ptr<QOR::Component> keep(child);
    child->RemoveFromParent();
    parent->Add(Brask::RefCountedPtr<QOR::Component>(child));
}

void PlayLobbyClick() {
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
}

} // namespace

MultiplayerLobbyV2::MultiplayerLobbyV2() = default;

MultiplayerLobbyV2::~MultiplayerLobbyV2() {
    cornerPlate = nullptr;
    spectateButton = nullptr;
    runningSessionsCounter = nullptr;
    onlineUsersCounter = nullptr;
}

// Compares addresses, not text: CLASS_NAME itself matches at once, and a different pointer is left
// to the framework's answer.
bool MultiplayerLobbyV2::Is(const char* className) const {
    return className == CLASS_NAME || QOR::MultiplayerLobbyV2::Is(className);
}

float MultiplayerLobbyV2::GetLobbyUIScaling() {
    Game* game = LobbyGame();
    return game ? game->GetUIScaling() : 1.0f;
}

void MultiplayerLobbyV2::SetFriendScene(QOR::FriendScene* scene) { friendScene.AssignPtr(scene); }

// The downcast holds because SetFriendScene fills the link with a FriendScene. Null before that
// and once the scene is gone.
QOR::FriendScene* MultiplayerLobbyV2::GetFriendScene() const {
    return static_cast<QOR::FriendScene*>(friendScene.get());
}

// ---- building ----

void MultiplayerLobbyV2::loadResources() {
    // Must come first: the areas, lists and buttons used below are the framework's, and mainArea
    // is tested right after.
    QOR::MultiplayerLobbyV2::loadResources();
    Game* game = LobbyGame();
    QOR::Area* root = GetRootArea();
    if (!root || !mainArea)
        return;

    background = new QOR::Area("Backgrounds/krajina.jpg", QOR::Area::BgImage);
    // First among the root's children, so that the lists and the plate come over it.
    root->AddAsFirst(Brask::RefCountedPtr<QOR::Component>(background.get()));

    // Taken before CreateRightTopCorner, which reads the "New Game" caption from it and would
    // otherwise leave the button without text.
    if (game)
        lobbyTexts = game->GetStringManager("lobbyStrings");

    if (openList) {
        openList->SetBgColor(255, 255, 255, 0);
        openList->SetBgType(QOR::Area::BgNone);
    }
    if (runningList) {
        runningList->SetBgColor(255, 255, 255, 0);
        runningList->SetBgType(QOR::Area::BgNone);
    }

    CreateRightTopCorner();

    spectateButton = new QOR::UITextButton("", "common/button_spectate.png", QOR::UITextArea::FIT_NONE, nullptr);
    spectateButton->SetName("spectate");
    spectateButton->SetBgType(QOR::Area::BgImage);
    spectateButton->SetNormalTexture(Brask::String("common/button_spectate.png"));
    spectateButton->SetPressedTexture(Brask::String("common/button_spectate_pushed.png"));
    spectateButton->SetDisabledTexture(Brask::String("common/button_spectate.png"));
    spectateButton->SetSize(kSpectateSide, kSpectateSide);
    spectateButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    // A first place only: ResizeRunningSessions moves the button under the friend icon once there
    // is one.
    mainArea->Add(Brask::RefCountedPtr<QOR::Component>(spectateButton.get()), 5, 70);

    // Hidden after the close and "New Game" buttons have moved to the plate, so hiding the header
    // cannot take them along.
    if (headerArea)
        headerArea->SetVisible(false);

    // Needs the corner plate, which carries the counters. The friend scene follows before LayOut,
    // because ResizeRunningSessions lines up the list and the spectate button with its icon.
    BuildCounters();
    if (QOR::FriendScene* corner = game ? game->AddFriendsScene(false) : nullptr)
        SetFriendScene(corner);
    LayOut();
    if (game)
        game->GetAnalytics().LobbyEnter();
}

// The framework's places first, then the game's look over them: the
// landscape, the corner plate, the chat where the framework puts the
// detail and the other way round, the running list shrunk to its rows.
void MultiplayerLobbyV2::LayOut() {
    QOR::MultiplayerLobbyV2::LayOut();
    QOR::Area* root = GetRootArea();
    // A layout that runs before the corner plate exists ends here with the framework's places
    // alone.
    if (!root || !mainArea || !cornerPlate)
        return;
    const float s = GetLobbyUIScaling();
    if (background) {
        background->SetPosition(root->GetX(), root->GetY());
        background->SetSize(root->GetWidth(), root->GetHeight());
    }
    if (openList) {
        // Relative to the place the framework has just set: 5 to the right and 10 narrower leaves
        // 5 free on either side. Without the framework's pass first, the list would shrink again
        // with each layout.
        openList->SetPosition(openList->GetX() + 5, openList->GetY());
        openList->SetSize(openList->GetWidth() - 10, openList->GetHeight());
    }
    // Before PlaceCounters, which reads the close button's left edge, and before
    // ResizeRunningSessions, which reads the plate's bottom.
    PlaceRightTopCorner();
    if (spectateButton)
        spectateButton->SetScaleXY(s, s);
    if (chatHolder && detailHolder) {
        // Only the x positions are exchanged; ResizeRunningSessions sets the heights afterwards.
        // The chat's old x is kept because the next line overwrites it.
        const float chatX = chatHolder->GetX();
        chatHolder->SetPosition(detailHolder->GetX(), chatHolder->GetY());
        detailHolder->SetPosition(chatX, detailHolder->GetY());
    }
    PlaceCounters();
    ResizeRunningSessions();
}

void MultiplayerLobbyV2::BuildCounters() {
    if (!cornerPlate)
        return;
    // Goes over the addresses of the two members, so both counters are made and styled alike and
    // the members themselves are filled.
    for (Brask::Ptr<QOR::UITextArea>* counter : {&onlineUsersCounter, &runningSessionsCounter}) {
        *counter = new QOR::UITextArea("", QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
        if (QOR::BMLabel* label = (*counter)->GetTextLabel())
            label->SetHAlign(Brask::TextStyle::H_LEFT);
        (*counter)->SetHtml(false);
        (*counter)->SetTextColor(kCounterColour);
        cornerPlate->Add(Brask::RefCountedPtr<QOR::Component>(counter->get()));
    }
    onlineUsersCounter->SetName("onlineUsers");
    runningSessionsCounter->SetName("runningSessions");
    // The server tells the numbers when the lists are asked for, which is
    // at sign-in, usually before the lobby opens: those already known show.
    QOR::LobbyData* known = GetLobbyData();
    // Without lobby data both counters start at 0.
    SetCounterTexts(known ? known->GetUsersOnline() : 0, known ? known->GetRunningSessionsNumber() : 0);
}

void MultiplayerLobbyV2::PlaceCounters() {
    if (!onlineUsersCounter || !runningSessionsCounter)
        return;
    const float s = GetLobbyUIScaling();
    // On the plain plate at scale 1 the close button starts at 430 - 100 = 330, which leaves 330 -
    // 10 - 77 = 243 for the text. A larger scale moves that edge left and narrows the counters;
    // the width stops at 0 rather than going negative.
    const float x = Brask::Utils::IsDisplayWithScreenCutouts() ? 60 : 77;
    // Up to the close button: a longer text shrinks there instead of
    // running under it.
    const float width = closeButton ? std::max(closeButton->GetLeft() - kCounterGap - x, 0.0f) : 0;
    // The second counter starts where the first ends: 20 to 60, then 60 to 100.
    float y = 20;
    for (QOR::UITextArea* counter : {onlineUsersCounter.get(), runningSessionsCounter.get()}) {
        if (QOR::BMLabel* label = counter->GetTextLabel())
            label->SetFontSize2Scale(int(26 * s));
        counter->SetPosition(x, y);
        counter->SetSize(width, kCounterHeight);
        y = counter->GetBottom();
    }
}

// Writes both numbers through the common table's messages. Without a game or that table the
// counters keep the text they have.
void MultiplayerLobbyV2::SetCounterTexts(int usersOnline, int runningSessions) {
    Game* game = LobbyGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    if (!common)
        return;
    if (onlineUsersCounter)
        onlineUsersCounter->SetText(common->Msg("online_users_num", usersOnline).c_str());
    if (runningSessionsCounter)
        runningSessionsCounter->SetText(common->Msg("running_sessions_num", runningSessions).c_str());
}

// Makes the plate with its strip and takes over the framework's close and "New Game" buttons.
// These are restyled and moved, not replaced, so the framework goes on handling their presses.
void MultiplayerLobbyV2::CreateRightTopCorner() {
    if (!mainArea)
        return;
    const CornerLook& look = Brask::Utils::IsDisplayWithScreenCutouts() ? kCutoutCorner : kPlainCorner;

    cornerPlate = new QOR::Area(look.plate, QOR::Area::BgImage);
    cornerPlate->SetName("cornerPlate");
    cornerPlate->SetSize(look.plateW, look.plateH);
    // The strip's button lies partly below the plate: on the plain one it ends at 115 + 119 = 234
    // while the plate is 155 high. With 100 more the hit area reaches 255 and covers it.
    cornerPlate->SetTouchExtension(0, 0, 0, kPlateTouchBelow);
    cornerPlate->SetDrawLayer(kPlateLayer);
    cornerPlate->SetAnimLayer(kPlateLayer);
    mainArea->Add(Brask::RefCountedPtr<QOR::Component>(cornerPlate.get()));

    Brask::Ptr<QOR::Area> strip(new QOR::Area(look.strip, QOR::Area::BgImage));
    strip->SetSize(look.stripW, look.stripH);
    // Right-aligned with the plate and tucked 55 under its lower edge: the plain strip starts at x
    // 430 - 385.32 = 44.68 and y 155 - 55 = 100.
    cornerPlate->Add(Brask::RefCountedPtr<QOR::Component>(strip.get()), look.plateW - look.stripW,
                     look.plateH - kStripOverlap);

    if (closeButton) {
        closeButton->SetBgColor(255, 255, 255, 255);
        closeButton->SetNormalBgColor(CIwColour{255, 255, 255, 255});
        closeButton->SetNormalTexture(Brask::String("common/close_frame.png"));
        closeButton->SetPressedTextureAndColor(Brask::String("common/close_frame.png"), 255, 255, 255, 255);
        closeButton->SetText("");
        closeButton->SetBgType(QOR::Area::BgImage);
        MoveOnto(closeButton.get(), cornerPlate.get());
    }
    if (newGameButton) {
        newGameButton->SetText(lobbyTexts ? lobbyTexts->GetText("new_game").c_str() : "");
        newGameButton->SetBgColor(255, 255, 255, 255);
        newGameButton->SetNormalBgColor(CIwColour{255, 255, 255, 255});
        newGameButton->Set3PatchU(1.0f / 3, 2.0f / 3);
        newGameButton->SetNormalTexture(Brask::String("common/frames/normal_but.png"));
        newGameButton->SetPressedTextureAndColor(Brask::String("common/frames/normal_but_pressed.png"), 255, 255,
                                                 255, 255);
        newGameButton->SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
        newGameButton->SetTextColor(kButtonTextColour);
        newGameButton->SetBgType(QOR::Area::Bg3Patch);
        newGameButton->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
        if (QOR::BMLabel* label = newGameButton->GetTextLabel())
            label->SetFontSize2Scale(40);
        newGameButton->SetTextColor(232, 220, 192, 255);
        MoveOnto(newGameButton.get(), cornerPlate.get());
        newGameButton->SetPushHotkey("newgame");
    }
    PlaceRightTopCorner();
}

// The plate in the usable width's top-right corner, its buttons on it
// sized by the interface scale.
void MultiplayerLobbyV2::PlaceRightTopCorner() {
    if (!cornerPlate)
        return;
    const CornerLook& look = Brask::Utils::IsDisplayWithScreenCutouts() ? kCutoutCorner : kPlainCorner;
    const float s = GetLobbyUIScaling();
    cornerPlate->SetPosition(GetAreaWidth() + look.plateX, 0);
    if (closeButton) {
        // Measured from the right, so the button grows leftwards and down with the scale. On the
        // plain plate it spans 330 to 427 at scale 1 and 380 to 428.5 at 0.5.
        closeButton->SetPosition(look.closeX - 100 * s, 15 * s);
        closeButton->SetSize(97 * s, 97 * s);
    }
    if (newGameButton) {
        // The plate and strip keep their sizes whatever the scale, and so does this button.
        newGameButton->SetPosition(look.newGameX, look.newGameY);
        newGameButton->SetSize(look.newGameW, look.newGameH);
        newGameButton->SetPadding(20, 40, 30, 40);
        newGameButton->UpdateLabel(newGameButton->GetPadding());
    }
}

// Fits the running list to its rows, then moves the neighbours by the difference. It can run again
// without a new layout, since each step starts from the current places.
void MultiplayerLobbyV2::ResizeRunningSessions() {
    if (!runningList)
        return;
    const float cap = IsWide() ? kRunningCapWide : kRunningCapOther;
    const float h = std::min(runningList->GetContentSize() + kRunningExtra, cap);
    // How far the list's lower edge moves. The height is compared with the old bottom, so the list
    // is taken to start at y 0. From a bottom of 200 to a height of 140 gives -60: the detail
    // moves up 60 and grows by 60.
    const float d = h - runningList->GetBottom();
    runningList->SetSize(runningList->GetWidth(), h);

    if (cornerPlate && openList && mainArea) {
        // On the plain plate the open list starts at 155 + 100 = 255, below the "New Game" button
        // that ends at 234, and fills the rest of the main area.
        const float y = cornerPlate->GetBottom() + 100;
        openList->SetPosition(openList->GetX(), y);
        openList->SetSize(openList->GetWidth(), mainArea->GetHeight() - y);
    }
    // Before the chat is placed, because on a portrait screen the chat starts at the detail's new
    // bottom.
    if (detailHolder) {
        detailHolder->SetPosition(detailHolder->GetX(), detailHolder->GetY() + d);
        detailHolder->SetSize(detailHolder->GetWidth(), detailHolder->GetHeight() - d);
    }
    if (chatHolder) {
        // Beside the detail; on a portrait screen under it.
        const float top = IsPortrait() && detailHolder ? detailHolder->GetBottom() : h;
        chatHolder->SetPosition(chatHolder->GetX(), top);
        chatHolder->SetSize(chatHolder->GetWidth(), GetAreaHeight() - top);
    }

    QOR::FriendScene* friends = GetFriendScene();
    QOR::UITextButton* icon = friends ? friends->GetOpenButton() : nullptr;
    // Without a friend icon there is nothing to line up with: the running list and the spectate
    // button stay where they are.
    if (!icon)
        return;
    // Moves the icon before its right edge is read below.
    if (Brask::Utils::IsDisplayWithScreenCutouts() && chatHolder)
        friends->SetIconPos(100, 0);
    // The running list fills the gap between icon and plate. With a root 1280 wide, a plate of 430
    // and r = 120 it gets 1280 - 430 - 120 - 10 = 720, so it ends at 840, 10 short of the plate.
    const float r = icon->GetRight() + 20;
    QOR::Area* root = GetRootArea();
    const float plateWidth = cornerPlate ? cornerPlate->GetWidth() * cornerPlate->GetScaleX() : 0;
    if (root)
        runningList->SetSize(root->GetWidth() - plateWidth - r - 10, runningList->GetHeight());
    // r is counted from the root's edge, the list's x from the side margin, hence the subtraction.
    runningList->SetPosition(r - GetSideMargin(), runningList->GetY());
    if (spectateButton) {
        spectateButton->SetPosition(5, icon->GetBottom() + 20);
        // The eye has the left edge to itself: the chat, whose frame stands
        // kChatFrameInset inside it, begins right of the eye.
        const float eyeRight = spectateButton->GetX() + spectateButton->GetWidth() * spectateButton->GetScaleX();
        // With the eye at 5, 90 wide and unscaled, its right edge is 95. A chat at 0 moves by 95 +
        // 10 - 20 = 85, which puts its frame at 105, 10 clear of the eye. The next pass then finds
        // a shift of 0, so repeated calls don't add up.
        const float shift = eyeRight + kEyeGap - kChatFrameInset - (chatHolder ? chatHolder->GetX() : 0);
        if (chatHolder && shift > 0) {
            chatHolder->SetPosition(chatHolder->GetX() + shift, chatHolder->GetY());
            chatHolder->SetSize(chatHolder->GetWidth() - shift, chatHolder->GetHeight());
        }
    }
    // Last, when the detail's holder has its final place and size.
    FitSessionDetail();
}

// ---- reactions ----

bool MultiplayerLobbyV2::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // Every button press and list selection that arrives here clicks, the framework's own
    // included. Only the spectate button is used up here; everything else goes on to the
    // framework.
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        PlayLobbyClick();
        // The cast brings both sides to the same base type before comparing; with several base
        // classes the button's own address may differ from its accepter's.
        if (spectateButton && accepter == static_cast<Brask::GestureAccepter*>(spectateButton.get())) {
            if (Game* game = LobbyGame())
                game->ShowSpectateInputWindow();
            return true;
        }
    } else if (event && event->Is(QOR::UIOnSelectEvent::CLASS_NAME)) {
        PlayLobbyClick();
    }
    return QOR::MultiplayerLobbyV2::ProcessGesture(accepter, event);
}

void MultiplayerLobbyV2::CloseLobbyPressed() {
    Game* game = LobbyGame();
    if (!game)
        return;
    // Recorded before the scene change, which can end this lobby. Without a game neither happens
    // and the lobby stays open.
    game->GetAnalytics().LobbyExit();
    game->changeScene(Brask::Ptr<Brask::BaseScene>(MenuScene1::Create().get()));
}

// The friend scene lies over the lobby, so its icon would otherwise stay on top of the overlay.
void MultiplayerLobbyV2::OnOverlayDisplayed() {
    if (QOR::FriendScene* friends = GetFriendScene())
        friends->HideIcon();
}

// Shows the icon whatever its state before the overlay, even if ToggleFriendIcon had hidden it.
void MultiplayerLobbyV2::OnOverlayHide() {
    if (QOR::FriendScene* friends = GetFriendScene())
        friends->ShowIcon();
}

void MultiplayerLobbyV2::ToggleFriendIcon() {
    QOR::FriendScene* friends = GetFriendScene();
    if (!friends)
        return;
    if (friends->IsIconVisible())
        friends->HideIcon();
    else
        friends->ShowIcon();
}

// The framework updates the rows first; measured earlier, the list would take the height of the
// old content.
void MultiplayerLobbyV2::OnListUpdate() {
    QOR::MultiplayerLobbyV2::OnListUpdate();
    ResizeRunningSessions();
}

// A game that starts or ends changes the running list's rows: it takes
// their height again.
void MultiplayerLobbyV2::OnSessionUpdateStatus(QOR::LobbySessionEvent* event) {
    QOR::MultiplayerLobbyV2::OnSessionUpdateStatus(event);
    ResizeRunningSessions();
}

// A cancelled session can take a row away, so the height is measured again after the framework has
// dealt with it.
void MultiplayerLobbyV2::OnSessionCanceled(QOR::LobbySessionEvent* event) {
    QOR::MultiplayerLobbyV2::OnSessionCanceled(event);
    ResizeRunningSessions();
}

// The event itself is not read: the numbers come from the lobby data, which must already hold the
// new ones.
void MultiplayerLobbyV2::OnLobbyNumbersUpdate(QOR::LobbyEvent*) {
    if (lobbyData)
        SetCounterTexts(lobbyData->GetUsersOnline(), lobbyData->GetRunningSessionsNumber());
}

} // namespace VURN

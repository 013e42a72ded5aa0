// The zoomed tableau: switching the zoomed player, opening and closing the
// zoom area with the controls that move with it, and the players overview.
#include "VURNGameScene.h"

#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNSounds.h"

#include <algorithm>
#include <vector>

namespace VURN {

namespace {

// Sets both layers to one value, so a component cannot end up with its draw layer and its
// animation layer apart.
void GameSceneZoomSetLayer(QOR::Component& c, int layer) {
    c.SetDrawLayer(layer);
    c.SetAnimLayer(layer);
}

} // namespace

// Null when there is no session, so a caller has to test the result before using it.
Brask::Ptr<GameScene> GetSessionScene() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVURNGameScene() : nullptr;
}

// The checks run in a fixed order: skipped replay, running delay, no change of player, and last
// whether this zoom is allowed. The first three leave without touching windows or UI.
void GameScene::ZoomInPlayer(Player* player, bool force) {
    GameSession* session = Session();
    // Replaying a loaded game without animation shows nothing.
    if (session && session->ShouldSkipIfaceUpdates())
        return;
    // While the delay runs only the newest request is kept. The force flag is not stored with it.
    if (zoomDelay > 0) {
        pendingZoomPlayer = player;
        return;
    }
    if (!player || player == zoomedPlayer.get())
        return;
    const bool ownSeat = session && session->GetThisVURNPlayer() == player;
    if (force || ownSeat || AutomaticZoom()) {
        ClearOpenedWindows(false, nullptr);
        DoZoomInPlayer(player);
    }
    // This also runs when the zoom was declined above, for instance for another seat with
    // automatic zoom off and no force.
    if (session)
        session->SetUI();
}

bool GameScene::AutomaticZoom() const { return GameSession::ChangePlayerZoomOption(); }

// Unlike ZoomInPlayer this does not stop when the player is already zoomed, so calling it again
// redraws the whole tableau for him.
void GameScene::DoZoomInPlayer(Player* player) {
    if (!player)
        return;
    // The scene and the session each keep the zoomed player. Both are set before the refreshes
    // below, because UpdatePlayerOverviews reads him back from the session.
    zoomedPlayer = player;
    GameSession* session = Session();
    if (session)
        session->SetZoomedPlayer(player);
    const float avatarScale = playersOverview ? playersOverview->GetAvatarScale() : 1.0f;
    Player* self = GetThisPlayer();
    // Without a session the list holds just this player, so the loop still shows his area.
    const std::vector<Brask::Ptr<Player>> seats =
        session ? session->GetAllPlayers() : std::vector<Brask::Ptr<Player>>{Brask::Ptr<Player>(player)};
    // Every seat is visited, not just the old and the new one, so the seat zoomed before is hidden
    // without having to be remembered.
    for (const Brask::Ptr<Player>& seat : seats) {
        seat->UpdateInfo(true, false);
        PlayerArea* area = seat->GetPlayerArea();
        QOR::Area* desk = seat->GetPlayerDesk();
        Brask::Ptr<Avatar> avatar = seat->GetPlayerAvatar();
        float scale = avatarScale;
        if (seat == player) {
            seat->PlaceTokenBanks(false);
            if (desk)
                desk->SetVisible(true);
            if (area) {
                area->SetVisible(true);
                area->SetMapObjectBillboardsVisible(true);
            }
            // The zoomed avatar is one seventh larger. The scale is a float, so nothing is
            // truncated: 0.7 becomes 0.8.
            scale = avatarScale * 8 / 7;
            seat->SetExtraNationRatingsArea(nationRatingsArea);
            // The reveal log's button shows only to a player who had the leader who reveals.
            seat->SetZorrickButtonVisible(self && seat->HasZorrickLog() && self->HadOnceALeader("ULVEN_ZORRICK"));
        } else {
            if (desk)
                desk->SetVisible(false);
            if (area)
                area->SetVisible(false);
            // The ratings strip is shared, so each seat that is not zoomed lets go of it and only
            // the zoomed one stays attached.
            seat->ClearExtraNationRatingsArea();
        }
        // Applied on top of the zoom factor: with a base of 0.7 a resigned player gets 0.6 when
        // zoomed and 0.525 otherwise.
        if (seat->resigned)
            scale *= 0.75f;
        if (avatar && playersOverview)
            avatar->SetScaleXY(scale, scale);
    }
    if (cardRow)
        cardRow->UpdateCardsTechCosts();
    if (HandManager* hand = player->GetHandManager())
        hand->RefreshCivilCardsCost();
    // Must follow the loop, because the icons are placed by the avatars' scaled heights. They jump
    // here instead of sliding.
    MoveAIicons(false);
    UpdatePlayerOverviews();
}

// During the delay the pending player already counts as the zoomed one, so callers see the choice
// before the tableau changes.
bool GameScene::IsZoomedPlayer(Player* player) const {
    if (zoomDelay > 0)
        return player == pendingZoomPlayer.get();
    return player && player == zoomedPlayer.get();
}

bool GameScene::IsZoomAreaShown() const { return zoomArea && zoomArea->IsShown(); }

// Works as a toggle per view type. The player is not compared, so asking for the open view with
// another player closes it too; SwitchZoomArea exists for that case.
void GameScene::ShowZoomArea(Player* player, int viewType) {
    if (!zoomArea)
        return;
    const bool closedOther = ClearOpenedWindows(true, zoomArea.get());
    if (zoomArea->IsShown() && zoomArea->GetViewType() == viewType) {
        // Asking for the view shown closes it, unless that closed another window.
        if (!closedOther) {
            zoomArea->Hide();
            ControlsOutZoom();
        }
        return;
    }
    // Also reached when the area is open with a different view, so ControlsInZoom has to cope with
    // controls that have already moved.
    ControlsInZoom();
    zoomArea->Show(player, viewType);
}

// Hiding first keeps ShowZoomArea from taking the same view type as a request to close. The zoom
// is forced, so the automatic zoom option does not matter here.
void GameScene::SwitchZoomArea(Player* player, int viewType) {
    HideZoomArea();
    ZoomInPlayer(player, true);
    ShowZoomArea(player, viewType);
}

void GameScene::HideZoomArea() {
    // Keeps ControlsOutZoom from running for an area that is not open, which would move the
    // controls a second time.
    if (!IsZoomAreaShown())
        return;
    zoomArea->Hide();
    ControlsOutZoom();
}

void GameScene::ArrangeZoomArea(bool animate) {
    if (zoomArea)
        zoomArea->ArrangeZoomArea(animate);
}

// The flag gives the direction, true for right and false for left; the area gets its own current
// view type back along with it.
void GameScene::ZoomSwipedRight() {
    if (zoomArea)
        zoomArea->ZoomSwiped(zoomArea->GetViewType(), true);
}

void GameScene::ZoomSwipedLeft() {
    if (zoomArea)
        zoomArea->ZoomSwiped(zoomArea->GetViewType(), false);
}

void GameScene::ControlsInZoom() {
    // ShowOrHidePlayerOverviews is a toggle, so the test makes sure it can only close the overview
    // here.
    if (playersOverviewShown)
        ShowOrHidePlayerOverviews();
    // When only the view changes, the overview already sits in the zoom area and is not added
    // again.
    if (playersOverview && zoomArea && playersOverview->GetParent() != zoomArea.get())
        zoomArea->Add(Brask::Ptr<QOR::Component>(playersOverview.get()));
    if (cardRow)
        cardRow->InZoomArea();
    // Comes after the overview toggle, which starts a relative shift of the same strip.
    // MoveRatings clears that and sets a fixed place instead.
    MoveRatings(true);
    for (const Brask::Ptr<Player>& seat : AllSeats())
        seat->RemindersInZoomArea();
    if (!actionSlots)
        return;
    // Layer 4 lasts as long as the zoom, and ControlsOutZoom puts back 3. On wide screens this is
    // the only change to the slots.
    GameSceneZoomSetLayer(*actionSlots, 4);
    if (IsWideScreen())
        return;
    // The action slots slide beside the control bar on its left.
    const float right = GetControlAreaRight();
    const float top = GetControlAreaTop();
    // The height from the control area's top to the screen's bottom. With a screen of 1500 and a
    // top of 1200 it is 300, and the slots go to y 1300, a third of the way down.
    const float controlHeight = (float)screenHeight - top;
    actionSlots->BeginAnimation();
    // The slots move in three steps: x to the control area's right edge, y in a step of no length,
    // then x to the final place. This keeps the change of height apart from the sideways motion.
    actionSlots->SetX(right);
    actionSlots->AddAnimationKeyframe(0.35f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    actionSlots->SetY(top + controlHeight / 3);
    actionSlots->AddAnimationKeyframe(0, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    // The control bar is 384 units wide on tall screens, scaled by the interface scale.
    const float left = right - 384 * GetUIScaling();
    // At interface scale 1, with right at 2000 and slots 300 wide, left is 1616 and x becomes
    // 1376, so the slots reach 60 units over the bar's left edge.
    actionSlots->SetX(left - actionSlots->GetWidth() + 60);
    actionSlots->AddAnimationKeyframe(0.35f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void GameScene::ControlsOutZoom() {
    // The overview returns to the root area before the toggle below can hide it.
    if (playersOverview && rootArea && playersOverview->GetParent() != rootArea.get())
        rootArea->Add(Brask::Ptr<QOR::Component>(playersOverview.get()));
    if (cardRow)
        cardRow->OutZoomArea();
    if (playersOverviewShown)
        ShowOrHidePlayerOverviews();
    MoveRatings(false);
    for (const Brask::Ptr<Player>& seat : AllSeats())
        seat->RemindersOutZoomArea();
    if (!actionSlots)
        return;
    if (!IsWideScreen()) {
        const float right = GetControlAreaRight();
        const float top = GetControlAreaTop();
        actionSlots->BeginAnimation();
        actionSlots->SetX(right);
        actionSlots->AddAnimationKeyframe(0.35f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        // Puts the slots' lower edge at the control area's top, moved by controlsOffset. With top
        // 1200, height 200, scale 0.5 and no offset, y is 1100.
        actionSlots->SetY(top - actionSlots->GetHeight() * actionSlots->GetScaleY() + controlsOffset);
        actionSlots->AddAnimationKeyframe(0.01f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        actionSlots->SetX(right - actionSlots->GetWidth() * actionSlots->GetScaleX());
        actionSlots->AddAnimationKeyframe(0.34f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        actionSlots->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    }
    GameSceneZoomSetLayer(*actionSlots, 3);
}

// The current player's ratings strip stands at the top while a tableau is
// zoomed and at the bottom otherwise (outside tutorials).
void GameScene::MoveRatings(bool toTop) {
    if (!nationRatingsArea || !nationRatingsArea->IsEnabled())
        return;
    GameSceneZoomSetLayer(*nationRatingsArea, toTop ? 3 : 2);
    // Drops what is still running on the strip, such as the shift from ShowOrHidePlayerOverviews,
    // so that it cannot fight the new target.
    nationRatingsArea->clearAnimations();
    nationRatingsArea->BeginAnimation();
    if (toTop)
        nationRatingsArea->SetPosToTop();
    else
        nationRatingsArea->SetPosToBottom();
    nationRatingsArea->AddAnimationKeyframe(0.6f, Brask::ANIM_EASE_QUAD_INOUT, Brask::ANIM_EASE_QUAD_INOUT);
}

// Gives an empty list instead of failing when there is no session, so loops over the seats simply
// do nothing.
std::vector<Brask::Ptr<Player>> GameScene::AllSeats() const {
    GameSession* session = Session();
    return session ? session->GetAllPlayers() : std::vector<Brask::Ptr<Player>>{};
}

void GameScene::ShowOrHidePlayerOverviews() {
    // The strip moves up by this amount on opening and down by it on closing: a height of 60 gives
    // 70 each way. The moves are relative, so they cancel only if openings and closings alternate.
    const float ratingsShift = nationRatingsArea ? nationRatingsArea->GetHeight() + 10 : 0.0f;
    if (playersOverviewShown) {
        Sounds::GetInstance()->RollOut();
        if (playersOverview)
            playersOverview->Hide();
        if (nationRatingsArea) {
            GameSceneZoomSetLayer(*nationRatingsArea, 2);
            nationRatingsArea->BeginAnimation();
            nationRatingsArea->SetY(nationRatingsArea->GetY() + ratingsShift);
            nationRatingsArea->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
        }
    } else {
        Sounds::GetInstance()->RollIn();
        if (playersOverview)
            playersOverview->Show();
        if (nationRatingsArea) {
            GameSceneZoomSetLayer(*nationRatingsArea, 1);
            nationRatingsArea->BeginAnimation();
            nationRatingsArea->SetY(nationRatingsArea->GetY() - ratingsShift);
            nationRatingsArea->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
        }
        ClearOpenedWindows(true, playersOverview.get());
    }
    // Must change before MoveAIicons, which picks the icons' column by this flag.
    playersOverviewShown = !playersOverviewShown;
    MoveAIicons(true);
}

void GameScene::UpdatePlayerOverviews() {
    if (playersOverview)
        playersOverview->Actualize();
    GameSession* session = Session();
    // The strip follows the session's zoomed player, not the scene's own pointer.
    if (nationRatingsArea && session && session->GetZoomedPlayer())
        nationRatingsArea->UpdateFromPlayer(session->GetZoomedPlayer());
}

void GameScene::CreatePlayersOverview() {
    if (!playersOverview || !rootArea)
        return;
    playersOverview->CreateAvatarsAndInfos();
    playersOverview->RegisterAvatarGestures(this);
    GameSession* session = Session();
    // With no player of our own, the strip starts with the one in seat 0.
    Player* owner = GetThisPlayer();
    if (!owner && session)
        owner = session->GetVURNPlayer(0);
    // The medal and the sport-games token move to the new strip's column,
    // also when they were made before there was a strip.
    std::vector<QOR::Area*> icons;
    if (vorneskMedal)
        icons.push_back(vorneskMedal.get());
    if (olympicGamesIcon && olympicGamesIconShown)
        icons.push_back(olympicGamesIcon.get());
    // The icons leave the old strip before it is replaced, so they can be added to the new one.
    // The scene's own pointers keep them alive in between.
    if (nationRatingsArea) {
        for (QOR::Area* icon : icons)
            nationRatingsArea->RemoveIcon(icon);
        nationRatingsArea->RemoveFromParent();
    }
    nationRatingsArea = new NationRatingsArea(owner, !(session && session->ShouldBeTutorial()), true);
    for (QOR::Area* icon : icons)
        nationRatingsArea->AddIcon(icon);
    const float u = GetUIScaling();
    nationRatingsArea->SetScaleXY(u, u);
    nationRatingsArea->SetPosToBottom();
    nationRatingsArea->SetAreasClickable();
    rootArea->Add(Brask::Ptr<QOR::Component>(nationRatingsArea.get()));
    GameSceneZoomSetLayer(*nationRatingsArea, 2);
}

// The session sets the seats' online states and turn timers from the
// lobby's record of this session; then the count-downs are refreshed: the
// game's first turn has no later news.
void GameScene::SetPlayersOnlineState() {
    GameSession* session = Session();
    if (!session)
        return;
    // The qualified name calls the base class version directly, even if the session's class
    // overrides it.
    session->QOR::EventSession::SetPlayersOnlineState();
    session->UpdatePlayerTimers(nullptr);
}

void GameScene::MoveAIicons(bool animated) {
    GameSession* session = Session();
    if (!session || !playersOverview)
        return;
    for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
        if (!seat->HasAI())
            continue;
        auto it = aiIcons.find(seat.get());
        Brask::Ptr<Avatar> avatar = seat->GetPlayerAvatar();
        if (it == aiIcons.end() || !it->second || !avatar)
            continue;
        AIIcon& icon = *it->second;
        if (animated)
            icon.BeginAnimation();
        QOR::Area* column = playersOverview->GetAvatarColumn();
        // With the overview shown, the icon is centred on the information window's left edge: x
        // 400 and width 40 give 380. Otherwise it ends where the avatar column starts: 10 + 100 -
        // 40 gives 70.
        const float x = playersOverviewShown ? playersOverview->GetInformationWindow()->GetX() - icon.GetWidth() / 2
                                             : playersOverview->GetX() + column->GetX() - icon.GetWidth();
        // The middle of the avatar as scaled: top 100, height 80 and scale 0.5 give 120.
        const float y = avatar->GetTop() + avatar->GetHeight() * avatar->GetScaleY() / 2;
        icon.SetPosition(x, y);
        if (animated)
            icon.CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    }
}

bool GameScene::IsCardDetailShown() const { return cardDetailArea && cardDetailArea->IsShown(); }

void GameScene::HideCardDetail() {
    if (cardDetailArea)
        cardDetailArea->Hide(true);
}

float GameScene::GetAvatarsWidth() const { return playersOverview ? playersOverview->GetAvatarsWidth() : 0.0f; }

} // namespace VURN

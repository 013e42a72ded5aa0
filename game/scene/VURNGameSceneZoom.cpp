// The zoomed tableau: switching the zoomed player, opening and closing the
// zoom area with the controls that move with it, and the players overview.
#include "VURNGameScene.h"

#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNSounds.h"

#include <algorithm>

namespace VURN {

namespace {

void SetLayer(QOR::Component& c, int layer) {
    c.SetDrawLayer(layer);
    c.SetAnimLayer(layer);
}

} // namespace

Brask::Ptr<GameScene> GetSessionScene() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVURNGameScene() : nullptr;
}

void GameScene::ZoomInPlayer(Player* player, bool force) {
    GameSession* session = Session();
    // Replaying a loaded game without animation shows nothing.
    if (session && session->GetLoadingState() == QOR::EventSession::LOADING_REPLAY)
        return;
    if (zoomDelay > 0) {
        pendingZoomPlayer = player;
        return;
    }
    if (!player || player == zoomedPlayer.get())
        return;
    const bool ownSeat = session && session->GetThisVURNPlayer() == player;
    if (force || ownSeat) {
        ClearOpenedWindows(false, nullptr);
        DoZoomInPlayer(player);
    }
    if (session)
        session->SetUI();
}

void GameScene::DoZoomInPlayer(Player* player) {
    if (!player)
        return;
    zoomedPlayer = player;
    GameSession* session = Session();
    if (session)
        session->SetZoomedPlayer(player);
    std::vector<Player*> seats = session ? session->GetAllPlayers() : std::vector<Player*>{player};
    for (Player* seat : seats) {
        seat->UpdateInfo(true, false);
        PlayerArea* area = seat->GetPlayerArea();
        if (seat == player) {
            seat->PlaceTokenBanks(false);
            if (area) {
                area->SetVisible(true);
                area->SetMapObjectBillboardsVisible(true);
            }
        } else if (area) {
            area->SetVisible(false);
        }
    }
    // The reveal log's button shows only to a player who had the leader who reveals.
    Player* self = GetThisPlayer();
    player->SetZorrickButtonVisible(self && player->HasZorrickLog() && self->HadOnceALeader("ULVEN_ZORRICK"));
    if (cardRow)
        cardRow->UpdateCardsTechCosts();
}

bool GameScene::IsZoomedPlayer(Player* player) const {
    if (zoomDelay > 0)
        return player == pendingZoomPlayer.get();
    return player && player == zoomedPlayer.get();
}

bool GameScene::IsZoomAreaShown() const { return zoomArea && zoomArea->IsShown(); }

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
    ControlsInZoom();
    zoomArea->Show(player, viewType);
}

void GameScene::SwitchZoomArea(Player* player, int viewType) {
    HideZoomArea();
    ZoomInPlayer(player, true);
    ShowZoomArea(player, viewType);
}

void GameScene::HideZoomArea() {
    if (!IsZoomAreaShown())
        return;
    zoomArea->Hide();
    ControlsOutZoom();
}

void GameScene::ArrangeZoomArea(bool animate) {
    if (zoomArea)
        zoomArea->ArrangeZoomArea(animate);
}

void GameScene::ZoomSwipedRight() {
    if (zoomArea)
        zoomArea->ZoomSwiped(zoomArea->GetViewType(), true);
}

void GameScene::ZoomSwipedLeft() {
    if (zoomArea)
        zoomArea->ZoomSwiped(zoomArea->GetViewType(), false);
}

void GameScene::ControlsInZoom() {
    if (playersOverviewShown)
        ShowOrHidePlayerOverviews();
    if (playersOverview && zoomArea && playersOverview->GetParent() != zoomArea.get())
        zoomArea->Add(Brask::Ptr<QOR::Component>(playersOverview.get()));
    if (cardRow)
        cardRow->InZoomArea();
    if (!actionSlots)
        return;
    SetLayer(*actionSlots, 4);
    if (IsWideScreen())
        return;
    // The action slots slide beside the control bar on its left.
    const float right = GetControlAreaRight();
    const float top = GetControlAreaTop();
    const float controlHeight = (float)screenHeight - top;
    actionSlots->BeginAnimation();
    actionSlots->SetX(right);
    actionSlots->AddAnimationKeyframe(0.35f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    actionSlots->SetY(top + controlHeight / 3);
    actionSlots->AddAnimationKeyframe(0, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    // The control bar is 384 units wide on tall screens, scaled by the interface scale.
    const float left = right - 384 * GetUIScaling();
    actionSlots->SetX(left - actionSlots->GetWidth() + 60);
    actionSlots->AddAnimationKeyframe(0.35f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void GameScene::ControlsOutZoom() {
    if (playersOverview && rootArea && playersOverview->GetParent() != rootArea.get())
        rootArea->Add(Brask::Ptr<QOR::Component>(playersOverview.get()));
    if (cardRow)
        cardRow->OutZoomArea();
    if (playersOverviewShown)
        ShowOrHidePlayerOverviews();
    if (!actionSlots)
        return;
    if (!IsWideScreen()) {
        const float right = GetControlAreaRight();
        const float top = GetControlAreaTop();
        actionSlots->BeginAnimation();
        actionSlots->SetX(right);
        actionSlots->AddAnimationKeyframe(0.35f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        actionSlots->SetY(top - actionSlots->GetHeight() * actionSlots->GetScaleY() + controlsOffset);
        actionSlots->AddAnimationKeyframe(0.01f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        actionSlots->SetX(right - actionSlots->GetWidth() * actionSlots->GetScaleX());
        actionSlots->AddAnimationKeyframe(0.34f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        actionSlots->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    }
    SetLayer(*actionSlots, 3);
}

void GameScene::ShowOrHidePlayerOverviews() {
    if (playersOverviewShown) {
        Sounds::GetInstance()->RollOut();
        if (playersOverview)
            playersOverview->SetVisible(false);
    } else {
        Sounds::GetInstance()->RollIn();
        if (playersOverview)
            playersOverview->SetVisible(true);
        ClearOpenedWindows(true, playersOverview.get());
    }
    playersOverviewShown = !playersOverviewShown;
}

bool GameScene::IsCardDetailShown() const { return cardDetailArea && cardDetailArea->IsShown(); }

void GameScene::HideCardDetail() {
    if (cardDetailArea)
        cardDetailArea->Hide(true);
}

float GameScene::GetAvatarsWidth() const {
    return std::max(playersOverview ? playersOverview->GetAvatarsWidth() : 0.0f, 150.0f);
}

} // namespace VURN

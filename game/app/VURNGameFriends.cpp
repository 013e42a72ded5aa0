// The friends corner: the game's friends panel in a corner scene over the
// main menu, the lobby and the board, made once and found again by the
// scene's class name.
#include "VURNGame.h"

#include "BraskUtils.h"
#include "QORFriendScene.h"
#include "QORUIManager.h"
#include "VURNCardDetailArea.h"
#include "VURNFriendList.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"

namespace VURN {

namespace {

constexpr float kOpenButtonSize = 110;
constexpr float kTooltipDelayMs = 1000;
const char* const kCounterFont = "fonts/myriadNums.fnt";

void SetCornerTooltip(QOR::FriendScene& scene, const char* key) {
    QOR::StringManager* tooltips = TTPS();
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    if (tooltips && manager)
        manager->SetTooltip(tooltips->GetText(key), scene.GetOpenButton(), &scene, kTooltipDelayMs);
}

// The corner on the board: a wider button with the chat picture, under the
// top bar's left end.
void PlaceForBoard(QOR::FriendScene& scene, float panelScale) {
    QOR::UITextButton& button = *scene.GetOpenButton();
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    if (cutouts) {
        button.SetBgType(QOR::Area::Bg3Patch);
        button.Set3PatchU(0.001f, 0.005f);
        button.SetSize(238, 90);
    } else {
        button.SetSize(138, 90);
    }
    button.SetPadding(2, 60, 45, cutouts ? 100.0f : 0.0f);
    Brask::Ptr<GameSession> session = GetVURNGame() ? GetVURNGame()->GetVURNGameSession() : nullptr;
    SetCornerTooltip(scene, session && session->IsOnline() ? "tooltip_friendlist_in_game" : "tooltip_friendlist");
    button.SetTextColor(255, 255, 255, 255);
    scene.SetUnseenMsgsPosition(144, 85, 50, 50, kCounterFont);
    scene.ResizeOpenButton(panelScale);
    if (GameScene* board = GetVURNScene()) {
        const float boardScale = board->GetUIScaling();
        button.SetScaleXY(boardScale, boardScale);
    }
}

void PlaceForMenus(QOR::FriendScene& scene, float panelScale) {
    QOR::UITextButton& button = *scene.GetOpenButton();
    SetCornerTooltip(scene, "tooltip_friendlist");
    button.SetTextColor(255, 255, 255, 255);
    // The number of online friends on the blue under the icon's light
    // mark: over it, white on cream, it could not be read.
    button.SetPadding(70, 30, 14, 30);
    scene.SetUnseenMsgsPosition(110, 85, 50, 50, kCounterFont);
    scene.ResizeOpenButton(panelScale);
    if (Brask::Utils::IsDisplayWithScreenCutouts()) {
        scene.SetIconPos(100, 0);
        button.SetScaleXY(1, 1);
    }
}

} // namespace

void Game::SetFriendList(QOR::FriendList* panel) { friendList = panel; }

QOR::FriendScene* Game::GetFriendScene() {
    Brask::BaseScene* scene = GetSceneByHash(QOR::FriendScene::CLASS_NAME);
    return scene && scene->Is(QOR::FriendScene::CLASS_NAME) ? static_cast<QOR::FriendScene*>(scene) : nullptr;
}

QOR::FriendScene* Game::AddFriendsScene(bool inGame) {
    if (!friendListEnabled || !GetActiveProfile())
        return nullptr;
    if (!friendList) {
        friendList = new FriendList(false);
        // The profile window takes its makers from the panel.
        InitProfileDetailSettings();
    }
    if (GetFriendScene())
        return nullptr;
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    const char* icon = inGame    ? "Friendlist/chat_button.png"
                       : cutouts ? "Friendlist/friendlist_icon_x.png"
                                 : "Friendlist/friendlist_icon.png";
    Brask::Ptr<QOR::FriendScene> scene(new QOR::FriendScene(icon, friendList.get(), QOR::CORNER_TOP_LEFT, false));
    AddScene(scene.get());
    QOR::UITextButton& button = *scene->GetOpenButton();
    button.SetSize(kOpenButtonSize, kOpenButtonSize);
    button.SetPushHotkey("chat");
    const float panelScale = friendList->GetUIScaling();
    if (inGame)
        PlaceForBoard(*scene, panelScale);
    else
        PlaceForMenus(*scene, panelScale);
    return scene.get();
}

void Game::ResetFriendlist() {
    if (QOR::FriendScene* scene = GetFriendScene())
        RemoveScene(scene, false);
    friendList = nullptr;
    // The profile window's maker of app icons was bound to the dropped panel.
    InitProfileDetailSettings();
}

} // namespace VURN

#include "VURNNextPlayerScene.h"

#include "BraskGestureEvent.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNSounds.h"
#include "QORUIManager.h"

namespace VURN {

namespace {

constexpr float kWindowWidth = 1200;
constexpr float kNextPlayerSceneWindowHeight = 320;
constexpr float kAvatarY = -75;
constexpr float kTextMargin = 75;
constexpr float kNextPlayerSceneTextHeight = 150;
constexpr int kTextFontScale = 80;
constexpr float kButtonReturnMs = 400;

// The black over the board. An area tints its background colour with an
// 8-bit shift (255 x 255 gives 254), which would let 1/255 of the board
// through the root's black; this cover draws black with the alpha handed
// down to it unchanged, so a shown hand-over hides the board entirely.
class BoardCover : public QOR::Component {
protected:
    void DrawContent(DrawParams params) override {
        if (params.renderer)
            DrawComponentTexture(params.renderer, nullptr, CIwColour(0, 0, 0, params.color.a), 0);
    }
};

Brask::String CommonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    return texts ? texts->GetText(key) : Brask::String(key);
}

} // namespace

NextPlayerScene::~NextPlayerScene() {
    okButton = nullptr;
    pendingPlayer = nullptr;
    text = nullptr;
    avatar = nullptr;
    window = nullptr;
    cover = nullptr;
}

void NextPlayerScene::loadResources() {
    QOR::Scene::loadResources();
    if (!rootArea)
        return;
    // The framework's load puts a new, empty root in place: the screen is
    // built on it each time, so a hand-over shown again covers the board.
    Game* game = GetVURNGame();
    const float scale = game ? game->GetUIScaling() : 1.0f;
    cover = new BoardCover();
    cover->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    rootArea->Add(cover, 0, 0);
    window = new Window(false);
    window->SetSize(kWindowWidth, kNextPlayerSceneWindowHeight);
    window->SetScaleXY(scale, scale);
    rootArea->Add(window);
    window->SetPosition((rootArea->GetWidth() - kWindowWidth * scale) / 2,
                        (rootArea->GetHeight() - kNextPlayerSceneWindowHeight * scale) / 2);

    avatar = new Avatar();
    avatar->SetPivot(0.5f, 0.5f);
    avatar->SetBig(0.75f);
    avatar->SetVisibleName(false);
    window->Add(avatar, kWindowWidth / 2, kAvatarY);

    text = new Label("", kTextMargin, kTextMargin, Label::STYLE_BASIC, kWindowWidth - 2 * kTextMargin,
                     kNextPlayerSceneTextHeight);
    text->SetFontSize2Scale(kTextFontScale);
    // A long name shrinks the line to its box, which ends above the OK button.
    text->SetTextAutoresizing(true);
    window->Add(text);

    // Black over the board, transparent until a hand-over shows.
    rootArea->SetBgType(QOR::Area::BgColor);
    rootArea->SetBgColor(0, 0, 0, 255);
    rootArea->SetAlpha(0);

    okButton = new ButtonRound(ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    window->Add(okButton, kWindowWidth * 0.5f, kNextPlayerSceneWindowHeight - 20);
    window->SetVisible(false);
    if (Brask::Ptr<Player> player = pendingPlayer) {
        pendingPlayer = nullptr;
        ShowNextPlayerScene(player.get());
    }
}

void NextPlayerScene::releaseResources() {
    // The components stay: the session shows the hand-over again later.
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->ResetUIState(this);
}

Brask::String NextPlayerScene::GetText(Player* player) const {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    if (!texts || !player)
        return Brask::String();
    Brask::String line = texts->Msg("next_player_turn", static_cast<const Brask::BraskPlayerI*>(player));
    Player::DarkenPlayerColors(line);
    return line;
}

void NextPlayerScene::ShowNextPlayerScene(Player* player) {
    if (!window) {
        pendingPlayer = player;
        return;
    }
    if (!player)
        return;
    if (player->HasAI()) {
        if (Brask::BaseGame* game = Brask::GetGame())
            if (Brask::Ptr<Brask::BaseScene> main = game->getCurrentScene())
                main->Play();
        return;
    }
    // Each hand-over fits its own line again from the full size.
    text->SetFontSize2Scale(kTextFontScale);
    text->SetText(GetText(player).c_str());
    avatar->SetFromPlayer(player, false);
    if (!leaderId.isEmpty())
        avatar->SetAvatarFile(Avatar::GetAvatarFileForLeader(leaderId));
    avatar->SetVisibleColonizationBonus(false);
    window->SetVisible(true);
    cover->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    rootArea->SetAlpha(255);
    UpdateOKButton();
    shown = true;
    // Nobody at the table taps OK in a headless game.
    Game* game = GetVURNGame();
    if (game && game->IsHeadless())
        Dismiss();
}

void NextPlayerScene::Dismiss() {
    window->SetVisible(false);
    rootArea->BeginAnimation();
    rootArea->SetAlpha(0);
    rootArea->CommitAnimation(kFadeSeconds, Brask::ANIM_EASE_LINEAR);
    shown = false;
    if (Game* game = GetVURNGame()) {
        if (Brask::Ptr<GameSession> session = game->GetVURNGameSession()) {
            session->SetPaused(false);
            session->SetUI();
        }
    }
}

void NextPlayerScene::UpdateOKButton() {
    if (!okButton)
        return;
    if (loadingMode) {
        okButton->SetDisabled();
        okButton->SetText(CommonText("loading_scene_text").c_str());
        return;
    }
    okButton->SetNormal();
    okButton->SetText(CommonText("ok").c_str());
    okButton->AcceptTap(false);
}

void NextPlayerScene::SetLoadingMode(bool on) {
    loadingMode = on;
    if (shown)
        UpdateOKButton();
}

bool NextPlayerScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    const bool okTap = shown && !loadingMode && okButton && event &&
                       accepter == static_cast<Brask::GestureAccepter*>(okButton.get()) &&
                       event->Is(Brask::TapGestureEvent_ClassName);
    if (!okTap)
        return QOR::Scene::ProcessGesture(accepter, event);
    Dismiss();
    okButton->SetPushedWithReturnToState(Button::Normal, kButtonReturnMs);
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    return true;
}

} // namespace VURN

#include "QORGamesServiceScene.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "QORBMLabel.h"
#include "QORGame.h"
#include "QORGamesServiceAdapter.h"
#include "QORUIEvents.h"
#include "QORUITextButton.h"

namespace QOR {

const char* const GamesServiceScene::CLASS_NAME = "GooglePlayScene";

namespace {

// The close button's taps reach this far beyond its picture.
constexpr float kCloseMargin = 70;
constexpr float kButtonHeights[] = {400, 650, 900};

Area* MakeBackground(const Area::BgSetting& look) {
    switch (look.type) {
    case Area::Bg9Patch:
        return Area::Create9Patch(look.image.c_str(), look.u0, look.u1, look.v0, look.v1);
    case Area::Bg3Patch:
        return Area::Create3Patch(look.image.c_str(), look.u0, look.u1);
    case Area::BgImage:
        return Area::CreateImage(look.image.c_str());
    case Area::BgColor:
        return Area::CreateColor(look.color.r, look.color.g, look.color.b, look.color.a);
    default:
        return Area::CreateTransparent();
    }
}

bool IsTap(const Brask::GestureEvent* event) { return event && event->Is(Brask::TapGestureEvent_ClassName); }

} // namespace

GamesServiceScene::GamesServiceScene(const Setting& setting) : setting(setting) {}

GamesServiceScene::~GamesServiceScene() {
    for (Brask::Ptr<UITextButton>& button : buttons)
        button = nullptr;
    title = nullptr;
    closeArea = nullptr;
    window = nullptr;
    dimming = nullptr;
}

bool GamesServiceScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

GamesServiceAdapter* GamesServiceScene::Adapter() const {
    Game* game = GetQORGame();
    IGameSocialService* service = game ? game->GetGameSocialServices().GetService(GamesServiceAdapter::CLASS_NAME)
                                       : nullptr;
    return static_cast<GamesServiceAdapter*>(service);
}

bool GamesServiceScene::IsSignedIn() const {
    GamesServiceAdapter* adapter = Adapter();
    return adapter && adapter->IsSignedIn();
}

UITextButton* GamesServiceScene::GetButton(ButtonId id) const {
    return id >= SIGN_IN && id <= SIGN_OUT ? buttons[id].get() : nullptr;
}

Brask::Ptr<UITextButton> GamesServiceScene::MakeButton(const Setting::TextArea& look, float y) {
    Brask::Ptr<UITextButton> button(
        new UITextButton(look.text.c_str(), look.background.image.c_str(), UITextArea::TextfitType(0), look.font.c_str()));
    button->SetBgType(look.background.type);
    button->SetImageUVs(look.background.u0, look.background.u1, look.background.v0, look.background.v1);
    button->SetSize(look.width, look.height);
    button->SetPadding(look.padding[0], look.padding[1], look.padding[2], look.padding[3]);
    button->SetTextColor(look.textColour);
    if (BMLabel* label = button->GetTextLabel())
        label->SetFontSize2Scale(look.fontSize);
    button->SetPivot(0.5f, 0.5f);
    button->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    window->Add(Brask::Ptr<Component>(button.get()), WINDOW_WIDTH * 0.5f, y);
    return button;
}

void GamesServiceScene::loadResources() {
    Scene::loadResources();
    if (!rootArea)
        return;
    const float width = rootArea->GetWidth(), height = rootArea->GetHeight();

    dimming = new Area(20, 20, 20, 230);
    dimming->SetSize(width, height);
    dimming->SetPivot(0.5f, 0.5f);
    dimming->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    rootArea->Add(Brask::Ptr<Component>(dimming.get()), width * 0.5f, height * 0.5f);
    dimming->SetAlpha(0);
    dimming->BeginAnimation();
    dimming->SetAlpha(255);
    dimming->CommitAnimation(Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);

    window = MakeBackground(setting.windowBackground);
    window->SetSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    window->SetPivot(0.5f, 0.5f);
    window->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    rootArea->Add(Brask::Ptr<Component>(window.get()), setting.centreX, height * 0.5f);
    window->SetScaleXY(0.1f, 0.1f);
    window->SetAlpha(0);
    window->BeginAnimation();
    window->SetScaleXY(1, 1);
    window->SetAlpha(255);
    window->CommitAnimation(Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);

    // A transparent hit area around the picture takes the taps near it.
    closeArea = Area::CreateTransparent();
    closeArea->SetSize(setting.closeWidth + 2 * kCloseMargin, setting.closeHeight + 2 * kCloseMargin);
    closeArea->SetPivot(0.5f, 0.5f);
    closeArea->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    window->Add(Brask::Ptr<Component>(closeArea.get()), WINDOW_WIDTH - (setting.closeWidth + 113), 90);
    Brask::Ptr<Area> closePicture(MakeBackground(setting.closeButton));
    closePicture->SetSize(setting.closeWidth, setting.closeHeight);
    closeArea->Add(Brask::Ptr<Component>(closePicture.get()), kCloseMargin, kCloseMargin);

    title = new BMLabel(setting.title.font.c_str(), 0, 0, 800, 100, setting.title.text.c_str(), false);
    title->SetPivot(0.5f, 0.5f);
    title->SetHAlign(Brask::TextStyle::H_CENTER);
    title->SetVAlign(Brask::TextStyle::V_MIDDLE);
    title->SetColor(setting.title.textColour);
    title->SetFontSize2Scale(setting.title.fontSize);
    window->Add(Brask::Ptr<Component>(title.get()), 575, 180);

    if (IsSignedIn()) {
        buttons[ACHIEVEMENTS] = MakeButton(setting.achievements, kButtonHeights[0]);
        buttons[LEADERBOARD] = MakeButton(setting.leaderboard, kButtonHeights[1]);
        buttons[SIGN_OUT] = MakeButton(setting.signOut, kButtonHeights[2]);
    } else {
        buttons[SIGN_IN] = MakeButton(setting.signIn, WINDOW_HEIGHT * 0.5f);
    }
}

bool GamesServiceScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (closing)
        return true;
    auto is = [accepter](const Brask::Ptr<UITextButton>& button) {
        return button && accepter == static_cast<Brask::GestureAccepter*>(button.get());
    };
    if (event && event->Is(UIButtonEvent::CLASS_NAME)) {
        if (is(buttons[SIGN_IN])) {
            if (GamesServiceAdapter* adapter = Adapter())
                adapter->SignIn();
            Close();
        } else if (is(buttons[ACHIEVEMENTS])) {
            if (Game* game = GetQORGame())
                game->GetGameSocialServices().ShowAchievementsGui();
        } else if (is(buttons[LEADERBOARD])) {
            if (Game* game = GetQORGame())
                game->GetGameSocialServices().ShowLeaderboardGui(setting.leaderboardName.c_str());
        } else if (is(buttons[SIGN_OUT])) {
            if (GamesServiceAdapter* adapter = Adapter())
                adapter->SignOut();
            Close();
        } else {
            return Scene::ProcessGesture(accepter, event);
        }
        return true;
    }
    if (IsTap(event)) {
        if (closeArea && accepter == static_cast<Brask::GestureAccepter*>(closeArea.get())) {
            Close();
            return true;
        }
        if (window && accepter == static_cast<Brask::GestureAccepter*>(window.get()))
            return true;
        if (dimming && accepter == static_cast<Brask::GestureAccepter*>(dimming.get())) {
            Close();
            return true;
        }
    }
    return Scene::ProcessGesture(accepter, event);
}

bool GamesServiceScene::OnBackButtonTapped() {
    Close();
    return true;
}

void GamesServiceScene::Close() {
    if (closing)
        return;
    closing = true;
    if (!window) {
        OnCloseAnimEnd();
        return;
    }
    if (dimming) {
        dimming->BeginAnimation();
        dimming->SetAlpha(0);
        dimming->CommitAnimation(Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    }
    window->BeginAnimation();
    window->SetScaleXY(0.1f, 0.1f);
    window->SetAlpha(0);
    window->CommitAnimation(Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    if (!window->SetAnimationStoppedCallback(fastdelegate::FastDelegate0<void>(this, &GamesServiceScene::OnCloseAnimEnd),
                                             nullptr))
        OnCloseAnimEnd();
}

void GamesServiceScene::OnCloseAnimEnd() {
    if (Brask::BaseGame* game = Brask::GetGame())
        game->RemoveSceneSafely(this);
}

} // namespace QOR

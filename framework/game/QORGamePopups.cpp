// The framework game object's popups: building one, handing it to the
// popup scene, and the framework's default notices in fixed English.
#include "QORGame.h"

#include "BraskConfig.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORPopupScene.h"
#include "QORUIManager.h"

namespace QOR {

// Turns a text and a few look settings into an Area holding a label and sometimes an icon, and
// queues it in one shared popupScene. The fixed notices go through ShowInfoPopup or straight to
// CreateAndShowPopup, which ends in ShowPopup, where the scene is made or added again on demand.
// CreatePopupScene also registers the game as a listener, so taps and hides come back through
// ProcessDataEvent. Labels read their text as markup, so names and reasons from outside must pass
// through Escaped first.
const Brask::ResourceGroup Game::RG_POPUP("popup");

namespace {

constexpr float kPopupWidth = 1200;
constexpr float kPopupHeight = 250;
constexpr float kCutoutDrop = 120;
const char* const kInfoBackground = "common/info_bg.png";

// An empty background gives an area that draws none, and ninePatch then has no effect.
Brask::Ptr<Area> PopupArea(const Brask::String& background, bool ninePatch) {
    if (background.isEmpty())
        return Brask::Ptr<Area>(new Area(Area::BgNone));
    Brask::Ptr<Area> popup(new Area(background.c_str(), Area::BgImage));
    if (ninePatch) {
        popup->SetBgType(Area::Bg9Patch);
        popup->Set9PatchUV(0.4f, 0.6f, 0.4f, 0.6f);
    }
    return popup;
}

// The outside text of a notice, safe inside markup.
Brask::String Escaped(const Brask::String& text) {
    // The escape works in place, so it runs on a copy and the caller's string keeps its raw form.
    Brask::String copy(text);
    copy.escapeHTML();
    return copy;
}

} // namespace

void Game::CreateAndShowPopup(const Brask::String& text, const Brask::String& background, const Brask::String& icon,
                              int durationMs, const Brask::String& sound, bool ninePatch, const Brask::String& font,
                              int fontSizeScale, Brask::Config* data) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    // The popup group stays current until ShowPopup has returned. A return added in between would
    // leave later loads in the popup group, so every path must reach the restore at the end.
    const unsigned char previousGroup = resources ? resources->GetCurrentGroup() : 0;
    if (resources)
        resources->SetCurrentGroup(RG_POPUP);

    Brask::Ptr<Area> popup = PopupArea(background, ninePatch);
    const float u = GetUIScaling();
    popup->SetSize(kPopupWidth, kPopupHeight);
    popup->SetScaleXY(u, u);
    popup->SetPivot(0.5f, 0.5f);
    popup->SetDrawLayer(7);
    popup->SetAnimLayer(7);
    const Brask::VirtualScreen* screen = GetVirtualScreen();
    const float canvasWidth = screen ? screen->canvasWidth : 0.0f;
    const float canvasHeight = screen ? screen->canvasHeight : 0.0f;
    // The pivot is the middle of the popup, so half the scaled height puts its top edge at zero.
    // With a scaling of 0.5 the popup is 125 high and y is 62.5.
    float y = kPopupHeight * u * 0.5f;
    // Only a canvas at least as high as it is wide gets the drop, which is not scaled: the 62.5
    // above becomes 182.5 and the top edge lies at 120.
    if (screen && canvasHeight >= canvasWidth && Brask::Utils::IsDisplayWithScreenCutouts())
        y += kCutoutDrop;
    popup->SetPosition(float((int)canvasWidth) * 0.5f, y);

    Brask::Ptr<BMLabel> label;
    if (icon.isEmpty()) {
        // Both layouts end the label at 1150, 50 short of the right edge: 50 plus 1100 here, 200
        // plus 950 beside an icon, which itself takes 50 to 170.
        label = new BMLabel(font.c_str(), 50, 50, kPopupWidth - 100, kPopupHeight - 100, "demo text", true);
    } else {
        Brask::Ptr<Area> image(new Area(icon.c_str(), Area::BgImage));
        image->SetPosition(50, 40);
        image->SetSize(120, 120);
        popup->Add(image);
        label = new BMLabel(font.c_str(), 200, 50, kPopupWidth - 250, kPopupHeight - 100, "demo text", true);
    }
    popup->Add(label);
    label->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    label->SetFontSize2Scale(fontSizeScale);
    label->SetTextAutoresizing(true);
    // Rich mode interprets markup in the text, so a caller must have escaped whatever it did not
    // write itself.
    label->SetText(text, Brask::TEXT_MODE_RICH);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_CENTER);

    ShowPopup(popup, durationMs, sound, data);
    if (resources)
        resources->SetCurrentGroup(previousGroup);
}

void Game::ShowPopup(Brask::Ptr<Component> popup, int durationMs, const Brask::String& sound, Brask::Config* data) {
    // The id 0xFFFFFFFF marks a scene that is not among the game's scenes. An existing popupScene
    // in that state is added again, not replaced.
    if (!popupScene || GetSceneId(popupScene.get()) == 0xFFFFFFFFu)
        CreatePopupScene();
    popupScene->AddComponent(popup, durationMs, sound, data);
}

// May be called repeatedly: the object, its place among the scenes and the listener are each
// checked before being set up.
void Game::CreatePopupScene() {
    if (!popupScene)
        popupScene = new PopupScene();
    if (GetSceneId(popupScene.get()) == 0xFFFFFFFFu)
        AddScene(popupScene.get());
    popupScene->SetPermanent(true);
    popupScene->SetPinPosition(Brask::BaseScene::PIN_FRONT);
    BringSceneToFront(popupScene.get());
    Brask::Ptr<PopupDataProvider> provider = popupScene->GetDataProvider();
    // Without this check, a scene that is added again would register the game a second time with
    // the same provider.
    if (!provider->HasListener(this))
        provider->RegisterListener(Brask::WeakPtr<Brask::DataListener>(this));
}

// The order decides who gets an event: popup events first, then the lobby, then the connection,
// and the base class only for what none of them took. The casts rely on the class name tested just
// before.
void Game::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) {
    if (!event)
        return;
    if (event->Is(PopupTapedEvent::CLASS_NAME))
        OnPopupTapped(static_cast<PopupTapedEvent*>(event.get())->config.get());
    else if (event->Is(PopupHiddenEvent::CLASS_NAME))
        OnPopupHidden(static_cast<PopupHiddenEvent*>(event.get())->config.get());
    else if (ProcessLobbyDataEvent(event))
        return;
    else if (!ProcessConnectionDataEvent(event))
        Brask::BaseGame::ProcessDataEvent(event, source);
}

// The text is passed on as markup, unescaped. Without a manager or a default font the font name is
// empty.
void Game::ShowInfoPopup(const Brask::String& text, int durationMs, int fontSizeScale, Brask::Config* data) {
    UIManager* manager = UIManager::GetInstance();
    const char* font = manager && manager->GetDefaultFont() ? manager->GetDefaultFont() : "";
    CreateAndShowPopup(text, kInfoBackground, "", durationMs, "", false, font, fontSizeScale, data);
}

// Skips ShowInfoPopup because it shows no background image and sets its own font scale of 72.
void Game::CreateAndShowRescueMissionAvailablePopup() {
    UIManager* manager = UIManager::GetInstance();
    const char* font = manager && manager->GetDefaultFont() ? manager->GetDefaultFont() : "";
    CreateAndShowPopup("Rescue mission available!", "", "", 5000, "", false, font, 72, nullptr);
}

// An empty session name selects the general sentence, so the notice never ends in a bare colon.
void Game::CreateAndShowTurnStartPopup(const Brask::String& sessionName, const Brask::SessionId&) {
    ShowInfoPopup(sessionName.isEmpty() ? Brask::String("Your turn started in one of your running games.")
                                        : "Your turn started in game session: " + Escaped(sessionName),
                  5000);
}

void Game::CreateAndShowFriendReqPopup(const Brask::String& login) {
    ShowInfoPopup("Friend request sent to " + Escaped(login), 5000);
}

void Game::CreateAndShowUserNotFoundPopup(const Brask::String& login) {
    ShowInfoPopup("There is no player named " + Escaped(login), 5000);
}

void Game::CreateAndShowRemoveFriendPopup(const Brask::String& login) {
    ShowInfoPopup("Friend " + Escaped(login) + " removed", 5000);
}

void Game::CreateAndShowIgnoreUserPopup(const Brask::String& login) {
    ShowInfoPopup("User " + Escaped(login) + " added to ignore list", 5000);
}

void Game::CreateAndShowUnignoreUserPopup(const Brask::String& login) {
    ShowInfoPopup("User " + Escaped(login) + " removed from ignore list", 5000);
}

void Game::CreateAndShowWrongVersionPopup() { ShowInfoPopup("Wrong client version.\nPlease update!", 2000); }

void Game::CreateAndShowConnectionFailedPopup(const Brask::String& reason) {
    ShowInfoPopup("Connection failed!\n" + Escaped(reason), 10000);
}

void Game::CreateAndShowLiveJoinPopup(const Brask::String& login, const Brask::String& sessionName, bool) {
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    // The name entry travels with the popup as its data and tells this notice apart from those
    // that pass none.
    data->Set("name", "liveSessionJoin");
    ShowInfoPopup("User " + Escaped(login) + " joined to your live game: " + Escaped(sessionName), 5000, 50,
                  data.get());
}

void Game::CreateAndShowliveFullPopup(const Brask::String& login, const Brask::String& sessionName, bool) {
    ShowInfoPopup("User " + Escaped(login) + " joind to your live game: " + Escaped(sessionName) +
                      " and game is now full!",
                  5000);
}

void Game::CreateAndShowLiveStartedPopup(const Brask::String& sessionName, const Brask::SessionId&) {
    ShowInfoPopup("Game " + Escaped(sessionName) + " will start in few seconds", 5000);
}

} // namespace QOR

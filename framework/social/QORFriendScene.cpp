/*
 * Runs the friend list overlay: an open button, a sliding panel and a dark backdrop that move
 * together between a closed and an open state. InitComponents wires them up once resources load;
 * from then on ProcessGesture turns taps and chat window events into ShowFriendWindow or
 * HideFriendWindow, and ProcessDataEvent refreshes the number on the button. The shown flag
 * decides which of the two may act, enabled gates opening, and alwaysOpen gates closing. The panel
 * may be null: then InitComponents adds nothing and the window never opens.
 */
#include "QORFriendScene.h"

#include "BraskBaseGame.h"
#include "BraskUtils.h"
#include "QORChatWindow.h"
#include "QOREventSession.h"
#include "QORFriendList.h"
#include "QORUINotifNumberEvent.h"
#include "QORUIManager.h"
#include "QORUserRelations.h"

namespace QOR {

// FriendScene::Is compares this pointer, not the letters, so pass this constant rather than a
// literal with the same text.
const char* const FriendScene::CLASS_NAME = "FriendScene";

FriendScene::FriendScene(const Brask::String& buttonImage, FriendList* panel, ScreenCorner corner, bool alwaysOpen)
    : panel(panel), corner(corner), alwaysOpen(alwaysOpen) {
    if (panel)
        panel->HideChatWindow(false);
    openButton = new UITextButton("", buttonImage.c_str(), UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    openButton->GetTextLabel()->SetFontSize2Scale(47);
    // A null panel or null settings give the dialog no string manager, and it then shows its
    // built-in English texts.
    FriendListSettings* settings = panel ? panel->GetSettings() : nullptr;
    dialog = new FriendlistDialog(settings ? settings->stringManager.get() : nullptr);
}

FriendScene::~FriendScene() {
    counter = nullptr;
    openButton = nullptr;
    backArea = nullptr;
    dialog = nullptr;
    panel = nullptr;
}

Component* FriendScene::ChatWindowOf() const { return panel ? panel->GetChatWindow() : nullptr; }

bool FriendScene::IsChatWindowOpen() const { return panel && panel->IsChatWindowOpen(); }

void FriendScene::loadResources() {
    Scene::loadResources();
    // InitComponents uses rootArea unchecked, so it runs only when the base class has provided
    // one.
    if (rootArea)
        InitComponents();
}

void FriendScene::InitComponents() {
    if (!panel)
        return;
    openButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    backArea = Area::CreateColor(0, 0, 0, 255);
    // Black but fully transparent until DarkenBackArea raises the alpha.
    backArea->SetAlpha(0);
    panel->InitComponents();

    // The backdrop goes in before the panel and the button, since it has to lie behind them.
    rootArea->Add(Brask::Ptr<Component>(backArea.get()));
    // The panel is handed in from outside and may still hang under another parent, so it is
    // detached before it joins this root.
    if (panel->GetParent())
        panel->RemoveFromParent();
    rootArea->Add(Brask::Ptr<Component>(panel.get()));
    rootArea->Add(Brask::Ptr<Component>(openButton.get()));
    panel->SetVisible(false);

    // The close event arrives in ProcessGesture. releaseResources takes back this listener and the
    // next one, because the panel can outlive the scene.
    if (UIComponent* window = panel->GetChatWindow())
        window->RegisterListener(UIWindowCloseEvent::CLASS_NAME, this);
    panel->RegisterListener(UINotifNumberEvent::CLASS_NAME, this);
    // Called after the listener is registered, so that a number event raised by this call can
    // already reach ProcessGesture.
    panel->UnseenMsgsNotification();

    openButton->SetPushHotkey("friendlist");
    // This check stands before the alwaysOpen step because ShowFriendWindow does nothing while the
    // scene is disabled.
    Brask::Ptr<EventSession> session = GetEventSession();
    if (session && session->IsLoading())
        Disable();
    ShowFriendsCount();
    if (alwaysOpen)
        ShowFriendWindow();
    // Registered through a weak pointer, so the registration alone does not keep the scene alive.
    if (Brask::BaseGame* game = Brask::GetGame())
        game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(this), UserRelations::CLASS_NAME);
}

void FriendScene::releaseResources() {
    if (panel) {
        if (UIComponent* window = panel->GetChatWindow())
            window->RemoveListener(UIWindowCloseEvent::CLASS_NAME, this);
        panel->RemoveListener(UINotifNumberEvent::CLASS_NAME, this);
        // Detach only from this scene's own root: another scene may already have taken the panel
        // over in its InitComponents.
        if (rootArea && panel->GetParent() == rootArea.get())
            panel->RemoveFromParent();
    }
    if (UIManager* manager = UIManager::GetInstance())
        manager->ResetUIState(this);
    Scene::releaseResources();
}

float FriendScene::GetIphoneXSizeShrink() const {
    return Brask::Utils::IsDisplayWithScreenCutouts() && corner == CORNER_BOTTOM_LEFT ? 120.0f : 0.0f;
}

// With a listWidth of 600 the left corners give -641 and the right ones 641. The 41 is one more
// than the 40 that OnScreenSizeChanged adds to the window width. The panel must not be null here.
float FriendScene::ClosedX() const {
    const float listWidth = panel->GetSettings()->listWidth;
    return corner == CORNER_TOP_LEFT || corner == CORNER_BOTTOM_LEFT ? -41 - listWidth : listWidth + 41;
}

void FriendScene::OnScreenSizeChanged(const Brask::VirtualScreen& screen) {
    Scene::OnScreenSizeChanged(screen);
    // backArea is null until InitComponents has run, so an earlier size change ends here.
    if (!backArea || !panel || !rootArea)
        return;
    const FriendListSettings& look = *panel->GetSettings();
    const float width = rootArea->GetWidth(), height = rootArea->GetHeight();
    // The backdrop reaches 10000 beyond the root on each side: for a width of 1920 it spans x from
    // -10000 to 11920.
    backArea->SetPosition(-10000, -10000);
    backArea->SetSize(width + 20000, height + 20000);
    // The x follows the current state, so a resize neither opens a closed panel nor closes an open
    // one.
    panel->SetPosition(shown ? look.shownX : ClosedX(), corner == CORNER_TOP_LEFT ? look.sceneTopMargin : 0);
    // With a height of 1080, margins of 20 and 30 and a shrink of 120, the panel is 1080 - 20 - 30
    // - 240 = 790 high.
    panel->SetSize(width - look.shownX - look.listRightInset,
                   height - look.sceneTopMargin - look.sceneBottomMargin - 2 * GetIphoneXSizeShrink());
    panel->SetWindowWidth(look.listWidth + 40, look.listMargin);
}

void FriendScene::DarkenBackArea() const {
    if (alwaysOpen || !backArea)
        return;
    // Open: the dark area takes every touch, so the screen below rests.
    backArea->SetBlockAllEvents(true);
    backArea->AcceptTap(false);
    // Older animations are dropped first, so a fade still running from the last close does not
    // compete with this one. The alpha set between BeginAnimation and AddAnimationKeyframe is the
    // value the keyframe leads to.
    backArea->clearAnimations();
    backArea->BeginAnimation();
    backArea->SetAlpha(60);
    backArea->AddAnimationKeyframe(1.0f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void FriendScene::LightenBackArea() const {
    if (!backArea)
        return;
    backArea->SetBlockAllEvents(false);
    backArea->AcceptTap(true);
    backArea->clearAnimations();
    backArea->BeginAnimation();
    backArea->SetAlpha(0);
    backArea->AddAnimationKeyframe(0.4f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void FriendScene::ShowFriendWindow() {
    // A repeated call while open is harmless, and a disabled scene cannot be opened from any
    // caller.
    if (shown || !enabled || !panel)
        return;
    // shown stays false on this path, so the next press checks the account again.
    if (!panel->IsAbleToShow()) {
        ShowNotLoggedDialog();
        return;
    }
    if (Brask::BaseGame* game = Brask::GetGame())
        game->BringSceneToFront(this);
    shown = true;
    DarkenBackArea();

    // The panel was hidden when it closed and has to be visible before it slides in. Meanwhile the
    // button fades out.
    panel->SetVisible(true);
    openButton->clearAnimations();
    openButton->BeginAnimation();
    openButton->SetAlpha(0);
    openButton->AddAnimationKeyframe(1.0f, Brask::ANIM_EASE_QUINT_OUT, Brask::ANIM_EASE_QUINT_OUT);
    panel->BeginAnimation();
    panel->SetPosition(panel->GetSettings()->shownX, panel->GetY());
    panel->AddAnimationKeyframe(1.0f, Brask::ANIM_EASE_QUINT_OUT, Brask::ANIM_EASE_QUINT_OUT);

    panel->FlipToGroupChat();
    panel->UpdateVisuals(true);
}

void FriendScene::HideFriendWindow() {
    if (!shown || alwaysOpen || !panel)
        return;
    shown = false;
    LightenBackArea();
    panel->HideChatWindow(true);

    openButton->clearAnimations();
    openButton->BeginAnimation();
    openButton->SetAlpha(255);
    openButton->AddAnimationKeyframe(0.4f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    panel->BeginAnimation();
    panel->SetPosition(ClosedX(), panel->GetY());
    panel->AddAnimationKeyframe(0.4f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    // Hiding comes after the slide's keyframe and gets a keyframe of its own, so the panel stays
    // visible until it has moved out.
    panel->SetVisible(false);
    panel->AddAnimationKeyframe(Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);

    // Clears the selection in both lists, so the next opening does not start with an old row
    // marked. Either adapter may be null.
    for (FriendAdapter* adapter : {panel->GetFriendsAdapter(), panel->GetMembersAdapter()})
        if (adapter)
            adapter->SetSelectedIndex(-1);
}

void FriendScene::ShowNotLoggedDialog() {
    // One dialog serves every call, so it may still be attached from the last time.
    if (dialog->GetParent())
        dialog->RemoveFromParent();
    // Init must precede SetSize, which lays out the message and buttons only once they exist.
    dialog->Init(panel->GetSettings()->dialogSettings);
    dialog->SetSize(1400, 1600);
    dialog->SetBackdrop(0, 0, 0, 120, true);
    dialog->SetUnmovableAndCentered();
    rootArea->Add(Brask::Ptr<Component>(dialog.get()));
    dialog->OpenWindow(true);
}

bool FriendScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event || !panel)
        return Scene::ProcessGesture(accepter, event);
    // While the chat window is open, a button press skips this branch and goes to the base class.
    if (event->Is(UIButtonEvent::CLASS_NAME) && accepter == static_cast<Brask::GestureAccepter*>(openButton.get()) &&
        !IsChatWindowOpen()) {
        // A disabled scene still consumes the press, but nothing opens or closes.
        if (enabled) {
            if (shown)
                HideFriendWindow();
            else
                ShowFriendWindow();
        }
        return true;
    }
    if (event->Is(Brask::TapGestureEvent_ClassName) && backArea &&
        accepter == static_cast<Brask::GestureAccepter*>(backArea.get()) && shown && !IsChatWindowOpen()) {
        const float x = static_cast<const Brask::TapGestureEvent*>(event)->x;
        const float band = panel->GetSettings()->listWidth;
        const bool leftSide = corner == CORNER_TOP_LEFT || corner == CORNER_BOTTOM_LEFT;
        // With a listWidth of 600 on a root 1920 wide, a left panel keeps taps at x below 600 and
        // a right panel those above 1320. A tap elsewhere closes the panel; both kinds are
        // consumed.
        const bool inBand = leftSide ? x < band : x > rootArea->GetWidth() - band;
        if (!inBand)
            HideFriendWindow();
        return true;
    }
    Component* window = ChatWindowOf();
    if (event->Is(UIWindowCloseEvent::CLASS_NAME) && window &&
        accepter == static_cast<Brask::GestureAccepter*>(window)) {
        // Closing the chat closes the whole panel, except in an alwaysOpen scene, where the list
        // remains. The event then still goes on to the base class.
        if (alwaysOpen)
            panel->HideChatWindow(true);
        else
            HideFriendWindow();
    } else if (event->Is(UINotifNumberEvent::CLASS_NAME)) {
        const auto* notice = static_cast<const UINotifNumberEvent*>(event);
        // Number events of another kind do not touch the counter.
        if (notice->kind == UINotifNumberEvent::FRIENDS_TOTAL)
            NotifyUnseen(notice->number, notice->grew);
    }
    return Scene::ProcessGesture(accepter, event);
}

void FriendScene::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (event && (event->Is(RelationsMapDE::CLASS_NAME) || event->Is(RelationStatusChangeDE::CLASS_NAME)))
        ShowFriendsCount();
}

int FriendScene::GetOnlineFriendsCount() const {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(UserRelations::CLASS_NAME) : nullptr;
    // The type is checked before the static_cast below; without a matching provider the count is
    // 0.
    if (!provider || !provider->Is(UserRelations::CLASS_NAME))
        return 0;
    int count = 0;
    for (const auto& [userId, relation] :
         static_cast<UserRelations*>(provider.get())->GetRelationList(Relation::FRIEND))
        if (relation && relation->account && relation->account->onlineState != Brask::BraskOnlineState::OFFLINE)
            ++count;
    return count;
}

void FriendScene::ShowFriendsCount() {
    if (!panel || !panel->GetSettings()->showOnlineFriendsCount)
        return;
    const int count = GetOnlineFriendsCount();
    // Zero is shown as no text at all, so the button reads "3" for three friends and stays blank
    // for none.
    openButton->SetText(count < 1 ? "" : Brask::String::Format("%d", count).c_str());
}

void FriendScene::NotifyUnseen(int number, bool animate) {
    // The counter is created on the first notice, centred on the button's right edge.
    if (!counter)
        SetUnseenMsgsPosition(openButton->GetWidth(), 30, 40, 40, Brask::String());
    counter->SetNumber(number, animate);
}

void FriendScene::SetUnseenMsgsPosition(float x, float y, float width, float height, const Brask::String&) {
    // Moving the counter means replacing it, so the old number is carried over; -1 is used when
    // there was no counter before.
    int number = -1;
    if (counter) {
        number = counter->GetNumber();
        counter->RemoveFromParent();
    }
    counter = new NotifCircle(panel ? panel->GetSettings()->circleImage : Brask::String());
    // A centre pivot makes x and y the middle of the circle: at x equal to the button's width, a
    // circle 40 wide stands out by 20.
    counter->SetPivot(0.5f, 0.5f);
    counter->SetPosition(x, y);
    counter->SetSize(width, height);
    openButton->Add(Brask::Ptr<Component>(counter.get()));
    counter->SetNumber(number, true);
}

bool FriendScene::OnBackButtonTapped() {
    // The account question lies over the screen below: the key is its "No"
    // and goes no further.
    if (dialog && dialog->GetParent() && dialog->IsShown()) {
        dialog->CloseWindow(true);
        return true;
    }
    // Returning false leaves the key unhandled here, for whoever comes next.
    if (!enabled || !shown)
        return false;
    HideFriendWindow();
    return true;
}

void FriendScene::OnConnectionLost() {
    if (panel)
        panel->OnConnectionLost();
}

void FriendScene::Enable() {
    enabled = true;
    openButton->SetColor(CIwColour(255, 255, 255, 255));
    openButton->Enable();
}

// Blocks opening only. HideFriendWindow does not test enabled, so a tap beside an open panel still
// closes it.
void FriendScene::Disable() {
    enabled = false;
    openButton->SetColor(CIwColour(180, 180, 180, 255));
    openButton->Disable();
}

} // namespace QOR

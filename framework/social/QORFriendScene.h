#pragma once
// The overlay scene through which friends and chat are reached from any
// screen: a button in a corner with the number of online friends and a
// counter of unseen items, the friend list panel that slides in when the
// button is pressed, and a dark area behind the open panel that closes it
// when tapped beside the panel. Without an online account the button opens
// the no-account dialog instead. The game finds the scene on its stack by
// the class name "FriendScene".
#include "BraskDataModules.h"
#include "QORFriendlistDialog.h"
#include "QORNotifCircle.h"
#include "QORScene.h"
#include "QORUITextButton.h"

namespace QOR {

class FriendList;

// Where the panel enters: 0 and 1 from the left, 2 and 3 from the right.
enum ScreenCorner : int32_t {
    CORNER_TOP_LEFT = 0,
    CORNER_BOTTOM_LEFT = 1,
    CORNER_TOP_RIGHT = 2,
    CORNER_BOTTOM_RIGHT = 3,
};

class FriendScene : public Scene, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "FriendScene"

    FriendScene(const Brask::String& buttonImage, FriendList* panel, ScreenCorner corner, bool alwaysOpen);
    ~FriendScene() override;

    bool Is(const char* className) const override { return className == CLASS_NAME || Scene::Is(className); }
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    void releaseResources() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;
    void OnScreenSizeChanged(const Brask::VirtualScreen& screen) override;
    // True (and the panel closes) while the panel is shown.
    bool OnBackButtonTapped() override;
    void OnConnectionLost() override;
    // The corner answers while a game loads: its disabled button still takes
    // the tap, and an open panel and its chat stay usable.
    bool IsInputPaused() const override { return false; }

    void InitComponents();
    virtual void ShowFriendWindow();
    virtual void HideFriendWindow();
    void ShowNotLoggedDialog();
    void ShowFriendsCount();
    // FRIEND relations whose user is not offline.
    int GetOnlineFriendsCount() const;
    void NotifyUnseen(int number, bool animate);
    // The font argument has no effect.
    void SetUnseenMsgsPosition(float x, float y, float width, float height, const Brask::String& font);
    void Enable();
    void Disable();
    void ShowIcon() { openButton->SetVisible(true); }
    void HideIcon() { openButton->SetVisible(false); }
    bool IsIconVisible() const { return openButton->IsVisible(); }
    void SetIconPos(float x, float y) { openButton->SetPosition(x, y); }
    void ResizeOpenButton(float scale) { openButton->SetScaleXY(scale, scale); }
    void DarkenBackArea() const;
    void LightenBackArea() const;
    // 120 on a display with cut-outs when the panel enters at corner 1.
    float GetIphoneXSizeShrink() const;

    bool IsEnabled() const { return enabled; }
    bool IsShown() const { return shown; }
    bool IsAlwaysOpen() const { return alwaysOpen; }
    ScreenCorner GetCorner() const { return corner; }
    UITextButton* GetOpenButton() const { return openButton.get(); }
    Area* GetBackArea() const { return backArea.get(); }
    FriendList* GetPanel() const { return panel.get(); }
    NotifCircle* GetCounter() const { return counter.get(); }
    FriendlistDialog* GetDialog() const { return dialog.get(); }

private:
    // The panel's x while closed, off the screen on its side.
    float ClosedX() const;
    bool IsChatWindowOpen() const;
    Component* ChatWindowOf() const;

    bool enabled = true;
    Brask::Ptr<UITextButton> openButton;
    Brask::Ptr<Area> backArea;
    Brask::Ptr<FriendList> panel;
    Brask::Ptr<NotifCircle> counter;
    ScreenCorner corner;
    bool shown = false;
    bool alwaysOpen;
    Brask::Ptr<FriendlistDialog> dialog;
};

} // namespace QOR

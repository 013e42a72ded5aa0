#pragma once
// Short notification popups on top of every other screen, one after
// another: each grows into view, stays for its display time, shrinks and
// fades out, and is then replaced by the next queued one. Listeners of the
// scene's popup provider hear when a popup is tapped and when one has gone.
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskTimer.h"
#include "QORScene.h"

#include <deque>

namespace QOR {

class Game;

// One queued popup.
struct PopupBox {
    Brask::Ptr<Component> component;
    int displayTime = 0; // milliseconds
    Brask::String soundName;
    Brask::Ptr<Brask::Config> config;
};

class PopupDataProvider : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "PopupDataProvider"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
};

// Both carry the popup's configuration (may be null).
class PopupTapedEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "PopupTapedEvent"
    explicit PopupTapedEvent(Brask::Ptr<Brask::Config> value) : config(std::move(value)) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    Brask::Ptr<Brask::Config> config;
};

class PopupHiddenEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "PopupHiddenEvent"
    explicit PopupHiddenEvent(Brask::Ptr<Brask::Config> value) : config(std::move(value)) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    Brask::Ptr<Brask::Config> config;
};

class PopupScene : public Scene {
public:
    static const char* const CLASS_NAME; // "PopupScene"

    PopupScene();
    ~PopupScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The popup scene keeps its resources and connections.
    void releaseResources() override {}
    // A tap on the popup is announced first, then routed as usual.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // The shown popup stands where the game wants it this frame
    // (Game::PopupCentreY), moving off a dialog opened after it.
    bool update(float dt) override;

    // Queues the popup; shows it at once when nothing is shown or blocked.
    virtual void AddComponent(Brask::Ptr<Component> popup, int displayTimeMs, const Brask::String& soundName,
                              Brask::Config* config);
    void ShowComponent(PopupBox& box);
    // Ends the current popup and shows the next; the hide timer calls it.
    void OnComponentHidden();
    void NextPopupHandle(float displayTimeMs);
    // Moves the popup clear of the open friends panel; the scale to show it at.
    static float PlaceClearOfFriendPanel(Game& game, Component& popup, float scale);
    // false blocks further popups (counted), true lifts one block.
    void AllowShowPopup(bool allow);

    CIwFVec2 GetPopupSize() const;
    CIwFVec2 GetPopupWorldPosOfCenter2() const;
    Component* GetCurrentPopup() const { return currentPopup.get(); }
    Brask::Config* GetCurrentConfig() const { return currentConfig.get(); }
    size_t GetQueueSize() const { return queue.size(); }
    const Brask::Timer& GetHideTimer() const { return hideTimer; }
    Brask::Ptr<PopupDataProvider> GetDataProvider() const { return provider; }

private:
    Brask::Ptr<Component> currentPopup;
    Brask::Ptr<Brask::Config> currentConfig;
    // The shown popup's centre as it was placed.
    float placedY = 0;
    std::deque<PopupBox> queue;
    Brask::Timer hideTimer;
    int blockCounter = 0;
    Brask::Ptr<PopupDataProvider> provider;
};

} // namespace QOR

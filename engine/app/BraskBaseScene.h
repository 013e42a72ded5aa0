/*
 * Keeps a scene's state in a few flags that the setters change and the Is...Paused queries combine
 * for whoever runs the scene. The event hooks default to doing nothing or answering "not handled",
 * so a derived scene overrides just what it needs. The remove countdown has three states: negative
 * means no removal is pending, positive is the milliseconds left, and exactly 0 makes the scene
 * invalid.
 */
#pragma once
// Everything that can stand on the game object's scene stack: pause, stop
// and input flags, the permanent flag and pin position, and the countdown
// that lets a scene remove itself after a delay.
#include "BraskNetMessagesListener.h"
#include "BraskRefCount.h"
#include "BraskSoftLink.h"

#include "s3eKeyboard.h"

namespace Brask {

class BaseGame;
class GestureAccepter;
class GestureEvent;
class NetMessage;
class Renderer;
class VirtualScreen;

// Answers of keyboard handlers.
enum KeyResult { KEY_NOT_HANDLED = 0, KEY_HANDLED = 1, KEY_HANDLED_REPEAT = 2 };

class BaseScene : public NetMessagesListener, public RefCount, public RemoveSoftLinks {
public:
    enum PinPosition { PIN_NONE = 0, PIN_FRONT = 1, PIN_BACK = 2 };

    struct DrawParams {
        Renderer* renderer;
        unsigned position;
    };

    BaseScene() = default;
    ~BaseScene() override = default;

    bool ProcessNetMessage(const NetMessage&) override { return false; }
    // Compares addresses, not text, so callers must pass BaseScene_ClassName itself; an equal
    // string stored elsewhere need not match.
    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
    // Counts the remove countdown down; derived scenes call it.
    virtual bool update(float ms);
    virtual void draw(DrawParams) {}
    virtual void loadResources();
    virtual void releaseResources();
    // Clears both flags directly, so OnResume does not run, and a separate PauseInput stays in
    // force.
    virtual void Play() { stopped = false; paused = false; }
    virtual void Stop() { stopped = true; }
    // Leaves `stopped` alone: a scene that was also stopped still reports IsUpdatePaused.
    virtual void Resume() { paused = false; OnResume(); }
    // The flag is set before the hook, so OnPause already sees IsPaused() true; a repeated Pause
    // calls the hook again.
    virtual void Pause() { paused = true; OnPause(); }
    virtual void PauseInput() { inputPaused = true; }
    virtual void ResumeInput() { inputPaused = false; }
    // Ignores `stopped`, unlike IsUpdatePaused: stopping alone does not block input.
    virtual bool IsInputPaused() const { return paused || inputPaused; }
    virtual bool IsDrawPaused() const { return false; }
    virtual bool IsUpdatePaused() const { return paused || stopped; }
    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    virtual bool IsFullscreenOpaque() const { return false; }
    virtual bool ForceAlwaysDraw() const { return false; }
    virtual void ResetUIState() {}
    virtual GestureAccepter* GetGestureAccepter(float, float, const char*) { return nullptr; }
    virtual bool ProcessGesture(GestureAccepter*, const GestureEvent*) { return false; }
    virtual void ProcessUncaughtGesture(float, float, const char*) {}
    virtual int ProcessKeyboardEvent(s3eKeyboardEvent*) { return KEY_NOT_HANDLED; }
    virtual bool OnBackButtonTapped() { return false; }
    virtual void OnButtonTapped(int) {}
    virtual void OnConnectionEstablished() {}
    virtual void OnConnectionLost() {}
    virtual void OnScreenSizeChanged(const VirtualScreen&) {}
    virtual void OnPause() {}
    virtual void OnResume() {}

    // Invalid after `seconds` of scaled game time; 0 or less at once.
    void SafeRemove(float seconds);
    bool IsValid() const { return removeCountdown != 0.0f; }

    BaseGame* GetGame() const { return game; }
    void SetGame(BaseGame* value) { game = value; }
    bool IsStopped() const { return stopped; }
    bool IsPaused() const { return paused; }
    bool IsPermanent() const { return permanent; }
    void SetPermanent(bool value) { permanent = value; }
    int GetPinPosition() const { return pinPosition; }
    void SetPinPosition(int value) { pinPosition = value; }
    float GetRemoveCountdown() const { return removeCountdown; }
    // Takes milliseconds, where SafeRemove takes seconds; a negative value cancels a pending
    // removal.
    void SetRemoveCountdown(float value) { removeCountdown = value; }

protected:
    // Plain pointer without ownership, null until SetGame.
    BaseGame* game = nullptr;
    bool stopped = false;
    bool paused = false;
    bool inputPaused = false;
    bool permanent = false;
    float removeCountdown = -1.0f;
    int pinPosition = PIN_NONE;
};

extern const char* const BaseScene_ClassName;

} // namespace Brask

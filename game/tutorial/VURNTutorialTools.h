#pragma once
// The driver of the scripted tutorial. The script never acts directly: each
// step fills a queue of items through the builders below, and the driver
// runs that queue. Items that act at once (emphasis, pulsing, captions,
// pause flags, game events, demonstrations) run and leave in the same call;
// the first item that has to wait (a spoken line, a hint, a delay, a wait
// for a signal or for the player's turn) stays at the head until its
// condition is met. An empty queue asks the script for its next step.
//
// Every link to a board component is a soft link: an item whose component
// has gone does nothing. Main thread only; times are milliseconds.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"
#include "BraskString.h"
#include "QORArea.h"
#include "VURNCivil.h"
#include "VURNGameEvent.h"

#include <vector>

namespace QOR {
class BMLabel;
class CardDeck;
class Component;
class Scene;
} // namespace QOR

namespace VURN {

class Avatar;
class BaseGameEvent;
class Civil;
class CivilCard;
class GameScene;
class GameSession;
class MilitaryCard;
class Player;
class PlayerArea;
class PlayerImage;

// The action names the game's interface reports through
// GameSession::TutorialCheckAction ("zoom-special-techs": zooming on the
// special technologies, named in full; the name is neither stored nor sent).
namespace TutorialActions {
inline constexpr const char* kNames[] = {
    "ab", "ab-disabled", "anything", "blue-token-start", "build", "build-wonder", "card-next", "card-prev",
    "close-dialog", "close-event", "col-bid-down", "col-bid-up", "col-confirm", "col-help", "col-unit-drag-back-start",
    "col-unit-drag-start", "col-unit-dragged", "col-unit-returned", "col-zoom", "colonize-confirm", "deck-events",
    "defense-concede", "defense-confirm", "destroy", "details-hide", "details-show-str", "develop",
    "dialog-card-dragged", "dialog-card-start", "discard-confirm", "discard-mark", "discard-unmark", "drag-cancel",
    "endturn", "event", "free-worker-start", "log-close", "log-open", "mark", "menu", "pass-politics", "play-card",
    "play-event", "player_overview", "population", "redo", "start-card-hand", "start-card-row", "start-token-card",
    "take-card", "undo", "unmark", "unzoom", "unzoom-card", "upgrade", "yellow-bank-start", "zoom-buildings",
    "zoom-card", "zoom-nation", "zoom-special-techs", "zoom-swipe-left", "zoom-swipe-right", "zoom-units", "zoom-wonders",
};
} // namespace TutorialActions

// The signals the game flow delivers through ApplySignal.
namespace TutorialSignals {
inline constexpr const char* kDealt = "dealt";
inline constexpr const char* kTacticMoved = "tactic-moved";
inline constexpr const char* kShiftingEnd = "shifting-end";
inline constexpr const char* kReplenishingEnd = "replenishing-end";
inline constexpr const char* kProductionEnd = "production-end";
inline constexpr const char* kMilitaryDrawn = "military-drawn";
inline constexpr const char* kAutoconfirm = "autoconfirm";
inline constexpr const char* kDefenseShown = "defense-shown";
inline constexpr const char* kWarEvaluated = "war-evaluated";
inline constexpr const char* kColonizationShown = "colonization-shown";
inline constexpr const char* kEndOfAge = "eoa";
} // namespace TutorialSignals

// The font size scale of the bubble's text; the tutorial's pictures lie
// under "GameScene/Tutorial/".
inline constexpr int fontSize = 40;

// Where the usage-event service learns of a tutorial step or a spoken line
// ("TUTP" with the parameter "step"); logged until the service is connected.
void ReportTutorialStep(const Brask::String& step);

class TutorialTools : public Brask::RefCount {
public:
    enum TutItemType {
        TILine = 0,
        TIDelay = 1,
        TIWaitForTurn = 2,
        TIWaitForSignal = 3,
        TIEmphasize = 4,
        TIDelEmphasizeN = 5,
        TIChangeEmphasizeN = 6,
        TIDelEmphasize = 7,
        TIHint = 8,
        TICaption = 9,
        TIPause = 10,
        TIUnpause = 11,
        TIDisablePulsing = 12,
        TIEnablePulsing = 13,
        TIShowUIElement = 14,
        TIComponentPulsing = 15,
        TIDeleteAllPulsing = 16,
        TIShowDrag = 17,
        TIShowSwipe = 18,
        TIEventCommand = 19,
        TIEvent = 20,
        TIStopAutosave = 21,
        TIResumeAutosave = 22,
        TIAnim = 23,
        TIQuit = 24,
    };

    class TutItem : public Brask::RefCount {
    public:
        explicit TutItem(TutItemType itemType) : type(itemType) {}
        ~TutItem() override;

        TutItemType type;
        float value = 0;
        Brask::String name;
        Brask::SoftLinkPtr<QOR::Component> component;
        Brask::String text;
        bool waitsWithHint = false;
        bool fragile = false;
        Brask::String hint;
        int index = 0;
        int emphasisKind = 0;
        float offsetX = 0, offsetY = 0;
        float fromX = 0, fromY = 0, toX = 0, toY = 0;
        int command = 0;
        Brask::Ptr<BaseGameEvent> event;
        Brask::String placement;
    };

    class SpeakingBubble;

    TutorialTools(GameScene* scene, GameSession* session);
    ~TutorialTools() override;

    // ---- the script's hooks ----
    virtual void InitTutorial() = 0;
    virtual void NextPhase() = 0;
    virtual void PerformPhase() = 0;
    // 0 allows the action, 1 refuses it.
    virtual int CheckAction(Brask::String action, QOR::Component* component) = 0;
    virtual void ShowUIComponent(Brask::String name) = 0;
    virtual void DoAnim(Brask::String) {}

    // ---- queue and driver ----
    void Proceed();
    void ProcessActItem();
    void RemoveFirstItem();
    void FinishAndProceed();
    void StepFinished() { stepFinished = true; }
    bool WaitsForTap() const;
    bool WaitsForAction() const;
    bool IsFinished() const;
    void ApplyTap();
    void ApplySignal(Brask::String signal);
    void Update(float ms);
    void SetUI();
    void TutorialEatsTaps();
    void TutorialStopsEatingTaps();
    void SetSpeaker(QOR::Component* component) { speaker = component; }
    // The quit item asked for the end: on the frame after the one that
    // reached it the session asks the game for the way back to the main menu.
    bool QuitRequested() const { return quitRequested; }
    void RunQuit();

    // ---- builders ----
    void AddItem(Brask::Ptr<TutItem> item);
    void AddDelay(float ms);
    void AddWaitForSignal(Brask::String signal);
    void AddWaitForTurn();
    void AddQuit();
    void AddEventCommand(int command);
    void AddEvent(Player* player, Brask::Ptr<BaseGameEvent> event);
    void AddStopAutosave();
    void AddResumeAutosave();
    void AddAnim(Brask::String name);
    void AddLine(Brask::String key);
    void AddLine(Brask::String key, Brask::String placement);
    void AddLine(Brask::String key, QOR::Component* component);
    void AddLineString(Brask::String text);
    void AddHint(Brask::String key);
    void LastItemWaitsWithHint(Brask::String key);
    void LastItemIsFragile();
    void AddCaption(Brask::String name);
    void AddPause();
    void AddUnpause();
    void DisablePulsing();
    void EnablePulsing();
    void AddShowUIElement(Brask::String name);
    void AddEmphasizing(float delay, QOR::Component* target, int kind, float dx, float dy);
    void AddEmphasizing(QOR::Component* target, int kind) { AddEmphasizing(0, target, kind, 0, 0); }
    void AddEmphasizing(float delay, QOR::Component* target, int kind) { AddEmphasizing(delay, target, kind, 0, 0); }
    void AddEmphasizing(QOR::Component* target, int kind, float dx, float dy) {
        AddEmphasizing(0, target, kind, dx, dy);
    }
    void AddEmphasizingRel(float delay, QOR::Component* target, int kind, float rx, float ry);
    void AddDelEmphasizingN(int index);
    void AddDelEmphasizing();
    void ChangeNthEmphasizing(int index, QOR::Component* target, int kind) {
        ChangeNthEmphasizing(index, target, kind, 0, 0);
    }
    void ChangeNthEmphasizing(int index, QOR::Component* target, int kind, float dx, float dy);
    void AddComponentPulsing(QOR::Component* component);
    void DeleteAllComponentPulsing();
    void AddShowDrag(float delay, QOR::Component* from, float fx, float fy, QOR::Component* to, float tx, float ty);
    void AddShowSwipe(float delay, QOR::Component* on, float fx, float fy, float dx, float dy);

    // ---- lines and the info panel ----
    void ShowLine(QOR::Component* target, Brask::String text, Brask::String placement);
    void ReplaceLine(Brask::String key, bool fragile);
    void HideBubble();
    void HideLine();
    void SetInfo(Brask::String key);
    void SetDefaultInfo();
    void ClearInfo() { SetHint("", 0); }
    void SetHint(Brask::String text, int kind);
    void ProcessHints(float ms);
    // The text of a key of the tutorial table for this device's player; the
    // player's name goes in only through the template's slots, escaped.
    Brask::String FormatText(const Brask::String& key) const;

    // ---- emphasis, pulsing, demonstrations ----
    void DoCreateEmphasize(float delay, QOR::Component* target, int kind, float dx, float dy);
    void DoPositionEmphasize(QOR::Area* frame, QOR::Component* target, int kind, float dx, float dy);
    void DoDeleteEmphasize(int index);
    void DoChangeEmphasize(int index, QOR::Component* target, int kind, float dx, float dy);
    void DoDeleteAllEmphasizings();
    void SetComponentPulsing(QOR::Component* component);
    void ErasePulsingComponent(QOR::Component* component);
    void ErasePulsingComponents();
    // The components to pulse that still exist, in list order.
    std::vector<QOR::Component*> GetPulsingComponents() const;
    void Blink();
    void ProcessDragShowing(float ms);

    // ---- players, chapters, saves ----
    Player* Me() const;
    PlayerImage* MyImage() const;
    PlayerArea* MyArea() const;
    QOR::Component* MyAvatar() const;
    // True when something was written.
    bool SaveChapter(int chapter);
    int GetCurrentChapter() const;
    void SetPhaseForSave(Brask::String phase);

    // ---- decks of the tutorial game ----
    Brask::Ptr<CivilCard> AddCard(const char* id);
    Brask::Ptr<CivilCard> AddCard(CivilConsts::ActionType type, int age);
    Brask::Ptr<CivilCard> AddCard(CivilConsts::TechType type, int age);
    Brask::Ptr<CivilCard> AddCard(CivilConsts::SpecTechType type, int age);
    void AddToUsedCivils(Brask::Ptr<CivilCard> card);
    // The card of a definition, registered and put in the deck; null (logged) without one.
    Brask::Ptr<CivilCard> AddCardOf(Civil* civil, const char* what);
    Brask::Ptr<MilitaryCard> AddMilit(const char* id);

    // How far a frame at a side of its target stands off the target's edge.
    static constexpr float kEmphasisGap = 60;

    // ---- read by tests and the session ----
    const std::vector<Brask::Ptr<TutItem>>& GetItems() const { return items; }
    SpeakingBubble* GetBubble() const { return bubble.get(); }
    QOR::Area* GetTapEater() const { return tapEater.get(); }
    const std::vector<Brask::Ptr<QOR::Area>>& GetEmphasisFrames() const { return emphasisFrames; }
    QOR::Area* GetDragCursor() const { return dragCursor.get(); }
    QOR::Area* GetDragCursorShadow() const { return dragCursorShadow.get(); }
    GameScene* GetScene() const { return scene.get(); }
    GameSession* GetSession() const { return session.get(); }
    float GetDelayRemaining() const { return delayRemaining; }
    int GetHintState() const { return hintState; }
    int GetHintKind() const { return hintKind; }
    const Brask::String& GetHintText() const { return hintText; }

    // The flags and links the script, the filter and the set-up use directly.
    Brask::SoftLinkPtr<QOR::Component> speaker;
    Brask::SoftLinkPtr<QOR::Component> defaultSpeaker;
    Brask::SoftLinkPtr<QOR::Component> guestSpeakerCard;
    Brask::String bubblePlacementHint;
    bool smallScreenPlacement = false;
    bool smallScreenTexts = false;
    bool pulsingDisabled = false;
    bool welcomeBackPending = false;
    bool bubbleHidden = false;
    bool bubbleJustHidden = false;
    QOR::CardDeck* civilDeckToFill = nullptr;
    QOR::CardDeck* militaryDeckToFill = nullptr;

    // The running drag (1) or swipe (2) demonstration.
    bool demoActive = false;
    int demoKind = 0;
    bool demoStopping = false;
    float demoFromX = 0, demoFromY = 0, demoToX = 0, demoToY = 0;
    float demoTime = 0;
    float demoStopTime = 0;

protected:
    // The head item's type, or -1 on an empty queue.
    int HeadType() const;
    // Removes the head, then runs on: the next step or the rest of the queue.
    void FinishHeadAndProceed() { FinishAndProceed(); }
    // Runs one item that acts at once (types other than 0-3, 8 and 24).
    void RunInstantItem(TutItem& item);
    void QueueLine(const Brask::String& text, QOR::Component* component, const Brask::String& placement);
    void StartDemonstration(const TutItem& item);
    void RefreshSessionUI();
    // The component the hint label or the pictures hang on.
    QOR::Component* SceneRoot() const;
    QOR::BMLabel* HintLabel() const;

    Brask::SoftLinkPtr<GameScene> scene;
    Brask::SoftLinkPtr<GameSession> session;
    float delayRemaining = 0;
    bool stepFinished = false;
    bool quitRequested = false;
    std::vector<Brask::Ptr<TutItem>> items;
    Brask::Ptr<SpeakingBubble> bubble;
    Brask::Ptr<QOR::Area> tapEater;
    std::vector<Brask::Ptr<QOR::Area>> emphasisFrames;
    std::vector<Brask::SoftLinkPtr<QOR::Component>> pulsingComponents;
    Brask::Ptr<QOR::Area> dragCursor;
    Brask::Ptr<QOR::Area> dragCursorShadow;

    // The info panel: 0 idle, 1 fading out, 2 waiting to fade in, 3 fading in.
    Brask::String hintText;
    int hintKind = 0;
    int hintState = 0;
    float hintTimer = 0;
};

} // namespace VURN

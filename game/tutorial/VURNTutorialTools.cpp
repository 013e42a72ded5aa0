/*
 * Drives the tutorial from a queue: the builders append items, ProcessActItem works on the head,
 * and a queue that runs empty leads to NextPhase. A waiting item stays at the head until ApplyTap,
 * ApplySignal or Update ends it through FinishAndProceed, which drops it and runs what follows.
 * Update takes the frame time and from it advances the bubble's typing, the hints, the running
 * demonstration and the current delay. SetUI derives from the head whether the tap eater covers
 * the scene. Scene and session are soft links, so they are fetched and tested on each use.
 */
#include "VURNTutorialTools.h"

#include "s3eDebug.h"
#include "VURNAvatar.h"
#include "VURNCaptionManager.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNTutorialSpeakingBubble.h"

namespace VURN {

namespace {
// The game's interface scaling below which the small-screen rules apply.
constexpr float kToolsSmallScreenScaling = 0.89f;
} // namespace

// Without a game only the trace is written and the analytics call drops out.
void ReportTutorialStep(const Brask::String& step) {
    IwTrace(TUTORIAL, ("TUTP step=%s", step.c_str()));
    if (Game* game = GetVURNGame())
        game->GetAnalytics().TutorialStep(step);
}

TutorialTools::TutItem::~TutItem() = default;

TutorialTools::TutorialTools(GameScene* gameScene, GameSession* gameSession)
    : scene(gameScene), session(gameSession) {
    const Game* game = GetVURNGame();
    // With no game the scaling counts as 1, so both small-screen flags stay false. A scaling of
    // 0.85 is below 0.89 and sets both; exactly 0.89 sets neither.
    const float scaling = game ? game->GetUIScaling() : 1.0f;
    smallScreenPlacement = scaling < kToolsSmallScreenScaling;
    smallScreenTexts = scaling < kToolsSmallScreenScaling;
}

// The components stay in the scene, which is being left at this moment.
TutorialTools::~TutorialTools() = default;

// ---- queue and driver ------------------------------------------------------

int TutorialTools::HeadType() const { return items.empty() ? -1 : items.front()->type; }

void TutorialTools::Proceed() {
    if (items.empty())
        NextPhase();
    else
        ProcessActItem();
}

// Runs items until one has to wait, the script is asked for more, or a nested call has taken over
// the rest of the queue.
void TutorialTools::ProcessActItem() {
    while (!items.empty()) {
        // The item is held here: a nested step may clear the queue under it.
        Brask::Ptr<TutItem> head = items.front();
        switch (head->type) {
        case TILine:
            ShowLine(head->component.get(), head->text, head->placement);
            if (head->hint.isEmpty())
                SetDefaultInfo();
            else
                SetInfo(head->hint);
            // Comes after the line is the head and its hint is set: SetUI looks at the head to
            // choose between a tap on the bubble and an action on the board.
            SetUI();
            return;
        case TIDelay:
            // The countdown lives in delayRemaining, not in the item; Update reduces it and
            // ApplyTap cuts it short.
            delayRemaining = head->value;
            TutorialEatsTaps();
            return;
        // Nothing is shown or armed for these two. Update polls for the turn, and ApplySignal ends
        // the wait for a signal.
        case TIWaitForTurn:
        case TIWaitForSignal:
            return;
        case TIHint:
            SetInfo(head->hint);
            SetUI();
            return;
        case TIQuit:
            // The session runs the clean-up and the scene change on its next
            // frame (RunQuit): this call may come from inside the session's
            // own update.
            quitRequested = true;
            // The quit item is left at the head, which is what makes IsFinished return true from
            // here on.
            return;
        case TIShowUIElement:
        case TIEventCommand:
        case TIAnim:
            RunInstantItem(*head);
            // This nested call works off the rest of the queue or asks for the next step, so the
            // loop must not go on afterwards.
            FinishAndProceed();
            return;
        default:
            RunInstantItem(*head);
            // The item leaves only after it has run. If running it emptied the queue,
            // RemoveFirstItem does nothing and the check below still asks for the next step.
            RemoveFirstItem();
            if (items.empty()) {
                NextPhase();
                return;
            }
            break;
        }
    }
}

// An item whose session, scene or component is gone has no effect here, but the caller removes it
// all the same, so the queue never stalls on it.
void TutorialTools::RunInstantItem(TutItem& item) {
    GameSession* gameSession = session.get();
    switch (item.type) {
    case TIEmphasize:
        DoCreateEmphasize(item.value, item.component.get(), item.emphasisKind, item.offsetX, item.offsetY);
        break;
    case TIDelEmphasizeN:
        DoDeleteEmphasize(item.index);
        break;
    case TIChangeEmphasizeN:
        DoChangeEmphasize(item.index, item.component.get(), item.emphasisKind, item.offsetX, item.offsetY);
        break;
    case TIDelEmphasize:
        DoDeleteAllEmphasizings();
        break;
    case TICaption:
        if (GameScene* gameScene = scene.get())
            if (CaptionManager* captions = gameScene->GetCaptionManager())
                captions->AddCaption(item.name.c_str());
        // A caption also blanks the info panel, even if there was no caption manager to show it.
        SetHint("", 0);
        break;
    case TIPause:
    case TIUnpause:
        if (gameSession)
            gameSession->SetPaused(item.type == TIPause);
        break;
    case TIDisablePulsing:
    case TIEnablePulsing:
        // The flag is set before the refresh so that the session's SetUI already finds the new
        // value.
        pulsingDisabled = item.type == TIDisablePulsing;
        RefreshSessionUI();
        break;
    case TIShowUIElement:
        ShowUIComponent(item.name);
        RefreshSessionUI();
        break;
    case TIComponentPulsing:
        if (QOR::Component* component = item.component.get())
            SetComponentPulsing(component);
        break;
    case TIDeleteAllPulsing:
        // Only the list is emptied here; the session is then told to bring its interface up to
        // date.
        pulsingComponents.clear();
        RefreshSessionUI();
        break;
    case TIShowDrag:
    case TIShowSwipe:
        StartDemonstration(item);
        break;
    case TIEventCommand:
        if (gameSession && Me())
            gameSession->CustomSendEvent(new EventTutorialCommand(Me(), item.command), Me(), false);
        break;
    case TIEvent:
        if (gameSession && item.event)
            gameSession->CustomSendEvent(item.event.get(), Me(), false);
        break;
    case TIStopAutosave:
    case TIResumeAutosave:
        if (gameSession)
            gameSession->GetEventSaver().SetSavingEnabled(item.type == TIResumeAutosave);
        break;
    case TIAnim:
        DoAnim(item.name);
        break;
    default:
        break;
    }
}

// A bubble belongs to the spoken line at the head, so it is taken off its parent and released
// together with that line. Removing any other type leaves the bubble alone, and an empty queue is
// accepted.
void TutorialTools::RemoveFirstItem() {
    if (items.empty())
        return;
    if (items.front()->type == TILine && bubble) {
        bubble->RemoveFromParent();
        bubble = nullptr;
    }
    items.erase(items.begin());
}

void TutorialTools::FinishAndProceed() {
    RemoveFirstItem();
    Proceed();
}

// True for a delay and for a line without a hint of its own. A line marked by
// LastItemWaitsWithHint falls under WaitsForAction instead, and waits for a turn or a signal fall
// under neither.
bool TutorialTools::WaitsForTap() const {
    if (items.empty())
        return false;
    const TutItem& head = *items.front();
    return head.type == TIDelay || (head.type == TILine && !head.waitsWithHint);
}

bool TutorialTools::WaitsForAction() const {
    if (items.empty())
        return false;
    const TutItem& head = *items.front();
    return (head.type == TILine || head.type == TIHint) && head.waitsWithHint;
}

bool TutorialTools::IsFinished() const { return HeadType() == TIQuit; }

// Ends the head item whatever its type, so the caller has to ask WaitsForTap first; otherwise a
// tap could skip a wait for a signal or for an action.
void TutorialTools::ApplyTap() {
    // While the bubble reports unfinished text a tap is spent on it and the head stays. A text
    // that 10 more seconds of typing do not complete takes a further tap.
    if (bubble && !bubble->IsFinished()) {
        // The first tap completes the text; the next one moves on.
        bubble->Animate(10000);
        return;
    }
    // Must be cleared here: a remainder left over from a skipped delay would run out later in
    // Update and finish whichever item is at the head by then.
    delayRemaining = 0;
    // Done before moving on, since the next item may switch the tap eater on again; in the reverse
    // order this call would hide it under that new item.
    TutorialStopsEatingTaps();
    FinishAndProceed();
}

// Signals are not remembered. One that arrives while another item is at the head, or while the
// session is loading, is lost, so the wait has to be at the head before the signal comes.
void TutorialTools::ApplySignal(Brask::String signal) {
    if (items.empty())
        return;
    if (GameSession* gameSession = session.get(); gameSession && gameSession->IsLoading())
        return;
    const TutItem& head = *items.front();
    if (head.type == TIWaitForSignal && head.name == signal)
        FinishAndProceed();
}

// The order matters: a finished step moves the queue first, so a bubble it opens starts typing in
// the same frame, and a delay it starts already loses this frame's time.
void TutorialTools::Update(float ms) {
    ProcessDragShowing(ms);
    if (stepFinished) {
        SetHint("", 0);
        // Cleared before the queue moves on, because the next step may call StepFinished itself;
        // clearing it afterwards would swallow that request.
        stepFinished = false;
        FinishAndProceed();
    }
    if (bubble && !bubble->IsFinished())
        bubble->Animate(ms);
    ProcessHints(ms);
    // Polled on every update, so a turn that has already begun ends the wait at once. Either the
    // action or the politics phase counts; without a session the wait goes on.
    if (HeadType() == TIWaitForTurn) {
        GameSession* gameSession = session.get();
        if (gameSession && (gameSession->IsActionPhase(false) || gameSession->IsPoliticsPhase()))
            FinishAndProceed();
    }
    // A delay ends in the frame that uses up its time; a delay of 0 or less
    // never runs out and waits for a tap.
    if (delayRemaining > ms) {
        // With 50 ms left and frames of 16 ms the rest goes 34, 18, 2, and the fourth frame ends
        // the delay.
        delayRemaining -= ms;
    } else if (delayRemaining > 0) {
        // Set to 0 before proceeding: the next item may be another delay that stores its own time
        // here, and a later reset would wipe it out.
        delayRemaining = 0;
        TutorialStopsEatingTaps();
        FinishAndProceed();
    }
}

// The game cleans the session up and opens the main menu on its next frame.
void TutorialTools::RunQuit() {
    if (GameSession* gameSession = session.get())
        gameSession->TutorialWasFinished();
    if (Game* game = GetVURNGame())
        game->KickThisPlayerFromSession();
}

// ---- the tap eater and the scene's taps ------------------------------------

QOR::Component* TutorialTools::SceneRoot() const {
    GameScene* gameScene = scene.get();
    return gameScene ? gameScene->GetRootArea() : nullptr;
}

// The eater is created on first need with the root's size at that moment, then kept and only shown
// or hidden. Without a scene root nothing happens.
void TutorialTools::TutorialEatsTaps() {
    QOR::Component* root = SceneRoot();
    if (!tapEater && root) {
        tapEater = new QOR::Area(QOR::Area::BgNone);
        root->Add(Brask::Ptr<QOR::Component>(tapEater.get()), 0, 0);
        tapEater->SetSize(root->GetWidth(), root->GetHeight());
    }
    if (!tapEater)
        return;
    tapEater->SetVisible(true);
    tapEater->AcceptTap(false);
    tapEater->AcceptDrag(false);
    tapEater->AcceptSwipe(false);
}

void TutorialTools::TutorialStopsEatingTaps() {
    if (tapEater)
        tapEater->SetVisible(false);
}

// Keeps two switches opposite to each other. For a hint, or a line that waits for an action, the
// eater is hidden and the root refuses taps; for any other head but quit, and for an empty queue,
// the eater is shown and the root accepts them.
void TutorialTools::SetUI() {
    const int head = HeadType();
    const bool waitsForAction = WaitsForAction();
    if (head == TIQuit) {
        // On quit the eater is removed for good and the hint label blanked along with it, so a
        // repeated call finds no eater and does nothing.
        if (tapEater) {
            tapEater->RemoveFromParent();
            tapEater = nullptr;
            if (QOR::BMLabel* label = HintLabel())
                label->SetText(Brask::String(), Brask::TextMode(1));
        }
        return;
    }
    if (waitsForAction)
        TutorialStopsEatingTaps();
    else
        TutorialEatsTaps();
    if (QOR::Component* root = SceneRoot())
        root->AcceptTap(!waitsForAction);
}

void TutorialTools::RefreshSessionUI() {
    if (GameSession* gameSession = session.get())
        gameSession->SetUI();
}

// ---- builders --------------------------------------------------------------

void TutorialTools::AddItem(Brask::Ptr<TutItem> item) {
    if (item)
        items.push_back(item);
}

namespace {
Brask::Ptr<TutorialTools::TutItem> NewItem(TutorialTools::TutItemType type) {
    return Brask::Ptr<TutorialTools::TutItem>(new TutorialTools::TutItem(type));
}
// An item that names a signal, caption, board part or animation.
Brask::Ptr<TutorialTools::TutItem> NamedItem(TutorialTools::TutItemType type, const Brask::String& name) {
    Brask::Ptr<TutorialTools::TutItem> item = NewItem(type);
    item->name = name;
    return item;
}
} // namespace

// Like the other builders this only queues; the time starts when ProcessActItem reaches the item.
// A value of 0 makes a pause that lasts until a tap.
void TutorialTools::AddDelay(float ms) {
    Brask::Ptr<TutItem> item = NewItem(TIDelay);
    item->value = ms;
    AddItem(item);
}

void TutorialTools::AddWaitForSignal(Brask::String signal) { AddItem(NamedItem(TIWaitForSignal, signal)); }

void TutorialTools::AddWaitForTurn() { AddItem(NewItem(TIWaitForTurn)); }
void TutorialTools::AddQuit() { AddItem(NewItem(TIQuit)); }
void TutorialTools::AddStopAutosave() { AddItem(NewItem(TIStopAutosave)); }
void TutorialTools::AddResumeAutosave() { AddItem(NewItem(TIResumeAutosave)); }
void TutorialTools::AddPause() { AddItem(NewItem(TIPause)); }
void TutorialTools::AddUnpause() { AddItem(NewItem(TIUnpause)); }
void TutorialTools::DisablePulsing() { AddItem(NewItem(TIDisablePulsing)); }
void TutorialTools::EnablePulsing() { AddItem(NewItem(TIEnablePulsing)); }
void TutorialTools::AddDelEmphasizing() { AddItem(NewItem(TIDelEmphasize)); }
void TutorialTools::DeleteAllComponentPulsing() { AddItem(NewItem(TIDeleteAllPulsing)); }

void TutorialTools::AddEventCommand(int command) {
    Brask::Ptr<TutItem> item = NewItem(TIEventCommand);
    item->command = command;
    AddItem(item);
}

// The event is sent for the player Me() returns when the item runs, whichever player is passed
// here.
void TutorialTools::AddEvent(Player*, Brask::Ptr<BaseGameEvent> event) {
    Brask::Ptr<TutItem> item = NewItem(TIEvent);
    item->event = event;
    AddItem(item);
}

void TutorialTools::AddAnim(Brask::String name) { AddItem(NamedItem(TIAnim, name)); }

void TutorialTools::AddCaption(Brask::String name) { AddItem(NamedItem(TICaption, name)); }

void TutorialTools::AddShowUIElement(Brask::String name) { AddItem(NamedItem(TIShowUIElement, name)); }

// The flag makes WaitsForAction true for this item, so it is ended by StepFinished and the next
// Update rather than by a tap.
void TutorialTools::AddHint(Brask::String key) {
    Brask::Ptr<TutItem> item = NewItem(TIHint);
    item->hint = key;
    item->waitsWithHint = true;
    AddItem(item);
}

// Call it right after the AddLine it belongs to, as it changes the newest item. The line then
// waits for an action instead of a tap and shows this hint in place of the default info. The
// driver uses the flag only on lines and hints.
void TutorialTools::LastItemWaitsWithHint(Brask::String key) {
    if (items.empty())
        return;
    items.back()->waitsWithHint = true;
    items.back()->hint = key;
}

void TutorialTools::LastItemIsFragile() {
    if (!items.empty())
        items.back()->fragile = true;
}

// Takes finished text, not a key; callers that have a key run it through FormatText first.
void TutorialTools::QueueLine(const Brask::String& text, QOR::Component* component, const Brask::String& placement) {
    Brask::Ptr<TutItem> item = NewItem(TILine);
    item->text = text;
    item->component = component;
    item->placement = placement;
    AddItem(item);
}

// Text and speaker are fixed when the line is queued, not when it is spoken: a later SetSpeaker
// affects only lines added after it.
void TutorialTools::AddLine(Brask::String key) { QueueLine(FormatText(key), speaker.get(), ""); }

void TutorialTools::AddLine(Brask::String key, Brask::String placement) {
    QueueLine(FormatText(key), speaker.get(), placement);
}

void TutorialTools::AddLine(Brask::String key, QOR::Component* component) { QueueLine(FormatText(key), component, ""); }

// The text is used as it is, without a table lookup, and the step is reported at queueing time,
// before the line is spoken.
void TutorialTools::AddLineString(Brask::String text) {
    QueueLine(text, speaker.get(), "");
    ReportTutorialStep(text);
}

void TutorialTools::AddComponentPulsing(QOR::Component* component) {
    Brask::Ptr<TutItem> item = NewItem(TIComponentPulsing);
    item->component = component;
    AddItem(item);
}

void TutorialTools::AddDelEmphasizingN(int index) {
    Brask::Ptr<TutItem> item = NewItem(TIDelEmphasizeN);
    item->index = index;
    AddItem(item);
}

// The delay travels in the item's value field, which a delay item uses for its duration; here it
// is handed to DoCreateEmphasize and does not hold up the queue.
void TutorialTools::AddEmphasizing(float delay, QOR::Component* target, int kind, float dx, float dy) {
    Brask::Ptr<TutItem> item = NewItem(TIEmphasize);
    item->value = delay;
    item->component = target;
    item->emphasisKind = kind;
    item->offsetX = dx;
    item->offsetY = dy;
    AddItem(item);
}

// The offsets are fractions of the target's scaled size: rx 0.5 on a width of 200 at world scale
// 1.5 gives dx 150. They are worked out at queueing time, so a zoom before the item runs does not
// change them. A null target gives offsets of 0.
void TutorialTools::AddEmphasizingRel(float delay, QOR::Component* target, int kind, float rx, float ry) {
    float dx = 0, dy = 0;
    if (target) {
        dx = rx * target->GetWidth() * target->GetWorldScaleX();
        dy = ry * target->GetHeight() * target->GetWorldScaleY();
    }
    AddEmphasizing(delay, target, kind, dx, dy);
}

void TutorialTools::ChangeNthEmphasizing(int index, QOR::Component* target, int kind, float dx, float dy) {
    Brask::Ptr<TutItem> item = NewItem(TIChangeEmphasizeN);
    item->index = index;
    item->component = target;
    item->emphasisKind = kind;
    item->offsetX = dx;
    item->offsetY = dy;
    AddItem(item);
}

// ---- players, chapters, saves ----------------------------------------------

Player* TutorialTools::Me() const {
    // Looked up anew on each call and null once the scene is gone; the helpers below pass that
    // null on, so their callers must test for it.
    GameScene* gameScene = scene.get();
    return gameScene ? gameScene->GetThisPlayer() : nullptr;
}

PlayerImage* TutorialTools::MyImage() const {
    Player* me = Me();
    return me ? me->GetPlayerImage() : nullptr;
}

PlayerArea* TutorialTools::MyArea() const {
    Player* me = Me();
    return me ? me->GetPlayerArea() : nullptr;
}

QOR::Component* TutorialTools::MyAvatar() const {
    Player* me = Me();
    return me ? (QOR::Component*)me->GetPlayerAvatar().get() : nullptr;
}

// False covers three cases: no session, a session still loading, and a failed write. Only the last
// one is traced.
bool TutorialTools::SaveChapter(int chapter) {
    GameSession* gameSession = session.get();
    // Replaying a saved tutorial never overwrites the chapter saves.
    if (!gameSession || gameSession->IsLoading())
        return false;
    const Brask::String name = Game::GetTutorialChapterSaveFile(chapter);
    if (!gameSession->SaveSessionToFile(name)) {
        IwTrace(TUTORIAL, ("the chapter save %s could not be written", name.c_str()));
        return false;
    }
    return true;
}

// The chapter is simply the session's round, so round 3 is chapter 3; 0 means there is no session.
int TutorialTools::GetCurrentChapter() const {
    GameSession* gameSession = session.get();
    return gameSession ? gameSession->GetRound() : 0;
}

void TutorialTools::SetPhaseForSave(Brask::String phase) {
    GameSession* gameSession = session.get();
    // A missing session becomes a null config, so this one test covers both and the phase is then
    // silently not stored.
    if (SessionConfig* config = gameSession ? gameSession->GetSessionConfig() : nullptr)
        config->tutorialPhase = phase;
}

} // namespace VURN

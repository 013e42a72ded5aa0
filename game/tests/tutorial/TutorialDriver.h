#pragma once
// A headless player of the tutorial. Every frame (a fixed frame time) it
// reads the head item of the tutorial's queue and acts as a person would:
// it taps a line that waits for a tap (and lets a delay run out), and when the head waits for an
// action it performs the next action the chapter's table gives for the
// current step. An action is reported to the tutorial the way its handler
// reports it (GameSession::TutorialCheckAction) and, when the tutorial
// allows it, carried out: a rules event sent through the current state, or
// the undo of the session. Which steps ran is read from the usage events
// the script reports.
#include "BraskAnimTimeline.h"
#include "RecordingAnalytics.h"
#include "ShippedTutorial.h"
#include "VURNActionButton.h"
#include "VURNActionButtonIds.h"
#include "VURNBasicInfoDialog.h"
#include "VURNButtonRound.h"
#include "VURNCardDetailArea.h"
#include "VURNCardRow.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNColonisationDialog.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNUnitSlot.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "BraskGestureEvent.h"
#include "VURNDeck.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNZoomArea.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace TutorialTest {

// What the player does; the table of a chapter lists them by step.
enum class Act {
    Report,      // only the report: a view opened or closed, a drag started (`action`); "unzoom"
                 // also closes the zoom area
    ReportCard,  // the report with a card: the row card of `slot`, else the tableau card of `tech`,
                 // else the hand card of `hand`, else a loose card of `id`
    TakeRow,     // a card taken from the row slot (or, without a slot, the slot of the technology `tech` of
                 // age `age`): "take-card", then the rules event
    Revolution,  // the government card `id` of the hand played by revolution: "ab", then the rules event
    TakeOffered, // every offered slot in turn until the offer ends
    PlayLeader,  // the leader of the hand played: "play-card", then the rules event
    Build,       // a worker dragged onto the tableau card of `tech` of age `age`: "build", then the rules event; only
                 // when the rules allow the build, as the board reports it (else noted as refused)
    BuildButton, // the build button for the tableau card of `tech`, with the hand card `hand` (none
                 // when negative): "ab", then the rules event
    BuildWonder, // a blue token dropped on the wonder: "build-wonder", then one stage
    Population,  // "population", then the rules event
    Undo,        // "undo", then the session's undo
    EndTurn,     // "endturn", then the rules event
    DisabledButton, // a disabled action button tapped: "ab-disabled"
    WonderWithCard, // the wonder button of the decision menu that spends an action card of the hand (a
                    // wonder discount or a stock pile): "ab", then one stage
    PlayTech,    // the hand card of the technology `tech` of age `age` played: "play-card", then the rules event
    Upgrade,     // a worker of the tableau card of `tech` (age A) dragged onto that of age `age`: the
                 // drag's start `action` when given, "upgrade", then the rules event
    Zoom,        // the report `action`, then the zoom area opened on the view `slot` of the player (of the
                 // opponent when `id` is "opp")
    ZoomNation,  // "zoom-nation", then the board zoomed in on the player (on the opponent when `id` is "opp")
    Swipe,       // "zoom-swipe-right", then the zoom area's next view, again until the step ends
    ReportPart,  // the report `action` with the board part `id` ("opp-government", "my-government",
                 // "opp-tactic", "my-leader")
    PlayTechId,  // the hand card of the technology `id` played: "play-card", then the rules event
    ZoomEvent,   // "zoom-card" on the first event card of the military hand
    PlayEvent,   // the first event card of the military hand (the card `id`, a territory too, when given) played: "play-event",
                 // then the rules event
    PlayTactic,  // the tactic `id` of the military hand played: "play-tactic", then the rules event
    CloseEvent,  // the revealed event confirmed by its OK button once it shows: "close-event", then the
                 // evaluation closes its view
    Tap,         // a tap on the board part `id` through the current state's gesture router, as the
                 // board hands it over: the state reports it and carries it out
    TapUntil,    // the same tap, again every frame until the step ends
    PlayActions, // every action card of the hand but the cultural heritage, in turn, until the step ends:
                 // "ab" on the card's play button (resources where the card offers a choice), then the rules event
    DragCard,    // the first card `id` of the shown dialog's own hand dragged up into its chosen row, through
                 // the current state's gesture router (once the dialog shows; the player waits until then)
    BidTo,       // the bid of the shown auction dialog brought to `slot` by its arrows, one tap a frame
    DragUnit,    // a unit of the technology `tech` of age `age` dragged from the shown dialog's own units up
                 // into the units offered, through the gesture router
};

struct DriverStep {
    int step;
    Act act;
    const char* action = nullptr;
    int slot = -1;
    int tech = -1;
    int hand = -1;
    const char* id = nullptr;
    int age = 0;
};

class TutorialDriver {
public:
    static constexpr float kFrameMs = 16;

    explicit TutorialDriver(ShippedTutorialWorld& w) : world(w) {
        if (VURN::Game* game = VURN::GetVURNGame())
            game->GetAnalytics().SetInterface(&recording);
    }
    ~TutorialDriver() {
        if (VURN::Game* game = VURN::GetVURNGame())
            game->GetAnalytics().SetInterface(nullptr);
    }

    void Add(const std::vector<DriverStep>& table) {
        for (const DriverStep& entry : table)
            script[entry.step].push_back(entry);
    }

    // From now on plays the game of `session` (a game loaded in place of
    // the world's), on its own board.
    void Follow(VURN::GameSession* session) { followed = session; }
    VURN::GameSession* Session() const { return followed ? followed.get() : world.session.get(); }
    VURN::GameScene* Scene() const {
        return followed ? followed->GetVURNGameScene().get() : world.scene.get();
    }
    // One frame of the game played, at the fixed frame time.
    void Frame() {
        if (clock)
            Brask::AnimTimeline::updateRunCount();
        if (!followed) {
            world.Frame(kFrameMs);
            return;
        }
        followed->ProcessEvents(kFrameMs);
        followed->update(kFrameMs);
        if (VURN::GameScene* board = Scene())
            board->update(kFrameMs);
    }

    // Runs `look` once, in the first frame of step `step` (before the
    // player acts in it).
    void At(int step, std::function<void()> look) { looks[step] = std::move(look); }

    // Plays frame by frame until step `until` has started; false when the
    // frame budget ran out first.
    bool PlayUntil(int until, int maxFrames = 200000) {
        return PlayUntil([this, until] { return Session()->GetTutorial()->GetPhase() >= until; }, maxFrames);
    }
    // Plays until the script has asked to quit: stops right after the tap or
    // action that reached the quit, before the frame in which the session
    // lets the tutorial go.
    bool PlayToTheQuit(int maxFrames) {
        return PlayUntil(
            [this] {
                VURN::Tutorial* t = Session()->GetTutorial();
                return t && t->QuitRequested();
            },
            maxFrames, true);
    }
    // The same, until `done` answers true (asked before each frame, and also
    // right after the player's tap or action when `afterActing` is set).
    bool PlayUntil(const std::function<bool()>& done, int maxFrames, bool afterActing = false) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            VURN::Tutorial* t = Session()->GetTutorial();
            if (!t)
                return false;
            if (auto look = looks.find(t->GetPhase()); look != looks.end()) {
                auto run = std::move(look->second);
                looks.erase(look);
                run();
            }
            if (done())
                return true;
            NoteMarksWithoutTarget(*t);
            NoteFramesOffScreen(*t);
            if (everyFrame)
                everyFrame(*t);

            // A person taps the lines on and lets the pauses between them run: a
            // tap would end a delay at once, and the game flow the delay waits
            // for (an event being revealed) would be left behind.
            if (t->WaitsForTap() && t->GetItems().front()->type == VURN::Tutorial::TILine)
                Session()->TutorialTakesTap();
            else if (t->WaitsForAction())
                ActOnce(*t);
            if (afterActing && done())
                return true;
            Frame();
        }
        return false;
    }

    // The steps the script reported, in order.
    std::vector<int> Visited() const {
        std::vector<int> steps;
        for (const std::string& event : recording.events)
            for (int step = 0; step <= VURN::Tutorial::kLastPhase; ++step)
                if (const char* name = VURN::Tutorial::GetStepIdent(step); name && event == std::string("TUTP step=") + name) {
                    steps.push_back(step);
                    break;
                }
        return steps;
    }

    VURN::Player* Me() const { return Session()->GetVURNPlayer(0); }

    // The civil hand's identifiers, for failure messages.
    std::string HandNames() const {
        std::string names = " (";
        for (const auto& card : Me()->GetPlayerImage()->civilHand)
            names += std::string(card->civil ? card->civil->GetIdentifier().c_str() : "?") + " ";
        return names + ")";
    }

    // The identifiers of a seat's military hand, first card first.
    static std::vector<std::string> MilitaryIds(VURN::Player* seat) {
        std::vector<std::string> ids;
        if (seat)
            for (const auto& card : seat->GetPlayerImage()->militaryHand)
                ids.push_back(card.military ? card.military->GetIdentifier().c_str() : "?");
        return ids;
    }
    // The same, for failure messages.
    static std::string MilitaryNames(VURN::Player* seat) {
        std::string names = "(";
        for (const std::string& id : MilitaryIds(seat))
            names += id + " ";
        return names + ")";
    }

    // The head item as "type name", for failure messages.
    std::string Head() const {
        VURN::Tutorial* t = Session()->GetTutorial();
        if (!t || t->GetItems().empty())
            return "none";
        const auto& head = *t->GetItems().front();
        QOR::State* state = Session()->GetCurrentState().get();
        return std::to_string(head.type) + " " + head.name.c_str() + " " + head.text.c_str() + " in " +
               (state ? state->GetQORClassName() : "no state") + ", round " +
               std::to_string(Session()->GetRound()) + ", hand " +
               std::to_string(Me()->GetPlayerImage()->civilHand.size()) + HandNames() +
               ", stages " + std::to_string(Me()->GetPlayerImage()->wonderStagesBuilt) + ", resources " +
               std::to_string(Me()->GetPlayerImage()->resources) + ", science " +
               std::to_string(Me()->GetPlayerImage()->sciencePoints) + ", civil actions " +
               std::to_string(Me()->GetPlayerImage()->GetCivilActions()) +
               (Session()->IsActionPhase(false) ? ", action phase" : "") +
               (Session()->IsPoliticsPhase() ? ", politics phase" : "") +
               (Session()->IsPaused() ? ", paused" : "") + ", military hands " + MilitaryNames(Me()) + " " +
               MilitaryNames(Session()->GetVURNPlayer(1)) +
               (Scene()->GetShownDialogs().empty() || !Scene()->GetShownDialogs().back()
                    ? std::string()
                    : std::string(", dialog ") + Scene()->GetShownDialogs().back()->GetQORClassName());
    }

    // "step: item" of every mark queued on nothing: an emphasis or a pulse
    // whose component is missing, a demonstration that starts or ends at the
    // scene's origin (its component was missing when it was queued).
    std::vector<std::string> aimless;
    std::vector<std::string> speechless; // "step: key" of every line queued without a speaker
    // True when the player only opens or closes views in the steps from
    // `from` up to `to` (none when `to` is not past `from`).
    bool OnlyLooksBetween(int from, int to) const {
        for (int step = from; step < to; ++step) {
            auto found = script.find(step);
            if (found == script.end())
                continue;
            for (const DriverStep& entry : found->second) {
                const bool eventsOverview = (entry.act == Act::Tap || entry.act == Act::TapUntil) && entry.id &&
                                            std::string(entry.id) == "events-deck";
                if (entry.act != Act::Report && entry.act != Act::ReportCard && entry.act != Act::ReportPart &&
                    entry.act != Act::Zoom && entry.act != Act::ZoomNation && entry.act != Act::Swipe &&
                    entry.act != Act::ZoomEvent && !eventsOverview)
                    return false;
            }
        }
        return true;
    }
    // The player acts again from the first action of `step` on: a game
    // continued from its save resumes there.
    void RewindTo(int step) {
        done.erase(done.lower_bound(step), done.end());
        stuckAt = -1;
    }
    // Looks at the tutorial in every frame, before the player acts.
    std::function<void(VURN::Tutorial&)> everyFrame;
    // Runs the animation clock in every frame, so that the board's moves end.
    bool clock = false;
    // "step: frame i at (x, y)" of every frame that stood off the screen, when watched.
    bool watchFrames = false;
    std::vector<std::string> offScreen;
    std::vector<std::string> refused; // "step: action" of every refused report
    std::vector<std::string> stuck;   // steps that waited for an action the table has not
    QORTest::RecordingAnalytics recording;

private:
    void NoteMarksWithoutTarget(VURN::Tutorial& t) {
        using T = VURN::Tutorial;
        for (const auto& item : t.GetItems()) {
            if (!item || !seenItems.insert(item.get()).second)
                continue;
            kept.push_back(item);
            const bool marks = item->type == T::TIEmphasize || item->type == T::TIChangeEmphasizeN ||
                               item->type == T::TIComponentPulsing;
            const bool demo = item->type == T::TIShowDrag || item->type == T::TIShowSwipe;
            const bool atOrigin = (item->fromX == 0 && item->fromY == 0) || (item->toX == 0 && item->toY == 0);
            if ((marks && !item->component.get()) || (demo && atOrigin))
                aimless.push_back(std::to_string(t.GetPhase()) + ": type " + std::to_string(item->type) + " after " +
                                  lastText);
            if (item->type == T::TILine && !item->component.get())
                speechless.push_back(std::to_string(t.GetPhase()) + ": " + item->text.c_str());
            if (item->type == T::TILine)
                lastText = item->text.c_str();
        }
    }
    // The items seen are held, so that no later item takes the address of one.
    void NoteFramesOffScreen(VURN::Tutorial& t) {
        VURN::GameScene* board = Scene();
        QOR::Area* root = board ? board->GetRootArea() : nullptr;
        if (!watchFrames || !root)
            return;
        const float w = root->GetWidth(), h = root->GetHeight();
        // A demonstration runs between two points of the screen.
        if (t.demoActive) {
            for (const CIwFVec2& at : {CIwFVec2(t.demoFromX, t.demoFromY), CIwFVec2(t.demoToX, t.demoToY)}) {
                if (at.x >= 0 && at.x <= w && at.y >= 0 && at.y <= h)
                    continue;
                const std::string note = std::to_string(t.GetPhase()) + ": demonstration at (" +
                                         std::to_string((int)at.x) + ", " + std::to_string((int)at.y) + ")";
                if (std::find(offScreen.begin(), offScreen.end(), note) == offScreen.end())
                    offScreen.push_back(note);
            }
        }
        for (size_t i = 0; i < t.GetEmphasisFrames().size(); ++i) {
            QOR::Area* frame = t.GetEmphasisFrames()[i].get();
            if (!frame || !frame->GetParent())
                continue;
            const CIwFVec2 at = frame->GetWorldPosOfCenter2();
            if (at.x >= 0 && at.x <= w && at.y >= 0 && at.y <= h)
                continue;
            const std::string note = std::to_string(t.GetPhase()) + ": frame " + std::to_string(i) + " at (" +
                                     std::to_string((int)at.x) + ", " + std::to_string((int)at.y) + ") after " +
                                     lastText;
            if (std::find(offScreen.begin(), offScreen.end(), note) == offScreen.end())
                offScreen.push_back(note);
        }
    }
    std::set<const void*> seenItems;
    std::vector<Brask::Ptr<VURN::Tutorial::TutItem>> kept;
    std::string lastText;

    int Check(const char* action, QOR::Component* component) {
        VURN::Tutorial* t = Session()->GetTutorial();
        const int step = t ? t->GetPhase() : -1;
        const int answer = Session()->TutorialCheckAction(action, component);
        if (answer)
            refused.push_back(std::to_string(step) + ": " + action);
        return answer;
    }

    void Send(VURN::BaseGameEvent* event) {
        Brask::Ptr<VURN::BaseGameEvent> held(event);
        VURN::GameSession::BaseState* state = VURN::GameSession::BaseState::Of(Session()->GetCurrentState().get());
        if (state)
            state->TestAndSendEvent(held);
    }

    VURN::Civil* Tech(int tech, int age = 0) const {
        return world.loader->TouchCertainCivil(VURN::CivilConsts::TechType(tech), age);
    }
    QOR::Component* RowCard(int slot) const { return Scene()->GetCardRow()->GetCardBySlotIndex(slot).get(); }
    QOR::Component* TableauCard(int tech, int age = 0) const {
        return Me()->GetPlayerArea()->GetCardByCivil(Tech(tech, age)).get();
    }
    // The position in the civil hand of the first card that passes the test; -1 when none does.
    int HandIndexOf(const std::function<bool(const VURN::Civil&)>& test) const {
        const auto& hand = Me()->GetPlayerImage()->civilHand;
        for (size_t i = 0; i < hand.size(); ++i)
            if (hand[i]->civil && test(*hand[i]->civil))
                return (int)i;
        return -1;
    }
    VURN::Civil* HandCivil(int index) const {
        const auto& hand = Me()->GetPlayerImage()->civilHand;
        return index >= 0 && index < (int)hand.size() ? hand[(size_t)index]->civil : nullptr;
    }
    QOR::Component* HandCard(int index) const { return Me()->GetHandManager()->GetCivilCardOnIndex(index); }
    // The position of the first event card of the military hand (of the card `id`, an event or a
    // territory, when given); -1 when none.
    int EventIndex(const char* id = nullptr) const {
        const auto& hand = Me()->GetPlayerImage()->militaryHand;
        for (size_t i = 0; i < hand.size(); ++i)
            if (hand[i].military && (id ? std::string(hand[i].military->GetIdentifier().c_str()) == id
                                        : hand[i].military->IsEvent()))
                return (int)i;
        return -1;
    }
    QOR::Component* MilitaryHandCard(int index) const {
        return index >= 0 ? (QOR::Component*)Me()->GetHandManager()->GetMilitaryCardOnIndex(index) : nullptr;
    }

    QOR::Component* CardOf(const DriverStep& entry) {
        if (entry.slot >= 0)
            return RowCard(entry.slot);
        if (entry.tech >= 0)
            return TableauCard(entry.tech);
        if (entry.hand >= 0)
            return HandCard(entry.hand);
        if (entry.id) {
            // The card the player would tap: in his hand, else on his tableau.
            VURN::Civil* civil = world.loader->TouchCertainCivil(Brask::String(entry.id));
            if (const int index = HandIndexOf([civil](const VURN::Civil& c) { return &c == civil; }); index >= 0)
                return HandCard(index);
            if (QOR::Component* onTableau = civil ? Me()->GetPlayerArea()->GetCardByCivil(civil).get() : nullptr)
                return onTableau;
            loose = new VURN::CivilCard(Brask::Ptr<VURN::Civil>(world.loader->TouchCertainCivil(Brask::String(entry.id))));
            return loose.get();
        }
        return nullptr;
    }

    VURN::Player* Seat(const char* name) const {
        return name && std::string(name) == "opp" ? Session()->GetVURNPlayer(1) : Me();
    }
    QOR::Component* Part(const std::string& name) const {
        VURN::Player* opp = Session()->GetVURNPlayer(1);
        if (name == "opp-government")
            return opp ? opp->GetPlayerArea()->GetGovernment().get() : nullptr;
        if (name == "my-government")
            return Me()->GetPlayerArea()->GetGovernment().get();
        if (name == "opp-tactic")
            return opp ? (QOR::Component*)opp->GetTactic().get() : nullptr;
        if (name == "my-leader")
            return Me()->GetPlayerArea()->GetLeader().get();
        if (name == "events-deck")
            return Scene()->GetOnScreenDeck(VURN::GameScene::DT_CURRENT_EVENTS);
        // The OK button of the information dialog on top.
        if (name == "dialog-ok") {
            const auto& shown = Scene()->GetShownDialogs();
            auto* info = shown.empty() ? nullptr : dynamic_cast<VURN::BasicInfoDialog*>(shown.back().get());
            return info ? (QOR::Component*)info->GetOkButton() : nullptr;
        }
        if (name == "confirm")
            return Scene()->GetConfirmButton().get();
        // The controls of the dialog on top.
        if (name == "defend")
            if (auto* defence = TopDialog<VURN::PlayDefenseCardsDialog>())
                return defence->GetDefendButton();
        if (auto* auction = TopDialog<VURN::ColonisationDialog>()) {
            if (name == "bid-up")
                return auction->GetUpButton();
            if (name == "bid-down")
                return auction->GetDownButton();
            if (name == "bid-confirm")
                return auction->GetConfirmButton().get();
            if (name == "bid-ok")
                return auction->GetOkButton();
            if (name == "bid-opp")
                return auction->GetBidderAvatar(Session()->GetVURNPlayer(1));
        }
        if (name == "colonize")
            if (auto* sending = TopDialog<VURN::ColonisationSacrificeUnitsDialog>())
                return sending->GetConfirmButton();
        // "mark:N": the discard mark of the military hand's card N.
        if (name.rfind("mark:", 0) == 0) {
            VURN::MilitaryCard* card = Me()->GetHandManager()->GetMilitaryCardOnIndex(std::stoi(name.substr(5)));
            return card ? card->GetCheckMark() : nullptr;
        }
        return nullptr;
    }

    // The dialog on top of the board when it is of the class T; null otherwise.
    template <typename T> T* TopDialog() const {
        const auto& shown = Scene()->GetShownDialogs();
        if (shown.empty() || !shown.back() || !shown.back()->Is(T::CLASS_NAME))
            return nullptr;
        return static_cast<T*>(shown.back().get());
    }

    // A drag from the middle of `from` to a point well above it, by the
    // pointer: start, one move and the end, each through the current
    // state's gesture router to whatever the finger is on.
    void DragUp(QOR::Component* from) {
        VURN::GameSession::BaseState* state = VURN::GameSession::BaseState::Of(Session()->GetCurrentState().get());
        if (!from || !state)
            return;
        const CIwFVec2 at = from->GetWorldPosOfCenter2();
        Brask::Ptr<QOR::Component> target(from);
        Brask::DragStartGestureEvent start;
        start.x = at.x;
        start.y = at.y;
        state->ProcessEvent(target, &start);
        Brask::DragMoveGestureEvent move;
        move.x = at.x;
        move.y = at.y - 300;
        move.dy = -300;
        state->ProcessEvent(target, &move);
        Brask::DragEndGestureEvent end;
        end.x = move.x;
        end.y = move.y;
        state->ProcessEvent(target, &end);
    }

    // A card enlarged or closed as the board does it once the tutorial
    // allows it: the card detail shows the card, or hides.
    void ReportCardView(const char* action, QOR::Component* card) {
        if (Check(action, card))
            return;
        VURN::GameScene* board = Scene();
        const std::string name = action;
        if (name == "zoom-card" && card && card->Is(VURN::MyCard::ClassName()))
            board->ShowCardDetail(Brask::Ptr<VURN::MyCard>(static_cast<VURN::MyCard*>(card)));
        else if (name == "unzoom-card" && board->GetCardDetailArea())
            board->GetCardDetailArea()->Hide(true);
    }

    void TakeRow(int slot) {
        auto* card = static_cast<VURN::CivilCard*>(RowCard(slot));
        if (card && !Check("take-card", card))
            Send(new VURN::EventTakeCard(Me(), card->GetCivil(), slot));
    }

    void ActOnce(VURN::Tutorial& t) {
        const int step = t.GetPhase();
        size_t& next = done[step];
        auto found = script.find(step);
        if (found == script.end() || next >= found->second.size()) {
            if (stuckAt != step)
                stuck.push_back(std::to_string(step));
            stuckAt = step;
            return;
        }
        const DriverStep& entry = found->second[next++];
        VURN::PlayerImage* image = Me()->GetPlayerImage();
        switch (entry.act) {
        case Act::Report:
            // A zoom area closed as the board closes it once allowed.
            if (!Check(entry.action, nullptr) && std::string(entry.action) == "unzoom")
                Scene()->HideZoomArea();
            break;
        case Act::ReportCard:
            ReportCardView(entry.action, CardOf(entry));
            break;
        case Act::TakeRow:
            if (entry.slot >= 0) {
                TakeRow(entry.slot);
                break;
            }
            // By the technology: the slot that holds its card.
            for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
                if (auto* card = static_cast<VURN::CivilCard*>(RowCard(slot));
                    card && card->GetCivil() == Tech(entry.tech, entry.age)) {
                    TakeRow(slot);
                    break;
                }
            break;
        case Act::Revolution:
            button = new VURN::ActionButton();
            button->id = VURN::ButtonIds::kDevelop;
            button->card = world.loader->TouchCertainCivil(Brask::String(entry.id));
            if (!Check("ab", button.get()))
                Send(new VURN::EventPlayTechnology(Me(), button->card, true, nullptr, -1));
            break;
        case Act::TakeOffered:
            // The first offered slot that still holds a card, again until the offer ends.
            for (int slot : t.cardsToTake)
                if (RowCard(slot)) {
                    TakeRow(slot);
                    --next;
                    break;
                }
            break;
        case Act::PlayLeader: {
            VURN::Civil* leader = nullptr;
            int index = 0;
            for (; index < (int)image->civilHand.size(); ++index)
                if (image->civilHand[(size_t)index]->civil->IsLeader()) {
                    leader = image->civilHand[(size_t)index]->civil;
                    break;
                }
            if (leader && !Check("play-card", HandCard(index)))
                Send(new VURN::EventPlayLeader(Me(), leader, false, nullptr));
            break;
        }
        case Act::Build:
            // The drag reports the build only when the rules allow it, as on the board: a
            // worker dropped without the means to build is put back unreported.
            if (!image->CanBuildTechWithAnyAction(Tech(entry.tech, entry.age), false)) {
                refused.push_back(std::to_string(step) + ": build (the rules do not allow it)");
                break;
            }
            if (!Check("build", TableauCard(entry.tech, entry.age)))
                Send(new VURN::EventBuildStuff(Me(), Tech(entry.tech, entry.age), nullptr, -1, false));
            break;
        case Act::BuildButton: {
            button = new VURN::ActionButton();
            button->id = "build";
            button->card = Tech(entry.tech);
            button->actionHandIndex = entry.hand;
            VURN::Civil* action = entry.hand >= 0 ? button->GetAction(Me()) : nullptr;
            if (!Check("ab", button.get()))
                Send(new VURN::EventBuildStuff(Me(), Tech(entry.tech), action, action ? entry.hand : -1, false));
            break;
        }
        case Act::BuildWonder:
            if (!Check("build-wonder", nullptr))
                Send(new VURN::EventBuildWonder(Me(), 1, nullptr, -1, false));
            break;
        case Act::Population:
            if (!Check("population", nullptr))
                Send(new VURN::EventIncreasePopulation(Me(), nullptr, -1, false));
            break;
        case Act::Undo:
            if (!Check("undo", nullptr))
                Session()->SendUndoEvent(Me());
            break;
        case Act::EndTurn:
            if (!Check("endturn", nullptr))
                Send(new VURN::EventEndTurn(Me()));
            break;
        case Act::WonderWithCard: {
            // A wonder discount, else a stock pile, which pays for anything.
            int index = HandIndexOf(
                [](const VURN::Civil& c) { return c.IsThisAction(VURN::CivilConsts::AT_WONDER_DISCOUNT); });
            if (index < 0)
                index = HandIndexOf(
                    [](const VURN::Civil& c) { return c.IsThisAction(VURN::CivilConsts::AT_STOCK_PILE); });
            button = new VURN::ActionButton();
            button->id = VURN::ButtonIds::kWonder;
            button->value = 1;
            button->actionHandIndex = index;
            if (!Check("ab", button.get()))
                Send(new VURN::EventBuildWonder(Me(), 1, HandCivil(index), index, false));
            break;
        }
        case Act::PlayTech: {
            VURN::Civil* tech = Tech(entry.tech, entry.age);
            const int index = HandIndexOf([tech](const VURN::Civil& c) { return &c == tech; });
            if (index >= 0 && !Check("play-card", HandCard(index)))
                Send(new VURN::EventPlayTechnology(Me(), tech, false, nullptr, -1));
            break;
        }
        case Act::Upgrade:
            if ((!entry.action || !Check(entry.action, TableauCard(entry.tech))) &&
                !Check("upgrade", TableauCard(entry.tech)))
                Send(new VURN::EventUpgradeStuff(Me(), Tech(entry.tech), Tech(entry.tech, entry.age), nullptr, -1,
                                                 false));
            break;
        case Act::Zoom:
            if (!Check(entry.action, nullptr))
                if (VURN::ZoomArea* zoom = Scene()->GetZoomArea())
                    zoom->Show(Seat(entry.id), entry.slot);
            break;
        case Act::ZoomNation:
            if (!Check("zoom-nation", nullptr))
                Scene()->ZoomInPlayer(Seat(entry.id), true);
            break;
        case Act::Swipe: {
            VURN::ZoomArea* zoom = Scene()->GetZoomArea();
            --next;
            if (zoom && !Check("zoom-swipe-right", nullptr))
                zoom->ZoomSwiped(zoom->GetViewType(), false);
            break;
        }
        case Act::ReportPart:
            ReportCardView(entry.action, Part(entry.id));
            break;
        case Act::PlayTechId: {
            VURN::Civil* tech = world.loader->TouchCertainCivil(Brask::String(entry.id));
            const int index = HandIndexOf([tech](const VURN::Civil& c) { return &c == tech; });
            if (index >= 0 && !Check("play-card", HandCard(index)))
                Send(new VURN::EventPlayTechnology(Me(), tech, false, nullptr, -1));
            break;
        }
        case Act::PlayActions: {
            const int index = HandIndexOf([](const VURN::Civil& c) {
                return c.IsAction() && !c.IsThisAction(VURN::CivilConsts::AT_CULTURAL_HERITAGE);
            });
            if (index < 0)
                break;
            --next;
            button = new VURN::ActionButton();
            button->id = VURN::ButtonIds::kPlayAction;
            button->value = 0;
            button->actionHandIndex = index;
            if (!Check("ab", button.get()))
                Send(new VURN::EventPlayActionCard(Me(), HandCivil(index), index, 0));
            break;
        }
        case Act::ZoomEvent:
            Check("zoom-card", MilitaryHandCard(EventIndex()));
            break;
        case Act::PlayEvent: {
            const int index = EventIndex(entry.id);
            if (index >= 0 && !Check("play-event", MilitaryHandCard(index)))
                Session()->CustomSendEvent(
                    new VURN::EventPlayEvent(Me(), image->militaryHand[(size_t)index].military, index), Me(), true);
            break;
        }
        case Act::PlayTactic: {
            const int index = EventIndex(entry.id);
            if (index >= 0 && !Check("play-tactic", MilitaryHandCard(index)))
                Send(new VURN::EventPlayTactic(Me(), image->militaryHand[(size_t)index].military, index));
            break;
        }
        case Act::CloseEvent: {
            // The OK button is there only once the event is revealed: until then the player waits.
            QOR::State* state = Session()->GetCurrentState().get();
            auto* evaluation = state && state->Is(VURN::GameSession::EventEvaluation::CLASS_NAME)
                                   ? static_cast<VURN::GameSession::EventEvaluation*>(state)
                                   : nullptr;
            if (!evaluation || !evaluation->GetOKButton() || !evaluation->GetOKButton()->IsVisible()) {
                --next;
                break;
            }
            if (!Check("close-event", nullptr))
                evaluation->UnViewCard();
            break;
        }
        case Act::Tap:
        case Act::TapUntil: {
            QOR::Component* target = Part(entry.id);
            VURN::GameSession::BaseState* state =
                VURN::GameSession::BaseState::Of(Session()->GetCurrentState().get());
            Brask::TapGestureEvent tap;
            // A state that shows something of its own (an event being evaluated) swallows the
            // tap; the player taps again until the step moves on.
            if (entry.act == Act::TapUntil)
                --next;
            if (target && state)
                state->ProcessEvent(Brask::Ptr<QOR::Component>(target), &tap);
            break;
        }
        case Act::DragCard: {
            // The card of the dialog's own row whose definition is `id`.
            const auto& shown = Scene()->GetShownDialogs();
            auto* dialog = shown.empty() ? nullptr : dynamic_cast<VURN::DialogWithMilitaryHand*>(shown.back().get());
            QOR::Component* card = nullptr;
            if (dialog && dialog->GetMyHand())
                for (const auto& held : dialog->GetMyHand()->GetCards()) {
                    auto* military = static_cast<VURN::MilitaryCard*>(held.get());
                    if (military && military->GetMilitary() &&
                        std::string(military->GetMilitary()->GetIdentifier().c_str()) == entry.id) {
                        card = military;
                        break;
                    }
                }
            if (!card) {
                --next;
                break;
            }
            DragUp(card);
            break;
        }
        case Act::BidTo: {
            auto* auction = TopDialog<VURN::ColonisationDialog>();
            if (!auction || auction->GetSelectedBid() == entry.slot) {
                if (!auction)
                    --next;
                break;
            }
            --next;
            QOR::Component* arrow = auction->GetSelectedBid() < entry.slot ? (QOR::Component*)auction->GetUpButton()
                                                                             : (QOR::Component*)auction->GetDownButton();
            VURN::GameSession::BaseState* state =
                VURN::GameSession::BaseState::Of(Session()->GetCurrentState().get());
            Brask::TapGestureEvent tap;
            if (state)
                state->ProcessEvent(Brask::Ptr<QOR::Component>(arrow), &tap);
            break;
        }
        case Act::DragUnit: {
            const auto& shown = Scene()->GetShownDialogs();
            auto* dialog =
                shown.empty() ? nullptr : dynamic_cast<VURN::BaseUnitSacrificingDialog*>(shown.back().get());
            VURN::PlayerMilitaryVis* units = dialog ? dialog->GetRemainingDisplay() : nullptr;
            QOR::Component* slot = units ? (QOR::Component*)units->GetSlotByCivil(Tech(entry.tech, entry.age)) : nullptr;
            if (!slot) {
                --next;
                break;
            }
            DragUp(slot);
            break;
        }
        case Act::DisabledButton:
            button = new VURN::ActionButton();
            button->id = entry.action ? entry.action : "";
            button->SetDisabled();
            Check("ab-disabled", button.get());
            break;
        }
    }

    ShippedTutorialWorld& world;
    Brask::Ptr<VURN::GameSession> followed;
    std::map<int, std::vector<DriverStep>> script;
    std::map<int, size_t> done;
    std::map<int, std::function<void()>> looks;
    int stuckAt = -1;
    Brask::Ptr<VURN::CivilCard> loose;
    Brask::Ptr<VURN::ActionButton> button;
};

} // namespace TutorialTest

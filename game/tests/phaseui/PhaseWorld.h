#pragma once
// The decision menus' board (this device on seat 0, echo texts, shipped
// catalogue) with the players overview and seat 0's tableau zoomed in, so that its token banks,
// ratings and hands are the ones the board shows, and animations played
// out frame by frame.
#include "DecisionWorld.h"

#include "BraskAnimTimeline.h"
#include "BraskConfig.h"
#include "BraskGestureEvent.h"
#include "s3eKeyboard.h"
#include "VURNCivilCard.h"
#include "VURNGameSessionStates.h"

#include <string>

namespace PhaseTest {

using Phase = VURN::GameSession::PoliticsAndActions::Phase;

// The politics-and-actions state put into a phase by hand: it never starts
// a turn, it only builds the phase's interface when asked.
class PhaseState : public VURN::GameSession::PoliticsAndActions {
public:
    using PoliticsAndActions::PoliticsAndActions;
    void Init() override {}
    void Enter(Phase value, int sub, VURN::Player* acting) {
        phase = value;
        subStep = sub;
        actingPlayer = Brask::Ptr<VURN::Player>(acting);
    }
    void RequireDiscards(int count) { militaryToDiscard = count; }
    void Resolve(VURN::UnresolvedAction* action) { resolvedAction = Brask::Ptr<VURN::UnresolvedAction>(action); }
};

class PhaseWorld : public DecisionTest::DecisionWorld {
public:
    explicit PhaseWorld(int seats = 2, const char* flags = nullptr, SceneTest::Surface surface = {})
        : DecisionWorld(seats, flags, surface) {
        // The desks lie on the board, as the game's set-up puts them, so
        // that the board's frames run their animations.
        for (auto& seat : players)
            if (QOR::Area* desk = seat->GetPlayerDesk(); desk && !desk->GetParent())
                scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(desk));
        scene->CreatePlayersOverview();
        scene->DoZoomInPlayer(players[0].get());
        MenuTest::UseEchoTexts(*game, {{"hint-first-round", "n"},
                                       {"hint-first-round-0", ""},
                                       {"hint-intern-agreement-0", ""},
                                       {"hint-round-actions", "nn"},
                                       {"hint-round-actions-nothing", "nn"},
                                       {"hint-round-actions-0", ""},
                                       {"hint-round-politics", ""},
                                       {"hint-round-politics-0", ""},
                                       {"hint-round-politics2", ""},
                                       {"hint-round-politics2-0", ""},
                                       {"hint-discard", "n"},
                                       {"hint-na-round-generic", "P"},
                                       {"hint-na-round-actions", "P"},
                                       {"hint-na-first-round", "P"},
                                       {"hint-war-resolution-others", "PP"},
                                       {"hint-back-to-you", ""},
                                       {"hint-back-to-player", "P"},
                                       {"end_turn", ""},
                                       {"finish_btn", ""}});
    }
    // Frames of 16 ms for `seconds` of game time.
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += 0.016f) {
            Brask::AnimTimeline::updateRunCount();
            scene->update(16);
        }
    }
    VURN::TokenBanks& Banks(int seat = 0) { return *players[size_t(seat)]->GetTokenBanks(); }

    // Seat `acting` (this device's seat by default) acts in the phase of
    // round `round`; the state is current and its interface built once.
    Brask::Ptr<PhaseState> Enter(Phase phase, int round = 2, int sub = 0, int acting = 0) {
        ActionPhaseOf(acting, round);
        state = new PhaseState(scene.get());
        session->ChangeState(Brask::Ptr<QOR::State>(state.get()), false);
        state->Enter(phase, sub, players[size_t(acting)].get());
        session->SetPoliticsAndActionsPhase(phase, false);
        return state;
    }
    // An interface refresh: everything forgotten, then built again.
    void Refresh() {
        scene->ResetUIState();
        state->SetStateUI(true);
    }
    std::string Info() const { return DecisionTest::Plain(state->GetInfo()); }
    // A card of the catalogue in a slot of the card row.
    Brask::Ptr<VURN::CivilCard> InRow(const char* id, int slot) {
        Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(Civil(id))));
        card->SetStatus(VURN::MyCard::CSInCardRow);
        scene->GetCardRow()->PutCardToSlotByIndex(card, slot);
        return card;
    }
    VURN::InGameControlArea& Controls() { return *scene->GetControlArea(); }
    // The game's configuration binds the tap hot keys, as data/config.yaml does.
    void BindTapHotKeys(std::initializer_list<std::pair<const char*, const char*>> bindings) {
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        Brask::ConfigMapping* keys = new Brask::ConfigMapping();
        for (const auto& [name, shortcut] : bindings)
            keys->Set(name, shortcut);
        config->Add("tapHotKeys", keys);
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
    }
    // A key pressed as the device sends it, offered to the board's tap hot keys.
    bool PressTapHotKey(s3eKey key) {
        s3eKeyboardEvent event{key, 1};
        return scene->ProcessTapHotKey(&event);
    }

    Brask::Ptr<PhaseState> state;
};

// The y and x where a component is drawn now, in its parent's frame.
inline float ShownY(QOR::Component& c) {
    QOR::Component* parent = c.GetParent();
    const float base = parent ? parent->GetAnimWorldPos2(CIwFVec2(0, 0)).y : 0;
    return c.GetAnimWorldPos2(CIwFVec2(0, 0)).y - base;
}
inline float ShownX(QOR::Component& c) {
    QOR::Component* parent = c.GetParent();
    const float base = parent ? parent->GetAnimWorldPos2(CIwFVec2(0, 0)).x : 0;
    return c.GetAnimWorldPos2(CIwFVec2(0, 0)).x - base;
}
inline bool Greyed(QOR::Component* c) { return c && c->HasVisualState(QOR::Component::Faded); }
inline bool Pulses(QOR::Component* c) { return c && c->HasVisualState(QOR::Component::Pulsing); }
inline bool Taps(QOR::Component* c) { return c && c->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0); }
inline bool Drags(QOR::Component* c) { return c && c->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 0, 0); }

} // namespace PhaseTest

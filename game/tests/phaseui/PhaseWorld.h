#pragma once
// The decision menus' board (this device on seat 0, echo texts, shipped
// catalogue) with the players overview and seat 0's tableau zoomed in, so that its token banks,
// ratings and hands are the ones the board shows, and animations played
// out frame by frame.
#include "DecisionWorld.h"

#include "BraskAnimTimeline.h"
#include "BraskGestureEvent.h"

namespace PhaseTest {

class PhaseWorld : public DecisionTest::DecisionWorld {
public:
    explicit PhaseWorld(int seats = 2, const char* flags = nullptr) : DecisionWorld(seats, flags) {
        // The desks lie on the board, as the game's set-up puts them, so
        // that the board's frames run their animations.
        for (auto& seat : players)
            if (QOR::Area* desk = seat->GetPlayerDesk(); desk && !desk->GetParent())
                scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(desk));
        scene->CreatePlayersOverview();
        scene->DoZoomInPlayer(players[0].get());
    }
    // Frames of 16 ms for `seconds` of game time.
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += 0.016f) {
            Brask::AnimTimeline::updateRunCount();
            scene->update(16);
        }
    }
    VURN::TokenBanks& Banks(int seat = 0) { return *players[size_t(seat)]->GetTokenBanks(); }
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
inline bool Taps(QOR::Component* c) { return c && c->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0); }
inline bool Drags(QOR::Component* c) { return c && c->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 0, 0); }

} // namespace PhaseTest

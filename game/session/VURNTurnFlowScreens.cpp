/*
 * Builds the dialogs, effects and text boxes that accompany the steps of a turn, each behind its
 * own test of whether it should appear. The scoring makers only create a dialog and leave showing
 * it to the caller, while the last round notice is also added to the board and shown here. For
 * replayed actions, the box returned by one PlaceReplayTextBox call can be passed to the next as
 * `previous`, and ReplayTextPauseMs derives the waiting time from that box's first child.
 */
#include "VURNTurnFlowScreens.h"

#include "QORLogArea.h"
#include "VURNConflictResults.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNLastRoundDialog.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNScoringDialog.h"

namespace VURN {

namespace {

constexpr float kReplayBoxGap = 20;
constexpr float kReplayBoxFadeInDelay = 0.5f;
constexpr float kReplayBoxMoveSeconds = 0.4f;
constexpr int kReplayBoxLayer = 7;
// Pixels of text read per millisecond of the pause.
constexpr float kReplayReadingArea = 40;

} // namespace

Brask::Ptr<Dialog> MakeImpactScoring(GameSession* session, GameScene* scene, Military* card,
                                     const std::map<Player*, int>& points) {
    if (!card || !ShowsConflictResults(session, scene))
        return Brask::Ptr<Dialog>();
    return Brask::Ptr<Dialog>(new ScoringDialog(card, points, true));
}

Brask::Ptr<Dialog> MakeWonderScoring(GameSession* session, GameScene* scene, Civil* wonder, Player* builder) {
    PlayerImage* image = builder ? builder->GetPlayerImage() : nullptr;
    if (!wonder || !image || !ShowsConflictResults(session, scene))
        return Brask::Ptr<Dialog>();
    // Counted again without a transaction: the points the finishing gave.
    const int points = image->AddFinishedWonderInstantEffects(nullptr, wonder, false);
    // The map holds the builder alone; what concerns other players is left to the details added
    // next, while the dialog still has its own type.
    Brask::Ptr<ScoringDialog> dialog(new ScoringDialog(wonder, {{builder, points}}, true));
    dialog->AddRedCrossDetails(wonder, builder);
    return Brask::Ptr<Dialog>(dialog.get());
}

Brask::Ptr<Dialog> ShowLastRoundNotice(GameSession* session, GameScene* scene, Player* turnPlayer) {
    const Game* game = GetVURNGame();
    // The null tests come first because the later conditions call through these pointers. A
    // missing game object does not block the notice; only a headless one does.
    if (!session || !scene || !turnPlayer || (game && game->IsHeadless()) || session->IsLoading() ||
        !turnPlayer->IsThisPlayer() || turnPlayer->HasAI() || !scene->GetRootArea())
        return Brask::Ptr<Dialog>();
    // The temporary returned by the maker lives until the end of this statement, so the new
    // reference is counted before the old one is dropped.
    Brask::Ptr<Dialog> dialog(MakeLastRoundDialog().get());
    scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->Show();
    return dialog;
}

void PlayBuildEffect(GameSession* session, QOR::Component* place, bool destruction) {
    const Game* game = GetVURNGame();
    // The cast gives null for a null place as well as for a component of another type, so the one
    // test of `object` covers both.
    auto* object = dynamic_cast<MapObject*>(place);
    if (!object || !session || (game && game->IsHeadless()) || session->ShouldSkipIfaceUpdates())
        return;
    if (destruction)
        object->PlayDestructionParticleEffect();
    else
        object->PlayConstructionParticleEffect();
}

void RefreshOverviews(GameScene* scene, GameSession* session) {
    const Game* game = GetVURNGame();
    if (scene && session && !(game && game->IsHeadless()) && !session->ShouldSkipIfaceUpdates())
        scene->UpdatePlayerOverviews();
}

Brask::Ptr<QOR::Component> PlaceReplayTextBox(GameScene* scene, Player* player, QOR::Component* focus,
                                              const Brask::String& text, QOR::Component* previous) {
    QOR::Area* main = scene ? scene->GetRootArea() : nullptr;
    QOR::Area* desk = player ? player->GetPlayerDesk() : nullptr;
    if (!main || !desk || !focus)
        return Brask::Ptr<QOR::Component>();
    QOR::LogArea* log = scene->GetLogArea();
    const float width = log ? log->GetWidth() : main->GetWidth() / 3;
    // A previous component that is not an area counts as none: a new box is made and set in place
    // without the sliding animation.
    auto* reused = dynamic_cast<QOR::Area*>(previous);
    Brask::Ptr<QOR::Area> box =
        GameSession::CreateLogStyleTextBox(text, width, false, false, reused, kReplayBoxFadeInDelay);
    const float u = scene->GetUIScaling();
    box->SetScaleXY(u, u);
    box->SetDrawLayer(kReplayBoxLayer);
    box->SetAnimLayer(kReplayBoxLayer);
    // A reused box may still hang on another player's desk. `box` holds a reference, so taking it
    // off its old parent does not destroy it before it is added here.
    if (box->GetParent() != desk) {
        box->RemoveFromParent();
        desk->Add(Brask::Ptr<QOR::Component>(box.get()));
    }

    const CIwFVec2 centre = focus->GetWorldPosOfCenter2();
    const float focusHeight = focus->GetHeight() * focus->GetWorldScaleY();
    // Read after the scale is set above; taken earlier, these sizes would miss the interface
    // scaling and the fitting below would be off.
    const float boxWidth = box->GetScaledWidth();
    const float boxHeight = box->GetScaledHeight();
    // With the object's centre at 600, its height 100 and a box 150 high, top is 600 + 50 + 20 =
    // 670. On a board 768 high the box would end at 820, so it goes above instead, at 600 - 50 -
    // 20 - 150 = 380.
    float top = centre.y + focusHeight / 2 + kReplayBoxGap;
    if (top + boxHeight > main->GetHeight())
        top = centre.y - focusHeight / 2 - kReplayBoxGap - boxHeight;
    // Centred on the object, then pushed inside: a box 300 wide around 950 would span 800 to 1100,
    // so on a board 1000 wide it starts at 700.
    float left = centre.x - boxWidth / 2;
    if (left < 0)
        left = 0;
    else if (left + boxWidth > main->GetWidth())
        left = main->GetWidth() - boxWidth;

    // Only a reused box has an earlier position to slide from; a new one is put straight in its
    // place.
    if (reused) {
        box->BeginAnimation();
        box->SetPosition(left, top);
        box->CommitAnimation(kReplayBoxMoveSeconds, Brask::ANIM_EASE_CUB_INOUT);
    } else {
        box->SetPosition(left, top);
    }
    return Brask::Ptr<QOR::Component>(box.get());
}

int ReplayTextPauseMs(const QOR::Component& box, int baseDelayMs) {
    const auto& children = box.GetChildren();
    if (children.empty())
        return baseDelayMs;
    const QOR::Component& label = *children.front();
    // The text's area sets the reading time: a label of 400 by 60 gives 24000 / 40 = 600 ms, and a
    // base delay of 500 makes 1100. The box's first child has to be the text label.
    return (int)(label.GetWidth() * label.GetHeight() / kReplayReadingArea) + baseDelayMs;
}

} // namespace VURN

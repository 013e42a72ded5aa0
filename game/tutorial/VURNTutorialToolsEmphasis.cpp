// Emphasis frames, pulsing, the blink of the hint bar and the drag and
// swipe demonstrations of the hand cursor.
#include "VURNCardListScene.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNTutorialTools.h"

#include <algorithm>
#include <cmath>

namespace VURN {

namespace {
constexpr int kFrameLayer = 7;
constexpr int kCursorLayer = 6;
// The distance in scene units between the two ends of a frame's swing.
constexpr float kBounce = 20;
// Seconds for one way, so a full swing there and back takes one second.
constexpr float kBounceSeconds = 0.5f;
constexpr float kFadeInSeconds = 0.15f;
constexpr float kCursorSize = 450;
constexpr float kStopMs = 500;

const char* const kFrameImages[] = {"GameScene/Tutorial/emph-bottom.png", "GameScene/Tutorial/emph-top.png",
                                    "GameScene/Tutorial/emph-left.png", "GameScene/Tutorial/emph-right.png"};
// Each kind's direction away from the target (y grows downwards).
const float kDirections[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Lengths in milliseconds. The fade is the tail of the move and adds nothing to the cycle.
struct DemoPhases {
    float press, move, pause, fade;
};

// Kind 1 is a drag, whose move takes longer over a longer way: a distance of 1024 gives 800 + 1000
// = 1800 ms. Kind 2 is a swipe with a fixed time.
DemoPhases PhasesOf(int kind, float distance) {
    if (kind == 1)
        return {500, 800 + 2000 * distance / 2048, 1000, 250};
    if (kind == 2)
        return {500, 700, 1500, 200};
    return {200, 1000, 1000, 200};
}

// The open card list covers the board: a frame over one of its cards goes
// into the list's own root, else the list would hide it.
QOR::Component* EmphasisCardListRoot(GameSession* session) {
    CardListScene* list = session ? session->GetCardListScene().get() : nullptr;
    return list && list->IsActive() ? list->GetRootArea() : nullptr;
}

// Clamped before narrowing: 1.2 would give 306, which wraps to 50 in a byte instead of staying at
// 255.
uint8_t AlphaByte(float value) { return (uint8_t)std::clamp((int)(value * 255), 0, 255); }

// The point of a component given as fractions of its size from its world centre.
CIwFVec2 RelativePoint(QOR::Component* component, float fx, float fy) {
    if (!component)
        return CIwFVec2(0, 0);
    const CIwFVec2 centre = component->GetWorldPosOfCenter2();
    return CIwFVec2(centre.x + fx * component->GetWidth() * component->GetWorldScaleX(),
                    centre.y + fy * component->GetHeight() * component->GetWorldScaleY());
}
} // namespace

// The delay is in milliseconds. The frame's place in emphasisFrames is the index that
// DoDeleteEmphasize and DoChangeEmphasize take. The fade-in is set up after DoPositionEmphasize,
// because that call clears the frame's animations.
void TutorialTools::DoCreateEmphasize(float delay, QOR::Component* target, int kind, float dx, float dy) {
    if (!target)
        return;
    const Brask::String image = (kind >= 0 && kind <= 3) ? Brask::String(kFrameImages[kind]) : Brask::String();
    Brask::Ptr<QOR::Area> frame(new QOR::Area(image.c_str(), QOR::Area::BgImage));
    emphasisFrames.push_back(frame);
    DoPositionEmphasize(frame.get(), target, kind, dx, dy);
    frame->SetAlpha(0);
    frame->BeginAnimation();
    // A keyframe that still has alpha 0 keeps the frame unseen for the delay, before the next one
    // brings it in.
    if (delay > 0)
        frame->AddAnimColorKeyframe(delay / 1000, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    frame->SetAlpha(255);
    frame->AddAnimColorKeyframe(kFadeInSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    frame->CommitAnimation(0, Brask::AnimEaseType(0));
}

void TutorialTools::DoPositionEmphasize(QOR::Area* frame, QOR::Component* target, int kind, float dx, float dy) {
    if (!frame || !target)
        return;
    // The target's world transform is rebuilt before it is read.
    for (QOR::Component* c = target; c; c = c->GetParent())
        ++c->values.changeCounter;
    CIwFVec2 p = target->GetWorldPos2(CIwFVec2(0, 0));
    const float sw = target->GetWidth() * target->GetWorldScaleX();
    const float sh = target->GetHeight() * target->GetWorldScaleY();
    const CIwFVec2 pivot = target->GetPivot();
    // Only a pivot of exactly one half on both axes counts as centred; any other is handled as the
    // top left corner. For kind 0 and a 100 by 40 target at (200, 100), the point before the gap
    // is (200, 120) when centred and (250, 140) otherwise.
    const bool centred = pivot.x == 0.5f && pivot.y == 0.5f;
    float dirX = 0, dirY = 0;
    switch (kind) {
    case 0:
        p.y += centred ? sh / 2 : sh;
        p.x += centred ? 0 : sw / 2;
        p.y += kEmphasisGap;
        break;
    case 1:
        if (centred)
            p.y -= sh / 2;
        else
            p.x += sw / 2;
        p.y -= kEmphasisGap;
        break;
    case 2:
        if (centred)
            p.x -= sw / 2;
        else
            p.y += sh / 2;
        p.x -= kEmphasisGap;
        break;
    case 3:
        p.x += centred ? sw / 2 : sw;
        p.y += centred ? 0 : sh / 2;
        p.x += kEmphasisGap;
        break;
    default:
        break;
    }
    // Any other kind leaves the direction at zero, so both ends of the swing coincide and the
    // frame stands still.
    if (kind >= 0 && kind <= 3) {
        dirX = kDirections[kind][0];
        dirY = kDirections[kind][1];
    }
    const CIwFVec2 nearPoint(p.x + dx, p.y + dy);
    const CIwFVec2 farPoint(nearPoint.x + kBounce * dirX, nearPoint.y + kBounce * dirY);
    frame->SetPivot(0.5f, 0.5f);
    frame->SetPosition(farPoint.x, farPoint.y);
    QOR::Component* root = EmphasisCardListRoot(GetSession());
    if (!root)
        root = SceneRoot();
    // Chosen anew on each call, so a frame changes parent if the card list has opened or closed
    // since. With no root at all it stays where it is.
    if (root && frame->GetParent() != root) {
        frame->RemoveFromParent();
        root->Add(Brask::Ptr<QOR::Component>(frame));
    }
    frame->SetDrawLayer(kFrameLayer);
    frame->SetAnimLayer(kFrameLayer);
    // DoChangeEmphasize brings frames that are already swinging; the old swing has to go before a
    // new one is recorded.
    frame->clearAnimations();
    frame->BeginAnimation();
    frame->SetPosition(nearPoint.x, nearPoint.y);
    frame->AddAnimPosKeyframe(kBounceSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    frame->SetPosition(farPoint.x, farPoint.y);
    frame->AddAnimPosKeyframe(kBounceSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    frame->CommitAnimation(0, Brask::AnimEaseType(0));
    // Set for the position track alone, so the fade-in of DoCreateEmphasize is not part of the
    // repetition.
    frame->SetAnimationRepeatCount(QOR::Component::ANIM_POSITION_HASH, 0);
}

// Erasing moves later frames down by one: after deleting index 0, the former index 1 is 0. An
// index out of range is ignored.
void TutorialTools::DoDeleteEmphasize(int index) {
    if (index < 0 || index >= (int)emphasisFrames.size())
        return;
    emphasisFrames[(size_t)index]->RemoveFromParent();
    emphasisFrames.erase(emphasisFrames.begin() + index);
}

// Moves an existing frame, which keeps its index and the image it was created with.
void TutorialTools::DoChangeEmphasize(int index, QOR::Component* target, int kind, float dx, float dy) {
    if (index < 0 || index >= (int)emphasisFrames.size())
        return;
    DoPositionEmphasize(emphasisFrames[(size_t)index].get(), target, kind, dx, dy);
}

void TutorialTools::DoDeleteAllEmphasizings() {
    for (const Brask::Ptr<QOR::Area>& frame : emphasisFrames)
        frame->RemoveFromParent();
    emphasisFrames.clear();
}

// Duplicates are not filtered. A component added twice needs two calls of ErasePulsingComponent,
// which removes the first match only.
void TutorialTools::SetComponentPulsing(QOR::Component* component) {
    pulsingComponents.emplace_back(component);
    RefreshSessionUI();
}

void TutorialTools::ErasePulsingComponent(QOR::Component* component) {
    auto found = std::find_if(pulsingComponents.begin(), pulsingComponents.end(),
                              [component](const auto& link) { return link.get() == component; });
    if (found != pulsingComponents.end())
        pulsingComponents.erase(found);
    RefreshSessionUI();
}

void TutorialTools::ErasePulsingComponents() {
    pulsingComponents.clear();
    RefreshSessionUI();
}

// A link can have become empty since it was added; such entries are skipped but stay in the list.
std::vector<QOR::Component*> TutorialTools::GetPulsingComponents() const {
    std::vector<QOR::Component*> out;
    for (const auto& link : pulsingComponents)
        if (QOR::Component* component = link.get())
            out.push_back(component);
    return out;
}

// Tints the bar light red and back to white, 0.3 seconds each way. Does nothing while bubbleHidden
// is set.
void TutorialTools::Blink() {
    if (bubbleHidden)
        return;
    GameScene* gameScene = scene.get();
    QOR::Area* bar = gameScene ? gameScene->GetHintBar() : nullptr;
    if (!bar)
        return;
    bar->BeginAnimation();
    bar->SetColor(CIwColour(255, 128, 128, 255));
    bar->AddAnimColorKeyframe(0.3f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    bar->SetColor(CIwColour(255, 255, 255, 255));
    bar->AddAnimColorKeyframe(0.3f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    bar->CommitAnimation(0, Brask::AnimEaseType(0));
}

// Both points are worked out now, when the item is queued. The demonstration doesn't follow
// components that move afterwards.
void TutorialTools::AddShowDrag(float delay, QOR::Component* from, float fx, float fy, QOR::Component* to, float tx,
                                float ty) {
    Brask::Ptr<TutItem> item(new TutItem(TIShowDrag));
    item->value = delay;
    const CIwFVec2 start = RelativePoint(from, fx, fy);
    const CIwFVec2 end = RelativePoint(to, tx, ty);
    item->fromX = start.x;
    item->fromY = start.y;
    item->toX = end.x;
    item->toY = end.y;
    AddItem(item);
}

// Here fx and fy are fractions of the component's size, but dx and dy are plain distances added to
// the starting point.
void TutorialTools::AddShowSwipe(float delay, QOR::Component* on, float fx, float fy, float dx, float dy) {
    Brask::Ptr<TutItem> item(new TutItem(TIShowSwipe));
    item->value = delay;
    const CIwFVec2 start = RelativePoint(on, fx, fy);
    item->fromX = start.x;
    item->fromY = start.y;
    item->toX = start.x + dx;
    item->toY = start.y + dy;
    AddItem(item);
}

void TutorialTools::StartDemonstration(const TutItem& item) {
    demoActive = true;
    demoKind = item.type == TIShowDrag ? 1 : 2;
    demoStopping = false;
    // The delay becomes negative time: with 1500 the clock starts at -1500, and ProcessDragShowing
    // shows nothing until it reaches zero.
    demoTime = -item.value;
    demoStopTime = 0;
    demoFromX = item.fromX;
    demoFromY = item.fromY;
    demoToX = item.toX;
    demoToY = item.toY;
}

// Draws one step of an endless cycle of press, move and pause. It ends only after demoStopping has
// been set and the closing fade has run out.
void TutorialTools::ProcessDragShowing(float ms) {
    if (!demoActive)
        return;
    demoTime += ms;
    if (demoTime < 0)
        return;
    const float distance = std::hypot(demoToX - demoFromX, demoToY - demoFromY);
    const DemoPhases ph = PhasesOf(demoKind, distance);
    const float cycle = ph.press + ph.move + ph.pause;
    // Time within the current cycle. A swipe's cycle is 500 + 700 + 1500 = 2700 ms, so at 6000 ms
    // t is 600, which is 100 ms into the move.
    const float t = demoTime - std::floor(demoTime / cycle) * cycle;
    float x = demoFromX, y = demoFromY, lift = 0, alpha = 0;
    if (t < ph.press) {
        const float p = t / ph.press;
        // The fourth root brings the hand down fast and lets it settle slowly: after a sixteenth
        // of the press v is already 0.5 and the lift has dropped from 150 to 75.
        const float v = std::pow(p, 0.25f);
        x = demoFromX + 80 * (1 - v);
        y = demoFromY + 50 * (1 - v);
        lift = 150 * (1 - v);
        alpha = p > 0.6f ? 1 : std::sqrt(p / 0.6f);
    } else if (t < ph.press + ph.move) {
        const float u = t - ph.press;
        const float f = u / ph.move;
        // A drag slows towards its end and a swipe speeds up. Halfway through the time the drag
        // has covered about 0.71 of the way, the swipe 0.125.
        const float e = demoKind == 2 ? f * f * f : demoKind == 1 ? std::sin(f * 3.141593f * 0.5f) : f;
        x = demoFromX * (1 - e) + demoToX * e;
        y = demoFromY * (1 - e) + demoToY * e;
        // Fades out over the last part of the move: a swipe with 100 ms left is at 100 / 200 =
        // 0.5. The pause that follows keeps alpha at 0.
        alpha = ph.move - u < ph.fade ? (ph.move - u) / ph.fade : 1;
    }
    // The closing fade multiplies the cycle's own alpha, so the hand keeps moving while it
    // vanishes.
    if (demoStopping) {
        demoStopTime += ms;
        if (demoStopTime > kStopMs) {
            demoActive = false;
            // Needed so that this same call hides the images below; the next one returns at once
            // because demoActive is false.
            alpha = 0;
        } else {
            alpha *= 1 - demoStopTime / kStopMs;
        }
    }
    QOR::Component* root = SceneRoot();
    // The images are made once, when a scene root first exists, and are reused by later
    // demonstrations.
    if (!dragCursor && root) {
        dragCursorShadow = new QOR::Area("GameScene/Tutorial/DragCursor-shadow.png", QOR::Area::BgImage);
        dragCursor = new QOR::Area("GameScene/Tutorial/DragCursor.png", QOR::Area::BgImage);
        for (QOR::Area* image : {dragCursorShadow.get(), dragCursor.get()}) {
            image->SetPivot(0.5f, 0.5f);
            image->SetSize(kCursorSize, kCursorSize);
            image->SetDrawLayer(kCursorLayer);
            image->SetAnimLayer(kCursorLayer);
            root->Add(Brask::Ptr<QOR::Component>(image));
        }
    }
    if (!dragCursor)
        return;
    if (alpha <= 0) {
        dragCursor->SetVisible(false);
        dragCursorShadow->SetVisible(false);
        return;
    }
    dragCursor->SetVisible(true);
    // Only the hand is raised by the lift. The shadow stays at ground level, and the gap between
    // them shows the height.
    dragCursor->SetPosition(x, y - lift);
    dragCursor->SetAlpha(AlphaByte(alpha));
    dragCursorShadow->SetVisible(true);
    dragCursorShadow->SetPosition(x, y + 6);
    // The shadow is weaker the higher the hand is: a lift of 150 halves it. On touching down at
    // full alpha it is 0.75, or 191 as a byte.
    dragCursorShadow->SetAlpha(AlphaByte(alpha * alpha * 0.75f * std::max(0.0f, 1 - lift / 300)));
}

} // namespace VURN

/*
 * Draws a card by what this device's player may see, and turns it over when that changes between
 * BeginAnimation and CommitAnimation. BeginAnimation records the starting facing, CommitAnimation
 * compares it with the current one and starts a float channel, and UpdateFromAnimation converts
 * the channel's value into a side and an angle. WarpAnimation and clearAnimations bring the shown
 * side back in line with the facing when a turn is skipped or cut off. The two-sided variant
 * replaces the drawing by showing one of two child areas.
 */
#include "QORCard.h"

#include "BraskAnim.h"
#include "BraskPlayer.h"
#include "BraskResourceManager.h"
#include "BraskTexture.h"
#include "QOREventSession.h"

namespace QOR {

const char* const Card::CLASS_NAME = "Card";
const char* const Card::ANIM_FACING_HASH = "facing";

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

bool SessionLoadsWithoutAnimation() {
    Brask::Ptr<EventSession> session = GetEventSession();
    return session && session->GetLoadingState() == EventSession::LOADING_REPLAY;
}

// Null for a null name or without a resource manager; Card's setters store that null, and
// DrawContent then draws nothing for the side.
Brask::Texture* NamedTexture(const char* name) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return resources && name ? resources->GetTexture(name, true) : nullptr;
}

} // namespace

Card::Card() = default;

Card::Card(Brask::Texture* front, Brask::Texture* back) : frontTexture(front), backTexture(back) {}

Card::~Card() = default;

bool Card::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

void Card::SetFrontTexture(Brask::Texture* texture) { frontTexture = texture; }
void Card::SetFrontTexture(const char* name) { SetFrontTexture(NamedTexture(name)); }
void Card::SetBackTexture(Brask::Texture* texture) { backTexture = texture; }
void Card::SetBackTexture(const char* name) { SetBackTexture(NamedTexture(name)); }

Card::Facing Card::GetDisplayedFacing() const { return IsAnimating() ? animFacing : facing; }

// Ownership matters for FACE_OWNER alone; a card without an owner then counts as hidden.
bool Card::IsVisibleToThisPlayer(Facing value) const {
    if (value == FACE_UP)
        return true;
    if (value != FACE_OWNER)
        return false;
    Brask::Player* owner = GetOwner();
    return owner && owner->IsThisPlayer();
}

Card::Facing Card::Flip() {
    switch (facing) {
    case FACE_UP: SetFacing(FACE_DOWN); break;
    case FACE_DOWN:
    case FACE_OWNER: SetFacing(FACE_UP); break;
    }
    return facing;
}

Card::Facing Card::FlipAnimated() {
    // The order matters: BeginAnimation records the old facing before Flip changes it, and
    // CommitAnimation compares the two. While a session replays, both return at once and only the
    // facing changes.
    BeginAnimation();
    Flip();
    CommitAnimation(ANIM_DURATION, Brask::AnimEaseType(0));
    return facing;
}

void Card::DrawContent(DrawParams params) {
    if (!params.renderer)
        return;
    Brask::Texture* texture = nullptr;
    switch (GetDisplayedFacing()) {
    case FACE_UP: texture = frontTexture.get(); break;
    case FACE_DOWN: texture = backTexture.get(); break;
    case FACE_OWNER:
        texture = IsVisibleToThisPlayer(FACE_OWNER) ? frontTexture.get() : backTexture.get();
        break;
    default: return;
    }
    if (texture)
        DrawComponentTexture(params.renderer, texture, params.color, params.highlight);
}

void Card::WarpAnimation() {
    Component::WarpAnimation();
    if (IsVisibleToThisPlayer(startFacing) == IsVisibleToThisPlayer(facing))
        return;
    // The facing changed outside a transaction: show it at once.
    startFacing = facing;
    SetAnimFacing(facing);
    animValues.Set(ANGLEY, 0.0f);
    if (animTimeline)
        animTimeline->removeAnimation(ANIM_FACING_HASH);
}

void Card::BeginAnimation() {
    if (SessionLoadsWithoutAnimation())
        return;
    Component::BeginAnimation();
    startFacing = facing;
}

void Card::CommitAnimation(float duration, Brask::AnimEaseType ease) {
    if (SessionLoadsWithoutAnimation())
        return;
    Brask::AnimTimeline* timeline = EnsureAnimTimeline();
    const bool wasVisible = IsVisibleToThisPlayer(startFacing);
    const bool nowVisible = IsVisibleToThisPlayer(facing);
    // Channel values run from 0 for the back to pi for the front. Going from FACE_OWNER to FACE_UP
    // starts no turn for the owner, who saw the front already, but does for other players. If a
    // turn towards the front stands at 2.0 when the card is turned down again, the new one runs
    // from 2.0 to 0 without a jump.
    if (wasVisible != nowVisible) {
        // A second turn continues from where the running one stands.
        float from = nowVisible ? 0.0f : kPi;
        if (Brask::AnimInstance* running = timeline->GetAnimation(ANIM_FACING_HASH))
            if (Brask::AnimFrame* data = running->getCurrentData())
                from = static_cast<Brask::AnimFrameFloat*>(data)->value;
        const float to = nowVisible ? kPi : 0.0f;
        StartChannel(ANIM_FACING_HASH,
                     Brask::AnimUtil::createFloatAnim(from, to, duration, Brask::AnimEaseType(1), 0), true);
        // Marks the change as handled, so that WarpAnimation sees no difference and leaves the new
        // turn running.
        startFacing = facing;
    }
    Component::CommitAnimation(duration, ease);
}

void Card::UpdateFromAnimation(Brask::AnimInstance* instance) {
    if (!instance || instance->getTargetPropertyHash() != ANIM_FACING_HASH) {
        Component::UpdateFromAnimation(instance);
        return;
    }
    Brask::AnimFrame* data = instance->getCurrentData();
    if (!data)
        return;
    const float v = static_cast<Brask::AnimFrameFloat*>(data)->value;
    // The sides swap edge-on at pi/2, and from there the angle falls back to 0 so that the front
    // ends flat: 1.0 gives the back at 1.0, 2.0 gives the front at about 1.14.
    animFacing = v > kHalfPi ? FACE_UP : FACE_DOWN;
    animValues.Set(ANGLEY, v <= kHalfPi ? v : kPi - v);
}

void Card::clearAnimations() {
    // Looked up before the base call, which clears the animations this test depends on.
    const bool turning = GetAnimTimeline() && GetAnimTimeline()->GetAnimation(ANIM_FACING_HASH);
    Component::clearAnimations();
    if (!turning)
        return;
    startFacing = facing;
    SetAnimFacing(facing);
    animValues.Set(ANGLEY, values.Get(ANGLEY));
}

// ---- Two-sided card ----

CompositeCard::CompositeCard() : frontArea(new Area(Area::BgImage)), backArea(new Area(Area::BgImage)) {
    // The back stays visible because a new card's facings are all FACE_DOWN.
    Add(Brask::Ptr<Component>(frontArea.get()));
    frontArea->SetVisible(false);
    Add(Brask::Ptr<Component>(backArea.get()));
}

CompositeCard::~CompositeCard() = default;

void CompositeCard::AddToFront(Component* component) {
    if (component)
        component->AddTo(Brask::Ptr<Component>(frontArea.get()));
}

void CompositeCard::AddToFront(Component* component, float x, float y) {
    if (component)
        component->AddTo(Brask::Ptr<Component>(frontArea.get()), x, y);
}

void CompositeCard::AddToBack(Component* component) {
    if (component)
        component->AddTo(Brask::Ptr<Component>(backArea.get()));
}

void CompositeCard::SetFrontTexture(Brask::Texture* texture) { frontArea->SetTexture(texture); }
void CompositeCard::SetFrontTexture(const char* name) { frontArea->SetTexture(name); }
void CompositeCard::SetBackTexture(Brask::Texture* texture) { backArea->SetTexture(texture); }
void CompositeCard::SetBackTexture(const char* name) { backArea->SetTexture(name); }

void CompositeCard::SetSize(float width, float height) {
    Card::SetSize(width, height);
    frontArea->SetSize(width, height);
    backArea->SetSize(width, height);
}

void CompositeCard::UpdateSidesVisibility() {
    // Uses the displayed facing, so during a turn the areas swap at the half-way point, together
    // with animFacing.
    const bool front = IsVisibleToThisPlayer(GetDisplayedFacing());
    frontArea->SetVisible(front);
    backArea->SetVisible(!front);
}

void CompositeCard::DrawContent(DrawParams) { UpdateSidesVisibility(); }

} // namespace QOR

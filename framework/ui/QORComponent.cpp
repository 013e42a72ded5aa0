// The component tree: identity, children, owner, visibility, checks and the
// per-frame update.
#include "QORComponent.h"

#include "BraskBaseGame.h"
#include "BraskPlayer.h"
#include "QOREventSession.h"
#include "QORState.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace QOR {

// Keeps a tree in which each parent holds counted references to its children and each child points
// back with a plain pointer. Adding, inserting and removing change the list and the back pointer
// together, then mark the child and run the hooks. Marks climb towards the root and clear the idle
// state, which UpdateComponent works out again once a node's own work, timelines and children are
// done. Removal can be immediate or requested by a flag that the parent honours at the end of its
// child loop. Searches, owner lookup and integrity checks walk the same links.
const char* const Component::CLASS_NAME = "Component";
const char* const Component::ANIM_POSITION_HASH = "position";
const char* const Component::ANIM_ANGLE_HASH = "angle";
const char* const Component::ANIM_ANGLEX_HASH = "anglex";
const char* const Component::ANIM_ANGLEY_HASH = "angley";
const char* const Component::ANIM_WIDTH_HASH = "width";
const char* const Component::ANIM_HEIGHT_HASH = "height";
const char* const Component::ANIM_SCALEX_HASH = "scalex";
const char* const Component::ANIM_SCALEY_HASH = "scaley";
const char* const Component::ANIM_SHEARX_HASH = "shearx";
const char* const Component::ANIM_SHEARY_HASH = "sheary";
const char* const Component::ANIM_VISIBLE_HASH = "visible";
const char* const Component::ANIM_COLOR_HASH = "color";
const char* const Component::VISUAL_STATE_ANIM_PULSING_HASH = "vspulsing";
const char* const Component::VISUAL_STATE_ANIM_FLASHING_HASH = "vsflashing";

Component::AnimatedValues::AnimatedValues() {
    for (float& p : params)
        p = 0.0f;
    // Scale starts at 1, since a factor of 0 would collapse the component; the other values start
    // at 0.
    params[SCALEX] = params[SCALEY] = 1.0f;
}

// The counter is not copied: it counts changes of this object, and rises by one however many
// values differ. A colour difference alone does not raise it.
Component::AnimatedValues& Component::AnimatedValues::operator=(const AnimatedValues& other) {
    if (std::memcmp(params, other.params, sizeof params) != 0) {
        std::memcpy(params, other.params, sizeof params);
        ++changeCounter;
    }
    color = other.color;
    return *this;
}

// Returns true only if the stored value changed, so callers can skip follow-up work when it did
// not.
bool Component::AnimatedValues::Set(Param p, float value) {
    if (params[p] == value)
        return false;
    params[p] = value;
    ++changeCounter;
    return true;
}

// Writes p and the value after it in the enum, so it fits only adjacent pairs such as SCALEX and
// SCALEY. A pair counts as one change even when both halves differ.
bool Component::AnimatedValues::Set(Param p, float a, float b) {
    if (params[p] == a && params[p + 1] == b)
        return false;
    params[p] = a;
    params[p + 1] = b;
    ++changeCounter;
    return true;
}

Component::Component() = default;

// The camera's hook holds this object as a raw pointer and must go before the object does.
// Children that others still reference outlive it, so their parent pointers are cleared too.
Component::~Component() {
    if (camera)
        camera->ClearChangeHook(this);
    RemoveAllChildren();
}

// The old camera is unhooked before the pointer is replaced; otherwise it would go on marking this
// component after being exchanged. Null leaves the component without a camera.
void Component::SetCamera(Brask::Camera* value) {
    if (camera)
        camera->ClearChangeHook(this);
    camera = value;
    if (camera)
        camera->SetChangeHook([](void* owner) { static_cast<Component*>(owner)->MarkForUpdate(); }, this);
    MarkForUpdate();
}

// Compares addresses, not text: pass the CLASS_NAME constant itself, as an equal string stored
// elsewhere does not match here.
bool Component::Is(const char* className) const {
    return className == CLASS_NAME || Brask::GestureAccepter::Is(className);
}

// The first name given while the id is empty also becomes the id. Naming a component "a" and then
// "b" leaves the name "b" and the id "a".
void Component::SetName(const Brask::String& value) {
    name = value;
    if (componentId.isEmpty())
        componentId = value;
}

// ---- Adding and removing ----

Brask::RefCountedPtr<Component> Component::Add(Brask::RefCountedPtr<Component> child) {
    // A component made its own child would be a cycle: every walk of the
    // tree (update, draw, release) would recurse without end.
    if (!child || child.get() == this)
        return child;
    // A child already here keeps its index, and no hook runs.
    if (child->parent == this)
        return child;
    // The old parent's removal hooks run here, before the child has its new parent. The by-value
    // pointer keeps the child alive between the two lists.
    child->RemoveFromParent();
    // The parent is set before MarkForUpdate so that the mark climbs through the new ancestors.
    // Each write to a parent pointer in this code is followed by ForgetMarkWalks; keep the two
    // together.
    child->parent = this;
    ForgetMarkWalks();
    children.push_back(child);
    child->MarkForUpdate();
    child->OnParentChange();
    OnAddChild(child);
    return child;
}

namespace {

// The placing steps of the Add forms that take a position and an angle.
Brask::RefCountedPtr<Component> Placed(Brask::RefCountedPtr<Component> child, float x, float y) {
    if (child)
        child->SetPosition(x, y);
    return child;
}

Brask::RefCountedPtr<Component> Turned(Brask::RefCountedPtr<Component> child, float angle) {
    if (child)
        child->SetAngle(angle);
    return child;
}

} // namespace

// The position is applied even if the child was already here, so this form also moves an existing
// child. A null child passes through and comes back as null.
Brask::RefCountedPtr<Component> Component::Add(Brask::RefCountedPtr<Component> child, float x, float y) {
    return Placed(Add(child), x, y);
}

Brask::RefCountedPtr<Component> Component::Add(Brask::RefCountedPtr<Component> child, float x, float y,
                                               float angle) {
    return Turned(Add(child, x, y), angle);
}

// A null parent means removal. Otherwise the work is left to the parent's Add, with its checks and
// hooks.
void Component::AddTo(Brask::RefCountedPtr<Component> newParent) {
    if (newParent.get() == parent)
        return;
    if (!newParent) {
        RemoveFromParent();
        return;
    }
    newParent->Add(this);
}

void Component::AddTo(Brask::RefCountedPtr<Component> newParent, float x, float y) {
    AddTo(newParent);
    SetPosition(x, y);
}

void Component::AddTo(Brask::RefCountedPtr<Component> newParent, float x, float y, float angle) {
    AddTo(newParent, x, y);
    SetAngle(angle);
}

// The child leaves wherever it is (also this component) and goes in at
// `index` (clamped to the end); no OnAddChild, as the insert forms do.
Brask::RefCountedPtr<Component> Component::InsertChild(Brask::RefCountedPtr<Component> child, size_t index) {
    // Never its own child (a cycle no walk of the tree would leave).
    if (!child || child.get() == this)
        return child;
    // Leaving first means the index counts the list without the child. With [A, B, C], inserting A
    // at 2 works on [B, C] and gives [B, C, A].
    child->RemoveFromParent();
    child->parent = this;
    ForgetMarkWalks();
    children.insert(children.begin() + long(std::min(index, children.size())), child);
    child->MarkForUpdate();
    child->OnParentChange();
    return child;
}

Brask::RefCountedPtr<Component> Component::AddAsFirst(Brask::RefCountedPtr<Component> child) {
    return InsertChild(child, 0);
}

Brask::RefCountedPtr<Component> Component::AddAsFirst(Brask::RefCountedPtr<Component> child, float x, float y) {
    return Placed(InsertChild(child, 0), x, y);
}

Brask::RefCountedPtr<Component> Component::AddAsFirst(Brask::RefCountedPtr<Component> child, float x, float y,
                                                      float angle) {
    return Turned(AddAsFirst(child, x, y), angle);
}

Brask::RefCountedPtr<Component> Component::AddAfter(Brask::RefCountedPtr<Component> child,
                                                    const Brask::RefCountedPtr<Component>& sibling) {
    if (!child)
        return child;
    // The child leaves first, so the sibling's index is looked up after.
    child->RemoveFromParent();
    // With [A, B, C], putting A after B first leaves [B, C]; B is then at 0 and A goes in at 1,
    // giving [B, A, C]. B's earlier index of 1 would have put A at the end. A sibling that is not
    // found sends the child to the end.
    int index = GetChildIndex(sibling.get());
    return InsertChild(child, index < 0 ? children.size() : size_t(index) + 1);
}

Brask::RefCountedPtr<Component> Component::AddAfter(Brask::RefCountedPtr<Component> child,
                                                    const Brask::RefCountedPtr<Component>& sibling, float x,
                                                    float y, float angle) {
    return Turned(Placed(AddAfter(child, sibling), x, y), angle);
}

Brask::RefCountedPtr<Component> Component::AddBefore(Brask::RefCountedPtr<Component> child,
                                                     const Brask::RefCountedPtr<Component>& sibling) {
    if (!child)
        return child;
    child->RemoveFromParent();
    // Here too a sibling that is not found means the end of the list, not the front.
    int index = GetChildIndex(sibling.get());
    return InsertChild(child, index < 0 ? children.size() : size_t(index));
}

void Component::RemoveChild(Brask::RefCountedPtr<Component> child) {
    if (!child)
        return;
    auto it = std::find(children.begin(), children.end(), child);
    if (it != children.end())
        children.erase(it);
    MarkDrawChanged();
    // List and back pointer are both updated before the hooks, so these see the child already
    // detached. The child's hook runs before the parent's.
    child->parent = nullptr;
    ForgetMarkWalks();
    child->OnParentChange();
    OnRemoveChild(child);
}

void Component::RemoveFromParent() {
    if (!parent)
        return;
    // The parent's list may hold the last reference; without this one the object could be
    // destroyed inside RemoveChild while the lines below still use its members.
    Brask::RefCountedPtr<Component> self(this);
    parent->RemoveChild(self);
    parent = nullptr;
    ForgetMarkWalks();
    OnParentChange();
}

void Component::RemoveFromParent(Brask::RefCountedPtr<Component> expectedParent) {
    if (parent && parent == expectedParent.get())
        RemoveFromParent();
}

// Only raises a flag: the component stays in the tree until its parent's next UpdateComponent
// takes it out after the child loop. A component can thus ask for its own removal during an update
// without shifting the list being walked.
void Component::SafeRemoveFromParent() {
    flags |= FLAG_REMOVE_REQUESTED;
    MarkForUpdate();
}

void Component::RemoveAllChildren() {
    // The list is emptied before any hook runs, and the local copy keeps the children alive until
    // the end. OnRemoveChild is not called on this path.
    std::vector<Brask::RefCountedPtr<Component>> dropped;
    dropped.swap(children);
    if (!dropped.empty())
        MarkDrawChanged();
    // A hook may already have given a later child a new parent; the test leaves that link alone.
    for (auto& child : dropped)
        if (child && child->parent == this) {
            child->parent = nullptr;
            ForgetMarkWalks();
            child->OnParentChange();
        }
}

void Component::ChangeParent(Brask::RefCountedPtr<Component> newParent, bool keepPlace) {
    if (!keepPlace) {
        if (newParent)
            AddTo(newParent);
        else
            RemoveFromParent();
        return;
    }
    if (!newParent) {
        // Read while the old parent is still attached, because the world position depends on it.
        CIwFVec3 world = WorldPivot(false);
        SetPosition(world.x, world.y);
        RemoveFromParent();
        return;
    }
    float ratioX = 1, ratioY = 1;
    if (parent) {
        // The ratio cancels the change of parent scale. Going from a world scale of 2 to one of 4
        // gives 0.5, so a child scale of 1 becomes 0.5 and its world scale stays 2.
        ratioX = parent->GetWorldScaleX() / newParent->GetWorldScaleX();
        ratioY = parent->GetWorldScaleY() / newParent->GetWorldScaleY();
    }
    // Both points are worked out before AddTo, which changes the parent they are measured against.
    // The angle is left as it is.
    CIwFVec3 world = WorldPivot(false);
    CIwFVec3 target = newParent->GetModelPosCenter(world);
    AddTo(newParent);
    SetPosition(target.x, target.y);
    if (values.Set(SCALEX, values.Get(SCALEX) * ratioX, values.Get(SCALEY) * ratioY))
        CheckMinimalRealSize();
}

// Up means towards index 0: moving B up in [A, B, C] gives [B, A, C]. False if the child is
// already first or is not in the list.
bool Component::MoveSubcomponentUp(const Brask::RefCountedPtr<Component>& child) {
    int index = GetChildIndex(child.get());
    if (index <= 0)
        return false;
    std::swap(children[size_t(index)], children[size_t(index) - 1]);
    MarkDrawChanged();
    return true;
}

bool Component::MoveSubcomponentDown(const Brask::RefCountedPtr<Component>& child) {
    int index = GetChildIndex(child.get());
    if (index < 0 || size_t(index) + 1 >= children.size())
        return false;
    std::swap(children[size_t(index)], children[size_t(index) + 1]);
    MarkDrawChanged();
    return true;
}

int Component::GetChildIndex(const Component* child) const {
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child)
            return int(i);
    return -1;
}

// Neighbour swaps shift the children in between by one and keep their order: A moved to 2 in [A,
// B, C, D] gives [B, C, A, D]. An index outside the list is clamped, so 9 means 3 here. True even
// if the child was already in place.
bool Component::MoveChildToIndex(const Component* child, int index) {
    int from = GetChildIndex(child);
    if (from < 0)
        return false;
    int to = std::clamp(index, 0, int(children.size()) - 1);
    for (; from < to; ++from)
        std::swap(children[size_t(from)], children[size_t(from) + 1]);
    for (; from > to; --from)
        std::swap(children[size_t(from)], children[size_t(from) - 1]);
    MarkDrawChanged();
    return true;
}

bool Component::HasChild(Brask::RefCountedPtr<Component> child) const {
    return child && GetChildIndex(child.get()) >= 0;
}

// Starts at the parent, so a component does not count as its own parent. Without `recursive` only
// the direct parent is tested.
bool Component::HasParent(Component* component, bool recursive) const {
    for (const Component* p = parent; p; p = p->parent) {
        if (p == component)
            return true;
        if (!recursive)
            break;
    }
    return false;
}

int Component::GetSubcomponentsCount(bool onlyVisible) const {
    int count = 0;
    for (const auto& child : children) {
        if (!child || (onlyVisible && !child->IsVisible()))
            continue;
        // Counts the child and everything below it. With onlyVisible a hidden child was skipped
        // above with its whole subtree, even if its own children are flagged visible.
        count += 1 + child->GetSubcomponentsCount(onlyVisible);
    }
    return count;
}

Brask::RefCountedPtr<Component> Component::GetChildrenByName(const Brask::String& childName) const {
    for (const auto& child : children)
        if (child && child->name == childName)
            return child;
    return nullptr;
}

// Appends to `out` without clearing it, each parent before its descendants. A match does not end
// the descent, so matches nested inside it are found as well.
template <typename Match>
void Component::CollectChildren(std::vector<Brask::Ptr<Component>>& out, bool recursive, const Match& match) const {
    for (const auto& child : children) {
        if (!child)
            continue;
        if (match(*child))
            out.push_back(child);
        if (recursive)
            child->CollectChildren(out, true, match);
    }
}

void Component::GetChildrenByName(const Brask::String& childName, std::vector<Brask::Ptr<Component>>& out,
                                  bool recursive) const {
    CollectChildren(out, recursive, [&](const Component& c) { return c.name == childName; });
}

void Component::GetChildrenByNames(const std::vector<Brask::String>& names, std::vector<Brask::Ptr<Component>>& out,
                                   bool recursive) const {
    CollectChildren(out, recursive, [&](const Component& c) {
        return std::find(names.begin(), names.end(), c.name) != names.end();
    });
}

void Component::GetChildrenByType(const char* const& className, std::vector<Brask::Ptr<Component>>& out,
                                  bool recursive) const {
    CollectChildren(out, recursive, [&](const Component& c) { return c.Is(className); });
}

// ---- Owner, visibility, checks ----

void Component::SetOwner(Brask::Player* player) { owner.AssignPtr(player); }

// The nearest owner wins: the component's own, then that of the closest ancestor having one.
Brask::Player* Component::GetOwner() const {
    for (const Component* c = this; c; c = c->parent)
        if (Brask::Player* player = c->owner.get())
            return player;
    return nullptr;
}

void Component::SetVisible(bool visible) { SetFlag(FLAG_VISIBLE, visible); }

void Component::SetFlag(Flag flag, bool on) {
    // Setting a flag to the state it already has marks nothing, so repeated SetVisible calls do
    // not wake an idle subtree.
    const uint8_t before = flags;
    if (on)
        flags |= flag;
    else
        flags &= uint8_t(~flag);
    if (flags != before)
        MarkForUpdate();
}

void Component::SetChildrenVisible(bool visible) {
    for (auto& child : children)
        if (child)
            child->SetVisible(visible);
}

// The component's own flag is not looked at; only its ancestors count.
bool Component::IsAnyParentUnvisible() const {
    for (const Component* p = parent; p; p = p->parent)
        if (!p->IsVisible())
            return true;
    return false;
}

// Checks the entries below this component, not the component itself: none may be null or have a
// count below 1.
bool Component::ValidateSubTreeIntegrity() const {
    for (const auto& child : children) {
        if (!child || child->GetRefCount() < 1)
            return false;
        if (!child->ValidateSubTreeIntegrity())
            return false;
    }
    return true;
}

bool Component::ValidateTreeIntegrity() const {
    const Component* root = this;
    while (root->parent)
        root = root->parent;
    return root->ValidateSubTreeIntegrity();
}

void Component::PrintDebugPath() const {
    std::vector<int> path;
    // Indices are gathered from the component upwards and printed reversed, from the root down.
    // The third child of the root's first child prints "[0 2 ]", the root itself "[]".
    for (const Component* c = this; c->parent; c = c->parent)
        path.push_back(c->parent->GetChildIndex(c));
    std::printf("[");
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        std::printf("%d ", *it);
    std::printf("]\n");
}

// ---- Per-frame update ----

bool Component::Update(float) { return true; }
void Component::OnAddChild(Brask::RefCountedPtr<Component>) {}
// Called by RemoveChild after the child's OnParentChange, but by UpdateComponent before it, so an
// override cannot rely on their order.
void Component::OnRemoveChild(Brask::RefCountedPtr<Component>) {}

// Raises both counters although no value differs, so whoever compares them sees a change under the
// new parent. Overrides must bear repeated calls, as one move between parents can run this several
// times.
void Component::OnParentChange() {
    ++values.changeCounter;
    ++animValues.changeCounter;
    MarkForUpdate();
}

void Component::MarkForUpdate() {
    MarkDrawChanged();
    changedSinceUpdate = true;
    updateIdle = false;
    // An idle component's children are all idle, so the walk stops at the
    // first ancestor that is not.
    for (Component* p = parent; p && p->updateIdle; p = p->parent)
        p->updateIdle = false;
}

namespace {

bool Running(const Brask::RefCountedPtr<Brask::AnimTimeline>& timeline) {
    return timeline && timeline->getCount() > 0;
}

} // namespace

// Lists what needs another frame. A particle manager counts for as long as it exists, a timeline
// only while it has entries.
bool Component::HasPendingUpdate() const {
    return changedSinceUpdate || (camera && camera->NeedsUpdate()) || particleManager || Running(animTimeline) || Running(flashingTimeline) ||
           Running(pulsingTimeline) || animStoppedCallback || animDelay != 0.0f || HasFrameWork();
}

bool Component::ChildrenIdle() const {
    for (const auto& child : children)
        if (child && !child->updateIdle)
            return false;
    return true;
}

namespace {

// The current game-flow state's speed, so that pulsing keeps real time.
float CurrentSpeedFactor() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game || game->IsDestroying())
        return 1.0f;
    Brask::Ptr<EventSession> session = GetEventSession();
    if (!session)
        return 1.0f;
    Brask::Ptr<State> state = session->GetCurrentState();
    float speed = state ? state->GetSpeedFactor() : 1.0f;
    // A speed of 0 or less would divide the frame time by zero.
    return speed > 0.0f ? speed : 1.0f;
}

} // namespace

// The order matters: own work first, then children, then requested removals, and the idle state
// last, when everything it depends on is settled.
bool Component::UpdateComponent(float dt) {
    // A handler may drop the last other reference meanwhile.
    Brask::RefCountedPtr<Component> keepAlive(GetRefCount() > 0 ? this : nullptr);
    // Read before Update, since a mark made during the pass clears it.
    const bool wasIdle = updateIdle;
    // Cleared before the work, not after: a change made during this pass sets it again and keeps
    // the component from going idle.
    changedSinceUpdate = false;
    const bool result = Update(dt);
    if (camera)
        camera->Update(dt);
    WarpAnimation();
    if (animTimeline)
        animTimeline->update(dt, this);
    if (flashingTimeline)
        flashingTimeline->update(dt, this);
    // Dividing by the speed takes it back out of the frame time: a dt of 32 at speed 2 advances
    // pulsing by 16.
    if (pulsingTimeline)
        pulsingTimeline->update(dt / CurrentSpeedFactor(), this);
    // Every child, by index, reading the list again each time: children
    // added meanwhile are updated in the same pass. Each child holds itself
    // alive through its own update.
    for (size_t i = 0; i < children.size(); ++i)
        if (Component* child = children[i].get())
            child->UpdateComponent(dt);
    // One compaction pass; the dropped children are notified after it, so
    // a hook that adds or removes children finds the list whole.
    std::vector<Brask::RefCountedPtr<Component>> removed;
    // `kept` is the next slot to fill. With B flagged in [A, B, C], A stays at 0, B moves to
    // `removed`, C moves to 1, and the list is cut to 2.
    size_t kept = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Brask::RefCountedPtr<Component>& child = children[i];
        if (child && (child->flags & FLAG_REMOVE_REQUESTED)) {
            // Cleared so that the child can be added again without being dropped at the next
            // update.
            child->flags &= uint8_t(~FLAG_REMOVE_REQUESTED);
            child->parent = nullptr;
            ForgetMarkWalks();
            removed.push_back(std::move(child));
        } else {
            if (kept != i)
                children[kept] = std::move(child);
            ++kept;
        }
    }
    children.resize(kept);
    if (!removed.empty())
        MarkDrawChanged();
    for (auto& child : removed) {
        OnRemoveChild(child);
        child->OnParentChange();
    }
    // The particle manager gets a thousandth of dt: 16 becomes 0.016.
    if (particleManager)
        particleManager->Update(dt / 1000.0f);
    // Going idle requires every child to be idle. MarkForUpdate relies on this when it stops
    // climbing at the first ancestor that is not idle.
    updateIdle = !HasPendingUpdate() && ChildrenIdle();
    // What was pending or running may have changed what the subtree draws.
    if (!wasIdle || !updateIdle)
        MarkDrawChanged();
    return result;
}

} // namespace QOR

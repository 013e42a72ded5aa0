// The component's placement: setters, the two lazily rebuilt families of
// matrices (set values and shown values), the physical-size correction and
// point conversions between a component's spaces and the world.
#include "QORComponent.h"

#include "BraskBaseGame.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"

#include <algorithm>
#include <cmath>

namespace QOR {

namespace {

// p·R + t, the row-vector convention of CIwFMat.
CIwFVec3 Apply(const CIwFMat& m, const CIwFVec3& p) {
    return CIwFVec3(p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.t.x,
                    p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.t.y,
                    p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.t.z);
}

// First `a`, then `b`.
CIwFMat Then(const CIwFMat& a, const CIwFMat& b) {
    CIwFMat out;
    // With row vectors the first transform stands on the left, so this is a times b. Swapping the
    // arguments changes the result as soon as turns, uneven scales or offsets are involved.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    // The origin of `a` is a point in the space `b` starts from, so it goes through all of `b`,
    // its translation included.
    out.t = Apply(b, a.t);
    return out;
}

CIwFMat Identity() {
    // Only the diagonal is set below, so this counts on a new CIwFMat being zero everywhere else.
    CIwFMat m;
    m.m[0][0] = m.m[1][1] = m.m[2][2] = 1.0f;
    return m;
}

CIwFVec2 Flat(const CIwFVec3& p) { return CIwFVec2(p.x, p.y); }
CIwFVec3 Deep(const CIwFVec2& p) { return CIwFVec3(p.x, p.y, 0.0f); }

// Null when there is no game or it is being destroyed, so callers have to skip their work then.
Brask::VirtualScreen* RunningScreen() {
    Brask::BaseGame* game = Brask::GetGame();
    return game && !game->IsDestroying() ? game->GetVirtualScreen() : nullptr;
}

} // namespace

// ---- Setters ----

void Component::SetPosition(float x, float y) {
    if (values.Set(X, x, y))
        MarkForUpdate();
}

void Component::SetSize(float width, float height) {
    if (values.Set(WIDTH, width, height)) {
        MarkForUpdate();
        // The cached dragging offset is a share of the size, so it has to be worked out again.
        flags |= FLAG_DRAGGING_OFFSET_DIRTY;
        CheckMinimalRealSize();
    }
}

void Component::SetPivot(float px, float py) {
    if (pivot.x == px && pivot.y == py)
        return;
    pivot = CIwFVec2(px, py);
    // The pivot lies outside both value sets, so their counters are raised by hand. Without this
    // the stamps would still match, and this component and its descendants would keep matrices
    // built with the old pivot.
    ++values.changeCounter;
    ++animValues.changeCounter;
    MarkForUpdate();
}

void Component::SetScaleXY(float sx, float sy) {
    if (values.Set(SCALEX, sx, sy)) {
        MarkForUpdate();
        CheckMinimalRealSize();
    }
}

void Component::SetShearXY(float kx, float ky) {
    if (values.Set(SHEARX, kx, ky))
        MarkForUpdate();
}

void Component::SetAngleXY(float anglex, float angley) {
    if (values.Set(ANGLEX, anglex, angley))
        MarkForUpdate();
}

void Component::SetAngle(float angle) {
    if (values.Set(ANGLE, angle))
        MarkForUpdate();
}

void Component::SetColor(const CIwColour& colour) {
    if (values.color != colour) {
        values.color = colour;
        MarkForUpdate();
    }
}

void Component::SetAlpha(uint8_t alpha) {
    if (values.color.a != alpha) {
        values.color.a = alpha;
        MarkForUpdate();
    }
}

void Component::SetScaleBySize(float width, float height) {
    const float w = values.Get(WIDTH), h = values.Get(HEIGHT);
    if (w == 0.0f || h == 0.0f)
        return; // no scale maps a zero size onto another
    // The added 0.001 leaves the scaled side slightly above the goal instead of just below it
    // after rounding: 50 wide to 100 gives a scale of 2.00002.
    SetScaleXY((width + 0.001f) / w, (height + 0.001f) / h);
}

void Component::SetScaleByMaxSize(float maxWidth, float maxHeight) {
    const float w = values.Get(WIDTH), h = values.Get(HEIGHT);
    // A side 0 long sets no bound (its quotient would be infinite, or NaN
    // for a bound of 0); with both 0 no scale maps the size onto another.
    if (w == 0.0f && h == 0.0f)
        return;
    const float sx = w != 0.0f ? maxWidth / w : INFINITY, sy = h != 0.0f ? maxHeight / h : INFINITY;
    // The smaller quotient keeps both sides within their bounds and the proportions intact. A size
    // of 200 x 100 within 100 x 100 gives 0.5 and 1, so 0.5 is used and the result is 100 x 50. A
    // component smaller than the bounds is enlarged.
    const float s = sx < sy ? sx : sy;
    SetScaleXY(s, s);
}

void Component::SetSizeByRatio(float ratio, bool cover) {
    // A NaN ratio gives no size, and a ratio of 0 none where the size would
    // be divided by it (an infinite side).
    if (std::isnan(ratio))
        return;
    float w = values.Get(WIDTH), h = values.Get(HEIGHT);
    // Repeats the conditions of the chain below to learn whether it would take a branch that
    // divides by the ratio; the two must be changed together.
    const bool dividing = (h <= 0 && w > 0) || (!(w <= 0 && h > 0) && (w / h > ratio) == cover);
    if (dividing && ratio == 0.0f)
        return;
    // The ratio is width over height. If only one side is above 0, the other is derived from it.
    // Otherwise one side is kept: 200 x 100 with ratio 1 becomes 100 x 100 without cover, within
    // the old size, and 200 x 200 with cover, enclosing it.
    if (h <= 0 && w > 0)
        h = w / ratio;
    else if (w <= 0 && h > 0)
        w = h * ratio;
    else if ((w / h > ratio) == cover)
        h = w / ratio;
    else
        w = h * ratio;
    SetSize(w, h);
}

void Component::SetRelPosition(float rx, float ry) {
    // The parent's own set size is the reference, without its scale, because a child's position is
    // given in the parent's unscaled space. Without a parent nothing changes.
    if (parent)
        SetPosition(parent->GetWidth() * rx, parent->GetHeight() * ry);
}

void Component::SetRelSize(float rw, float rh) {
    if (parent)
        SetSize(parent->GetWidth() * rw, parent->GetHeight() * rh);
}

void Component::SetRelPosAndSize(float rx, float ry, float rw, float rh) {
    SetRelPosition(rx, ry);
    SetRelSize(rw, rh);
}

void Component::CenterX() {
    // The pivot term moves the pivot so that the middle of the component lands on the parent's
    // middle. With a parent 400 wide, a width of 100, scale 1 and pivot 0 the position is 200 - 50
    // = 150, and the component spans 150 to 250.
    if (parent)
        SetPosition(parent->GetWidth() * 0.5f + GetWidth() * GetScaleX() * (pivot.x - 0.5f), GetY());
}

void Component::CenterY() {
    if (parent)
        SetPosition(GetX(), parent->GetHeight() * 0.5f + GetHeight() * GetScaleY() * (pivot.y - 0.5f));
}

// Mind the order of the insets: top, left, right, bottom. They are measured from the edges of the
// whole surface, not from those of the canvas.
void Component::SetPosAndSizeFullscreen(float top, float left, float right, float bottom) {
    Brask::VirtualScreen* screen = RunningScreen();
    if (!screen)
        return;
    const float w = std::trunc(screen->canvasWidth), h = std::trunc(screen->canvasHeight);
    const float mL = screen->marginLeft, mT = screen->marginTop;
    // What the surface has beyond the canvas and the left margin is the right margin; the bottom
    // one follows the same way.
    const float mR = float(screen->surfaceVirtualWidth) - screen->canvasWidth - mL;
    const float mB = float(screen->surfaceVirtualHeight) - screen->canvasHeight - mT;
    // The canvas starts at 0, so the surface's edge lies at minus the margin: an inset of 10 with
    // a margin of 20 gives -10.
    float x = left - mL, y = top - mT;
    // Turns the surface position into one relative to the parent by taking off the ancestors'
    // positions. The loop stops before the topmost ancestor, whose own position is not taken off.
    for (const Component* p = parent; p && p->parent; p = p->parent) {
        x -= p->GetX();
        y -= p->GetY();
    }
    const float width = mL + w + mR - left - right;
    const float height = mT + h + mB - top - bottom;
    // The position is that of the pivot, so the pivot's share of the size is added to the corner.
    // With x at -10, width 820 and pivot 0.5 the position is 400.
    SetPosition(x + width * pivot.x, y + height * pivot.y);
    SetSize(width, height);
}

// Only a minimum above 0 has an effect, and a width minimum takes precedence: the height is
// checked only when no width minimum is set.
void Component::SetMinimalRealSize(float minWidthInches, float minHeightInches) {
    minRealWidth = minWidthInches;
    minRealHeight = minHeightInches;
    CheckMinimalRealSize();
}

void Component::SetMaxScaledSize(float maxWidth, float maxHeight) {
    maxScaledWidth = maxWidth;
    maxScaledHeight = maxHeight;
    CheckMinimalRealSize();
}

void Component::CheckMinimalRealSize() {
    // The factor is left alone during an animation, so the component doesn't jump in size while
    // its shown values move.
    if (IsAnimating())
        return;
    Brask::VirtualScreen* screen = RunningScreen();
    if (!screen)
        return;
    if (minRealWidth > 0) {
        const float scaled = GetWidth() * GetScaleX();
        const float inches = screen->ConvertVirtualWidthToInches(scaled);
        // A zero width would divide by zero (an infinite scale); a mirrored
        // one would give a negative scale that cancels the mirror.
        if (inches < minRealWidth && inches > 0)
            realScale.x = minRealWidth / inches;
        // The cap comes second and so wins over the minimum. With a minimum of 0.5 inches and 0.25
        // measured the factor is 2; a scaled width of 100 would become 200, and a maximum of 150
        // brings the factor down to 1.5.
        if (maxScaledWidth > 0 && realScale.x * scaled > maxScaledWidth && scaled > 0)
            realScale.x = maxScaledWidth / scaled;
        // Both axes get the same factor, which keeps the proportions.
        realScale.y = realScale.x;
    } else if (minRealHeight > 0) {
        const float scaled = GetHeight() * GetScaleY();
        const float inches = screen->ConvertVirtualHeightToInches(scaled);
        // As for the width: no division by zero, no cancelled mirror.
        if (inches < minRealHeight && inches > 0)
            realScale.y = minRealHeight / inches;
        if (maxScaledHeight > 0 && realScale.y * scaled > maxScaledHeight && scaled > 0)
            realScale.y = maxScaledHeight / scaled;
        realScale.x = realScale.y;
    }
}

// ---- Queries ----

float Component::GetLeft() const { return GetX() - GetWidth() * GetScaleX() * pivot.x; }
// The edges come from the set values in the parent's space, without turns, shears or realScale. At
// x 100 with width 40, scale 2 and pivot 0.25, the left edge is 80 and the right edge 160.
float Component::GetRight() const { return GetX() + GetWidth() * GetScaleX() * (1.0f - pivot.x); }
float Component::GetTop() const { return GetY() - GetHeight() * GetScaleY() * pivot.y; }
float Component::GetBottom() const { return GetY() + GetHeight() * GetScaleY() * (1.0f - pivot.y); }

// Multiplies the set scales from here up to the root; realScale is not part of the product.
float Component::GetWorldScaleX() const {
    float s = 1.0f;
    for (const Component* c = this; c; c = c->parent)
        s *= c->GetScaleX();
    return s;
}

float Component::GetWorldScaleY() const {
    float s = 1.0f;
    for (const Component* c = this; c; c = c->parent)
        s *= c->GetScaleY();
    return s;
}

// Takes in the correction of this component and its direct parent only, not that of ancestors
// further up.
float Component::GetWorldScreenScaleY() const { return realScale.y * (parent ? parent->realScale.y : 1.0f); }

float Component::GetFinalScaledWidth() {
    // Called for their side effect: a rebuild runs CheckMinimalRealSize, so realScale is brought
    // up to date before it is read.
    FreshFamily(false);
    FreshFamily(true);
    return GetWidth() * GetScaleX() * realScale.x;
}

float Component::GetFinalScaledHeight() {
    FreshFamily(false);
    FreshFamily(true);
    return GetHeight() * GetScaleY() * realScale.y;
}

// ---- Staleness and rebuilding ----

uint32_t Component::CurrentStamp(bool anim) const {
    // Summing the counters up to the root lets a change in an ancestor show in each descendant
    // without notifying it. With own counter 3 and parent 4 the stamp is 7; when the parent moves
    // on to 5 it is 8, and the matrices are rebuilt on next use.
    uint32_t sum = 0;
    for (const Component* c = this; c; c = c->parent)
        sum += anim ? c->animValues.changeCounter : c->values.changeCounter;
    return sum < 2 ? 1 : sum; // a stored stamp of 0 always rebuilds
}

// The reference points at the stored family, so a later rebuild changes what it shows. Copy a
// matrix that has to outlive further changes.
const Component::TransformFamily& Component::FreshFamily(bool anim) {
    const uint32_t stamp = CurrentStamp(anim);
    if (Family(anim).stamp != stamp)
        RebuildTransform(anim, stamp);
    return Family(anim);
}

void Component::UpdateTransform(bool anim) { FreshFamily(anim); }

void Component::RebuildTransform(bool anim, uint32_t stamp) {
    // Has to run first, since it may change the realScale used for the local scale below.
    CheckMinimalRealSize();
    const AnimatedValues& v = anim ? animValues : values;
    const float w = v.Get(WIDTH), h = v.Get(HEIGHT);
    SetCornerQuad(w, h);

    CIwFMat local = Identity();
    // The order is scale, turn, tilt about x, tilt about y, then position. Scaling first keeps the
    // stretch along the component's own sides however it is turned.
    local.m[0][0] = v.Get(SCALEX) * realScale.x;
    local.m[1][1] = v.Get(SCALEY) * realScale.y;
    const float angle = v.Get(ANGLE), kx = v.Get(SHEARX), ky = v.Get(SHEARY);
    if (angle != 0.0f || kx != 0.0f || ky != 0.0f) {
        CIwFMat turn = Identity();
        // Angles are in radians, and the shears shift the angles of the single entries. Without
        // shear this is a plain rotation: a quarter turn takes (1, 0) to (0, -1), which is upwards
        // here because y grows downwards.
        turn.m[0][0] = std::cos(angle + kx);
        turn.m[1][0] = std::sin(angle - kx);
        turn.m[0][1] = -std::sin(angle + ky);
        turn.m[1][1] = std::cos(angle + ky);
        local = Then(local, turn);
    }
    // Mixes y and z, which gives the component depth; this is why IsOn has to intersect a line
    // instead of only undoing x and y.
    if (const float a = v.Get(ANGLEX); a != 0.0f) {
        CIwFMat tilt = Identity();
        tilt.m[1][1] = std::cos(a);
        tilt.m[2][1] = std::sin(a);
        tilt.m[1][2] = -std::sin(a);
        tilt.m[2][2] = std::cos(a);
        local = Then(local, tilt);
    }
    if (const float b = v.Get(ANGLEY); b != 0.0f) {
        CIwFMat tilt = Identity();
        tilt.m[0][0] = std::cos(b);
        tilt.m[2][0] = -std::sin(b);
        tilt.m[0][2] = std::sin(b);
        tilt.m[2][2] = std::cos(b);
        local = Then(local, tilt);
    }
    // The shown family takes the shown position only while it animates.
    const AnimatedValues& place = (anim && IsAnimating()) ? animValues : values;
    // Written after the turns, so the position is neither scaled nor turned by the component
    // itself.
    local.t = CIwFVec3(place.Get(X), place.Get(Y), 0.0f);

    TransformFamily& family = Family(anim);
    // A child's coordinates start at its parent's top-left corner, so the parent's `center` matrix
    // is used, not its `model`. The call refreshes the parent first and, through it, any stale
    // ancestor.
    family.model = parent ? Then(local, parent->FreshFamily(anim).center) : local;
    CIwFMat shift = Identity();
    // `model` has its origin at the pivot, `center` at the top-left corner. With width 100 and
    // pivot 0.5, corner point x = 0 becomes -50 from the pivot.
    shift.t = CIwFVec3(-pivot.x * w, -pivot.y * h, 0.0f);
    family.center = Then(shift, family.model);
    family.modelInverse = Brask::Utils::InvertMatrix(family.model);
    family.centerInverse = Brask::Utils::InvertMatrix(family.center);
    // Stored last, once all four matrices match the values this stamp stands for.
    family.stamp = stamp;
}

void Component::SetCornerQuad(float w, float h) {
    // Runs around the rectangle from the origin corner, along the width first, with the pivot not
    // yet applied.
    cornerQuad[0] = CIwFVec3(0, 0, 0);
    cornerQuad[1] = CIwFVec3(w, 0, 0);
    cornerQuad[2] = CIwFVec3(w, h, 0);
    cornerQuad[3] = CIwFVec3(0, h, 0);
}

// Each getter rebuilds on demand, so no update call is needed beforehand. The first four use the
// set values, the Anim ones the shown values.
const CIwFMat& Component::GetModelTransform() { return FreshFamily(false).model; }
const CIwFMat& Component::GetModelTransformInverse() { return FreshFamily(false).modelInverse; }
const CIwFMat& Component::GetModelTransformCenter() { return FreshFamily(false).center; }
const CIwFMat& Component::GetModelTransformInverseCenter() { return FreshFamily(false).centerInverse; }
const CIwFMat& Component::GetAnimModelTransform() { return FreshFamily(true).model; }
const CIwFMat& Component::GetAnimModelTransformInverse() { return FreshFamily(true).modelInverse; }
const CIwFMat& Component::GetAnimModelTransformCenter() { return FreshFamily(true).center; }
const CIwFMat& Component::GetAnimModelTransformInverseCenter() { return FreshFamily(true).centerInverse; }

// ---- Conversions ----

CIwFVec3 Component::GetWorldPos(const CIwFVec3& p) { return Apply(GetModelTransform(), p); }
// Going to two dimensions starts on the component's plane at z = 0 and drops the resulting depth.
CIwFVec2 Component::GetWorldPos2(const CIwFVec2& p) { return Flat(GetWorldPos(Deep(p))); }
CIwFVec3 Component::GetWorldPosCenter(const CIwFVec3& p) { return Apply(GetModelTransformCenter(), p); }
CIwFVec2 Component::GetWorldPosCenter2(const CIwFVec2& p) { return Flat(GetWorldPosCenter(Deep(p))); }
CIwFVec3 Component::GetWorldPosOfCenter() {
    // Goes from the pivot to the middle: with width 100 the offset is 50 for pivot 0 and 0 for
    // pivot 0.5.
    return GetWorldPos(CIwFVec3((0.5f - pivot.x) * GetWidth(), (0.5f - pivot.y) * GetHeight(), 0.0f));
}
CIwFVec2 Component::GetWorldPosOfCenter2() { return Flat(GetWorldPosOfCenter()); }

CIwFVec3 Component::GetModelPos(const CIwFVec3& world) { return Apply(GetModelTransformInverse(), world); }
CIwFVec2 Component::GetModelPos2(const CIwFVec3& world) { return Flat(GetModelPos(world)); }
// Takes the world point to lie at z = 0. For a tilted component that is not the point seen under
// it; IsOn follows the viewing line for that.
CIwFVec2 Component::GetModelPos2(const CIwFVec2& world) { return Flat(GetModelPos(Deep(world))); }
CIwFVec3 Component::GetModelPos(const Brask::RefCountedPtr<Component>& other) {
    // The other component is asked for its pivot with the same choice of set or shown values as
    // the matrix used here. A null one gives a default vector, not an error.
    return other ? GetModelPos(other->WorldPivot(false)) : CIwFVec3();
}
CIwFVec2 Component::GetModelPos2(const Brask::RefCountedPtr<Component>& other) { return Flat(GetModelPos(other)); }

CIwFVec3 Component::GetModelPosCenter(const CIwFVec3& world) { return Apply(GetModelTransformInverseCenter(), world); }
CIwFVec2 Component::GetModelPosCenter2(const CIwFVec3& world) { return Flat(GetModelPosCenter(world)); }
CIwFVec2 Component::GetModelPosCenter2(const CIwFVec2& world) { return Flat(GetModelPosCenter(Deep(world))); }
CIwFVec3 Component::GetModelPosCenter(const Brask::RefCountedPtr<Component>& other) {
    return other ? GetModelPosCenter(other->WorldPivot(false)) : CIwFVec3();
}
CIwFVec2 Component::GetModelPosCenter2(const Brask::RefCountedPtr<Component>& other) {
    return Flat(GetModelPosCenter(other));
}

CIwFVec3 Component::GetAnimWorldPos(const CIwFVec3& p) { return Apply(GetAnimModelTransform(), p); }
CIwFVec2 Component::GetAnimWorldPos2(const CIwFVec2& p) { return Flat(GetAnimWorldPos(Deep(p))); }
CIwFVec3 Component::GetAnimWorldPosCenter(const CIwFVec3& p) { return Apply(GetAnimModelTransformCenter(), p); }
CIwFVec2 Component::GetAnimWorldPosCenter2(const CIwFVec2& p) { return Flat(GetAnimWorldPosCenter(Deep(p))); }
CIwFVec3 Component::GetAnimModelPos(const CIwFVec3& world) { return Apply(GetAnimModelTransformInverse(), world); }
CIwFVec2 Component::GetAnimModelPos2(const CIwFVec3& world) { return Flat(GetAnimModelPos(world)); }
CIwFVec2 Component::GetAnimModelPos2(const CIwFVec2& world) { return Flat(GetAnimModelPos(Deep(world))); }
CIwFVec3 Component::GetAnimModelPos(const Brask::RefCountedPtr<Component>& other) {
    // Passes true, so that both components are compared as they are shown, in the middle of an
    // animation too.
    return other ? GetAnimModelPos(other->WorldPivot(true)) : CIwFVec3();
}
CIwFVec2 Component::GetAnimModelPos2(const Brask::RefCountedPtr<Component>& other) {
    return Flat(GetAnimModelPos(other));
}
CIwFVec3 Component::GetAnimModelPosCenter(const CIwFVec3& world) {
    return Apply(GetAnimModelTransformInverseCenter(), world);
}
CIwFVec2 Component::GetAnimModelPosCenter2(const CIwFVec3& world) { return Flat(GetAnimModelPosCenter(world)); }
CIwFVec2 Component::GetAnimModelPosCenter2(const CIwFVec2& world) {
    return Flat(GetAnimModelPosCenter(Deep(world)));
}
CIwFVec3 Component::GetAnimModelPosCenter(const Brask::RefCountedPtr<Component>& other) {
    return other ? GetAnimModelPosCenter(other->WorldPivot(true)) : CIwFVec3();
}
CIwFVec2 Component::GetAnimModelPosCenter2(const Brask::RefCountedPtr<Component>& other) {
    return Flat(GetAnimModelPosCenter(other));
}

} // namespace QOR

// How a component is drawn: layers and their inheritance, the render state
// it prepares (camera, model transform, sort key, colour, clip), the fixed
// order glow, content, children, particle effects, and texture drawing with
// the highlight and flashing passes.
#include "QORComponent.h"

#include "BraskBaseGame.h"
#include "BraskCamera2D.h"
#include "BraskUtils.h"
#include "s3eSurface.h"

#include <algorithm>
#include <typeinfo>
#include <cmath>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

namespace QOR {

namespace {

int ClampLayer(int layer) { return layer == Component::LAYER_INHERIT ? layer : std::clamp(layer, -1, 7); }

uint8_t Nibble(int value) { return uint8_t(std::clamp(value, 0, 15)); }

glm::mat4 ToMat4(const CIwFMat& m) {
    float out[16];
    Brask::Utils::GetMat4x4(m, out);
    return glm::make_mat4(out);
}

} // namespace

// ---- Layers ----

void Component::SetDrawLayer(int layer) {
    drawLayer = ClampLayer(layer);
    MarkDrawChanged();
}

void Component::SetAnimLayer(int layer) {
    animLayer = ClampLayer(layer);
    MarkDrawChanged();
}

void Component::SetDrawLayerToAll(int layer) {
    SetDrawLayer(layer);
    for (auto& child : children)
        if (child)
            child->SetDrawLayerToAll(layer);
}

void Component::SetAnimLayerToAll(int layer) {
    SetAnimLayer(layer);
    for (auto& child : children)
        if (child)
            child->SetAnimLayerToAll(layer);
}

void Component::SetLayersToAll(int layer) {
    SetDrawLayerToAll(layer);
    SetAnimLayerToAll(layer);
}

void Component::ShiftLayer(bool anim, int n) {
    int32_t& own = anim ? animLayer : drawLayer;
    if (own == LAYER_INHERIT)
        own = parent ? (anim ? parent->GetAnimLayer(LAYER_INHERIT) : parent->GetDrawLayer(LAYER_INHERIT))
                     : (anim ? 1 : 0);
    own = ClampLayer(own + n);
    MarkDrawChanged();
    for (auto& child : children)
        if (child)
            child->ShiftLayer(anim, n);
}

void Component::UpperDrawLayer(int n) { ShiftLayer(false, n); }
void Component::LowerDrawLayer(int n) { ShiftLayer(false, -n); }
void Component::UpperAnimLayer(int n) { ShiftLayer(true, n); }
void Component::LowerAnimLayer(int n) { ShiftLayer(true, -n); }

int Component::InheritedLayer(int32_t Component::*layer, int fallback, int none) const {
    if (this->*layer != LAYER_INHERIT)
        return this->*layer;
    if (fallback != LAYER_INHERIT)
        return fallback;
    for (const Component* p = parent; p; p = p->parent)
        if (p->*layer != LAYER_INHERIT)
            return p->*layer;
    return none;
}

int Component::GetDrawLayer(int fallback) const { return InheritedLayer(&Component::drawLayer, fallback, 0); }
int Component::GetAnimLayer(int fallback) const { return InheritedLayer(&Component::animLayer, fallback, 1); }

int Component::GetLayer(int fallback) const {
    const bool animating = IsAnimating();
    const int own = animating ? animLayer : drawLayer;
    if (own != LAYER_INHERIT)
        return own;
    if (fallback != LAYER_INHERIT)
        return fallback;
    const Component* last = this;
    for (const Component* p = parent; p; p = p->parent) {
        const int layer = p->IsAnimating() ? p->animLayer : p->drawLayer;
        if (layer != LAYER_INHERIT)
            return layer;
        last = p;
    }
    return last->IsAnimating() ? 1 : 0;
}

// ---- Colour and render state ----

CIwColour Component::ApplyComponentColor(CIwColour c) const {
    const CIwColour& own = animValues.color;
    c.r = uint8_t(c.r * own.r / 255);
    c.g = uint8_t(c.g * own.g / 255);
    c.b = uint8_t(c.b * own.b / 255);
    c.a = uint8_t(c.a * own.a / 255);
    if (visualStates & Faded) {
        const float k = visualStateParams.GetFadeKoef();
        c.r = uint8_t(std::clamp(float(c.r) * k, 0.0f, 255.0f));
        c.g = uint8_t(std::clamp(float(c.g) * k, 0.0f, 255.0f));
        c.b = uint8_t(std::clamp(float(c.b) * k, 0.0f, 255.0f));
    }
    return c;
}

bool Component::PrepareRenderState(DrawParams& params) {
    if (animValues.Get(WIDTH) <= 0.0f || animValues.Get(HEIGHT) <= 0.0f)
        return false;
    Brask::RenderState& state = params.renderer->currentState;
    if (camera) {
        camera->RecalcIfDirty();
        state.SetProjViewTransform(camera->GetProjView());
    }
    state.SetModelTransform(glm::mat4x3(ToMat4(GetAnimModelTransformCenter())));
    // The quad is the shown rectangle, whichever family was rebuilt last.
    SetCornerQuad(animValues.Get(WIDTH), animValues.Get(HEIGHT));
    const int own = IsAnimating() ? animLayer : drawLayer;
    params.layer = own == LAYER_INHERIT ? params.layer : own;
    state.sortKey = uint8_t(Nibble(params.depth) << 4 | Nibble(params.layer + 1));
    params.color = ApplyComponentColor(params.color);
    if (!clipEnabled)
        return true;
    if (clipFollowsSize)
        SetDefaultScissorRect();
    const int* vp = params.renderer->viewport;
    Brask::RectT<int> rect;
    if (vp[2] > 0 && vp[3] > 0) {
        rect = ClipRectInView(state, vp);
    } else {
        const float w = animValues.Get(WIDTH), h = animValues.Get(HEIGHT);
        rect = GetRectInSurfacePixels(clipRect.x, w - clipRect.width - clipRect.x, clipRect.y,
                                      h - clipRect.height - clipRect.y, true);
    }
    bool visible = false;
    state.SetCurrentClipRect(Brask::RectT<int>{vp[0], vp[1], vp[2], vp[3]}, rect, true, &visible);
    return visible;
}

// The clip rectangle in the pixels of the view being drawn into, through
// the same model, offset and projection the pictures take: the camera's
// surface may differ from the view (a frame of another size), and a scissor
// placed by the surface then cuts the content somewhere else.
Brask::RectT<int> Component::ClipRectInView(const Brask::RenderState& state, const int* viewport) const {
    const glm::mat4x3& m = state.model;
    const float xs[2] = {clipRect.x, clipRect.x + clipRect.width};
    const float ys[2] = {clipRect.y, clipRect.y + clipRect.height};
    float lowX = std::numeric_limits<float>::max(), lowY = lowX, highX = -lowX, highY = -lowX;
    for (float x : xs)
        for (float y : ys) {
            const glm::vec4 p(m[0][0] * x + m[1][0] * y + m[3][0] + state.offsetX,
                              m[0][1] * x + m[1][1] * y + m[3][1] + state.offsetY, 0.0f, 1.0f);
            const glm::vec4 c = state.projView * p;
            if (!(c.w > 1e-6f))
                return Brask::RectT<int>{viewport[0], viewport[1], viewport[2], viewport[3]};
            const float px = float(viewport[0]) + (c.x / c.w + 1.0f) * 0.5f * float(viewport[2]);
            const float py = float(viewport[1]) + (1.0f - c.y / c.w) * 0.5f * float(viewport[3]);
            lowX = std::min(lowX, px);
            highX = std::max(highX, px);
            lowY = std::min(lowY, py);
            highY = std::max(highY, py);
        }
    // Truncated after a thousandth of a pixel, as the surface rectangle is.
    auto whole = [](float v) { return int(std::floor(v + 1e-3f)); };
    const int x0 = whole(lowX), y0 = whole(lowY);
    return Brask::RectT<int>{x0, y0, std::max(0, whole(highX) - x0), std::max(0, whole(highY) - y0)};
}

void Component::SetDefaultScissorRect() {
    const AnimatedValues& v = IsAnimating() ? animValues : values;
    clipRect = Brask::RectT<float>{0, 0, v.Get(WIDTH), v.Get(HEIGHT)};
}

void Component::SetClip(bool enabled, bool followsSize) {
    clipEnabled = enabled;
    clipFollowsSize = followsSize;
    MarkDrawChanged();
    if (enabled && followsSize)
        SetDefaultScissorRect();
}

Brask::RectT<int> Component::GetRectInSurfacePixels(float left, float right, float top, float bottom, bool clamp) {
    const CIwFMat& m = GetAnimModelTransformCenter();
    const float w = animValues.Get(WIDTH), h = animValues.Get(HEIGHT);
    auto world = [&m](float x, float y) {
        return CIwFVec2(x * m.m[0][0] + y * m.m[1][0] + m.t.x, x * m.m[0][1] + y * m.m[1][1] + m.t.y);
    };
    CIwFVec2 p1 = world(left, top), p2 = world(w - right, h - bottom);
    if (Brask::Camera* cam = GetCamera()) {
        p1 = cam->WorldToSurfaceCoords2(p1, true);
        p2 = cam->WorldToSurfaceCoords2(p2, true);
    }
    // Without a display surface (a headless run) there is nothing to clamp to.
    const float sw = float(s3eSurfaceGetWidth()), sh = float(s3eSurfaceGetHeight());
    if (clamp && sw > 0 && sh > 0) {
        p1.x = std::clamp(p1.x, 0.0f, sw);
        p1.y = std::clamp(p1.y, 0.0f, sh);
        p2.x = std::clamp(p2.x, p1.x, sw);
        p2.y = std::clamp(p2.y, p1.y, sh);
    }
    // Truncated, after a thousandth of a pixel that absorbs the camera's
    // rounding (149.99998 is the pixel edge 150, not 149).
    auto whole = [](float v) { return int(v + 1e-3f); };
    return Brask::RectT<int>{whole(p1.x), whole(p1.y), whole(p2.x - p1.x), whole(p2.y - p1.y)};
}

Brask::Camera* Component::GetCamera() const {
    for (const Component* c = this; c; c = c->parent)
        if (c->camera)
            return c->camera.get();
    Brask::BaseGame* game = Brask::GetGame();
    return game && !game->IsDestroying() ? game->GetCamera() : nullptr;
}

// ---- Drawing ----

namespace {

bool s_drawCacheEnabled = true;
// Counts change marks, so that a record made while something changed is
// not trusted.
uint64_t s_drawChanges = 0;
// Advances whenever a mark is cleared or a component changes parent, so
// that a walk meets only marks whose ancestors it can trust.
uint64_t s_markEpoch = 1;
// Fewer steady children in a row draw one by one.
constexpr size_t kMinChildRun = 2;

bool SameParams(const Component::DrawParams& a, const Component::DrawParams& b) {
    return a.renderer == b.renderer && a.depth == b.depth && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a && a.highlight == b.highlight && a.layer == b.layer;
}

} // namespace

void Component::SetDrawCacheEnabled(bool on) { s_drawCacheEnabled = on; }
bool Component::IsDrawCacheEnabled() { return s_drawCacheEnabled; }

void Component::MarkDrawChanged() {
    ++s_drawChanges;
    // The walk stops at a component marked by a walk of the same epoch:
    // that walk marked every ancestor of it, and since then no mark was
    // cleared and no component changed parent.
    for (Component* c = this; c; c = c->parent) {
        if (c->drawChanged && c->markEpoch == s_markEpoch)
            break;
        c->drawChanged = true;
        c->markEpoch = s_markEpoch;
    }
}

void Component::ForgetMarkWalks() { ++s_markEpoch; }

bool Component::DrawStateRepeatable() const { return visualStates == 0 && !particleManager && !camera && !clipEnabled; }

bool Component::DrawIsRepeatable() const { return typeid(*this) == typeid(Component) && DrawStateRepeatable(); }

bool Component::CanRepeatDraw(const DrawParams& params) const {
    const DrawCache& cache = *drawCache;
    const int* vp = params.renderer->viewport;
    return SameParams(cache.params, params) && vp[0] == cache.viewport[0] && vp[1] == cache.viewport[1] &&
           vp[2] == cache.viewport[2] && vp[3] == cache.viewport[3] && cache.stamp == CurrentStamp(true) &&
           cache.entryState.Same(params.renderer->currentState);
}

void Component::DrawStatic(DrawParams params) {
    if (!params.renderer)
        return;
    Brask::Renderer* renderer = params.renderer;
    const bool repeatable = s_drawCacheEnabled && DrawIsRepeatable();
    if (!repeatable)
        renderer->BreakRecordings();
    // Subtree roots keep their output; a leaf draws as fast as it repeats.
    // A subtree is recorded on the second frame it draws unchanged from the
    // same entry, so that one that changes every frame never pays for it.
    bool record = false;
    if (repeatable && !children.empty()) {
        const bool sameEntry = drawCache && CanRepeatDraw(params);
        if (sameEntry && !drawChanged && drawCache->valid && renderer->Replay(drawCache->record))
            return;
        record = sameEntry && !drawChanged;
        if (!sameEntry) {
            if (!drawCache)
                drawCache = std::make_unique<DrawCache>();
            drawCache->params = params;
            std::copy(renderer->viewport, renderer->viewport + 4, drawCache->viewport);
            drawCache->stamp = CurrentStamp(true);
            drawCache->entryState = renderer->currentState;
        }
        drawCache->valid = false;
    }
    const uint64_t changesBefore = s_drawChanges;
    if (record)
        renderer->BeginRecording(&drawCache->record);
    const bool wasRecordingSubtree = recordingSubtree;
    recordingSubtree = record;
    const Brask::RenderState saved = renderer->currentState;
    if (PrepareRenderState(params)) {
        if (visualStates & Highlighted)
            params.highlight = visualStateParams.GetHighlightAlpha();
        if (visualStates & Glowing)
            DrawGlow(renderer);
        DrawContent(params);
        DrawChildren(params);
        if (particleManager && particleManager->IsActive()) {
            Brask::RenderState& state = renderer->currentState;
            const uint8_t sortKey = state.sortKey;
            const glm::mat4 projView = state.projView;
            state.sortKey = uint8_t((sortKey & 0xF0) | Nibble(particleManager->drawOrder + 1));
            state.SetProjViewTransform(projView * ToMat4(GetAnimModelTransform()));
            state.SetModelTransform(glm::mat4x3(1.0f));
            particleManager->Draw(renderer);
            state.sortKey = sortKey;
            state.SetProjViewTransform(projView);
        }
    }
    renderer->currentState = saved;
    recordingSubtree = wasRecordingSubtree;
    const bool unchanged = s_drawChanges == changesBefore;
    if (record)
        drawCache->valid = renderer->EndRecording() && unchanged;
    // With the cache off, the marks are kept for when it is on again.
    if (s_drawCacheEnabled) {
        if (drawChanged && unchanged)
            ForgetMarkWalks();
        drawChanged = !unchanged;
    }
}

void Component::DrawContent(DrawParams) {}

void Component::DrawChildren(DrawParams params) {
    // While the component records its whole subtree the children draw one
    // by one: a record of theirs would only repeat part of that one.
    if (!s_drawCacheEnabled || recordingSubtree || children.size() < kMinChildRun) {
        for (size_t i = 0; i < children.size(); ++i)
            DrawChild(i, params);
        return;
    }
    DrawChildRuns(params);
}

void Component::DrawChild(size_t index, const DrawParams& params) {
    Component* child = children[index].get();
    if (child && child->IsVisible())
        child->DrawStatic(params);
}

bool Component::SteadyDraw() const { return !drawChanged && DrawIsRepeatable(); }

// A component that draws again because one child changed keeps the output
// of each run of unchanged siblings as one record: only the path down to
// the change draws live. A run is recorded on the second frame it is drawn
// the same way, as a subtree is.
void Component::DrawChildRuns(const DrawParams& params) {
    Brask::Renderer* renderer = params.renderer;
    if (!drawCache)
        drawCache = std::make_unique<DrawCache>();
    std::vector<ChildRun> previous;
    previous.swap(drawCache->runs);
    std::vector<ChildRun>& runs = drawCache->runs;
    runs.reserve(previous.size());
    const uint32_t parentStamp = CurrentStamp(true);
    const int* vp = renderer->viewport;
    size_t i = 0;
    while (i < children.size()) {
        size_t end = i;
        while (end < children.size() && children[end] && children[end]->SteadyDraw())
            ++end;
        if (end - i < kMinChildRun) {
            for (const size_t stop = std::max(end, i + 1); i < stop && i < children.size(); ++i)
                DrawChild(i, params);
            continue;
        }
        // What the run's output follows from: its members, what it is drawn
        // into, and a stamp that grows with any transform change in or
        // above them.
        uint32_t stamp = parentStamp;
        for (size_t k = i; k < end; ++k)
            stamp += children[k]->animValues.changeCounter;
        ChildRun run;
        auto found = std::find_if(previous.begin(), previous.end(),
                                  [i](const ChildRun& r) { return r.first == i; });
        const bool known = found != previous.end();
        if (known)
            run = std::move(*found);
        const bool same =
            known && run.members.size() == end - i &&
            std::equal(run.members.begin(), run.members.end(), children.begin() + long(i),
                       [](const Component* a, const Brask::RefCountedPtr<Component>& b) { return a == b.get(); }) &&
            run.stamp == stamp && SameParams(run.params, params) && std::equal(vp, vp + 4, run.viewport) &&
            run.entryState.Same(renderer->currentState);
        if (!same) {
            run.first = i;
            run.members.clear();
            for (size_t k = i; k < end; ++k)
                run.members.push_back(children[k].get());
            run.stamp = stamp;
            run.params = params;
            std::copy(vp, vp + 4, run.viewport);
            run.entryState = renderer->currentState;
            run.valid = run.failed = false;
        }
        if (same && run.valid && renderer->Replay(run.record)) {
            runs.push_back(std::move(run));
            i = end;
            continue;
        }
        // A run that could not be recorded is not tried again until
        // something in its key changes.
        const bool record = same && !run.failed;
        const uint64_t changesBefore = s_drawChanges;
        if (record)
            renderer->BeginRecording(&run.record);
        for (; i < end && i < children.size(); ++i)
            DrawChild(i, params);
        run.valid = record && renderer->EndRecording() && s_drawChanges == changesBefore;
        run.failed = record && !run.valid;
        runs.push_back(std::move(run));
    }
}

void Component::DrawGlow(Brask::Renderer* renderer) {
    Brask::Texture* glow = visualStateParams.GetGlowTexture();
    if (!glow)
        return;
    Brask::RenderState& state = renderer->currentState;
    const Brask::RenderState saved = state;
    const float w = cornerQuad[2].x, h = cornerQuad[2].y;
    const CIwFVec3 quad[4] = {{-0.025f * w, -0.025f * h, 0},
                              {1.025f * w, -0.025f * h, 0},
                              {1.025f * w, 1.025f * h, 0},
                              {-0.025f * w, 1.025f * h, 0}};
    state.SetTexture(glow, nullptr);
    state.SetColor(visualStateParams.GetGlowColor(), true);
    renderer->DrawQuad(quad, Brask::Renderer::GetRectUVs(Brask::UVRotNone), nullptr, false);
    state = saved;
}

bool Component::FlashingAlpha(uint8_t& alpha) const {
    if (!(visualStates & Flashing) || !flashingTimeline)
        return false;
    Brask::AnimInstance* instance = flashingTimeline->GetAnimation(VISUAL_STATE_ANIM_FLASHING_HASH);
    if (!instance || !instance->getCurrentData() || !instance->isCurrentDataValid())
        return false;
    const float value = static_cast<Brask::AnimFrameFloat*>(instance->getCurrentData())->value;
    alpha = uint8_t(std::clamp(value, 0.0f, 255.0f));
    return true;
}

void Component::DrawComponentTexture(Brask::Renderer* renderer, Brask::Texture* texture, CIwColour colour,
                                     uint8_t highlight, Brask::RendererUVRotationType rotation,
                                     const CIwFVec2* uvs) const {
    if (!renderer)
        return;
    const CIwFVec2* coords = uvs ? uvs : Brask::Renderer::GetRectUVs(rotation);
    Brask::RenderState& state = renderer->currentState;
    state.SetTexture(texture, nullptr);
    state.SetColor(colour, true);
    renderer->DrawQuad(cornerQuad, coords, nullptr, false);
    DrawOverlayPasses(renderer, cornerQuad, coords, colour, highlight);
}

void Component::DrawOverlayPasses(Brask::Renderer* renderer, const CIwFVec3* corners, const CIwFVec2* uvs,
                                  CIwColour colour, uint8_t highlight) const {
    uint8_t flash = 0;
    const bool flashing = FlashingAlpha(flash);
    if (!highlight && !flashing)
        return;
    Brask::RenderState& state = renderer->currentState;
    const uint32_t blend = state.blendMode;
    const CIwColour drawn = state.color;
    // Each pass adds the texture weighted by its alpha: straight colour in
    // the straight-alpha additive mode.
    auto pass = [&](uint8_t alpha) {
        colour.a = alpha;
        state.SetColor(colour, false);
        state.blendMode = Brask::Video::BlendAdd;
        renderer->DrawQuad(corners, uvs, nullptr, false);
    };
    if (highlight)
        pass(highlight);
    if (flashing)
        pass(flash);
    state.blendMode = blend;
    state.color = drawn;
}

// ---- Particle effects ----

void Component::AddEffect(Brask::RefCountedPtr<Brask::ParticleEffect> effect) {
    if (IsLoadingWithoutAnimation())
        return;
    GetParticleManager()->AddEffect(effect);
}

Brask::ParticleManager* Component::GetParticleManager() {
    if (!particleManager) {
        particleManager = new Brask::ParticleManager();
        MarkForUpdate();
    }
    return particleManager.get();
}

void Component::ClearAllDescendantsParticleManagers() {
    particleManager = nullptr;
    for (auto& child : children)
        if (child)
            child->ClearAllDescendantsParticleManagers();
}

} // namespace QOR

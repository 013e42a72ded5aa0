// Posing: bones, slots, skins, attachments' world vertices and clipping.
#include "SpineRuntime.h"

#include <algorithm>
#include <cmath>

namespace spine {

namespace {

// Turns setup data into posed geometry. Constructing a Skeleton builds its bones and slots from
// the data, picks the setup attachments and computes the bone matrices. After a bone's local
// values change, updateWorldTransform must run before any computeWorldVertices call, because those
// methods read the bone matrix as it stands. Attachment names resolve through the current skin
// first and the default skin second. Clipping keeps its polygon from clipStart until clipEnd, and
// each clipTriangles call in between replaces the previous result.
constexpr float kDegRad = 3.14159265358979f / 180.0f;
// Shared by all skeletons. It is read only while a root bone is updated, so a change shows up at
// the next updateWorldTransform.
bool yDown = false;

} // namespace

HasRendererObject::~HasRendererObject() {
    if (disposeCallback && rendererObject)
        disposeCallback(rendererObject);
}

void HasRendererObject::setRendererObject(void* object, DisposeRendererObject dispose) {
    // The old object goes to the old callback before either is replaced. Setting the same object
    // again skips disposal and just exchanges the callback.
    if (disposeCallback && rendererObject && rendererObject != object)
        disposeCallback(rendererObject);
    rendererObject = object;
    disposeCallback = dispose;
}

// ---- Attachments ----

void VertexAttachment::computeWorldVertices(Slot& slot, size_t start, size_t count, float* out, size_t offset,
                                            size_t stride) const {
    const Bone& bone = slot.getBone();
    // start, count, offset and stride all count floats, not vertices. With start 2, count 4,
    // offset 0 and stride 2, vertices[2] to [5] land in out[0] to [3]. A range past the end is cut
    // short, leaving the rest of out untouched.
    const size_t end = std::min(start + count, vertices.size());
    for (size_t v = start, w = offset; v + 1 < end; v += 2, w += stride) {
        const float vx = vertices[v], vy = vertices[v + 1];
        out[w] = vx * bone.a + vy * bone.b + bone.worldX;
        out[w + 1] = vx * bone.c + vy * bone.d + bone.worldY;
    }
}

// Caches the four corners in bone space, so it has to run again after a change to size, scale,
// rotation, position or region values.
void RegionAttachment::updateOffset() {
    // Scale from region units to attachment units. With width 50, original width 100, scaleX 1,
    // region offset 10 and region width 80, the factor is 0.5, localX is -25 + 5 = -20 and localX2
    // is -20 + 40 = 20, so a trimmed region keeps its place within the full image.
    const float regionScaleX = regionOriginalWidth > 0 ? width / regionOriginalWidth * scaleX : scaleX;
    const float regionScaleY = regionOriginalHeight > 0 ? height / regionOriginalHeight * scaleY : scaleY;
    const float localX = -width / 2 * scaleX + regionOffsetX * regionScaleX;
    const float localY = -height / 2 * scaleY + regionOffsetY * regionScaleY;
    const float localX2 = localX + (regionWidth > 0 ? regionWidth * regionScaleX : width * scaleX);
    const float localY2 = localY + (regionHeight > 0 ? regionHeight * regionScaleY : height * scaleY);
    const float cosine = std::cos(rotation * kDegRad), sine = std::sin(rotation * kDegRad);
    // This corner order must match the order in setUVs, since the two arrays are paired by index.
    const float corners[4][2] = {{localX, localY}, {localX, localY2}, {localX2, localY2}, {localX2, localY}};
    for (int i = 0; i < 4; ++i) {
        // Rotation comes first and x, y are added after, so the attachment turns about its own
        // origin and not the bone's.
        offsetValues[i * 2] = corners[i][0] * cosine - corners[i][1] * sine + x;
        offsetValues[i * 2 + 1] = corners[i][0] * sine + corners[i][1] * cosine + y;
    }
}

void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotate) {
    // For a rotated region, going from corner 0 to corner 1 moves along u instead of v, which
    // turns the image upright again.
    if (rotate) {
        const float r[8] = {u2, v2, u, v2, u, v, u2, v};
        std::copy(r, r + 8, uvs);
    } else {
        const float r[8] = {u, v2, u, v, u2, v, u2, v2};
        std::copy(r, r + 8, uvs);
    }
}

void RegionAttachment::computeWorldVertices(Bone& bone, float* out, size_t offset, size_t stride) const {
    for (int i = 0; i < 4; ++i) {
        const float ox = offsetValues[i * 2], oy = offsetValues[i * 2 + 1];
        // Two floats are written per corner, so out needs room for offset + 3 * stride + 2 floats.
        out[offset + size_t(i) * stride] = ox * bone.a + oy * bone.b + bone.worldX;
        out[offset + size_t(i) * stride + 1] = ox * bone.c + oy * bone.d + bone.worldY;
    }
}

void MeshAttachment::updateUVs() {
    uvs.resize(regionUVs.size());
    const float width = regionU2 - regionU, height = regionV2 - regionV;
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        // A region turned by 90 degrees swaps the axes and flips one. With u from 0 to 0.5 and v
        // from 0 to 1, the point (0.25, 0.5) maps to u = 0.5 * 0.5 = 0.25 and v = 1 - 0.25 = 0.75.
        if (regionDegrees == 90) {
            uvs[i] = regionU + regionUVs[i + 1] * width;
            uvs[i + 1] = regionV + height - regionUVs[i] * height;
        } else {
            uvs[i] = regionU + regionUVs[i] * width;
            uvs[i + 1] = regionV + regionUVs[i + 1] * height;
        }
    }
}

// ---- Skins ----

void Skin::setAttachment(size_t slotIndex, const String& attachmentName, Attachment* attachment) {
    // The skin takes ownership and lets go of any attachment already stored under this slot and
    // name, so raw pointers to the old one must not be kept.
    attachments[{slotIndex, attachmentName}].reset(attachment);
}

Attachment* Skin::getAttachment(size_t slotIndex, const String& attachmentName) const {
    auto found = attachments.find({slotIndex, attachmentName});
    return found == attachments.end() ? nullptr : found->second.get();
}

void Skin::attachAll(Skeleton& skeleton, const Skin& oldSkin) const {
    for (const auto& [key, attachment] : oldSkin.attachments) {
        // A skin may hold entries for slot indices this skeleton doesn't have.
        if (key.first >= skeleton.getSlots().size())
            continue;
        Slot& slot = *skeleton.getSlots()[key.first];
        // Only slots still showing the old skin's own attachment are switched. A slot set to
        // something else, or with no counterpart in this skin, keeps what it has.
        if (slot.getAttachment() == attachment.get())
            if (Attachment* replacement = getAttachment(key.first, key.second))
                slot.setAttachment(replacement);
    }
}

// ---- Setup data lookups ----

namespace {

// Linear search that returns the first match, or null if there is none.
template <typename T>
T* findByName(const std::vector<std::unique_ptr<T>>& items, const String& name) {
    for (const auto& item : items)
        if (item->name == name)
            return item.get();
    return nullptr;
}

} // namespace

BoneData* SkeletonData::findBone(const String& name) const { return findByName(bones, name); }
SlotData* SkeletonData::findSlot(const String& name) const { return findByName(slots, name); }
EventData* SkeletonData::findEvent(const String& name) const { return findByName(events, name); }

Skin* SkeletonData::findSkin(const String& name) const {
    for (const auto& skin : skins)
        if (skin->getName() == name)
            return skin.get();
    return nullptr;
}

Animation* SkeletonData::findAnimation(const String& name) const {
    for (const auto& animation : animations)
        if (animation->getName() == name)
            return animation.get();
    return nullptr;
}

int SkeletonData::findBoneIndex(const String& name) const {
    const BoneData* bone = findBone(name);
    // The -1 for an unknown name is turned into a null attachment by Skeleton::getAttachment.
    return bone ? bone->index : -1;
}

int SkeletonData::findSlotIndex(const String& name) const {
    const SlotData* slot = findSlot(name);
    return slot ? slot->index : -1;
}

// ---- Bones and slots ----

void Bone::setYDown(bool value) { yDown = value; }
bool Bone::isYDown() { return yDown; }

// Restores local values only; the world matrix stays as it was until updateWorldTransform runs.
void Bone::setToSetupPose() {
    x = data.x;
    y = data.y;
    rotation = data.rotation;
    scaleX = data.scaleX;
    scaleY = data.scaleY;
}

void Bone::updateWorldTransform() {
    const float cosine = std::cos(rotation * kDegRad), sine = std::sin(rotation * kDegRad);
    // Local axes as matrix columns. Rotation 90 with scaleX 2 and scaleY 1 gives la = 0, lc = 2,
    // lb = -1, ld = 0, so the x axis points along y with length 2.
    const float la = cosine * scaleX, lb = -sine * scaleY, lc = sine * scaleX, ld = cosine * scaleY;
    // Skeleton scale, position and the y flip enter only at root bones; children inherit them
    // through the parent matrix. With y 10, skeleton y 100, scaleY 1 and yDown set, worldY is -10
    // + 100 = 90.
    if (!parent) {
        const float sx = skeleton.scaleX, sy = yDown ? -skeleton.scaleY : skeleton.scaleY;
        a = la * sx;
        b = lb * sx;
        c = lc * sy;
        d = ld * sy;
        worldX = x * sx + skeleton.x;
        worldY = y * sy + skeleton.y;
        return;
    }
    worldX = parent->a * x + parent->b * y + parent->worldX;
    worldY = parent->c * x + parent->d * y + parent->worldY;
    a = parent->a * la + parent->b * lc;
    b = parent->a * lb + parent->b * ld;
    c = parent->c * la + parent->d * lc;
    d = parent->c * lb + parent->d * ld;
}

void Slot::setToSetupPose(Skeleton& skeleton) {
    color = data.color;
    // The lookup depends on the skeleton's current skin and gives null when neither that skin nor
    // the default one has the name.
    attachment = data.attachmentName.empty() ? nullptr : skeleton.getAttachment(data.index, data.attachmentName);
}

// ---- Skeletons ----

Skeleton::Skeleton(SkeletonData* skeletonData) : data(skeletonData) {
    for (const auto& boneData : data->bones) {
        // Indexes the bones created so far, so the data must list each parent before its children.
        Bone* parent = boneData->parent ? bones[size_t(boneData->parent->index)].get() : nullptr;
        bones.push_back(std::make_unique<Bone>(*boneData, *this, parent));
    }
    for (const auto& slotData : data->slots) {
        slots.push_back(std::make_unique<Slot>(*slotData, *bones[size_t(slotData->boneData->index)]));
        drawOrder.push_back(slots.back().get());
    }
    setSlotsToSetupPose();
    updateWorldTransform();
}

void Skeleton::updateWorldTransform() {
    for (auto& bone : bones) // parents come before their children
        bone->updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& bone : bones)
        bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    // Also undoes any reordering of the draw order, going back to the order of the slots.
    drawOrder.clear();
    for (auto& slot : slots) {
        drawOrder.push_back(slot.get());
        slot->setToSetupPose(*this);
    }
}

Bone* Skeleton::findBone(const String& name) const {
    for (const auto& bone : bones)
        if (bone->getData().name == name)
            return bone.get();
    return nullptr;
}

Slot* Skeleton::findSlot(const String& name) const {
    for (const auto& slot : slots)
        if (slot->getData().name == name)
            return slot.get();
    return nullptr;
}

bool Skeleton::setSkin(const String& name) {
    Skin* found = data->findSkin(name);
    if (!found)
        return false;
    setSkin(found);
    return true;
}

void Skeleton::setSkin(Skin* newSkin) {
    if (newSkin == skin)
        return;
    if (newSkin) {
        // Replacing a skin swaps matching attachments. With no previous skin, the new one is asked
        // for each slot's setup attachment instead. Passing null just drops the skin, and slots
        // keep what they show.
        if (skin) {
            newSkin->attachAll(*this, *skin);
        } else {
            for (auto& slot : slots)
                if (!slot->getData().attachmentName.empty())
                    if (Attachment* a = newSkin->getAttachment(size_t(slot->getData().index),
                                                               slot->getData().attachmentName))
                        slot->setAttachment(a);
        }
    }
    skin = newSkin;
}

Attachment* Skeleton::getAttachment(int slotIndex, const String& name) const {
    if (slotIndex < 0)
        return nullptr;
    if (skin)
        if (Attachment* a = skin->getAttachment(size_t(slotIndex), name))
            return a;
    return data->defaultSkin ? data->defaultSkin->getAttachment(size_t(slotIndex), name) : nullptr;
}

Attachment* Skeleton::getAttachment(const String& slotName, const String& name) const {
    return getAttachment(data->findSlotIndex(slotName), name);
}

bool Skeleton::setAttachment(const String& slotName, const String& name) {
    Slot* slot = findSlot(slotName);
    if (!slot)
        return false;
    // An empty name clears the slot and counts as success, while an unknown slot or attachment
    // returns false and changes nothing.
    if (name.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    Attachment* attachment = getAttachment(slot->getData().index, name);
    if (!attachment)
        return false;
    slot->setAttachment(attachment);
    return true;
}

// ---- Clipping ----

size_t SkeletonClipping::clipStart(Slot& slot, ClippingAttachment* clip) {
    // One clip is active at a time; a further start is ignored until clipEnd.
    if (clipAttachment || !clip)
        return 0;
    clipAttachment = clip;
    polygon.assign(clip->getWorldVerticesLength(), 0);
    clip->computeWorldVertices(slot, polygon.data());
    // Counter-clockwise order for the inside test below.
    float area = 0;
    for (size_t i = 0, n = polygon.size(); i + 1 < n; i += 2) {
        const size_t j = (i + 2) % n;
        // Sums twice the signed area, negative for clockwise order. The points (0,0), (0,1), (1,1)
        // give 0 - 1 + 0 = -1 and are reversed below. An empty polygon sums to 0, so size() - 2
        // can't underflow.
        area += polygon[i] * polygon[j + 1] - polygon[j] * polygon[i + 1];
    }
    if (area < 0)
        for (size_t i = 0, j = polygon.size() - 2; i < j; i += 2, j -= 2) {
            std::swap(polygon[i], polygon[j]);
            std::swap(polygon[i + 1], polygon[j + 1]);
        }
    return polygon.size() / 2;
}

void SkeletonClipping::clipEnd(Slot& slot) {
    // Can be called for every slot drawn, since it acts only on the slot the active clip names as
    // its end.
    if (clipAttachment && clipAttachment->endSlot == &slot.getData())
        clipEnd();
}

void SkeletonClipping::clipEnd() {
    clipAttachment = nullptr;
    polygon.clear();
    clippedVertices.clear();
    clippedUVs.clear();
    clippedTriangles.clear();
}

void SkeletonClipping::clipTriangles(const float* vertices, const unsigned short* triangles, size_t trianglesLength,
                                     const float* uvs, size_t stride) {
    clippedVertices.clear();
    clippedUVs.clear();
    clippedTriangles.clear();
    // Without at least three polygon points, as when no clip is active, the output stays empty.
    if (polygon.size() < 6)
        return;
    struct Point {
        float x, y, u, v;
    };
    std::vector<Point> input, output;
    for (size_t t = 0; t + 2 < trianglesLength; t += 3) {
        input.clear();
        for (int k = 0; k < 3; ++k) {
            // stride applies to both vertices and uvs, so interleaved input works. The output is
            // always packed, two floats per vertex.
            const size_t i = triangles[t + size_t(k)];
            input.push_back({vertices[i * stride], vertices[i * stride + 1], uvs[i * stride], uvs[i * stride + 1]});
        }
        // Sutherland-Hodgman against each edge of the convex polygon.
        const size_t edges = polygon.size() / 2;
        for (size_t e = 0; e < edges && !input.empty(); ++e) {
            const float ax = polygon[e * 2], ay = polygon[e * 2 + 1];
            const float bx = polygon[(e * 2 + 2) % polygon.size()], by = polygon[(e * 2 + 3) % polygon.size()];
            // Positive to the left of the edge from a to b, which is the inside for
            // counter-clockwise order. Points on the edge count as inside.
            auto side = [&](const Point& p) { return (bx - ax) * (p.y - ay) - (by - ay) * (p.x - ax); };
            output.clear();
            for (size_t i = 0; i < input.size(); ++i) {
                const Point& p = input[i];
                const Point& q = input[(i + 1) % input.size()];
                const float sp = side(p), sq = side(q);
                if (sp >= 0)
                    output.push_back(p);
                if ((sp >= 0) != (sq >= 0)) {
                    // Fraction of the way from p to q where the edge is crossed: sp = 3 and sq =
                    // -1 give 3 / 4 = 0.75. The signs differ here, so the divisor is never zero.
                    const float f = sp / (sp - sq);
                    output.push_back({p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f, p.u + (q.u - p.u) * f,
                                      p.v + (q.v - p.v) * f});
                }
            }
            input.swap(output);
        }
        if (input.size() < 3)
            continue;
        const size_t base = clippedVertices.size() / 2;
        for (const Point& p : input) {
            clippedVertices.insert(clippedVertices.end(), {p.x, p.y});
            clippedUVs.insert(clippedUVs.end(), {p.u, p.v});
        }
        // The clipped shape is convex, so a fan from its first point covers it. Four points with
        // base 5 give (5, 6, 7) and (5, 7, 8).
        for (size_t i = 1; i + 1 < input.size(); ++i)
            clippedTriangles.insert(clippedTriangles.end(), {static_cast<unsigned short>(base),
                                                             static_cast<unsigned short>(base + i),
                                                             static_cast<unsigned short>(base + i + 1)});
    }
}

} // namespace spine

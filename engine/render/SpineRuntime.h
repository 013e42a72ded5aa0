#pragma once
// Our skeletal-animation runtime: skeleton data (bones, slots, skins with
// region, mesh, bounding-box, path, point and clipping attachments, events,
// animations of bone rotation, translation and scale, slot colour and
// attachment, and events), posed skeletons, animation states with tracks,
// queued entries, mixing and listeners, triangle clipping, atlases and the
// readers of our JSON skeleton files (README.skeleton.md beside this file)
// and of the same document in the binary configuration form.
// Main thread only.
#include "BraskRefCount.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brask {
class Config;
}

namespace spine {

class String : public std::string {
public:
    String() = default;
    String(const char* text) : std::string(text ? text : "") {}
    String(const std::string& text) : std::string(text) {}
    const char* buffer() const { return c_str(); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
};

enum BlendMode { BlendMode_Normal = 0, BlendMode_Additive = 1, BlendMode_Multiply = 2, BlendMode_Screen = 3 };

// ---- File access ----

class SpineExtension {
public:
    virtual ~SpineExtension() = default;
    // The whole file (freed by the caller with delete[]), or null.
    virtual char* _readFile(const String& path, int* length) = 0;
    // The extension in use: the one set, else a default that reads through
    // the platform's file functions.
    static SpineExtension* getInstance();
    // Not owned; null restores the default.
    static void setInstance(SpineExtension* extension);
};

class DefaultSpineExtension : public SpineExtension {
public:
    char* _readFile(const String& path, int* length) override;
};

SpineExtension* getDefaultExtension();

// ---- Renderer objects ----

// An engine object tied to a runtime object, disposed of through its
// callback when replaced or when its holder goes.
class HasRendererObject {
public:
    using DisposeRendererObject = void (*)(void* rendererObject);
    virtual ~HasRendererObject();
    void* getRendererObject() const { return rendererObject; }
    void setRendererObject(void* object, DisposeRendererObject dispose = nullptr);

private:
    void* rendererObject = nullptr;
    DisposeRendererObject disposeCallback = nullptr;
};

// ---- Attachments ----

enum class AttachmentType { Region, Mesh, BoundingBox, Path, Point, Clipping };

class Bone;
class Slot;
class SlotData;
class Skin;
class Skeleton;

class Attachment {
public:
    explicit Attachment(const String& name) : name(name) {}
    virtual ~Attachment() = default;
    virtual AttachmentType getType() const = 0;
    const String& getName() const { return name; }

private:
    String name;
};

// Vertices relative to the slot's bone (no weights).
class VertexAttachment : public Attachment {
public:
    using Attachment::Attachment;
    std::vector<float>& getVertices() { return vertices; }
    size_t getWorldVerticesLength() const { return vertices.size(); }
    void computeWorldVertices(Slot& slot, size_t start, size_t count, float* out, size_t offset, size_t stride) const;
    void computeWorldVertices(Slot& slot, float* out) const {
        computeWorldVertices(slot, 0, vertices.size(), out, 0, 2);
    }

protected:
    std::vector<float> vertices;
};

class RegionAttachment : public Attachment, public HasRendererObject {
public:
    using Attachment::Attachment;
    AttachmentType getType() const override { return AttachmentType::Region; }
    // Corner offsets from the region's placement and size.
    void updateOffset();
    // Texture coordinates of the region; `rotate` when stored turned.
    void setUVs(float u, float v, float u2, float v2, bool rotate);
    // Four corners: bottom left, top left, top right, bottom right.
    void computeWorldVertices(Bone& bone, float* out, size_t offset, size_t stride) const;
    const float* getUVs() const { return uvs; }
    const float* getOffset() const { return offsetValues; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
    Color color;
    String path;

private:
    float uvs[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    float offsetValues[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

class MeshAttachment : public VertexAttachment, public HasRendererObject {
public:
    using VertexAttachment::VertexAttachment;
    AttachmentType getType() const override { return AttachmentType::Mesh; }
    // Texture coordinates from the region coordinates and the region.
    void updateUVs();
    std::vector<float>& getRegionUVs() { return regionUVs; }
    const std::vector<float>& getUVs() const { return uvs; }
    std::vector<unsigned short>& getTriangles() { return triangles; }

    float regionU = 0, regionV = 0, regionU2 = 1, regionV2 = 1;
    int regionDegrees = 0;
    float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
    Color color;
    String path;

private:
    std::vector<float> regionUVs, uvs;
    std::vector<unsigned short> triangles;
};

class BoundingBoxAttachment : public VertexAttachment {
public:
    using VertexAttachment::VertexAttachment;
    AttachmentType getType() const override { return AttachmentType::BoundingBox; }
};

class PathAttachment : public VertexAttachment {
public:
    using VertexAttachment::VertexAttachment;
    AttachmentType getType() const override { return AttachmentType::Path; }
    bool closed = false;
};

class PointAttachment : public Attachment {
public:
    using Attachment::Attachment;
    AttachmentType getType() const override { return AttachmentType::Point; }
    float x = 0, y = 0, rotation = 0;
};

class ClippingAttachment : public VertexAttachment {
public:
    using VertexAttachment::VertexAttachment;
    AttachmentType getType() const override { return AttachmentType::Clipping; }
    SlotData* endSlot = nullptr;
};

// Makes the attachments a reader finds; an attachment it cannot make
// (null) is left out of the skin.
class AttachmentLoader {
public:
    virtual ~AttachmentLoader() = default;
    virtual RegionAttachment* newRegionAttachment(Skin& skin, const String& name, const String& path) = 0;
    virtual MeshAttachment* newMeshAttachment(Skin& skin, const String& name, const String& path) = 0;
    virtual BoundingBoxAttachment* newBoundingBoxAttachment(Skin& skin, const String& name) = 0;
    virtual PathAttachment* newPathAttachment(Skin& skin, const String& name) = 0;
    virtual PointAttachment* newPointAttachment(Skin& skin, const String& name) = 0;
    virtual ClippingAttachment* newClippingAttachment(Skin& skin, const String& name) = 0;
    virtual void configureAttachment(Attachment* attachment) { (void)attachment; }
};

// ---- Atlases ----

class AtlasPage : public HasRendererObject {
public:
    String name;
    int width = 0, height = 0;
};

struct AtlasRegion {
    AtlasPage* page = nullptr;
    String name;
    int x = 0, y = 0, width = 0, height = 0;
    float u = 0, v = 0, u2 = 1, v2 = 1;
    bool rotate = false;
};

class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    virtual void load(AtlasPage& page, const String& path) = 0;
    virtual void unload(void* texture) = 0;
};

// A text atlas: "page <file>" starts a page (its file beside the atlas),
// "<name> <x> <y> <width> <height> [rotate]" adds a region to it; a region
// that does not lie inside its page is refused with a log line.
class Atlas {
public:
    static constexpr size_t kMaxRegions = 4096;
    // Side of the largest page; the bound of regions on a page whose
    // picture did not load.
    static constexpr int kMaxPageSide = 16384;
    Atlas(const String& path, TextureLoader* textureLoader);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    AtlasRegion* findRegion(const String& name);
    std::vector<std::unique_ptr<AtlasPage>>& getPages() { return pages; }
    std::vector<AtlasRegion>& getRegions() { return regions; }

private:
    TextureLoader* textureLoader;
    std::vector<std::unique_ptr<AtlasPage>> pages;
    std::vector<AtlasRegion> regions;
};

class AtlasAttachmentLoader : public AttachmentLoader {
public:
    explicit AtlasAttachmentLoader(Atlas* atlas) : atlas(atlas) {}
    RegionAttachment* newRegionAttachment(Skin& skin, const String& name, const String& path) override;
    MeshAttachment* newMeshAttachment(Skin& skin, const String& name, const String& path) override;
    BoundingBoxAttachment* newBoundingBoxAttachment(Skin& skin, const String& name) override;
    PathAttachment* newPathAttachment(Skin& skin, const String& name) override;
    PointAttachment* newPointAttachment(Skin& skin, const String& name) override;
    ClippingAttachment* newClippingAttachment(Skin& skin, const String& name) override;

private:
    Atlas* atlas;
};

// ---- Setup data ----

class BoneData {
public:
    int index = 0;
    String name;
    BoneData* parent = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

class SlotData {
public:
    int index = 0;
    String name;
    BoneData* boneData = nullptr;
    Color color;
    String attachmentName;
    BlendMode blendMode = BlendMode_Normal;
};

class Skin {
public:
    explicit Skin(const String& name) : name(name) {}
    const String& getName() const { return name; }
    // Takes ownership; replaces an attachment of the same slot and name.
    void setAttachment(size_t slotIndex, const String& name, Attachment* attachment);
    Attachment* getAttachment(size_t slotIndex, const String& name) const;
    // Puts this skin's attachments in place of the old skin's where the old
    // one's were showing.
    void attachAll(Skeleton& skeleton, const Skin& oldSkin) const;
    size_t size() const { return attachments.size(); }

private:
    String name;
    std::map<std::pair<size_t, std::string>, std::unique_ptr<Attachment>> attachments;
};

class EventData {
public:
    String name;
    int intValue = 0;
    float floatValue = 0;
    String stringValue;
};

class Event {
public:
    Event(float time, const EventData& data) : time(time), data(data) {}
    float getTime() const { return time; }
    const EventData& getData() const { return data; }
    int intValue = 0;
    float floatValue = 0;
    String stringValue;

private:
    float time;
    const EventData& data;
};

class Timeline {
public:
    virtual ~Timeline() = default;
    // Poses at `time`, blending towards the frame value by `alpha` (1 sets
    // it); events between `lastTime` and `time` are added to `events`.
    virtual void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events,
                       float alpha) = 0;
};

class Animation {
public:
    Animation(const String& name, float duration) : name(name), duration(duration) {}
    const String& getName() const { return name; }
    float getDuration() const { return duration; }
    void setDuration(float value) { duration = value; }
    void addTimeline(std::unique_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }
    // Loops wrap the times into the animation's length.
    void apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event*>* events,
               float alpha) const;

private:
    String name;
    float duration;
    std::vector<std::unique_ptr<Timeline>> timelines;
};

class SkeletonData {
public:
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;
    BoneData* findBone(const String& name) const;
    SlotData* findSlot(const String& name) const;
    Skin* findSkin(const String& name) const;
    Animation* findAnimation(const String& name) const;
    EventData* findEvent(const String& name) const;
    int findBoneIndex(const String& name) const;
    int findSlotIndex(const String& name) const;

    std::vector<std::unique_ptr<BoneData>> bones;
    std::vector<std::unique_ptr<SlotData>> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;
    float width = 0, height = 0;
};

// ---- Posed skeletons ----

class Bone {
public:
    Bone(BoneData& data, Skeleton& skeleton, Bone* parent) : data(data), skeleton(skeleton), parent(parent) {
        setToSetupPose();
    }
    // Y grows downwards in world space when set (for every skeleton).
    static void setYDown(bool value);
    static bool isYDown();
    void setToSetupPose();
    void updateWorldTransform();
    BoneData& getData() const { return data; }
    Bone* getParent() const { return parent; }
    bool isActive() const { return active; }
    void setActive(bool value) { active = value; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform: [a b worldX; c d worldY].
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

private:
    BoneData& data;
    Skeleton& skeleton;
    Bone* parent;
    bool active = true;
};

class Slot {
public:
    Slot(SlotData& data, Bone& bone) : data(data), bone(bone) {}
    void setToSetupPose(Skeleton& skeleton);
    SlotData& getData() const { return data; }
    Bone& getBone() const { return bone; }
    Attachment* getAttachment() const { return attachment; }
    void setAttachment(Attachment* value) { attachment = value; }
    Color& getColor() { return color; }

private:
    SlotData& data;
    Bone& bone;
    Color color;
    Attachment* attachment = nullptr;
};

class Skeleton {
public:
    explicit Skeleton(SkeletonData* data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;
    SkeletonData* getData() const { return data; }
    void update(float delta) { time += delta; }
    float getTime() const { return time; }
    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    Bone* findBone(const String& name) const;
    Slot* findSlot(const String& name) const;
    Bone* getRootBone() const { return bones.empty() ? nullptr : bones[0].get(); }
    // By name: false (skin unchanged) when the data has no such skin.
    bool setSkin(const String& name);
    void setSkin(Skin* newSkin);
    Skin* getSkin() const { return skin; }
    // The skin's attachment, else the default skin's; null when neither.
    Attachment* getAttachment(int slotIndex, const String& name) const;
    Attachment* getAttachment(const String& slotName, const String& name) const;
    // False when the slot or the attachment does not exist; an empty name
    // clears the slot.
    bool setAttachment(const String& slotName, const String& name);
    std::vector<std::unique_ptr<Bone>>& getBones() { return bones; }
    std::vector<std::unique_ptr<Slot>>& getSlots() { return slots; }
    std::vector<Slot*>& getDrawOrder() { return drawOrder; }
    Color& getColor() { return color; }

    float x = 0, y = 0, scaleX = 1, scaleY = 1;

private:
    SkeletonData* data;
    std::vector<std::unique_ptr<Bone>> bones;
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<Slot*> drawOrder;
    Skin* skin = nullptr;
    Color color;
    float time = 0;
};

// ---- Animation states ----

enum EventType { EventType_Start, EventType_Interrupt, EventType_End, EventType_Complete, EventType_Dispose,
                 EventType_Event };

class AnimationState;
class TrackEntry;
using AnimationStateListener = void (*)(AnimationState* state, EventType type, TrackEntry* entry, Event* event);

class AnimationStateData {
public:
    explicit AnimationStateData(SkeletonData* data) : skeletonData(data) {}
    SkeletonData* getSkeletonData() const { return skeletonData; }
    // Seconds of crossfade from one animation to another.
    void setMix(const String& from, const String& to, float duration);
    float getMix(const Animation* from, const Animation* to) const;
    float defaultMix = 0;

private:
    SkeletonData* skeletonData;
    std::map<std::pair<std::string, std::string>, float> mixes;
};

class TrackEntry : public HasRendererObject {
public:
    Animation* getAnimation() const { return animation; }
    bool getLoop() const { return loop; }
    float getTrackTime() const { return trackTime; }
    float getDelay() const { return delay; }
    void setListener(AnimationStateListener value) { listener = value; }
    AnimationStateListener getListener() const { return listener; }
    TrackEntry* getNext() const { return next; }
    TrackEntry* getMixingFrom() const { return mixingFrom; }

private:
    friend class AnimationState;
    int trackIndex = 0;
    Animation* animation = nullptr;
    bool loop = false;
    float delay = 0, trackTime = 0, trackLast = -1, animationLast = -1;
    float mixTime = 0, mixDuration = 0;
    bool started = false;
    TrackEntry* next = nullptr;
    TrackEntry* mixingFrom = nullptr;
    AnimationStateListener listener = nullptr;
};

class AnimationState {
public:
    explicit AnimationState(AnimationStateData* data) : data(data) {}
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    AnimationStateData* getData() const { return data; }
    // Null (nothing changes) for an unknown animation.
    TrackEntry* setAnimation(size_t track, const String& name, bool loop);
    TrackEntry* setAnimation(size_t track, Animation* animation, bool loop);
    TrackEntry* addAnimation(size_t track, const String& name, bool loop, float delay);
    TrackEntry* addAnimation(size_t track, Animation* animation, bool loop, float delay);
    TrackEntry* getCurrent(size_t track) const;
    void clearTracks();
    void clearTrack(size_t track);
    // Advances every track by `delta` seconds (times its time scale).
    void update(float delta);
    // Poses the skeleton; events and completions reach the listeners here.
    void apply(Skeleton& skeleton);
    void setListener(AnimationStateListener value) { listener = value; }
    float timeScale = 1;

private:
    void notify(TrackEntry* entry, EventType type, Event* event = nullptr);
    void dispose(TrackEntry* entry);
    TrackEntry* newEntry(size_t track, Animation* animation, bool loop);
    AnimationStateData* data;
    std::vector<TrackEntry*> tracks;
    AnimationStateListener listener = nullptr;
};

// ---- Clipping ----

class SkeletonClipping {
public:
    // Starts clipping by the attachment's polygon (world space, convex)
    // until the clip's end slot.
    size_t clipStart(Slot& slot, ClippingAttachment* clip);
    void clipEnd(Slot& slot);
    void clipEnd();
    bool isClipping() const { return clipAttachment != nullptr; }
    // Clips a triangle list (vertices and uvs with the same stride).
    void clipTriangles(const float* vertices, const unsigned short* triangles, size_t trianglesLength,
                       const float* uvs, size_t stride);
    std::vector<float>& getClippedVertices() { return clippedVertices; }
    std::vector<float>& getClippedUVs() { return clippedUVs; }
    std::vector<unsigned short>& getClippedTriangles() { return clippedTriangles; }

private:
    ClippingAttachment* clipAttachment = nullptr;
    std::vector<float> polygon; // world space
    std::vector<float> clippedVertices, clippedUVs;
    std::vector<unsigned short> clippedTriangles;
};

// ---- Readers ----

// Skeleton files: our JSON document, or the same document in the binary
// configuration form. The attachment loader or atlas makes attachments.
class SkeletonReader {
public:
    explicit SkeletonReader(AttachmentLoader* loader, bool ownsLoader = false);
    explicit SkeletonReader(Atlas* atlas);
    virtual ~SkeletonReader();
    SkeletonReader(const SkeletonReader&) = delete;
    SkeletonReader& operator=(const SkeletonReader&) = delete;
    void setScale(float value) { scale = value; }
    const String& getError() const { return error; }
    // Null (with getError) when the file cannot be read or is malformed.
    SkeletonData* readSkeletonDataFile(const String& path);
    SkeletonData* readSkeletonData(const Brask::Config& root);

protected:
    virtual Brask::Ptr<Brask::Config> parse(const char* bytes, int length) = 0;

private:
    bool readAttachment(const Brask::Config& node, Skin& skin, SkeletonData& data, int slotIndex,
                        const std::string& name);
    bool readAnimation(const Brask::Config& node, const std::string& name, SkeletonData& data);
    AttachmentLoader* loader;
    bool ownsLoader;
    float scale = 1;
    String error;
};

class SkeletonJson : public SkeletonReader {
public:
    using SkeletonReader::SkeletonReader;

protected:
    Brask::Ptr<Brask::Config> parse(const char* bytes, int length) override;
};

class SkeletonBinary : public SkeletonReader {
public:
    using SkeletonReader::SkeletonReader;

protected:
    Brask::Ptr<Brask::Config> parse(const char* bytes, int length) override;
};

} // namespace spine

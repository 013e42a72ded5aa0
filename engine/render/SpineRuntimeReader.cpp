// Reading skeleton files (JSON, or the same document in the binary
// configuration form) and atlases, the file extension, and the timelines
// the reader builds.
#include "SpineRuntime.h"

#include "BraskConfig.h"
#include "s3eDebug.h"
#include "s3eFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace spine {

// ---- File access ----

namespace {

// Turns skeleton documents and atlas text into the runtime's data. A reader loads bytes through
// the current SpineExtension, parses them into a Config tree and walks it in order of dependency:
// bones, slots, events, skins, then animations, so that names can be resolved against what was
// read before. Timelines keep the resulting bone and slot indexes and blend sampled keys into a
// skeleton. Attachments get their texture area from an Atlas and keep pointers to its regions, so
// the atlas must outlive them. A failed read returns null and leaves the reason in the reader's
// error.
SpineExtension* installedExtension = nullptr;

// 16 MiB; a larger file is refused before any buffer is allocated.
constexpr int kMaxFileBytes = 16 << 20;
constexpr size_t kMaxItems = 4096; // bones, slots, attachments, keys of one list
// Counts floats for vertex lists, so 65536 means at most 32768 points of x and y.
constexpr size_t kMaxVertices = 65536;

} // namespace

// Falls back to the built-in extension until another is installed; setInstance with null brings
// the fallback back.
SpineExtension* SpineExtension::getInstance() { return installedExtension ? installedExtension : getDefaultExtension(); }

// The pointer is merely stored: the caller keeps ownership and must keep the object alive while it
// is installed.
void SpineExtension::setInstance(SpineExtension* extension) { installedExtension = extension; }

SpineExtension* getDefaultExtension() {
    // Built on the first call and kept for the rest of the run, so the returned pointer is never
    // null.
    static DefaultSpineExtension extension;
    return &extension;
}

// Returns a new[] buffer that the caller releases with delete[], or null if the file cannot be
// opened or its size is out of range.
char* DefaultSpineExtension::_readFile(const String& path, int* length) {
    s3eFile* file = s3eFileOpen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    const int32 size = s3eFileGetSize(file);
    if (size < 0 || size > kMaxFileBytes) {
        s3eFileClose(file);
        return nullptr;
    }
    // One byte more than the file, for the terminator that lets the contents be used as a C string
    // too.
    char* bytes = new char[size_t(size) + 1];
    const uint32 read = s3eFileRead(bytes, 1, uint32(size), file);
    s3eFileClose(file);
    bytes[read] = 0;
    // Reports the bytes actually read, which may be fewer than the file size.
    if (length)
        *length = int(read);
    return bytes;
}

// ---- Timelines ----

namespace {

// Key frames of `values` floats each; the frame pair around a time and
// the fraction between them.
struct Keys {
    std::vector<float> times;
    // Laid out frame after frame: frame i starts at i * width, so the length is times.size() *
    // width.
    std::vector<float> values;
    size_t width = 1;

    // Index of the last frame at or before `time`, -1 before the first.
    long frameAt(float time) const {
        // A linear scan that relies on ascending times. Of several keys at the same time the last
        // one wins.
        long index = -1;
        for (size_t i = 0; i < times.size() && times[i] <= time; ++i)
            index = long(i);
        return index;
    }
    // Interpolated values at `time` into out[0..width).
    bool sample(float time, float* out) const {
        // Before the first key there is no value; the timelines then leave the pose alone.
        if (times.empty() || time < times[0])
            return false;
        const long i = frameAt(time);
        const size_t a = size_t(i);
        // At or after the last key its values are held.
        if (a + 1 >= times.size()) {
            std::copy_n(&values[a * width], width, out);
            return true;
        }
        const float span = times[a + 1] - times[a];
        // For keys at 1 and 3 and a time of 1.5 the fraction is 0.25, so values of 10 and 30 give
        // 15. The blend is plain linear: angles of 350 and 10 pass through 180 and do not take the
        // short way round.
        const float t = span > 0 ? (time - times[a]) / span : 0;
        for (size_t k = 0; k < width; ++k)
            out[k] = values[a * width + k] + (values[(a + 1) * width + k] - values[a * width + k]) * t;
        return true;
    }
};

// Turns one bone. A key angle is an offset from the setup rotation, not an absolute angle.
class RotateTimeline : public Timeline {
public:
    RotateTimeline(int bone, Keys keys) : bone(bone), keys(std::move(keys)) {}
    void apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha) override {
        float angle;
        if (!keys.sample(time, &angle))
            return;
        Bone& b = *skeleton.getBones()[size_t(bone)];
        const float target = b.getData().rotation + angle;
        // Moves from the current rotation towards the target by alpha: setup 30, key 20 and
        // current 10 give a target of 50, and alpha 0.5 ends at 30. Alpha 1 lands on the target.
        b.rotation += (target - b.rotation) * alpha;
    }
    int bone;
    Keys keys;
};

// Serves both translate and scale keys, since both hold an x and y pair.
class TranslateTimeline : public Timeline {
public:
    TranslateTimeline(int bone, Keys keys, bool scaling) : bone(bone), keys(std::move(keys)), scaling(scaling) {}
    void apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha) override {
        float v[2];
        if (!keys.sample(time, v))
            return;
        Bone& b = *skeleton.getBones()[size_t(bone)];
        if (scaling) {
            // Scale keys multiply the setup scale, so a setup of 2 and a key of 1.5 aim at 3,
            // while the translate keys below are added to the setup position.
            b.scaleX += (b.getData().scaleX * v[0] - b.scaleX) * alpha;
            b.scaleY += (b.getData().scaleY * v[1] - b.scaleY) * alpha;
        } else {
            b.x += (b.getData().x + v[0] - b.x) * alpha;
            b.y += (b.getData().y + v[1] - b.y) * alpha;
        }
    }
    int bone;
    Keys keys;
    bool scaling;
};

// Blends a slot's colour. Unlike the bone timelines its keys are absolute and do not build on the
// setup colour.
class ColorTimeline : public Timeline {
public:
    ColorTimeline(int slot, Keys keys) : slot(slot), keys(std::move(keys)) {}
    void apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha) override {
        float v[4];
        if (!keys.sample(time, v))
            return;
        Color& c = skeleton.getSlots()[size_t(slot)]->getColor();
        c.r += (v[0] - c.r) * alpha;
        c.g += (v[1] - c.g) * alpha;
        c.b += (v[2] - c.b) * alpha;
        c.a += (v[3] - c.a) * alpha;
    }
    int slot;
    Keys keys;
};

// Switches a slot's attachment at key times. Names are stored and looked up on apply, so the
// result follows the skeleton being posed.
class AttachmentTimeline : public Timeline {
public:
    AttachmentTimeline(int slot, std::vector<float> times, std::vector<String> names)
        : slot(slot), times(std::move(times)), names(std::move(names)) {}
    void apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha) override {
        // A switch cannot be blended, so during a fade it waits until the new animation weighs at
        // least half.
        if (alpha < 0.5f || times.empty() || time < times[0])
            return;
        size_t i = 0;
        while (i + 1 < times.size() && times[i + 1] <= time)
            ++i;
        Slot& s = *skeleton.getSlots()[size_t(slot)];
        // An empty name is a key of its own: it clears the slot.
        s.setAttachment(names[i].empty() ? nullptr : skeleton.getAttachment(slot, names[i]));
    }
    int slot;
    std::vector<float> times;
    std::vector<String> names;
};

// Collects the user events passed between two applies; it changes nothing on the skeleton and
// ignores alpha.
class EventTimeline : public Timeline {
public:
    void apply(Skeleton&, float lastTime, float time, std::vector<Event*>* fired, float) override {
        // A null list means the caller wants no events, as for an animation that is fading out.
        if (!fired)
            return;
        for (auto& event : events) {
            const float t = event->getTime();
            // Fired once as the time passes it; a loop's wrap fires the
            // events behind the last time and those up to the new one.
            const bool passed = lastTime <= time ? (t > lastTime && t <= time) || (lastTime < 0 && t == 0)
                                                 : t > lastTime || t <= time;
            if (passed)
                fired->push_back(event.get());
        }
    }
    // The timeline owns the events. The lists it fills hold borrowed pointers, which must not be
    // deleted or kept beyond the animation.
    std::vector<std::unique_ptr<Event>> events;
};

using Brask::Config;

// A key that is missing or is not a scalar gives the fallback.
float number(const Config& node, const char* key, float fallback) {
    return node.HasScalar(key) ? node[key].AsFloat() : fallback;
}

// A missing key and an empty text look the same to callers, who must test HasScalar where the
// difference matters.
std::string text(const Config& node, const char* key) {
    return node.HasScalar(key) ? std::string(node[key].AsString().c_str()) : std::string();
}

// "rrggbbaa" (or "rrggbb") to a colour.
Color colour(const std::string& hex) {
    Color c;
    // Any other length, including the empty text of a missing key, keeps the default colour.
    if (hex.size() != 6 && hex.size() != 8)
        return c;
    const unsigned long v = strtoul(hex.c_str(), nullptr, 16);
    // Six digits carry no alpha and are made opaque. With eight digits, "ff800040" reads as red 1,
    // green 128/255, blue 0 and alpha 64/255.
    if (hex.size() == 6)
        return Color(float((v >> 16) & 255) / 255, float((v >> 8) & 255) / 255, float(v & 255) / 255, 1);
    return Color(float((v >> 24) & 255) / 255, float((v >> 16) & 255) / 255, float((v >> 8) & 255) / 255,
                 float(v & 255) / 255);
}

// Replaces out with the list times factor. A missing list is valid and leaves out empty; false is
// returned only for a list longer than limit, and out is empty then too.
bool readFloats(const Config& node, const char* key, std::vector<float>& out, float factor, size_t limit) {
    out.clear();
    if (!node.HasSeq(key))
        return true;
    const auto& seq = node[key].AsSeq();
    if (seq.size() > limit)
        return false;
    for (const auto& item : seq)
        out.push_back(item->AsFloat() * factor);
    return true;
}

} // namespace

// ---- Readers ----

SkeletonReader::SkeletonReader(AttachmentLoader* attachmentLoader, bool owns)
    : loader(attachmentLoader), ownsLoader(owns) {}

// This reader makes its own loader and so deletes it, whereas the constructor above leaves
// ownership to its owns argument.
SkeletonReader::SkeletonReader(Atlas* atlas) : loader(new AtlasAttachmentLoader(atlas)), ownsLoader(true) {}

SkeletonReader::~SkeletonReader() {
    if (ownsLoader)
        delete loader;
}

// The step in which the JSON and binary readers differ; both hand the same kind of tree to
// readSkeletonData.
Brask::Ptr<Config> SkeletonJson::parse(const char* bytes, int length) {
    return Config::LoadFromJsonString(bytes, length);
}

Brask::Ptr<Config> SkeletonBinary::parse(const char* bytes, int length) {
    return Config::LoadFromBinaryString(Brask::String(bytes, length), Config::COMPRESSION_NONE);
}

// Returns data that the caller owns, or null with error set. Reading, parsing and walking the
// document are separate steps, each with its own failure.
SkeletonData* SkeletonReader::readSkeletonDataFile(const String& path) {
    int length = 0;
    char* bytes = SpineExtension::getInstance()->_readFile(path, &length);
    if (!bytes) {
        error = "cannot read " + path;
        return nullptr;
    }
    Brask::Ptr<Config> root = parse(bytes, length);
    delete[] bytes;
    // The top level must be a mapping, because the sections below are looked up by key.
    if (!root || !root->IsMap()) {
        error = "not a skeleton document: " + path;
        return nullptr;
    }
    return readSkeletonData(*root);
}

// Builds the data in a unique_ptr, so any early return frees what was read so far. Sections may be
// missing, except that at least one bone is required.
SkeletonData* SkeletonReader::readSkeletonData(const Config& root) {
    auto data = std::make_unique<SkeletonData>();
    error.clear();
    auto fail = [this](const std::string& why) {
        error = why;
        return nullptr;
    };
    if (root.HasMap("skeleton")) {
        // Lengths and positions are multiplied by scale throughout the reader; rotations and scale
        // factors are not.
        data->width = number(root["skeleton"], "width", 0) * scale;
        data->height = number(root["skeleton"], "height", 0) * scale;
    }
    if (root.HasSeq("bones")) {
        const auto& bones = root["bones"].AsSeq();
        if (bones.size() > kMaxItems)
            return fail("too many bones");
        for (const auto& node : bones) {
            auto bone = std::make_unique<BoneData>();
            // Taken before the push, so the index equals the bone's place in the list. Timelines
            // depend on that when they index the skeleton's bones.
            bone->index = int(data->bones.size());
            bone->name = text(*node, "name");
            const std::string parent = text(*node, "parent");
            if (!parent.empty()) {
                // Searches the bones read so far, so a parent has to be listed before its
                // children. That also rules out cycles and a bone being its own parent.
                bone->parent = data->findBone(parent);
                if (!bone->parent)
                    return fail("bone " + bone->name + " names an unknown parent");
            }
            bone->x = number(*node, "x", 0) * scale;
            bone->y = number(*node, "y", 0) * scale;
            bone->rotation = number(*node, "rotation", 0);
            bone->scaleX = number(*node, "scaleX", 1);
            bone->scaleY = number(*node, "scaleY", 1);
            bone->length = number(*node, "length", 0) * scale;
            data->bones.push_back(std::move(bone));
        }
    }
    if (data->bones.empty())
        return fail("a skeleton needs a bone");
    if (root.HasSeq("slots")) {
        const auto& slots = root["slots"].AsSeq();
        if (slots.size() > kMaxItems)
            return fail("too many slots");
        for (const auto& node : slots) {
            auto slot = std::make_unique<SlotData>();
            slot->index = int(data->slots.size());
            slot->name = text(*node, "name");
            slot->boneData = data->findBone(text(*node, "bone"));
            if (!slot->boneData)
                return fail("slot " + slot->name + " names an unknown bone");
            slot->color = colour(text(*node, "color"));
            // Kept as a name, since the skins that hold the attachments are read later.
            slot->attachmentName = text(*node, "attachment");
            const std::string blend = text(*node, "blend");
            // A missing or unknown blend name falls back to normal.
            slot->blendMode = blend == "additive" ? BlendMode_Additive
                              : blend == "multiply" ? BlendMode_Multiply
                              : blend == "screen" ? BlendMode_Screen
                                                  : BlendMode_Normal;
            data->slots.push_back(std::move(slot));
        }
    }
    if (root.HasMap("events")) {
        for (const auto& [name, node] : root["events"].AsMap()) {
            auto event = std::make_unique<EventData>();
            event->name = name.c_str();
            // These values are the defaults for animation keys that fire the event without values
            // of their own.
            event->intValue = node->HasScalar("int") ? (*node)["int"].AsInt() : 0;
            event->floatValue = number(*node, "float", 0);
            event->stringValue = text(*node, "string");
            data->events.push_back(std::move(event));
        }
    }
    if (root.HasSeq("skins")) {
        for (const auto& node : root["skins"].AsSeq()) {
            auto skin = std::make_unique<Skin>(text(*node, "name"));
            if (node->HasMap("attachments")) {
                for (const auto& [slotName, attachments] : (*node)["attachments"].AsMap()) {
                    const int slotIndex = data->findSlotIndex(slotName.c_str());
                    if (slotIndex < 0)
                        return fail(std::string("skin names an unknown slot ") + slotName.c_str());
                    // readAttachment sets its own error text, so a failure is passed on here
                    // without fail.
                    for (const auto& [attachmentName, attachment] : attachments->AsMap())
                        if (!readAttachment(*attachment, *skin, *data, slotIndex, attachmentName.c_str()))
                            return nullptr;
                }
            }
            // The pointer stays good after the move below, because moving a unique_ptr does not
            // move the skin itself.
            if (skin->getName() == "default")
                data->defaultSkin = skin.get();
            data->skins.push_back(std::move(skin));
        }
    }
    // Read last: animations refer to bones, slots and events by name.
    if (root.HasMap("animations"))
        for (const auto& [name, node] : root["animations"].AsMap())
            if (!readAnimation(*node, name.c_str(), *data))
                return nullptr;
    // Ownership passes to the caller.
    return data.release();
}

// Makes one attachment through the loader and stores it in the skin under its slot and name. False
// means bad data, with error set. A loader that returns null, for instance for a region missing
// from the atlas, is no failure: the attachment is left out and reading goes on.
bool SkeletonReader::readAttachment(const Config& node, Skin& skin, SkeletonData& data, int slotIndex,
                                    const std::string& name) {
    // The shortest form names nothing but the attachment: it is then a region whose atlas path is
    // its own name.
    const std::string type = node.HasScalar("type") ? text(node, "type") : "region";
    const std::string path = node.HasScalar("path") ? text(node, "path") : name;
    std::vector<float> vertices;
    if (!readFloats(node, "vertices", vertices, scale, kMaxVertices)) {
        error = "attachment " + name + " has too many vertices";
        return false;
    }
    // A trailing x without its y is dropped, so the code below can count on pairs.
    if (vertices.size() % 2)
        vertices.pop_back();
    Attachment* made = nullptr;
    if (type == "region") {
        RegionAttachment* region = loader ? loader->newRegionAttachment(skin, name, path) : nullptr;
        if (region) {
            region->path = path;
            region->x = number(node, "x", 0) * scale;
            region->y = number(node, "y", 0) * scale;
            region->rotation = number(node, "rotation", 0);
            region->scaleX = number(node, "scaleX", 1);
            region->scaleY = number(node, "scaleY", 1);
            // Without a size in the document the region's own size is used, and scaled as well: 64
            // pixels at scale 0.5 give 32.
            region->width = number(node, "width", region->regionOriginalWidth) * scale;
            region->height = number(node, "height", region->regionOriginalHeight) * scale;
            region->color = colour(text(node, "color"));
            // Comes after position, size, scale and rotation are set, as the offsets derive from
            // them.
            region->updateOffset();
        }
        made = region;
    } else if (type == "mesh") {
        MeshAttachment* mesh = loader ? loader->newMeshAttachment(skin, name, path) : nullptr;
        if (mesh) {
            mesh->path = path;
            mesh->getVertices() = vertices;
            std::vector<float> uvs, triangles;
            // Texture coordinates and indices are not lengths, hence the factor of 1 in place of
            // scale.
            readFloats(node, "uvs", uvs, 1, kMaxVertices);
            readFloats(node, "triangles", triangles, 1, kMaxVertices * 3);
            const size_t vertexCount = vertices.size() / 2;
            if (uvs.size() != vertices.size()) {
                // The mesh does not belong to the skin yet, so each error path has to delete it.
                delete mesh;
                error = "mesh " + name + " needs one uv pair per vertex";
                return false;
            }
            for (float t : triangles) {
                // Indices are checked against the vertex count before they are narrowed. With at
                // most 32768 vertices an accepted index fits an unsigned short.
                if (t < 0 || size_t(t) >= vertexCount) {
                    delete mesh;
                    error = "mesh " + name + " has a triangle index out of range";
                    return false;
                }
                mesh->getTriangles().push_back(static_cast<unsigned short>(t));
            }
            // Integer division drops an incomplete last triangle: 8 indices become 6.
            mesh->getTriangles().resize(mesh->getTriangles().size() / 3 * 3);
            mesh->getRegionUVs() = uvs;
            mesh->color = colour(text(node, "color"));
            // Needs the region corners from the loader and the UVs stored just above, so it runs
            // after both.
            mesh->updateUVs();
        }
        made = mesh;
    } else if (type == "boundingbox") {
        if (BoundingBoxAttachment* box = loader ? loader->newBoundingBoxAttachment(skin, name) : nullptr) {
            box->getVertices() = vertices;
            made = box;
        }
    } else if (type == "path") {
        if (PathAttachment* p = loader ? loader->newPathAttachment(skin, name) : nullptr) {
            p->getVertices() = vertices;
            // A path is open unless the document says otherwise.
            p->closed = node.HasScalar("closed") && node["closed"].AsBool();
            made = p;
        }
    } else if (type == "point") {
        if (PointAttachment* point = loader ? loader->newPointAttachment(skin, name) : nullptr) {
            point->x = number(node, "x", 0) * scale;
            point->y = number(node, "y", 0) * scale;
            point->rotation = number(node, "rotation", 0);
            made = point;
        }
    } else if (type == "clipping") {
        if (ClippingAttachment* clip = loader ? loader->newClippingAttachment(skin, name) : nullptr) {
            clip->getVertices() = vertices;
            // Slots are complete before the skins are read, so the end slot can be resolved
            // straight away.
            clip->endSlot = data.findSlot(text(node, "end"));
            made = clip;
        }
    } else {
        error = "attachment " + name + " has an unknown type " + type;
        return false;
    }
    // A made attachment implies a loader, so loader needs no further test here.
    if (made) {
        loader->configureAttachment(made);
        skin.setAttachment(size_t(slotIndex), name, made);
    }
    return true;
}

// Builds one animation and adds it to data only once all its timelines were read; on failure the
// half-built animation is freed and error says why.
bool SkeletonReader::readAnimation(const Config& node, const std::string& name, SkeletonData& data) {
    auto animation = std::make_unique<Animation>(name, 0.0f);
    float duration = 0;
    // Key lists: each key a mapping with "time" and the named values.
    auto readKeys = [&](const Config& list, std::initializer_list<const char*> fields,
                        std::initializer_list<float> defaults, float factor, Keys& keys) {
        // One value per field and key; Keys::sample uses the width to find a frame.
        keys.width = fields.size();
        const auto& seq = list.AsSeq();
        if (seq.size() > kMaxItems)
            return false;
        for (const auto& key : seq) {
            const float time = number(*key, "time", 0);
            // Times may repeat but not go back, because frameAt stops at the first key later than
            // the time asked for.
            if (!keys.times.empty() && time < keys.times.back())
                return false;
            keys.times.push_back(time);
            duration = std::max(duration, time);
            // Walks the defaults in step with the fields, so both lists must be equally long.
            auto d = defaults.begin();
            for (const char* field : fields)
                keys.values.push_back(number(*key, field, *d++) * factor);
        }
        // An empty list counts as a bad timeline, so a bone timeline has at least one key.
        return !keys.times.empty();
    };
    if (node.HasMap("bones")) {
        for (const auto& [boneName, timelines] : node["bones"].AsMap()) {
            const int bone = data.findBoneIndex(boneName.c_str());
            if (bone < 0) {
                error = "animation " + name + " names an unknown bone";
                return false;
            }
            for (const auto& [kind, list] : timelines->AsMap()) {
                Keys keys;
                const std::string k = kind.c_str();
                // Stays true for a list of an unknown kind, which is therefore skipped without an
                // error.
                bool ok = list->IsSeq();
                if (ok && k == "rotate") {
                    ok = readKeys(*list, {"angle"}, {0}, 1, keys);
                    if (ok)
                        animation->addTimeline(std::make_unique<RotateTimeline>(bone, std::move(keys)));
                } else if (ok && (k == "translate" || k == "scale")) {
                    const bool scaling = k == "scale";
                    // A missing component means no change: 1 for scale, 0 for translate.
                    // Translations are lengths and take the reader's scale; scale factors do not.
                    ok = readKeys(*list, {"x", "y"}, {scaling ? 1.0f : 0.0f, scaling ? 1.0f : 0.0f},
                                  scaling ? 1 : scale, keys);
                    if (ok)
                        animation->addTimeline(std::make_unique<TranslateTimeline>(bone, std::move(keys), scaling));
                }
                if (!ok) {
                    error = "animation " + name + " has a bad " + k + " timeline";
                    return false;
                }
            }
        }
    }
    if (node.HasMap("slots")) {
        for (const auto& [slotName, timelines] : node["slots"].AsMap()) {
            const int slot = data.findSlotIndex(slotName.c_str());
            if (slot < 0) {
                error = "animation " + name + " names an unknown slot";
                return false;
            }
            if (timelines->HasSeq("color")) {
                Keys keys;
                // Red, green, blue and alpha, in the order ColorTimeline reads them back.
                keys.width = 4;
                for (const auto& key : (*timelines)["color"].AsSeq()) {
                    const float time = number(*key, "time", 0);
                    keys.times.push_back(time);
                    duration = std::max(duration, time);
                    const Color c = colour(text(*key, "color"));
                    keys.values.insert(keys.values.end(), {c.r, c.g, c.b, c.a});
                }
                animation->addTimeline(std::make_unique<ColorTimeline>(slot, std::move(keys)));
            }
            if (timelines->HasSeq("attachment")) {
                std::vector<float> times;
                std::vector<String> names;
                for (const auto& key : (*timelines)["attachment"].AsSeq()) {
                    times.push_back(number(*key, "time", 0));
                    duration = std::max(duration, times.back());
                    // A key without a name yields an empty one, which clears the slot at that
                    // time.
                    names.push_back(text(*key, "name"));
                }
                animation->addTimeline(std::make_unique<AttachmentTimeline>(slot, std::move(times), std::move(names)));
            }
        }
    }
    if (node.HasSeq("events")) {
        auto timeline = std::make_unique<EventTimeline>();
        for (const auto& key : node["events"].AsSeq()) {
            const EventData* eventData = data.findEvent(text(*key, "name"));
            if (!eventData) {
                error = "animation " + name + " fires an unknown event";
                return false;
            }
            auto event = std::make_unique<Event>(number(*key, "time", 0), *eventData);
            // A value on the key overrides the event's default. HasScalar is asked so that an
            // explicit 0 or empty string still counts as given.
            event->intValue = key->HasScalar("int") ? (*key)["int"].AsInt() : eventData->intValue;
            event->floatValue = number(*key, "float", eventData->floatValue);
            event->stringValue = key->HasScalar("string") ? String(text(*key, "string")) : eventData->stringValue;
            duration = std::max(duration, event->getTime());
            timeline->events.push_back(std::move(event));
        }
        animation->addTimeline(std::move(timeline));
    }
    // The document can lengthen an animation beyond its last key but not cut it short: with the
    // last key at 1.5, a "duration" of 2 gives 2 and one of 1 gives 1.5.
    animation->setDuration(std::max(duration, number(node, "duration", duration)));
    data.animations.push_back(std::move(animation));
    return true;
}

// ---- Atlases ----

namespace {

// A region lies inside its page: no negative corner or size, and its far
// edges (computed wide) within the page. A page whose picture is not
// loaded has no size yet; its regions are held to the largest page.
bool regionFitsPage(const AtlasRegion& region, int spanX, int spanY) {
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0)
        return false;
    const long long pageWidth = region.page->width > 0 ? region.page->width : Atlas::kMaxPageSide;
    const long long pageHeight = region.page->height > 0 ? region.page->height : Atlas::kMaxPageSide;
    // The spans are the sides as they lie on the page, swapped for a rotated region. Touching the
    // far edge is allowed: x 100 with span 28 fits a page 128 wide.
    return (long long)region.x + spanX <= pageWidth && (long long)region.y + spanY <= pageHeight;
}

} // namespace

// Reads a line-based text: "page file" opens a page, and a line of name, x, y, width, height and
// an optional "rotate" adds a region to the page opened last. Lines that do not parse are skipped.
// If the file cannot be read the atlas stays empty.
Atlas::Atlas(const String& path, TextureLoader* loader) : textureLoader(loader) {
    int length = 0;
    char* bytes = SpineExtension::getInstance()->_readFile(path, &length);
    if (!bytes)
        return;
    // Page files are named relative to the atlas: "ui/hero.atlas" gives "ui/", and a path without
    // a slash gives an empty folder.
    const std::string folder = path.find('/') != std::string::npos ? path.substr(0, path.rfind('/') + 1) : "";
    std::istringstream in(std::string(bytes, size_t(length)));
    delete[] bytes;
    std::string line;
    while (std::getline(in, line) && regions.size() < kMaxRegions) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        if (first == "page") {
            std::string file;
            words >> file;
            // Page names that are absent, contain ".." or start with a slash are skipped, so no
            // picture is asked for under them.
            if (file.empty() || file.find("..") != std::string::npos || file[0] == '/')
                continue;
            auto page = std::make_unique<AtlasPage>();
            page->name = file;
            // Loaded before the page's regions are read, because their checks and texture
            // coordinates use the page size.
            if (textureLoader)
                textureLoader->load(*page, folder + file);
            // Pages are held by pointer, so region.page stays valid while the list grows.
            pages.push_back(std::move(page));
            continue;
        }
        AtlasRegion region;
        std::string rotate;
        if (pages.empty() || !(words >> region.x >> region.y >> region.width >> region.height))
            continue;
        words >> rotate;
        region.page = pages.back().get();
        region.name = first;
        region.rotate = rotate == "rotate";
        // A page without a size counts as 1 here, which avoids a division by zero; the coordinates
        // then come out in pixels.
        const float w = float(std::max(1, region.page->width)), h = float(std::max(1, region.page->height));
        // A rotated region lies on its side: one of 30 by 50 covers 50 by 30 on the page. At x 10
        // on a page 100 wide, u is 0.1 and u2 is 0.6.
        const int spanX = region.rotate ? region.height : region.width;
        const int spanY = region.rotate ? region.width : region.height;
        if (!regionFitsPage(region, spanX, spanY)) {
            IwTraceChannel("RESOURCES", "atlas %s: region %s outside its page %s refused", path.c_str(),
                           first.c_str(), region.page->name.c_str());
            continue;
        }
        region.u = float(region.x) / w;
        region.v = float(region.y) / h;
        region.u2 = float(region.x + spanX) / w;
        region.v2 = float(region.y + spanY) / h;
        regions.push_back(region);
    }
}

// Unloads the textures of pages that got a renderer object. The texture loader is used here but
// not deleted, so it must outlive the atlas.
Atlas::~Atlas() {
    for (auto& page : pages)
        if (textureLoader && page->getRendererObject())
            textureLoader->unload(page->getRendererObject());
}

// Returns a pointer into the region list, or null if the name is unknown. Of regions with the same
// name the first in the file is found.
AtlasRegion* Atlas::findRegion(const String& name) {
    for (auto& region : regions)
        if (region.name == name)
            return &region;
    return nullptr;
}

// Returns null without an atlas or a matching region, which makes the reader leave the attachment
// out. The lookup goes by path, so several attachments can share one region.
RegionAttachment* AtlasAttachmentLoader::newRegionAttachment(Skin&, const String& name, const String& path) {
    AtlasRegion* region = atlas ? atlas->findRegion(path) : nullptr;
    if (!region)
        return nullptr;
    auto* attachment = new RegionAttachment(name);
    // A pointer to the atlas's own region, not a copy.
    attachment->setRendererObject(region);
    attachment->setUVs(region->u, region->v, region->u2, region->v2, region->rotate);
    // The original size equals the packed size, as atlas lines carry no separate untrimmed size.
    // The reader uses it when the document gives none.
    attachment->regionWidth = attachment->regionOriginalWidth = float(region->width);
    attachment->regionHeight = attachment->regionOriginalHeight = float(region->height);
    return attachment;
}

MeshAttachment* AtlasAttachmentLoader::newMeshAttachment(Skin&, const String& name, const String& path) {
    AtlasRegion* region = atlas ? atlas->findRegion(path) : nullptr;
    if (!region)
        return nullptr;
    auto* attachment = new MeshAttachment(name);
    attachment->setRendererObject(region);
    // A mesh keeps the region's corners, because its own UVs are relative to the region and are
    // mapped into it by updateUVs once the reader has set them.
    attachment->regionU = region->u;
    attachment->regionV = region->v;
    attachment->regionU2 = region->u2;
    attachment->regionV2 = region->v2;
    attachment->regionDegrees = region->rotate ? 90 : 0;
    attachment->regionWidth = attachment->regionOriginalWidth = float(region->width);
    attachment->regionHeight = attachment->regionOriginalHeight = float(region->height);
    return attachment;
}

// This and the three loaders below draw no texture, so they need no atlas region and do not return
// null.
BoundingBoxAttachment* AtlasAttachmentLoader::newBoundingBoxAttachment(Skin&, const String& name) {
    return new BoundingBoxAttachment(name);
}
PathAttachment* AtlasAttachmentLoader::newPathAttachment(Skin&, const String& name) { return new PathAttachment(name); }
PointAttachment* AtlasAttachmentLoader::newPointAttachment(Skin&, const String& name) {
    return new PointAttachment(name);
}
ClippingAttachment* AtlasAttachmentLoader::newClippingAttachment(Skin&, const String& name) {
    return new ClippingAttachment(name);
}

} // namespace spine

// The skeletal runtime's readers: the first byte chooses what the rest is
// (0 a JSON skeleton, 1 the same document in the binary configuration
// form, 2 an atlas text). What reads is posed, animated on two tracks and
// its meshes are clipped, as the skeleton component draws them.
#include "FuzzSupport.h"

#include "SpineRuntime.h"

#include <memory>

namespace {

// Feeds skeleton documents and atlas texts to the runtime's readers through files on the ram
// drive, then runs whatever was read through a short simulated playback. ReadSkeleton owns the
// data and passes it to Animate, which advances the animations, updates the bones and calls
// DrawFrame for each frame. DrawFrame computes vertices and clips them without drawing. JSON and
// binary skeletons get their attachments from the Attachments loader, while the atlas case
// resolves them from the parsed atlas and uses this fixed skeleton, so there only the atlas text
// varies.
const char* const kSkeleton = R"({
  "skeleton": {"width": 300, "height": 200},
  "bones": [{"name": "root"}, {"name": "wing", "parent": "root", "x": 10, "y": 20, "rotation": 15}],
  "slots": [
    {"name": "clip", "bone": "root", "attachment": "clip"},
    {"name": "body", "bone": "wing", "attachment": "body", "color": "ffffffff", "blend": "additive"}
  ],
  "skins": [{"name": "default", "attachments": {
    "clip": {"clip": {"type": "clipping", "end": "body", "vertices": [0, 0, 50, 0, 50, 50]}},
    "body": {
      "body": {"type": "region", "path": "bird/body", "width": 64, "height": 32},
      "hull": {"type": "mesh", "path": "bird/body", "vertices": [0, 0, 10, 0, 10, 10, 0, 10],
               "uvs": [0, 0, 1, 0, 1, 1, 0, 1], "triangles": [0, 1, 2, 0, 2, 3]},
      "hit":  {"type": "boundingbox", "vertices": [-5, -5, 5, -5, 5, 5, -5, 5]},
      "tip":  {"type": "point", "x": 5, "y": 0, "rotation": 0},
      "line": {"type": "path", "closed": false, "vertices": [0, 0, 10, 10]}
    }
  }}],
  "events": {"step": {"int": 1, "float": 0.5, "string": "left"}},
  "animations": {
    "fly": {
      "duration": 1.0,
      "bones": {"wing": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 40}],
                         "translate": [{"time": 0, "x": 0, "y": 0}], "scale": [{"time": 0, "x": 1, "y": 1}]}},
      "slots": {"body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}],
                         "attachment": [{"time": 0.5, "name": "hull"}]}},
      "events": [{"time": 0.25, "name": "step", "int": 2}]
    },
    "rest": {"duration": 0.5}
  }
})";

// Both regions fit the 64 x 32 page: the wing starts at x 32 and ends at 48. The name bird/body
// matches the path used by the region and mesh in kSkeleton, so those can be found in this atlas.
const char* const kAtlas = "page bird.png\nbird/body 0 0 32 16\nbird/wing 32 0 16 16 rotate\n";

// Pages are 64 x 32 pictures; nothing is loaded.
class PageSizes : public spine::TextureLoader {
public:
    // The bounds check on atlas regions in LLVMFuzzerTestOneInput repeats 64 and 32, so the sizes
    // must change together.
    void load(spine::AtlasPage& page, const spine::String&) override {
        page.width = 64;
        page.height = 32;
    }
    void unload(void*) override {}
};

// Makes every kind of attachment, with a 64 x 32 region.
class Attachments : public spine::AttachmentLoader {
public:
    // The new object is kept nowhere here, so it belongs to the caller, as with the other methods
    // of this loader.
    spine::RegionAttachment* newRegionAttachment(spine::Skin&, const spine::String& name,
                                                 const spine::String&) override {
        auto* region = new spine::RegionAttachment(name);
        region->setUVs(0, 0, 1, 1, false);
        // Equal packed and original sizes mean that no trimmed border has to be added back when
        // the corners are placed.
        region->regionWidth = region->regionOriginalWidth = 64;
        region->regionHeight = region->regionOriginalHeight = 32;
        return region;
    }
    spine::MeshAttachment* newMeshAttachment(spine::Skin&, const spine::String& name, const spine::String&) override {
        return new spine::MeshAttachment(name);
    }
    spine::BoundingBoxAttachment* newBoundingBoxAttachment(spine::Skin&, const spine::String& name) override {
        return new spine::BoundingBoxAttachment(name);
    }
    spine::PathAttachment* newPathAttachment(spine::Skin&, const spine::String& name) override {
        return new spine::PathAttachment(name);
    }
    spine::PointAttachment* newPointAttachment(spine::Skin&, const spine::String& name) override {
        return new spine::PointAttachment(name);
    }
    spine::ClippingAttachment* newClippingAttachment(spine::Skin&, const spine::String& name) override {
        return new spine::ClippingAttachment(name);
    }
};

// Two triangles over four corners, sharing the edge between corners 0 and 2.
const unsigned short kQuad[6] = {0, 1, 2, 2, 3, 0};

// One frame of drawing without a renderer: world vertices of every visible
// region and mesh, clipped while a clipping attachment is open.
void DrawFrame(spine::Skeleton& skeleton, spine::SkeletonClipping& clipping) {
    std::vector<float> vertices;
    // Draw order matters because a clip opened by one slot covers the slots after it until its end
    // slot. In kSkeleton the clip slot opens it and body, its end slot, is clipped before closing
    // it.
    for (spine::Slot* slot : skeleton.getDrawOrder()) {
        spine::Attachment* attachment = slot->getAttachment();
        if (!attachment || !slot->getBone().isActive()) {
            // A slot that shows nothing can still be the end slot of the open clip; without this
            // call the clip would run on over later slots.
            clipping.clipEnd(*slot);
            continue;
        }
        const float* uvs = nullptr;
        const unsigned short* triangles = nullptr;
        size_t triangleCount = 0;
        switch (attachment->getType()) {
        case spine::AttachmentType::Region: {
            auto* region = static_cast<spine::RegionAttachment*>(attachment);
            // Four corners of x and y make 8 floats, written from offset 0 with a stride of 2.
            vertices.assign(8, 0.0f);
            region->computeWorldVertices(slot->getBone(), vertices.data(), 0, 2);
            uvs = region->getUVs();
            triangles = kQuad;
            triangleCount = 6;
            break;
        }
        case spine::AttachmentType::Mesh: {
            auto* mesh = static_cast<spine::MeshAttachment*>(attachment);
            // The length counts floats, not points: the four-point hull in kSkeleton needs 8.
            vertices.assign(mesh->getWorldVerticesLength(), 0.0f);
            mesh->computeWorldVertices(*slot, vertices.data());
            uvs = mesh->getUVs().data();
            triangles = mesh->getTriangles().data();
            // Despite its name triangleCount holds the number of indices, so the hull's two
            // triangles give 6, as does the quad above.
            triangleCount = mesh->getTriangles().size();
            break;
        }
        case spine::AttachmentType::Clipping:
            clipping.clipStart(*slot, static_cast<spine::ClippingAttachment*>(attachment));
            // Goes on to the next slot, so the clip just opened is not offered to clipEnd for its
            // own slot.
            continue;
        // Bounding boxes, paths and points have no triangles, but their slot may still end a clip.
        default:
            clipping.clipEnd(*slot);
            continue;
        }
        if (clipping.isClipping() && triangleCount > 0)
            clipping.clipTriangles(vertices.data(), triangles, triangleCount, uvs, 2);
        clipping.clipEnd(*slot);
    }
    // Closes a clip whose end slot never came up in the draw order. The clipping object is shared
    // by all frames, so an open clip would otherwise leak into the next one.
    clipping.clipEnd();
}

// Poses the skeleton and plays its first animations on two tracks.
void Animate(spine::SkeletonData& data) {
    // The skeleton and the animation state refer to data without owning it, so data must outlive
    // this call.
    spine::Skeleton skeleton(&data);
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    spine::AnimationStateData mixes(&data);
    spine::AnimationState state(&mixes);
    // Tracks alternate: animation 0 is set on track 0 and queued on track 1, animation 1 is set on
    // track 1 and queued on track 0. Setting replaces what the track held, and only animation 0
    // loops.
    for (size_t i = 0; i < data.animations.size() && i < 4; ++i) {
        state.setAnimation(i % 2, data.animations[i].get(), i == 0);
        state.addAnimation(1 - i % 2, data.animations[i].get(), false, 0.1f);
    }
    spine::SkeletonClipping clipping;
    // Twelve steps of 0.1 s make 1.2 s, enough to pass the 0.1 s queue delay and the 1.0 s length
    // of the seed's longest animation.
    for (int frame = 0; frame < 12; ++frame) {
        state.update(0.1f);
        // Apply writes local bone values, and updateWorldTransform turns them into the world
        // values DrawFrame reads, so this order must hold.
        state.apply(skeleton);
        skeleton.update(0.1f);
        skeleton.updateWorldTransform();
        DrawFrame(skeleton, clipping);
    }
}

void ReadSkeleton(spine::SkeletonReader& reader, const std::string& path) {
    // The reader returns an owned pointer, null when the file is refused. The data is freed before
    // returning, while the caller's loader or atlas still exists.
    std::unique_ptr<spine::SkeletonData> data(reader.readSkeletonDataFile(path));
    if (data)
        Animate(*data);
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    // The selector is built as a one-character string because a "\0" literal would count as empty
    // text.
    fuzz::WriteSeed(folder, "json", std::string(1, '\0') + kSkeleton);
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(kSkeleton);
    fuzz::Check(tree.get() != nullptr, "the seed skeleton does not load");
    fuzz::WriteSeed(folder, "binary", std::string(1, '\1') + fuzz::BinaryOf(*tree));
    fuzz::WriteSeed(folder, "atlas", std::string(1, '\2') + kAtlas);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 18))
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::filesystem::path ram = fuzz::Drives() / "ram";
    // There is no remainder here: first bytes above 2 do nothing.
    switch (data[0]) {
    case 0:
    case 1: {
        fuzz::WriteSeed(ram, "skeleton", rest);
        Attachments attachments;
        if (data[0] == 0) {
            spine::SkeletonJson reader(&attachments);
            ReadSkeleton(reader, "ram://skeleton");
        } else {
            spine::SkeletonBinary reader(&attachments);
            ReadSkeleton(reader, "ram://skeleton");
        }
        break;
    }
    case 2: {
        fuzz::WriteSeed(ram, "skeleton.atlas", rest);
        fuzz::WriteSeed(ram, "skeleton", kSkeleton);
        // Declared before the atlas so that it is destroyed after it, as the atlas keeps using its
        // texture loader.
        PageSizes pages;
        spine::Atlas atlas("ram://skeleton.atlas", &pages);
        for (const spine::AtlasRegion& region : atlas.getRegions()) {
            // A rotated region lies on its side, so width and height swap on the page. At x 40, a
            // 10 x 30 region ends at 50 upright but at 70 rotated, beyond the page. Adding in long
            // long keeps huge coordinates from wrapping past the check.
            const bool rotated = region.rotate;
            const long long right = (long long)region.x + (rotated ? region.height : region.width);
            const long long bottom = (long long)region.y + (rotated ? region.width : region.height);
            fuzz::Check(region.x >= 0 && region.y >= 0 && right <= 64 && bottom <= 32,
                        "an atlas region lies outside its page");
        }
        spine::SkeletonJson reader(&atlas);
        ReadSkeleton(reader, "ram://skeleton");
        break;
    }
    default:
        break;
    }
    return 0;
}

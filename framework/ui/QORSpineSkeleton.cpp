/*
 * Holds one posed skeleton and draws it slot by slot. The init functions install the runtime's
 * file access, fetch skeleton data from the resource manager or take the caller's, and build the
 * skeleton on it; without data the component has no skeleton, and its pose and drawing methods do
 * nothing. DrawContent computes vertices into buffers shared by all skeletons, clips them where a
 * clip region is active and hands them to the renderer. Components that replace a slot draw at
 * that slot's turn, and DrawChildren leaves them out.
 */
#include "QORSpineSkeleton.h"

#include "BraskRenderer.h"
#include "BraskResTexture.h"
#include "BraskResSpineSkeletonData.h"
#include "BraskResourceManager.h"
#include "QORSpineLoaders.h"

#include <algorithm>
#include <cfloat>

namespace QOR {

const char* const SpineSkeleton::CLASS_NAME = "SpineSkeleton";

namespace {

// Shared by every skeleton: grown for the largest attachment, never shrunk.
std::vector<float> scratchVertices;
// Both buffers may be longer than the current attachment needs and hold leftovers past its end, so
// the counts kept in DrawContent decide, not size().
std::vector<CIwFVec2> scratchUVs;
const unsigned short kQuadTriangles[6] = {0, 1, 2, 2, 3, 0};

// Must run before skeleton or atlas files are read, since the runtime reads them through this
// extension. Repeated calls set the same static object again.
void installExtension() {
    static SpineExtension extension;
    spine::SpineExtension::setInstance(&extension);
    spine::Bone::setYDown(true);
}

} // namespace

// ---- Creation ----

Brask::Ptr<SpineSkeleton> SpineSkeleton::CreateWithData(spine::SkeletonData* data, bool ownsData) {
    Brask::Ptr<SpineSkeleton> component(new SpineSkeleton());
    // When ownsData is true the component deletes the data in its destructor; otherwise the caller
    // keeps it alive longer than the component.
    component->InitWithData(data, ownsData);
    return component;
}

Brask::Ptr<SpineSkeleton> SpineSkeleton::CreateWithFile(const char* file, float scale) {
    return CreateWithFile(file, SpineAttachmentLoader::Shared(""), scale);
}

Brask::Ptr<SpineSkeleton> SpineSkeleton::CreateWithFile(const char* file, spine::AttachmentLoader* loader,
                                                        float scale) {
    Brask::Ptr<SpineSkeleton> component(new SpineSkeleton());
    component->InitWithFile(file, loader, scale);
    return component;
}

Brask::Ptr<SpineSkeleton> SpineSkeleton::CreateWithFile(const char* file, spine::Atlas* atlas, float scale) {
    Brask::Ptr<SpineSkeleton> component(new SpineSkeleton());
    component->InitWithFile(file, atlas, scale);
    return component;
}

Brask::Ptr<SpineSkeleton> SpineSkeleton::CreateWithFile(const char* file, const char* atlasFile, float scale) {
    Brask::Ptr<SpineSkeleton> component(new SpineSkeleton());
    component->InitWithFileAndAtlas(file, atlasFile, scale);
    return component;
}

void SpineSkeleton::InitWithFileAndAtlas(const char* file, const char* atlasFile, float scale) {
    installExtension();
    // The cached skeleton data points into the atlas, so the atlas of a
    // file lives as long as the process rather than as one component.
    static SpineTextureLoader textureLoader;
    // Declared after the texture loader the atlases point to, so at exit the atlases are destroyed
    // first. The key is the exact path text.
    static std::map<std::string, std::unique_ptr<spine::Atlas>> atlases;
    std::unique_ptr<spine::Atlas>& shared = atlases[atlasFile ? atlasFile : ""];
    if (!shared)
        shared = std::make_unique<spine::Atlas>(atlasFile ? atlasFile : "", &textureLoader);
    InitWithFile(file, shared.get(), scale);
}

void SpineSkeleton::InitWithData(spine::SkeletonData* data, bool owns) {
    installExtension();
    ownsData = owns && data;
    ownedData = ownsData ? data : nullptr;
    if (!data)
        return;
    skeleton = std::make_unique<spine::Skeleton>(data);
    rootBone = skeleton->getRootBone();
}

// Attachments made by the loader must carry a Brask::Texture as renderer object, because TextureOf
// casts to that type when atlasRegions is off.
void SpineSkeleton::InitWithFile(const char* file, spine::AttachmentLoader* loader, float scale) {
    installExtension();
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::ResSpineSkeletonData* res = resources && file ? resources->GetSpineSkeletonData(file, loader, scale)
                                                         : nullptr;
    dataResource = res;
    InitWithData(res ? res->GetSkeletonData() : nullptr, false);
}

void SpineSkeleton::InitWithFile(const char* file, spine::Atlas* atlasValue, float scale) {
    installExtension();
    // Tells TextureOf that renderer objects are atlas regions here, whose page holds the texture
    // resource.
    atlasRegions = true;
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::ResSpineSkeletonData* res = resources && file ? resources->GetSpineSkeletonData(file, atlasValue, scale)
                                                         : nullptr;
    dataResource = res;
    InitWithData(res ? res->GetSkeletonData() : nullptr, false);
}

SpineSkeleton::~SpineSkeleton() {
    // The skeleton goes first, because it points into the data deleted next.
    skeleton.reset();
    if (ownsData)
        delete ownedData;
    clipping.clipEnd();
    replacementSet.clear();
    slotReplacements.clear();
}

bool SpineSkeleton::Is(const char* className) const {
    return className == CLASS_NAME || UIComponent::Is(className);
}

// ---- Pose ----

bool SpineSkeleton::Update(float elapsed) {
    // Only the skeleton's clock moves here: 20 ms at time scale 2 adds 0.04 seconds. Bones stay as
    // they are.
    if (skeleton)
        skeleton->update(timeScale * elapsed / 1000.0f);
    return true;
}

void SpineSkeleton::UpdateWorldTransform() {
    // Run this after changing bones: drawing and GetBoundingBox use the stored world values and do
    // not refresh them.
    if (skeleton)
        skeleton->updateWorldTransform();
}

void SpineSkeleton::SetToSetupPose() {
    if (skeleton)
        skeleton->setToSetupPose();
}

void SpineSkeleton::SetBonesToSetupPose() {
    if (skeleton)
        skeleton->setBonesToSetupPose();
}

void SpineSkeleton::SetSlotsToSetupPose() {
    if (skeleton)
        skeleton->setSlotsToSetupPose();
}

spine::Bone* SpineSkeleton::FindBone(const char* name) const {
    return skeleton && name ? skeleton->findBone(name) : nullptr;
}

spine::Slot* SpineSkeleton::FindSlot(const char* name) const {
    return skeleton && name ? skeleton->findSlot(name) : nullptr;
}

std::vector<spine::Bone*> SpineSkeleton::FindBonesWithRegExp(const char* pattern) const {
    std::vector<spine::Bone*> found;
    if (!skeleton || !pattern)
        return found;
    for (auto& bone : skeleton->getBones())
        if (Brask::String(bone->getData().name.c_str()).REMatch(pattern))
            found.push_back(bone.get());
    return found;
}

void SpineSkeleton::SetSkin(const char* name) {
    if (!skeleton || !name)
        return;
    skeleton->setSkin(name);
    // Makes the slots take their attachments from the new skin. It also drops attachments and slot
    // colours set by hand, so set those after the skin.
    skeleton->setSlotsToSetupPose();
}

spine::Attachment* SpineSkeleton::GetAttachment(const char* slot, const char* name) const {
    return skeleton && slot && name ? skeleton->getAttachment(slot, name) : nullptr;
}

bool SpineSkeleton::SetAttachment(const char* slot, const char* name) {
    return skeleton && slot && skeleton->setAttachment(slot, name ? name : "");
}

spine::BoundingBoxAttachment* SpineSkeleton::FindBoundingBox(const char* slot, const char* name) const {
    spine::Attachment* attachment = GetAttachment(slot, name);
    return attachment && attachment->getType() == spine::AttachmentType::BoundingBox
               ? static_cast<spine::BoundingBoxAttachment*>(attachment)
               : nullptr;
}

Brask::RectT<float> SpineSkeleton::GetPredefinedAABB(const char* slot, const char* name) const {
    spine::BoundingBoxAttachment* box = FindBoundingBox(slot, name);
    if (!box || box->getVertices().size() < 2)
        return {0, 0, 0, 0};
    // Plain vertex values, with no bone, scale or position applied, unlike GetBoundingBox. Corners
    // from (-10, 0) to (30, 50) give {-10, 0, 40, 50}.
    const std::vector<float>& v = box->getVertices();
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        minX = std::min(minX, v[i]);
        maxX = std::max(maxX, v[i]);
        minY = std::min(minY, v[i + 1]);
        maxY = std::max(maxY, v[i + 1]);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Brask::RectT<float> SpineSkeleton::GetBoundingBox() const {
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    if (skeleton) {
        std::vector<float> world;
        for (auto& slot : skeleton->getSlots()) {
            spine::Attachment* attachment = slot->getAttachment();
            if (!attachment)
                continue;
            if (attachment->getType() == spine::AttachmentType::Region) {
                world.assign(8, 0);
                static_cast<spine::RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), world.data(),
                                                                                        0, 2);
            } else if (attachment->getType() == spine::AttachmentType::Mesh) {
                auto* mesh = static_cast<spine::MeshAttachment*>(attachment);
                world.assign(mesh->getWorldVerticesLength(), 0);
                mesh->computeWorldVertices(*slot, world.data());
            } else {
                continue;
            }
            for (size_t i = 0; i + 1 < world.size(); i += 2) {
                // Scaled before comparing, so a negative scale still gives the right minimum and
                // maximum.
                const float x = world[i] * GetScaleX(), y = world[i + 1] * GetScaleY();
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // No region or mesh was found, so the result is an empty box at the component's position.
    if (minX == FLT_MAX)
        return {GetX(), GetY(), 0, 0};
    // With X at 100, scale 2 and vertices from -20 to 30, the scaled range is -40 to 60, giving
    // left edge 60 and width 100.
    return {GetX() + minX, GetY() + minY, maxX - minX, maxY - minY};
}

Brask::Texture* SpineSkeleton::TextureOf(void* rendererObject) const {
    if (!rendererObject)
        return nullptr;
    // The pointer carries no type of its own; atlasRegions, set at init, says which of the two
    // casts is right.
    if (!atlasRegions)
        return static_cast<Brask::Texture*>(rendererObject);
    auto* region = static_cast<spine::AtlasRegion*>(rendererObject);
    auto* page = region->page ? static_cast<Brask::ResTexture*>(region->page->getRendererObject()) : nullptr;
    return page ? page->GetTexture() : nullptr;
}

Brask::Texture* SpineSkeleton::GetTextureAtlas(spine::RegionAttachment* region) const {
    return region ? TextureOf(region->getRendererObject()) : nullptr;
}

void SpineSkeleton::ReplaceSlotWithComponent(const Brask::String& slot, Brask::Ptr<Component> component) {
    if (!component)
        return;
    slotReplacements.emplace(slot, component); // an existing entry stays
    replacementSet.insert(component);
    // The slot loses its own attachment, which also takes it out of GetBoundingBox. DrawContent
    // goes by the slot's name, so an attachment set again later is still not drawn.
    if (spine::Slot* s = FindSlot(slot.c_str()))
        s->setAttachment(nullptr);
}

bool SpineSkeleton::CanDrawChild(const Brask::Ptr<Component>& child) const {
    // Replacements are drawn by DrawContent at their slot; letting them through here would draw
    // them a second time.
    return child && child->IsVisible() && replacementSet.find(child) == replacementSet.end();
}

// ---- Drawing ----

void SpineSkeleton::DrawContent(DrawParams params) {
    if (!skeleton || !params.renderer)
        return;
    Brask::Renderer& renderer = *params.renderer;
    Brask::RenderState& state = renderer.currentState;
    // The loop changes blend mode and textures as it goes, so the caller's values are kept here
    // and put back at the end.
    const uint32_t savedBlend = state.blendMode;
    const Brask::TextureRef savedTexture = state.baseTexture;
    const Brask::TextureRef savedAlpha = state.alphaTexture;
    const spine::Color& skeletonColour = skeleton->getColor();
    // One depth value for all vertices, passed with stride 0.
    const float zero = 0;

    for (spine::Slot* slot : skeleton->getDrawOrder()) {
        auto replaced = slotReplacements.find(Brask::String(slot->getData().name.c_str()));
        spine::Attachment* attachment = slot->getAttachment();
        const bool isReplaced = replaced != slotReplacements.end();
        if (!attachment && !isReplaced)
            continue;
        if (slot->getColor().a == 0 || !slot->getBone().isActive()) {
            // A skipped slot can be the one at which clipping ends. Without this call the clip
            // region would reach on into later slots.
            clipping.clipEnd(*slot);
            continue;
        }
        const float* uvs = nullptr;
        const unsigned short* triangles = nullptr;
        size_t vertexFloats = 0, triangleCount = 0;
        void* rendererObject = nullptr;
        if (!isReplaced) {
            switch (attachment->getType()) {
            case spine::AttachmentType::Region: {
                auto* region = static_cast<spine::RegionAttachment*>(attachment);
                if (region->color.a == 0) {
                    clipping.clipEnd(*slot);
                    continue;
                }
                scratchVertices.resize(std::max<size_t>(scratchVertices.size(), 8));
                region->computeWorldVertices(slot->getBone(), scratchVertices.data(), 0, 2);
                vertexFloats = 8;
                uvs = region->getUVs();
                triangles = kQuadTriangles;
                triangleCount = 6;
                rendererObject = region->getRendererObject();
                break;
            }
            case spine::AttachmentType::Mesh: {
                auto* mesh = static_cast<spine::MeshAttachment*>(attachment);
                if (mesh->color.a == 0) {
                    clipping.clipEnd(*slot);
                    continue;
                }
                // A count of floats, two per vertex: 12 floats are 6 vertices.
                vertexFloats = mesh->getWorldVerticesLength();
                scratchVertices.resize(std::max(scratchVertices.size(), vertexFloats));
                mesh->computeWorldVertices(*slot, scratchVertices.data());
                uvs = mesh->getUVs().data();
                triangles = mesh->getTriangles().data();
                triangleCount = mesh->getTriangles().size();
                rendererObject = mesh->getRendererObject();
                break;
            }
            case spine::AttachmentType::Clipping:
                // Draws nothing itself. The continue skips the clipEnd at the bottom, and the
                // region applies to following slots until its end slot.
                clipping.clipStart(*slot, static_cast<spine::ClippingAttachment*>(attachment));
                continue;
            default:
                continue;
            }
        }
        Brask::Texture* texture = isReplaced ? nullptr : TextureOf(rendererObject);
        const spine::Color& slotColour = slot->getColor();
        // Two factors, normally 0 to 1, scale an 8-bit channel: 0.5 x 200 x 0.5 gives 50. The
        // clamp matters for factors above 1, since a value such as 300 would wrap to 44 in
        // uint8_t.
        auto channel = [](float s, uint8_t p, float c) { return uint8_t(std::clamp(int(s * float(p) * c), 0, 255)); };
        const CIwColour colour(channel(skeletonColour.r, params.color.r, slotColour.r),
                               channel(skeletonColour.g, params.color.g, slotColour.g),
                               channel(skeletonColour.b, params.color.b, slotColour.b),
                               channel(skeletonColour.a, params.color.a, slotColour.a));
        const Brask::TextureData* data = texture ? texture->ref.resolvePtr() : nullptr;
        const bool premultiplied = !texture || (data && (data->flags & Brask::TextureData::PREMULTIPLIED));
        // Adds the slot's blend number to the first mode of the chosen family, so both families
        // must list their modes in the runtime's order. A slot without a texture uses the
        // premultiplied family.
        state.blendMode = uint32_t((premultiplied ? Brask::Video::BlendNormalPremultiplied : Brask::Video::BlendNormal) +
                                   int(slot->getData().blendMode));
        // The component takes the slot's turn, with params passed on unchanged. If it is a
        // skeleton itself it overwrites the scratch buffers, so this branch must leave before they
        // are read.
        if (isReplaced) {
            Brask::Ptr<Component> component = replaced->second; // held while it draws
            component->DrawStatic(params);
            clipping.clipEnd(*slot);
            continue;
        }
        state.SetTexture(texture, nullptr);
        const float* xy = scratchVertices.data();
        size_t vertexCount = vertexFloats / 2;
        // Clipping yields new vertices, UVs and indices, so all of them must be switched together.
        // A triangle cut to a four-cornered shape comes back as 8 floats and 6 indices, hence 4
        // vertices.
        if (clipping.isClipping()) {
            clipping.clipTriangles(scratchVertices.data(), triangles, triangleCount, uvs, 2);
            xy = clipping.getClippedVertices().data();
            vertexCount = clipping.getClippedVertices().size() / 2;
            uvs = clipping.getClippedUVs().data();
            triangles = clipping.getClippedTriangles().data();
            triangleCount = clipping.getClippedTriangles().size();
        }
        if (vertexCount > 0 && triangleCount > 0) {
            scratchUVs.resize(std::max(scratchUVs.size(), vertexCount));
            // The renderer takes UVs as vectors, the runtime gives a flat float list: vertex 3
            // reads floats 6 and 7.
            for (size_t i = 0; i < vertexCount; ++i)
                scratchUVs[i] = CIwFVec2(uvs[i * 2], uvs[i * 2 + 1]);
            // x and y come from the same list, one float apart, each with a stride of 2.
            renderer.DrawPrimitiveAdvanced(Brask::Video::PrimTriangles, xy, 2, xy + 1, 2, &zero, 0, vertexCount,
                                           scratchUVs.data(), &colour, true, triangles, triangleCount);
        }
        // After drawing, so the slot that ends the clip region is still clipped itself.
        clipping.clipEnd(*slot);
    }
    // Ends a region whose end slot was not reached, so it cannot affect the next draw.
    clipping.clipEnd();
    state.blendMode = savedBlend;
    state.baseTexture = savedTexture;
    state.alphaTexture = savedAlpha;
}

void SpineSkeleton::DrawChildren(DrawParams params) {
    for (const Brask::Ptr<Component>& child : GetChildren())
        if (CanDrawChild(child))
            child->DrawStatic(params);
}

} // namespace QOR

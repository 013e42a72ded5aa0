#pragma once
// A component that shows one skeleton of our skeletal runtime: slots in
// draw order with region, mesh and clipping attachments, per-slot colours
// and blend modes, drawn in the component's own space (y down). It can
// show another component in place of a named slot and answers questions
// about bones, slots, attachments and bounds. Without skeleton data it has
// no skeleton: it draws nothing and its queries answer null, false or 0.
// Main thread only.
#include "BraskRect.h"
#include "BraskResource.h"
#include "QORUIComponent.h"
#include "SpineRuntime.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace QOR {

// A widget without input handling of its own.
class SpineSkeleton : public UIComponent {
public:
    static const char* const CLASS_NAME;

    static Brask::Ptr<SpineSkeleton> CreateWithData(spine::SkeletonData* data, bool ownsData);
    static Brask::Ptr<SpineSkeleton> CreateWithFile(const char* file, float scale);
    static Brask::Ptr<SpineSkeleton> CreateWithFile(const char* file, spine::AttachmentLoader* loader, float scale);
    static Brask::Ptr<SpineSkeleton> CreateWithFile(const char* file, spine::Atlas* atlas, float scale);
    static Brask::Ptr<SpineSkeleton> CreateWithFile(const char* file, const char* atlasFile, float scale);

    ~SpineSkeleton() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    virtual bool IsSpineValid() const { return skeleton != nullptr; }
    // Advances the skeleton's clock by time scale x elapsed ms / 1000.
    bool Update(float elapsed) override;
    // At work every frame: the skeleton's animation plays.
    bool HasFrameWork() const override { return true; }
    void DrawContent(DrawParams params) override;
    void DrawChildren(DrawParams params) override;

    void UpdateWorldTransform();
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    spine::Bone* FindBone(const char* name) const;
    spine::Slot* FindSlot(const char* name) const;
    // Bones, in skeleton order, whose whole name matches the pattern.
    std::vector<spine::Bone*> FindBonesWithRegExp(const char* pattern) const;
    // Sets the skin, then every slot to its setup pose.
    virtual void SetSkin(const char* name);
    spine::Attachment* GetAttachment(const char* slot, const char* name) const;
    bool SetAttachment(const char* slot, const char* name);
    spine::BoundingBoxAttachment* FindBoundingBox(const char* slot, const char* name) const;
    // The box's own vertices' span; (0, 0, 0, 0) without such a box.
    Brask::RectT<float> GetPredefinedAABB(const char* slot, const char* name) const;
    // In the parent's space: visible region and mesh vertices, scaled.
    Brask::RectT<float> GetBoundingBox() const;
    Brask::Texture* GetTextureAtlas(spine::RegionAttachment* region) const;
    // The first replacement of a slot stays; the slot's attachment is cleared.
    void ReplaceSlotWithComponent(const Brask::String& slot, Brask::Ptr<Component> component);
    bool CanDrawChild(const Brask::Ptr<Component>& child) const;

    spine::Skeleton* GetSkeleton() const { return skeleton.get(); }
    spine::Bone* GetRootBone() const { return rootBone; }

    float timeScale = 1.0f;

protected:
    SpineSkeleton() = default;
    // Builds the skeleton on the data (none without data).
    void InitWithData(spine::SkeletonData* data, bool ownsData);
    void InitWithFile(const char* file, spine::AttachmentLoader* loader, float scale);
    void InitWithFile(const char* file, spine::Atlas* atlas, float scale);
    // Loads the atlas of the file (kept for the process), then the data.
    void InitWithFileAndAtlas(const char* file, const char* atlasFile, float scale);

private:
    // The texture an attachment's renderer object stands for.
    Brask::Texture* TextureOf(void* rendererObject) const;

    // The shared data's resource: a scene's release of its resource group
    // must not free the data under a skeleton that still animates on it.
    Brask::Ptr<Brask::Resource> dataResource;
    std::unique_ptr<spine::Skeleton> skeleton;
    spine::Bone* rootBone = nullptr;
    std::map<Brask::String, Brask::Ptr<Component>> slotReplacements;
    struct ByIdentity {
        bool operator()(const Brask::Ptr<Component>& a, const Brask::Ptr<Component>& b) const {
            return a.get() < b.get();
        }
    };
    std::set<Brask::Ptr<Component>, ByIdentity> replacementSet;
    bool ownsData = false;
    spine::SkeletonData* ownedData = nullptr;
    bool atlasRegions = false; // attachments carry atlas regions
    spine::SkeletonClipping clipping;
};

} // namespace QOR

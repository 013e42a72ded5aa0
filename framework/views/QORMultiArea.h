#pragma once
// An area holding a list of named child areas, its layers, built from a
// layered PSD image (one area per image layer at the layer's place, with
// its size, visibility and opacity) or from a small YAML description, which
// it can also write back. Resizing scales and moves the layers with it.
#include "BraskConfig.h"
#include "QORArea.h"

#include <vector>

namespace Brask {
class ResPSD;
}

namespace QOR {

class MultiArea : public Area {
public:
    static const char* const CLASS_NAME; // "MultiArea"

    MultiArea();
    explicit MultiArea(Brask::ResPSD* psd);
    // By the path's ending: ".psd" an image, ".yaml" a description, any
    // other an empty area. Endings are compared byte for byte.
    explicit MultiArea(const char* path);
    ~MultiArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Scales the layers' sizes and places with the area.
    void SetSize(float width, float height) override;

    bool ImportDataFromPSD(Brask::ResPSD* psd);
    bool LoadFromPsd(const char* path);
    // True also for a file that gives no usable tree.
    bool LoadFromYaml(const char* path);
    bool LoadFromJson(const char* path) { return LoadFromYaml(path); }
    bool Load(const char*) { return false; }
    // Writes the description of the area and its layers, each image named
    // after its area; false when the file cannot be written.
    bool SaveToYaml(const char* path) const;

    void AddArea(Area* area);
    void AddArea(Area* area, float x, float y);
    void AddArea(Area* area, const Brask::String& name);
    Brask::Ptr<Area> GetArea(const Brask::String& name) const;
    bool HasAreaWithName(const Brask::String& name) const { return GetArea(name) != nullptr; }
    // Takes the last area of that name off the list; it stays a child.
    Brask::Ptr<Area> RemoveArea(const Brask::String& name);
    void RemoveAllAreas();
    void SetAreaVisibility(const Brask::String& name, bool visible);
    void SetAreaVisibility(Area* area, bool visible);
    std::vector<Brask::Ptr<Area>> GetAreas() const;
    int GetAreaCount() const { return (int)layers.size(); }

private:
    // Applies one node's keys to an area.
    static void ApplyNode(Area& area, const Brask::Config& node);

    std::vector<Brask::Ptr<Area>> layers;
    Brask::Ptr<Brask::Config> loadedDescription;
};

} // namespace QOR

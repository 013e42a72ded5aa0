#include "QORMultiArea.h"

#include "BraskResPSD.h"
#include "BraskResourceManager.h"
#include "QORComponentsLoader.h"

#include "s3eFile.h"

#include <cstring>

namespace QOR {

const char* const MultiArea::CLASS_NAME = "MultiArea";

namespace {

bool EndsWith(const char* text, const char* ending) {
    const size_t length = std::strlen(text);
    const size_t tail = std::strlen(ending);
    return length >= tail && std::memcmp(text + length - tail, ending, tail) == 0;
}

} // namespace

MultiArea::MultiArea() : Area(BgNone) {}

MultiArea::MultiArea(Brask::ResPSD* psd) : Area(BgNone) { ImportDataFromPSD(psd); }

MultiArea::MultiArea(const char* path) : Area(BgNone) {
    if (!path)
        return;
    if (EndsWith(path, ".psd"))
        LoadFromPsd(path);
    else if (EndsWith(path, ".yaml"))
        LoadFromYaml(path);
}

MultiArea::~MultiArea() = default;

bool MultiArea::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void MultiArea::SetSize(float width, float height) {
    const float w0 = GetWidth();
    const float h0 = GetHeight();
    const float kx = w0 != 0 ? width / w0 : 1.0f;
    const float ky = h0 != 0 ? height / h0 : 1.0f;
    Area::SetSize(width, height);
    for (const Layer& layer : layers) {
        Area& area = *layer.area;
        area.SetSize(kx * area.GetWidth(), ky * area.GetHeight());
        area.SetPosition(kx * area.GetX(), ky * area.GetY());
    }
}

bool MultiArea::ImportDataFromPSD(Brask::ResPSD* psd) {
    if (!psd)
        return false;
    SetSize(float(psd->width), float(psd->height));
    SetBgType(BgNone);
    for (const Brask::Ptr<Brask::ResPSD::Layer>& layer : psd->layers) {
        int left = 0, top = 0;
        Brask::Texture* texture = psd->GetLayerTexture(layer.get(), &left, &top);
        Brask::Ptr<Area> area(new Area(BgImage));
        area->SetTexture(texture);
        area->SetName(layer->name);
        area->SetSize(float(layer->width), float(layer->height));
        area->SetVisible(layer->visible);
        area->SetAlpha(layer->opacity);
        AddArea(area.get(), float(left), float(top));
    }
    return true;
}

bool MultiArea::LoadFromPsd(const char* path) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return ImportDataFromPSD(resources && path ? resources->GetPSD(path) : nullptr);
}

Brask::String MultiArea::ApplyNode(Area& area, const Brask::Config& node) {
    Brask::String imagePath;
    if (node.HasScalar("name"))
        area.SetName(node["name"].AsString());
    if (node.HasScalar("image")) {
        imagePath = node["image"].AsString();
        area.SetBgType(BgImage);
        area.SetTexture(imagePath.c_str());
    }
    if (node.HasScalar("width") && node.HasScalar("height")) {
        area.SetSize(node["width"].AsFloat(), area.GetHeight());
        area.SetSize(area.GetWidth(), node["height"].AsFloat());
    }
    if (node.HasScalar("x") && node.HasScalar("y"))
        area.SetPosition(node["x"].AsFloat(), node["y"].AsFloat());
    if (node.HasScalar("visible"))
        area.SetVisible(node["visible"].AsBool());
    if (node.HasScalar("alpha"))
        area.SetAlpha(uint8_t(node["alpha"].AsInt() & 0xff));
    return imagePath;
}

bool MultiArea::LoadFromYaml(const char* path) {
    loadedDescription = path ? Brask::Config::LoadFromYaml(path) : nullptr;
    const Brask::Config* root = loadedDescription.get();
    if (!root || !root->IsSeq() || root->GetSize() < 1 || !root->HasMap(0u))
        return true;
    const Brask::Config& own = (*root)[0];
    const Brask::String ownImage = ApplyNode(*this, own);
    if (!ownImage.isEmpty())
        image = ownImage;
    if (!own.HasSeq("children"))
        return true;
    const Brask::Config& children = own["children"];
    for (int i = 0; i < children.GetSize(); ++i) {
        if (!children.HasMap(unsigned(i)))
            continue;
        Brask::Ptr<Area> child(new Area(BgNone));
        const Brask::String childImage = ApplyNode(*child, children[i]);
        AddArea(child.get());
        layers.back().image = childImage;
    }
    return true;
}

Brask::Ptr<Brask::ConfigMapping> MultiArea::DescribeArea(const Area& area, const Brask::String& imagePath) const {
    Brask::Ptr<Brask::ConfigMapping> node(new Brask::ConfigMapping());
    node->Add("name", new Brask::ConfigScalar(area.GetName()));
    // A layer's image is the file it was loaded from; only when that is
    // unknown (an image layer, or an area built in code) is the file named
    // after the area.
    node->Add("image", new Brask::ConfigScalar(imagePath.isEmpty() ? area.GetName() + ".png" : imagePath));
    node->Add("width", new Brask::ConfigScalar(area.GetWidth()));
    node->Add("height", new Brask::ConfigScalar(area.GetHeight()));
    node->Add("x", new Brask::ConfigScalar(area.GetX()));
    node->Add("y", new Brask::ConfigScalar(area.GetY()));
    node->Add("visible", new Brask::ConfigScalar(area.IsVisible()));
    node->Add("alpha", new Brask::ConfigScalar(int(area.GetColor().a)));
    return node;
}

bool MultiArea::SaveToYaml(const char* path) const {
    const Brask::String target = path ? WritablePath(path) : Brask::String();
    if (target.isEmpty())
        return false;
    Brask::Ptr<Brask::ConfigMapping> own = DescribeArea(*this, image);
    Brask::Ptr<Brask::ConfigSequence> children(new Brask::ConfigSequence());
    for (const Layer& layer : layers)
        children->Add(DescribeArea(*layer.area, layer.image).get());
    own->Add("children", children.get());
    Brask::Ptr<Brask::ConfigSequence> root(new Brask::ConfigSequence());
    root->Add(own.get());
    // The folders of a new description are made on the writable drive.
    const char* text = target.c_str();
    for (const char* slash = std::strchr(text + 6, '/'); slash; slash = std::strchr(slash + 1, '/'))
        s3eFileMakeDirectory(Brask::String(text, int(slash - text)).c_str());
    return root->SaveAsYamlFile(target.c_str());
}

void MultiArea::AddArea(Area* area) {
    if (!area)
        return;
    layers.push_back({Brask::Ptr<Area>(area), Brask::String()});
    Add(Brask::Ptr<Component>(area));
}

void MultiArea::AddArea(Area* area, float x, float y) {
    if (!area)
        return;
    layers.push_back({Brask::Ptr<Area>(area), Brask::String()});
    Add(Brask::Ptr<Component>(area), x, y);
}

void MultiArea::AddArea(Area* area, const Brask::String& name) {
    if (!area)
        return;
    AddArea(area);
    area->SetName(name);
}

Brask::Ptr<Area> MultiArea::GetArea(const Brask::String& name) const {
    for (const Layer& layer : layers)
        if (layer.area->GetName() == name)
            return layer.area;
    return nullptr;
}

Brask::Ptr<Area> MultiArea::RemoveArea(const Brask::String& name) {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (it->area->GetName() == name) {
            Brask::Ptr<Area> removed = it->area;
            layers.erase(std::next(it).base());
            return removed;
        }
    }
    return nullptr;
}

void MultiArea::RemoveAllAreas() {
    for (const Layer& layer : layers)
        layer.area->RemoveFromParent();
    layers.clear();
}

void MultiArea::SetAreaVisibility(const Brask::String& name, bool visible) {
    for (const Layer& layer : layers)
        if (layer.area->GetName() == name)
            layer.area->SetVisible(visible);
}

void MultiArea::SetAreaVisibility(Area* area, bool visible) {
    for (const Layer& layer : layers)
        if (layer.area.get() == area)
            area->SetVisible(visible);
}

std::vector<Brask::Ptr<Area>> MultiArea::GetAreas() const {
    std::vector<Brask::Ptr<Area>> out;
    out.reserve(layers.size());
    for (const Layer& layer : layers)
        out.push_back(layer.area);
    return out;
}

Brask::String MultiArea::GetImagePath(const Area* area) const {
    if (area == this)
        return image;
    for (const Layer& layer : layers)
        if (layer.area.get() == area)
            return layer.image;
    return Brask::String();
}

} // namespace QOR

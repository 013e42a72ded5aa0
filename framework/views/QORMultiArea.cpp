/*
 * Keeps a stack of child areas, its layers, that can be built from a PSD or a YAML description and
 * written back as YAML. AddArea puts each area both into the layers vector, which lookup, scaling
 * and saving walk, and into the component tree. SetSize scales the layers along with the area, so
 * both loaders set the area's own size before they add any layer. ApplyNode reads the keys that
 * AppendNode writes, so the two have to change together.
 */
#include "QORMultiArea.h"

#include "BraskFile.h"
#include "BraskResPSD.h"
#include "BraskResourceManager.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace QOR {

const char* const MultiArea::CLASS_NAME = "MultiArea";

namespace {

bool EndsWith(const char* text, const char* ending) {
    const size_t length = std::strlen(text);
    const size_t tail = std::strlen(ending);
    // The length test comes first because the subtraction would wrap around for a text shorter
    // than the ending. Case counts: ".PSD" does not end with ".psd".
    return length >= tail && std::memcmp(text + length - tail, ending, tail) == 0;
}

// A name in double quotes. A quote or backslash inside would end the value
// early or start an escape, a line break would be folded into a blank and
// other control characters make the reader refuse the file: the description
// would not read back. They go in as the escapes the reader turns back; any
// other name is written as it is.
void AppendQuoted(std::string& out, const char* text) {
    out += '"';
    for (const char* c = text; *c; ++c) {
        // Taken as unsigned so that bytes from 0x80 up, as in UTF-8 names, do not turn negative
        // and get escaped as control characters.
        const unsigned char byte = (unsigned char)*c;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += char(byte);
        } else if (byte < 0x20 || byte == 0x7f) {
            // Room for the backslash, the x, two hex digits and the terminator: a line feed
            // becomes \x0a.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += char(byte);
        }
    }
    out += '"';
}

void AppendFloat(std::string& out, const char* indent, const char* key, float value) {
    // Large enough for any finite float: at most 47 characters for the number, plus 15 for the
    // longest indent, key and punctuation used here.
    char line[96];
    std::snprintf(line, sizeof line, "%s%s: %f\n", indent, key, double(value));
    out += line;
}

// The nine lines of one area: `first` leads the name line, `rest` the others.
void AppendNode(std::string& out, const Area& area, const char* first, const char* rest) {
    out += first;
    out += "name: ";
    AppendQuoted(out, area.GetName().c_str());
    out += '\n';
    out += rest;
    out += "image: ";
    // The image name is derived from the area's name, whatever texture it shows: "hat" gives
    // "hat.png".
    AppendQuoted(out, (area.GetName() + ".png").c_str());
    out += '\n';
    AppendFloat(out, rest, "width", area.GetWidth());
    AppendFloat(out, rest, "height", area.GetHeight());
    AppendFloat(out, rest, "x", area.GetX());
    AppendFloat(out, rest, "y", area.GetY());
    out += rest;
    out += area.IsVisible() ? "visible: true\n" : "visible: false\n";
    out += rest;
    out += "alpha: " + std::to_string(int(area.GetColor().a)) + "\n";
    out += rest;
    // Has to be the last line, since the layer nodes that SaveToYaml appends next nest under it by
    // their deeper indent. For a layer it stays empty.
    out += "children: \n";
}

} // namespace

MultiArea::MultiArea() : Area(BgNone) {}

MultiArea::MultiArea(Brask::ResPSD* psd) : Area(BgNone) { ImportDataFromPSD(psd); }

MultiArea::MultiArea(const char* path) : Area(BgNone) {
    if (!path)
        return;
    // A path with any other ending leaves the area empty.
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
    // The factors come from the old size, so they are worked out before Area::SetSize replaces it.
    // Going from 200 to 300 wide gives 1.5: a layer 40 wide at x 20 becomes 60 wide at x 30. An
    // old size of 0 gives no ratio, so the layers keep their measures on that axis.
    const float kx = w0 != 0 ? width / w0 : 1.0f;
    const float ky = h0 != 0 ? height / h0 : 1.0f;
    Area::SetSize(width, height);
    for (const Brask::Ptr<Area>& layer : layers) {
        Area& area = *layer;
        area.SetSize(kx * area.GetWidth(), ky * area.GetHeight());
        area.SetPosition(kx * area.GetX(), ky * area.GetY());
    }
}

bool MultiArea::ImportDataFromPSD(Brask::ResPSD* psd) {
    if (!psd)
        return false;
    // Set before the new layers are added, which would otherwise be scaled too. Layers already
    // present stay and are scaled with the area.
    SetSize(float(psd->width), float(psd->height));
    SetBgType(BgNone);
    for (const Brask::Ptr<Brask::ResPSD::Layer>& layer : psd->layers) {
        int left = 0, top = 0;
        // Also fills in left and top, which place the layer at the end of the loop.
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

// Applies only the keys that are there; the rest of the area stays as it is. Width and height,
// like x and y, count only as a pair: a width alone is ignored.
void MultiArea::ApplyNode(Area& area, const Brask::Config& node) {
    if (node.HasScalar("name"))
        area.SetName(node["name"].AsString());
    if (node.HasScalar("image")) {
        area.SetBgType(BgImage);
        area.SetTexture(node["image"].AsString().c_str());
    }
    if (node.HasScalar("width") && node.HasScalar("height")) {
        area.SetSize(node["width"].AsFloat(), area.GetHeight());
        area.SetSize(area.GetWidth(), node["height"].AsFloat());
    }
    if (node.HasScalar("x") && node.HasScalar("y"))
        area.SetPosition(node["x"].AsFloat(), node["y"].AsFloat());
    if (node.HasScalar("visible"))
        area.SetVisible(node["visible"].AsBool());
    // Keeps the low eight bits: 255 stays 255, 256 becomes 0.
    if (node.HasScalar("alpha"))
        area.SetAlpha(uint8_t(node["alpha"].AsInt() & 0xff));
}

bool MultiArea::LoadFromYaml(const char* path) {
    // The member keeps the description alive; root and the nodes below only point into it.
    loadedDescription = path ? Brask::Config::LoadFromYaml(path) : nullptr;
    const Brask::Config* root = loadedDescription.get();
    if (!root || !root->IsSeq() || root->GetSize() < 1 || !root->HasMap(0u))
        return true;
    // The first item describes this area and its children; further items on the top level are not
    // read.
    const Brask::Config& own = (*root)[0];
    ApplyNode(*this, own);
    if (!own.HasSeq("children"))
        return true;
    const Brask::Config& children = own["children"];
    // Every item makes a layer; one that is not a mapping has no keys to give it.
    for (int i = 0; i < children.GetSize(); ++i) {
        Brask::Ptr<Area> child(new Area(BgNone));
        ApplyNode(*child, children[i]);
        AddArea(child.get());
    }
    return true;
}

bool MultiArea::SaveToYaml(const char* path) const {
    if (!path || !*path)
        return false;
    std::string text;
    // The indents form the nesting: this area's keys stand at two blanks and each layer's dash at
    // four, below "children:". Layers are written one level deep, which is also as deep as
    // LoadFromYaml reads.
    AppendNode(text, *this, "- ", "  ");
    for (const Brask::Ptr<Area>& layer : layers)
        AppendNode(text, *layer, "    - ", "      ");
    // Through a temporary file: a failed write reports false and leaves any
    // earlier description whole. A drive that cannot be written (rom://)
    // cannot be opened, and nothing is written.
    return Brask::File::saveAtomically(path, text.data(), int(text.size()));
}

void MultiArea::AddArea(Area* area) {
    if (!area)
        return;
    // The vector and the component tree each hold their own pointer to the same object. Null never
    // gets in, so the loops over layers need no test.
    layers.push_back(Brask::Ptr<Area>(area));
    Add(Brask::Ptr<Component>(area));
}

void MultiArea::AddArea(Area* area, float x, float y) {
    if (!area)
        return;
    layers.push_back(Brask::Ptr<Area>(area));
    Add(Brask::Ptr<Component>(area), x, y);
}

void MultiArea::AddArea(Area* area, const Brask::String& name) {
    if (!area)
        return;
    AddArea(area);
    area->SetName(name);
}

Brask::Ptr<Area> MultiArea::GetArea(const Brask::String& name) const {
    // With several areas of one name the first added is returned, whereas RemoveArea searches from
    // the end and takes the last added.
    for (const Brask::Ptr<Area>& layer : layers)
        if (layer->GetName() == name)
            return layer;
    return nullptr;
}

Brask::Ptr<Area> MultiArea::RemoveArea(const Brask::String& name) {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if ((*it)->GetName() == name) {
            Brask::Ptr<Area> removed = *it;
            // A reverse iterator's base is one element further on, so the step is needed to erase
            // the match itself: in a, b, c a match at b has its base at c. The copy above keeps
            // the area alive past the erase.
            layers.erase(std::next(it).base());
            return removed;
        }
    }
    return nullptr;
}

void MultiArea::RemoveAllAreas() {
    // Areas leave the tree while the vector still holds them, so none can be destroyed during its
    // own RemoveFromParent call.
    for (const Brask::Ptr<Area>& layer : layers)
        layer->RemoveFromParent();
    layers.clear();
}

void MultiArea::SetAreaVisibility(const Brask::String& name, bool visible) {
    for (const Brask::Ptr<Area>& layer : layers)
        if (layer->GetName() == name)
            layer->SetVisible(visible);
}

void MultiArea::SetAreaVisibility(Area* area, bool visible) {
    // Acts only on an area that is one of the layers; a null or foreign pointer matches nothing
    // and is never used.
    for (const Brask::Ptr<Area>& layer : layers)
        if (layer.get() == area)
            area->SetVisible(visible);
}

// The vector is a copy, so changing it leaves the layers alone, but its pointers refer to the same
// areas.
std::vector<Brask::Ptr<Area>> MultiArea::GetAreas() const {
    std::vector<Brask::Ptr<Area>> out;
    out.reserve(layers.size());
    for (const Brask::Ptr<Area>& layer : layers)
        out.push_back(layer);
    return out;
}

} // namespace QOR

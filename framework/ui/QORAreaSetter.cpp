/*
 * Translates the background keys of a layout into an Area::BgSetting, applies it to the held area,
 * and builds the config value again for read-backs. The four background keys share one pair of
 * callbacks that differ only in the kind they are bound to; a value is parsed, its picture path
 * checked, and the result goes to the area in one SetBg call. Sizing by image ratio belongs to the
 * resize definitions and reads the texture, so Set has to run before Resize for the picture's
 * proportions to count.
 */
#include "QORAreaSetter.h"

#include "BraskConsoleLog.h"
#include "QORComponentsLoader.h"

namespace QOR {

namespace {

bool IsOpaqueWhite(const CIwColour& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

} // namespace

// The type test makes the static cast valid. Null covers both no component and one that is not an
// area, and the callbacks below then do nothing.
Area* AreaSetter::HeldArea() const {
    return (component && component->Is(Area::CLASS_NAME)) ? static_cast<Area*>(component.get()) : nullptr;
}

const Brask::ConfigParamsDefinitions& AreaSetter::GetSetDefinitions() {
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    // The base fills the shared list only while it is empty, so it must run first: had the area
    // added its own keys before, the base would return at once and its keys would be absent.
    BasicComponentSetter::GetSetDefinitions();
    setDefinitions.Add(Create9PatchDefinition());
    setDefinitions.Add(Create3PatchDefinition());
    setDefinitions.Add(CreateImageBgDefinition());
    setDefinitions.Add(CreateBgColorDefinition());
    return setDefinitions;
}

const Brask::ConfigParamsDefinitions& AreaSetter::GetResizeDefinitions() {
    if (!resizeDefinitions.GetDefinitions().empty())
        return resizeDefinitions;
    // The same order rule holds here. It also places the ratio key after the base's size key, so
    // the ratio works on a size that is already applied.
    BasicComponentSetter::GetResizeDefinitions();
    resizeDefinitions.Add(CreateKeepImageRatioDefinition());
    return resizeDefinitions;
}

Area::BgSetting AreaSetter::GetBGSetting(Area::BgType kind, const Brask::Config* value) {
    return kind == Area::BgColor ? GetBgColorSetting(value) : GetPatchSetting(value);
}

Area::BgSetting AreaSetter::GetBgColorSetting(const Brask::Config* value) {
    Area::BgSetting setting;
    setting.type = Area::BgColor;
    setting.color = GetColorFromConfig(value);
    return setting;
}

// The type is left at BgNone; the caller fills in the kind.
Area::BgSetting AreaSetter::GetPatchSetting(const Brask::Config* value) {
    Area::BgSetting setting;
    if (!value)
        return setting;
    float* cuts[4] = {&setting.u0, &setting.u1, &setting.v0, &setting.v1};
    if (value->IsSeq()) {
        const int count = value->GetSize();
        if (count > 0)
            setting.image = (*value)[0].AsString();
        // Element 0 is the path, so cut i sits at i + 1. For [path, 0.25, 0.75] the count is 3: u0
        // becomes 0.25, u1 0.75, and the loop stops before v0, which keeps its default.
        for (int i = 0; i < 4 && i + 1 < count; ++i)
            *cuts[i] = (*value)[i + 1].AsFloat();
    } else if (value->IsMap()) {
        const Brask::ConfigMapping& map = value->AsMapping();
        if (Brask::Ptr<Brask::Config> image = map.GetValue("image"))
            setting.image = image->AsString();
        const char* keys[4] = {"u0", "u1", "v0", "v1"};
        for (int i = 0; i < 4; ++i)
            if (Brask::Ptr<Brask::Config> cut = map.GetValue(keys[i]))
                *cuts[i] = cut->AsFloat();
    } else {
        setting.image = value->AsString();
    }
    // Only the path is dropped; the cuts are kept. SetBg then sees an empty image and leaves the
    // area's texture alone.
    if (!setting.image.isEmpty() && !IsLayoutPathAllowed(setting.image)) {
        Brask::ConsoleLog::Error("ComponentsLoader", "a layout names a picture outside its drive; skipped");
        setting.image = Brask::String();
    }
    return setting;
}

Area::BgSetting AreaSetter::GetBgSetting(const Area& area) const {
    Area::BgSetting setting;
    setting.type = area.GetBgType();
    setting.color = area.GetBgColor();
    setting.image = imagePath;
    setting.u0 = area.GetPatchU0();
    setting.u1 = area.GetPatchU1();
    setting.v0 = area.GetPatchV0();
    setting.v1 = area.GetPatchV1();
    return setting;
}

// A tint other than opaque white selects the colour form, in which image and cuts do not appear.
Brask::Ptr<Brask::Config> AreaSetter::CreateConfigFromBgSetting(const Area::BgSetting& setting) {
    if (!IsOpaqueWhite(setting.color))
        return CreateColorConfig(setting.color);
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    if (!setting.image.isEmpty())
        map->Add("image", new Brask::ConfigScalar(setting.image));
    const Area::BgSetting defaults;
    const std::pair<const char*, float> cuts[4] = {
        {"u0", setting.u0}, {"u1", setting.u1}, {"v0", setting.v0}, {"v1", setting.v1}};
    const float standard[4] = {defaults.u0, defaults.u1, defaults.v0, defaults.v1};
    // Exact comparison works because an untouched cut is a copy of the same default. With only u0
    // changed to 0.25 the map holds the image and u0.
    for (int i = 0; i < 4; ++i)
        if (cuts[i].second != standard[i])
            map->Add(cuts[i].first, new Brask::ConfigScalar(cuts[i].second));
    return Brask::Ptr<Brask::Config>(map.get());
}

// Both callbacks capture this setter, so a definition, or a copy of it, must not be used after the
// setter is gone.
Brask::ConfigParamDefinition AreaSetter::CreateBgDefinition(const char* key, Area::BgType kind) {
    return Definition(
        key, {}, nullptr,
        [this, kind](Brask::Config* v) {
            Area* area = HeldArea();
            if (!area)
                return true;
            // Without this test the conversion would fall back to white and overwrite the current
            // background.
            if (kind == Area::BgColor && v->IsSeq() && v->GetSize() < 3)
                return true; // too short to be a colour
            Area::BgSetting setting = GetBGSetting(kind, v);
            setting.type = kind;
            imagePath = setting.image;
            area->SetBg(setting);
            return true;
        },
        [this, kind] {
            Area* area = HeldArea();
            // An area has one background type at a time, so just the key of that type yields a
            // value and the other three give null.
            if (!area || area->GetBgType() != kind)
                return Brask::Ptr<Brask::Config>();
            return CreateConfigFromBgSetting(GetBgSetting(*area));
        });
}

Brask::ConfigParamDefinition AreaSetter::Create9PatchDefinition() {
    Brask::ConfigParamDefinition d = CreateBgDefinition("9patch", Area::Bg9Patch);
    d.description = "image path / [image_path, u0, u1, v0, v1] (defaults: u0=0.3333, u1=0.66666)";
    return d;
}

Brask::ConfigParamDefinition AreaSetter::Create3PatchDefinition() {
    Brask::ConfigParamDefinition d = CreateBgDefinition("3patch", Area::Bg3Patch);
    d.description = "image path / [image_path, u0, u1] (defaults: u0=0.3333, u1=0.66666)";
    return d;
}

Brask::ConfigParamDefinition AreaSetter::CreateImageBgDefinition() {
    Brask::ConfigParamDefinition d = CreateBgDefinition("image", Area::BgImage);
    d.description = "image path";
    return d;
}

Brask::ConfigParamDefinition AreaSetter::CreateBgColorDefinition() {
    Brask::ConfigParamDefinition d = CreateBgDefinition("bg_color", Area::BgColor);
    d.description = "[r, g, b] / [r, g, b, a] (0 - 255)";
    return d;
}

// Stores the ratio in the layout as well as resizing at once. False does nothing: it does not
// clear a ratio set earlier. There is no read-back.
Brask::ConfigParamDefinition AreaSetter::CreateKeepImageRatioDefinition() {
    return Definition("set_size_by_image_ratio", {Brask::Config::TYPE_BOOL}, nullptr, [this](Brask::Config* v) {
        Area* area = HeldArea();
        if (area && v->AsBool()) {
            area->GetLayout()->ratio = area->GetImageRatio();
            area->SetSizeByImageRatio(false);
        }
        return true;
    });
}

} // namespace QOR

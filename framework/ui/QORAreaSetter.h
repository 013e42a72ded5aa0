#pragma once
// The setter of "QORArea": the base parameters plus the background (image,
// 3-patch, 9-patch or plain colour) and sizing by the image's ratio. The
// area keeps only its texture, so the setter remembers the image path it
// last applied for the read-backs.
#include "QORArea.h"
#include "QORBasicComponentSetter.h"

namespace QOR {

class AreaSetter : public BasicComponentSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;
    const Brask::ConfigParamsDefinitions& GetResizeDefinitions() override;

    // One background key bound to its kind.
    Brask::ConfigParamDefinition CreateBgDefinition(const char* key, Area::BgType kind);
    Brask::ConfigParamDefinition Create9PatchDefinition();
    Brask::ConfigParamDefinition Create3PatchDefinition();
    Brask::ConfigParamDefinition CreateImageBgDefinition();
    Brask::ConfigParamDefinition CreateBgColorDefinition();
    Brask::ConfigParamDefinition CreateKeepImageRatioDefinition();

    // A colour value for kind 2, else a path, [path, u0, u1, v0, v1] or
    // {image, u0, u1, v0, v1}; missing cuts keep their defaults.
    static Area::BgSetting GetBGSetting(Area::BgType kind, const Brask::Config* value);
    static Area::BgSetting GetPatchSetting(const Brask::Config* value);
    static Area::BgSetting GetBgColorSetting(const Brask::Config* value);
    // The area's background with the remembered path.
    Area::BgSetting GetBgSetting(const Area& area) const;
    // Opaque white: {image, cuts that differ from the defaults}; any other
    // colour: [r, g, b, a].
    static Brask::Ptr<Brask::Config> CreateConfigFromBgSetting(const Area::BgSetting& setting);

    Brask::String imagePath;

private:
    Area* HeldArea() const;
};

} // namespace QOR

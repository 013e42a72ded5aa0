#pragma once
// A bitmap-font resource: a BMFont XML description whose glyphs sit in page
// images beside it, for example
//     <font><info size="32" sdf="1"/><common lineHeight="40" base="30"/>
//       <pages><page id="0" file="digits_0.png"/></pages>
//       <chars><char id="48" x="0" y="0" width="20" height="28" xoffset="1"
//              yoffset="4" xadvance="22" page="0"/>...</chars>
//       <kernings><kerning first="49" second="48" amount="-2"/></kernings></font>
#include "BraskResFont.h"
#include "BraskResTexture.h"

#include <vector>

namespace Brask {

class ResFontBM : public ResFont {
public:
    // The resource with its description read; a description that does not
    // exist or cannot be read leaves it without a font. The caller
    // registers it.
    static ResFontBM* Create(const char* path);
    static ResFontBM* CreateBM(const char* path) { return Create(path); }
    static ResFontBM* CreateSD(const char* path) { return Create(path); }

    void Init(const char* folder, const char* file, bool, bool option);
    // Reads the description; a file that cannot be read or parsed leaves no font.
    void _CreateFont(const char* path, bool, bool);
    void Cleanup();

    String GetName() const override { return name; }
    void _Load() override;
    void _Unload() override;
    FontSimple* GetFont(const char*, int) const override { return font.get(); }
    const std::vector<Ptr<ResTexture>>& GetPages() const { return pages; }

protected:
    explicit ResFontBM(const char* name) : name(name) {}
    std::vector<Ptr<ResTexture>> pages;
    Ptr<FontSimple> font;
    String name;
    bool option = true;
};

} // namespace Brask

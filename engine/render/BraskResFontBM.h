#pragma once
// A bitmap-font resource: its description file and the font made from it.
#include "BraskFont.h"
#include "BraskResource.h"

namespace Brask {

class ResFontBM : public Resource {
public:
    // Null when the description file does not exist.
    static ResFontBM* Create(const char* name);

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    virtual Font* GetFont(const char* text, int size) const;

protected:
    explicit ResFontBM(const char* name) : name(name) {}
    String name;
    Ptr<Font> font;
};

} // namespace Brask

#pragma once
// An outline-font resource over FreeType.
#include "BraskFont.h"
#include "BraskResource.h"

namespace Brask {

class ResFontFT : public Resource {
public:
    static ResFontFT* Create(const char* name, bool distanceField);
    // Start and stop the outline-font library; the resource manager's
    // construction and destruction call them.
    static bool InitLibrary();
    static void FreeLibrary();
    static bool IsLibraryStarted();

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    Font* GetFont() const { return font.get(); }

private:
    ResFontFT(const char* name, bool distanceField) : name(name), distanceField(distanceField) {}
    String name;
    Ptr<Font> font;
    bool distanceField;
};

} // namespace Brask

#pragma once
// An outline-font resource: a font made of font files opened with FreeType,
// whose glyphs are rendered on first use into the resource's own multi-page
// atlas. Font files are added right after creation:
//     ResFontFT::Create("serif", false)->AddFont("rom://fonts/DejaVuSerif.ttf", 32, 0);
#include "BraskFontFT.h"
#include "BraskMultiAtlas.h"
#include "BraskResFont.h"

namespace Brask {

// Page size of the atlases of outline fonts created from now on.
extern int FT_ATLAS_SIZE[2];
extern int FT_SNAP_SIZE;

class ResFontFT : public ResFont {
public:
    // A new resource with no font files (a null name reads as the empty
    // one); the caller registers it.
    static ResFontFT* Create(const char* name, bool distanceField);
    void Init(const char* name, bool distanceField);
    // Both return the resource, so calls chain; a priority file is searched
    // first but never changes the metrics the first file set.
    ResFontFT* AddFont(const char* path, int pixelSize, int yOffset);
    ResFontFT* AddPriorityFont(const char* path, int pixelSize, int yOffset);

    // Start and stop the outline-font library; the resource manager's
    // construction and destruction call them.
    static bool InitLibrary();
    static void FreeLibrary();
    static bool IsLibraryStarted();
    static void* GetLibrary();
    static void SetAtlasSize(int width, int height);
    static void SetSnapSize(int size) { FT_SNAP_SIZE = size; }
    static int GetSnapSize() { return FT_SNAP_SIZE; }

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    FontSimple* GetFont(const char*, int) const override { return font.get(); }
    FontFT* GetFont() const { return font.get(); }
    const std::vector<Ptr<Texture>>& GetTextures() const { return atlas.GetTextures(); }

private:
    ResFontFT(const char* name, bool distanceField);
    MultiAtlas atlas;
    Ptr<FontFT> font;
    String name;
    bool distanceField;
};

} // namespace Brask

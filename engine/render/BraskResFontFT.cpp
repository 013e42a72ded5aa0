/*
 * Builds a font on an atlas the resource owns and passes the stored distance-field flag along with
 * each font file, so a change through Init reaches only files added later. One FreeType handle is
 * shared by all resources, and a null handle means the library is stopped.
 */
#include "BraskResFontFT.h"

#include "s3eDebug.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Brask {

int FT_ATLAS_SIZE[2] = {1024, 1024};
int FT_SNAP_SIZE = 1000;

namespace {
FT_Library library = nullptr;
} // namespace

// The class declares the atlas before the font, so it exists when the font takes its address and
// outlives the resource's own reference to that font.
ResFontFT::ResFontFT(const char* fontName, bool sdf)
    : atlas(FT_ATLAS_SIZE[0], FT_ATLAS_SIZE[1], 3, TF_R8G8B8A8, 20, 20), font(new FontFT(&atlas)), name(fontName),
      distanceField(sdf) {}

ResFontFT* ResFontFT::Create(const char* fontName, bool sdf) { return new ResFontFT(fontName, sdf); }

void ResFontFT::Init(const char* fontName, bool sdf) {
    name = fontName ? fontName : "";
    distanceField = sdf;
}

ResFontFT* ResFontFT::AddFont(const char* path, int pixelSize, int yOffset) {
    font->AddFont(path, pixelSize, yOffset, distanceField);
    return this;
}

ResFontFT* ResFontFT::AddPriorityFont(const char* path, int pixelSize, int yOffset) {
    font->AddPriorityFont(path, pixelSize, yOffset, distanceField);
    return this;
}

void ResFontFT::SetAtlasSize(int width, int height) {
    FT_ATLAS_SIZE[0] = width;
    FT_ATLAS_SIZE[1] = height;
}

bool ResFontFT::InitLibrary() {
    if (library)
        return true;
    if (FT_Init_FreeType(&library) != 0) {
        IwTraceChannel("RESOURCES", "FreeType could not be started");
        // Keeps a failed start looking stopped, so the next call tries again.
        library = nullptr;
        return false;
    }
    return true;
}

void ResFontFT::FreeLibrary() {
    if (library)
        FT_Done_FreeType(library);
    library = nullptr;
}

bool ResFontFT::IsLibraryStarted() { return library != nullptr; }

void* ResFontFT::GetLibrary() { return library; }

} // namespace Brask

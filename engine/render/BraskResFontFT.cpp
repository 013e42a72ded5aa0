#include "BraskResFontFT.h"

#include "s3eDebug.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Brask {

namespace {
FT_Library library = nullptr;
} // namespace

ResFontFT* ResFontFT::Create(const char* name, bool distanceField) {
    if (!name || !*name) {
        IwTraceChannel("RESOURCES", "outline font without a name");
        return nullptr;
    }
    return new ResFontFT(name, distanceField);
}

bool ResFontFT::InitLibrary() {
    if (library)
        return true;
    if (FT_Init_FreeType(&library) != 0) {
        IwTraceChannel("RESOURCES", "FreeType could not be started");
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

bool ResFontFT::IsLibraryStarted() {
    return library != nullptr;
}

} // namespace Brask

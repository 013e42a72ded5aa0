#include "BraskResFontBM.h"

#include "BraskFile.h"
#include "s3eDebug.h"

namespace Brask {

ResFontBM* ResFontBM::Create(const char* name) {
    if (!name || !File::fileExists(name)) {
        IwTraceChannel("RESOURCES", "bitmap font not found: %s", name ? name : "(null)");
        return nullptr;
    }
    return new ResFontBM(name);
}

Font* ResFontBM::GetFont(const char*, int) const {
    return font.get();
}

} // namespace Brask

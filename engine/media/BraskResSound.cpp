#include "BraskResSound.h"

#include "BraskFile.h"
#include "s3eDebug.h"

namespace Brask {

ResSound* ResSound::Create(const char* name, bool streamFromFile) {
    if (!name || !File::fileExists(name)) {
        IwTraceChannel("RESOURCES", "sound not found: %s", name ? name : "(null)");
        return nullptr;
    }
    return new ResSound(name, streamFromFile);
}

} // namespace Brask

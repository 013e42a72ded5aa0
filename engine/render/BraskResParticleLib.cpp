#include "BraskResParticleLib.h"

#include "BraskFile.h"
#include "s3eDebug.h"

namespace Brask {

ResParticleLib* ResParticleLib::Create(const char* name) {
    if (!name || !File::fileExists(name)) {
        IwTraceChannel("RESOURCES", "particle library not found: %s", name ? name : "(null)");
        return nullptr;
    }
    return new ResParticleLib(name);
}

} // namespace Brask

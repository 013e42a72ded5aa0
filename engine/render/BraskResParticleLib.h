#pragma once
// A particle-library resource: one effects file.
#include "BraskResource.h"

namespace Brask {

class ResParticleLib : public Resource {
public:
    // Null when the effects file does not exist.
    static ResParticleLib* Create(const char* name);

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}

private:
    explicit ResParticleLib(const char* name) : name(name) {}
    String name;
};

} // namespace Brask

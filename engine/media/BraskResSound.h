#pragma once
// A sound resource: one sound file, played from memory or streamed.
#include "BraskResource.h"

namespace Brask {

class ResSound : public Resource {
public:
    // Null when the sound file does not exist.
    static ResSound* Create(const char* name, bool streamFromFile);

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    bool IsStreamed() const { return streamed; }

private:
    ResSound(const char* name, bool streamed) : name(name), streamed(streamed) {}
    String name;
    bool streamed;
};

} // namespace Brask

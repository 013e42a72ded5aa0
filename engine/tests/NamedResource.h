#pragma once
// A resource that is only a name: it loads and unloads nothing, for tests
// that file resources in a group and look at what the group holds.
#include "BraskResource.h"
#include "BraskString.h"

namespace TestResources {

class NamedResource : public Brask::Resource {
public:
    explicit NamedResource(const char* text) : name(text) {}
    Brask::String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    Brask::String name;
};

} // namespace TestResources

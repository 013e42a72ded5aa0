#pragma once
// The node of every visible thing, as far as game messages need it: the
// name a component gives itself in a message.
#include "BraskRefCount.h"
#include "BraskString.h"

namespace QOR {

class Component : public Brask::RefCount {
public:
    ~Component() override = default;
    virtual Brask::String GetMsgName() const { return name; }

    void SetName(const Brask::String& value) { name = value; }
    const Brask::String& GetName() const { return name; }

protected:
    Brask::String name;
};

} // namespace QOR

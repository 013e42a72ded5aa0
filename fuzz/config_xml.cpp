// The XML form of configuration trees: a tree that loads survives the
// binary form and the text writers.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    if (Brask::Ptr<Brask::Config> tree =
            Brask::Config::LoadFromXMLString(reinterpret_cast<const char*>(data), (int)size)) {
        fuzz::CheckBinaryRoundTrip(*tree);
        fuzz::CheckTextWriters(*tree);
    }
    return 0;
}

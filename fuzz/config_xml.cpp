// The XML form of configuration trees: a tree that loads survives the
// binary form and the text writers.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    if (size <= (1u << 20))
        fuzz::CheckLoadedTree(Brask::Config::LoadFromXMLString(text, (int)size));
    return 0;
}

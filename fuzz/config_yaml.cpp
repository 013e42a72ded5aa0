// The YAML form of configuration trees, single and multi-document: a tree
// that loads survives the binary form and the text writers.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    const char* text = reinterpret_cast<const char*>(data);
    fuzz::CheckLoadedTree(Brask::Config::LoadFromYamlString(text, (int)size));
    if (Brask::Ptr<Brask::Config> documents = Brask::Config::LoadFromYamlMultiDocString(text, (int)size))
        fuzz::CheckBinaryRoundTrip(*documents);
    return 0;
}

// The binary configuration form: the first byte picks the compression mode
// (none, LZ4, zlib, zlib with the cipher), the rest is the stored bytes. A
// tree that loads must survive the binary form unchanged and go through
// the text writers without harm.
#include "FuzzSupport.h"

namespace {

// The shipped data and the test fixtures packed in every mode.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path& sources) {
    for (const auto& path : fuzz::SourceFiles(sources, {".yaml", ".json"})) {
        std::string text = fuzz::ReadHostFile(path);
        Brask::Ptr<Brask::Config> tree = path.extension() == ".json"
                                             ? Brask::Config::LoadFromJsonString(text.data(), (int)text.size())
                                             : Brask::Config::LoadFromYamlString(text.data(), (int)text.size());
        if (!tree)
            continue;
        for (int mode = 0; mode < 4; ++mode) {
            Brask::String packed;
            if (tree->SaveAsBinaryString(packed, (Brask::Config::Compression)mode))
                fuzz::WriteSeed(folder, path.filename().string() + "." + std::to_string(mode),
                                std::string(1, (char)mode) + std::string(packed.c_str(), (size_t)packed.getLength()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    Brask::Config::Init2F();
    fuzz::MakeSeedsIfAsked(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 20))
        return 0;
    auto mode = (Brask::Config::Compression)(data[0] % 4);
    Brask::String bytes(reinterpret_cast<const char*>(data + 1), (int)(size - 1));
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromBinaryString(bytes, mode);
    if (!tree)
        return 0;
    fuzz::CheckBinaryRoundTrip(*tree);
    // Whatever the binary form holds, the text writers either write a text
    // that loads again or report failure.
    fuzz::CheckTextWriters(*tree);
    return 0;
}

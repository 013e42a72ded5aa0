// Zip archives from memory: the input is an archive unpacked into
// "ram://unzip/". Whatever its entries say, nothing may be written
// anywhere else.
#include "FuzzSupport.h"

#include "BraskZip.h"

namespace {

// Archives made by our own writer: the shipped data folder, and one small file.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path& sources) {
    const std::filesystem::path& root = fuzz::Drives();
    std::filesystem::copy(sources / "data", root / "ram" / "zroot", std::filesystem::copy_options::recursive);
    Brask::Zipper whole;
    whole.root = "ram://zroot/";
    whole.AddDir("", true);
    // A seed is written only when its archive was created.
    if (whole.CreateZipFile("ram://whole.zip"))
        fuzz::WriteSeed(folder, "data.zip", fuzz::ReadHostFile(root / "ram" / "whole.zip"));
    Brask::Zipper one;
    one.root = "ram://zroot/";
    one.AddFile("app.icf");
    if (one.CreateZipFile("ram://one.zip"))
        fuzz::WriteSeed(folder, "one.zip", fuzz::ReadHostFile(root / "ram" / "one.zip"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    const std::filesystem::path& root = fuzz::Drives();
    // The result is not looked at: a rejected or half-unpacked archive must pass the same check
    // below.
    Brask::Unzip::Unpack(reinterpret_cast<const char*>(data), (unsigned long)size, Brask::String("ram://unzip/"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        auto part = relative.begin();
        bool inRam = *part == "ram";
        // The order matters, since ++part moves on to the second component. For "ram" that is the
        // end and the entry passes before it is dereferenced; for "ram/unzip/a" it is "unzip",
        // which the last test accepts. "ram/b" and "rom/b" are refused.
        bool allowed = relative == "rom" || (inRam && ++part == relative.end()) ||
                       (inRam && *part == "unzip");
        if (!allowed) {
            std::fprintf(stderr, "written outside the target folder: %s\n", relative.c_str());
            fuzz::Check(false, "an archive wrote outside its folder");
        }
    }
    std::error_code ignored;
    // Clears the target so that the next input starts without this one's files; the error code
    // keeps a failed removal from throwing.
    std::filesystem::remove_all(root / "ram" / "unzip", ignored);
    return 0;
}

#pragma once
// Shared pieces of the fuzz harnesses: quiet start-up, a broken invariant
// reported as a finding, and temporary rom:// and ram:// drives.
#include "BraskConfig.h"
#include "s3eDebug.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace fuzz {

// Trace lines off: they would cost more than the decoding itself.
inline void Quiet() {
    setenv("S3E_QUIET", "1", 0);
    IwDebugTraceDisable(S3E_TRUE);
}

// A broken invariant is a finding like a crash: abort so that the fuzzer
// saves the input.
inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
        std::abort();
    }
}

// The mode-0 binary form of a tree: equal trees give equal bytes.
inline std::string BinaryOf(const Brask::Config& tree) {
    Brask::String out;
    if (!tree.SaveAsBinaryString(out, Brask::Config::COMPRESSION_NONE))
        return std::string();
    return std::string(out.c_str(), (size_t)out.getLength());
}

// A loaded tree survives the binary form unchanged.
inline void CheckBinaryRoundTrip(const Brask::Config& tree) {
    std::string first = BinaryOf(tree);
    Check(!first.empty(), "a loaded tree cannot be written in the binary form");
    Brask::Ptr<Brask::Config> back = Brask::Config::LoadFromBinaryString(
        Brask::String(first.data(), (int)first.size()), Brask::Config::COMPRESSION_NONE);
    Check(back.get() != nullptr, "the binary form of a loaded tree does not load");
    Check(BinaryOf(*back) == first, "the binary form of a tree changes on reloading");
}

// The text writers either write a text that loads again or report failure
// (a JSON document is a mapping or a sequence: scalars are written bare).
inline void CheckTextWriters(const Brask::Config& tree) {
    Brask::String yaml, json;
    if (tree.SaveAsYamlString(yaml))
        Check(Brask::Config::LoadFromYamlString(yaml).get() != nullptr, "written YAML does not load");
    if ((tree.IsMap() || tree.IsSeq()) && tree.SaveAsJsonString(json, false))
        Check(Brask::Config::LoadFromJsonString(json).get() != nullptr, "written JSON does not load");
}

// ---- generated seeds ----
// scripts/fuzz.sh starts a harness once with FUZZ_MAKE_SEEDS naming a
// folder (and FUZZ_SOURCE_ROOT the repository): a harness whose inputs are
// best made by our own writers (packed trees, archives, event logs) writes
// them there and the process ends.
using SeedMaker = void (*)(const std::filesystem::path& folder, const std::filesystem::path& sources);

inline void MakeSeedsIfAsked(SeedMaker make) {
    const char* folder = getenv("FUZZ_MAKE_SEEDS");
    if (!folder || !*folder)
        return;
    const char* sources = getenv("FUZZ_SOURCE_ROOT");
    std::filesystem::create_directories(folder);
    make(folder, sources && *sources ? sources : ".");
    std::exit(0);
}

inline void WriteSeed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

inline std::string ReadHostFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped data and the tests' fixture files with one of `extensions`
// (e.g. ".yaml"), in a fixed order.
inline std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& sources,
                                                      std::initializer_list<const char*> extensions) {
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> roots = {sources / "data"};
    for (const char* layer : {"platform", "netlib", "engine", "framework", "game"})
        roots.push_back(sources / layer / "tests" / "data");
    for (const auto& root : roots) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            for (const char* extension : extensions)
                if (it->is_regular_file() && it->path().extension() == extension)
                    files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A tree read from a text form survives the binary form and the text
// writers; nothing to check when the text did not load.
inline void CheckLoadedTree(const Brask::Ptr<Brask::Config>& tree) {
    if (!tree)
        return;
    CheckBinaryRoundTrip(*tree);
    CheckTextWriters(*tree);
}

// rom:// and ram:// in a folder of their own below $TMPDIR (or /tmp), for
// the whole run.
inline const std::filesystem::path& Drives() {
    static const std::filesystem::path root = [] {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vurn-fuzz-XXXXXX";
        Check(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
        std::filesystem::path folder = pattern;
        for (const char* sub : {"rom", "ram"})
            std::filesystem::create_directories(folder / sub);
        Check(s3eFileInit() == S3E_RESULT_SUCCESS, "file module start-up");
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", (folder / "rom").c_str());
        s3eFileSetDrivePrefix("ram://", (folder / "ram").c_str());
        // Removed at exit through a copy without a destructor: `root`
        // itself is destroyed before this handler runs.
        static char removeAtExit[4096];
        std::snprintf(removeAtExit, sizeof removeAtExit, "%s", pattern.c_str());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });
        return folder;
    }();
    return root;
}

// Writes `bytes` to `relative` below the drives' folder ("rom/x.png"),
// making its folders.
inline void WriteDriveFile(const std::string& relative, const void* bytes, size_t size) {
    const std::filesystem::path path = Drives() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(static_cast<const char*>(bytes), (std::streamsize)size);
}

// Every file below the drives' folder lies below ram/ (the program's own
// files, rom:// being read-only): nothing was written outside the program's
// folders. ram/ is emptied for the next input.
inline void CheckFilesInRam() {
    const std::filesystem::path& root = Drives();
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory())
            continue;
        const std::filesystem::path relative = it->path().lexically_relative(root);
        Check(!relative.empty() && *relative.begin() == "ram", "a file was written outside the program's folders");
    }
    for (const auto& entry : std::filesystem::directory_iterator(root / "ram", error)) {
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

// The start of a harness that reads files: quiet, with its drives, and its
// seeds written when scripts/fuzz.sh asks (then the process ends).
inline void StartHarness(SeedMaker makeSeeds) {
    Quiet();
    Drives();
    MakeSeedsIfAsked(makeSeeds);
}

} // namespace fuzz

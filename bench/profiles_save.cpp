// Saving the profiles file of a store of 20 game profiles, against a bare
// save of the same tree with the configuration loader (the store's own
// cost is building the records). Files go to a fresh temporary ram://.
#include "BraskConfigLoader.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct Store {
    Store() {
        setenv("S3E_QUIET", "1", 1);
        char pattern[] = "/tmp/bench-profiles-XXXXXX";
        if (mkdtemp(pattern))
            root = pattern;
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("ram://", root.c_str());
        profiles = new VURN::Profiles();
        for (int i = 0; i < 20; ++i) {
            Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
            profile->name = Brask::String::Format("Player %d", i);
            profile->avatar = Brask::String::Format("male%d", i % 11 + 1);
            profile->useTime = 1700000000000LL + i;
            profile->LogEndGame(i % 2 == 0);
            profiles->AddProfile(profile.get(), i == 0);
        }
    }
    ~Store() {
        profiles = nullptr;
        s3eFileTerminate();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
    Brask::Ptr<VURN::Profiles> profiles;
};

Store& TheStore() {
    static Store store;
    return store;
}

void BM_ProfilesSave(benchmark::State& state) {
    Store& store = TheStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.profiles->SaveProfilesToMemory());
}
BENCHMARK(BM_ProfilesSave)->Unit(benchmark::kMicrosecond);

// The same tree as the store writes, built once and saved bare.
void BM_BareConfigSave(benchmark::State& state) {
    Store& store = TheStore();
    store.profiles->SaveProfilesToMemory();
    Brask::Ptr<Brask::Config> tree =
        Brask::ConfigLoader::Load("profiles/profiles_config", "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    for (auto _ : state)
        benchmark::DoNotOptimize(Brask::ConfigLoader::Save(tree.get(), "profiles/bare_config", ""));
}
BENCHMARK(BM_BareConfigSave)->Unit(benchmark::kMicrosecond);

} // namespace

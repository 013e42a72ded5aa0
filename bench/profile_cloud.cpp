// Packing a profile for the cloud: the provider packs the three challenge
// files of a profile folder (a realistic progress of 120 results each) and
// the archive is read back into the upload message, against a bare
// Brask::Zipper of the same three files read back the same way. The ratio
// of the two is the provider's own cost (finding the profile and its files,
// the upload record) over the archive itself.
#include "BenchDevice.h"

#include "BraskConfigLoader.h"
#include "BraskUtilsData.h"
#include "BraskZip.h"
#include "QORGame.h"
#include "QORProfileCloudMessages.h"
#include "QORProfilesCloudData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const char* const kFiles[] = {"saves/challenges_state.yaml", "saves/challenges_exp_state.yaml",
                              "saves/challenges_mix_state.yaml"};

class BenchCloudGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
};

// A profile "Ann" whose folder holds the three challenge files.
Brask::String MakeProfile(BenchCloudGame& game) {
    Brask::Ptr<QOR::Profiles> store(new QOR::Profiles());
    game.SetProfiles(store);
    Brask::Ptr<QOR::Profile> ann(new QOR::Profile());
    ann->name = "Ann";
    store->AddProfile(ann.get(), true);
    const Brask::String folder = ann->GetProfileDirectory();
    Brask::Utils::CreateDirectories((folder + "saves/").c_str());
    for (const char* file : kFiles) {
        Brask::Ptr<Brask::ConfigMapping> state(new Brask::ConfigMapping());
        state->Set("timestamp", 1700000000LL);
        state->Set("activeChallenge", "c7");
        Brask::ConfigSequence* results = new Brask::ConfigSequence();
        state->Add("listOfResults", results);
        for (int i = 0; i < 120; ++i) {
            Brask::Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
            entry->Set("challengeID", Brask::String::Format("c%d", i).c_str());
            entry->Set("bestResult", i % 4);
            results->Add(entry.get());
        }
        state->SaveAsYamlFile((folder + file).c_str());
    }
    return folder;
}

void BM_ProfileCloudPackAndRead(benchmark::State& state) {
    setenv("S3E_QUIET", "1", 1);
    BenchSupport::RomAndTempRam drive("bench-profile-cloud");
    BenchCloudGame game;
    MakeProfile(game);
    Brask::Ptr<QOR::ProfilesCloudData> cloud(
        new QOR::ProfilesCloudData({kFiles[0], kFiles[1], kFiles[2]}));
    int bytes = 0;
    for (auto _ : state) {
        QOR::UploadProfileMsg upload;
        cloud->ZipLocalProfile("Ann");
        upload.SetFile(cloud->GetArchivePath().c_str());
        upload.conf = QOR::ProfilesCloudData::UploadRecord(*game.GetActiveProfile());
        bytes = upload.file.getLength();
    }
    state.counters["archive_bytes"] = bytes;
}
BENCHMARK(BM_ProfileCloudPackAndRead)->Unit(benchmark::kMicrosecond);

void BM_BareZipperSameFiles(benchmark::State& state) {
    setenv("S3E_QUIET", "1", 1);
    BenchSupport::RomAndTempRam drive("bench-profile-cloud");
    BenchCloudGame game;
    const Brask::String folder = MakeProfile(game);
    int bytes = 0;
    for (auto _ : state) {
        Brask::Zipper zipper;
        zipper.root = folder;
        for (const char* file : kFiles)
            zipper.AddFile(file);
        zipper.CreateZipFile("tmpupload.zip");
        QOR::UploadProfileMsg upload;
        upload.SetFile("tmpupload.zip");
        bytes = upload.file.getLength();
    }
    state.counters["archive_bytes"] = bytes;
}
BENCHMARK(BM_BareZipperSameFiles)->Unit(benchmark::kMicrosecond);

} // namespace

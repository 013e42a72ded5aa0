// The profile cloud and achievement synchronisation messages from the game
// server: the input is a configuration tree in the binary form, read by the
// nine messages' readers; what a reader took must write a tree that reads
// back to the same written form. The tree read as a download then has its
// archive unpacked the way the provider does it, which may write nothing
// outside its folder and must leave nothing behind when it refuses.
#include "FuzzMessages.h"

#include "BraskZip.h"
#include "QORAchievementMessages.h"
#include "QORNetMessages.h"
#include "QORProfileCloudMessages.h"
#include "QORProfilesCloudData.h"

namespace {

const char* const kCloudTypes[] = {
    QOR::AskProfilesList::CLASS_NAME,       QOR::ServerProfilesListMsg::CLASS_NAME,
    QOR::AskDownloadProfileMsg::CLASS_NAME, QOR::DownloadProfileMsg::CLASS_NAME,
    QOR::UploadProfileMsg::CLASS_NAME,      QOR::UploadProfileAck::CLASS_NAME,
    QOR::RequestChangedAchievements::CLASS_NAME, QOR::SynchronizeAchievementsMsg::CLASS_NAME,
    QOR::AchievementProgressMsg::CLASS_NAME,
};

void Register() {
    QOR::RegisterNetMessages();
    QOR::RegisterProfileCloudMessages();
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    Register();
    const std::filesystem::path& root = fuzz::Drives();
    const std::string state = "timestamp: 5000\nlistOfResults:\n- {challengeID: c1, bestResult: 2}\n";
    fuzz::WriteDriveFile("ram/seed/saves/challenges_state.yaml", state.data(), state.size());
    Brask::Zipper zipper;
    zipper.root = "ram://seed/";
    zipper.AddDir("", true);
    Brask::String archive;
    if (zipper.CreateZipFile("ram://seed.zip")) {
        const std::string bytes = fuzz::ReadHostFile(root / "ram" / "seed.zip");
        archive = Brask::String(bytes.data(), (int)bytes.size());
    }
    QOR::DownloadProfileMsg download;
    download.name = "ada";
    download.file = archive;
    download.conf = Brask::Config::LoadFromYamlString(Brask::String("{name: Ada, linked: true}"));
    QOR::UploadProfileMsg upload;
    upload.name = "ada";
    upload.device = "android";
    upload.time = 1700000000;
    upload.file = archive;
    QOR::ServerProfilesListMsg list;
    list.list.push_back({"ada", 1700000000, "android"});
    QOR::AskDownloadProfileMsg ask;
    ask.name = "ada";
    QOR::RequestChangedAchievements request;
    request.lastSynchro = 1000;
    QOR::SynchronizeAchievementsMsg sync;
    sync.list.emplace_back("n_pacts", 3, 3, std::set<Brask::String>{"a"}, nullptr, 0, 1001, 0);
    sync.overwrite = true;
    QOR::AchievementProgressMsg progress;
    progress.brief = sync.list[0];
    fuzz::WriteMessageSeeds(folder, {&download, &upload, &list, &ask, &request, &sync, &progress});
}

// The unpacked download stays in its folder and goes when it was refused.
void CheckUnpack(Brask::Config* tree) {
    QOR::DownloadProfileMsg download;
    download.Init(tree);
    const std::filesystem::path& root = fuzz::Drives();
    const bool unpacked = QOR::ProfilesCloudData::UnzipProfile("ram://cloud/", download.file);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        auto part = relative.begin();
        const bool inRam = *part == "ram";
        const bool allowed = relative == "rom" || (inRam && ++part == relative.end()) || (inRam && *part == "cloud");
        fuzz::Check(allowed, "a downloaded profile wrote outside its folder");
    }
    if (!unpacked)
        fuzz::Check(!std::filesystem::exists(root / "ram" / "cloud"), "a refused download left files behind");
    std::error_code ignored;
    std::filesystem::remove_all(root / "ram" / "cloud", ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Brask::Ptr<Brask::Config> tree = fuzz::MessageTree(data, size);
    if (!tree)
        return 0;
    fuzz::CheckMessageReaders(kCloudTypes, tree.get());
    CheckUnpack(tree.get());
    return 0;
}

// The cross-promotion list: the input is the server's answer (JSON). A
// new list is stored as the list file, as the provider does, then read
// back: its sections, time stamp and images.
#include "FuzzSupport.h"

#include "QORMoreGamesData.h"
#include "s3eFile.h"

namespace {

// The divider has no "games", so this one answer holds both a section whose images are looked up
// and one that the lookup skips.
const char* const kAnswer = R"({"uptodate": false, "ts": 1700000000, "sections": [
  {"title": "More games", "games": [
    {"name": "Rivers", "image": "moreGames/rivers.png", "url": "https://example.com/rivers"},
    {"name": "Own", "image": "own.png", "custom": true}]},
  {"divider": true}]})";

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    fuzz::WriteSeed(folder, "answer", kAnswer);
    fuzz::WriteSeed(folder, "uptodate", R"({"uptodate": true})");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > size_t(QOR::MoreGamesData::MAX_BODY))
        return 0;
    Brask::Ptr<Brask::Config> tree =
        Brask::Config::LoadFromJsonString(Brask::String(reinterpret_cast<const char*>(data), int(size)));
    // The default of true makes a missing flag count as up to date: only a mapping whose flag
    // reads false goes on, and {} stops here with nothing stored.
    if (!tree || !tree->IsMap() || tree->AsMapping().GetValueAsBool("uptodate", true))
        return 0;
    // The result is ignored, so a directory left by an earlier input does not stop this one.
    s3eFileMakeDirectory("moreGames");
    const Brask::String path = QOR::MoreGamesData::GetConfigPath();
    fuzz::Check(tree->SaveAsFile(path.c_str(), Brask::Config::COMPRESSION_NONE), "the list file cannot be stored");

    Brask::Ptr<Brask::Config> stored = QOR::MoreGamesData::GetConfig();
    QOR::MoreGamesData::GetTimestamp();
    QOR::MoreGamesData::CheckFiles();
    // What is read back is walked as the sequence of sections itself, not as the answer's mapping.
    // Sections and entries are tested before use, since the input may put a null, a scalar or a
    // section without games among them.
    if (stored)
        for (const Brask::Ptr<Brask::Config>& section : stored->AsSeq())
            if (section && section->HasSeq("games"))
                for (const Brask::Ptr<Brask::Config>& entry : (*section)["games"].AsSeq())
                    if (entry && entry->IsMap() && entry->HasKey("image"))
                        QOR::MoreGamesData::IsFileAvailable(
                            QOR::MoreGamesData::GetImagePath((*entry)["image"].AsString()));
    return 0;
}

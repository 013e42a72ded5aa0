// The custom account servers file: whatever it holds, the list keeps the
// built-in servers first, adds only https:// servers and the mark of a
// deleted one, and selects an index that exists.
#include "FuzzSupport.h"

#include "BraskLoginServer.h"

namespace {

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    fuzz::WriteSeed(folder, "two", "7\nhttps://a.example/x\n\n  https://b.example:8443/y  ");
    fuzz::WriteSeed(folder, "refused", "6\nhttp://plain.example/x\nftp://f\nhttps://");
    fuzz::WriteSeed(folder, "long", "-3\nhttps://" + std::string(600, 'a'));
    fuzz::WriteSeed(folder, "deleted", "7\nDELETED\nhttps://b.example/y");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16)
        return 0;
    std::vector<Brask::String> urls(Brask::LoginServer::kBuiltInServerCount);
    int selected = Brask::LoginServer::ParseCustomLoginServers(reinterpret_cast<const char*>(data), size, urls);
    fuzz::Check(selected >= 0 && selected < (int)urls.size(), "the selected server does not exist");
    for (size_t i = Brask::LoginServer::kBuiltInServerCount; i < urls.size(); ++i)
        fuzz::Check(urls[i].StartsWith("https://") || urls[i] == Brask::LoginServer::kDeletedLoginServerURL,
                    "a custom server that is not https");
    return 0;
}

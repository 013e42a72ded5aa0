// The analytics client's files as a start-up finds them: event files (any
// names, any bytes), the time file and the installation identifier file.
// The input is byte 0 (bits 0-2: the number of event files, bit 3: a time
// file, bit 4: an identifier file, bit 5: the old off marker) and then
// chunks of a 16-bit little-endian length and that many bytes: a name and
// a content for each event file, then the time file, then the identifier.
// With the player's consent the client starts a session, tags, ticks and
// ends it; its queue must stay ordered by unique numbers, and the
// identifier must keep its form whatever the file held.
#include "FuzzSupport.h"

#include "QORAEvent.h"
#include "QORAnalyticsTool.h"
#include "QORGame.h"
#include "s3eHWUDID.h"
#include "s3eHWUDID_internal.h"

#include <cstring>

namespace {

class FuzzGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
};

FuzzGame* game = nullptr;

struct Reader {
    const uint8_t* data;
    size_t size;
    bool Chunk(std::string& out) {
        if (size < 2)
            return false;
        const size_t length = std::min<size_t>(size_t(data[0]) | size_t(data[1]) << 8, size - 2);
        out.assign(reinterpret_cast<const char*>(data + 2), length);
        data += 2 + length;
        size -= 2 + length;
        return true;
    }
};

std::string Chunk(const std::string& bytes) {
    return std::string(1, char(bytes.size() & 0xff)) + char(bytes.size() >> 8) + bytes;
}

std::string EventBytes(const char* name, long long timestamp) {
    Brask::Ptr<Brask::ConfigMapping> params(new Brask::ConfigMapping());
    params->AddScalar("resume", "true");
    QOR::AEvent(name, timestamp, params).SaveToFile("ram://seed_event");
    return fuzz::ReadHostFile(fuzz::Drives() / "ram" / "seed_event");
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    const std::string start = EventBytes("sessionStart", 1700000000000);
    const std::string end = EventBytes("sessionEnd", 1700000005000);
    const std::string id = "0123456789abcdef0123456789abcdef4294967294";
    fuzz::WriteSeed(folder, "three-events", std::string(1, char(3 | 8 | 16)) + Chunk("7") + Chunk(start) +
                                                Chunk("x") + Chunk(start) + Chunk("12") + Chunk(end) +
                                                Chunk("1700000009000") + Chunk(id));
    fuzz::WriteSeed(folder, "old-marker", std::string(1, char(1 | 32)) + Chunk("1") + Chunk(start));
    fuzz::WriteSeed(folder, "broken-identifier", std::string(1, char(16)) + Chunk("../../etc/passwd\n\0zz"));
}

void Reset() {
    std::error_code ignored;
    std::filesystem::remove_all(fuzz::Drives() / "ram" / "analytics", ignored);
    std::filesystem::remove(fuzz::Drives() / "ram" / "device_id", ignored);
    s3eHWUDIDForget_internal();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    game = new FuzzGame();
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->GetOptions()->SetBool(QOR::AnalyticsTool::CONSENT_OPTION, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1 << 16))
        return 0;
    Reset();
    const uint8_t choice = data[0];
    Reader reader{data + 1, size - 1};
    std::string name, content;
    for (int i = 0; i < (choice & 7) && reader.Chunk(name) && reader.Chunk(content); ++i) {
        // Names are file names of the folder: one path segment.
        if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos ||
            name == "." || name == "..")
            continue;
        fuzz::WriteDriveFile("ram/analytics/events/" + name, content.data(), content.size());
    }
    if ((choice & 8) && reader.Chunk(content))
        fuzz::WriteDriveFile("ram/analytics/a_time.yaml", content.data(), content.size());
    if ((choice & 16) && reader.Chunk(content))
        fuzz::WriteDriveFile("ram/device_id", content.data(), content.size());
    if (choice & 32)
        fuzz::WriteDriveFile("ram/analytics/dis", "", 0);

    {
        QOR::AnalyticsTool tool(*game);
        tool.StartSession(false);
        tool.TagEvent("MM", {{"k", "v"}});
        tool.Update(3001.0f);
        tool.EndSession(false);
        int32_t last = 0;
        for (const QOR::AnalyticsTool::QueueItem& item : tool.GetQueue()) {
            fuzz::Check(item.number > last, "the queue is not ordered by unique numbers");
            last = item.number;
        }
        fuzz::Check(tool.IsDisabled() || last == tool.GetLastEventNumber(), "the newest event is not the last number");
    }
    char id[512] = {0};
    int32 capacity = sizeof id;
    GetHWUDID(id, capacity);
    const size_t length = std::strlen(id);
    fuzz::Check(length >= 33 && length <= 42, "the identifier lost its form");
    for (size_t i = 0; i < length; ++i)
        fuzz::Check(i < 32 ? std::strchr("0123456789abcdef", id[i]) != nullptr : (id[i] >= '0' && id[i] <= '9'),
                    "the identifier lost its form");
    return 0;
}

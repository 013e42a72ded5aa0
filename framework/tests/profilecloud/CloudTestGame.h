#pragma once
// A framework game for the cloud tests: it keeps what its providers send
// (type name, written tree, the message object) and hands out message ids,
// over a fresh temporary "ram://" folder.
#include "BraskConfig.h"
#include "BraskNetMessageObject.h"
#include "BraskVirtualScreen.h"
#include "QORGame.h"
#include "QORProfiles.h"
#include "TempRamDrive.h"

#include <minizip/zip.h>

#include <string>
#include <vector>

namespace CloudTest {

struct Sent {
    std::string type;
    Brask::Ptr<Brask::Config> tree;
    unsigned short id = 0;
};

class CloudGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short* outId, bool) override {
        Sent sent{message.GetQORClassName(), message.CreateDataConfig(350), ++nextId};
        if (outId)
            *outId = sent.id;
        this->sent.push_back(sent);
        return true;
    }
    // The messages of one type, in order.
    std::vector<Sent> Of(const char* type) const {
        std::vector<Sent> chosen;
        for (const Sent& s : sent)
            if (s.type == type)
                chosen.push_back(s);
        return chosen;
    }
    std::vector<Sent> sent;
    unsigned short nextId = 0;
};

// A zip archive of the given entries, names as given (hostile ones too).
inline std::string MakeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return {};
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9);
        zipWriteInFileInZip(zip, content.data(), (unsigned)content.size());
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return {};
    std::string bytes;
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    fclose(file);
    return bytes;
}

} // namespace CloudTest

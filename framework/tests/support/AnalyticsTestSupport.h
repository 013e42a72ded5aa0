#pragma once
// An analytics client over fresh drives: a test game whose options hold the
// consent and whose configuration names the endpoint, and helpers that read
// and write the event folder on the host.
#include "BraskOptions.h"
#include "QORAEvent.h"
#include "QORAnalyticsTool.h"
#include "QORTestGame.h"
#include "drives/EngineDriveFixture.h"
#include "s3eHWUDID.h"
#include "s3eHWUDID_internal.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTest {

// The game id the uploads carry for this game.
class AnalyticsGame : public QORTest::TestGame {
public:
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
};

class AnalyticsFixture : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        // Each test is a new installation.
        s3eHWUDIDForget_internal();
        game = new AnalyticsGame();
        config = new Brask::ConfigMapping();
        // The game and the fixture share this one object, so entries a test adds to config are
        // seen by the game.
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    }
    void TearDown() override {
        // The tool was built on a reference to the game, so it has to go first.
        tool.reset();
        game = nullptr;
        s3eHWUDIDForget_internal();
        EngineDriveTest::TearDown();
    }

    void SetConsent(bool given) { game->GetOptions()->SetBool(QOR::AnalyticsTool::CONSENT_OPTION, given); }
    QOR::AnalyticsTool& MakeTool() {
        // The old tool is destroyed before the new one is built, so the two never exist together
        // and a second call acts like a restart.
        tool.reset();
        tool = std::make_unique<QOR::AnalyticsTool>(*game);
        return *tool;
    }
    // Frames of 16 ms, as the game's loop steps the client's clock.
    void Frames(float totalMs) {
        // Time is rounded up to whole frames: 100 ms takes 7 steps, or 112 ms.
        for (float done = 0; done < totalMs; done += 16.0f)
            tool->Update(16.0f);
    }

    std::vector<std::string> EventFiles() const {
        std::vector<std::string> names;
        // With an error code, a missing folder gives an empty list instead of an exception.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(root / "ram" / "analytics" / "events", ignored))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            // Shorter names come first, so numbered files sort by value: "9" before "10", which
            // plain text order would reverse.
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        return names;
    }
    QOR::AEvent ReadEvent(const std::string& name) const {
        QOR::AEvent event;
        event.LoadFromFile(("ram://analytics/events/" + name).c_str());
        return event;
    }
    void StoreEventFile(const std::string& fileName, const char* eventName, long long timestamp) const {
        // The tool may not have run yet, so the folder may not exist.
        std::filesystem::create_directories(root / "ram" / "analytics" / "events");
        Brask::Ptr<Brask::ConfigMapping> params(new Brask::ConfigMapping());
        ASSERT_TRUE(QOR::AEvent(eventName, timestamp, params).SaveToFile(("ram://analytics/events/" + fileName).c_str()));
    }
    std::vector<std::string> QueueNames() const {
        std::vector<std::string> names;
        for (const QOR::AnalyticsTool::QueueItem& item : tool->GetQueue())
            names.push_back(item.name.c_str());
        return names;
    }
    std::vector<int> QueueNumbers() const {
        std::vector<int> numbers;
        for (const QOR::AnalyticsTool::QueueItem& item : tool->GetQueue())
            numbers.push_back(item.number);
        return numbers;
    }
    static std::string InstallationId() {
        // Zeroed, so the result is an empty string if nothing is written.
        char buffer[512] = {0};
        int32 size = sizeof buffer;
        GetHWUDID(buffer, size);
        return buffer;
    }

    Brask::Ptr<AnalyticsGame> game;
    Brask::Ptr<Brask::ConfigMapping> config;
    std::unique_ptr<QOR::AnalyticsTool> tool;
};

} // namespace AnalyticsTest

#pragma once
// Whole games between computer opponents, run by the headless runner on
// the shipped card catalogue, with fresh "rom://" and "ram://" folders per
// test (the runner's saves go there). Helpers read what a finished game
// left: the statistics log's "EOG_ORDER" lines and a readable account of
// everything that went wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BraskConfig.h"
#include "QORLogArea.h"
#include "EngineDriveFixture.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHeadlessMatch.h"

namespace WholeGameTest {

using VURN::HeadlessMatch;

inline Brask::Ptr<Brask::Config> CatalogueFile(const char* name) {
    std::ifstream in(std::string(CARDS_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string yaml = text.str();
    return Brask::Config::LoadFromYamlString(yaml.c_str(), (int)yaml.size());
}

// The lines of the statistics log that carry the code, in order.
inline std::vector<std::string> LinesWithCode(const std::string& log, const std::string& code) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        while (words >> word)
            if (word == code) {
                lines.push_back(line);
                break;
            }
    }
    return lines;
}

// Outcome, error and the first kept messages of a game, for failure output.
inline std::string Account(const HeadlessMatch::Result& r) {
    std::ostringstream out;
    out << HeadlessMatch::OutcomeName(r.outcome) << " (seed " << r.seed << ", round " << r.rounds << ", "
        << r.eventsApplied << " events, " << r.wallSeconds << " s)";
    if (!r.error.empty())
        out << ": " << r.error;
    out << "\n  consistency reports: " << r.consistencyReports << ", cut-off states: " << r.stateInconsistencies
        << ", seat checks failed: " << r.seatCheckFailures;
    for (const std::string& message : r.consistencyMessages)
        out << "\n  report: " << message;
    for (const std::string& message : r.seatCheckMessages)
        out << "\n  seat check: " << message;
    return out.str();
}

// Plays the game and answers the lines its log area holds at the end.
inline std::vector<std::string> PlayForItsLog(HeadlessMatch::Options options, HeadlessMatch::Result& result) {
    std::vector<std::string> log;
    options.onFinished = [&log](VURN::GameSession& session) {
        Brask::Ptr<VURN::GameScene> scene = session.GetVURNGameScene();
        QOR::LogArea* area = scene ? scene->GetLogArea() : nullptr;
        for (int i = 0; area && i < area->GetEntriesCount(); ++i)
            log.push_back(area->GetEntryText(i).c_str());
    };
    result = HeadlessMatch(options).Play();
    return log;
}

// Fails the test on every log line that names a missing key or shows a slot
// the call did not fill (the first ten are told).
inline void ExpectNoMissingKeyOrSlot(const std::vector<std::string>& log) {
    int faulty = 0;
    for (const std::string& line : log)
        if ((line.find("There is no string with key") != std::string::npos ||
             line.find("???") != std::string::npos) &&
            ++faulty <= 10)
            ADD_FAILURE() << line;
    EXPECT_EQ(faulty, 0);
}

class WholeGameWorld : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        Brask::Config::Init2F();
        loader = new VURN::DataLoader();
        VURN::DataLoader::_instance = loader.get();
        loader->AddCivilsFromConfig(*CatalogueFile("CivilCards.yaml"));
        loader->AddMilitaryFromConfig(*CatalogueFile("MilitaryCards.yaml"));
    }

    void TearDown() override {
        VURN::DataLoader::_instance = nullptr;
        loader = nullptr;
        EngineDriveTest::TearDown();
    }

    static HeadlessMatch::Options Game(int players, int level, int32_t seed, bool singleRound = false) {
        HeadlessMatch::Options options;
        options.players = players;
        options.level = level;
        options.seed = seed;
        options.singleRoundColonisation = singleRound;
        return options;
    }

    Brask::Ptr<VURN::DataLoader> loader;
};

} // namespace WholeGameTest

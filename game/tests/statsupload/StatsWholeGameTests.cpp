// The end of a whole game hands its statistics over: a game recorded from
// the set-up screen gets its results, and its log is stored for upload
// under the record's id.
#include "BraskConfigLoader.h"
#include "BraskUtilsData.h"
#include "RecordedGames.h"
#include "WholeGameWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using StatsWholeGame = WholeGameTest::WholeGameWorld;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, so a missing log shows up at the caller's size check.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(StatsWholeGame, AFinishedGameLeavesItsResultsAndItsStoredLog) {
    const std::filesystem::path folder = root / "ram" / "profiles" / "ann" / "stats";
    // Both games write to the same profile, so the second pass also shows that the record list
    // grows and that a second id gets its own stored file.
    for (int game = 1; game <= 2; ++game) {
        const VURN::HeadlessMatch::Result result = StatsTest::PlayRecordedGame(2, game == 1 ? 0 : 3, 40 + game);
        ASSERT_EQ(result.outcome, VURN::HeadlessMatch::Outcome::Finished) << WholeGameTest::Account(result);

        const std::string bytes = ReadBytes(folder / "stored" / std::to_string(game));
        const std::string id = std::to_string(game);
        // Eight zero bytes, the id's length as four bytes with the lowest first, then the id's
        // digits. For game 1 that is 8 + 4 + 1 = 13 bytes, the length bytes being 1, 0, 0, 0.
        const std::string header = std::string(8, '\0') + char(id.size()) + std::string(3, '\0') + id;
        // Must stop the test here: with a shorter file the unsigned subtraction below would wrap
        // to a huge length.
        ASSERT_GT(bytes.size(), header.size()) << game;
        EXPECT_EQ(bytes.substr(0, header.size()), header);
        char* text = nullptr;
        unsigned int size = 0;
        ASSERT_TRUE(Brask::Utils::UncompressString(bytes.data() + header.size(), unsigned(bytes.size() - header.size()),
                                                   &text, &size));
        // A mismatch doesn't end the test, so the buffer is still freed below.
        EXPECT_EQ(std::string(text, size), result.statsLog) << "the log as the game wrote it";
        std::free(text);

        // The records as a new uploader of the profile reads them.
        Brask::Ptr<Brask::Config> records = Brask::ConfigLoader::Load(
            "profiles/ann/stats/custom/conf", "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
        ASSERT_TRUE(records && records->IsSeq());
        // Ids count from 1 and list positions from 0, so game 2 is read at index 1; this check
        // keeps that index in range.
        ASSERT_EQ(records->GetSize(), game);
        VURN::CustomGameStat record(&(*records)[game - 1].AsMapping());
        EXPECT_EQ(record.GetID(), game);
        EXPECT_FALSE(record.IsRunning());
        const std::string level = game == 1 ? "0" : "3";
        EXPECT_EQ(record.GetPlayers(), (std::vector<Brask::String>{level.c_str(), level.c_str()}));
        // Equal sizes, together with the lookup of each seat below, leave no room for a result of
        // an unknown seat.
        ASSERT_EQ(record.GetResults().size(), result.seats.size());
        for (const VURN::HeadlessMatch::SeatResult& seat : result.seats)
            EXPECT_EQ(record.GetResults().at(seat.seat), Brask::String::Format("%d", seat.culture)) << seat.seat;
    }
}

TEST_F(StatsWholeGame, ANewGameCancelsTheRunningRecordAndResigningEndsTheCurrentOne) {
    const VURN::HeadlessMatch::Result first = StatsTest::PlayRecordedGame(3, 1, 51, 3);
    EXPECT_EQ(first.outcome, VURN::HeadlessMatch::Outcome::Runaway) << "stopped early: its record still runs";
    const VURN::HeadlessMatch::Result second = StatsTest::PlayRecordedGame(2, 2, 52, 3, 2);
    EXPECT_EQ(second.outcome, VURN::HeadlessMatch::Outcome::Runaway);

    Brask::Ptr<Brask::Config> records =
        Brask::ConfigLoader::Load("profiles/ann/stats/custom/conf", "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    // The order matters: a null or non-list result fails before its size is asked for.
    ASSERT_TRUE(records && records->IsSeq() && records->GetSize() == 2);
    VURN::CustomGameStat cancelled(&(*records)[0].AsMapping());
    EXPECT_EQ(cancelled.GetPlayers(), (std::vector<Brask::String>{"1", "1", "1"}));
    EXPECT_FALSE(cancelled.IsRunning());
    EXPECT_FALSE(cancelled.IsResigned());
    // Unlike the resigned record below, which has an entry for each of its two seats, a cancelled
    // one has none.
    EXPECT_TRUE(cancelled.GetResults().empty());
    EXPECT_TRUE(cancelled.WaitsForRecordUpload()) << "sent later as a record of its own";

    VURN::CustomGameStat resigned(&(*records)[1].AsMapping());
    EXPECT_TRUE(resigned.IsResigned());
    EXPECT_FALSE(resigned.IsRunning());
    EXPECT_EQ(resigned.GetResults(), (std::map<int, Brask::String>{{0, "-1"}, {1, "-1"}})) << "computer seats";
    // A finished game with id 1 would have its log at this path.
    EXPECT_FALSE(std::filesystem::exists(root / "ram" / "profiles" / "ann" / "stats" / "stored" / "1"));
}

} // namespace

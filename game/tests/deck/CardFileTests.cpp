// Reading the card files: the packed ".v2" form of the configuration tree,
// skipped items, and missing or malformed files.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "VURNCardsTestWorld.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace {

// Gives each test its own temporary directory and points the rom drive at it, so that the loader
// reads real files which the test has just written.
class CardFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into this buffer, so it has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/vurn-cards-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "rom" / "cards");
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", (root / "rom").c_str()), S3E_RESULT_SUCCESS);
        Brask::Config::Init2F();
    }
    void TearDown() override {
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        // With an error code remove_all reports trouble instead of throwing, so a directory that
        // can't be removed does not fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // Packs a fixture as the build does: binary form, compression mode 3,
    // under the lower-case name that the rom drive reads.
    void pack(const char* fixture, const char* name) {
        Brask::String packed;
        // A failed assertion returns from this helper alone; the test goes on and then fails at
        // its own checks.
        ASSERT_TRUE(VURNTest::YamlTree(VURNTest::ReadFixture(fixture))
                        ->SaveAsBinaryString(packed, Brask::Config::COMPRESSION_ZLIB_TWOFISH));
        // Packed bytes may contain zeros, so the length is passed explicitly and the stream is
        // opened in binary mode.
        std::ofstream(root / "rom" / "cards" / name, std::ios::binary).write(packed.c_str(), packed.getLength());
    }
    std::filesystem::path root;
};

// Calls the loader without a path, so its default paths have to lead to the two names packed here.
TEST_F(CardFileTest, LoadsBothFilesOnceAndSkipsCrossedOutItems) {
    pack("CivilCards.yaml", "civilcards.v2");
    pack("MilitaryCards.yaml", "militarycards.v2");
    Brask::Ptr<VURN::DataLoader> loader(new VURN::DataLoader());
    loader->LoadCivilsFromYaml();
    loader->LoadMilitaryFromYaml();
    // The totals belong to the fixtures: adding a card to either YAML file, unless it is a skipped
    // one, changes the number here and after the second load.
    EXPECT_EQ(loader->GetCivils().size(), 31u);
    EXPECT_EQ(loader->GetMilitaries().size(), 19u);
    EXPECT_EQ(loader->TouchCertainCivil(Brask::String("SKIPPED_I")), nullptr);
    EXPECT_NE(loader->TouchCertainCivil(Brask::String("LEADER_A")), nullptr);
    // Loaded once: a second call appends nothing.
    loader->LoadCivilsFromYaml();
    loader->LoadMilitaryFromYaml();
    EXPECT_EQ(loader->GetCivils().size(), 31u);
    EXPECT_EQ(loader->GetMilitaries().size(), 19u);
}

TEST_F(CardFileTest, MissingOrMalformedFilesLoadNothingAndSayWhy) {
    Brask::String whole, notAList;
    // One tree is a list of two cards, the other a single map. Both pack without error, so the
    // second fails for its shape and not for damage.
    ASSERT_TRUE(VURNTest::YamlTree("[{id: X}, {id: Y}]")->SaveAsBinaryString(whole, Brask::Config::COMPRESSION_ZLIB_TWOFISH));
    ASSERT_TRUE(VURNTest::YamlTree("{id: X}")->SaveAsBinaryString(notAList, Brask::Config::COMPRESSION_ZLIB_TWOFISH));
    struct Case {
        const char* name;
        std::string bytes; // empty: no file
        const char* reason;
    } cases[] = {
        {"missing", "", "the file is missing"},
        {"not packed", "not a packed tree", "the file is damaged or cut short"},
        {"cut short", std::string(whole.c_str(), (size_t)whole.getLength() / 2), "the file is damaged or cut short"},
        {"not a list", std::string(notAList.c_str(), (size_t)notAList.getLength()), "the file holds no list of cards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* file : {"civilcards.v2", "militarycards.v2"}) {
            // Clears what the previous row wrote, as the "missing" row needs no file at all.
            // Removing a file that isn't there is no error.
            std::filesystem::remove(root / "rom" / "cards" / file);
            if (!c.bytes.empty())
                std::ofstream(root / "rom" / "cards" / file, std::ios::binary) << c.bytes;
        }
        Brask::Ptr<VURN::DataLoader> loader(new VURN::DataLoader());
        // The path is given without an extension. The message shows it as asked for, capitals
        // included, with ".v2" added, although the file on disk has a lower-case name.
        EXPECT_FALSE(loader->LoadCivilsFromYaml("rom://Cards/CivilCards"));
        EXPECT_EQ(loader->GetLoadError(), std::string("rom://Cards/CivilCards.v2: ") + c.reason);
        EXPECT_FALSE(loader->LoadMilitaryFromYaml("rom://Cards/MilitaryCards"));
        // The reason belongs to the latest call: the military message has replaced the civil one.
        EXPECT_EQ(loader->GetLoadError(), std::string("rom://Cards/MilitaryCards.v2: ") + c.reason);
        EXPECT_TRUE(loader->GetCivils().empty());
        EXPECT_TRUE(loader->GetMilitaries().empty());
    }
    // A good read clears the reason.
    std::ofstream(root / "rom" / "cards" / "civilcards.v2", std::ios::binary).write(whole.c_str(), whole.getLength());
    // The military file still holds the bytes of the last row, so the first load fails and leaves
    // a reason for the good read to clear.
    Brask::Ptr<VURN::DataLoader> loader(new VURN::DataLoader());
    EXPECT_FALSE(loader->LoadMilitaryFromYaml("rom://Cards/MilitaryCards"));
    EXPECT_TRUE(loader->LoadCivilsFromYaml("rom://Cards/CivilCards"));
    EXPECT_EQ(loader->GetLoadError(), "");
    EXPECT_EQ(loader->GetCivils().size(), 2u);
}

} // namespace

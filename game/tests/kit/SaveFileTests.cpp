// Finding the newest event log of a folder by modification time, and
// cutting names at their first dot.
#include "KitWorld.h"

#include "VURNAreaDecorator.h"

#include <utime.h>

#include <filesystem>
#include <fstream>

namespace {

class SaveFiles : public KitTest::World {
protected:
    // A file of the temporary "ram://saves/" folder written at `seconds`
    // after 1970.
    void Write(const std::string& name, long long seconds) {
        const std::filesystem::path folder = host("ram/saves");
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name) << "x";
        // The stream above is a temporary, closed at the end of its statement, so setting the time
        // comes last and the write cannot move it again.
        const utimbuf times{time_t(seconds), time_t(seconds)};
        ASSERT_EQ(0, utime((folder / name).c_str(), &times));
    }
};

TEST_F(SaveFiles, NewestEventLogWithATimeAboveZero) {
    Write("zero.events", 0);
    Write("older.events", 1'600'000'000);
    Write("newest.events", 1'700'000'000);
    Write("newer.info", 1'800'000'000);       // not an event log
    Write("events", 1'800'000'000);           // no dot
    Write("game.events.bak", 1'800'000'000);  // more after the dot
    std::filesystem::create_directories(host("ram/saves/folder.events"));
    // Three plain files here are newer, at 1'800'000'000, and must lose by name alone; the folder
    // carries the present time and must lose as well.
    EXPECT_EQ("newest.events", VURN::AreaDecorator::GetLastSaveFile("ram://saves/"));
    Write("autosavemultiplayer.events", 1'750'000'000);
    Write("autosavetutorial.events", 1'760'000'000);
    EXPECT_EQ("autosavetutorial.events", VURN::AreaDecorator::GetLastSaveFile("ram://saves/"));
    // Both autosaves are newer than 1'700'000'000, so this result shows that the second lookup
    // passes over the two of them.
    EXPECT_EQ("newest.events", VURN::AreaDecorator::GetLastSaveFileNotMultipalyer("ram://saves/"));
}

TEST_F(SaveFiles, NothingToChooseGivesAnEmptyName) {
    EXPECT_EQ("", VURN::AreaDecorator::GetLastSaveFile("ram://missing/"));
    Write("zero.events", 0);
    EXPECT_EQ("", VURN::AreaDecorator::GetLastSaveFile("ram://saves/")) << "time 0 is never chosen";
    EXPECT_EQ("", VURN::AreaDecorator::GetLastSaveFile(nullptr));
}

TEST_F(SaveFiles, NamesAreCutAtTheirFirstDot) {
    struct Case {
        const char* name;
        const char* cropped;
    };
    for (const Case& c : {Case{"autosavecustom.events", "autosavecustom"}, Case{"a.b.c", "a"}, Case{"plain", "plain"},
                          Case{"", ""}, Case{".hidden", ""}})
        EXPECT_EQ(c.cropped, VURN::AreaDecorator::CropFileName(c.name)) << c.name;
}

TEST_F(SaveFiles, BigNumbersAreDrawnDigitByDigit) {
    Brask::Ptr<QOR::Area> target(new QOR::Area(QOR::Area::BgNone));
    VURN::AreaDecorator::SetNumber(1204, target.get(), 500, 100, "Cards/img/big_", 1.0f, false, false);
    // 1204 gives one child for each of its four digits; the loop below indexes up to 3, so a wrong
    // count must stop the test here.
    ASSERT_EQ(4u, target->GetChildren().size());
    for (size_t i = 1; i < 4; ++i)
        EXPECT_GT(target->GetChildren()[i]->GetX(), target->GetChildren()[i - 1]->GetX()) << "left to right";
    Brask::Ptr<QOR::Area> three(new QOR::Area(QOR::Area::BgNone));
    VURN::AreaDecorator::SetNumber(-120, three.get(), 500, 100, "Cards/img/big_", 1.0f, false, false);
    EXPECT_EQ(4u, three->GetChildren().size()) << "three digits and the minus";
}

} // namespace

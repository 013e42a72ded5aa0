// The main menu's animated skeletons read with the game's skeleton reader:
// each has the looping animation the menu starts, and every region image
// it names is in the rom tree.
#include "AssetFixture.h"
#include "QORSpine.h"
#include "SpineRuntime.h"

#include <cctype>
#include <filesystem>
#include <string>

namespace {

using MenuBackgroundTest = AssetTest::Fixture;

// The json file and the image folder are given apart, as their names can differ: menubg_6,
// menubg_6_catapults and menubg_6-right all draw from the folder menubg_6.
TEST_F(MenuBackgroundTest, EverySkeletonHasItsAnimationAndItsImages) {
    const struct {
        const char* name;
        const char* folder;
        const char* animation;
    } cases[] = {
        {"menubg_4_balloon", "menubg_4", "menubg_4_balloon"}, {"menubg_4", "menubg_4", "animation"},
        {"m5", "menubg_5", "animation"},                      {"menubg_6_catapults", "menubg_6", "animation"},
        {"menubg_6", "menubg_6", "animation2"},               {"menubg_6-right", "menubg_6", "menubg_6-right_cop"},
    };
    for (const auto& c : cases) {
        const std::string file = std::string("MenuScene/") + c.name + ".json";
        const std::string images = std::string("MenuScene/") + c.folder + "/";
        Brask::Ptr<QOR::Spine> spine = QOR::Spine::CreateWithFileAndImages(file.c_str(), images.c_str(), 2);
        // The && keeps GetSkeleton from being called on a null spine.
        ASSERT_TRUE(spine && spine->GetSkeleton()) << file;
        spine::SkeletonData* data = spine->GetSkeleton()->getData();
        EXPECT_NE(data->findAnimation(c.animation), nullptr) << file << " lacks " << c.animation;
        // Without a slot the loop below would check nothing and pass.
        ASSERT_FALSE(spine->GetSkeleton()->getSlots().empty()) << file;
        for (const auto& slot : spine->GetSkeleton()->getSlots()) {
            EXPECT_NE(slot->getAttachment(), nullptr) << file << ": a slot shows nothing";
            std::string picture = images + slot->getData().attachmentName + ".png";
            // The path is lowered before the rom folder is put in front, so only the relative part
            // changes: MenuScene/menubg_5/ is looked for as menuscene/menubg_5/. The cast matters
            // because tolower is undefined for a negative char, which a byte above 127 can be.
            for (char& ch : picture)
                ch = char(std::tolower((unsigned char)ch));
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VURN_ROM_DIR) / picture)) << picture;
        }
    }
}

} // namespace

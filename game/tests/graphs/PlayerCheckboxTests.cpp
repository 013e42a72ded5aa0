// The player check box on its own: its look after construction, its
// pictures by colour index and leader name, and the phone layout's plate.
#include "GraphWindowWorld.h"

#include "BraskResourceManager.h"

#include <algorithm>

using namespace GraphTest;

namespace {

class PlayerCheckbox : public ::testing::Test {
protected:
    GraphWindowWorld world{2};
};

TEST_F(PlayerCheckbox, StartsUncheckedDimmedWithoutMark) {
    VURN::GraphPlayerCheckbox box;
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(box.GetRootArea()->GetColor().a, 178);
    EXPECT_FALSE(box.GetCheckMarkArea()->IsVisible());
    EXPECT_TRUE(box.IsEnabled());
    box.SetChecked();
    EXPECT_EQ(box.GetRootArea()->GetColor().a, 255);
    EXPECT_TRUE(box.GetCheckMarkArea()->IsVisible());
}

TEST_F(PlayerCheckbox, PicturesFollowColourIndexAndLeaderName) {
    struct Case {
        int colour;
        const char* leader;
        const char* frame; // null: the images stay as they were
        const char* portrait;
    } cases[] = {
        {1, "", "avatars/frame_red.png", "avatars/void_avatar.png"},
        {4, "../../secret", "avatars/frame_yellow.png", "avatars/void_avatar.png"},
        {0, "NO_SUCH_LEADER", nullptr, "avatars/void_avatar.png"},
        {5, "", nullptr, "avatars/void_avatar.png"},
    };
    for (const Case& c : cases) {
        VURN::GraphPlayerCheckbox box;
        box.SetSize(175, 175);
        box.colourIndex = c.colour;
        box.avatarName = c.leader;
        box.UpdateCheckBox();
        if (c.frame)
            EXPECT_EQ(box.GetFrameArea()->GetTexture(), GraphWindowWorld::Picture(c.frame)) << c.colour;
        else
            EXPECT_EQ(box.GetFrameArea()->GetTexture(), nullptr) << c.colour;
        EXPECT_EQ(box.GetAvatarArea()->GetTexture(), GraphWindowWorld::Picture(c.portrait)) << c.leader;
        // The box ends at the bottom of its name plate.
        const QOR::Area& plate = *box.GetNamePlateArea();
        EXPECT_FLOAT_EQ(box.GetHeight(), plate.GetY() + plate.GetHeight());
        EXPECT_FLOAT_EQ(box.GetCheckMarkArea()->GetY() + box.GetCheckMarkArea()->GetHeight(), box.GetHeight());
    }
    // Filed where nothing releases them, and the caller's group is current again.
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->GetCurrentGroup(), Brask::RG_DEFAULT);
    const std::vector<unsigned>& keys = resources->GetGroupKeys(Brask::RG_PERMANENT);
    for (const char* name : {"avatars/frame_red.png", "avatars/name_yellow.png", "avatars/void_avatar.png"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), Brask::ResourceManager::Hash(name)), keys.end()) << name;
}

} // namespace

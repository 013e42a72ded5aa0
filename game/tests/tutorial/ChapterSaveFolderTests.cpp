// The chapter saves the tutorial writes and the ones the chapter list looks
// for lie in the same folder: the active profile's save folder.
#include "EngineDriveFixture.h"
#include "ProfileSaves.h"
#include "TutorialWorld.h"

#include "BraskFile.h"
#include "VURNTutorialChaptersAdapter.h"

#include <vector>

namespace {

class ChapterSaveFolder : public EngineDriveTest {};

// Keeps the order of the adapter's entries, so the vector comparisons below check the order of the
// chapters as well as which are unlocked.
std::vector<int> UnlockedChapters(const VURN::TutorialChaptersAdapter& adapter) {
    std::vector<int> chapters;
    for (const VURN::TutorialChaptersAdapter::Entry& entry : adapter.GetEntries())
        if (entry.unlocked)
            chapters.push_back(entry.chapter);
    return chapters;
}

TEST_F(ChapterSaveFolder, ChaptersAreSavedAndLookedForInTheActiveProfilesFolder) {
    TutorialTest::TutorialSceneWorld world;
    // Ann, the last name given, is the active profile from here on; the handle is kept to switch
    // to Bob later.
    Brask::Ptr<QOR::Profiles> profiles = TutorialTest::SignIn(*world.game, {"Bob", "Ann"});

    Brask::Ptr<VURN::Tutorial> tutorial(new VURN::Tutorial(world.scene.get(), world.session.get()));
    ASSERT_TRUE(tutorial->SaveChapter(4));
    EXPECT_TRUE(Brask::File::fileExists("profiles/Ann/saves/tut_chap4.events"));
    EXPECT_FALSE(Brask::File::fileExists("saves/tut_chap4.events")) << "not beside the profiles";
    EXPECT_FALSE(Brask::File::fileExists("profiles/Bob/saves/tut_chap4.events"));

    // Read without an UpdateData call, so construction alone must find the save. Chapter 1 counts
    // as unlocked with no save made for it, hence {1, 4} after saving only 4.
    VURN::TutorialChaptersAdapter list(true);
    EXPECT_EQ((std::vector<int>{1, 4}), UnlockedChapters(list)) << "Ann's list finds her save";
    profiles->SetActiveProfile(Brask::String("Bob"));
    list.UpdateData();
    EXPECT_EQ(std::vector<int>{1}, UnlockedChapters(list)) << "Bob's list does not";
    // The tutorial was created while Ann was active, so this passes only if the folder is worked
    // out at each save, not kept from construction.
    ASSERT_TRUE(tutorial->SaveChapter(2));
    list.UpdateData();
    EXPECT_EQ((std::vector<int>{1, 2}), UnlockedChapters(list)) << "his own save goes to his folder";
    EXPECT_TRUE(Brask::File::fileExists("profiles/Bob/saves/tut_chap2.events"));
    EXPECT_FALSE(Brask::File::fileExists("profiles/Ann/saves/tut_chap2.events"));
}

} // namespace

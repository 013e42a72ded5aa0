// The achievements screen reached from the main menu: the first opening,
// the tabs, closing, profile switches and the developer shortcut.
#include "AchievementsWorld.h"

#include "QORProfiles.h"
#include "VURNButton.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using AchievementsTest::World;
using Brask::Ptr;

namespace {

// Plays the achievements screen through the world of the base class: a test that needs the screen
// gets it from OpenScreen, acts on it by taps, swipes or direct calls on the achievements, and
// then reads the outcome from the screen, the provider, the menu's badge and the click counter.
// The achievements are shared by the menu, the screen and the popup, so one change is checked in
// several places. Counters are noted just before an action, since only their difference belongs to
// it.
class Screen : public World {
protected:
    // Copies the category names in adapter order, so that one comparison with a vector checks the
    // order of the tabs as well as the absence of an unlisted category.
    std::vector<std::string> TabCategories(const VURN::AchievementsScene& screen) const {
        std::vector<std::string> names;
        for (const Ptr<QOR::AchievementsAdapter>& adapter : screen.GetAdapters())
            names.emplace_back(adapter->GetCategoryName().c_str());
        return names;
    }
};

} // namespace

TEST_F(Screen, TheFirstOpeningCompletesItsAchievementAndAnnouncesItOverTheList) {
    VURN::AchievementsScene* screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_TRUE(Logged("AC"));
    EXPECT_TRUE(menu->IsUpdatePaused()) << "the menu stops under the screen";
    EXPECT_TRUE(Get("first_achievements")->IsCompleted());

    QOR::PopupScene* popups = game->GetPopupScene();
    ASSERT_TRUE(popups);
    ASSERT_TRUE(popups->GetCurrentPopup());
    EXPECT_TRUE(popups->GetCurrentPopup()->Is(VURN::AchievementPopup::CLASS_NAME));
    EXPECT_GT(game->GetSceneId(popups), game->GetSceneId(screen)) << "the popup is drawn over the list";
    // Grown to its full height it hangs over the list, below the header and its title.
    QOR::Component* popup = popups->GetCurrentPopup();
    // The centre is in world units but GetHeight is not scaled, so half the height has to be
    // multiplied by the UI scaling before it is subtracted.
    const float popupTop = popup->GetWorldPosOfCenter2().y - popup->GetHeight() * game->GetUIScaling() / 2;
    QOR::Component* header = screen->GetHeader();
    // The point (0, height) of the header is its lower edge; y grows downwards, so the popup's top
    // must be at this y or greater. Touching the edge is allowed.
    EXPECT_GE(popupTop, header->GetWorldPosCenter2(CIwFVec2(0, header->GetHeight())).y);

    // Categories in the order of the definitions; the invisible one is not listed.
    EXPECT_EQ(TabCategories(*screen), (std::vector<std::string>{"firsts", "devotion", "feats", "history"}));
    EXPECT_EQ(2, screen->GetAdapters()[0]->GetCount());
    // The one new entry is the achievement that this opening has just completed.
    EXPECT_EQ(1, screen->GetAdapters()[0]->GetNewCount());
    EXPECT_EQ("achievements_progress", std::string(screen->GetTotalText().c_str()));

    // Opening again shows the same screen and completes nothing new.
    Close(*screen);
    // Noted after closing, so a second popup queued by the next opening would show as a larger
    // size.
    const size_t queued = popups->GetQueueSize();
    EXPECT_EQ(screen, OpenScreen());
    EXPECT_EQ(queued, popups->GetQueueSize());
    EXPECT_TRUE(Logged("ACX"));
}

// The close button shows its pushed picture while the finger is down, a
// little outside it too, and its normal one when the screen opens again.
TEST_F(Screen, TheCloseButtonLooksPressedWhileTouched) {
    VURN::AchievementsScene* screen = OpenScreen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->GetCloseButton()->Is(VURN::Button::CLASS_NAME));
    auto* close = static_cast<VURN::Button*>(screen->GetCloseButton());
    EXPECT_EQ(VURN::Button::Normal, close->GetState());
    const CIwFVec2 at = CentreOf(*close);
    // Left of the button, within the finger's margin.
    const float x = at.x - close->GetWidth() * close->GetScaleX() / 2 - 15;
    Button(true, x, at.y);
    Frame(16);
    EXPECT_EQ(VURN::Button::Pushed, close->GetState());
    EXPECT_TRUE(screen->IsShown());
    Button(false, x, at.y);
    Frames(30);
    EXPECT_FALSE(screen->IsShown()) << "the tap closes the screen";
    EXPECT_EQ(VURN::Button::Normal, close->GetState());
    EXPECT_EQ(screen, OpenScreen());
    // The reopened screen is the same object, so a pushed picture left over from the closing tap
    // would still be seen here.
    EXPECT_EQ(VURN::Button::Normal, close->GetState());
}

// Two achievements to a row, between the screen's side margins and five
// units apart.
TEST_F(Screen, TheListShowsTwoAchievementsSideBySide) {
    VURN::AchievementsScene* screen = OpenScreen();
    ASSERT_TRUE(screen);
    QOR::AchievementList* list = screen->GetList();
    ASSERT_TRUE(list);
    const auto& views = list->GetDisplayedViews();
    ASSERT_EQ(2u, views.size());
    EXPECT_EQ(2, list->GetColumnsInUse());
    // The 30 units of margin come off both sides. On a canvas 1000 wide that leaves 940, so each
    // item is (940 - 5) / 2 = 467.5 wide, the second starts at 30 + 467.5 + 5 = 502.5 and ends at
    // 970, again 30 from the edge.
    const float breadth = list->GetAvailableCanvasSize().x - 2 * 30;
    EXPECT_FLOAT_EQ((breadth - 5) / 2, views[0].width);
    EXPECT_FLOAT_EQ(views[0].width, views[1].width);
    EXPECT_FLOAT_EQ(views[0].y, views[1].y) << "one row";
    EXPECT_FLOAT_EQ(30, views[0].x);
    EXPECT_FLOAT_EQ(30 + views[0].width + 5, views[1].x);
}

TEST_F(Screen, TabsChangeByTapAndByHorizontalSwipesLongerThanEightyUnits) {
    VURN::AchievementsScene* screen = OpenScreen();
    ASSERT_TRUE(screen);
    const int last = int(screen->GetAdapters().size()) - 1;
    // The rows below use tab 2 as a start and this last index as a border, so another number of
    // tabs would make them meaningless.
    ASSERT_EQ(3, last);
    struct Row {
        const char* name;
        int from;
        float dx, dy;
        int to;
    };
    // Each row gives the tab to start from, the swipe and the tab expected after it. A swipe to
    // the left (negative dx) goes to the next tab. Exactly 80 units is not enough, and -120 across
    // with 200 down counts as vertical although 120 alone would do.
    const Row rows[] = {
        {"left, to the next", 0, -120, 0, 1},
        {"right, to the previous", 2, 120, 0, 1},
        {"exactly eighty", 1, -80, 0, 1},
        {"right on the first", 0, 120, 0, 0},
        {"left on the last", last, -120, 0, last},
        {"mostly vertical", 1, -120, 200, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int clicks = sounds.clicks;
        // The tap sets the start tab for each row, so no row depends on where the swipe before it
        // ended.
        TapOn(screen->GetTabLabels().at(size_t(row.from)).get());
        ASSERT_EQ(row.from, screen->GetCurrentTab());
        // Checked before the swipe, so that only the tap can have made the click.
        EXPECT_EQ(clicks + 1, sounds.clicks) << "a tab tap clicks";
        EXPECT_EQ(screen->GetAdapters()[size_t(row.from)].get(), screen->GetList()->GetAdapter());
        SwipeList(*screen, row.dx, row.dy);
        EXPECT_EQ(row.to, screen->GetCurrentTab());
        EXPECT_EQ(screen->GetAdapters()[size_t(row.to)].get(), screen->GetList()->GetAdapter());
    }

    // A change of the data keeps the tab and renews its labels' counts.
    TapOn(screen->GetTabLabels().at(1).get());
    // Held, so that the new label cannot take the old one's address.
    const auto before = screen->GetTabLabels().at(1);
    // This achievement belongs to the second tab, the one being shown; completing it must not
    // throw the player back to the first.
    Get("n_pacts")->AchieveObjectives(20);
    EXPECT_EQ(1, screen->GetCurrentTab());
    EXPECT_NE(before.get(), screen->GetTabLabels().at(1).get());
    EXPECT_EQ(1, screen->GetAdapters()[1]->GetNewCount());
}

TEST_F(Screen, ClosingClearsEveryNewMarkWithOneWriteAndTheBadgeFollows) {
    OpenMenu();
    Get("n_pacts")->AchieveObjectives(20);
    Get("win_game_modes")->SetProgress(2);
    Get("secret")->AchieveObjective(); // not listed, still marked
    // The three marks are the completed n_pacts, the progress of win_game_modes and the unlisted
    // secret one.
    EXPECT_EQ(3, provider->GetNewCount());
    EXPECT_EQ(3, Badge());

    VURN::AchievementsScene* screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(4, provider->GetNewCount()) << "with the first opening's own";
    // Set to zero after the opening, which completes an achievement itself, so that only the
    // writes made by closing are counted.
    provider->saves = 0;
    const int clicks = sounds.clicks;
    Close(*screen);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(clicks + 1, sounds.clicks);
    EXPECT_EQ(0, provider->GetNewCount());
    EXPECT_EQ(1, provider->saves) << "one write for all the marks";
    EXPECT_EQ(0, Badge());
    EXPECT_FALSE(menu->IsUpdatePaused()) << "the menu runs again";

    // The cleared marks are in the file.
    Ptr<VURN::Achievements> reloaded(new VURN::Achievements());
    reloaded->SetDefinitionsPath("ram://defs/achi");
    reloaded->Reset();
    reloaded->UpdateProgressFromFile("profiles/ann/");
    EXPECT_EQ(0, reloaded->GetNewCount());
    // An unloaded list would have no new marks either; the completed achievement proves that the
    // file was really read.
    EXPECT_TRUE(reloaded->GetAchievement("n_pacts")->IsCompleted());
}

TEST_F(Screen, AProfileSwitchLoadsTheOtherProfilesProgressAndTheBadgeFollows) {
    OpenMenu();
    Get("n_pacts")->AchieveObjectives(20);
    Get("feat_game_wonders")->AchieveObjectives(2);
    // Only the completed n_pacts counts for the badge; the two objectives of feat_game_wonders
    // leave it at 1.
    ASSERT_EQ(1, Badge());
    Ptr<VURN::Profile> bob(new VURN::Profile());
    bob->name = "bob";
    Ptr<QOR::Profiles> store = game->GetProfiles();
    store->AddProfile(bob.get(), false);

    store->SetActiveProfile(bob.get());
    EXPECT_FALSE(Get("n_pacts")->IsCompleted());
    EXPECT_EQ(0, Get("feat_game_wonders")->GetProgress());
    EXPECT_EQ(0, Badge());
    // Gives bob some progress of his own, so that a leak into the first profile would be seen
    // after switching back.
    Get("win_game_modes")->AchieveObjective(Brask::String("digital"));

    store->SetActiveProfile(profile.get());
    EXPECT_TRUE(Get("n_pacts")->IsCompleted());
    EXPECT_EQ(2, Get("feat_game_wonders")->GetProgress());
    EXPECT_EQ(0, Get("win_game_modes")->GetProgress()) << "bob's progress stays bob's";
    // The mark made before the switch is still new: going to bob and back does not count as having
    // seen it.
    EXPECT_EQ(1, Badge());
}

TEST_F(Screen, TheDeveloperShortcutAdvancesOneAchievementPerPress) {
    QOR::Achievement* modes = Get("win_game_modes");
    QOR::Achievement* pacts = Get("n_pacts");
    QOR::Achievement* triplet = Get("triplet_britain");
    struct Row {
        const char* after;
        std::function<bool()> done;
    };
    // The order of the rows matters, as each press goes on from the state the one before it left.
    // Two presses complete win_game_modes, the third completes n_pacts at once, and the next two
    // raise the best attempt of triplet_britain to 1 and then 2.
    const Row rows[] = {
        {"digital", [&] { return modes->GetObjectives() == std::set<Brask::String>{"digital"}; }},
        {"tabletop", [&] { return modes->IsCompleted() && modes->HasObjective("tabletop"); }},
        {"n_pacts", [&] { return pacts->IsCompleted(); }},
        {"triplet_britain", [&] { return triplet->GetBestProgress() == 1 && !triplet->IsCompleted(); }},
        {"triplet_britain again", [&] { return triplet->GetBestProgress() == 2; }},
    };
    for (const Row& row : rows) {
        game->DebugAchievementStep();
        EXPECT_TRUE(row.done()) << row.after;
    }
    // A later achievement must be untouched after five presses, which shows that a press does not
    // advance several at a time.
    EXPECT_EQ(0, Get("feat_game_wonders")->GetProgress()) << "one step per press";
    EXPECT_FALSE(provider->IsSyncEnabled());
}

// One item of the achievements list: the progress bar and its text, the
// best attempt, the "new" label, the expansion icon and the grey pictures
// of an open achievement.
#include "AchievementsWorld.h"

#include "BraskResourceManager.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

using AchievementsTest::World;

namespace {

// Calls BuildItem on achievements of the fixture's provider, so the tests look at one item
// directly instead of finding it on the screen.
class Items : public World {
protected:
    VURN::AchievementItem Build(const char* name) {
        QOR::Achievement* achievement = Get(name);
        EXPECT_TRUE(achievement) << name;
        return VURN::AchievAdapter::BuildItem(*achievement, 1600);
    }
    // Compares texture pointers, so it relies on the resource manager giving the same object for
    // the same name. The check on the texture matters: without it, a missing picture and an area
    // with no texture would both be null and pass as equal.
    static bool Shows(const QOR::Area* area, const char* picture) {
        Brask::Texture* texture = Brask::ResourceManager::GetInstance()->GetTexture(picture, true);
        EXPECT_TRUE(texture) << picture;
        return area && area->GetTexture() == texture;
    }
    // The definitions without any progress of the profile.
    void Fresh() {
        // The saved progress goes before the reset, so that the reset cannot pick up what an
        // earlier row left. With the error code, remove_all reports a failure there instead of
        // throwing.
        std::error_code ignored;
        std::filesystem::remove_all(root / "ram" / "profiles" / "ann" / "achsave", ignored);
        game->ResetAchievements();
    }
    // Built from the game's own texts, so the expected string follows their wording; the brackets
    // are the item's.
    std::string BestText(int best, int count) const {
        return std::string("(") + game->GetCommonTexts()->Msg("best_result", best, count).c_str() + ")";
    }
};

} // namespace

TEST_F(Items, TheProgressBarShowsOnlyWhileACountedAchievementIsOpen) {
    struct Row {
        const char* name;
        std::function<void(QOR::Achievement&)> play;
        bool bar, band;
        std::string text; // of the bar
    };
    // The first two rows complete their achievement (1 of 1, 20 of 20), so no bar is expected. The
    // others stay open: a best attempt without progress, progress without a best attempt, and
    // both. An empty text is not compared in the loop; those two are checked after it.
    const Row rows[] = {
        {"first_achievements", [](QOR::Achievement& a) { a.AchieveObjective(); }, false, false, ""},
        {"n_pacts", [](QOR::Achievement& a) { a.AchieveObjectives(20); }, false, false, ""},
        {"feat_game_wonders", [](QOR::Achievement& a) { a.SetObjectivesAttempt(3); }, true, true, ""},
        {"n_pacts", [](QOR::Achievement& a) { a.AchieveObjectives(3); }, true, false, "3/20"},
        {"triplet_russian", [](QOR::Achievement& a) { a.SetObjectivesAttempt(2); a.AchieveObjective(); }, true, true,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Needed between rows: n_pacts is completed in the second row and must be open again for
        // "3/20" in the fourth.
        Fresh();
        row.play(*Get(row.name));
        const VURN::AchievementItem item = Build(row.name);
        EXPECT_EQ(row.bar, bool(item.progressBar));
        EXPECT_EQ(row.band, bool(item.bestBand));
        // Without a bar there is nothing to measure, and the lines below would follow null
        // pointers.
        if (!row.bar)
            continue;
        EXPECT_TRUE(Shows(item.progressBar.get(), "achievements/progressbarbig_gray.png"));
        const std::string shown = item.progressText->GetText();
        if (!row.text.empty()) {
            EXPECT_EQ(row.text, shown);
        }
        // The bar's Y is taken as its middle, so half the height leads to its top edge, and 13
        // more is the gap. With a bar at 200 that is 40 high, the description has to end by 200 -
        // 20 - 13 = 167.
        EXPECT_LE(item.card.description->GetY() + item.card.description->GetHeight(),
                  item.progressBar->GetY() - item.progressBar->GetHeight() / 2 - 13 + 0.01f)
            << "the description ends above the bar";
    }
    // Count 6, nothing yet, a best attempt of 3: only the best result.
    Fresh();
    Get("feat_game_wonders")->SetObjectivesAttempt(3);
    EXPECT_EQ(BestText(3, 6), std::string(Build("feat_game_wonders").progressText->GetText()));
    // Progress under the best: both, eight spaces apart.
    Fresh();
    // An attempt of 2 out of 3 sets the best result without completing anything; the single
    // objective then gives the "1/3" in front.
    Get("triplet_russian")->SetObjectivesAttempt(2);
    Get("triplet_russian")->AchieveObjective();
    EXPECT_EQ("1/3        " + BestText(2, 3), std::string(Build("triplet_russian").progressText->GetText()));
}

TEST_F(Items, CompletedItemsAreBrightMarkedNewAndShowTheExpansionIcon) {
    struct Row {
        const char* name;
        bool complete;
        bool seen;
        bool expansion;
    };
    // triplet_britain carries "set: E" in the definitions and triplet_russian does not, which
    // decides the icon. The completed rows differ in `seen`, so the label is tested both ways.
    const Row rows[] = {
        {"triplet_britain", true, false, true},
        {"triplet_britain", false, false, true},
        {"triplet_russian", true, true, false},
        {"triplet_russian", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.complete ? " completed" : " open"));
        Fresh();
        QOR::Achievement* achievement = Get(row.name);
        // Both achievements count 3 objectives, so an attempt of 3 completes them at once.
        if (row.complete)
            achievement->SetObjectivesAttempt(3);
        if (row.seen)
            achievement->SetNew(false);
        const VURN::AchievementItem item = Build(row.name);
        const bool bright = row.complete;
        EXPECT_TRUE(Shows(item.card.frame.get(), bright ? "achievements/img_frame.png" : "achievements/img_frame_gray.png"));
        EXPECT_TRUE(Shows(item.card.background.get(), bright ? "achievements/achiev_bg.png" : "achievements/achiev_bg_gray.png"));
        EXPECT_TRUE(Shows(item.card.separator.get(), bright ? "achievements/separator.png" : "achievements/separator_gray.png"));
        EXPECT_TRUE(Shows(item.card.pointsBadge.get(), bright ? "achievements/points_bg.png" : "achievements/points_bg_gray.png"));
        // The label needs both conditions: an open achievement shows none although nobody has seen
        // it.
        EXPECT_EQ(row.complete && !row.seen, bool(item.newLabel));
        ASSERT_EQ(row.expansion, bool(item.expansionIcon));
        if (row.expansion) {
            EXPECT_TRUE(Shows(item.expansionIcon.get(), bright ? "achievements/achievements_expansion_icon.png"
                                                               : "achievements/achievements_expansion_icon_dimmed.png"));
        }
        const QOR::BMLabel& description = *item.card.description;
        const CIwColour colour = description.GetTextColor();
        // Green alone tells the two text colours apart: 225 when completed, 255 when open. The
        // cast makes a failure print a number and not a character.
        EXPECT_EQ(bright ? 225 : 255, int(colour.g));
    }
}

// The shipped definitions: an open achievement shows the locked emblem,
// a completed one its own picture of the rom tree, no two alike.
TEST_F(Items, EveryShippedAchievementShowsItsOwnPictureOnceCompleted) {
    // A provider of its own, so that the shipped definitions do not mix with the fixture's seven.
    Brask::Ptr<VURN::Achievements> shipped(new VURN::Achievements());
    shipped->SetDefinitionsPath("rom://achievements/achi");
    shipped->Reset();
    const QOR::Achievements::List& all = shipped->GetAllAchievements();
    // Tied to the shipped definitions: adding or removing an achievement there means changing this
    // number.
    ASSERT_EQ(106u, all.size());
    Brask::Texture* locked = Brask::ResourceManager::GetInstance()->GetTexture("achievements/images/pach.png", true);
    ASSERT_TRUE(locked);
    for (const Brask::Ptr<QOR::Achievement>& achievement : all)
        EXPECT_EQ(locked, VURN::AchievAdapter::BuildItem(*achievement, 1600).card.image->GetTexture())
            << achievement->GetName().c_str();
    // Completing them in order also completes the ones that count others.
    std::set<std::string> pictures;
    // Runs after the locked emblem has been checked on the whole list, because completing one
    // achievement can complete others.
    for (const Brask::Ptr<QOR::Achievement>& achievement : all) {
        const std::string name = achievement->GetName().c_str();
        SCOPED_TRACE(name);
        achievement->SetProgress(achievement->GetObjectivesCount());
        ASSERT_TRUE(achievement->IsCompleted());
        const std::string own = "achievements/images/" + name + ".png";
        EXPECT_TRUE(Shows(VURN::AchievAdapter::BuildItem(*achievement, 1600).card.image.get(), own.c_str()));
        std::ifstream file(std::string(VURN_ROM_DIR) + "/" + own, std::ios::binary);
        // Collects the files' bytes, not their names, so a picture copied under a second name is
        // caught: 106 achievements with one such copy leave 105 entries.
        pictures.insert(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    EXPECT_EQ(all.size(), pictures.size()) << "two achievements share a picture";
}

// The title's text centres in its box less a bottom margin of 10 badge
// units; the expansion icon keeps the box's height less 10.
TEST_F(Items, TheTitleCentresAboveItsBottomMargin) {
    Fresh();
    // An achievement of the expansion, since the icon's height is measured too.
    const VURN::AchievementItem item = Build("triplet_britain");
    const float u = VURN::InterfaceScale();
    const float side = u * (VURN::EmblemSide() + 33);
    const QOR::BMLabel& title = *item.card.title;
    EXPECT_FLOAT_EQ(title.GetX(), 50);
    EXPECT_FLOAT_EQ(title.GetY(), 7);
    // The box is 70 interface units high. The title's margin scales with the badge, at side / 595
    // for each of its units, while the icon's 10 below is not scaled. At u = 2 the icon is 130
    // high and the separator sits at 7 + 140 - 50 = 97.
    EXPECT_NEAR(title.GetHeight(), 70 * u - 10 * side / 595, 0.01f);
    ASSERT_TRUE(item.expansionIcon);
    EXPECT_NEAR(item.expansionIcon->GetHeight(), 70 * u - 10, 0.01f);
    EXPECT_NEAR(item.card.separator->GetY(), 7 + 70 * u - 50, 0.01f) << "the box's foot places the separator";
}

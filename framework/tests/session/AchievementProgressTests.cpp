// Progress of one achievement (named objectives, counted attempts) and the
// objectives a turn stores until the game applies or drops them.
#include <gtest/gtest.h>

#include "QORAchievements.h"

using Brask::Ptr;

// A name counts the first time only, so CLASSIC_ARMY gives 1 in spite of two calls. PHALANX comes
// with an amount of 0: the name is remembered but the progress stays 1.
TEST(AchievementProgress, NamedObjectivesCountOnceAndAttemptsOnlyCompleteAtTheCount) {
    QOR::Achievement tactics("feat_all_tactics", 3);
    tactics.AchieveObjective(Brask::String("CLASSIC_ARMY"));
    tactics.AchieveObjective(Brask::String("CLASSIC_ARMY"));
    tactics.AchieveObjectives(Brask::String("PHALANX"), 0);
    EXPECT_EQ(tactics.GetProgress(), 1);
    EXPECT_TRUE(tactics.HasObjective("PHALANX"));

    // An attempt below the target of 5 changes only the best result, where the 2 does not replace
    // the 4. An attempt of 7 becomes the progress, uncapped, and a later 6 does not lower it.
    QOR::Achievement war("feat_total_war", 5);
    war.SetObjectivesAttempt(4);
    war.SetObjectivesAttempt(2);
    EXPECT_EQ(war.GetBestProgress(), 4);
    EXPECT_EQ(war.GetProgress(), 0);
    EXPECT_FALSE(war.IsCompleted());
    war.SetObjectivesAttempt(7);
    EXPECT_EQ(war.GetProgress(), 7);
    EXPECT_TRUE(war.IsCompleted());
    war.SetObjectivesAttempt(6);
    EXPECT_EQ(war.GetProgress(), 7);
}

TEST(AchievementProgress, StoredObjectivesWaitForTheGameAndUnstoreTakesThemBack) {
    Ptr<QOR::Achievements> all(new QOR::Achievements());
    Ptr<QOR::Achievement> wars(new QOR::Achievement("n_wars", 50));
    Ptr<QOR::Achievement> wonders(new QOR::Achievement("feat_wonders", 10));
    all->AddAchievement(wars);
    all->AddAchievement(wonders);
    // Stored amounts add up under the name: 4 + 3 - 5 leaves 2. Taking back the objective
    // "absent", which was never stored, changes nothing, and neither wars nor wonders move until
    // the amounts are applied.
    all->StoreAchievementObjectives("n_wars", 4);
    all->StoreAchievementObjectives("n_wars", 3);
    all->UnstoreAchievementObjectives("n_wars", 5);
    all->UnstoreAchievementObjectives("n_wars", "absent", 1);
    all->StoreAchievementObjectives("feat_wonders", "PYRAMIDS", 2);
    all->StoreAchievementObjectives("unknown", 9);
    EXPECT_EQ(all->GetStoredObjectives("n_wars"), 2);
    EXPECT_EQ(wars->GetProgress(), 0);
    all->ApplyStoredProgresses();
    EXPECT_EQ(wars->GetProgress(), 2);
    EXPECT_EQ(wonders->GetProgress(), 2);
    EXPECT_TRUE(wonders->HasObjective("PYRAMIDS"));
    EXPECT_EQ(all->GetStoredObjectives("unknown"), 0);

    // Stored while a saved game replays: dropped, never given.
    all->StoreAchievementObjectives("n_wars", 6);
    // Applying after the clear must add nothing, so the progress stays at 2 and does not become 8.
    all->ClearStoredProgresses();
    all->ApplyStoredProgresses();
    EXPECT_EQ(wars->GetProgress(), 2);
}

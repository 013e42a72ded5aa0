// The game's achievements: the repair rules of stored progress, the
// derived expansion and completion achievements, their texts, and the
// shipped definitions with their English texts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BraskConfig.h"
#include "BraskStringManager.h"
#include "VURNAchievement.h"
#include "VURNAchievements.h"

using Brask::Ptr;

namespace {

// The completions' counts match this list. Of the triplets, triplet_a counts for the base
// completion (1), and with triplet_e for the expansion one (2). The feats give 2 and 3, and n_wars
// alone gives 1 for devotion. The invisible "secret" adds to none of them, though its category is
// history.
const char* const kDefinitions = R"(
- {name: triplet_a, objectivesCount: 3, category: history}
- {name: triplet_e, objectivesCount: 3, category: history, set: E}
- {name: feat_all_wonders, objectivesCount: 3, category: feats}
- {name: feat_all_wonders_exp, objectivesCount: 4, category: feats, set: E}
- {name: feat_total_war, objectivesCount: 10, category: feats}
- {name: n_wars, objectivesCount: 10, category: devotion}
- {name: secret, objectivesCount: 1, category: history, invisible: true}
- {name: completion_triplets, objectivesCount: 1, category: devotion}
- {name: completion_triplets_exp, objectivesCount: 2, category: devotion, set: E}
- {name: completion_feats, objectivesCount: 2, category: devotion}
- {name: completion_feats_exp, objectivesCount: 3, category: devotion, set: E}
- {name: completion_devotion, objectivesCount: 1, category: devotion}
)";

// The path is taken from the parent of TABLES_DIR. A file that can't be opened yields an empty
// text and no error here, so callers must check what they parsed.
std::string ReadSource(const std::string& relative) {
    std::ifstream file(std::string(TABLES_DIR) + "/../" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every call builds a new provider, so progress made in one row can't reach the next. The check is
// an EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
Ptr<VURN::Achievements> Provider(const char* definitions) {
    Ptr<VURN::Achievements> provider(new VURN::Achievements());
    Ptr<Brask::Config> root = Brask::Config::LoadFromYamlString(definitions);
    EXPECT_TRUE(provider->LoadStructure(root.get()));
    return provider;
}

// The name must be one of the loaded definitions, as the result of the lookup is used without a
// check.
int Progress(const Ptr<VURN::Achievements>& provider, const char* name) {
    return provider->GetAchievement(name)->GetProgress();
}

TEST(GameAchievements, CompletionsCountTheCompletedOfTheirCategoryAndSet) {
    struct Row {
        const char* completed; // the achievement completed
        std::vector<std::pair<const char*, int>> expected;
    };
    // An expansion achievement counts for the expansion completion alone, a base one for both. So
    // triplet_e gives 0 and 1, while triplet_a gives 1 and 1.
    const std::vector<Row> rows = {
        {"triplet_e", {{"completion_triplets", 0}, {"completion_triplets_exp", 1}, {"completion_devotion", 0}}},
        {"triplet_a", {{"completion_triplets", 1}, {"completion_triplets_exp", 1}, {"completion_feats", 0}}},
        {"feat_total_war", {{"completion_feats", 1}, {"completion_feats_exp", 1}, {"completion_triplets_exp", 0}}},
        {"n_wars", {{"completion_devotion", 1}, {"completion_feats", 0}}},
        // Invisible achievements are not counted.
        {"secret", {{"completion_triplets", 0}, {"completion_triplets_exp", 0}}},
    };
    for (const Row& row : rows) {
        Ptr<VURN::Achievements> provider = Provider(kDefinitions);
        QOR::Achievement* achievement = provider->GetAchievement(row.completed);
        // Reaching the objective count completes the achievement. The completions are read
        // straight afterwards with no refresh call, so they must follow from SetProgress itself.
        achievement->SetProgress(achievement->GetObjectivesCount());
        for (const auto& [name, progress] : row.expected)
            EXPECT_EQ(Progress(provider, name), progress) << row.completed << " -> " << name;
    }
    // A completion that completes is not counted by the others.
    Ptr<VURN::Achievements> provider = Provider(kDefinitions);
    // n_wars at 10 of 10 completes completion_devotion, which is in the devotion category too. If
    // completions were counted, its progress would go beyond 1.
    provider->GetAchievement("n_wars")->SetProgress(10);
    EXPECT_TRUE(provider->GetAchievement("completion_devotion")->IsCompleted());
    EXPECT_EQ(Progress(provider, "completion_devotion"), 1);
}

TEST(GameAchievements, StoredProgressIsRepairedWhenLoaded) {
    struct Row {
        const char* name;
        const char* entry; // as stored in the progress file
        int progress;
        int best;
    };
    // Progress and best are repaired separately. For triplet_a, 2 of 3 falls back to 0 but the
    // best stays 2, while 3 of 3 is kept. Where objectives are named, their number wins in both
    // directions: [A, B] raises a stored 1 to 2, and [A] lowers a stored 3 to 1, the best
    // included.
    const std::vector<Row> rows = {
        // Within one game only: an unfinished progress is not kept.
        {"triplet_a", "{progress: 2, bestprogress: 2}", 0, 2},
        {"feat_total_war", "{progress: 4, bestprogress: 6}", 0, 6},
        {"triplet_a", "{progress: 3, bestprogress: 3}", 3, 3},
        // Others keep theirs.
        {"n_wars", "{progress: 4, bestprogress: 4}", 4, 4},
        // The named objectives decide the progress.
        {"feat_all_wonders", "{progress: 1, bestprogress: 1, params: [A, B]}", 2, 2},
        {"feat_all_wonders", "{progress: 1, bestprogress: 2, params: [A, B]}", 2, 2},
        {"feat_all_wonders_exp", "{progress: 3, bestprogress: 3, params: [A]}", 1, 1},
    };
    for (const Row& row : rows) {
        Ptr<VURN::Achievements> provider = Provider(kDefinitions);
        QOR::Achievement* achievement = provider->GetAchievement(row.name);
        Ptr<Brask::Config> entry = Brask::Config::LoadFromYamlString(row.entry);
        achievement->LoadFromFile(entry->AsMapping());
        // Loading comes first, because the check works on the stored values and named objectives
        // that LoadFromFile has put in.
        achievement->CheckConsistency();
        EXPECT_EQ(achievement->GetProgress(), row.progress) << row.name << " " << row.entry;
        EXPECT_EQ(achievement->GetBestProgress(), row.best) << row.name << " " << row.entry;
    }
}

// The base holds two wonders and the expansion one of the same two, so the merged set has 2
// entries and not 3.
TEST(GameAchievements, TheExpansionCollectionsTakeTheBaseObjectives) {
    Ptr<VURN::Achievements> provider = Provider(kDefinitions);
    provider->GetAchievement("feat_all_wonders")->AchieveObjective(Brask::String("PYRAMIDS"));
    provider->GetAchievement("feat_all_wonders")->AchieveObjective(Brask::String("COLOSSUS"));
    provider->GetAchievement("feat_all_wonders_exp")->AchieveObjective(Brask::String("PYRAMIDS"));
    // The base objectives are carried over by this call on the whole provider, since it needs both
    // achievements at hand.
    provider->FixConsistency();
    QOR::Achievement* all = provider->GetAchievement("feat_all_wonders_exp");
    EXPECT_EQ(all->GetObjectives(), (std::set<Brask::String>{"COLOSSUS", "PYRAMIDS"}));
    EXPECT_EQ(all->GetProgress(), 2);
}

TEST(GameAchievements, TextsComeFromTheTableWithTheObjectiveCount) {
    Ptr<Brask::Config> english =
        Brask::Config::LoadFromYamlString(ReadSource("Localization_strings/achievements_strings_EN.yaml").c_str());
    ASSERT_TRUE(english && english->IsMap());
    // The table is filled by hand from the shipped English file, so the expected sentences below
    // depend on that file's wording.
    Ptr<Brask::StringManager> texts(new Brask::StringManager("EN"));
    texts->Init();
    for (const auto& [key, text] : english->AsMap())
        texts->SetText(key, text->AsString());
    Ptr<VURN::Achievements> provider = Provider(R"(
- {name: n_wars, preDesc: n_wars_desc, postDesc: n_wars_done, objectivesCount: 300}
- {name: n_colonies, preDesc: n_colonies_desc, postDesc: n_colonies_done, objectivesCount: 1}
)");
    struct Row {
        const char* name;
        const char* title;
        const char* description;
    };
    // A null title skips the title check. The counts are chosen for their wording: 300 shows the
    // number set into the sentence, and 1 shows the singular "territory".
    const Row rows[] = {
        {"n_wars", "Warlord", "Win wars by a total margin of 300 strength."},
        {"n_colonies", nullptr, "Settle 1 territory."},
    };
    for (const Row& row : rows) {
        // The lookup returns the base type, while the title and description texts are asked of the
        // game's own class. The cast is unchecked and relies on the provider creating that class.
        auto* achievement = static_cast<VURN::Achievement*>(provider->GetAchievement(row.name));
        if (row.title) {
            EXPECT_STREQ(achievement->GetTitle(*texts).c_str(), row.title);
        }
        EXPECT_STREQ(achievement->GetDescription(*texts, Brask::GENDER_FEMALE).c_str(), row.description);
    }
    // Once completed the description is the text after completion.
    auto* colonies = static_cast<VURN::Achievement*>(provider->GetAchievement("n_colonies"));
    colonies->SetProgress(1);
    EXPECT_EQ(colonies->GetDescription(*texts, Brask::GENDER_MALE), texts->Msg("n_colonies_done", Brask::GENDER_MALE, 1));
    // Without this the check above would prove little: if both keys gave the same text, it would
    // pass even when the description never changed.
    EXPECT_NE(colonies->GetDescription(*texts, Brask::GENDER_MALE), texts->Msg("n_colonies_desc", Brask::GENDER_MALE, 1));
}

// The shipped definitions: every achievement has its texts, every category
// its name, and each completion counts exactly the achievements it can.
TEST(GameAchievements, TheShippedDefinitionsAreWhole) {
    Ptr<VURN::Achievements> provider = Provider(ReadSource("achievements/achi.yaml").c_str());
    Ptr<Brask::Config> english =
        Brask::Config::LoadFromYamlString(ReadSource("Localization_strings/achievements_strings_EN.yaml").c_str());
    ASSERT_TRUE(english && english->IsMap());
    // Guards the loops below, which would pass without checking anything if the definitions were
    // empty.
    ASSERT_GE(provider->GetAllAchievements().size(), 100u);
    std::map<std::string, int> counted;
    for (const Ptr<QOR::Achievement>& each : provider->GetAllAchievements()) {
        const char* name = each->GetName().c_str();
        // The name and category serve as text keys themselves, next to the two descriptions, so a
        // new category needs a text as well.
        for (const Brask::String& key : {each->GetName(), each->GetPreDesc(), each->GetPostDesc(), each->GetCategory()})
            EXPECT_TRUE(english->HasScalar(key.c_str())) << name << ": " << key.c_str();
        EXPECT_GE(each->GetObjectivesCount(), 1) << name;
        const bool expansion = static_cast<const VURN::Achievement*>(each.get())->IsExpansion();
        // Completions have their texts checked above but are left out of the tally, as they don't
        // count one another.
        if (std::string(name).find("completion_") != std::string::npos)
            continue;
        const std::string category = each->GetCategory().c_str();
        if (category == "history" || category == "feats") {
            const std::string base = category == "history" ? "completion_triplets" : "completion_feats";
            ++counted[base + "_exp"];
            // The expansion completion takes every achievement of the category, the base one just
            // those outside the expansion. Three base and two expansion feats would give 3 and 5.
            // Adding false still creates the entry, so a base completion is compared even when its
            // tally is 0.
            counted[base] += !expansion;
        }
        counted["completion_devotion"] += category == "devotion";
    }
    // Adding or removing a shipped achievement therefore means changing objectivesCount of the
    // completions that count it.
    for (const auto& [name, count] : counted)
        EXPECT_EQ(provider->GetAchievement(name.c_str())->GetObjectivesCount(), count) << name;
}

} // namespace

// The military actions the potential-gains estimate expects over its
// horizon, and the three cards "COLOSSUS_2" draws when an age begins.
#include <gtest/gtest.h>

#include "GainPhasesWorld.h"

namespace {

using GainPhasesTest::GainPhasesWorld;

struct ColossusCase {
    const char* name;
    int age;
    int version;
    bool future;
    bool wonder;
    int extra;
};

class MilitaryActionEstimate : public GainPhasesWorld, public testing::WithParamInterface<ColossusCase> {};

// The wonder's draw counts only where the rules make it: at the start of
// age II always, at the start of age III from rules version 286 on. An
// estimate for age III of an older game expecting three more cards would
// weigh tactics the player never draws.
TEST_P(MilitaryActionEstimate, TheColossusDrawCountsOnlyWhereTheRulesMakeIt) {
    const ColossusCase& c = GetParam();
    Start(2, c.age, 1, c.version);
    VURN::PlayerImage& image = Image(0);
    image.finishedWonders.clear();
    if (c.wonder)
        image.finishedWonders.push_back(CivilCard("COLOSSUS_2"));
    ASSERT_EQ(image.HasAWonder("COLOSSUS_2"), c.wonder);
    // Two military actions a round, one of them left this turn.
    Ratings current;
    current.militaryActions() = 2.0f;
    current.militaryActionsSpent() = 1.0f;
    GainsState state;
    root->SetUpGains(state, current, &image, root->GetCardRow().get(), 2.0f, c.age, c.future, false, false);
    // 2 a round over the rounds after this one, and the one left now.
    const int plain = c.future ? 5 : 3;
    EXPECT_EQ(state.militaryActionEstimate, plain + c.extra);
}

INSTANTIATE_TEST_SUITE_P(Cases, MilitaryActionEstimate,
                         testing::Values(ColossusCase{"ageII", 2, 285, true, true, 3},
                                         ColossusCase{"ageIIINewerRules", 3, 286, true, true, 3},
                                         ColossusCase{"ageIIIOlderRules", 3, 285, true, true, 3},
                                         ColossusCase{"ageI", 1, 300, true, true, 0},
                                         ColossusCase{"thisTurnOnly", 2, 300, false, true, 0},
                                         ColossusCase{"withoutTheWonder", 2, 300, true, false, 0}),
                         [](const testing::TestParamInfo<ColossusCase>& info) { return std::string(info.param.name); });

} // namespace

// The card-presence queries on a civilisation and the accessor of the
// running session while the game object goes away.
#include <gtest/gtest.h>

#include "VURNRulesTestWorld.h"

TEST(SharedQueries, LeadersCountOnlyInPlayAndTheBasilicaOnlyFinished) {
    VURNTest::RulesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    im.AddCivilToHand(world.Civ("TOSSIVERNO"), false, -1);
    im.PlayLeader(world.Civ("PELLUCK"));
    EXPECT_FALSE(im.HasTossiverno());
    im.PlayLeader(world.Civ("TOSSIVERNO_2"));
    EXPECT_TRUE(im.HasTossiverno());

    im.StartBuildingWonder(world.Civ("ST_PETERS_BASILICA"));
    EXPECT_FALSE(im.HasBasilica());
    im.FinishWonder();
    EXPECT_TRUE(im.HasBasilica());
}

namespace {

// Asks for the running session when the game object releases it.
class ProbeSession : public VURN::GameSession {
public:
    ProbeSession(Brask::BaseGame* game, bool* sawSession) : VURN::GameSession(game), sawSession(sawSession) {}
    ~ProbeSession() override { *sawSession = VURN::GetVURNGameSession() != nullptr; }
    bool* sawSession;
};

} // namespace

TEST(SharedQueries, NoSessionWhileTheGameObjectIsDestroyed) {
    bool sawSession = true;
    {
        Brask::Ptr<VURNTest::CardsTestGame> game(new VURNTest::CardsTestGame());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(new ProbeSession(game.get(), &sawSession)), true);
        EXPECT_NE(VURN::GetVURNGameSession(), nullptr);
    }
    EXPECT_FALSE(sawSession);
    EXPECT_EQ(VURN::GetVURNGameSession(), nullptr);
}

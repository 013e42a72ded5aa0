// Authored challenges are real games: one of each card set is built from
// its scenario file as the challenges screen builds it, started headless on
// the shipped card catalogue, and played through its first round, the
// local seat handed to a computer opponent so that nobody has to tap.
#include "TurnFlowWorld.h"

#include "VURNChallenges.h"
#include "VURNChallengesScene.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"

#include <gtest/gtest.h>

namespace {

using VURN::GameSession;

class FirstRound : public TurnFlowTest::TurnFlowWorld {
protected:
    void SetUp() override {
        TurnFlowWorld::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
        profile->name = "ann";
        profile->favouriteColor = Brask::COLOR_RED;
        Brask::Ptr<QOR::Profiles> store(new VURN::Profiles());
        store->AddProfile(profile.get(), true);
        game->SetProfiles(store);
    }
};

TEST_F(FirstRound, AnAuthoredChallengeOfEachSetPlaysItsFirstRound) {
    const struct {
        int cardSet;
        const char* id;
        size_t seats;
    } rows[] = {{GameSession::CS_ORIGINAL, "raiders", 2},
                {GameSession::CS_EXPANSION, "maize_harvest_exp", 3},
                {GameSession::CS_MIX, "gaius_legacy_mix", 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        Brask::Ptr<VURN::Challenges> catalogue(new VURN::Challenges());
        catalogue->LoadStructFromFile();
        Brask::Ptr<VURN::Challenge> challenge = catalogue->GetChallenge(row.id, row.cardSet);
        ASSERT_TRUE(challenge);
        config = VURN::ChallengesScene::MakeSessionConfig(*challenge, row.cardSet);
        ASSERT_TRUE(config);
        ASSERT_EQ(config->configPlayers.size(), row.seats);
        EXPECT_EQ(config->cardSet, row.cardSet);
        EXPECT_TRUE(config->WorksForAchievements()) << "challenge achievements count in it";
        for (const Brask::Ptr<VURN::ConfigPlayer>& seat : config->configPlayers)
            if (seat->isThisPlayer)
                seat->isAI0 = true;

        session = new VURN::GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        ASSERT_TRUE(session->StartGameFromSessionConfig(config));
        scene = session->GetVURNGameScene();
        EXPECT_EQ(session->GetEventSaver().GetSaveName(), row.id);
        EXPECT_EQ(session->GetPlayersCount(), int(row.seats));
        // The set-up opens round 1; round 2 opens once every seat played.
        for (float ms = 0; ms < 30 * 60000 && session->GetRound() < 2; ms += kFrameMs)
            Frame();
        EXPECT_EQ(session->GetRound(), 2) << "every seat took its first turn";
        EXPECT_GT(session->GetEventsNum(), int(row.seats));
        EXPECT_FALSE(session->IsGameFinished());
        TearDown();
        SetUp();
    }
}

} // namespace

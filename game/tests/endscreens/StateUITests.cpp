// The interface refresh of the production, pact and colonisation states:
// each offers the board's common controls again and shows which computer
// opponent is thinking (only states that wait for a seat's answer do).
#include "ColonisationWorld.h"

#include "BraskGestureEvent.h"
#include "VURNGame.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"

namespace {

using ColonisationTest::ColonisationWorld;
using VURN::GameScene;
using VURN::GameSession;

bool Taps(QOR::Component* c) { return c && c->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0); }

class StateUI : public ColonisationWorld {
protected:
    // The seat after the turn player plays by the computer and is the one
    // acting; its icon, if any, was made earlier and shows.
    void ComputerActs(bool iconMadeBefore) {
        thinker = After(1);
        thinker->CreateAI(1);
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            session->GetVURNPlayer(i)->active = session->GetVURNPlayer(i) == thinker;
        if (iconMadeBefore)
            scene->HandleAIIcons(true);
        // Nothing on the board takes a tap, as before every refresh.
        scene->GetLogButton()->AcceptTap(true);
    }
    bool Thinking() const {
        GameScene::AIIcon* icon = scene->GetAIIcon(thinker);
        return icon && icon->GetPicture()->IsVisible();
    }

    VURN::Player* thinker = nullptr;
};

TEST_F(StateUI, EachStateOffersTheBoardAgainAndShowsWhetherAComputerThinks) {
    struct Case {
        const char* state;
        bool waitsForAnAnswer;
    };
    for (const Case& c : {Case{"production", false}, Case{"pact", true}, Case{"auction", true}, Case{"sacrifice", true}}) {
        SCOPED_TRACE(c.state);
        Begin(3);
        ComputerActs(!c.waitsForAnAnswer);
        Brask::Ptr<GameSession::BaseState> state;
        const std::string name = c.state;
        if (name == "production") {
            state = new GameSession::EconomyAndUpdate(scene.get());
        } else if (name == "pact") {
            VURN::Military* pact = Card("OPEN_BORDERS_AGREEMENT");
            Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(pact));
            Brask::Ptr<VURN::UnresolvedAction> offer(new VURN::UnresolvedAction(pact, Turn(), thinker, Turn()));
            state = new GameSession::PactProposalState(scene.get(), card.get(), offer.get());
        } else if (name == "auction") {
            territoryCard = new VURN::MilitaryCard(Card("FERTILE_TERRITORY_1"));
            state = new GameSession::ColonisationState(scene.get(), territoryCard.get());
        } else {
            territoryCard = new VURN::MilitaryCard(Card("FERTILE_TERRITORY_1"));
            state = new GameSession::ColonisationUnitSacrificingState(scene.get(), thinker, territoryCard.get(), 3);
        }
        state->SetStateUI(true);
        EXPECT_TRUE(Taps(scene->GetLogButton())) << "the board's common controls";
        EXPECT_EQ(Thinking(), c.waitsForAnAnswer) << "the acting computer's icon";
        TearDown();
        SetUp();
    }
}

// A profile whose files live where the test's save path says.
class FolderlessProfile : public VURN::Profile {
public:
    Brask::String GetProfileDirectory() const override { return Brask::String(); }
};

TEST_F(StateUI, ThisDevicesAnswerInAnAuctionRemembersItsVariantInTheProfile) {
    for (bool singleRound : {false, true}) {
        SCOPED_TRACE(singleRound ? "single round" : "round after round");
        Begin(2);
        Brask::Ptr<VURN::Profile> profile(new FolderlessProfile());
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profile->name = "Ann";
        profile->lastColonisationDigital = !singleRound;
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
        session->GetSessionConfig()->isColonizationSingleRounded = singleRound;
        SetUnits(After(0), 4);
        SetUnits(After(1), 6);
        GameSession::ColonisationState* state = Auction();
        Brask::Ptr<VURN::ColonisationDialog> dialog = state->GetColonisationDialog();
        ASSERT_TRUE(dialog);
        Brask::TapGestureEvent tap;
        EXPECT_TRUE(state->ProcessStateSpecificGestures(Brask::Ptr<QOR::Component>(dialog->GetPassButton()), &tap));
        EXPECT_EQ(profile->lastColonisationDigital, singleRound);
        game->SetProfiles(nullptr);
        TearDown();
        SetUp();
    }
}

} // namespace

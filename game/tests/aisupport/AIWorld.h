#pragma once
// A fixed position for the computer opponent: a game built as the program
// builds it (TurnFlowWorld: the shipped catalogue, 2-4 scripted seats,
// decks dealt by the set-up state), stepped to the first turn's
// politics-and-actions state, then set to the chosen age with a computer
// opponent of the chosen difficulty on one seat. `BuildRoot` makes the
// opponent build its search root from the live images through the
// session's image pool, as it does in play; `ScriptEvaluation` replaces the
// leaf evaluation with a test's own.
//
//   TEST_F(AIWorld, ...) {
//       StartPosition({.seats = 3, .age = 2, .difficulty = 2});
//       VURN::AI::TreeNode* root = BuildRoot();
//   }
//
// A suite using it adds to its suite.cmake the folders of TurnFlowWorld
// (see aisearch/suite.cmake) and aisupport.
#include "TurnFlowWorld.h"
#include "VURNAI.h"
#include "VURNAIPreparedEvents.h"
#include "VURNAITreeNode.h"
#include "VURNCardsTestWorld.h"
#include "VURNEventBoard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNRulesTestWorld.h"

#include <functional>
#include <string>

namespace AITest {

struct PositionSetup {
    int seats = 2;
    // 0 (A) to 3 (III): the age the session is in.
    int age = 0;
    int difficulty = 0;
    // The seat the computer opponent plays; seat 0 is on turn.
    int aiSeat = 0;
    int seed = 2024;
    int version = 300;
    const char* flags = nullptr;
    bool eventsResolvedBeforePlayerTurn = false;
};

class AIWorld : public TurnFlowTest::TurnFlowWorld {
protected:
    using PA = VURN::GameSession::PoliticsAndActions;
    using TreeNode = VURN::AI::TreeNode;
    using Action = VURN::AI::TurnDescription::Action;

    void TearDown() override {
        // The tree goes before the seats whose opponent counts its nodes.
        if (ai)
            ai->ReleaseRoot();
        ai = nullptr;
        aiSeat = nullptr;
        TurnFlowTest::TurnFlowWorld::TearDown();
    }

    // The game at its first turn's politics and actions, in `setup.age`,
    // with the opponent on its seat. Nothing is searched yet.
    void StartPosition(const PositionSetup& setup = {}) {
        TurnFlowTest::GameSetup game;
        game.seats = setup.seats;
        game.seed = setup.seed;
        game.version = setup.version;
        game.flags = setup.flags;
        game.eventsResolvedBeforePlayerTurn = setup.eventsResolvedBeforePlayerTurn;
        Start(game);
        ASSERT_TRUE(RunUntil<PA>()) << "the first turn starts";
        session->SetCurrentAge(setup.age);
        aiSeat = Seat(setup.aiSeat);
        ASSERT_NE(aiSeat, nullptr);
        aiSeat->CreateAI(setup.difficulty);
        ai = aiSeat->GetAI();
        ASSERT_NE(ai, nullptr);
    }

    // The opponent's root for the live position (kept while it matches).
    TreeNode* BuildRoot() {
        EXPECT_TRUE(ai->CheckAndCreateRootNode());
        return ai->GetRoot();
    }

    // Every leaf (and the root) is scored by `score` from here on.
    void ScriptEvaluation(std::function<float(TreeNode&)> score) {
        ai->SetLeafEvaluation([score](TreeNode& node, bool, bool, bool, bool) { return score(node); });
    }

    VURN::Civil* CivilCard(const char* id) { return VURNTest::CertainCivil(*loader, id); }
    VURN::Military* MilitaryDefinition(const char* id) { return VURNTest::CertainMilitary(*loader, id); }

    // The live game as one text: every seat's rules image, the card row
    // and both event decks. A search must leave it unchanged.
    std::string LiveSnapshot() const {
        std::string text;
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            text += VURNTest::Describe(*Seat(i)->GetPlayerImage()) + "\n";
        VURN::CardRowImage* row = session->GetCardRow()->GetCardRowImage().get();
        for (int slot = 0; slot < row->GetSlotCount(); ++slot)
            text += row->GetCivil(slot) ? row->GetCivil(slot)->GetIdentifier().c_str() + std::string(",") : ",";
        VURN::EventBoard* board = scene->GetEventBoard();
        for (VURN::Deck* deck : {board->GetCurrentEvents(), board->GetFutureEvents()}) {
            text += "\n";
            for (const Brask::Ptr<QOR::Card>& card : deck->QOR::CardDeck::GetCards())
                if (auto* military = dynamic_cast<VURN::MilitaryCard*>(card.get()); military && military->GetMilitary())
                    text += std::string(military->GetMilitary()->GetIdentifier().c_str()) + ",";
        }
        return text;
    }

    VURN::Player* aiSeat = nullptr;
    VURN::AI* ai = nullptr;
};

} // namespace AITest

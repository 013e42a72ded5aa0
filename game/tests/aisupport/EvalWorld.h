#pragma once
// Positions for the computer opponent's evaluation: the AIWorld game (the
// shipped catalogue, 2-4 seats at their first turn, an opponent on one
// seat) with a search root built from the live images, and the means to
// shape the position before it is scored: the root's own image of each
// seat, the session's age, round, end-of-game marks and turn order, the
// civil decks' sizes, and the root's belief about the event decks.
//
//   TEST_F(EvalWorld, ...) {
//       StartEval({.seats = 3, .age = 1, .difficulty = 2});
//       VURN::PlayerImage& own = Image(0);
//       Develop(own, VURN::Civil::TT_FARM, 1, 2);
//       Recount();
//       const float value = Evaluate();
//   }
//
// The images are the root's copies: changing them leaves the live game
// alone. Recount() recomputes every image's derived ratings (production,
// ratings, happiness, food and resources from the blue tokens), so set
// such values after it. A suite using it adds the folders of AIWorld to its
// suite.cmake (see aieval/suite.cmake).
#include "AIWorld.h"
#include "VURNAIRatings.h"
#include "VURNCivilCard.h"
#include "VURNDeck.h"
#include "VURNGameScene.h"

#include <cmath>

namespace AITest {

class EvalWorld : public AIWorld {
protected:
    using Ratings = VURN::AI::TreeNode::Ratings;
    using Needs = VURN::AI::TreeNode::Needs;

    // The position of `setup` with the opponent's root built. The live
    // evaluation answers (no scripted one is installed).
    void StartEval(const PositionSetup& setup = {}) {
        StartPosition(setup);
        if (HasFatalFailure())
            return;
        root = BuildRoot();
        ASSERT_NE(root, nullptr);
    }

    // A new game for the next case of a table (a new player count).
    void Restart(const PositionSetup& setup) {
        TearDown();
        SetUp();
        StartEval(setup);
    }

    // A new opponent of that difficulty on the same seat, with its root.
    void SetDifficulty(int difficulty) {
        ai->ReleaseRoot();
        aiSeat->CreateAI(difficulty);
        ai = aiSeat->GetAI();
        root = BuildRoot();
    }

    // The root's own image of a seat (0-3); the test may change it freely.
    VURN::PlayerImage& Image(int seat) {
        VURN::PlayerImage* image = root->GetImageAt(seat);
        EXPECT_NE(image, nullptr) << "seat " << seat << " has an image";
        return *image;
    }

    // Recomputes the derived values of every image of the root, as callers
    // of the evaluation do after changing a model.
    void Recount() { root->RecountAllStats(); }

    // Develops the technology of the kind and age with `workers` workers
    // (0: developed, no building). The card bound to the slot stays.
    static void Develop(VURN::PlayerImage& image, int type, int age, int workers) {
        VURN::TechSlot& slot = image.GetSlot(type, age);
        slot.developed = true;
        slot.workers = (int8_t)workers;
    }
    // Takes every worker off the slot and the technology out of play.
    static void Undevelop(VURN::PlayerImage& image, int type, int age) {
        VURN::TechSlot& slot = image.GetSlot(type, age);
        slot.developed = false;
        slot.workers = 0;
        slot.blueTokens = 0;
    }

    // ---- the session ----
    void SetAge(int age) { session->SetCurrentAge(age); }
    void SetRound(int round) { session->SetRound(round); }
    void SetLastRound(bool value) { session->SetLastRound(value); }
    // The last civil deck has run out: the game ends after this round.
    void SetGameEnds(bool value) { session->SetGameEndsAfterRound(value); }
    void SetTurnPlayer(int seat) { session->SetTurnPlayer(Seat(seat)); }
    void SetStartingPlayer(int seat) { session->SetStartingPlayer(Seat(seat)); }

    // The civil deck of an age holds exactly `count` cards: top cards are
    // taken off, or cards of that age from the catalogue are added.
    void SetCivilDeckSize(int age, int count) {
        VURN::Deck* deck = scene->GetCivilDeck(age);
        ASSERT_NE(deck, nullptr) << "age " << age << " has a civil deck";
        while (deck->GetCardsCount() > count)
            deck->TakeTopCard();
        const auto& civils = loader->GetCivils();
        for (size_t i = 0; deck->GetCardsCount() < count && !civils.empty(); ++i) {
            const Brask::Ptr<VURN::Civil>& civil = civils[i % civils.size()];
            if (civil->GetAge() == age && !civil->IsVirtual())
                deck->AddCardToDeck(new VURN::CivilCard(civil), false);
            ASSERT_LT(i, 100000u) << "the catalogue has civil cards of age " << age;
        }
    }
    int CivilDeckSize(int age) const {
        VURN::Deck* deck = scene->GetCivilDeck(age);
        return deck ? deck->GetCardsCount() : 0;
    }

    // ---- the root's belief about the event decks ----
    VURN::AI::PreparedEvents& Events() { return *root->GetPreparedEvents(); }
    // Empties both maps and sets both counts.
    void ClearEvents(int currentCount = 0, int futureCount = 0) {
        Events().GetCurrentEvents().clear();
        Events().GetFutureEvents().clear();
        Events().SetCurrentCount(currentCount);
        Events().SetFutureCount(futureCount);
    }

    // ---- scoring ----
    // The root's value with the given flags (refreshing the enemy caches
    // unless told otherwise), through the opponent's one scoring entry.
    float Evaluate(bool nextEventResolved = false, bool turnUnfinished = false, bool refreshEnemyCache = true,
                   bool resignationCheck = false) {
        return ai->EvaluateLeaf(*root, nextEventResolved, turnUnfinished, refreshEnemyCache, resignationCheck);
    }
    // The record of a seat's root image as the evaluation builds it.
    Ratings RatingsOf(int seat) { return Ratings(&Image(seat)); }

    // A record with the given fields set, the rest 0.
    static Ratings Record(std::initializer_list<std::pair<int, float>> fields) {
        Ratings r;
        for (const auto& [index, value] : fields)
            r[index] = value;
        return r;
    }
    static bool AllFinite(const Ratings& r) {
        for (float value : r.v)
            if (!std::isfinite(value))
                return false;
        return true;
    }

    VURN::AI::TreeNode* root = nullptr;
};

} // namespace AITest

#pragma once
// A game of the shipped catalogue in its first politics phase, with helpers
// that shape the seats (food, resources, strength, culture, science) and
// apply one revealed age I event card through the evaluation's effects. The game
// texts show their arguments, so a test reads who got what from the log:
// "lose-food P1 2".
#include "TurnFlowWorld.h"

#include "VURNCardsTestWorld.h"
#include "VURNCivil.h"
#include "VURNEventEffects.h"
#include "VURNGameStats.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace AgeIEventTest {

using Brask::Ptr;
using VURN::GameSession;
using VURN::Player;
using VURN::PlayerImage;
using VURN::UnresolvedAction;
using Lines = std::vector<std::string>;

// The evaluation state with the card it has just revealed.
class RevealedCardEvaluation : public GameSession::EventEvaluation {
public:
    RevealedCardEvaluation(VURN::GameScene* scene, Ptr<VURN::MilitaryCard> card) : EventEvaluation(scene) {
        revealedCard = card;
    }
};

class AgeIEventWorld : public TurnFlowTest::TurnFlowWorld {
protected:
    void TearDown() override {
        effects.reset();
        evaluation = nullptr;
        revealed = nullptr;
        TurnFlowWorld::TearDown();
    }

    // A game of `seats` players (seat 0 on turn) in its first politics
    // phase; no seat has a strength bonus, so tests rank them by theirs.
    // With `postponed`, effects that take workers or need a choice wait for
    // the players' own turns.
    void StartGame(int seats, int version = 300, bool postponed = false) {
        Start({.seats = seats, .version = version, .eventsResolvedBeforePlayerTurn = postponed});
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
        static const char* const kTexts[][2] = {
            {"who", "[p]"},
            {"log-event-rats", "rats [n]"},
            {"log-event-lose-food", "lose-food [p] [n]"},
            {"log-event-lose-resources", "lose-res [p] [n]"},
            {"log-event-lose-food-and-resources", "lose-food-res [p] [n] [n1]"},
            {"log-event-lose-science", "lose-science [p] [n]"},
            {"log-event-lose-culture", "lose-culture [p] [n]"},
            {"log-event-gain-culture", "gain-culture [p] [n]"},
            {"log-event-gain-science", "gain-science [p] [n]"},
            {"log-event-gain-resources", "gain-res [p] [n]"},
            {"log-event-rebellion", "rebellion [p] [n] [n1]"},
            {"log-event-pestilence", "pestilence [n]"},
            {"log-event-lose-population-free", "lose-free [p]"},
            {"log-event-lose-population-postponed", "loss-waits [p]"},
            {"log-event-gain-population", "gain-pop [p]"},
            {"log-event-barbarians-not-weakest", "barbarians-spared [p] [n]"},
            {"log-event-uncertain-borders", "borders [p] [p1]"},
            {"log-no-yellow-tokens-to-take", "no-yellow [p] [p1]"},
            {"log-event-harvest-food", "harvest [p] [n]"},
            {"log-event-produce-resources", "produce [p] [n]"},
            {"log-upkeep-food-blue-problem", "food-blue-problem [n] [n1]"},
            {"log-upkeep-res-blue-problem", "res-blue-problem [n] [n1]"},
            {"log-shortage-res-gain", "res-shortage [n]"},
            {"log-shortage-foray", "foray-shortage [p] [n] [n1]"},
            {"log-event-koa-nothing", "koa-nothing [p]"},
            {"log-event-koa-sci", "koa-sci [p] [n]"},
            {"log-event-koa-res", "koa-res [p] [n]"},
            {"log-event-koa-sci+res", "koa-sci+res [p] [n] [n1]"},
            {"log-call-to-arms", "call-to-arms [p] [n]"},
            {"log-call-to-arms-age4", "call-to-arms-age4 [p] [n]"},
            {"log-event-postponed-one", "waits [p]"},
            {"log-event-noone-affected", "noone-affected"},
            {"einfo-weakest", "weakest [p]"},
            {"einfo-2weakest", "2weakest [p] [p1]"},
            {"einfo-2nd-weakest", "2nd-weakest [p]"},
            {"einfo-strongest", "strongest [p]"},
            {"einfo-2strongest", "2strongest [p] [p1]"},
            {"einfo-rats-player-0", "rats-0 [p]"},
            {"einfo-rats-player-n", "rats-n [p] [n]"},
            {"einfo-pestilence-has-free", "has-free [p]"},
            {"einfo-pestilence-no-free", "no-free [p]"},
            {"einfo-reign-of-terror-has-free", "terror-has-free [p]"},
            {"einfo-reign-of-terror-no-free", "terror-no-free [p]"},
            {"einfo-barbarians-weakest", "barbarians-weakest [p] [n]"},
            {"einfo-barbarians-not-weakest", "barbarians-not-weakest [p] [n]"},
            {"einfo-discontent-0", "content [p]"},
            {"einfo-discontent-n", "discontent [p] [n]"},
            {"einfo-science-rating", "science-rating [p] [n]"},
            {"einfo-culture-rating", "culture-rating [p] [n]"},
            {"einfo-good-harvest", "good-harvest [p] [n]"},
            {"einfo-new-deposits", "new-deposits [p] [n]"},
        };
        for (const auto& text : kTexts)
            texts->SetText(text[0], text[1]);
        for (int i = 0; i < seats; ++i)
            SetStrength(i, 0);
    }

    // A fresh world for the next row of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    PlayerImage& Image(int seat) const { return *Seat(seat)->GetPlayerImage(); }

    // The seat's strength rating becomes its plain strength plus `bonus`
    // over the others': tests rank seats by these bonuses alone.
    void SetStrength(int seat, int bonus) {
        Seat(seat)->SetStrengthBonus(bonus);
        Seat(seat)->UpdateInfo(true, false);
    }
    void SetFoodAndResources(int seat, int food, int resources) {
        Player* player = Seat(seat);
        player->DoChangeFood(-Image(seat).food);
        player->DoChangeResources(-Image(seat).resources);
        if (food > 0)
            player->DoChangeFood(food);
        if (resources > 0)
            player->DoChangeResources(resources);
        player->UpdateInfo(true, false);
        ASSERT_EQ(Image(seat).food, food);
        ASSERT_EQ(Image(seat).resources, resources);
    }

    // The session's age with that age's military deck to draw from.
    void SetAge(int age) {
        session->SetCurrentAge(age);
        scene->SetActMilitaryDeck(Ptr<VURN::Deck>(scene->GetMilitaryDeck(age)));
    }

    // One more worker on the seat's age A lab: its science rating goes up.
    void AddLabWorker(int seat) {
        SetFreeWorkers(seat, Image(seat).freeWorkers + 1);
        Seat(seat)->DoChangeYellowTokens(Image(seat).GetSlot(VURN::Civil::TT_LAB, 0).civil, 1);
        Seat(seat)->UpdateInfo(true, false);
    }

    // Workers move between the yellow bank and the free workers.
    void SetFreeWorkers(int seat, int count) {
        Seat(seat)->DoChangePopulation(count - Image(seat).freeWorkers);
        Seat(seat)->UpdateInfo(true, false);
        ASSERT_EQ(Image(seat).freeWorkers, count);
    }
    // More people out of the yellow bank until `count` of them are discontent.
    void MakeDiscontent(int seat, int count) {
        for (int i = 0; i < 20 && Image(seat).GetDiscontentWorkersCount() < count; ++i) {
            Seat(seat)->DoChangePopulation(1);
            Seat(seat)->UpdateInfo(true, false);
        }
        ASSERT_EQ(Image(seat).GetDiscontentWorkersCount(), count);
    }

    // Evaluates the card as the evaluation state does once it revealed it.
    void Evaluate(const char* id) {
        VURN::Military* military = VURNTest::CertainMilitary(*loader, id);
        ASSERT_NE(military, nullptr);
        revealed = new VURN::MilitaryCard(military);
        evaluation = new RevealedCardEvaluation(scene.get(), revealed);
        logBefore = LogLines().size();
        statsBefore = session->GetStats()->GetItems().size();
        effects = std::make_unique<VURN::EventEffects>(*evaluation);
        const bool known = VURN::ApplyAgeIThreat(*effects) || VURN::ApplyAgeIReward(*effects);
        ASSERT_TRUE(known) << id;
    }

    // The log lines the evaluation wrote.
    Lines NewLog() const {
        const Lines all = LogLines();
        return Lines(all.begin() + (long)std::min(logBefore, all.size()), all.end());
    }
    bool Logged(const std::string& line) const {
        const Lines lines = NewLog();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The statistics items of the code the evaluation wrote, each as the
    // item's seat and its numbers: "1: 0 2 0 1".
    Lines Stats(const char* code) const {
        Lines out;
        const auto& items = session->GetStats()->GetItems();
        for (size_t i = statsBefore; i < items.size(); ++i) {
            std::istringstream words(items[i]->GetText().c_str());
            std::string age, round, turn, seat, itemCode, rest;
            words >> age >> round >> turn >> seat >> itemCode;
            if (itemCode != code)
                continue;
            std::getline(words, rest);
            out.push_back(seat + ":" + rest);
        }
        return out;
    }

    // The text shown beside the card.
    std::string Info() const { return effects->info.c_str(); }

    // The player's queued decisions of a kind for the revealed card.
    int Queued(int seat, UnresolvedAction::Type type) const {
        int count = 0;
        for (const auto& action : Image(seat).unresolvedActions)
            if (action->GetType() == type && action->GetMilitary() == revealed->GetMilitary())
                ++count;
        return count;
    }

    // The name as the texts write a player.
    std::string Name(int seat) const { return VURN::EventEffects::Text("who", VURN::EventEffects::Who(Seat(seat))).c_str(); }

    Ptr<VURN::MilitaryCard> revealed;
    Ptr<RevealedCardEvaluation> evaluation;
    std::unique_ptr<VURN::EventEffects> effects;
    size_t logBefore = 0;
    size_t statsBefore = 0;
};

} // namespace AgeIEventTest

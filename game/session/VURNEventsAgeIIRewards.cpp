// Age II events that reward the strongest, the most cultured or every
// player by its economy, and the three political cards in which the
// weakest player pays or suffers for the strongest.
#include "VURNEventEffects.h"

#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNStrings.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <vector>

namespace VURN {

namespace {

using Effects = EventEffects;

// "einfo-strongest" and "einfo-weakest" on two lines.
void strongestAndWeakestInfo(Effects& e, Player* strongest, Player* weakest) {
    e.SetInfo(Effects::Text("einfo-strongest", Effects::Who(strongest)));
    e.AddInfo(Effects::Text("einfo-weakest", Effects::Who(weakest)));
}

// The political cards when the plain strongest is also the weakest with
// the event strength counted: nobody pays.
void appeasementTie(Effects& e, Player* player) {
    e.SetInfo(Effects::Text("log-appeasement-tie", Effects::Who(player)));
    e.Log(e.info);
}

// Without a single answer from MostCulture nobody gains anything and no text is set.
void nationalPride(Effects& e) {
    Player* most = e.MostCulture();
    if (!most)
        return;
    most->DoChangeCulture(5);
    e.Log(Effects::Text("log-event-gain-culture", Effects::Who(most), 5));
    e.PlayerStat(most, "E2_PRIDE");
    e.SetInfo(Effects::Text("einfo-most-culture", Effects::Who(most)));
}

void coldWar(Effects& e) {
    // The list may hold fewer than two players, so the information text is chosen by its size.
    // Each player in it gains the full 6 science; the amount is not shared.
    const std::vector<Player*> strongest = e.TwoStrongest();
    for (Player* player : strongest) {
        e.GainScience(player, 6);
        e.Log(Effects::Text("log-event-gain-science", Effects::Who(player), 6));
        e.PlayerStat(player, "E2_COLDW");
    }
    if (strongest.size() == 1)
        e.SetInfo(Effects::Text("einfo-strongest", Effects::Who(strongest[0])));
    else if (strongest.size() >= 2)
        e.SetInfo(Effects::Text("einfo-2strongest", Effects::Who(strongest[0]), Effects::Who(strongest[1])));
}

void internationalAgreement(Effects& e) {
    Player* strongest = e.Strongest();
    if (!strongest)
        return;
    e.QueueAction(strongest);
    // Needs no check for postponed effects, because the state writes this line only when events
    // are resolved before the players' turns.
    e.state.LogPostponedEventForPlayer(strongest);
    e.SetInfo(Effects::Text("einfo-strongest", Effects::Who(strongest)));
}

// The text of what corruption took, as the details line names it.
Brask::String corruptionText(int resources, int food) {
    // The losses come in as positive amounts and are negated for display. With 2 resources and 0
    // food the text names only the resources, as -2; with both at 0 it says that nothing was
    // taken.
    if (resources < 1 && food < 1)
        return Effects::Text("log-event-EP-cor-0");
    if (food < 1)
        return Effects::Text("log-event-EP-cor-r", GetBonusNumber(-resources));
    if (resources < 1)
        return Effects::Text("log-event-EP-cor-f", GetBonusNumber(-food));
    return Effects::Text("log-event-EP-cor-rf", GetBonusNumber(-resources), GetBonusNumber(-food));
}

// Every player runs the upkeep's economy once more, least cultured first.
void economicProgress(Effects& e) {
    std::vector<Brask::Ptr<Player>> order;
    // Sorted once before the loop, so culture lost to famine along the way does not change the
    // order.
    e.session.GetPlayersSortedByCultureWorst2Best(order);
    for (const Brask::Ptr<Player>& player : order) {
        PlayerImage& image = *player->GetPlayerImage();
        // Taken before corruption, so the changes shown are net results of all four steps. If food
        // goes from 3 to 5 over the whole run, the line shows +2, whatever was harvested and eaten
        // in between.
        const int food0 = image.food, resources0 = image.resources;
        player->DoCorruption();
        const int harvested = player->DoHarvest();
        const int consumed = player->DoConsumption();
        const int produced = player->DoProduction();
        player->UpdateInfo(true, false);
        const int foodProduction = image.CountFoodProduction(false);
        const int resourceProduction = image.CountResourceProduction(false);
        const int foodChange = image.food - food0, resourcesChange = image.resources - resources0;

        // Food the consumption could not pay costs 4 culture each.
        const int famine = image.consumptionShortfall;
        int cultureLost = 0;
        if (famine < 1) {
            e.AddInfo(Effects::Text("einfo-EP", Effects::Who(player.get()), GetBonusNumber(foodChange),
                                    GetBonusNumber(resourcesChange)));
        } else {
            cultureLost = LoseCulture(player.get(), 4 * famine);
            e.AddInfo(Effects::Text("einfo-EP-famine", Effects::Who(player.get()), GetBonusNumber(foodChange),
                                    GetBonusNumber(resourcesChange), GetBonusNumber(-cultureLost)));
        }
        // The last two values compare the production counted now with what the harvest and the
        // production step returned. A count of 6 with 4 harvested gives 2, and the same
        // differences go to the two bonus calls below.
        e.PlayerStat(player.get(), "E2_ECON", foodChange, resourcesChange, -cultureLost, foodProduction - harvested,
                     resourceProduction - produced);
        e.session.BonusStatesForFoodProd(&image, foodProduction - harvested);
        e.session.BonusStatesForResourcesProd(&image, resourceProduction - produced);

        e.Log(Effects::Text("log-event-EP", Effects::Who(player.get()), GetBonusNumber(foodChange),
                            GetBonusNumber(resourcesChange)));
        e.Indent();
        e.Log(Effects::Text("log-event-EP-details", Effects::Who(player.get()),
                            corruptionText(image.resourcesLostToCorruption, image.foodLostToCorruption),
                            GetBonusNumber(harvested), GetBonusNumber(-consumed), GetBonusNumber(produced)));
        if (famine > 0)
            e.Log(Effects::Text("log-event-EP-famine", Effects::Who(player.get()), famine,
                                GetBonusNumber(-4 * famine)));
        e.UnIndent();
    }
}

// Each player gains culture equal to its science rating, so a rating of 7 gives 7. The rating is
// read once, so the gain, the log line and the statistics all use the same number.
void popularizationOfScience(Effects& e) {
    for (Player* player : e.players) {
        PlayerImage* image = player->GetPlayerImage();
        const int rating = image->scienceRating;
        player->DoChangeCulture(rating);
        e.Log(Effects::Text("log-event-gain-culture", Effects::Who(player), rating));
        e.AddInfo(Effects::Text("einfo-science-rating", Effects::Who(player), rating));
        e.PlayerStat(player, "E2_POPSCI", rating);
        e.session.BonusStatesForScienceProd(image, false);
    }
}

// The weakest's whole military hand of one to three cards is discarded.
void discardWholeHand(Effects& e, Player* player, int count) {
    e.PlayerStat(player, "E2_PSTR_L", count, 0);
    GameStats* stats = e.session.GetStats();
    HandManager* hand = player->GetHandManager();
    // The number of passes is fixed before the first discard, and each pass takes index 0, since
    // the remaining cards move up. Counting an index upwards instead would skip cards. An empty
    // slot ends the loop early.
    for (int left = hand ? hand->GetMilitaryCardsCount() : 0; left > 0; --left) {
        Brask::Ptr<MilitaryCard> first(hand->GetMilitaryCardOnIndex(0));
        if (!first)
            break;
        // The statistics entry is written before the discard, while the card is still held in the
        // hand.
        stats->SetPlayerForNext(player);
        stats->AddItem(stats->Get("DISC", first->GetMilitary()));
        player->DoDiscardMilitaryCardFromHand(first, false);
    }
    e.Log(Effects::Text("log-event-discard-all", Effects::Who(player), count));
}

// The strongest draws five military cards, the weakest gives its hand up;
// past the last age culture moves instead.
void politicsOfStrength(Effects& e) {
    Player* strongest = e.Strongest();
    Player* weakest = e.Weakest();
    if (!strongest || !weakest)
        return;
    strongestAndWeakestInfo(e, strongest, weakest);
    const int age = e.CurrentAge();
    // Cards are drawn while a military deck is in play: up to the game's
    // last age, which a shortened game reaches before age IV.
    if (age <= e.session.GetAgesToPlay()) {
        e.Log(Effects::Text("log-event-draw", Effects::Who(strongest), 5, GetAgeString(age)));
        e.DrawMilitaryCards(strongest, 5);
        e.PlayerStat(strongest, "E2_PSTR_W", 5, 0);
        // With postponed effects the weakest keeps its hand and loses its next military draw
        // instead, so its hand size is not looked at.
        if (e.Postponed()) {
            e.Log(Effects::Text("log-event-skip-drawing", Effects::Who(weakest)));
            weakest->SetSkipNextMilitaryDraw(true);
        } else {
            // The hand size decides who acts. 0 cards only writes a line, 1 to 3 cards are all
            // discarded here without asking, and from 4 on the action is queued so that the player
            // chooses.
            const int count = (int)weakest->GetPlayerImage()->militaryHand.size();
            if (count == 0) {
                e.Log(Effects::Text("log-event-discard-none", Effects::Who(weakest)));
                e.PlayerStat(weakest, "E2_PSTR_L", 0, 0);
            } else if (count <= 3) {
                discardWholeHand(e, weakest, count);
            } else {
                e.QueueAction(weakest);
                e.PlayerStat(weakest, "E2_PSTR_L", count, 0);
            }
        }
    } else {
        strongest->DoChangeCulture(5);
        // LoseCulture returns the amount to report, so the log and the statistics use its result
        // and not the 3 asked for.
        const int lost = LoseCulture(weakest, 3);
        e.Log(Effects::Text("log-event-gain-culture", Effects::Who(strongest), 5));
        e.Log(Effects::Text("log-event-lose-culture", Effects::Who(weakest), lost));
        e.PlayerStat(strongest, "E2_PSTR_W", 0, 5);
        e.PlayerStat(weakest, e.Postponed() ? "E2_PSTR_LP" : "E2_PSTR_L", 0, lost);
    }
    e.CheckKalvirandusWeakest(1, nullptr);
}

void prosperity(Effects& e) {
    for (Player* player : e.players) {
        // Happy faces count up to 8: a player with 10 gets 8 food, one with 5 gets 5. The
        // information text shows this capped number as well.
        const int amount = std::min((int)player->GetPlayerImage()->happyFaces, 8);
        // The log line is handed to GainFood along with the amount, so it is not logged again
        // here. The statistics keep both the amount due and what GainFood returned.
        const int gained = e.GainFood(player, amount, Effects::Text("log-event-gain-food", Effects::Who(player), amount));
        e.AddInfo(Effects::Text("einfo-happy", Effects::Who(player), amount));
        e.PlayerStat(player, "E2_PROSP", amount, gained);
    }
}

// The kinds a payment can be made in, as the statistics number them.
enum PaymentKind { PAY_NONE = -1, PAY_FOOD = 0, PAY_RESOURCES = 1, PAY_SCIENCE = 2 };

// The weakest pays the strongest 4 of the one kind it holds more than 3 of;
// holding several such kinds, it chooses.
void politicsOfAppeasement(Effects& e) {
    Player* strongest = e.Strongest();
    Player* weakest = e.Weakest();
    if (!strongest || !weakest)
        return;
    if (strongest == weakest) {
        appeasementTie(e, strongest);
        return;
    }
    // Set before any QueueAction below, because a queued action is settled later and has to know
    // who receives the payment.
    e.action->targetPlayer = strongest;
    strongestAndWeakestInfo(e, strongest, weakest);
    // With postponed effects the weakest always gets the action, whatever it holds now, since its
    // stock may have changed by its own turn.
    if (e.Postponed()) {
        e.QueueAction(weakest);
        e.state.LogPostponedEventForPlayer(weakest);
        return;
    }
    const PlayerImage& payer = *weakest->GetPlayerImage();
    // Copied before anything is paid: payer refers to the live image, and record must report what
    // the weakest held beforehand.
    const int food = payer.food, resources = payer.resources, science = payer.sciencePoints;
    // More than 3 means that the payment of 4 can be made in full. Holding 5 food, 4 resources and
    // 1 science, the weakest has two such kinds and chooses. With 3 food, 4 resources and 0
    // science it pays the 4 resources at once and is left with none.
    const bool canFood = food > 3, canResources = resources > 3, canScience = science > 3;
    if ((int)canFood + (int)canResources + (int)canScience >= 2) {
        e.QueueAction(weakest);
        return;
    }
    // Writes both sides of a payment settled here. When the choice is queued, the function returns
    // before this point and nothing is recorded yet.
    auto record = [&](int kind, int received) {
        e.PlayerStat(weakest, "E2_POA_L", strongest->GetSeatIndex(), kind, food, resources, science);
        e.PlayerStat(strongest, "E2_POA_W", weakest->GetSeatIndex(), kind, received);
    };
    // At most one of the three is true by now, so the order of these branches does not affect who
    // pays what.
    if (canScience) {
        weakest->DoChangeScience(-4, false);
        e.GainScience(strongest, 4);
        weakest->UpdateInfo(true, false);
        e.Log(Effects::Text("log-appeasement-sci", Effects::Who(weakest), Effects::Who(strongest), 4));
        record(PAY_SCIENCE, 4);
    } else if (canResources) {
        weakest->DoChangeResources(-4);
        const int gained = e.GainResources(
            strongest, 4, Effects::Text("log-appeasement-res", Effects::Who(weakest), Effects::Who(strongest), 4));
        record(PAY_RESOURCES, gained);
    } else if (canFood) {
        weakest->DoChangeFood(-4);
        const int gained = e.GainFood(
            strongest, 4, Effects::Text("log-appeasement-food", Effects::Who(weakest), Effects::Who(strongest), 4));
        record(PAY_FOOD, gained);
    } else {
        e.Log(Effects::Text("log-appeasement-nothing", Effects::Who(weakest), Effects::Who(strongest)));
        record(PAY_NONE, 0);
    }
}

// The weakest pays the card's amount of the one kind it can; when it can
// pay in several kinds, the turn player decides which.
void internationalNegotiations(Effects& e) {
    Player* strongest = e.Strongest();
    Player* weakest = e.Weakest();
    if (!strongest || !weakest)
        return;
    if (strongest == weakest) {
        appeasementTie(e, strongest);
        return;
    }
    strongestAndWeakestInfo(e, strongest, weakest);
    const PlayerImage& payer = *weakest->GetPlayerImage();
    // Copied before the payment, because the entry for the strongest is written after it and still
    // reports what the weakest held at the start.
    const int food = payer.food, resources = payer.resources, science = payer.sciencePoints;
    e.PlayerStat(weakest, "E2_IN_HAS", resources, food, science);
    // The card's effects 0, 1 and 2 are the prices in food, resources and science. Holding exactly
    // the price is enough: with a food price of 5, a stock of 5 can pay and is left with 0.
    const int foodAmount = e.military->GetGenericEffect(0);
    const int resourceAmount = e.military->GetGenericEffect(1);
    const int scienceAmount = e.military->GetGenericEffect(2);
    const bool canFood = food >= foodAmount, canResources = resources >= resourceAmount,
               canScience = science >= scienceAmount;
    // The kinds are numbered differently here than in PaymentKind: 0 is resources, 1 is food, 2 is
    // science, and -1 means that nothing was paid.
    auto received = [&](int kind, int amount) {
        e.PlayerStat(strongest, "E2_IN_GOT", kind, amount, resources, food, science);
    };
    const int kinds = (int)canFood + (int)canResources + (int)canScience;
    if (kinds == 0) {
        e.Log(Effects::Text("log-appeasement-nothing", Effects::Who(weakest), Effects::Who(strongest)));
        received(-1, 0);
        return;
    }
    // Unlike the appeasement card, the action goes to the turn player, not to the one who pays.
    // Nothing has been taken from the weakest at this point.
    if (kinds >= 2) {
        Player* turn = e.session.GetTurnPlayer();
        e.Log(Effects::Text("log-negotiations-decisions", Effects::Who(turn), Effects::Who(strongest)));
        e.QueueAction(turn);
        return;
    }
    // Starts with a space because payLine appends it to the payment text, which makes both one log
    // entry.
    const Brask::String reason = " " + Effects::Text("log-negotiations-auto-reason", Effects::Who(weakest));
    auto payLine = [&](const char* key, int amount) {
        return Effects::Text(key, Effects::Who(weakest), Effects::Who(strongest), amount) + reason;
    };
    if (canResources) {
        weakest->DoChangeResources(-resourceAmount);
        // GainResources gets the log line and returns the amount to record, which is why no Log
        // call follows. GainFood works the same way below, while GainScience takes no text and the
        // science branch logs its own line.
        received(0, e.GainResources(strongest, resourceAmount, payLine("log-p-pays-res", resourceAmount)));
    } else if (canFood) {
        weakest->DoChangeFood(-foodAmount);
        received(1, e.GainFood(strongest, foodAmount, payLine("log-p-pays-food", foodAmount)));
    } else {
        weakest->DoChangeScience(-scienceAmount, false);
        weakest->UpdateInfo(true, false);
        e.GainScience(strongest, scienceAmount);
        e.Log(payLine("log-p-pays-sci", scienceAmount));
        received(2, scienceAmount);
    }
}

// Links a card's id to its function. The functions are local to this file, so one without a row
// here is never run.
const EventCardEffect kRewards[] = {
    {"NATIONAL_PRIDE", nationalPride},
    {"COLD_WAR", coldWar},
    {"INTERNATIONAL_AGREEMENT", internationalAgreement},
    {"ECONOMIC_PROGRESS", economicProgress},
    {"POPULARIZATION_OF_SCIENCE", popularizationOfScience},
    {"POLITICS_OF_STRENGTH", politicsOfStrength},
    {"PROSPERITY", prosperity},
    {"POLITICS_OF_APPEASEMENT", politicsOfAppeasement},
    {"INTERNATIONAL_NEGOTIATIONS", internationalNegotiations},
};

} // namespace

// The answer of ApplyListedEvent is passed on unchanged.
bool ApplyAgeIIReward(EventEffects& effects) { return ApplyListedEvent(effects, kRewards); }

} // namespace VURN

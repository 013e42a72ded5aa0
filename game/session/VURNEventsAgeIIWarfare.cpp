// Age II events on the military side of the game: a tactic brought into
// the common pool, military cards for the best user of each tactic, and
// resources for the leaders in each unit technology.
#include "VURNEventEffects.h"

#include "QORArea.h"
#include "VURNBasicInfoDialog.h"
#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNDeck.h"
#include "VURNGameScene.h"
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

// Items of these cards name their player but carry no knowledge number.
template <typename... Values> void seatStat(Effects& e, Player* player, const char* code, Values... values) {
    // The player is set first because it applies to the item added next; an item written in
    // between would take it instead.
    GameStats* stats = e.session.GetStats();
    stats->SetPlayerForNext(player);
    stats->AddItem(stats->Get(code, values...));
}

// The tactic's picture in a dialog the evaluation waits for.
void showTacticDialog(Effects& e, Military* tactic) {
    // With no interface to show it on, the function leaves before SetDialogShown, so the
    // evaluation is not told to wait for a dialog that does not exist.
    if (e.session.ShouldSkipIfaceUpdates() || !e.scene || !e.scene->GetRootArea())
        return;
    constexpr float kWidth = 1400, kHeight = 880;
    Brask::Ptr<BasicInfoDialog> dialog(new BasicInfoDialog(Effects::Text("dt-rev-warfare"), kWidth, kHeight));
    // The card is placed at x 0 and then centred, since its width is known only once it exists.
    // Scaled width counts: a picture 400 wide at scale 0.5 gets x = (1400 - 200) / 2 = 600.
    // Without a picture the dialog is still shown.
    if (Brask::Ptr<MilitaryCard> picture = dialog->PlaceMilitaryCard(tactic, 0, 130, kHeight - 280))
        picture->SetX((kWidth - picture->GetWidth() * picture->GetScaleX()) / 2);
    e.scene->GetRootArea()->Add(dialog);
    dialog->Show();
    e.state.SetDialogShown(true);
}

// The discard pile goes back into the deck, and the first tactic from the
// top joins the common tactics.
void revolutionInWarfare(Effects& e) {
    const int age = e.CurrentAge();
    // The session's deck comes first and the scene's is the fallback. The discard pile is known to
    // the scene alone, so without a scene nothing is merged and its size counts as 0.
    Deck* deck = e.session.GetActMilitaryDeck();
    if (!deck && e.scene)
        deck = e.scene->GetActMilitaryDeck();
    QOR::CardDeck* discard = e.scene ? e.scene->GetMilitaryDiscard(age) : nullptr;
    // No deck is left past the game's last age, which a shortened game
    // reaches before age IV.
    if (age > e.session.GetAgesToPlay() || !deck) {
        e.Log(Effects::Text("log-rev-warfare-age4"));
        // The -1 in place of the number of cards looked at tells this case from a search through
        // an empty deck, which records 0.
        e.Stat("E2_RIWF", 0, -1, 0, 0, 0);
        return;
    }
    // Both sizes are taken before the merge, since afterwards the deck's size would include the
    // discard pile.
    const int deckSize = deck->GetDeckSize();
    const int discardSize = discard ? discard->GetDeckSize() : 0;
    if (discard)
        deck->MergeWithDeck(Brask::Ptr<QOR::CardDeck>(discard));
    deck->ShuffleDeck();

    Brask::Ptr<MilitaryCard> tactic;
    int looked = 0;
    // Positions count from 1, so looked is raised before it is used: a tactic third from the top
    // ends the search with looked at 3. Cards passed over stay in the deck, and a search without
    // success ends with looked equal to the deck size.
    while (looked < deck->GetDeckSize()) {
        ++looked;
        auto* card = dynamic_cast<MilitaryCard*>(deck->GetNthCardFromTop(looked).get());
        if (card && card->GetMilitary() && card->GetMilitary()->IsTactic()) {
            tactic = card;
            break;
        }
    }
    if (!tactic) {
        e.SetInfo(Effects::Text("log-rev-warfare-none"));
        e.Log(e.info);
        e.Stat("E2_RIWF", 0, looked, deckSize, discardSize, 0);
    } else {
        deck->RemoveCardFromDeck(tactic.get(), true);
        // A tactic that did not newly become common still leaves the deck and is shown; the item
        // then ends in 0 and a further line says it is in play already.
        const bool newInPool = e.session.PutTacticCardToCommonPool(tactic) == GameSession::TPR_BECAME_COMMON;
        Military* military = tactic->GetMilitary();
        showTacticDialog(e, military);
        e.Log(Effects::Text("log-rev-warfare", military->GetMsgName()));
        e.Stat("E2_RIWF", (int)military->GetStatId(), looked, deckSize, discardSize, newInPool ? 1 : 0);
        if (!newInPool)
            e.Log(Effects::Text("log-rev-warfare-in-play", military->GetMsgName()));
    }
    // Done with or without a tactic found, so later draws do not follow the order just searched.
    deck->ShuffleDeck();
    e.Log(Effects::Text("log-rev-warfare-shuffle"));
}

// The strongest user of each tactic in play draws military cards; every
// player holding military cards may then act on tactics.
void revolutionInWarfare2(Effects& e) {
    const int age = e.CurrentAge();
    // Past the last age played the draws are skipped, but the actions on tactics further down are
    // still given out.
    if (e.session.GetAgesToPlay() < age) {
        e.SetInfo(Effects::Text("log-rev-warfare-no-draw", GetAgeString(age)));
        e.Log(e.info);
    } else {
        // One entry for each different tactic in play, with its strongest user so far. takeovers
        // starts at 1 for the first user and grows when a later one proves stronger, so it is not
        // the number of users: strengths 5, 7 and 6 in seat order give 2.
        struct Holding {
            Military* tactic;
            Player* holder;
            int takeovers;
        };
        std::vector<Holding> holdings;
        for (int i = 0; i < e.Count(); ++i) {
            Player* player = e.session.GetVURNPlayer(i);
            Military* tactic = player ? player->GetPlayerImage()->tactic : nullptr;
            if (!tactic) {
                if (player)
                    seatStat(e, player, "E2_RIW_D", 0, 0, 0);
                continue;
            }
            // Tactics are compared by pointer, so two players share an entry only if their images
            // point to the same Military object.
            auto held = std::find_if(holdings.begin(), holdings.end(),
                                     [tactic](const Holding& h) { return h.tactic == tactic; });
            if (held == holdings.end()) {
                holdings.push_back({tactic, player, 1});
            } else if (e.session.GetStrongerPlayer(player, held->holder, false) == player) {
                held->holder = player;
                ++held->takeovers;
            }
        }
        // Holders are served in the order of their tactics' identifiers.
        std::sort(holdings.begin(), holdings.end(), [](const Holding& a, const Holding& b) {
            return a.tactic->GetIdentifier() < b.tactic->GetIdentifier();
        });
        const int count = e.military->GetGenericEffect(0);
        for (const Holding& h : holdings) {
            // The break is put between entries and not before the first one.
            if (!e.info.isEmpty())
                e.info.Append("<br/>");
            e.info.Append(Effects::Text("einfo-rev-warfare-best-tactic", Effects::Who(h.holder), h.tactic->GetMsgName()));
            e.Log(Effects::Text("log-rev-warfare-draw", Effects::Who(h.holder), count, h.tactic->GetMsgName()));
            seatStat(e, h.holder, "E2_RIW_D", count, (int)h.tactic->GetStatId(), h.takeovers);
            e.DrawMilitaryCards(h.holder, count);
        }
    }
    // Each player gets an action of its own.
    Brask::Ptr<UnresolvedAction> next = e.action;
    for (Player* player : e.players) {
        // Tested after the draws above. While effects are postponed an empty hand does not count,
        // and each player gets an action.
        if (!e.Postponed() && player->GetPlayerImage()->militaryHand.empty()) {
            e.Log(Effects::Text("log-rev-warfare-no-cards", Effects::Who(player)));
            seatStat(e, player, "E2_RIW_P", 0, 0, 0);
            continue;
        }
        player->AddUnresolvedAction(next.get(), false);
        next = new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, e.military);
    }
    if (e.Postponed())
        e.Log(Effects::Text("log-rev-warfare-postponed-all"));
}

// 2 resources for each unit technology (infantry, cavalry, artillery) in
// which a player has the most advanced card developed.
void armsIndustry(Effects& e) {
    const int count = e.Count();
    // Indexed by seat. The names are collected over all three units and paid out afterwards, so a
    // player gets one gain and one log line however many units it leads.
    std::vector<Brask::StringManager::StringList> wonTypes((size_t)count);
    DataLoader* loader = DataLoader::GetInstance();
    for (int unit = 0; unit < 3; ++unit) {
        // Relies on the three unit types standing next to each other in the enum, beginning with
        // infantry.
        const int type = PlayerImage::TT_INFANTRY + unit;
        Brask::String name = Effects::Text("arms-industry-unit-type", unit);
        if (Civil* modern = loader ? loader->TouchCertainCivil(CivilConsts::TechType(type), 3) : nullptr)
            InsertColor(name, modern->GetMsgColor());
        // Stays at -1 when no player reaches level 0 in this unit; then there is no winner. Level
        // 0 itself is enough to win.
        int best = -1;
        for (int i = 0; i < count; ++i)
            if (Player* player = e.session.GetVURNPlayer(i))
                best = std::max(best, player->GetPlayerImage()->GetBestTechLevelIncludingEmpty(type));
        if (best < 0) {
            e.AddInfo(Effects::Text("einfo-arms-industry-none", name));
            e.Stat("E2_ARMS_T", unit, 0);
            continue;
        }
        std::vector<Player*> winners;
        // A second pass, because ties all win: levels 1, 2 and 2 make the second and third seats
        // winners. Leading in two units brings 2 * 2 = 4 resources.
        for (int i = 0; i < count; ++i) {
            Player* player = e.session.GetVURNPlayer(i);
            if (player && player->GetPlayerImage()->GetBestTechLevelIncludingEmpty(type) == best) {
                wonTypes[(size_t)i].push_back(name);
                winners.push_back(player);
            }
        }
        e.AddInfo(Effects::Text("einfo-arms-industry", name, PlayersAsTextList(winners)));
        e.Stat("E2_ARMS_T", unit, (int)winners.size());
    }
    for (int i = 0; i < count; ++i) {
        Player* player = e.session.GetVURNPlayer(i);
        if (!player)
            continue;
        const int amount = 2 * (int)wonTypes[(size_t)i].size();
        if (amount == 0) {
            seatStat(e, player, "E2_ARMS_P", 0, 0);
            continue;
        }
        // The return value is what was really gained; the item records it beside the amount due.
        const int gained = e.GainResources(
            player, amount, Effects::Text("log-event-arms-industry", Effects::Who(player), amount, wonTypes[(size_t)i]));
        seatStat(e, player, "E2_ARMS_P", amount, gained);
    }
}

// As in the threats table, a function of this file is reached through its row here.
const EventCardEffect kWarfare[] = {
    {"REVOLUTION_IN_WARFARE", revolutionInWarfare},
    {"REVOLUTION_IN_WARFARE_2", revolutionInWarfare2},
    {"ARMS_INDUSTRY", armsIndustry},
};

} // namespace

bool ApplyAgeIIWarfare(EventEffects& effects) { return ApplyListedEvent(effects, kWarfare); }

} // namespace VURN

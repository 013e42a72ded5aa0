// The transactions of developing a technology from the hand: ordinary and
// special technologies and governments (peaceful change or revolution),
// with BREAKTHROUGH, USKAVEL's free action and DALMO_WENNICK's culture, and
// the effects that fire when a technology is developed: leaders, the
// wonders ACROPOLIS and COLOSSEUM, SCIENTIFIC_COOPERATION and SILK_ROAD.
#include "VURNConcludedPact.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesContext.h"
#include "VURNRulesLog.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

namespace VURN {

using Rules::AddStat;
using Rules::LeaderName;

namespace {

// The card a development takes the place of: the special technology of the
// same kind, the government, or none.
Civil* replacedBy(const PlayerImage& image, const Civil* card) {
    // Null means that nothing leaves play, and callers test for it. A special technology looks
    // only at the slot of its own type, so it can never push out one of another type.
    if (card->IsSpecTech()) {
        const int type = card->GetSpecTechType();
        // The type is used as an index, so a type outside the vector gives null instead of reading
        // past its end. The slot itself may also hold null when no technology of that type is in
        // play.
        return type >= 0 && type < (int)image.specialTechs.size() ? image.specialTechs[(size_t)type] : nullptr;
    }
    return card->IsGovernment() ? image.government : nullptr;
}

// A null card counts as 0 actions, so differences between a new and a replaced card also work when
// nothing is replaced.
int civilActionsOf(const Civil* card) { return card ? card->GetCivilActions() : 0; }
int militaryActionsOf(const Civil* card) { return card ? card->GetMilitaryActions() : 0; }

// The facts of one development that its log lines and records tell.
struct Development {
    // The card being developed. The functions that take a Development read it without a null test.
    Civil* card;
    // Null when the development takes the place of nothing.
    Civil* replaced;
    // Null when no action card is used; otherwise the BREAKTHROUGH card that the development is
    // played with.
    Civil* actionCard;
    bool revolution;
    // Whether HasDravenholt() held when the development began. With a revolution it switches
    // payment and statistics from civil to military actions.
    bool dravenholt;
    // Science paid (after USKAVEL), the part of it paid with military science,
    // USKAVEL's culture.
    int cost;
    // Zero at first, like cost and uskavelCulture. TechPlayingTransactionPI fills in all three
    // while it builds the payment, so they must not be logged before that.
    int militaryScience;
    int uskavelCulture;
    // The action totals after a revolution, as the statistics record them.
    int militaryAfter(const PlayerImage& image) const {
        // Works from the totals of the image, which must still include the replaced card. With a
        // total of 4, a new government giving 3 and an old one giving 2, the result is 4 + 3 - 2 =
        // 5.
        return image.GetMilitaryActionsTotal() + militaryActionsOf(card) - militaryActionsOf(replaced);
    }
    int civilAfter(const PlayerImage& image) const {
        return image.GetCivilActionsTotal() + civilActionsOf(card) - civilActionsOf(replaced);
    }
};

// The records of the development itself: statistics, feats, achievements.
void recordDevelopment(const PlayerImage& image, Transaction* transaction, const Development& d) {
    Civil* card = d.card;
    if (d.revolution) {
        // The two totals at the end of the A_REV record are exclusive: a revolution with
        // dravenholt set fills the military one and leaves the civil one 0, any other revolution
        // does the reverse.
        if (d.dravenholt) {
            transaction->AddFeat("draRevolution");
            AddStat(transaction, "A_REV", card, d.actionCard, 0, d.militaryAfter(image));
        } else {
            AddStat(transaction, "A_REV", card, d.actionCard, d.civilAfter(image), 0);
        }
    } else {
        AddStat(transaction, "A_DEV", card, d.actionCard);
        if (card->IsSpecTech() && card->GetSpecTechType() == CivilConsts::STT_EXPLORATION && card->GetAge() == 1)
            transaction->AddFeat("navalPower");
    }
    if (card->IsGovernment()) {
        Player* seat = image.GetPlayer();
        // The identifier of a government doubles as the name of a feat. A seat that already has
        // that feat gets "doubleGov" in its place, so the test has to come before the feat is
        // added.
        const bool before = seat && seat->HasFeat(card->GetIdentifier().c_str());
        transaction->AddFeat(before ? "doubleGov" : card->GetIdentifier().c_str());
    }
    // Progress only for this device's own player: an opponent's development
    // is not this player's achievement.
    Rules::AddAchievementIfRegistered(transaction, image.GetPlayer(), "n_techs", 1);
    if (d.revolution)
        Rules::AchieveNow("first_government_revolution", image.GetPlayer(), true);
    else if (card->IsGovernment())
        Rules::AchieveNow("first_government_peaceful", image.GetPlayer(), true);
}

// The lines that tell why the science price was lower.
void logDiscounts(const PlayerImage& image, Transaction* transaction, const Development& d, bool colosseum) {
    // Nothing here changes the price, which GetTechCost has already settled. Each block tests its
    // own condition again, so several reasons can be listed for one development.
    Civil* card = d.card;
    auto detail = [&](const Brask::String& text) { PlayerImage::ActionLogDetail(transaction, text); };
    if (image.HasTulmer() && card->IsTheater()) {
        detail(GameText("log-ad-leader-science", image.Who(), 2, LeaderName(image)));
        AddStat(transaction, "TULMER_SCI");
    }
    if (image.CanUseOrvandellForTech(card)) {
        detail(GameText("log-ad-leader-science", image.Who(), image.leader->GetGenericEffect(1), LeaderName(image)));
        AddStat(transaction, "ORVAN_SCI", card);
    }
    // The discount is computed inside the condition, and an amount below 1 leaves neither a line
    // nor a record.
    if (const int tolvery = image.GetDiscountForTolvery(card); tolvery >= 1) {
        detail(GameText("log-ad-leader-science", image.Who(), tolvery, LeaderName(image)));
        AddStat(transaction, "TOLVERY_SCI", tolvery, (int)card->GetStatId());
    }
    // ACROPOLIS is told only for a peaceful change; a revolution skips it even if the wonder would
    // give a discount.
    if (card->IsGovernment() && !d.revolution) {
        if (const int acropolis = image.GetAcropolisDiscount(); acropolis >= 1) {
            detail(GameText("log-ada-acropolis-discount", acropolis, Rules::CardName("ACROPOLIS")));
            AddStat(transaction, "ACR_SCI", card, acropolis);
        }
    }
    if (colosseum) {
        // The amount depends on the rules version. For a card of age 3 it is 3 from 286 on and 1
        // before.
        const int amount = Rules::Version() >= 286 ? (int)card->GetAge() : 1;
        detail(GameText("log-ada-colosseum-discount", amount, Rules::CardName("COLOSSEUM")));
        AddStat(transaction, "CLSSM_SCI", card, amount);
    }
    if (d.actionCard && image.HasWorkingSilkRoad())
        detail(GameText("log-ada-silk-effect", Rules::CardName("SILK_ROAD")));
    if (const int telmaro = image.GetDiscountForTelmaro(card); telmaro >= 1) {
        detail(GameText("log-ad-less-sci-leader", image.Who(), telmaro, LeaderName(image)));
        AddStat(transaction, "TELM_SCI", card, telmaro);
    }
}

// SCIENTIFIC_COOPERATION: the partner loses one science point.
void cooperate(const PlayerImage& image, Transaction* transaction, bool log) {
    // Without the pact, or without a second player in it, the development has no effect on others
    // and nothing is recorded.
    ConcludedPact* pact = image.GetPact("SCIENTIFIC_COOPERATION");
    Player* partner = pact ? pact->GetOtherPlayer(image.GetPlayer()) : nullptr;
    if (!partner)
        return;
    // Entries added between setting and resetting the target belong to the partner. Without the
    // reset, later entries such as the leader effects would land on him too. The loss is added
    // before the log test because it must happen with logging off as well.
    transaction->SetTargetPlayer(partner);
    transaction->AddChangeScience(-1, false);
    transaction->ResetTargetPlayer();
    if (!log)
        return;
    PlayerImage::ActionLogDetail(
        transaction, GameText("log-ad-scientific-pact", image.Who(), static_cast<const Brask::BraskPlayerI*>(partner),
                              pact->military ? pact->military->GetMsgName() : Brask::String("SCIENTIFIC_COOPERATION")));
    AddStat(transaction, "PC_SCICOOP", 2, 2);
    GameSession* session = GetVURNGameSession();
    if (session && session->GetStats()) {
        // Directs the record that follows to the partner, so this call and the AddStat after it
        // must stay together.
        session->GetStats()->SetPlayerForNext(partner);
        AddStat(transaction, "PC_SCICOOP", -1, -1);
    }
}

// The leaders whose ability fires when a technology is developed.
void leaderEffects(PlayerImage& image, Transaction* transaction, const Development& d, bool log) {
    auto detail = [&](const char* key) {
        PlayerImage::ActionLogDetail(transaction, GameText(key, image.Who(), LeaderName(image)));
    };
    // The statistics take a number, so the flag is turned into 1 or 0.
    const int revolution = d.revolution ? 1 : 0;
    // This effect needs a revolution, while the leaders below fire for peaceful and ordinary
    // developments too. Those three tests look at the same leader, so at most one of them matches.
    if (d.dravenholt && d.revolution) {
        transaction->AddChangeCulture(3);
        if (log) {
            detail("log-ad-dravenholt");
            AddStat(transaction, "DRAV_USED", d.card, d.militaryAfter(image), d.civilAfter(image));
        }
    }
    if (Rules::Is(image.leader, "GORVADEL_DA_MELVASI")) {
        image.AddResourceGainToTransaction(transaction, 1);
        if (log) {
            detail("log-ad-gorvadel");
            AddStat(transaction, "GORV_RES", d.card, revolution);
        }
    }
    if (Rules::Is(image.leader, "MERRIK_KESTRAM")) {
        // Spending a negative number of actions gives one civil action back.
        transaction->AddSpendCivilActions(-1);
        if (log) {
            detail("log-ad-kestram");
            AddStat(transaction, "KESTRAM_CA", d.card, revolution);
        }
    }
    if (Rules::Is(image.leader, "RODWIN_OLBRIANT")) {
        transaction->AddChangeCulture(3);
        if (log) {
            detail("log-ad-olbriant");
            AddStat(transaction, "OLBRI_CULT", d.card, revolution);
        }
    }
}

} // namespace

// Builds the whole development in one pass: checks, payment in actions, payment in science, the
// card itself, then the bonuses. The main log line has to precede the detail lines that hang on
// it, which is why discounts and leader effects are logged late although the price was settled
// earlier. With log off the same game changes are made without texts and statistics.
Transaction* PlayerImage::TechPlayingTransactionPI(Transaction* transaction, Civil* card, bool revolution,
                                                   Civil* actionCard, int index, bool useUskavel, bool log) {
    // The discount is in place only while the checks run, so that CanPlayTech judges the move with
    // the free action counted. It is cleared again before anything is paid, and before the early
    // return for a null card.
    if (useUskavel)
        civilActionDiscount = 1;
    ConsistencyCheck(!actionCard || actionCard->IsThisAction(AT_ADV_KEEP),
                     "TechPlayingTransaction - only breakthrough can be used as action card");
    ConsistencyCheck(card && HasCivilInHand(card), "TechPlayingTransaction - tech card does not exist or not in hand");
    ConsistencyCheck(!actionCard || IsCivInHandAtIndex(actionCard, index),
                     "TechPlayingTransaction - action card index inconsistency");
    ConsistencyCheck(CanPlayTech(card, revolution, false, false),
                     "TechPlayingTransaction - performing action that should not be possible");
    if (useUskavel)
        civilActionDiscount = 0;
    // A null card leaves the transaction as it came in.
    if (!card)
        return transaction;

    // The actions: a revolution takes every action of the turn.
    Development d{card, replacedBy(*this, card), actionCard, revolution, HasDravenholt(), 0, 0, 0};
    Brask::String payment;
    // Completes the text keys further down, for example "log-a-develop-peaceful" for a government
    // changed without revolution. Ordinary technologies use the bare key.
    const char* suffix = revolution ? "-revolution" : card->IsGovernment() ? "-peaceful" : "";
    if (revolution && d.dravenholt) {
        // The military actions pay in place of the civil ones, so the other branch, with its civil
        // payment, is skipped entirely.
        transaction->AddSpendMilitaryActions(GetRevolutionCostDravnholt());
        payment = log ? LogActionsPaying(0, GetMilitaryActionsTotal()) : Brask::String();
    } else {
        int count = revolution ? GetCivilActionsTotal() : 1;
        // The free action replaces the single action of a normal development. In a revolution the
        // count stays at all civil actions, and USKAVEL then affects only science and culture.
        if (!revolution && useUskavel) {
            transaction->AddUsedUskavel();
            count = 0;
        }
        payment = log ? LogCivilActionsPaying(count) : Brask::String();
        AddPayingCivilActions(transaction, count, log);
    }

    // Science: a unit spends the military science first.
    d.cost = GetTechCost(card, revolution, false);
    // USKAVEL takes one point off but never pushes the price below 0: a price of 5 becomes 4, a
    // price of 0 stays 0.
    if (useUskavel && d.cost >= 1)
        d.cost -= 1;
    // A separate variable, so that d.cost keeps the full price for the log lines while the amount
    // charged as ordinary science may be smaller.
    int science = d.cost;
    d.militaryScience = CheckMilitaryScience(transaction, card, science);
    transaction->AddChangeScience(-science, true);
    d.uskavelCulture = Rules::AddUskavelCulture(*this, transaction, useUskavel);

    if (actionCard) {
        // The science from the action card is a second entry after the payment and does not lower
        // the price. With a price of 6 and a gain of 2 the transaction holds -6 and then +2, and
        // the log shows both numbers.
        transaction->AddChangeScience(actionCard->GetGenericEffect(0) + ActionCardBonus(), false);
        if (log) {
            ActionLogMain(transaction, payment, GameText("log-a-action", Who(), actionCard->GetMsgName()));
            const Brask::String key = Brask::String("log-ada-breakthrough") + suffix;
            ActionLogDetail(transaction,
                            GameText(key.c_str(), Who(), d.cost, actionCard->GetGenericEffect(0) + ActionCardBonus(),
                                     card->GetMsgName()));
            if (useUskavel) {
                Rules::LogUskavel(*this, transaction, d.uskavelCulture, true);
                AddStat(transaction, "USK_DEV", card, actionCard);
                transaction->AddFeat("uskavelCult");
            }
        }
        // Stands outside the log test because the action card has to be played in any case.
        Rules::PlayActionCardOfAction(*this, transaction, actionCard, index, log);
    } else if (log && useUskavel) {
        ActionLogMain(transaction, payment,
                      GameText("log-a-develop-usk", Who(), d.cost, card->GetMsgName(), LeaderName(*this)));
        Rules::LogUskavel(*this, transaction, d.uskavelCulture, false);
        AddStat(transaction, "USK_DEV", card, 0);
        transaction->AddFeat("uskavelCult");
    } else if (log) {
        const Brask::String key = Brask::String("log-a-develop") + suffix;
        ActionLogMain(transaction, payment, GameText(key.c_str(), Who(), d.cost, card->GetMsgName()));
    }

    // From 244 on a special technology older than the one in play is only discarded.
    const bool outdated =
        Rules::Version() >= 244 && d.replaced && d.replaced->IsSpecTech() && d.replaced->GetAge() > card->GetAge();
    if (outdated) {
        transaction->AddDiscardCivilCard(card, GetCivilInHandIndex(card));
    } else {
        // The old card leaves before the new one enters, and the token change is then worked out
        // from the pair. The outdated branch does none of this, since what is in play stays as it
        // was.
        if (d.replaced)
            transaction->AddRemoveTechFromPlay(d.replaced);
        transaction->AddPlayTech(card);
        AddChangeOfTokens(transaction, card, d.replaced, revolution, log);
    }
    // An outdated card still counts as a played technology, and the bonuses below apply to it as
    // well.
    transaction->AddCountPlayedTech();
    CheckAndAddKidnappingBonus(transaction, card, log);
    if (log)
        recordDevelopment(*this, transaction, d);

    const bool colosseum = ColosseumApplies(card);
    if (log)
        logDiscounts(*this, transaction, d, colosseum);
    cooperate(*this, transaction, log);
    if (log && d.militaryScience >= 1)
        ActionLogDetail(transaction, GameText("log-ad-extra-military-science", Who(), d.militaryScience));
    if (log && revolution) {
        const bool military = d.dravenholt;
        // Only a real gain is told: going from 4 actions to 5 logs 1, while an equal or smaller
        // number logs nothing.
        const int gained = military ? militaryActionsOf(card) - militaryActionsOf(d.replaced)
                                    : civilActionsOf(card) - civilActionsOf(d.replaced);
        if (gained >= 1)
            ActionLogDetail(
                transaction,
                GameText(military ? "log-ad-revolution-mil-actions" : "log-ad-revolution-civ-actions", Who(), gained));
    }
    leaderEffects(*this, transaction, d, log);
    // The same test result that drove the log line above also decides the culture, so the two
    // cannot disagree.
    if (colosseum && Rules::Version() >= 286)
        AddCultureForColosseum(transaction, card, log);
    return transaction;
}

// An ordinary development without USKAVEL, followed by the exchange of one resource for four
// culture. The log text repeats the amounts 1 and 4 as plain numbers, so they must be changed
// together with the entries that carry them out.
Transaction* PlayerImage::TechPlayWennickTransactionPI(Transaction* transaction, Civil* card, bool revolution,
                                                       Civil* actionCard, int index, bool log) {
    TechPlayingTransactionPI(transaction, card, revolution, actionCard, index, false, log);
    transaction->AddChangeCulture(4);
    AddResourcePaymentToTransaction(transaction, 1, true);
    if (log && card) {
        ActionLogDetail(transaction, GameText("log-use-leader-wennick", Who(), 1, 4, LeaderName(*this)));
        AddStat(transaction, "WENNICK_YES", (int)card->GetStatId(), (int)resources);
    }
    return transaction;
}

} // namespace VURN

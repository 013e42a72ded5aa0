// The statistics items that explain a production bonus: which leader,
// wonder or pact of a seat added to its science, culture, food or
// resources, and (for food and resources) how much of it the blue tokens
// let through. Each table row is independent; a seat without the card
// writes nothing. No rules state changes, except the two running totals
// of the colonies achievement that the "TRAVO_VOSKER" and "SUEZ" rows raise.
#include "VURNGameSession.h"

#include "VURNConcludedPact.h"
#include "VURNDataLoader.h"
#include "VURNGameStats.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>

namespace VURN {

namespace {

using C = CivilConsts;

// The part of a bonus that took effect when production fell short.
int effective(int bonus, int shortfall) { return std::max(bonus - shortfall, 0); }

// The food or resource bonus of "MACHU_PICCHU": 2 for a manned age I
// building, else 1 for a manned age A one.
int machuPicchuBonus(const PlayerImage& image, int type) {
    if (image.GetSlot(type, 1).IsManned())
        return 2;
    return image.GetSlot(type, 0).IsManned() ? 1 : 0;
}

// The culture rating with the seat's bonus culture raised for the moment.
int cultureWithRaisedBonus(PlayerImage& image, int raise) {
    // The bonus culture belongs to the seat, not to the image, so an image without a seat gets its
    // plain rating and the raise is ignored.
    Player* seat = image.GetPlayer();
    if (!seat)
        return image.CountCultureRating(false);
    const int kept = seat->GetCultureBonus();
    seat->SetCultureBonus(kept + raise);
    const int rating = image.CountCultureRating(false);
    // The old bonus goes back before returning. The raise exists only around this one count, and
    // leaving it in place would let a statistics question change the game.
    seat->SetCultureBonus(kept);
    return rating;
}

// Appends items that belong to one seat: the statistics log names the
// current player unless told otherwise for the next item.
struct SeatItems {
    // Only a reference to the log is held, so a SeatItems must not outlive the session's
    // statistics. It is made as a local or a temporary for that reason.
    GameStats& log;
    PlayerImage* image;
    template <typename... Values>
    void operator()(const char* code, Values... values) {
        // The seat is named for one item only, so this has to come before each AddItem. Skipped,
        // the item would be booked to the current player.
        log.SetPlayerForNext(image);
        log.AddItem(log.Get(code, values...));
    }
};

} // namespace

// The suffix tells which of two occasions the bonus belongs to: "GORV" is logged as "GORV_S2C"
// when s2c is set and as "GORV_SCI" otherwise. The value is the same in both cases.
void GameSession::SingeBonusStateForScienceProd(PlayerImage* image, Brask::String code, int value, bool s2c) {
    code.Append(s2c ? "_S2C" : "_SCI");
    SeatItems{*stats, image}(code.c_str(), value);
}

void GameSession::BonusStatesForScienceProd(PlayerImage* image, bool s2c) {
    if (!image)
        return;
    PlayerImage& im = *image;
    if (im.HasALeader("GORVADEL_DA_MELVASI"))
        SingeBonusStateForScienceProd(image, "GORV", im.GetScienceLeaderBoost(), s2c);
    if (im.HasALeader("MERRIK_KESTRAM"))
        SingeBonusStateForScienceProd(image, "KESTRAM", im.GetScienceLeaderBoost(), s2c);
    if (im.HasALeader("RODWIN_OLBRIANT"))
        SingeBonusStateForScienceProd(image, "OLBRI", im.GetScienceLeaderBoost(), s2c);
    // This row is a deduction, hence the minus sign: 3 workers in labs are logged as -3. The same
    // leader's culture row counts lab levels instead of workers.
    if (im.HasALeader("TIBBO_DONSKET"))
        SingeBonusStateForScienceProd(image, "TIBBO", -im.GetPeopleInTech(C::TT_LAB), s2c);
    // This wonder's kind of bonus follows the current age: resources in age 1, science in age 2,
    // culture after that. The conditions in the three methods must stay disjoint, or one wonder
    // would be explained twice in the same age.
    if (im.HasAWonder("ROMAN_ROADS") && currentAge == 2)
        SingeBonusStateForScienceProd(image, "RR", 1, s2c);
    if (im.HasALeader("LUSANE_LUDRAN"))
        SingeBonusStateForScienceProd(image, "LUDRAN", im.GetBestTechLevel(C::TT_MINE), s2c);
}

void GameSession::BonusStatesForCultureProd(PlayerImage* image) {
    if (!image)
        return;
    PlayerImage& im = *image;
    SeatItems add{*stats, image};
    const int labs = im.GetPeopleInTech(C::TT_LAB);
    const int libraries = im.GetPeopleInTech(C::TT_LIBRARY);
    const int theaters = im.GetPeopleInTech(C::TT_THEATER);
    const int bestMine = im.GetBestTechLevel(C::TT_MINE);
    const int bestLab = im.GetBestTechLevel(C::TT_LAB);
    const int bestLibrary = im.GetBestTechLevel(C::TT_LIBRARY);
    const int bestTheater = im.GetBestTechLevel(C::TT_THEATER);

    if (im.HasTossiverno())
        add("TOSSI_CULT", im.CountCultureFromTossiverno());
    if (im.HasOrvandell())
        add("ORVAN_CULT", im.CountCultureFromOrvandell(false));
    // One figure feeds both the log and the culture total of the colonies achievement, and the
    // check follows the raise so that it sees the new total. Each call adds again, so this method
    // should run once per production.
    if (im.HasALeader("TRAVO_VOSKER")) {
        const int culture = im.CountCultureFormVosker();
        add("VOSKER_CULT", culture);
        if (Player* seat = im.GetPlayer()) {
            seat->ChangeColonyCounters(0, culture);
            seat->CheckColoniesAchievement();
        }
    }
    if (im.HasTulmer())
        add("TULMER_CULT", theaters);
    if (im.HasALeader("TIBBO_DONSKET"))
        add("TIBBO_CULT", im.GetTotalBuildingsLevelByType(C::TT_LAB));
    // The total comes first, then its parts, so the item can show how the sum came about: 2 in
    // labs and 1 in libraries give 3, 2, 1.
    if (im.HasALeader("PELLUCK"))
        add("PELL_CULT", labs + libraries, labs, libraries);
    if (im.HasAWonder("STATUE_OF_LIBERTY")) {
        Civil* government = im.government;
        // Age counts from 0, so a government of age 2 gives 3. A seat without a government still
        // writes its item, with 0 for both values.
        add("STATL_CULT", government ? government->GetAge() + 1 : 0, government ? government->GetStatId() : 0);
    }
    if (im.HasAWonder("LOUVRE"))
        add("LOUV_CULT", im.louvreTokens + 2);
    if (im.HasALeader("LUSANE_LUDRAN"))
        add("LUDRAN_CULT", std::max(bestMine, bestLab), bestMine, bestLab);
    if (im.HasALeader("ABRIEL_WESTRUM"))
        add("WESTRUM_CULT", im.GetCountCultureFromWestrum());
    if (im.HasALeader("TAVIN_DUMARESK"))
        add("DUMARESK_CULT", im.GetCountBonusCultureFromDumaresk());
    if (im.HasALeader("VILANNE_PENTROSA"))
        add("PENT_CULT", im.CountTheatreCultureBonusFromPentrosa(), theaters, bestTheater);
    if (im.HasALeader("ULVEN_ZORRICK"))
        add("ZORR_CULT", bestLibrary + bestTheater, bestLibrary, bestTheater);
    if (im.HasALeader("VITRAMOND"))
        add("VITR_CULT", 2 * im.GetPeopleInTech(C::TT_ARENA));
    if (im.HasALeader("PIMSY_YARWICK"))
        add("YARW_CULT", bestTheater < 1 ? 0 : bestTheater + 1);
    if (im.HasTossiverno() && im.HasBasilica())
        add("COMBO_TB_CULT", im.CountHappyFacesFromBasilica());
    if (im.HasAWonder("ROMAN_ROADS") && currentAge > 2)
        add("RR_CULT", 1);
    if (im.HasALeader("TELMARO")) {
        const int temples = im.GetPeopleInTech(C::TT_TEMPLE), arenas = im.GetPeopleInTech(C::TT_ARENA);
        // Each comparison adds 1 or 0, so kinds is the number of building types with at least one
        // worker, however many work there. Labs 2, temples 0, libraries 1, theaters 0 and arenas 3
        // give 3.
        const int kinds = (labs >= 1) + (temples >= 1) + (libraries >= 1) + (theaters >= 1) + (arenas >= 1);
        add("TELM_CULT", kinds, labs, temples, libraries, theaters, arenas);
    }
    if (im.HasALeader("KELDORN")) {
        int armies = 0, tacticId = 0;
        if (im.tactic) {
            armies = (int)im.GetListOfArmiesFromTactic(UCM_ALL).size();
            // The sign carries a second fact: an improved tactic is logged under its negated id.
            // Without a tactic both the army count and the id stay 0.
            tacticId = im.tacticImproved ? -im.tactic->GetStatId() : im.tactic->GetStatId();
        }
        add("KEL_CULT", armies, tacticId);
    }
    if (im.HasPactAsA("PROMISE_OF_MILITARY_PROTECTION"))
        add("PC_POMP_C", 1, 1);
    if (im.HasPactAsB("PROMISE_OF_MILITARY_PROTECTION")) {
        // The pact takes 1; a rating already at 0 only lost what was above it.
        int taken = -1;
        // Only a rating of 0 leaves it open whether the pact really took its point, so the rating
        // is counted again as if the point were given back. Still 0 means nothing was lost;
        // anything else means the full 1 was.
        if (im.CountCultureRating(false) == 0)
            taken = cultureWithRaisedBonus(im, 1) != 0 ? -1 : 0;
        add("PC_POMP_C", -1, taken);
    }
    if (im.HasPactAsA("LOSS_OF_SOVEREIGNITY"))
        add("PC_LOS_C", 2, 2);
    if (im.HasPactAsB("LOSS_OF_SOVEREIGNITY")) {
        // The same test with two points. Counted with 2 given back, a rating of 0 means nothing
        // was taken, 1 means one point was, and 2 or more means both were.
        int taken = -2;
        if (im.CountCultureRating(false) == 0) {
            const int without = cultureWithRaisedBonus(im, 2);
            taken = without == 0 ? 0 : without == 1 ? -1 : -2;
        }
        add("PC_LOS_C", -2, taken);
    }
    if (im.HasPact("PEACE_TREATY"))
        add("PC_PT_C", 1);
    if (ConcludedPact* tourism = im.GetPact("INTERNATIONAL_TOURISM")) {
        // The wonders counted are the partner's, not this seat's. One under construction is logged
        // apart from the finished ones, and a partner without an image counts as 0 and 0.
        Player* other = tourism->GetOtherPlayer(im.GetPlayer());
        PlayerImage* otherImage = other ? other->GetPlayerImage() : nullptr;
        const int wonders = otherImage ? (int)otherImage->finishedWonders.size() : 0;
        const int building = otherImage && otherImage->HasUnfinishedWonder() ? 1 : 0;
        add("PC_ITOUR_C", wonders, building);
    }
}

// Every row is held against the whole shortfall on its own; it is not shared out between them.
// With a shortfall of 1, a "VIRANDA" bonus of 1 shows 0 in effect and a "MACHU_PICCHU" bonus of 2
// shows 1.
void GameSession::BonusStatesForFoodProd(PlayerImage* image, int shortfall) {
    if (!image)
        return;
    PlayerImage& im = *image;
    SeatItems add{*stats, image};
    if (im.HasPactAsB("INTERNATIONAL_TRADE_AGREEMENT"))
        add("PC_ITA_F", 1, shortfall == 0 ? 1 : 0);
    if (im.HasALeader("VIRANDA")) {
        const int bonus = im.GetCivilCardColors() > 2 ? 1 : 0;
        add("VIR_FOOD", bonus, effective(bonus, shortfall));
    }
    if (im.HasAWonder("MACHU_PICCHU")) {
        const int bonus = machuPicchuBonus(im, C::TT_FARM);
        add("MACP_FOOD", bonus, effective(bonus, shortfall));
    }
}

void GameSession::BonusStatesForResourcesProd(PlayerImage* image, int shortfall) {
    if (!image)
        return;
    PlayerImage& im = *image;
    SeatItems add{*stats, image};
    if (im.HasALeader("PEMMO_PRUVEL")) {
        const int bonus = im.GetTotalBuildingsLevelByType(C::TT_LAB);
        add("PRUVEL_RES", bonus, effective(bonus, shortfall));
    }
    if (im.HasALeader("VIRANDA")) {
        // Two colors are enough here, while the food row of the same leader wants three. A seat
        // with exactly two gets the resource but no food.
        const int bonus = im.GetCivilCardColors() > 1 ? 1 : 0;
        add("VIR_RES", bonus, effective(bonus, shortfall));
    }
    if (im.HasAWonder("ROMAN_ROADS") && currentAge == 1)
        add("RR_RES", 1, effective(1, shortfall));
    if (im.HasAWonder("SUEZ")) {
        const int bonus = (int)im.colonies.size();
        add("SUEZ_RES", bonus, effective(bonus, shortfall));
        if (Player* seat = im.GetPlayer()) {
            // The achievement counts the full bonus, one per colony, even when the shortfall cut
            // what took effect. This is the first counter; the "TRAVO_VOSKER" row raises the
            // second.
            seat->ChangeColonyCounters(bonus, 0);
            seat->CheckColoniesAchievement();
        }
    }
    if (im.HasRailroad()) {
        int bonus = 0;
        // The bonus equals the output of the seat's best mine, looked up in the card data by type
        // and level. If the loader or the card is not there, the item is still written, with 0.
        if (DataLoader* loader = DataLoader::_instance)
            if (Civil* mine = loader->TouchCertainCivil(C::TT_MINE, im.GetBestTechLevel(C::TT_MINE)))
                bonus = mine->GetResources();
        add("RAIL_RES", bonus, effective(bonus, shortfall));
    }
    if (im.HasAWonder("MACHU_PICCHU")) {
        const int bonus = machuPicchuBonus(im, C::TT_MINE);
        add("MACP_RES", bonus, effective(bonus, shortfall));
    }
    // The loss is real only if the blue bank holds a token at the moment of the call, so the
    // answer depends on when this runs relative to other changes of the bank. The shortfall plays
    // no part here.
    if (im.HasPactAsB("ACCEPTANCE_OF_SUPREMACY"))
        add("PC_AOS_R", -1, im.blueBank >= 1 ? -1 : 0);
    if (im.HasPactAsA("ACCEPTANCE_OF_SUPREMACY"))
        add("PC_AOS_R", 1, shortfall == 0 ? 1 : 0);
    if (im.HasPactAsA("INTERNATIONAL_TRADE_AGREEMENT"))
        add("PC_ITA_R", 1, shortfall == 0 ? 1 : 0);
}

} // namespace VURN

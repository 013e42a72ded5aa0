// The culture some wonders give at once when they are finished, counted
// from the civilisation (and, for some, from the other players), with the
// log lines that explain it; and two queries the same rules use.
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

namespace {

using CC = CivilConsts;

// Only developed slots count, so workers stored on an undeveloped slot are ignored. A firstAge of
// 1 leaves out the age 0 cards of the type.
int workersOn(const PlayerImage& image, int type, int firstAge = 0) {
    int n = 0;
    for (int age = firstAge; age < PlayerImage::kAges; ++age) {
        const TechSlot& slot = image.GetSlot(type, age);
        if (slot.developed)
            n += slot.workers;
    }
    return n;
}

// A pair needs one worker of each kind, so the smaller total decides: 3 theater workers and 2
// library workers make 2 pairs. Without HasOrvandell the result is 0.
int orvandellPairs(const PlayerImage& image) {
    return image.HasOrvandell() ? std::min(workersOn(image, CC::TT_THEATER), workersOn(image, CC::TT_LIBRARY)) : 0;
}

// Chooses between two log texts and has no effect on the score. The libraries and theaters
// arguments are the culture amounts the caller computed, not worker counts, and pairing is already
// doubled.
bool hollywoodLeader(PlayerImage& image, int libraries, int theaters, int pairing) {
    const bool yarwick = image.HasALeader("PIMSY_YARWICK");
    return ((yarwick || image.HasTulmer()) && theaters > 0) || (image.HasTossiverno() && theaters > 0) ||
           pairing > 0 || image.CountTheatreCultureBonusFromPentrosa() > 0 ||
           (image.HasALeader("ULVEN_ZORRICK") && libraries + theaters > 0);
}

// Tests whether the leader could have added to the urban output, so that the log line can name
// him; the culture itself comes from the caller's three sums. Unlike hollywoodLeader it counts
// workers itself, and the first condition that holds ends the search.
bool internetLeader(PlayerImage& image) {
    const int theaters = workersOn(image, CC::TT_THEATER);
    const int labs = workersOn(image, CC::TT_LAB);
    const int modernLabsAndLibraries = workersOn(image, CC::TT_LAB, 1) + workersOn(image, CC::TT_LIBRARY, 1);
    if (image.HasOrvandell() && std::min(theaters, workersOn(image, CC::TT_LIBRARY)) > 0)
        return true;
    if (image.HasALeader("TIBBO_DONSKET") && labs > 0)
        return true;
    if ((image.HasGorvadel() || image.HasKestram() || image.HasOlbriant()) && modernLabsAndLibraries > 0)
        return true;
    if ((image.HasTulmer() || image.HasALeader("PIMSY_YARWICK")) && theaters > 0)
        return true;
    if (image.HasTossiverno() && theaters + workersOn(image, CC::TT_TEMPLE) > 0)
        return true;
    if (image.HasALeader("TOSSIVERNO_2") && image.GetBuildingsCount(CC::TT_ARENA) >= 1)
        return true;
    if (image.CountTheatreCultureBonusFromPentrosa() > 0)
        return true;
    if (image.HasALeader("LUSANE_LUDRAN") && workersOn(image, CC::TT_LAB, 1) > 0)
        return true;
    return image.HasALeader("ULVEN_ZORRICK") && theaters + workersOn(image, CC::TT_LIBRARY, 1) > 0;
}

// The winners of each category among the playing players, for "EMPIRE_STATE".
struct EmpireCategories {
    // The index is the only link between this array, the mine and theirs arrays and the kKeys log
    // keys, so a change of order must be made in all of them.
    bool won[5] = {false, false, false, false, false}; // science, culture, strength, food, resources
    int count = 0;
};

// Every category starts as won and is struck out by the first rival who matches it. With no
// session or no rivals nothing is struck out and the count is 5.
EmpireCategories empireCategories(PlayerImage& image) {
    EmpireCategories result;
    const int mine[5] = {image.scienceRating, image.cultureRating, image.strengthRating, image.foodProduction,
                         image.resourceProduction};
    for (bool& w : result.won)
        w = true;
    GameSession* session = GetVURNGameSession();
    std::vector<Brask::Ptr<Player>> playing;
    if (session)
        session->GetPlayingPlayers(playing);
    for (const Brask::Ptr<Player>& seat : playing) {
        PlayerImage* other = seat->GetPlayerImage();
        // The image must not be compared with itself, since it would tie in every category and win
        // none.
        if (other == &image)
            continue;
        // A pact partner's culture is raised by what the finishing of this wonder brings him. With
        // 10 culture here and 9 for the partner, the extra 1 makes a tie and the category is lost.
        const int theirs[5] = {other->scienceRating,
                               other->cultureRating + other->GetExtraCultureRatingForFinishingOtherPlayersWonder(
                                                          image.GetPlayer()),
                               other->strengthRating, other->foodProduction, other->resourceProduction};
        // A tie is enough to lose a category, so a win needs a strictly higher value than each
        // other playing player has.
        for (int i = 0; i < 5; ++i)
            if (theirs[i] >= mine[i])
                result.won[i] = false;
    }
    for (bool w : result.won)
        result.count += w ? 1 : 0;
    return result;
}

} // namespace

// Counts kinds of building, not buildings: labs in two ages and one temple give 2. The loop relies
// on the urban types lying next to each other from TT_LAB to TT_ARENA.
int PlayerImage::CountUrbanBuildingTypes() const {
    int types = 0;
    for (int type = TT_LAB; type <= TT_ARENA; ++type)
        for (int age = 0; age < kAges; ++age) {
            const TechSlot& slot = GetSlot(type, age);
            if (slot.developed && slot.workers >= 1) {
                ++types;
                // Leaves the age loop so that a type staffed in several ages is counted once.
                break;
            }
        }
    return types;
}

// Gives 1 only if the pact is with exactly this player and his wonder is still unfinished. It
// therefore has to be asked before that wonder leaves construction.
int PlayerImage::GetExtraCultureRatingForFinishingOtherPlayersWonder(const Player* other) const {
    ConcludedPact* pact = GetPact("INTERNATIONAL_TOURISM");
    if (!pact || !other || pact->GetOtherPlayer(GetPlayer()) != other)
        return 0;
    const PlayerImage* theirs = other->GetPlayerImage();
    return theirs && theirs->HasUnfinishedWonder() ? 1 : 0;
}

// Works out the culture and, when a transaction is given, adds it there. With a null transaction
// it serves as a plain query that returns the same number, so no branch may use t without a check.
// A null wonder, or one with no instant effect, gives 0.
int PlayerImage::AddFinishedWonderInstantEffects(Transaction* t, Civil* wonder, bool log) {
    if (!wonder)
        return 0;
    // Folding t into log lets the branches below use t freely wherever log is true.
    log = log && t;
    const Brask::String& id = wonder->GetIdentifier();
    int culture = 0;
    // Lines written after the scoring line, each in the big indentation.
    std::vector<Brask::String> lines;
    // Named only in log lines: the computer opponent asks without a log many
    // times a move.
    const Brask::String leaderName = log && leader ? leader->GetMsgName() : Brask::String();

    if (id == "HOLLYWOOD") {
        const int libraries = CountCultureFromLibraries(false), theaters = CountCultureFromTheatres(false);
        const int pairing = 2 * orvandellPairs(*this);
        const int sum = libraries + theaters + pairing;
        // Everything is doubled, the pairing included. Libraries 3, theaters 4 and one pair make 3
        // + 4 + 2 = 9, which scores 18, while the log bracket shows 9.
        culture = 2 * sum;
        if (log) {
            const Brask::String bracket = Brask::String::Format("(%d)", sum);
            lines.push_back(hollywoodLeader(*this, libraries, theaters, pairing)
                                ? GameText("log-ad-wonder-hollywood-leader", Who(), bracket, leaderName)
                                : GameText("log-ad-wonder-hollywood", Who(), bracket));
        }
    } else if (id == "INTERNET") {
        const int c = CountCultureFromUrbanBuildings(false), s = CountScienceFromUrbanBuildings(false);
        const int x = CountStrengthFromUrbanBuildings(false);
        culture = c + s + x;
        if (log)
            lines.push_back(internetLeader(*this) ? GameText("log-ad-wonder-internet-leader", Who(), c, s, x, leaderName)
                                                  : GameText("log-ad-wonder-internet", Who(), c, s, x));
    } else if (id == "FIRST_SPACE_FLIGHT") {
        int n[4] = {0, 0, 0, 0};
        auto count = [&](const Civil* card) {
            // Age 0 cards score nothing, and the range check also keeps the index inside n. Two
            // cards of age 1, three of age 2 and one of age 3 give 2 + 6 + 3 = 11.
            if (card && card->GetAge() >= 1 && card->GetAge() <= 3)
                ++n[card->GetAge()];
        };
        // Developed technologies count whether or not workers stand on them.
        for (const TechSlot& slot : techSlots)
            if (slot.developed)
                count(slot.civil);
        for (const Civil* special : specialTechs)
            count(special);
        count(government);
        culture = n[1] + 2 * n[2] + 3 * n[3];
        if (log)
            lines.push_back(GameText("log-ad-wonder-flight", Who(), n[1], n[2], n[3]));
    } else if (id == "FAST_FOOD_CHAINS") {
        int basic = 0, other = 0;
        // Types up to TT_MINE go to basic and score two per worker, the rest one. Five basic and
        // three other workers give 3 + 10 = 13.
        for (int type = 0; type < kTechTypes; ++type)
            (type <= TT_MINE ? basic : other) += workersOn(*this, type);
        culture = other + 2 * basic;
        if (log)
            lines.push_back(GameText("log-ad-wonder-fastfood", Who(), basic, other));
    } else if (id == "EMPIRE_STATE") {
        GameSession* session = GetVURNGameSession();
        const int playing = session ? session->GetPlayingPlayersCount() : 2;
        // The value of a category grows with the number of players, and without a session two are
        // assumed. Two categories won among three players give 16.
        const int each = playing >= 4 ? 9 : playing == 3 ? 8 : 7;
        const EmpireCategories won = empireCategories(*this);
        culture = each * won.count;
        if (log) {
            static const char* const kKeys[5] = {"log-ad-wonder-empire-sci", "log-ad-wonder-empire-cult",
                                                 "log-ad-wonder-empire-stren", "log-ad-wonder-empire-food",
                                                 "log-ad-wonder-empire-res"};
            // This branch writes its scoring line itself, because the category lines are indented
            // under it, and returns before the shared ending would write it again.
            ActionLogDetail(t, GameText("log-ad-wonder-finished-scoring", Who(), culture, wonder->GetMsgName()));
            t->LogIndent();
            for (int i = 0; i < 5; ++i)
                if (won.won[i])
                    ActionLogDetail(t, GameText(kKeys[i], each));
            t->LogUnindent();
            // Recorded while the transaction is built, not carried by it.
            Rules::StatAtOnce("EMP_WINS", won.count, won.won[4] ? 1 : 0, won.won[3] ? 1 : 0, won.won[0] ? 1 : 0,
                              won.won[1] ? 1 : 0, won.won[2] ? 1 : 0);
        }
        // The early return skips the shared ending, so the culture has to be added here.
        if (t)
            t->AddChangeCulture(culture);
        return culture;
    } else if (id == "RED_CROSS") {
        GameSession* session = GetVURNGameSession();
        // Sums the colonies of all players in the session, the owner's included; without a session
        // the sum stays 0.
        if (session)
            for (const Brask::Ptr<Player>& seat : session->GetAllPlayers())
                culture += (int)seat->GetPlayerImage()->colonies.size();
        if (log)
            lines.push_back(GameText("log-ad-wonder-red-cross-finished", culture));
    } else if (id == "UNITED_NATIONS") {
        // The wonder may or may not already stand last in finishedWonders, and it must count once
        // in both cases.
        const bool counted = !finishedWonders.empty() && finishedWonders.back() == wonder;
        const int wonders = (int)finishedWonders.size() + (counted ? 0 : 1);
        const int urban = CountUrbanBuildingTypes();
        int specials = 0;
        for (const Civil* special : specialTechs)
            specials += special ? 1 : 0;
        int best = wonders;
        const char* suffix = "-wonders";
        // The comparisons are strict, so a tie keeps the earlier category and its log text. With 3
        // wonders, 5 urban types and 5 specials, urban is named and the culture is 20.
        if (urban > best) {
            best = urban;
            suffix = "-urban";
        }
        if (specials > best) {
            best = specials;
            suffix = "-blue";
        }
        culture = 4 * best;
        if (log) {
            Brask::String key("log-ad-wonder-un-finished");
            key.Append(suffix);
            lines.push_back(GameText(key.c_str(), Who(), best));
            Rules::AddStat(t, "UN_CNTS", best, wonders, urban, specials);
        }
    } else if (id == "MANHATTAN_PROJECT") {
        culture = scienceRating;
        if (log)
            lines.push_back(GameText("log-ad-wonder-manhattan-finished", Who(), culture));
    } else {
        // A wonder not listed above only gets a log line, and no culture change is added.
        if (log)
            ActionLogDetail(t, GameText("log-ad-wonder-finished", Who(),
                                        wonderUnderConstruction ? wonderUnderConstruction->GetMsgName()
                                                                : wonder->GetMsgName()));
        return 0;
    }

    if (t)
        t->AddChangeCulture(culture);
    if (log) {
        const Brask::String scoring = GameText("log-ad-wonder-finished-scoring", Who(), culture, wonder->GetMsgName());
        ActionLogDetail(t, scoring);
        for (const Brask::String& line : lines)
            ActionLogDetail(t, line);
    }
    return culture;
}

} // namespace VURN

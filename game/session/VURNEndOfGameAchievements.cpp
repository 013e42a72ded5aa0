// The achievements a finished game advances for this device's player.
#include "BraskConsoleLog.h"
#include "QORAchievements.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace VURN {

namespace {

// Also gives wonderObjective the length to cut, so changing the text here changes both the test
// and the cut.
constexpr const char* kRavagedSuffix = "_RAVAGED";

// The store's achievement of the key; a key the definitions lack is
// skipped and reported once.
QOR::Achievement* findAchievement(const char* key) {
    // Without a game or a store the result is null and nothing is logged; a key is only reported
    // as undefined after a store has been asked for it.
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Achievements> store = game ? game->GetAchievements() : nullptr;
    QOR::Achievement* achievement = store ? store->GetAchievement(key) : nullptr;
    // The set is static and outlives a single game, so a missing key is logged once for as long as
    // the program runs. insert().second is true only when the key was not yet in the set.
    static std::set<std::string> reported;
    if (!achievement && store && reported.insert(key).second)
        Brask::ConsoleLog::Info("Achievements", Brask::String::Format("no achievement \"%s\" is defined", key));
    return achievement;
}

// findAchievement may answer null, and these small wrappers turn that into doing nothing, so the
// rules below can name keys without testing them.
void achieve(const char* key) {
    if (QOR::Achievement* achievement = findAchievement(key))
        achievement->AchieveObjective();
}

void achieve(const char* key, const Brask::String& objective) {
    if (QOR::Achievement* achievement = findAchievement(key))
        achievement->AchieveObjective(objective);
}

// Hands over a number reached in this game, such as a score or how many conditions were met, where
// achieve marks an objective as done.
void attempt(const char* key, int count) {
    if (QOR::Achievement* achievement = findAchievement(key))
        achievement->SetObjectivesAttempt(count);
}

// A wonder counts under its identifier without the ravaged form's suffix.
Brask::String wonderObjective(const Civil& wonder) {
    Brask::String id = wonder.GetOriginalIdentifier();
    // The suffix has 8 characters, so an identifier of 20 characters that ends in it keeps its
    // first 12. Both forms of a wonder then advance the same objective.
    if (id.EndsWith(kRavagedSuffix))
        id = Brask::String(id.c_str(), id.getLength() - (int)std::char_traits<char>::length(kRavagedSuffix));
    return id;
}

// What the leaders and wonders of the game say about the sets they came from.
struct CardTally {
    int baseLeaders = 0;
    int expansionLeaders = 0;
    int femaleLeaders = 0;
    int leaders = 0;
    int baseWonders = 0;
    int expansionWonders = 0;
    // Both arrays are indexed by age, from 0 for A to 3 for III.
    std::array<int, 4> expansionLeadersByAge{};
    std::array<int, 4> expansionWondersByAge{};
};

// Leaders count once they have been in play, wonders only when finished. The player's image is
// read without a test, so the caller must have made sure there is one.
CardTally tally(const Player& local) {
    CardTally t;
    for (const Civil* leader : local.GetLeadersOnceInPlay()) {
        if (!leader)
            continue;
        ++t.leaders;
        ++(leader->IsFromExpansion() ? t.expansionLeaders : t.baseLeaders);
        // The range test protects the four-element array. A leader with an age outside 0 to 3
        // still counts in the totals above.
        if (leader->IsFromExpansion() && leader->GetAge() >= 0 && leader->GetAge() < 4)
            ++t.expansionLeadersByAge[(size_t)leader->GetAge()];
        if (leader->IsFemaleLeader())
            ++t.femaleLeaders;
    }
    for (const Civil* wonder : local.GetPlayerImage()->finishedWonders) {
        if (!wonder)
            continue;
        if (!wonder->IsFromExpansion()) {
            ++t.baseWonders;
            continue;
        }
        ++t.expansionWonders;
        if (wonder->GetAge() >= 0 && wonder->GetAge() < 4)
            ++t.expansionWondersByAge[(size_t)wonder->GetAge()];
    }
    return t;
}

} // namespace

// Submits how many conditions hold, not which ones: for "russian", the Kremlin and communism
// without the railroad submit 2 under "triplet_russian". With none met nothing is submitted.
void GameSession::CheckTripletAchievement(const char* name, bool a, bool b, bool c) {
    const int met = (int)a + (int)b + (int)c;
    if (met > 0)
        attempt(Brask::String::Format("triplet_%s", name).c_str(), met);
}

// The checks run from the widest group of games to the narrowest, and each return closes off
// everything after it: finishing, winning, winning without a training AI, and last a configuration
// that works for achievements. A new check belongs behind the returns whose conditions it needs.
void GameSession::EndOfGameAchievements() {
    // A hot seat game leaves here whatever its player count, so it never reaches the checks for a
    // win or a feat.
    if (GetGameType() == GTHotSeat) {
        if (GetPlayersCount() >= 2)
            achieve("finish_pass_and_play");
        return;
    }
    Player* local = IsSpectate() ? nullptr : GetThisVURNPlayer();
    if (!local || local->resigned || !local->GetPlayerImage())
        return;
    PlayerImage& image = *local->GetPlayerImage();
    achieve("finish_game");

    // A tie for first place is a victory; resigned players are not compared.
    int margin = 99999;
    // Finds the smallest lead over the compared opponents: with 150 points against 120 and 140 the
    // margin ends at 10. If nobody is compared it keeps its starting value.
    for (int i = 0; i < GetPlayersCount(); ++i) {
        Player* other = GetVURNPlayer(i);
        if (!other || other == local || !other->GetPlayerImage())
            continue;
        const int difference = image.culturePoints - other->GetPlayerImage()->culturePoints;
        // One opponent with more culture ends the whole method, so everything after the loop
        // applies to winners only. A difference of 0 passes as a shared win.
        if (difference < 0)
            return;
        margin = std::min(margin, difference);
    }
    achieve("win_game");
    achieve("win_game_modes", AreEventsResolvedBeforePlayerTurn() ? "digital" : "tabletop");
    // Resigned players are added back to get the table size: three remaining players and one
    // resigned give "4er".
    const int seated = GetPlayersCount() + (int)GetResignedPlayers().size();
    if (seated >= 2 && seated <= 4)
        achieve("win_game_numbers", Brask::String::Format("%der", seated));
    if (local->HasFeat("lastBeforeScoring") && GetPlayersCount() > 2)
        achieve("first_scoring_victory");
    if (local->HasFeat("lostWar") && local->HasFeat("lostAggr"))
        achieve("first_victory_with_beatings");

    const CardTally t = tally(*local);
    // An expansion leader and an expansion wonder of each age, A to III.
    const auto everyAge = [](const std::array<int, 4>& byAge) {
        // A card fills one age only, so this takes at least four expansion leaders and four
        // expansion wonders.
        return std::all_of(byAge.begin(), byAge.end(), [](int n) { return n > 0; });
    };
    if (everyAge(t.expansionLeadersByAge) && everyAge(t.expansionWondersByAge))
        achieve("first_victory_with_exp");
    // The counts must match exactly; a third base leader, for example, rules the achievement out.
    if (t.baseLeaders == 2 && t.expansionLeaders == 2 && t.baseWonders == 2 && t.expansionWonders == 2)
        achieve("first_victory_with_mix");
    if (t.leaders == 4 && t.femaleLeaders == 4)
        achieve("first_victory_with_female");

    // A null configuration counts as neither training nor a mix scenario, so triplets and
    // collections still advance; only the later WorksForAchievements test stops such a game.
    SessionConfig* config = GetSessionConfig();
    const bool training = config && config->ContainsTrainingAI();
    const bool mixScenario = config && config->scenario.StartsWith("mix");
    if (!training && !mixScenario)
        CheckTriplets();
    if (training)
        return;
    // A base wonder advances both collections, an expansion wonder only the "_exp" one. The
    // leaders below follow the same rule.
    for (const Civil* wonder : image.finishedWonders) {
        if (!wonder)
            continue;
        const Brask::String objective = wonderObjective(*wonder);
        achieve("feat_all_wonders_exp", objective);
        if (!wonder->IsFromExpansion())
            achieve("feat_all_wonders", objective);
    }
    for (const Civil* leader : local->GetLeadersOnceInPlay()) {
        if (!leader)
            continue;
        achieve("feat_all_leaders_exp", leader->GetOriginalIdentifier());
        if (!leader->IsFromExpansion())
            achieve("feat_all_leaders", leader->GetOriginalIdentifier());
    }
    if (!config || !config->WorksForAchievements())
        return;

    attempt("feat_game_score", image.culturePoints);
    // With a single player no lead was measured and margin still holds 99999, which must not be
    // submitted as a result.
    if (GetPlayersCount() > 1)
        attempt("feat_game_difference", margin);
    attempt("feat_big_culture", image.cultureRating);
    attempt("feat_big_science", image.scienceRating);
    attempt("feat_big_economy", image.CountResourceProduction(false) + image.CountFoodProduction(false));
    if (local->HasFeat("noCult") && GetPlayersCount() > 1)
        achieve("feat_no_culture");
    if (local->HasFeat("doubleGov"))
        achieve("feat_double_gov");
    // Each of the three feats adds one, so the submitted number runs from 1 to 3.
    const int successions =
        (int)local->HasFeat("succession1") + (int)local->HasFeat("succession2") + (int)local->HasFeat("succession3");
    if (successions > 0)
        attempt("feat_reverse_leaders", successions);
}

// Uses the local player and its image without testing them; EndOfGameAchievements has checked both
// before it calls this.
void GameSession::CheckTriplets() {
    Player* local = GetThisVURNPlayer();
    PlayerImage& image = *local->GetPlayerImage();
    auto leader = [&](const char* id) { return local->HadOnceALeader(id); };
    auto wonder = [&](const char* id) { return local->HadOnceAWonder(id); };
    auto feat = [&](const char* id) { return local->HasFeat(id); };

    // The lead must be strict: another player with as many colonies, say 3 against 3, clears the
    // flag.
    bool mostColonies = true;
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* other = GetVURNPlayer(i); other && other != local && other->GetPlayerImage() &&
                                              other->GetPlayerImage()->colonies.size() >= image.colonies.size())
            mostColonies = false;
    const bool communism = image.government && image.government->GetOriginalIdentifier() == "COMMUNISM";
    const bool democracy = image.government && image.government->GetIdentifier() == "DEMOCRACY";
    const bool arenaIII = image.GetSlot(CivilConsts::TT_ARENA, 3).IsManned();
    // Counts up to three steps, with the three "ave" feats together worth one. The triplet below
    // turns the count into its first two conditions: "hadLegion" and "ave2" give 2 and submit 2,
    // while "ave3" alone gives 1 but also meets the third condition, so it submits 2 as well.
    const int quarvin = (int)feat("hadLegion") + (int)wonder("ROMAN_ROADS") +
                        (int)(feat("ave1") || feat("ave2") || feat("ave3"));

    CheckTripletAchievement("russian", wonder("KREMLIN"), wonder("TRANSCONTINENTAL_RAILROAD"), communism);
    CheckTripletAchievement("american", wonder("FAST_FOOD_CHAINS"), democracy, arenaIII);
    // The third is the feat the wonder rules register when an action card
    // helps finish the tower; another name would make the triplet unreachable.
    CheckTripletAchievement("french", feat("savette"), feat("draRevolution"), feat("genialEiffel"));
    CheckTripletAchievement("horde", leader("WELMAR_TEMRIC"), wonder("GREAT_WALL"), feat("wonGWRaid"));
    CheckTripletAchievement("classic", feat("navalPower"), leader("TOSSIVERNO"), wonder("ST_PETERS_BASILICA"));
    CheckTripletAchievement("britain", leader("GERWIN_ORVANDELL"), leader("ORVEL_HALDECK"), mostColonies);
    CheckTripletAchievement("demarion", leader("DEMARION_THE_GREAT"), wonder("LIBRARY_OF_ALEXANDRIA"),
                            feat("musketeers"));
    CheckTripletAchievement("india", wonder("TAJ_MAHAL"), leader("SOLVARI_BELCARO"), feat("populationMatters"));
    CheckTripletAchievement("20th", feat("1stWar"), feat("2ndWar"), feat("coldWar"));
    CheckTripletAchievement("quarvin", quarvin >= 1, quarvin >= 2, feat("ave3"));
    CheckTripletAchievement("boom", feat("gunPeasants"), leader("VORNESK"), wonder("MANHATTAN_PROJECT"));
    CheckTripletAchievement("medicine", leader("QUOSIMENES"), leader("LUSANE_LUDRAN"), wonder("RED_CROSS"));
    CheckTripletAchievement("american_wonders", wonder("MACHU_PICCHU"), wonder("STATUE_OF_LIBERTY"),
                            wonder("EMPIRE_STATE"));
    CheckTripletAchievement("germans", feat("uskavelCult"), feat("tulmerCult"), feat("pentrosaCult"));
    CheckTripletAchievement("africa", leader("MIRANTHE"), wonder("SUEZ"), leader("TAVIN_DUMARESK"));
    CheckTripletAchievement("spain", feat("hadConquistadors"), feat("kordanny6"), feat("telmaro5"));
    CheckTripletAchievement("samurai", feat("sevenSamurai"), feat("heroicDeath"), feat("hadMovies"));
    CheckTripletAchievement("apple", wonder("HANGING_GARDENS"), leader("MERRIK_KESTRAM"), leader("DALMO_WENNICK"));
}

} // namespace VURN

// Every question of the rules that compares seats: stronger, more culture,
// better ratings, the weakest and strongest seats, the happiest, and how
// many seats lead a given one. Equal measures are always settled by turn
// order from the turn player, so each ranking of the playing seats is a
// total order and every participant computes the same one.
#include "VURNGameSession.h"

#include "QORLogArea.h"
#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <algorithm>

namespace VURN {

namespace {

int strengthOf(const Player* seat, bool bonus) {
    const PlayerImage* image = seat->GetPlayerImage();
    return image->strengthRating + (bonus ? image->kalvirandusValue : 0);
}

int culturePointsOf(const Player* seat) { return seat->GetPlayerImage()->culturePoints; }
int scienceRatingOf(const Player* seat) { return seat->GetPlayerImage()->scienceRating; }
int cultureRatingOf(const Player* seat) { return seat->GetPlayerImage()->cultureRating; }

// How far after the turn player a seat sits in turn order (0 for the turn
// player). Seats the walk from the turn player never reaches (resigned
// ones, or all of them while there is no turn player) sit at `count`:
// they lose every tie to a reachable seat and tie among themselves.
class TurnDistance {
public:
    explicit TurnDistance(const GameSession& session)
        : session(session), count(session.GetPlayersCount()), turn(session.GetPlayerIndex(session.GetTurnPlayer())) {}

    int operator()(const Player* seat) const {
        const int index = turn < 0 ? -1 : session.GetPlayerIndex(seat);
        return index < 0 ? count : (index - turn + count) % count;
    }

private:
    const GameSession& session;
    int count;
    int turn;
};

// Sorts from the least to the most of the measure; of two equal seats the
// one farther from the turn player comes first. An insertion sort: the
// lists hold two to four seats, it allocates nothing and keeps the order
// of seats that tie completely.
template <typename Measure>
void sortWorstToBest(const GameSession& session, std::vector<Brask::Ptr<Player>>& list, Measure measure) {
    const TurnDistance distance(session);
    auto before = [&](const Player* x, const Player* y) {
        const int mx = measure(x), my = measure(y);
        return mx != my ? mx < my : distance(x) > distance(y);
    };
    for (size_t i = 1; i < list.size(); ++i) {
        Brask::Ptr<Player> moving = std::move(list[i]);
        size_t j = i;
        for (; j > 0 && before(moving.get(), list[j - 1].get()); --j)
            list[j] = std::move(list[j - 1]);
        list[j] = std::move(moving);
    }
}

// Playing seats other than the image's own whose image holds more of a value.
template <typename Value>
int countOthersAbove(const GameSession& session, const PlayerImage* image, Value value) {
    if (!image)
        return 0;
    int count = 0;
    for (int i = 0; i < session.GetPlayingPlayersCount(); ++i) {
        Player* seat = session.GetVURNPlayer(i);
        if (seat && seat != image->GetPlayer() && value(*seat->GetPlayerImage()) > value(*image))
            ++count;
    }
    return count;
}

int countNotReplaced(const std::vector<Brask::Ptr<Brask::Player>>& list) {
    int count = 0;
    for (const Brask::Ptr<Brask::Player>& seat : list)
        if (seat && !seat->toBeReplacedByAI)
            ++count;
    return count;
}

} // namespace

// ---- player lists and counts ----

std::vector<Brask::Ptr<Player>> GameSession::GetAllPlayers() const {
    std::vector<Brask::Ptr<Player>> out;
    GetPlayingPlayers(out);
    for (const Brask::Ptr<Brask::Player>& seat : GetResignedPlayers())
        if (Player* resigned = dynamic_cast<Player*>(seat.get()))
            out.emplace_back(resigned);
    return out;
}

void GameSession::GetPlayingPlayers(std::vector<Brask::Ptr<Player>>& out) const {
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* seat = GetVURNPlayer(i))
            out.emplace_back(seat);
}

int GameSession::GetNonAIPlayingPlayersCount() const { return countNotReplaced(GetPlayers()); }

int GameSession::GetNonAIResignedPlayersCount() const { return countNotReplaced(GetResignedPlayers()); }

void GameSession::GetPlayersInTurnOrderFromTurnPlayer(std::vector<Brask::Ptr<Player>>& out) const {
    const int count = GetPlayersCount();
    const int turn = GetPlayerIndex(turnPlayer);
    if (turn < 0)
        return;
    for (int step = 0; step < count; ++step)
        if (Player* seat = GetVURNPlayer((turn + step) % count))
            out.emplace_back(seat);
}

int GameSession::GetOriginPlayerIndex(const Player* player) const {
    for (size_t i = 0; i < originalPlayers.size(); ++i)
        if (player && originalPlayers[i].get() == player)
            return (int)i;
    return -1;
}

Player* GameSession::GetOriginVURNPlayer(int index) const {
    return index >= 0 && index < (int)originalPlayers.size() ? originalPlayers[(size_t)index].get() : nullptr;
}

// ---- pairwise comparisons ----

Player* GameSession::GetWhosBetterInTie(Player* a, Player* b) const {
    const int count = GetPlayersCount();
    const int turn = GetPlayerIndex(turnPlayer);
    if (turn < 0)
        return nullptr;
    for (int step = 0; step < count; ++step) {
        const Brask::Player* reached = GetPlayers()[(size_t)((turn + step) % count)].get();
        if (a && reached == a)
            return a;
        if (b && reached == b)
            return b;
    }
    return nullptr;
}

Player* GameSession::betterOf(Player* a, Player* b, int valueA, int valueB) const {
    if (!a || !b)
        return nullptr;
    if (valueA != valueB)
        return valueA > valueB ? a : b;
    return GetWhosBetterInTie(a, b);
}

Player* GameSession::GetStrongerPlayer(Player* a, Player* b, bool bonus) const {
    return a && b ? betterOf(a, b, strengthOf(a, bonus), strengthOf(b, bonus)) : nullptr;
}

Player* GameSession::GetPlayerWithMoreCulture(Player* a, Player* b) const {
    return a && b ? betterOf(a, b, culturePointsOf(a), culturePointsOf(b)) : nullptr;
}

Player* GameSession::GetPlayerWithBiggerScienceRating(Player* a, Player* b) const {
    return a && b ? betterOf(a, b, scienceRatingOf(a), scienceRatingOf(b)) : nullptr;
}

Player* GameSession::GetPlayerWithBiggerCultureRating(Player* a, Player* b) const {
    return a && b ? betterOf(a, b, cultureRatingOf(a), cultureRatingOf(b)) : nullptr;
}

// ---- rankings ----

void GameSession::GetPlayersSortedWeak2Strong(std::vector<Brask::Ptr<Player>>& out, bool bonus) const {
    out.clear();
    GetPlayingPlayers(out);
    sortWorstToBest(*this, out, [bonus](const Player* seat) { return strengthOf(seat, bonus); });
}

void GameSession::GetPlayersSortedByCultureWorst2Best(std::vector<Brask::Ptr<Player>>& out) const {
    GetPlayingPlayers(out);
    sortWorstToBest(*this, out, culturePointsOf);
}

void GameSession::GetPlayersSortedByScienceRatingWorst2Best(std::vector<Brask::Ptr<Player>>& out) const {
    GetPlayingPlayers(out);
    sortWorstToBest(*this, out, scienceRatingOf);
}

void GameSession::GetPlayersSortedByCultureRatingWorst2Best(std::vector<Brask::Ptr<Player>>& out) const {
    GetPlayingPlayers(out);
    sortWorstToBest(*this, out, cultureRatingOf);
}

namespace {

// With fewer than three seats playing only one seat counts as "the two".
std::ptrdiff_t twoOrOne(const std::vector<Brask::Ptr<Player>>& sorted) {
    return sorted.size() >= 3 ? 2 : (std::ptrdiff_t)std::min<size_t>(sorted.size(), 1);
}

} // namespace

void GameSession::Get2WeakestPlayers(std::vector<Brask::Ptr<Player>>& out, bool bonus) const {
    std::vector<Brask::Ptr<Player>> sorted;
    GetPlayersSortedWeak2Strong(sorted, bonus);
    out.insert(out.end(), sorted.begin(), sorted.begin() + twoOrOne(sorted));
}

void GameSession::Get2StrongestPlayers(std::vector<Brask::Ptr<Player>>& out) const {
    std::vector<Brask::Ptr<Player>> sorted;
    GetPlayersSortedWeak2Strong(sorted, false);
    out.insert(out.end(), sorted.rbegin(), sorted.rbegin() + twoOrOne(sorted));
}

bool GameSession::IsOneOf2WeakestPlayers(const Player* player) const {
    std::vector<Brask::Ptr<Player>> sorted;
    GetPlayersSortedWeak2Strong(sorted, false);
    if (!player || sorted.empty())
        return false;
    return sorted[0].get() == player || (sorted.size() >= 3 && sorted[1].get() == player);
}

bool GameSession::IsOneOf2StrongestPlayers(const Player* player) const {
    std::vector<Brask::Ptr<Player>> sorted;
    GetPlayersSortedWeak2Strong(sorted, false);
    if (!player || sorted.empty())
        return false;
    const size_t last = sorted.size() - 1;
    return sorted[last].get() == player || (sorted.size() >= 3 && sorted[last - 1].get() == player);
}

void GameSession::GetPlayersWithMostHappyFaces(std::vector<Brask::Ptr<Player>>& out) const {
    std::vector<Brask::Ptr<Player>> playing;
    GetPlayingPlayers(playing);
    int most = 0;
    for (size_t i = 0; i < playing.size(); ++i) {
        const int faces = playing[i]->GetPlayerImage()->happyFaces;
        if (i == 0 || faces > most) {
            // A new best empties what was gathered before (the first seat always enters).
            out.clear();
            most = faces;
            out.push_back(playing[i]);
        } else if (faces == most) {
            out.push_back(playing[i]);
        }
    }
}

int GameSession::GetNumOfPlayersWithMoreStrength(const PlayerImage* image) const {
    return countOthersAbove(*this, image, [](const PlayerImage& im) { return im.strengthRating; });
}

int GameSession::GetNumOfPlayersWithMoreCulture(const PlayerImage* image) const {
    return countOthersAbove(*this, image, [](const PlayerImage& im) { return im.culturePoints; });
}

// ---- the leader KALVIRANDUS ----

Player* GameSession::GetKalvirandusPlayer() const {
    for (int i = 0; i < GetPlayersCount(); ++i) {
        Player* seat = GetVURNPlayer(i);
        if (seat && seat->GetPlayerImage()->HasALeader("KALVIRANDUS"))
            return seat;
    }
    return nullptr;
}

void GameSession::CheckKalvirandusStatsForWeakest(Military* eventCard, int count, Player* player) {
    Player* holder = GetKalvirandusPlayer();
    if (!holder || (player && player != holder))
        return;
    const size_t hit = (GetPlayingPlayersCount() < 3 && count == 2) ? 1 : (size_t)std::max(count, 0);
    auto amongHit = [&](bool bonus) {
        std::vector<Brask::Ptr<Player>> sorted;
        GetPlayersSortedWeak2Strong(sorted, bonus);
        for (size_t i = 0; i < hit && i < sorted.size(); ++i)
            if (sorted[i].get() == holder)
                return true;
        return false;
    };
    if (amongHit(true) || !amongHit(false))
        return;
    DataLoader* loader = DataLoader::GetInstance();
    Civil* leader = loader ? loader->TouchCertainCivil(Brask::String("KALVIRANDUS")) : nullptr;
    const Brask::String name = leader ? leader->GetMsgName() : Brask::String("KALVIRANDUS");
    const char* key = hit == 1 ? "log-kalvirandus-not-weakest" : "log-kalvirandus-not-2weakest";
    Indent();
    AddLogEntry(GameText(key, static_cast<const Brask::BraskPlayerI*>(holder), name));
    UnIndent();
    stats->SetPlayerForNext(holder);
    stats->AddItem(stats->Get("KALV_AVOID", eventCard));
}

// ---- the game log ----

void GameSession::Indent() {
    if (Brask::Ptr<GameScene> scene = GetVURNGameScene())
        scene->GetLogArea()->Indent();
}

void GameSession::AddLogEntry(const Brask::String& text) {
    if (Brask::Ptr<GameScene> scene = GetVURNGameScene())
        scene->GetLogArea()->AddLogEntry(text);
}

void GameSession::UnIndent() {
    if (Brask::Ptr<GameScene> scene = GetVURNGameScene())
        scene->GetLogArea()->UnIndent();
}

} // namespace VURN

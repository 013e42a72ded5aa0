// What the seat knows of the military cards and the coming events, and its
// small per-player records: feats, colony counters, resignation, the
// ravaged wonder and a won colony. Every list keeps the order in which its
// cards arrived (deck order, play order), never an order of addresses, so
// every participant of a game holds the same lists.
#include "VURNPlayer.h"

#include "QORAchievements.h"
#include "QORCountDownTimer.h"
#include "VURNAvatar.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNRulesText.h"

#include <algorithm>

namespace VURN {

namespace {

// Up to this rules version a resigning holder of "VORNESK" leaves the
// science-prize medal on the board.
constexpr int kLastVersionWithResignedPrize = 290;

// Removes the first entry equal to `value`; false when there is none.
template <typename List, typename Value>
bool EraseFirst(List& list, const Value& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

QOR::Achievement* FindAchievement(const char* name) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Achievements> achievements = game ? game->GetAchievements() : nullptr;
    return achievements ? achievements->GetAchievement(name) : nullptr;
}

// The next current event and whether it is the only one of its age there.
Brask::Ptr<MilitaryCard> NextEvent(bool& onlyOfItsAge) {
    onlyOfItsAge = false;
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<GameScene> scene = session ? session->GetVURNGameScene() : nullptr;
    EventBoard* board = scene ? scene->GetEventBoard() : nullptr;
    Deck* current = board ? board->GetCurrentEvents() : nullptr;
    if (!current)
        return nullptr;
    Brask::Ptr<MilitaryCard> top(dynamic_cast<MilitaryCard*>(current->QOR::CardDeck::GetTopCard().get()));
    if (!top)
        return nullptr;
    int sameAge = 0;
    for (const Brask::Ptr<QOR::Card>& card : current->QOR::CardDeck::GetCards()) {
        const auto* event = dynamic_cast<const MilitaryCard*>(card.get());
        if (event && event->GetAge() == top->GetAge())
            ++sameAge;
    }
    onlyOfItsAge = sameAge == 1;
    return top;
}

} // namespace

// ---- unseen cards and known discards ----------------------------------------

void Player::InitUnseenMilitaries(int age, Deck* deck) {
    if (!deck || age < 0 || age >= (int)unseenMilitaries.size())
        return;
    for (const Brask::Ptr<QOR::Card>& card : deck->QOR::CardDeck::GetCards())
        if (const auto* military = dynamic_cast<const MilitaryCard*>(card.get()); military && military->GetMilitary())
            unseenMilitaries[(size_t)age].push_back(military->GetMilitary());
}

void Player::AddUnseenMilitary(Military* military) {
    if (military && military->GetAge() >= 0 && military->GetAge() < (int)unseenMilitaries.size())
        unseenMilitaries[(size_t)military->GetAge()].push_back(military);
}

void Player::RemoveUnseenMilitary(Military* military) {
    if (military && military->GetAge() >= 0 && military->GetAge() < (int)unseenMilitaries.size())
        EraseFirst(unseenMilitaries[(size_t)military->GetAge()], military);
}

void Player::ClearMyMilitaryDiscard() {
    GameSession* session = GetVURNGameSession();
    const int age = session ? session->GetCurrentAge() : 0;
    std::erase_if(myMilitaryDiscard, [age](const Brask::Ptr<MilitaryCard>& card) { return !card || card->GetAge() == age; });
}

// ---- prepared and revealed events -------------------------------------------

void Player::AddToMyMilEventsInPreparedDecks(Brask::Ptr<MilitaryCard> card) {
    if (card)
        myMilEventsInPreparedDecks.push_back(card);
}

void Player::RemoveFromMyMilEventsInPreparedDecks(Brask::Ptr<MilitaryCard> card) { EraseFirst(myMilEventsInPreparedDecks, card); }

Military* Player::GetMyLastPreparedEvent() const {
    return myMilEventsInPreparedDecks.empty() || !myMilEventsInPreparedDecks.back() ? nullptr : myMilEventsInPreparedDecks.back()->GetMilitary();
}

bool Player::IsMyPreparedEvent(const Military* military) const {
    return military && std::any_of(myMilEventsInPreparedDecks.begin(), myMilEventsInPreparedDecks.end(),
                                   [&](const Brask::Ptr<MilitaryCard>& card) { return card && card->GetMilitary() == military; });
}

void Player::AddToKalvirandusList(Brask::Ptr<MilitaryCard> card) {
    if (card)
        kalvirandusList.push_back(card);
}

int Player::KnowledgeOfEvent(const Military* card) const {
    // The statistics items of the event cards and the Age III impacts record
    // this number as 0 to 3: a seat that prepared the event and a seat that
    // looked at it in advance are told apart there, so the look counts too.
    const int prepared = IsMyPreparedEvent(card) ? 1 : 0;
    const int knownInAdvance = card && card == knownEvent ? 2 : 0;
    return prepared + knownInAdvance;
}

Brask::Ptr<MilitaryCard> Player::sureEventKnownThrough(const std::vector<Brask::Ptr<MilitaryCard>>& known) const {
    bool onlyOfItsAge = false;
    Brask::Ptr<MilitaryCard> next = NextEvent(onlyOfItsAge);
    if (!next)
        return nullptr;
    // An event this seat put there is sure only when no other of its age
    // can still come before it.
    if (onlyOfItsAge && std::find(known.begin(), known.end(), next) != known.end())
        return next;
    PlayerImage* rules = GetPlayerImage();
    if (rules && rules->HasALeader("SAVETTE_OF_VELLOR") && rules->savetteEventKnown)
        return next;
    return nullptr;
}

Brask::Ptr<MilitaryCard> Player::GetSureEvent() const { return sureEventKnownThrough(myMilEventsInPreparedDecks); }

Brask::Ptr<MilitaryCard> Player::GetSureEventKalvirandus() const { return sureEventKnownThrough(kalvirandusList); }

// ---- feats and the colonies achievement --------------------------------------

void Player::RegisterFeat(const char* name) {
    if (name && !HasFeat(name))
        feats.push_back(Brask::String(name));
}

void Player::UnregisterFeat(const char* name) {
    auto found =
        std::find_if(feats.begin(), feats.end(), [&](const Brask::String& feat) { return name && feat == name; });
    if (found != feats.end())
        feats.erase(found);
}

bool Player::HasFeat(const char* name) const {
    return name && std::any_of(feats.begin(), feats.end(), [&](const Brask::String& feat) { return feat == name; });
}

void Player::ChangeColonyCounters(int resources, int culture) {
    colonyResources += resources;
    colonyCulture += culture;
}

void Player::CheckColoniesAchievement() {
    GameSession* session = GetVURNGameSession();
    if (!session || !session->CanSendAchievements(this, false))
        return;
    if (QOR::Achievement* feat = FindAchievement("feat_colonies"))
        feat->SetObjectivesAttempt(std::min(colonyResources, 50) + std::min(colonyCulture, 50));
}

void Player::SetOnTurnOnline(bool value) {
    onTurnOnline = value;
    GameSession* session = GetVURNGameSession();
    if (QOR::CountDownTimer* timer = GetOnlineTimer(); timer && session && !session->IsLoading())
        timer->SetEnabled(value);
}

// ---- resignation and the declared war -----------------------------------------

void Player::SetResigned() {
    QOR::Player::SetResigned();
    GameSession* session = GetVURNGameSession();
    resignedAge = session ? session->GetCurrentAge() : 0;
    // Games of the older rules keep the science prize of a resigned holder on the board.
    if (!session || session->GetVersion() > kLastVersionWithResignedPrize || !image->HasALeader("VORNESK"))
        return;
    Brask::Ptr<GameScene> scene = session->GetVURNGameScene();
    Brask::Ptr<CivilCard> leader = playerArea ? playerArea->GetLeader() : nullptr;
    if (scene && leader)
        scene->CreateVorneskMedal(leader.get());
}

int Player::GetResignedOrder() const {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return -1;
    const auto& resigned = session->GetResignedPlayers();
    for (size_t i = 0; i < resigned.size(); ++i)
        if (resigned[i].get() == static_cast<const Brask::Player*>(this))
            return (int)i + 1;
    return -1;
}

MilitaryCard* Player::GetDeclaredWarCard() const { return declaredWarCard.get(); }

void Player::SetDeclaredWarCard(Brask::Ptr<MilitaryCard> card) { declaredWarCard = card; }

void Player::RemoveDeclaredWarFromGame() {
    if (!declaredWarCard)
        return;
    if (GameSession* session = GetVURNGameSession())
        session->AddToRemovedCards(declaredWarCard);
    declaredWarCard = nullptr;
}

// ---- the ravaged wonder and a won colony ---------------------------------------

void Player::DoRavageWonder(Civil* wonder, bool ravage) {
    DataLoader* loader = DataLoader::GetInstance();
    if (!wonder || !loader)
        return;
    Brask::String ravagedId = wonder->GetOriginalIdentifier();
    ravagedId.Append("_RAVAGED");
    Civil* ravaged = loader->TouchCertainCivil(ravagedId);
    if (!ravaged)
        return;
    Civil* from = ravage ? wonder : ravaged;
    Civil* to = ravage ? ravaged : wonder;
    if (rulesHere())
        GetPlayerImage()->ReplaceWonder(from, to);
    if (PlayerArea* area = GetPlayerArea())
        area->ReplacePlayedCard(from, to);
    if (wonder->GetIdentifier() == "HIMEJI_CASTLE" && avatar)
        avatar->SetHimejiReminderVisible(!ravage);
}

void Player::ColonizeColony(MilitaryCard* card) {
    Military* territory = card ? card->GetMilitary() : nullptr;
    if (!territory)
        return;
    DoPlayColony(Brask::Ptr<MilitaryCard>(card), -1);
    Brask::Ptr<Transaction> transaction(new Transaction());
    const Brask::BraskPlayerI* who = this;
    transaction->LogMsg(GameText("log-colonization-done", who, card->GetMsgName()));
    transaction->LogIndent();
    transaction->LogMsg(GameText("log-colony-permanent", who, territory->GetColonyBonusString(false)));
    PlayerImage* rules = GetPlayerImage();
    rules->AddChangeOfTokensByGainingColony(transaction.get(), territory, true);
    rules->ColonyInstantEffectsTransactionPI(transaction.get(), territory, 0, true);
    transaction->LogUnindent();
    PerformTransaction(transaction.get());

    GameSession* session = GetVURNGameSession();
    if (session && session->CanSendAchievements(this, true))
        if (QOR::Achievement* first = FindAchievement("first_colony"))
            first->AchieveObjective();
    if (session && session->CanRegisterAchievements(this, true)) {
        Game* game = GetVURNGame();
        if (Brask::Ptr<QOR::Achievements> achievements = game ? game->GetAchievements() : nullptr)
            achievements->StoreAchievementObjectives("n_colonies", 1);
    }
    // Nothing before the colonisation can be undone.
    ClearTransactionsForUndoRedo();
}

} // namespace VURN

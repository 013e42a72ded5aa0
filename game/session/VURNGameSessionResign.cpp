// A player leaving a running game: for good by resigning, or handed to the
// computer opponent in an online game.
#include "BraskConsoleLog.h"
#include "QORLog.h"
#include "QORLogArea.h"
#include "VURNAvatar.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNConcludedPact.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNGraphStats.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerResignedDialog.h"
#include "VURNRulesText.h"
#include "VURNShowInfoDialogState.h"
#include "VURNStrings.h"

#include <algorithm>

namespace VURN {

namespace {

// From these rules versions on: a new start player opens its turn without a
// new round; the terrorism targets lose the resigner; the olympic games end.
constexpr int kStartFlagFromVersion = 250;
constexpr int kTerrorismFromVersion = 246;
constexpr int kOlympicsFromVersion = 291;
// Paid once for each war that is called off: an owner with 12 culture points goes to 19.
constexpr int kCultureForCancelledWar = 7;
// Decks are dealt anew for the ages after the current one up to this one, so in age 3 there is
// nothing left to rebuild.
constexpr int kLastAge = 3;

// Upcasts so that GameText is handed the player interface instead of a Player pointer. A null
// player stays null.
Brask::BraskPlayerI* named(Player* player) { return player; }

// Null if the scene, its log area or the log is absent. The caller then goes without a transcript.
QOR::Log* gameLog(GameScene* scene) {
    QOR::LogArea* area = scene ? scene->GetLogArea() : nullptr;
    return area ? area->GetLog() : nullptr;
}

// The casts choose the kind of card. Null or a card of another kind fails both of them and is
// passed over, so callers may hand in empty slots unchecked.
void refreshText(QOR::Card* card) {
    if (auto* military = dynamic_cast<MilitaryCard*>(card))
        military->UpdateText();
    else if (auto* civil = dynamic_cast<CivilCard*>(card))
        civil->UpdateText();
}

void refreshTexts(Deck* deck) {
    if (!deck)
        return;
    for (const Brask::Ptr<QOR::Card>& card : deck->GetCards())
        refreshText(card.get());
}

} // namespace

// The order matters. Everything that needs the resigner among the seats (next player, leads,
// statistics, start player) comes before the base class call; everything that works with the seats
// left comes after it. Then either the game ends, because one player remains, or hand, wars,
// pacts, decks and texts are settled and the turn passes on. The dialog comes last, as it shows
// the log entries these steps wrote.
void GameSession::ResignPlayer(QOR::Player* player) {
    Player* resigner = dynamic_cast<Player*>(player);
    // The image is checked here once; the code below and the helpers for wars and pacts
    // dereference it without asking again.
    if (!resigner || GetPlayerIndex(resigner) < 0 || !resigner->GetPlayerImage()) {
        Brask::ConsoleLog::Error("GameSession", "a player that is not playing cannot resign");
        return;
    }
    // Keeps the resigner alive after the seat list lets go of it; the raw pointer is used down to
    // the dialog at the end.
    Brask::Ptr<Player> held(resigner);
    Brask::Ptr<GameScene> scene = GetVURNGameScene();
    // Whatever is logged from here to the matching UnIndent near the end is indented under this
    // entry.
    AddLogEntry(GameText("log-player-resigned", named(resigner)));
    Indent();
    // Must be asked while the resigner still has a seat, since the neighbour is found from that
    // seat.
    Player* next = GetNextPlayer(resigner);

    // Largest lead of any other player over the resigner, negative if all are behind. With
    // strength 10 against 14 and 7 the result is max(-999, 4, -3) = 4. The start value survives if
    // no other player has an image.
    int strengthLead = -999;
    int cultureLead = -999;
    const PlayerImage& mine = *resigner->GetPlayerImage();
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* other = GetVURNPlayer(i); other && other != resigner && other->GetPlayerImage()) {
            strengthLead = std::max(strengthLead, other->GetPlayerImage()->strengthRating - mine.strengthRating);
            cultureLead = std::max(cultureLead, other->GetPlayerImage()->culturePoints - mine.culturePoints);
        }
    // Once out of the playing seats no one switches the leaver's icon off.
    if (GameScene::AIIcon* icon = scene ? scene->GetAIIcon(resigner) : nullptr)
        icon->SetActive(false);

    const int turnIndex = GetOriginPlayerIndex(GetTurnPlayer());
    graphStats->AddPlayerLeader(GetOriginPlayerIndex(resigner), turnIndex, nullptr);
    graphStats->AddPlayerStatsDependentOnPlayerOnTurn(GetOriginPlayerIndex(resigner),
                                                      Brask::Ptr<PlayerImage>(resigner->GetPlayerImage()), turnIndex);
    // The resigner is still seated, hence the minus one: the first to leave a game of four is
    // recorded with 0 earlier resignations and 3 players left.
    stats->AddItem(stats->Get("P_RESIGN", (int)GetResignedPlayers().size(), GetPlayersCount() - 1, strengthLead,
                              cultureLead));

    // Stays false unless the start player itself resigns under rules of version 250 or later;
    // InitPlayerRound receives it at the end. The start seat moves on in every version.
    bool startFlag = false;
    if (resigner == GetStartingPlayer()) {
        SetStartingPlayer(next);
        startFlag = GetVersion() >= kStartFlagFromVersion;
    }
    resigner->SetActive(false);
    // The list is empty, so no seat's online turn is started at this point; the next player is put
    // on turn in passTurnAfterResignation.
    if (IsOnline()) {
        std::vector<Player*> none;
        StartMultiplePlayersTurnOnlineAndEndOthers(none);
    }
    // From here on GetPlayersCount and GetVURNPlayer cover the remaining seats, and the resigner
    // is found in GetResignedPlayers.
    QOR::EventSession::ResignPlayer(resigner);
    // Has to follow the base class call, or the list sent would lack this resigner.
    UpdateResignedPlayersInSessionSettings();

    // The seats left are numbered 0 to n - 1 in seat order. The resigned take
    // the numbers after them: kept, a leaver's old number would be shared
    // with a playing seat, and whatever matches seats by number among all
    // players (the winner of the finished game, the statistics) would take
    // the one for the other.
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* seat = GetVURNPlayer(i))
            seat->SetID(i);
    // With two seats left and two resigned, the seats hold 0 and 1 and the resigned get 2 and 3,
    // in the order of the resigned list. Earlier leavers are renumbered too, as the count of seats
    // has shrunk.
    const auto& resigned = GetResignedPlayers();
    for (size_t i = 0; i < resigned.size(); ++i)
        if (resigned[i])
            resigned[i]->SetID(GetPlayersCount() + (int)i);

    if (scene)
        scene->RebuildPlayerOverviews();
    if (scene && next)
        scene->ZoomInPlayer(next, false);
    QOR::Log* log = gameLog(scene.get());
    // Starts an empty transcript, so that the dialog shows what the resignation caused and not
    // older entries. It is read and switched off again below.
    if (log) {
        log->transcript = "";
        log->transcriptEnabled = true;
    }

    // With a single player left the game goes straight to its end; hand, wars, pacts and decks are
    // left as they are.
    if (GetPlayersCount() == 1) {
        AddLogEntry(GameText("log-last-player-left", named(GetVURNPlayer(0))));
        SetState(Brask::Ptr<QOR::State>(new EndOfGame(scene.get())), true);
    } else {
        settleResignedMilitaryHand(resigner);
        cancelResignedWars(resigner);
        cancelResignedPacts(resigner);
        if (GetVersion() >= kTerrorismFromVersion)
            for (int i = 0; i < GetPlayersCount(); ++i)
                if (Player* seat = GetVURNPlayer(i); seat && seat->GetPlayerImage())
                    if (UnresolvedAction* terror = seat->GetPlayerImage()->FindUnresolvedAction(
                            UnresolvedAction::MilitaryCardDecision, "TERRORISM"))
                        terror->RemoveTargetForTerrorism(resigner);
        // The resigner was the one holding the active vitramond, so the flag, the icon and a log
        // entry are dealt with together. Under older rules the flag stays set.
        PlayerImage* image = resigner->GetPlayerImage();
        if (image->vitramondActive && GetVersion() >= kOlympicsFromVersion) {
            image->SetActiveVitramond(false);
            if (scene)
                scene->ShowOlympicGamesIcon(false);
            AddLogEntry(GameText("end-olympic-games"));
        }
        // The later decks are dealt before the texts are refreshed. Passing the turn comes last
        // because it replaces the session's state.
        rebuildDecksAfterResignation();
        refreshCardTextsAfterResignation();
        passTurnAfterResignation(next, startFlag);
    }

    // The overviews were built anew: their online marks and timers again.
    SetPlayersOnlineState();
    Brask::String captured;
    // The text is copied before recording stops, and both happen before the dialog is built from
    // it.
    if (log) {
        captured = log->transcript;
        log->transcriptEnabled = false;
    }
    UnIndent();
    // Set as a substate, on top of the state chosen above (end of game or the next player's
    // round).
    if (scene)
        SetSubState(Brask::Ptr<QOR::State>(new ShowInfoDialogState(
                        scene.get(), Brask::Ptr<Dialog>(new PlayerResignedDialog(resigner, captured)))),
                    true);
}

// The hand is discarded from its first card on, up to the first virtual card.
void GameSession::settleResignedMilitaryHand(Player* resigner) {
    HandManager* hand = resigner->GetHandManager();
    if (!hand)
        return;
    int current = 0;
    int older = 0;
    // Index 0 is read each time, because a discarded card leaves the hand and the next one moves
    // up.
    while (hand->GetMilitaryCardsCount() > 0) {
        // The counted reference keeps the card usable after the discard, when its type and age are
        // still read.
        Brask::Ptr<MilitaryCard> card(hand->GetMilitaryCardOnIndex(0));
        if (!card || !card->GetMilitary() || card->GetMilitary()->GetType() == Military::MCT_VIRTUAL)
            break;
        // Remembered to tell whether the discard really shortened the hand; otherwise the loop
        // would not end.
        const int before = hand->GetMilitaryCardsCount();
        resigner->DoDiscardMilitaryCardFromHand(card, false);
        stats->AddItem(stats->Get("RES_DISC", card->GetMilitary()));
        // Any age other than the current one counts as older. In age 2, a hand with ages 2, 2 and
        // 1 gives current = 2 and older = 1.
        ++(card->GetMilitary()->GetAge() == currentAge ? current : older);
        // A card the discard could not take would be met again and again.
        if (hand->GetMilitaryCardsCount() >= before) {
            Brask::ConsoleLog::Error("GameSession", "a resigner's military card stays in the hand");
            break;
        }
    }
    // The lower bound keeps the age at 0 when the current age is 0. Older cards are all logged
    // under this one previous age.
    const Brask::String previousAge = GetAgeString(std::max(0, currentAge - 1));
    const Brask::String thisAge = GetAgeString(currentAge);
    // The text ending in 2 names both ages, the one ending in 1 a single age. An empty hand logs
    // nothing.
    if (older > 0 && current > 0)
        AddLogEntry(GameText("log-resign-military-discard-2", named(resigner), older, current, previousAge, thisAge));
    else if (current > 0)
        AddLogEntry(GameText("log-resign-military-discard-1", named(resigner), current, thisAge));
    else if (older > 0)
        AddLogEntry(GameText("log-resign-military-discard-1", named(resigner), older, previousAge));
}

// The wars of the resigner end without a battle; their owners are paid for them.
void GameSession::cancelResignedWars(Player* resigner) {
    // Works on a copy, so that resolving a war below may change the image's own list without
    // disturbing the loop. The wars are taken from the last one back to the first.
    std::vector<Brask::Ptr<UnresolvedAction>> wars = resigner->GetPlayerImage()->wars;
    for (auto it = wars.rbegin(); it != wars.rend(); ++it) {
        UnresolvedAction* war = it->get();
        Player* owner = war ? war->GetInitiatior() : nullptr;
        Player* target = war ? war->GetTargetPlayer() : nullptr;
        // Without an owner there is nobody to pay, so such a war is passed over entirely.
        if (!owner || !owner->GetPlayerImage())
            continue;
        const Brask::String card = war->GetMilitary() ? war->GetMilitary()->GetMsgName() : Brask::String();
        AddLogEntry(GameText("log-resign-war-canceled", card, named(owner)));
        Indent();
        AddLogEntry(GameText("log-resign-war-canceled-culture", named(owner)));
        UnIndent();
        stats->AddItem(stats->Get("RES_CANCELW", war->GetMilitary(), owner->GetSeatIndex()));
        Brask::Ptr<UnresolvedAction> keep(war);
        owner->ResolveAction(war);
        // The war is resolved on both sides; the comparison keeps a player who is both from
        // resolving it twice.
        if (target && target != owner)
            target->ResolveAction(war);
        owner->RemoveDeclaredWarFromGame();
        PlayerImage* image = owner->GetPlayerImage();
        // The bound matters only below -7: -3 becomes 4, while -10 would give -3 and is raised to
        // 0.
        image->culturePoints = std::max(0, image->culturePoints + kCultureForCancelledWar);
        owner->UpdateInfo(false, false);
    }
}

// The resigner's own pact and every pact played with the resigner as its other side.
void GameSession::cancelResignedPacts(Player* resigner) {
    // The owner is whoever holds the pact, the partner whoever is not the resigner. For the
    // resigner's own pact the partner is the other side; for a pact held by another seat it is
    // that seat.
    auto cancel = [&](Player* owner, ConcludedPact& pact) {
        Player* other = pact.GetOtherPlayer(owner);
        Player* partner = owner == resigner ? other : owner;
        Military* card = pact.military;
        // True only for a pact with distinct sides in which the resigner is not side A; a pact
        // without sides is recorded as 0.
        const bool notSideA = pact.HasSides() && pact.sideA.get() != resigner;
        AddLogEntry(GameText("log-resign-pact-canceled", card ? card->GetMsgName() : Brask::String(), named(resigner),
                             named(partner)));
        stats->AddItem(stats->Get("RES_CANCELP", card, SeatIndexOf(partner), notSideA ? 1 : 0));
        // Last, because the pact reference points into the owner's image and is not to be read
        // after the cancellation.
        owner->CancelMyPact();
    };
    // Handled apart from the loop, which covers the remaining seats and no longer meets the
    // resigner.
    if (ConcludedPact* own = resigner->GetPlayerImage()->GetOwnedPact())
        cancel(resigner, *own);
    for (int i = 0; i < GetPlayersCount(); ++i) {
        Player* seat = GetVURNPlayer(i);
        ConcludedPact* pact = seat && seat->GetPlayerImage() ? seat->GetPlayerImage()->GetOwnedPact() : nullptr;
        if (pact && pact->GetOtherPlayer(seat) == resigner)
            cancel(seat, *pact);
    }
}

// The decks of the ages to come are dealt again for the seats left.
void GameSession::rebuildDecksAfterResignation() {
    const int playing = GetPlayersCount();
    // No later age exists, so the decks stay and the log says so.
    if (currentAge >= kLastAge) {
        AddLogEntry(GameText("log-resign-adjust-all-decks-no", playing));
        return;
    }
    Brask::Ptr<GameScene> scene = GetVURNGameScene();
    DataLoader* loader = DataLoader::GetInstance();
    const CardSet set = sessionConfig ? CardSet(sessionConfig->cardSet) : CS_ORIGINAL;
    // In age 1 this deals ages 2 and 3. The current age's decks are not touched.
    for (int age = currentAge + 1; age <= kLastAge && scene && loader; ++age) {
        // The age's old entries leave the lists of cards in the game before the new decks are
        // made, so none of them outlives its deck.
        ClearCivilsFromGame(age);
        ClearMilitariesFromGame(age);
        // The loader is given the old civil deck, so that deck is emptied only afterwards. The
        // military loader takes no old deck, and there the order does not matter in the same way.
        Brask::Ptr<Deck> oldCivil(scene->GetCivilDeck(age));
        Brask::Ptr<Deck> civil = loader->GetCivDeck(age, (short)playing, set, oldCivil.get());
        if (oldCivil)
            oldCivil->ClearDeck();
        civil->SetVisible(false);
        scene->SetCivilDeck(age, civil);
        if (Deck* oldMilitary = scene->GetMilitaryDeck(age))
            oldMilitary->ClearDeck();
        Brask::Ptr<Deck> military = loader->GetMilDeck(age, (short)playing, set);
        military->SetVisible(false);
        scene->SetMilitaryDeck(age, military);
    }
    // Two players left in age 1 give "log-resign-adjust-all-decks-2", three left in age 2 give
    // "log-resign-adjust-civil-decks-3". Ages 0 and 1 share the ending 2.
    Brask::String key = "log-resign-adjust-";
    key.Append(playing == 2 ? "all-decks-" : "civil-decks-");
    key.Append(currentAge <= 1 ? "2" : "3");
    AddLogEntry(GameText(key.c_str(), playing));
}

// Card texts depend on the number of players.
void GameSession::refreshCardTextsAfterResignation() {
    // Walks the places where cards already in play lie: active decks, the current discard, events,
    // the row, hands and player areas. The decks of later ages are left out, as they were just
    // built for the new number of players.
    Brask::Ptr<GameScene> scene = GetVURNGameScene();
    if (!scene)
        return;
    refreshTexts(scene->GetActCivilDeck());
    refreshTexts(scene->GetActMilitaryDeck());
    refreshTexts(scene->GetMilitaryDiscard(currentAge));
    if (EventBoard* board = scene->GetEventBoard()) {
        refreshTexts(board->GetCurrentEvents());
        refreshTexts(board->GetFutureEvents());
    }
    // A slot may be empty; refreshText passes over null.
    if (Brask::Ptr<CardRow> row = scene->GetCardRow())
        for (int slot = 0; slot < row->GetSlotCount(); ++slot)
            refreshText(row->GetCardBySlotIndex(slot).get());
    for (int i = 0; i < GetPlayersCount(); ++i) {
        Player* seat = GetVURNPlayer(i);
        if (HandManager* hand = seat ? seat->GetHandManager() : nullptr) {
            for (int c = 0; c < hand->GetCivilCardsCount(); ++c)
                refreshText(hand->GetCivilCardOnIndex(c));
            for (int c = 0; c < hand->GetMilitaryCardsCount(); ++c)
                refreshText(hand->GetMilitaryCardOnIndex(c));
        }
        if (PlayerArea* area = seat ? seat->GetPlayerArea() : nullptr) {
            // Leader and unfinished wonder may be missing, which refreshText accepts as well.
            refreshText(area->GetLeader().get());
            refreshText(area->GetUnfinishedWonder().get());
            for (const Brask::Ptr<CivilCard>& wonder : area->GetFinishedWonders())
                refreshText(wonder.get());
        }
    }
}

void GameSession::passTurnAfterResignation(Player* next, bool startFlag) {
    // The next player was chosen before the seats changed, so it is checked again to be among
    // those playing.
    if (!next || GetPlayerIndex(next) < 0) {
        Brask::ConsoleLog::Error("GameSession", "no next player after a resignation");
        return;
    }
    Brask::Ptr<GameScene> scene = GetVURNGameScene();
    AddLogEntry(GameText("log-resign-next-turn", named(next)));
    // Session, overview, active seats and online settings all name the new turn player before the
    // state that opens the round is set.
    SetTurnPlayer(next);
    if (scene && scene->GetPlayersOverview())
        scene->GetPlayersOverview()->SetTurnPlayer(next);
    SetMainPlayerAndOtherInactive(next);
    UpdateTurnPlayerInSessionSettings(next);
    SetState(Brask::Ptr<QOR::State>(new InitPlayerRound(scene.get(), startFlag)), true);
}

void GameSession::UpdateResignedPlayersInSessionSettings() {
    // A local game has no shared settings to update, and during loading nothing is sent.
    if (!IsOnline() || IsLoading())
        return;
    // The whole list is written each time, not just the latest leaver, so the setting can simply
    // be replaced.
    Brask::Ptr<Brask::ConfigSequence> users(new Brask::ConfigSequence());
    for (const Brask::Ptr<Brask::Player>& seat : GetResignedPlayers())
        if (seat)
            users->AddScalar(Brask::String::Format("%u", (unsigned)seat->userId));
    Brask::String json;
    if (users->SaveAsJsonString(json, false))
        UpdateSessionSetting("resigned", json);
}

// Returns the seat even if no opponent was created, because it was not marked for replacement or
// already has one. Null means that the user holds no playing seat.
Player* GameSession::ReplaceSeatWithAI(int userId, int level) {
    Brask::Ptr<QOR::Player> found = GetPlayerByUserID((unsigned)userId);
    Player* seat = dynamic_cast<Player*>(found.get());
    // Only a seat of this session's own players is handed over.
    if (!seat || GetPlayerIndex(seat) < 0)
        return nullptr;
    // The second test makes a repeated call harmless: a seat with a computer opponent does not get
    // another, nor a second statistics entry.
    if (seat->toBeReplacedByAI && !seat->HasAI()) {
        seat->CreateAI(level);
        if (Brask::Ptr<Avatar> avatar = seat->GetPlayerAvatar())
            avatar->SetFromPlayer(seat, true);
        stats->SetPlayerForNext(seat);
        stats->AddItem(stats->Get("AI_REPLACE", level));
        // A state already under way is told of the seat, since it was entered before the computer
        // took over.
        if (currentState)
            currentState->AddPlayerToProceed(Brask::Ptr<QOR::Player>(seat));
    }
    return seat;
}

void GameSession::OnThisPlayerReplaced() {
    if (Game* game = GetVURNGame())
        game->GoToLobby();
}

} // namespace VURN

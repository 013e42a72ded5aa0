// The colonisation auction for a territory revealed as an event.
#include "VURNGameSessionStates.h"

#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "QORLobbyData.h"
#include "VURNAI.h"
#include "VURNColonisationDialog.h"
#include "VURNEvents.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "VURNProfile.h"
#include "VURNGameScene.h"
#include "VURNGameStats.h"
#include "VURNGraphStats.h"
#include "VURNInGameControlArea.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNSeatLinks.h"
#include "VURNSeatSender.h"
#include "VURNSessionConfig.h"
#include "VURNShowInfoDialogState.h"
#include "VURNSounds.h"
#include "VURNUnresolvedAction.h"

#include "BraskGestureEvent.h"

#include <algorithm>

namespace VURN {

namespace {

// The delay before a computer bidder who is not asked now is asked again,
// and while he still decides.
constexpr int kNotAskedMs = 500;
constexpr int kDecidingMs = 10;

// Removes the seat by comparing pointers and keeps the order of the others. A seat that is not in
// the list changes nothing.
void Erase(std::vector<Brask::Ptr<Player>>& list, const Player* seat) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Brask::Ptr<Player>& known) { return known.get() == seat; }),
               list.end());
}

// The most a seat may bid: its colonisation strength with every bonus card
// of its hand counted.
int MostBid(Player* seat) {
    // A missing seat or image gives 0, so no positive bid can be accepted for it.
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    if (!image)
        return 0;
    // The two calls differ in their second flag and may give different strengths; the larger one
    // is the limit. With 7 and 9 a bid of 9 is still allowed.
    return std::max(image->GetStrengthForColonisation(true, false), image->GetStrengthForColonisation(true, true));
}

} // namespace

// Without a configuration the auction runs turn by turn.
bool GameSession::IsColonizationSingleRounded() const {
    return sessionConfig && sessionConfig->isColonizationSingleRounded;
}

GameSession::ColonisationState::ColonisationState(GameScene* owner, MilitaryCard* territory)
    : BaseState(owner), territoryCard(territory) {}

GameSession::ColonisationState::~ColonisationState() = default;

Military* GameSession::ColonisationState::Territory() const {
    return territoryCard ? territoryCard->GetMilitary() : nullptr;
}

// On a shared device the bidders have to answer one after another, even in a single round;
// IsTurnBased builds on this.
bool GameSession::ColonisationState::IsPassAndPlay() const {
    return session && session->GetGameType() == GTHotSeat;
}

// ---- setting the auction up --------------------------------------------------------

void GameSession::ColonisationState::Init() {
    BaseState::Init();
    Military* territory = Territory();
    if (!session || !territory)
        return;
    // Kept for the whole auction, so that the later steps all follow the same rules.
    singleRound = session->IsColonizationSingleRounded();
    // One action object is handed to every seat, able to bid or not, and is remembered as the one
    // being resolved. ResolveForEveryPlayer later takes it from the seats again.
    Brask::Ptr<UnresolvedAction> action(new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, territory));
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = session->GetVURNPlayer(i);
        if (!seat)
            continue;
        seat->AddUnresolvedAction(action.get(), false);
        // The list of bidders and the active flags start out in agreement. The flags later tell
        // who still has to answer, while the list tells who is still in the auction.
        const bool able = seat->CanDoColonisation();
        if (able)
            bidders.push_back(Brask::Ptr<Player>(seat));
        seat->SetActive(able);
    }
    session->AddLogEntry(GameText(singleRound ? "log-auction-singlerounded" : "log-auction-normal"));
    session->Indent();
    session->UpdateGameSituation(2, nullptr);

    if (singleRound && !IsPassAndPlay()) {
        // Everybody bids at once. Online, every bidder's turn starts now.
        std::vector<Player*> onTurn = SeatLinks(bidders);
        // The wait is considered only if the turns were really started and the game is online;
        // otherwise the controls open without it.
        if (session->StartMultiplePlayersTurnOnlineAndEndOthers(onTurn) && session->IsOnline())
            WaitForTurnUpdateIfUnseen();
    } else {
        // Goes round the table once, beginning with the player on turn. The loop tests at its end
        // so that this player is looked at before the search can stop at him. If he and the next
        // seat cannot colonise, the third one opens the bidding.
        Player* turn = session->GetTurnPlayer();
        Player* seat = turn;
        do {
            // The flag still holds the result of CanDoColonisation from the loop above. The call
            // below changes the flags, so the search ends with the first hit.
            if (seat && seat->active) {
                biddingPlayer = seat;
                session->SetMainPlayerAndOtherInactive(seat);
                break;
            }
            seat = seat ? session->GetNextPlayer(seat) : nullptr;
        } while (seat && seat != turn);
    }
    // A spectator has no seat of his own, so the steps for the local player are left out for him.
    Player* local = session->IsSpectate() ? nullptr : session->GetThisVURNPlayer();
    if (singleRound && !IsPassAndPlay() && local && scene)
        scene->ZoomInPlayer(local, true);

    // Starts with its controls closed; SetColonisationUI opens them when the local seat has to
    // answer.
    dialog = new ColonisationDialog(scene, singleRound, territory);
    dialog->SetBiddingEnabled(false);
    dialog->ShowButtons(false);
    if (scene) {
        if (QOR::Area* root = scene->GetRootArea())
            root->Add(dialog);
        scene->SetDialogForCurrentUnresolvedAction(dialog);
    }
    if (local && IsPlayerBidding(local))
        dialog->Show();

    // Kept because bidders shrinks with each pass. In a single round computer seats are given this
    // first list, so their choice does not depend on who has already passed.
    initialBidders = bidders;
    SetCurrentlyResolvedAction(action.get());
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->ColonizationStarts();
    if (InGameControlArea* controls = scene ? scene->GetControlArea() : nullptr) {
        controls->SetDrawLayer(6);
        controls->SetAnimLayer(6);
    }
}

// ---- queries --------------------------------------------------------------------------

bool GameSession::ColonisationState::IsTurnBased() const { return !singleRound || IsPassAndPlay(); }

// In a single round highestBid stays 0 until the winner is worked out, so any positive bid counts
// as new.
bool GameSession::ColonisationState::IsNewHighestBid(int bid) const {
    return singleRound ? bid > 0 : bid > highestBid;
}

// A null player is never bidding.
bool GameSession::ColonisationState::IsPlayerBidding(const Player* player) const {
    return std::any_of(bidders.begin(), bidders.end(),
                       [&](const Brask::Ptr<Player>& seat) { return player && seat.get() == player; });
}

// Gives 0 for a seat without a bid. ProcessGameEvent stores nothing below 1, so 0 cannot be
// mistaken for a real bid.
int GameSession::ColonisationState::GetBid(const Player* player) const {
    for (const auto& [seat, bid] : bids)
        if (seat.get() == player)
            return bid;
    return 0;
}

bool GameSession::ColonisationState::HasBid(const Player* player) const {
    return std::any_of(bids.begin(), bids.end(), [&](const auto& entry) { return entry.first.get() == player; });
}

// Keeps one entry per seat and overwrites it when the seat raises. The end of a single round
// compares the number of entries with the number of bidders, which a second entry for one seat
// would upset.
void GameSession::ColonisationState::StoreBid(Player* player, int bid) {
    for (auto& entry : bids)
        if (entry.first.get() == player) {
            entry.second = bid;
            return;
        }
    bids.emplace_back(Brask::Ptr<Player>(player), bid);
}

Brask::Ptr<ColonisationDialog> GameSession::ColonisationState::GetColonisationDialog() const { return dialog; }

// ---- user interface ---------------------------------------------------------------------

void GameSession::ColonisationState::SetStateUI(bool) {
    // screen wiring (production and end): the board's common controls and
    // the thinking computers' icons.
    if (scene) {
        scene->SetGenericUI();
        scene->HandleAIIcons(IsInteractive());
    }
    // While the turn update is awaited the dialog is left as it is; ProcessDataEvent calls this
    // method again when the update arrives.
    if (!waitingForTurnUpdate)
        SetColonisationUI();
}

// Rebuilds the dialog from the auction's state. The controls are closed first and opened again
// only for an active local seat that has not answered, so nothing stays open from an earlier turn.
void GameSession::ColonisationState::SetColonisationUI() {
    if (!dialog || !session)
        return;
    dialog->ShowButtons(false);
    dialog->SetBiddingEnabled(false);
    Player* local = session->IsSpectate() ? nullptr : session->GetThisVURNPlayer();
    Brask::StringManager::PlayerList stillToAnswer;
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = session->GetVURNPlayer(i);
        if (!seat)
            continue;
        // Turn by turn, leaving the list of bidders means having passed. In a single round the
        // answer is read further down, from the active flag and the stored bid.
        if (!singleRound && !IsPlayerBidding(seat)) {
            dialog->SetPlayerBidStatus(seat, AvatarWithBid::BSPassed);
        } else if (!seat->active || answered) {
            if (HasBid(seat)) {
                dialog->SetPlayerBidStatus(seat, AvatarWithBid::BSBid);
                dialog->SetPlayerBid(seat, GetBid(seat));
            } else {
                // An inactive seat without a bid has passed in a single round, but turn by turn it
                // may simply not have been asked yet.
                dialog->SetPlayerBidStatus(seat, singleRound ? AvatarWithBid::BSPassed : AvatarWithBid::BSUnknown);
            }
        } else {
            // With one bidder left there is no contest to show, so his status is not changed here.
            if (!singleRound && bidders.size() > 1)
                dialog->SetPlayerBidStatus(seat, AvatarWithBid::BSBidding);
            if (seat == local) {
                dialog->ShowButtons(true);
                SetBiddingRangeForThisPlayer();
                // The seat must be able to go above the highest bid. At a highest bid of 5 a
                // strength of 6 can still bid, while a strength of 5 leaves only the pass.
                if (highestBid < seat->GetPlayerImage()->GetStrengthForColonisation(true, false)) {
                    dialog->SetBiddingEnabled(true);
                    SetInfo(GameText(singleRound ? "hint-colonization-bid-single" : "hint-colonization-bid"));
                } else {
                    dialog->SetBiddingEnabled(false);
                    // Set after bidding has been disabled, so that a seat which cannot raise is
                    // still able to pass.
                    dialog->GetPassButton()->SetNormal();
                    SetInfo(GameText("hint-colonization-no-bid"));
                }
            } else {
                stillToAnswer.emplace_back(seat);
            }
        }
    }
    // Names the seats still to answer once the local one is done. Otherwise, if the dialog is
    // hidden and not showing results, the hint tells how to get back to it.
    if (local && !local->active && !stillToAnswer.empty()) {
        SetInfo(GameText("hint-colonization-bid-other", stillToAnswer));
    } else if (!dialog->IsShown() && !dialog->IsShowingResults()) {
        SetInfo(GameText("hint-back-to-colonization"));
    }
    dialog->SetAuctionHighestBid(highestBid);
    dialog->UpdateData();
}

// The lowest bid offered is one above the highest: from 5 the range starts at 6. In a single round
// highestBid is still 0, so it starts at 1.
void GameSession::ColonisationState::SetBiddingRangeForThisPlayer() {
    Player* local = session && !session->IsSpectate() ? session->GetThisVURNPlayer() : nullptr;
    if (local && dialog)
        dialog->SetBiddingRange(highestBid + 1, local->GetPlayerImage()->GetStrengthForColonisation(true, false));
}

// Makes the seat the one whose bid AcceptsBidFrom takes when bidding goes in turns. The dialog
// turns to it only if this device plays that seat.
void GameSession::ColonisationState::SetBiddingPlayer(Player* player) {
    biddingPlayer = player;
    if (!session || !player)
        return;
    session->SetMainPlayerAndOtherInactive(player);
    if (dialog && IsThisPlayer(Brask::Ptr<Player>(player)))
        dialog->SwitchViewToPlayer(player);
}

// The range belongs to the local player's strength, so it is worked out again when another player
// takes over the device.
void GameSession::ColonisationState::OnThisPlayerSwitch() {
    if (dialog)
        dialog->RefreshPlayerUIs(false);
    SetBiddingRangeForThisPlayer();
}

// ---- taps ------------------------------------------------------------------------------------

bool GameSession::ColonisationState::ProcessStateSpecificGestures(Target component, Gesture gesture) {
    // Only a person's seat on this device bids by tapping; for any other case the tap is left
    // unhandled.
    Brask::Ptr<Player> local = GetThisPlayer();
    if (!local || local->HasAI() || !dialog || !session || !gesture ||
        !gesture->Is(Brask::TapGestureEvent_ClassName))
        return false;
    const bool confirm = dialog->IsConfirmButton(component.get());
    if (!confirm && !dialog->IsPassButton(component.get()))
        return false;
    ButtonRound* button = (confirm ? dialog->GetConfirmButton() : dialog->GetPassButton()).get();
    if (button->GetState() == Button::Disabled)
        return false;
    // At a highest bid of 4 turn by turn, a selected 4 is refused and 5 is accepted. In a single
    // round 1 is enough.
    const int shown = dialog->GetSelectedBid();
    // A bid tried out above the seat's colonisation strength is refused too.
    const bool tooLow = singleRound ? shown < 1 : shown <= highestBid;
    if (confirm && (tooLow || shown > dialog->GetHigh())) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->DisabledBtn();
        return true;
    }
    if (session->TutorialCheckAction(confirm ? "col-confirm" : "col-pass", component.get()) != 0)
        return true;
    if (Game* game = GetVURNGame())
        if (Brask::Ptr<Profile> profile = game->GetActiveVURNProfile())
            profile->SetLastColonisationDigital(singleRound);
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    // Both buttons close before the bid is sent, and answered keeps SetColonisationUI from opening
    // them again until the next game event has arrived.
    dialog->GetConfirmButton()->SetDisabled();
    dialog->GetPassButton()->SetDisabled();
    answered = true;
    BaseGameEvent* bid = confirm ? new EventColonisationBid(local, shown) : new EventColonisationBid(local, true);
    session->CustomSendEvent(bid, local.get(), true);
    return true;
}

// ---- computer players --------------------------------------------------------------------

int GameSession::ColonisationState::ProcessPlayer(Brask::Ptr<QOR::Player> asked) {
    Player* seat = dynamic_cast<Player*>(asked.get());
    if (!session || !seat || session->IsTutorial())
        return 0;
    if (AI* ai = seat->GetAI()) {
        // A seat that has dropped out or has already answered is not asked to bid; it is looked at
        // again after the longer delay.
        if (!IsPlayerBidding(seat) || !seat->active)
            return kNotAskedMs;
        // False means the decision is not ready yet. Turn by turn the current bidders are passed
        // on, in a single round the first ones.
        if (!ai->BidForAColony(Territory(), highestBid, singleRound, SeatLinks(singleRound ? initialBidders : bidders)))
            return kDecidingMs;
        // The seat stays active here, because in a simultaneous round AcceptsBidFrom takes a bid
        // from active seats only. Its flag is cleared when the bid is processed.
        if (singleRound)
            return 0;
        // Turn by turn the bid is accepted by comparing with biddingPlayer, so the flag can be
        // cleared at once. That stops the seat from deciding a second time before its event
        // arrives.
        seat->SetActive(false);
        return kDecidingMs;
    }
    if (seat->active)
        session->ProcessHotSeat();
    return 0;
}

// The server has not yet seen every move this device sent, so the bidders'
// turns it was just told of are not yet its own: the bidding controls wait
// for the lobby to report the turn.
void GameSession::ColonisationState::WaitForTurnUpdateIfUnseen() {
    Game* game = GetVURNGame();
    Brask::NetClient* net = game ? game->GetNetClient() : nullptr;
    // Without a connection, or when the server is up to date, there is nothing to wait for.
    if (!net || net->HasServerSeenLastInfoMsg())
        return;
    // Without the lobby's provider no turn update would ever come and the
    // bidders would wait for ever: then the controls show at once.
    if (!game->GetDataProvider(QOR::LobbyData_ClassName)) {
        Brask::ConsoleLog::Error("ColonisationState",
                                 "no lobby data to wait for the turn update with: bidding at once");
        return;
    }
    game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                               QOR::LobbyData_ClassName);
    // From here SetStateUI leaves the bidding controls alone until ProcessDataEvent clears the
    // flag.
    waitingForTurnUpdate = true;
}

void GameSession::ColonisationState::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event,
                                                      Brask::DataProvider*) {
    // The flag is tested first, so events that come after the awaited one are ignored. The class
    // test makes the cast below valid.
    if (!waitingForTurnUpdate || !event || !event->Is(QOR::LobbySessionEvent::CLASS_NAME))
        return;
    if (static_cast<const QOR::LobbySessionEvent*>(event.get())->type != QOR::LobbyEvent::SESSION_TURN)
        return;
    // Cleared before SetStateUI is called, which would otherwise skip the bidding controls again.
    waitingForTurnUpdate = false;
    SetStateUI(true);
}

// ---- bids and passes ------------------------------------------------------------------------

bool GameSession::ColonisationState::AcceptsBidFrom(const EventColonisationBid& bid, Player* bidder) const {
    if (!bidder || !SenderDrivesSeat(session, bid, bidder))
        return false;
    // Turn by turn only the bidding seat bids; in the sealed round every
    // bidder once.
    if (IsTurnBased() ? bidder != biddingPlayer.get() : !(IsPlayerBidding(bidder) && bidder->active))
        return false;
    // A pass needs no strength. A bid equal to MostBid is still accepted.
    return bid.pass || bid.bid <= MostBid(bidder);
}

// Checks the bid, records it, picks the next bidder and then sees whether the auction is over.
// With a winner or with everybody out the state changes and the method returns early; in the other
// cases the event ends in FinishEvent.
void GameSession::ColonisationState::ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> received) {
    // Any event clears the mark set by a tap, so the controls can open again when the local seat
    // has to answer.
    answered = false;
    auto* event = dynamic_cast<EventColonisationBid*>(received.get());
    if (!event || !session) {
        FinishEvent(received);
        return;
    }
    Player* bidder = event->GetBiddingPlayer();
    // Tested before anything is recorded, so a refused bid leaves the bidders and the highest bid
    // as they are, and the same seat can still answer.
    if (!AcceptsBidFrom(*event, bidder)) {
        session->ConsistencyCheck(false, "colonisation bid refused: not from the bidding seat or above its strength");
        FinishEvent(received);
        return;
    }
    // A sealed bid below 1 is a pass, so that every bidder answers once.
    const bool pass = event->pass || (event->bid < 1 && !IsTurnBased());
    const int bid = pass ? 0 : event->bid;
    // Reached only when bidding goes in turns, since a simultaneous bid below 1 has already been
    // turned into a pass.
    if (!pass && bid < 1) {
        session->ConsistencyCheck(false, "colonisation bid refused: below 1");
        FinishEvent(received);
        return;
    }
    Military* territory = Territory();
    GameStats* stats = session->GetStats();
    if (dialog && IsThisPlayer(Brask::Ptr<Player>(bidder)))
        dialog->SetDisplayedBid(bid);
    if (!singleRound && stats) {
        stats->SetPlayerForNext(bidder);
        stats->AddItem(stats->Get("COL_SBID", territory, bid));
    }

    // In a single round the pass is not logged yet, as that would give it away while others are
    // still bidding; ResolveWinnerOfSingleRoundedBidding logs it at the end.
    if (pass) {
        Erase(bidders, bidder);
        if (!singleRound)
            session->AddLogEntry(GameText("log-auction-pass", Named(bidder)));
    } else {
        StoreBid(bidder, bid);
        if (!singleRound) {
            // A bid that does not beat the highest takes the seat out: against 5, another 5 drops
            // out and 6 becomes the new highest.
            if (bid > highestBid)
                highestBid = bid;
            else
                Erase(bidders, bidder);
            session->AddLogEntry(GameText("log-auction-bid", Named(bidder), bid));
        }
    }
    // Marks the seat as having answered, so that a simultaneous round refuses a second bid from
    // it.
    bidder->SetActive(false);
    ChooseNextBidder(bidder, bid);

    Brask::Ptr<Player> winner;
    if (singleRound) {
        // Passes shrink bidders and bids fill bids, so the numbers meet when everyone has
        // answered. Of four bidders, one pass and three bids give 3 and 3. If all pass both are 0,
        // and the call logs the passes and returns no winner.
        if (bids.size() == bidders.size()) {
            // Drawn before the winner is worked out, because it shows each seat's own bid and
            // would overwrite the price that the call below sets for the winner.
            SetColonisationUI();
            winner = ResolveWinnerOfSingleRoundedBidding();
        }
    } else if (bidders.size() == 1 && highestBid >= 1) {
        // One bidder left is not enough without a bid. If the others pass before anyone has bid,
        // the last seat must still bid or pass.
        winner = bidders.front();
        SetColonisationUI();
    }
    if (winner) {
        // Closes the indentation opened in Init, so the winner's line stands at the outer level.
        session->UnIndent();
        // In a single round highestBid is now the price to pay, which may be lower than the
        // winner's own bid.
        session->AddLogEntry(GameText("log-auction-winner", Named(winner.get()), highestBid));
        if (stats) {
            stats->SetPlayerForNext(winner.get());
            stats->AddItem(singleRound ? stats->Get("COL_FWIN", territory, highestBid, GetBid(winner.get()))
                                       : stats->Get("COL_SWIN", territory, highestBid));
        }
        if (GraphStats* graph = session->GetGraphStats())
            graph->AddColonization(SeatIndexOf(session->GetTurnPlayer()), SeatIndexOf(winner.get()));
        StartColonisationPhase(winner.get());
        return;
    }
    // Everyone has passed without a bid, so nobody takes the territory.
    if (bidders.empty() && highestBid < 1) {
        EndWithoutWinner();
        return;
    }
    SetUI();
    FinishEvent(received);
}

// In a simultaneous round only the turn of the seat that answered is ended, and nobody is chosen.
// Otherwise the search goes round the table from the last bidder.
void GameSession::ColonisationState::ChooseNextBidder(Player* bidder, int bid) {
    if (!IsTurnBased()) {
        if (session->IsOnline()) {
            bidder->SetOnTurnOnline(false);
            session->SendEndTurnConfigEvent(1, {bidder->userId}, nullptr);
        }
        return;
    }
    // The previous bidder is the starting point and also the end of the search, so he is not
    // chosen again. biddingPlayer stays null if nobody else can go on, and then no bid is accepted
    // turn by turn.
    Player* from = biddingPlayer.get();
    Player* seat = from ? session->GetNextPlayer(from) : nullptr;
    biddingPlayer = nullptr;
    for (; seat && seat != from; seat = session->GetNextPlayer(seat)) {
        if (!IsPlayerBidding(seat))
            continue;
        // After a bid of 8 a seat with strength 8 drops out and one with 9 is asked. If all the
        // others drop out this way, the bidder is the last one left and wins within the same
        // event. A single round on a shared device asks every bidder, whatever was bid before him.
        if (seat->GetPlayerImage()->GetStrengthForColonisation(true, true) > bid || singleRound) {
            SetBiddingPlayer(seat);
            return;
        }
        // He cannot raise the bid: he drops out without being asked.
        Erase(bidders, seat);
        session->AddLogEntry(GameText("log-auction-pass", Named(seat)));
    }
}

void GameSession::ColonisationState::FinishEvent(Brask::Ptr<QOR::BaseGameEvent> received) {
    // screen wiring (production and end): the overviews show the bid.
    if (scene)
        scene->UpdatePlayerOverviews();
    BaseState::ProcessGameEvent(received);
}

// ---- the end of the auction ----------------------------------------------------------------

Brask::Ptr<Player> GameSession::ColonisationState::ResolveWinnerOfSingleRoundedBidding() {
    // Starts with the player on turn. This order settles ties, so it must be the same on every
    // device.
    std::vector<Brask::Ptr<Player>> order;
    session->GetPlayersInTurnOrderFromTurnPlayer(order);
    Military* territory = Territory();
    GameStats* stats = session->GetStats();
    int best = 0, price = 0;
    Player* winner = nullptr;
    for (const Brask::Ptr<Player>& seat : order) {
        const int bid = GetBid(seat.get());
        if (stats) {
            stats->SetPlayerForNext(seat.get());
            stats->AddItem(stats->Get("COL_FBID", territory, bid));
        }
        // An earlier equal bid wins the tie, so the winner pays the least
        // with which he still wins.
        if (bid > best) {
            // He has to beat the earlier bids, so he pays one more than the best of them: after a
            // 5, a bid of 8 costs 6 so far.
            price = best + 1;
            best = bid;
            winner = seat.get();
        } else {
            // A later bid only has to be equalled. Bids of 3, 7 and 5 in this order make the
            // second seat win: the 3 sets the price to 4 and the 5 lifts it to 5.
            price = std::max(price, bid);
        }
    }
    highestBid = winner ? price : 0;
    // Only the winner's own device, outside a shared game, mentions that his bid was higher than
    // the price; elsewhere the log gives the price alone.
    const bool ownWin = winner && IsThisPlayer(Brask::Ptr<Player>(winner)) && !IsPassAndPlay();
    for (const Brask::Ptr<Player>& seat : order) {
        const int bid = GetBid(seat.get());
        if (seat == winner) {
            if (!ownWin)
                session->AddLogEntry(GameText("log-auction-sr-winbid", Named(seat.get()), price));
            else if (bid > price)
                session->AddLogEntry(GameText("log-auction-sr-winbid-you-higher", Named(seat.get()), price, bid));
            else
                session->AddLogEntry(GameText("log-auction-sr-winbid-you-same", Named(seat.get()), price));
            if (dialog) {
                dialog->SetPlayerBidStatus(seat.get(), AvatarWithBid::BSBid);
                dialog->SetPlayerBid(seat.get(), price);
            }
        } else if (HasBid(seat.get())) {
            // A losing bid is at most the price. With bids of 3, 7 and 5 the price is 5, so the 3
            // is logged as stepping out and the 5 as a tie.
            session->AddLogEntry(
                GameText(bid < price ? "log-auction-sr-stepout" : "log-auction-sr-tiebid", Named(seat.get()), bid));
        } else {
            // A seat without any units had nothing to bid with, so its pass is logged as forced.
            const bool hasUnits = seat->GetPlayerImage()->GetAllUnitsCount() > 0;
            session->AddLogEntry(
                GameText(hasUnits ? "log-auction-sr-pass" : "log-auction-sr-forced-pass", Named(seat.get())));
            if (dialog)
                dialog->SetPlayerBidStatus(seat.get(), AvatarWithBid::BSPassed);
        }
    }
    return Brask::Ptr<Player>(winner);
}

// With a null winner the action is taken from every seat and all marks are cleared. A winner keeps
// his action, which the sacrifice state reads in its constructor.
void GameSession::ColonisationState::ResolveForEveryPlayer(Player* winner) {
    UnresolvedAction* action = GetCurrentlyResolvedAction();
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = session->GetVURNPlayer(i);
        if (!seat)
            continue;
        // A person choosing his sacrifice on this device keeps his marks
        // for the sacrifice dialog; the winner keeps the action he pays for.
        if (seat == winner && IsThisPlayer(Brask::Ptr<Player>(seat)) && !seat->HasAI())
            continue;
        if (seat != winner && action)
            seat->ResolveAction(action);
        seat->GetPlayerImage()->ResetUnitsMarkedToSacrificeAndUsedCards();
    }
}

// The other seats are settled before the sacrifice state is built, so that the winner is the one
// left with the action.
void GameSession::ColonisationState::StartColonisationPhase(Player* winner) {
    ResolveForEveryPlayer(winner);
    if (scene)
        scene->SetDialogForCurrentUnresolvedAction(nullptr);
    // A reference of its own keeps the dialog at hand after the change of state, when it is
    // switched to its results.
    Brask::Ptr<ColonisationDialog> shown = dialog;
    session->ChangeState(Brask::Ptr<QOR::State>(new ColonisationUnitSacrificingState(scene, winner,
                                                                                      territoryCard.get(), highestBid)),
                         true);
    if (shown)
        shown->SwitchToShowResultsMode(winner);
    // Set on top of the sacrifice state, so the auction's results are seen first and the sacrifice
    // follows beneath them.
    session->SetSubState(Brask::Ptr<QOR::State>(new ShowInfoDialogState(scene, shown)), true);
}

// Clears the action from all seats and gives control back to the player on turn, then shows the
// results without a winner.
void GameSession::ColonisationState::EndWithoutWinner() {
    session->UnIndent();
    session->AddLogEntry(GameText("log-auction-all-pass"));
    if (GameStats* stats = session->GetStats())
        stats->AddItem(stats->Get(singleRound ? "COL_FNO" : "COL_SNO", Territory(), 0));
    // Brings the statuses up to date before the dialog changes to its results.
    SetColonisationUI();
    if (scene)
        scene->SetDialogForCurrentUnresolvedAction(nullptr);
    ResolveForEveryPlayer(nullptr);
    Player* turn = session->GetTurnPlayer();
    session->UpdateGameSituation(1, turn);
    session->SetMainPlayerAndOtherInactive(turn);
    // Held locally, because the dialog is still needed for the state that replaces this one.
    Brask::Ptr<ColonisationDialog> shown = dialog;
    // In its results look first: the shown state writes its title into the header.
    if (shown)
        shown->SwitchToShowResultsMode(nullptr);
    session->ChangeState(Brask::Ptr<QOR::State>(new ShowInfoDialogState(scene, shown)), true);
}

} // namespace VURN

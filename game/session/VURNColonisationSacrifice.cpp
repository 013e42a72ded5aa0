// The winner of a colonisation auction gives up units and cards for the
// territory.
#include "VURNGameSessionStates.h"

#include "BraskGestureEvent.h"
#include "VURNAI.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNColonisationResultDialog.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNEvents.h"
#include "VURNGameScene.h"
#include "VURNGameShortcuts.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNSeatSender.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNShowInfoDialogState.h"
#include "VURNSounds.h"
#include "VURNStrings.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

#include <map>

namespace VURN {

namespace {

constexpr const char* kLeaderWithBoughtStrength = "KORDANNE";
constexpr const char* kLeaderWithAnyCard = "TRAVO_VOSKER";
// Shared limit: NamesWhatTheWinnerHolds refuses a sacrifice that names the leader more often than
// this, and ApplySacrifice grants the feat when exactly this many uses are paid.
constexpr int kMostLeaderUses = 3;
// ProcessPlayer returns this delay while ResolveColonization still answers false for the winner,
// so that he is asked again shortly.
constexpr int kColonisationSacrificeDecidingMs = 10;

// What a sacrifice names exists in the winner's civilisation: no more units
// of a kind than he has on its slot, the leader's bought strength only with
// that leader (at most three uses he can pay for), and only cards of his hand.
bool NamesWhatTheWinnerHolds(PlayerImage& image, const EventSacrificeUnits& event) {
    // Counts how often each kind is named, because one id stands for one unit and may be repeated.
    // With 2 workers on the slot the third mention makes the count 3 and the whole sacrifice is
    // refused.
    std::map<const Civil*, int> units;
    int leaderUses = 0;
    for (const Brask::String& id : event.sacrificedCardIDs) {
        Civil* civil = BaseGameEvent::GetCivilByID(id);
        if (civil && civil->IsUnit()) {
            // The slot must be developed and hold this very card. An id that is neither a unit nor
            // the leader is passed over here, just as ApplySacrifice passes over it.
            const TechSlot* slot = image.GetTechSlotForTech(civil);
            if (!slot || !slot->developed || slot->civil != civil || ++units[civil] > slot->workers)
                return false;
        } else if (id == kLeaderWithBoughtStrength) {
            ++leaderUses;
        }
    }
    // The order of the tests matters: the cost is looked up after the number of uses is known to
    // lie between 1 and kMostLeaderUses. Without any use neither the leader nor the resources are
    // looked at.
    if (leaderUses > 0 && (!image.HasALeader(kLeaderWithBoughtStrength) || leaderUses > kMostLeaderUses ||
                           image.resources < PlayerImage::GetKordaneColonisationBonusCost(leaderUses)))
        return false;
    // The hand may hold several copies of one card, so mentions are counted against copies. Two
    // copies in hand let the id appear twice, and a third mention is refused.
    std::map<const Military*, int> cards;
    for (const Brask::String& id : event.bonusCardIDs) {
        Military* military = BaseGameEvent::GetMilitaryByID(id);
        int inHand = 0;
        for (const MilInHand& entry : image.militaryHand)
            inHand += entry.military == military ? 1 : 0;
        // An unknown id gives a null card and is refused before it can enter the map.
        if (!military || ++cards[military] > inHand)
            return false;
    }
    return true;
}

} // namespace

// Takes over the winner's still unresolved action, which ApplySacrifice resolves once the units
// are paid. The auction therefore has to leave that action in place when it clears the other
// seats, and it does so before it builds this state.
GameSession::ColonisationUnitSacrificingState::ColonisationUnitSacrificingState(GameScene* owner, Player* winner,
                                                                               MilitaryCard* territory, int amount)
    : BaseState(owner), player(winner), territoryCard(territory), bid(amount) {
    // Without a session or a winner nothing is set up; the methods that need them test both again
    // and do nothing.
    if (!session || !player)
        return;
    session->UpdateGameSituation(3, player.get());
    session->SetMainPlayerAndOtherInactive(player.get());
    SetCurrentlyResolvedAction(player->GetPlayerImage()->GetCurrentUnresolvedAction());
}

GameSession::ColonisationUnitSacrificingState::~ColonisationUnitSacrificingState() = default;

// Null when the state was made without a card.
Military* GameSession::ColonisationUnitSacrificingState::Territory() const {
    return territoryCard ? territoryCard->GetMilitary() : nullptr;
}

// ---- the winner's dialog ------------------------------------------------------------

void GameSession::ColonisationUnitSacrificingState::OnResume() {
    // Also while a saved game replays: a winner still to pay when the load
    // ends has no other way to give up his units.
    if (!player || !scene || !IsThisPlayer(player))
        return;
    // The state can be resumed more than once. The former dialog is hidden first so that it does
    // not stay on screen beside the new one.
    if (dialog)
        dialog->Hide(true);
    dialog = new ColonisationSacrificeUnitsDialog(scene, player.get(), bid, Territory());
    scene->SetDialogForCurrentUnresolvedAction(dialog);
    if (QOR::Area* root = scene->GetRootArea())
        root->Add(dialog);
    dialog->CenterDialog();
    dialog->Show();
}

// Chooses one hint from the progress of the sacrifice. Seats other than the winner's, and a winner
// without a dialog, get the waiting text; after that the dialog must be shown before the strength
// reached is compared with the bid.
void GameSession::ColonisationUnitSacrificingState::SetStateUI(bool) {
    // screen wiring (production and end): the board's common controls and
    // the thinking computers' icons.
    if (scene) {
        scene->SetGenericUI();
        scene->HandleAIIcons(IsInteractive());
    }
    if (!player)
        return;
    if (!IsThisPlayer(player) || !dialog)
        SetInfo(GameText("hint-colonization-sacrifice-other", Named(player.get())));
    else if (!dialog->IsShown())
        SetInfo(GameText("hint-back-to-colonization-finish"));
    else if (dialog->GetSacrificedStrength() < bid)
        SetInfo(GameText("hint-colonization-sacrifice", bid));
    else
        SetInfo(GameText("hint-colonization-sacrifice-confirm", bid));
}

// Answers false for taps that are not on the confirm button. A tap on that button gives true even
// when the sacrifice is refused or the seat may not send.
bool GameSession::ColonisationUnitSacrificingState::ProcessStateSpecificGestures(Target component, Gesture gesture) {
    if (!dialog || !gesture || !gesture->Is(Brask::TapGestureEvent_ClassName) ||
        !dialog->IsConfirmButton(component.get()))
        return false;
    // Only the seat this device plays sends its sacrifice.
    if (!GetThisPlayer() || GetThisPlayer() != player || player->HasAI())
        return true;
    ButtonRound* confirm = dialog->GetConfirmButton();
    PlayerMilitaryVis* slot = dialog->GetColonisingSlot();
    // The strength alone is not enough: the slot must also hold units, so cards and bought
    // strength cannot pay the bid by themselves. The button's state is tested too, which catches a
    // second tap after the first has disabled it.
    if (dialog->GetSacrificedStrength() < bid || !slot || !slot->HasUnits() || confirm->GetState() != Button::Normal) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->DisabledBtn();
        return true;
    }
    // Any result other than 0 stops the tap before the button is disabled, so the player can tap
    // again.
    if (session && session->TutorialCheckAction("colonize-confirm", component.get()) != 0)
        return true;
    // Disabled before the event goes out, so that a further tap ends in the refusal above and no
    // second sacrifice is sent.
    confirm->SetDisabled();
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    SendSacrificingEvent();
    return true;
}

void GameSession::ColonisationUnitSacrificingState::SendSacrificingEvent() {
    if (!session || !player)
        return;
    Brask::Ptr<EventSacrificeUnits> event(new EventSacrificeUnits());
    event->SetPlayer(player.get());
    // The event is filled before the marks are cleared. Clearing them loses nothing, because
    // ApplySacrifice sets them again from the ids in the event.
    if (dialog)
        dialog->FillEventSacrificeUnits(event.get());
    player->GetPlayerImage()->ResetUnitsMarkedToSacrificeAndUsedCards();
    session->CustomSendEvent(event.get(), player.get(), true);
}

// Returns the delay until the seat is to be asked again, or 0 when there is nothing to wait for.
// Seats other than the winner's get 0 at once.
int GameSession::ColonisationUnitSacrificingState::ProcessPlayer(Brask::Ptr<QOR::Player> asked) {
    if (!session || !player || asked.get() != player.get())
        return 0;
    // A tutorial's opponent moves only by its script's events.
    if (session->IsTutorial() && player->HasAI())
        return 0;
    // A true answer means the decision is made and gives 0; false gives
    // kColonisationSacrificeDecidingMs.
    if (AI* ai = player->GetAI())
        return ai->ResolveColonization(bid, Territory()) ? 0 : kColonisationSacrificeDecidingMs;
    session->ProcessHotSeat();
    return 0;
}

// ---- applying the sacrifice -----------------------------------------------------------

void GameSession::ColonisationUnitSacrificingState::ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> received) {
    // The cast gives null for every other kind of event, and those are dropped here without
    // reaching the base state.
    auto* event = dynamic_cast<EventSacrificeUnits*>(received.get());
    // Nothing but the winner's sacrifice counts here, resignations included.
    if (!event || !session || !player || event->GetPlayer() != player.get())
        return;
    // Both checks run before anything is changed, so a refused event leaves units, cards and
    // resources as they were and the state goes on waiting. ApplySacrifice relies on them and does
    // not count the holdings again.
    if (!SenderDrivesSeat(session, *event, player.get()) ||
        !NamesWhatTheWinnerHolds(*player->GetPlayerImage(), *event)) {
        session->ConsistencyCheck(false, "colonisation sacrifice refused: not the winner's units and cards");
        return;
    }
    ApplySacrifice(*event);
}

// Works in a fixed order: mark the units, log them, count the strength, pay for the leader, give
// up units and cards, then resolve the action and add the colony. The strength has to be counted
// while the image still holds what is being given up.
void GameSession::ColonisationUnitSacrificingState::ApplySacrifice(EventSacrificeUnits& event) {
    PlayerImage* image = player->GetPlayerImage();
    Military* territory = Territory();
    GameStats* stats = session->GetStats();
    // Names the winner before each item, as the setting is for the next item. The callers test
    // stats as well, since their call to Get is evaluated before this lambda can look at it.
    auto addStat = [&](Brask::Ptr<GameStatsItem> item) {
        if (stats) {
            stats->SetPlayerForNext(player.get());
            stats->AddItem(item);
        }
    };
    session->Indent();
    // Marks left over from choosing would be added to those set below. One old mark and two units
    // in the event would count as three.
    image->ResetUnitsMarkedToSacrificeAndUsedCards();

    std::vector<Civil*> units;
    int leaderUses = 0;
    for (const Brask::String& id : event.sacrificedCardIDs) {
        Civil* civil = BaseGameEvent::GetCivilByID(id);
        if (civil && civil->IsUnit()) {
            if (TechSlot* slot = image->GetTechSlotForTech(civil)) {
                // The mark is for the log lines and the strength, the list for GiveUp. A unit
                // named twice raises the mark to 2 and stands in the list twice.
                ++slot->markedWorkers;
                units.push_back(civil);
            }
        } else if (id == kLeaderWithBoughtStrength) {
            ++leaderUses;
        }
    }
    // Walks the slots instead of the ids, so that equal units share one log line: two marked units
    // of strength 3 are logged as 2 units with strength 6.
    for (int age = 0; age < PlayerImage::kAges; ++age)
        for (int type = CivilConsts::TT_INFANTRY; type <= CivilConsts::TT_AIR_FORCE; ++type) {
            const TechSlot& slot = image->GetSlot(type, age);
            const int n = slot.markedWorkers;
            if (!slot.developed || !slot.civil || n < 1)
                continue;
            session->AddLogEntry(GameText("log-colonization-units", Named(player.get()), n,
                                          n * slot.civil->GetStrength(), slot.civil->GetMsgGenitive(n)));
            addStat(stats ? stats->Get("SEND_U", territory, slot.civil->GetStatId(), n) : nullptr);
        }

    // The cards: a defence card adds its age; any other card (through the
    // leader that gives up any card) 1, remembering the ages of the first two.
    int cardSum = 0, otherCards = 0, firstAge = 0, secondAge = 0;
    // Two lists for the same defence cards: the ages go to the game log, the names to the reveal
    // log in LogBonusCards.
    Brask::StringManager::StringList ageTexts, cardNames;
    std::vector<Military*> cards;
    for (const Brask::String& id : event.bonusCardIDs) {
        Military* card = BaseGameEvent::GetMilitaryByID(id);
        if (!card)
            continue;
        cards.push_back(card);
        addStat(stats ? stats->Get("SEND_C", territory, card, card->IsBonus() ? 0 : 1) : nullptr);
        cardSum += SacrificedCardStrength(card);
        if (card->IsBonus()) {
            ageTexts.push_back(GameText("log-colonization-bonus-name", card->GetAge()));
            cardNames.push_back(card->GetMsgName());
            continue;
        }
        ++otherCards;
        // Zero means that no such card has been met yet. Cards of ages 1 and 3 give firstAge 1 and
        // secondAge 3; a single card leaves secondAge at 0.
        if (firstAge == 0)
            firstAge = card->GetAge();
        else
            secondAge = card->GetAge();
    }
    if (image->HasALeader(kLeaderWithAnyCard))
        addStat(stats ? stats->Get("VOSKER_USED", otherCards) : nullptr);

    // Gets the image and not the list of units, so the marks set above must still be there. It
    // also has to come before the payment and GiveUp, which change the image.
    const SacrificeStrength strength = CountSacrificeStrength(*image, cardSum, leaderUses);
    if (strength.armies > 0) {
        session->Indent();
        session->AddLogEntry(GameText("log-colonization-armies", strength.armies, strength.tactic));
        session->UnIndent();
    }
    const int total = strength.Total();
    if (total < bid)
        session->ConsistencyCheck(
            false, Brask::String::Format("Total strength of sacrificed units (%d) in colonization is lower than the bid (%d)!",
                                         total, bid)
                       .c_str());
    addStat(stats ? stats->Get("SEND", territory, total, strength.bonus, strength.units, strength.tactic, cardSum)
                  : nullptr);
    // The same function priced the uses in NamesWhatTheWinnerHolds, so what is paid here is what
    // the resources were checked against.
    const int cost = PlayerImage::GetKordaneColonisationBonusCost(leaderUses);
    if (image->HasALeader(kLeaderWithBoughtStrength))
        addStat(stats ? stats->Get("KOR_COL", territory, leaderUses, cost) : nullptr);

    LogBonusCards(ageTexts, cardNames, firstAge, secondAge);
    if (strength.bonus > 0)
        session->AddLogEntry(GameText("log-colonization-bonus", Named(player.get()), strength.bonus));
    // Stays empty when the leader was not used; the result dialog receives it either way.
    Brask::String leaderLine;
    if (leaderUses > 0) {
        Brask::Ptr<Transaction> transaction(new Transaction());
        transaction->SetTargetPlayer(player.get());
        image->AddResourcePaymentToTransaction(transaction.get(), cost, false);
        if (leaderUses == kMostLeaderUses)
            transaction->AddFeat("kordanny6");
        player->PerformTransaction(transaction.get());
        Civil* leader = BaseGameEvent::GetCivilByID(kLeaderWithBoughtStrength);
        Brask::String name("<div color='40A010'>");
        // Falls back to the id when the card cannot be found, so the line still names someone.
        name.Append(leader ? leader->GetMsgName() : Brask::String(kLeaderWithBoughtStrength));
        name.Append("</div>");
        leaderLine = GameText("log-kordanne-colonisation-bonus", Named(player.get()), cost, leaderUses, name);
        session->AddLogEntry(leaderLine);
    }
    session->UnIndent();

    // Uses the lists built from the event, because the marks count units per slot but do not list
    // them.
    GiveUp(units, cards);
    image->ResetUnitsMarkedToSacrificeAndUsedCards();
    // The action is resolved before the colony is added, so the search below does not meet the one
    // just paid for.
    player->ResolveAction(GetCurrentlyResolvedAction());
    player->ColonizeColony(territoryCard.get());
    // Asked after ColonizeColony, so that an action it leaves for this territory is seen. While
    // there is one the winner stays the main player; otherwise control goes back to the player
    // whose turn it is.
    if (!image->FindUnresolvedAction(UnresolvedAction::AutonomousTerritory, territory)) {
        Player* turn = session->GetTurnPlayer();
        session->UpdateGameSituation(1, turn);
        session->SetMainPlayerAndOtherInactive(turn);
    }
    if (dialog)
        dialog->Hide(true);
    if (scene)
        scene->SetDialogForCurrentUnresolvedAction(nullptr);

    // The winner on his own device goes straight back. The other devices, and the shared one in a
    // hot seat game, are shown the result dialog first.
    if (IsThisPlayer(player) && session->GetGameType() != GTHotSeat) {
        session->SwitchBackState(true);
        return;
    }
    Brask::Ptr<Dialog> result(
        new ColonisationResultDialog(&event, player.get(), territory, bid, leaderLine));
    session->ChangeState(Brask::Ptr<QOR::State>(new ShowInfoDialogState(scene, result)), true);
}

// Writes up to two lines to the game log, one for defence cards and one for other cards, and
// mirrors them in the reveal log if the player has one. The defence line there carries card names
// where the game log has ages.
void GameSession::ColonisationUnitSacrificingState::LogBonusCards(const std::vector<Brask::String>& ageTexts,
                                                                  const std::vector<Brask::String>& cardNames,
                                                                  int firstAge, int secondAge) {
    const bool revealLog = player->HasZorrickLog();
    if (!ageTexts.empty()) {
        session->AddLogEntry(GameText("log-colonization-bonus-cards", Named(player.get()), ageTexts));
        if (revealLog)
            player->AddZorrickLogEntry(GameText("log-colonization-bonus-cards-zorrick", Named(player.get()), cardNames));
    }
    // No other card was given up, so the leader is not mentioned.
    if (firstAge <= 0)
        return;
    Civil* leader = BaseGameEvent::GetCivilByID(kLeaderWithAnyCard);
    const Brask::String leaderName = leader ? leader->GetMsgName() : Brask::String(kLeaderWithAnyCard);
    // Ages 1 and 3 choose the text with two ages. Ages 2 and 2 choose the other text with count 2,
    // and a single card the same text with count 1.
    const bool differentAges = secondAge > 0 && secondAge != firstAge;
    // The reveal log gets the game log's line itself, made with the same
    // arguments: its own key only says whether defence cards went with it.
    auto line = [&](Brask::String key) {
        return differentAges ? GameText(key.c_str(), Named(player.get()), GetAgeString(firstAge),
                                        GetAgeString(secondAge), leaderName)
                             : GameText(key.c_str(), Named(player.get()), secondAge > 0 ? 2 : 1,
                                        GetAgeString(firstAge), leaderName);
    };
    Brask::String key(differentAges ? "log-colonization-vosker-different" : "log-colonization-vosker-same");
    session->AddLogEntry(line(key));
    if (!revealLog)
        return;
    // The suffix is added when no defence line went before. The game log has its line by now, so
    // changing the key affects the reveal log alone.
    if (ageTexts.empty())
        key.Append("-zorrick");
    player->AddZorrickLogEntry(line(key));
}

// Takes one worker per entry of units, so a unit listed twice loses two, and then discards the
// cards one by one.
void GameSession::ColonisationUnitSacrificingState::GiveUp(const std::vector<Civil*>& units,
                                                          const std::vector<Military*>& cards) {
    PlayerArea* area = player->GetPlayerArea();
    for (Civil* unit : units)
        player->DoSacrificeYellowTokenToBank(area ? area->GetCardByCivil(unit) : nullptr);
    HandManager* hand = player->GetHandManager();
    for (Military* card : cards) {
        // Looked up anew for each card, because a discard can shift the positions behind it. With
        // cards at 1 and 3, removing the first can move the second to 2. A negative index means
        // the card is not in hand and it is skipped.
        const int index = player->GetPlayerImage()->GetIndexOfMilInHand(card);
        Brask::Ptr<MilitaryCard> inHand(hand && index >= 0 ? hand->GetMilitaryCardOnIndex(index) : nullptr);
        if (inHand)
            player->DoDiscardMilitaryCardFromHand(inHand, card->IsBonus());
    }
}

} // namespace VURN

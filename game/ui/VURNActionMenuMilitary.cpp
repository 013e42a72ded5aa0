// The military card menu: a card in this player's hand (tactics, political
// cards, events, territories, the leaders' special cards, discard marks),
// a card in another player's hand, and the pacts, tactics and colonies in play.
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNConcludedPact.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNGameShortcuts.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>

namespace VURN {

using MenuParts::Text;

namespace {

// The name of a civil card definition, empty when the catalogue lacks it.
Brask::String CivilName(const char* identifier) {
    DataLoader* loader = DataLoader::GetInstance();
    Civil* civil = loader ? loader->TouchCertainCivil(identifier) : nullptr;
    return civil ? civil->GetMsgName() : Brask::String();
}

// Empty when there is no model or no leader, so callers can pass the result straight into a text.
Brask::String LeaderName(const PlayerImage* image) {
    return image && image->leader ? image->leader->GetMsgName() : Brask::String();
}

// Who looks at the card and in which phase, worked out once per menu.
struct MilitaryRoles {
    GameSession* session = nullptr;
    Military* military = nullptr;
    // Null for a spectator. own is then null as well, and the turn and phase flags are false, so a
    // true flag implies a player.
    Player* thisPlayer = nullptr;
    PlayerImage* own = nullptr;
    bool onTurn = false;
    bool active = false;
    // True just while this player is on turn; another player's action phase does not count. The
    // same holds for ownPoliticsPhase.
    bool ownActionPhase = false;
    bool ownPoliticsPhase = false;
    // Whether the menu's player is the one looking. It says nothing about whose turn it is.
    bool ownCard = false;
    // The playing seats less one, used for the wording of the aggression and war buttons.
    int opponents = 0;
};

// Whether the session's current state already has as many hand cards marked
// for discarding as must be discarded.
bool EnoughMarkedToDiscard(GameSession* session, Player* player) {
    // In any other session state, or without a hand, the answer is false, so the caller does not
    // block the mark button.
    auto* state = dynamic_cast<GameSession::PoliticsAndActions*>(session->GetCurrentState().get());
    HandManager* hand = player ? player->GetHandManager() : nullptr;
    if (!state || !hand)
        return false;
    int marked = 0;
    for (int i = 0; i < hand->GetMilitaryCardsCount(); ++i)
        if (MilitaryCard* each = hand->GetMilitaryCardOnIndex(i); each && each->IsMarkedToDiscard())
            ++marked;
    // With 2 cards to discard, one mark gives false and two give true. More marks than needed also
    // count as enough.
    return marked >= state->GetMilitaryToDiscard();
}

// Gives the opening text by card type. Types and special cards without a text yield an empty
// string, to which later steps may still append.
Brask::String HandDescription(Military* m) {
    switch (m->GetType()) {
    case Military::MCT_EVENT: return Text("desc-hand-event");
    case Military::MCT_COLONY: return Text("desc-hand-territory");
    case Military::MCT_BONUS: return Text("desc-hand-bonus", m->GetDefenceValue(), m->GetSecondBonusValue());
    case Military::MCT_TACTIC: return Text("desc-hand-tactic");
    case Military::MCT_AGGRESSION: return Text("desc-hand-aggression");
    case Military::MCT_WAR: return Text("desc-hand-war");
    case Military::MCT_PACT: return Text("desc-hand-pact");
    // Virtual cards are the leaders' special cards. They share one type and are told apart by
    // identifier, and the text names the leader from the catalogue.
    case Military::MCT_VIRTUAL: {
        const Brask::String& id = m->GetIdentifier();
        if (id == "DEMARIONS_CONQUEST")
            return Text("desc-hand-spec-demarion", CivilName("DEMARION_THE_GREAT"));
        if (id == "NOLVENNES_EXPANSION")
            return Text("desc-hand-spec-nolvenne", CivilName("NOLVENNE"));
        if (id == "VITRAMOND_OLYMPIC")
            return Text("desc-hand-spec-vitramond", CivilName("VITRAMOND"));
        return "";
    }
    default: return "";
    }
}

// The culture an age III event would give each playing player now.
void AppendEventScoring(ActionMenu& menu, GameSession* session, Military* m) {
    // Appends to the description, so the caller must have set it before.
    const std::map<Player*, int> values = session->EvaluateAge3Event(m, false);
    menu.AppendToDescription(Text("desc-event-scoring"));
    std::vector<Brask::Ptr<Player>> playing;
    session->GetPlayingPlayers(playing);
    for (const Brask::Ptr<Player>& each : playing) {
        const auto found = values.find(each.get());
        // A player missing from the evaluation is listed with 0 and not left out, so the list
        // covers each playing seat.
        const int value = found == values.end() ? 0 : found->second;
        menu.AppendToDescription(Text("desc-event-scoring-player", Named(each.get()), value));
    }
}

Brask::StringManager::PlayerList PlayerListOf(const std::vector<Brask::Ptr<Player>>& players) {
    Brask::StringManager::PlayerList list;
    for (const Brask::Ptr<Player>& each : players)
        list.push_back(Brask::Ptr<Brask::BraskPlayerI>(each.get()));
    return list;
}

} // namespace

// ---- a card in this player's hand ---------------------------------------------

static void AddDiscardMarks(ActionMenu& menu, const MilitaryRoles& roles) {
    // Outside the discard phase, or while this player is not active, the menu shows nothing about
    // marks.
    if (!roles.session->IsDiscardPhase(true) || !roles.thisPlayer->active)
        return;
    const bool marked = menu.card->IsMarkedToDiscard();
    if (marked)
        menu.additionalDescription = Text("desc-discard-marked");
    // One button serves as a switch: its id and label follow the present state of the card, so a
    // marked card can only be unmarked.
    Brask::Ptr<ActionButton> button = menu.AddButton(marked ? ButtonIds::kUnmark : ButtonIds::kMark, "",
                                                     Text(marked ? "ab-discard-unmark" : "ab-discard-mark"), false);
    button->military = roles.military;
    // The place in the hand goes with the card, because a hand may hold two copies of the same
    // one.
    button->militaryHandIndex = menu.cardIndex;
    // The limit applies to new marks alone. Unmarking stays possible, so a player who has marked
    // enough can still swap one card for another.
    if (!marked && EnoughMarkedToDiscard(roles.session, roles.thisPlayer))
        button->AddDisableReason(Text("abdr-discard-enough"));
}

static void AddTacticInHand(ActionMenu& menu, const MilitaryRoles& roles) {
    if (!roles.ownActionPhase) {
        // On turn the hint points to the action phase still to come; otherwise it points to the
        // next turn.
        menu.additionalDescription =
            Text("desc-hand-tactic-later", Text(roles.onTurn ? "desc-when-your-actions" : "desc-when-your-turn"));
        return;
    }
    PlayerImage* own = roles.own;
    // When a tactic is already in force the label names it, so that the player sees what the new
    // one replaces.
    const Brask::String text = own->tactic ? Text("ab-play-tactic-replace", own->tactic->GetMsgName())
                                           : Text("ab-play-tactic");
    Brask::Ptr<ActionButton> button =
        menu.AddButton(ButtonIds::kPlayTactic, GetMilitaryActionCostString(own, 1), text, false);
    button->military = roles.military;
    button->militaryHandIndex = menu.cardIndex;
    // Two separate conditions: the military action that the card costs, and whether a tactic may
    // be handled at all now. Either can rule the button out.
    menu.CheckMilitaryAction(own, button.get());
    menu.CheckTacticOperation(own, button.get());
}

// Events and territories share this path because both are played through
// PrepareEventPlayingActionButton. What differs is the wording, and that age III events show their
// scoring.
static void AddEventOrTerritoryInHand(ActionMenu& menu, const MilitaryRoles& roles) {
    Military* m = roles.military;
    const bool ageThreeEvent = m->IsEvent() && m->GetAge() == 3;
    if (!roles.ownPoliticsPhase) {
        // The colony test comes first, then age III, with the standard wording for the rest.
        const char* which = m->IsColony() ? "desc-hand-event-later-territory"
                            : ageThreeEvent ? "desc-hand-event-later-III"
                                            : "desc-hand-event-later-std";
        menu.additionalDescription = Text("desc-hand-event-later", Text("desc-when-your-politics"));
        menu.AppendToAdditionalDescription(Text(which));
        // The scoring is shown even when the card cannot be played yet, so the player can follow
        // its value during other phases.
        if (ageThreeEvent)
            AppendEventScoring(menu, roles.session, m);
        else
            menu.AppendToDescription(Text("desc-hand-event-extra"));
        return;
    }
    if (m->IsColony()) {
        menu.AppendToDescription(Text("desc-hand-territory-extra"));
    } else if (ageThreeEvent) {
        menu.AppendToDescription(Text("desc-hand-event-extra-III"));
        menu.AppendToDescription("<br /><br />");
        AppendEventScoring(menu, roles.session, m);
    } else {
        menu.AppendToDescription(Text("desc-hand-event-extra"));
    }
    menu.PrepareEventPlayingActionButton(m, roles.thisPlayer, roles.own);
}

static void AddAggressionInHand(ActionMenu& menu, const MilitaryRoles& roles) {
    if (!roles.ownPoliticsPhase) {
        menu.additionalDescription = Text("desc-hand-aggression-later", Text("desc-when-your-politics"));
        return;
    }
    Military* m = roles.military;
    PlayerImage* own = roles.own;
    bool playable = false;
    // The first obstacle found gives the text: too few military actions, then a full civil hand
    // for KIDNAPPING, then no valid target. playable becomes true just when none applies, and it
    // changes the button's label, not its presence.
    if (!own->CanPayMilitaryActions(m->GetPlayCost())) {
        menu.AppendToDescription(Text("desc-hand-aggression-no-actions"));
    } else if (m->GetIdentifier() == "KIDNAPPING" && !own->CanHaveMoreCivilCards()) {
        menu.AppendToDescription(Text("desc-hand-kidnapping-hand-limit"));
    } else if (own->HasAValidOpponentForAggression(m, false)) {
        menu.AppendToDescription(Text("desc-hand-aggression-now"));
        playable = true;
    } else {
        menu.AppendToDescription(Text("desc-hand-aggression-noone"));
    }
    // The button opens the choice of the target either way.
    Brask::Ptr<ActionButton> button = menu.AddButton(
        ButtonIds::kAggression, "",
        Text(playable ? "ab-politics-aggression-show" : "ab-politics-aggression-show-no", roles.opponents), false);
    button->military = m;
    button->militaryHandIndex = menu.cardIndex;
}

// Decides in three steps: whether the game still leaves time for a war, whether this is the own
// politics phase, and whether the card can be paid for and has a use. The first two end without a
// button; the last changes only the text and the label.
static void AddWarInHand(ActionMenu& menu, const MilitaryRoles& roles) {
    GameSession* session = roles.session;
    // True when the game ends with this round and the turn player sits after this one, whose turn
    // in the round is therefore over. With the turn player at index 2, index 0 gets true and index
    // 3, still to play, gets false.
    const bool endTriggeredBefore =
        session->GameEndsAfterRound() &&
        session->GetPlayerIndex(session->GetTurnPlayer()) > session->GetPlayerIndex(roles.thisPlayer);
    // Tested before the phase, so that the hint to wait for a politics phase is not given when no
    // useful one is left.
    if (session->IsLastRound() || endTriggeredBefore) {
        menu.additionalDescription = Text("desc-hand-war-last-round");
        return;
    }
    if (!roles.ownPoliticsPhase) {
        menu.additionalDescription = Text("desc-hand-war-later", Text("desc-when-your-politics"));
        return;
    }
    Military* m = roles.military;
    bool playable = false;
    // As with aggressions, the shortage of actions is reported before the question of whether the
    // card can be played on anyone.
    if (!roles.own->CanPayMilitaryActions(m->GetPlayCost())) {
        menu.AppendToDescription(Text("desc-hand-war-no-actions"));
    } else if (roles.own->CanPlayPolitics(m, false)) {
        menu.AppendToDescription(Text("desc-hand-war-now"));
        playable = true;
    } else {
        menu.AppendToDescription(Text("desc-hand-war-noone"));
    }
    Brask::Ptr<ActionButton> button = menu.AddButton(
        ButtonIds::kWar, "", Text(playable ? "ab-politics-war-show" : "ab-politics-war-show-no", roles.opponents),
        false);
    button->military = m;
    button->militaryHandIndex = menu.cardIndex;
}

static void AddPactInHand(ActionMenu& menu, const MilitaryRoles& roles) {
    if (!roles.ownPoliticsPhase) {
        menu.additionalDescription = Text("desc-hand-pact-later", Text("desc-when-your-politics"));
        return;
    }
    menu.AppendToDescription(Text("desc-hand-pact-now"));
    // A pact that this player owns already is named as the one to be replaced. It does not prevent
    // the button.
    if (ConcludedPact* owned = roles.own->GetOwnedPact(); owned && owned->military)
        menu.AppendToDescription(Text("desc-hand-pact-replace", owned->military->GetMsgName()));
    Brask::Ptr<ActionButton> button = menu.AddButton(ButtonIds::kPact, "", Text("ab-politics-pact-show"), false);
    button->military = roles.military;
    button->militaryHandIndex = menu.cardIndex;
}

// The description is assigned before the helpers run, because they append to it. The helpers read
// roles.own and roles.thisPlayer without a test; the caller makes sure both are set.
static void PrepareOwnHandMilitary(ActionMenu& menu, const MilitaryRoles& roles) {
    Military* m = roles.military;
    menu.description = HandDescription(m);
    AddDiscardMarks(menu, roles);
    switch (m->GetType()) {
    case Military::MCT_TACTIC: AddTacticInHand(menu, roles); break;
    case Military::MCT_EVENT:
    case Military::MCT_COLONY: AddEventOrTerritoryInHand(menu, roles); break;
    case Military::MCT_AGGRESSION: AddAggressionInHand(menu, roles); break;
    case Military::MCT_WAR: AddWarInHand(menu, roles); break;
    case Military::MCT_PACT: AddPactInHand(menu, roles); break;
    case Military::MCT_VIRTUAL: {
        // Leader's special cards are played in every phase.
        const Brask::String& id = m->GetIdentifier();
        // The three known special cards return at once, so they do not also get the event button
        // of VORPELIUS further down.
        if (id == "DEMARIONS_CONQUEST") {
            menu.AddButton(ButtonIds::kDemarion, "", Text("ab-leader-demarion"), false);
            return;
        }
        if (id == "NOLVENNES_EXPANSION") {
            menu.PrepareActionButtonNolvenne(roles.thisPlayer);
            return;
        }
        if (id == "VITRAMOND_OLYMPIC") {
            menu.PrepareActionButtonVitramond(roles.own);
            return;
        }
        // A special card with another identifier goes on to the VORPELIUS test below. That test
        // compares types as a range and depends on the enumerators from MCT_BONUS to MCT_VIRTUAL
        // keeping their order.
        break;
    }
    default: break;
    }
    // The leader VORPELIUS plays any other military card as an event.
    if (roles.ownPoliticsPhase && m->GetType() >= Military::MCT_BONUS && m->GetType() <= Military::MCT_VIRTUAL &&
        roles.own->HasALeader("VORPELIUS"))
        menu.PrepareEventPlayingActionButton(m, roles.thisPlayer, roles.own);
}

// ---- cards in play ------------------------------------------------------------

// The first seat, in seat order and resigned seats included, whose model
// holds a pact of the identifier.
static ConcludedPact* FindPact(GameSession* session, const Brask::String& identifier) {
    for (const Brask::Ptr<Player>& each : session->GetAllPlayers())
        if (PlayerImage* image = each ? each->GetPlayerImage() : nullptr)
            if (ConcludedPact* pact = image->GetPact(identifier.c_str()))
                return pact;
    // Null when no seat holds the pact; PreparePactInPlay then falls back on the card's own text.
    return nullptr;
}

// Looks at this player's own pacts first, so a party to the pact gets the personal wording and the
// cancel button. Other viewers get a neutral sentence that names both parties.
static void PreparePactInPlay(ActionMenu& menu, const MilitaryRoles& roles) {
    Military* m = roles.military;
    Player* me = roles.thisPlayer;
    if (ConcludedPact* mine = roles.own ? roles.own->GetPact(m->GetIdentifier().c_str()) : nullptr) {
        Player* other = mine->GetOtherPlayer(me);
        // The owner is the player who played the card. The other party can cancel as well, so this
        // affects the wording and the button's option, not whether the button appears.
        const bool played = mine->owner.get() == me;
        menu.description = Text(played ? "desc-play-pact-your-you" : "desc-play-pact-your-other", Named(other));
        // Just pacts with two different roles have sides; the rest need no word on who is A or B.
        if (mine->HasSides())
            menu.AppendToDescription(Text(mine->sideA.get() == me ? "desc-play-pact-your-A" : "desc-play-pact-your-B"));
        if (!roles.ownPoliticsPhase) {
            menu.additionalDescription = Text("desc-play-pact-your-cancel-later", Text("desc-when-your-politics"));
            return;
        }
        Brask::Ptr<ActionButton> button =
            menu.AddButton(ButtonIds::kPactCancel, "", Text("ab-politics-pact-cancel"), false);
        button->military = m;
        button->militaryHandIndex = menu.cardIndex;
        // Tells whether the canceller is the one who played the pact, while otherPlayer names the
        // partner.
        button->option = played;
        button->otherPlayer = other;
        return;
    }
    ConcludedPact* pact = FindPact(roles.session, m->GetIdentifier());
    Player* by = pact ? pact->owner.get() : nullptr;
    if (!by) {
        // No seat holds it any more: the card's own text, nobody to name.
        menu.description = static_cast<MilitaryCard*>(menu.card)->GetText();
        return;
    }
    Player* with = pact->GetOtherPlayer(by);
    menu.description = Text("desc-play-pact-others", Named(by), Named(with));
    // The names are given in the same order both times, owner first. The key alone says whether
    // the owner holds side A or side B.
    if (pact->HasSides())
        menu.AppendToDescription(Text(pact->sideA.get() == by ? "desc-play-pact-others-AB" : "desc-play-pact-others-BA",
                                      Named(by), Named(with)));
}

static void AddAdoptButton(ActionMenu& menu, const MilitaryRoles& roles, MilitaryCard* tactic) {
    PlayerImage* own = roles.own;
    Brask::Ptr<MilitaryCard> current = roles.session->GetPlayerTactic(roles.thisPlayer);
    // The replace wording needs both the tactic in the own model and the card that the session
    // shows for it, as the title comes from that card.
    const Brask::String text =
        own->tactic && current ? Text("ab-copy-tactic-replace", current->GetTitle()) : Text("ab-copy-tactic");
    Brask::Ptr<ActionButton> button = menu.AddButton(ButtonIds::kTacticAdopt, PoliticsCostString(own, 2), text, false);
    button->military = roles.military;
    // Carries along whether the card on the table is the improved form, which the Military
    // definition in the button does not tell.
    button->option = tactic->IsImproved();
    // Adopting costs two military actions, improved or not.
    menu.CheckMilitaryActions(own, button.get(), 2);
    menu.CheckTacticOperation(own, button.get());
}

// Picks the wording from who uses the shared tactic, then decides on the adopt button. A player
// who already uses this very card gets the text alone.
static void PrepareCommonTactic(ActionMenu& menu, const MilitaryRoles& roles, MilitaryCard* tactic) {
    std::vector<Brask::Ptr<Player>> holders = menu.GetTacticsPlayers(tactic);
    Player* me = roles.thisPlayer;
    // Compares the card itself and not its definition, so another card of the same tactic does not
    // count as this one.
    const bool mine = me && roles.session->GetPlayerTactic(me).get() == tactic;
    const bool amongHolders =
        std::any_of(holders.begin(), holders.end(), [me](const Brask::Ptr<Player>& p) { return p.get() == me; });
    Brask::String text;
    if (holders.empty()) {
        text = Text("desc-play-tactic-common-abandoned");
    } else if (holders.size() >= 2 && amongHolders) {
        // This player is taken out before the list goes into the text, which speaks of "you and
        // others". With this player and two more as holders, the list has two names.
        holders.erase(std::remove_if(holders.begin(), holders.end(),
                                     [me](const Brask::Ptr<Player>& p) { return p.get() == me; }),
                      holders.end());
        text = Text("desc-play-tactic-common-your-and-others", PlayerListOf(holders));
    } else if (mine) {
        text = Text("desc-play-tactic-common-your");
    } else {
        text = Text("desc-play-tactic-common-others", PlayerListOf(holders));
    }
    menu.description = text;
    if (mine)
        return;
    // Outside the own action phase (a spectator included) the card says when
    // it can be adopted.
    if (!roles.ownActionPhase) {
        menu.additionalDescription = Text("desc-play-tactic-common-later", Text("desc-when-your-actions"));
        return;
    }
    // The button needs the player's model for its costs and checks, so without one the menu ends
    // with the description.
    if (!me || !roles.own)
        return;
    // Once tacticAdopted is set, the card explains why it cannot be taken and shows no button.
    if (roles.own->tacticAdopted)
        menu.additionalDescription = Text("desc-play-tactic-cannot");
    else
        AddAdoptButton(menu, roles, tactic);
}

// Asks in turn whether the tactic is common, this player's own or another seat's, and the first
// match sets the text. If none matches, the description is left as it was.
static void PrepareTacticInPlay(ActionMenu& menu, const MilitaryRoles& roles) {
    auto* tactic = static_cast<MilitaryCard*>(menu.card);
    GameSession* session = roles.session;
    if (session->IsTacticCommon(tactic)) {
        PrepareCommonTactic(menu, roles, tactic);
    } else if (roles.thisPlayer && session->HasExclusiveTactic(roles.thisPlayer, tactic)) {
        // With PELO_RUVO as leader the wording changes and names the leader, both here and in the
        // branch for another player's tactic.
        menu.description = roles.own && roles.own->HasALeader("PELO_RUVO")
                               ? Text("desc-play-tactic-private-your-peloruvo", LeaderName(roles.own))
                               : Text("desc-play-tactic-private-your");
    } else if (Player* other = session->GetExclusiveTacticOwner(tactic)) {
        PlayerImage* image = other->GetPlayerImage();
        menu.description = image && image->HasALeader("PELO_RUVO")
                               ? Text("desc-play-tactic-private-other-peloruvo", Named(other), LeaderName(image))
                               : Text("desc-play-tactic-private-other", Named(other));
    }
    // Applies whatever the branch above. It assigns the additional text, so on an improved card it
    // takes the place of any hint set there.
    if (tactic->IsImproved())
        menu.additionalDescription = Text("desc-tactic-improved", CivilName("PELO_RUVO"));
}

static void PrepareInPlayMilitary(ActionMenu& menu, const MilitaryRoles& roles) {
    switch (roles.military->GetType()) {
    case Military::MCT_PACT:
        // The pact texts are worked out in relation to this player, so they are prepared just when
        // there is one.
        if (roles.thisPlayer)
            PreparePactInPlay(menu, roles);
        break;
    case Military::MCT_TACTIC: PrepareTacticInPlay(menu, roles); break;
    case Military::MCT_COLONY:
        menu.description =
            Text(roles.ownCard ? "desc-play-colony-you" : "desc-play-colony-others", Named(menu.player));
        break;
    default: break;
    }
}

// Fills in the roles, then chooses by the card's status. Without a military card or a session it
// returns before anything in the menu has changed.
void ActionMenu::PrepareActionMenuForMilitaryCard() {
    // The class is checked before the static_cast, which would not notice a card of another kind.
    MilitaryCard* shownCard =
        card && card->Is(MilitaryCard::ClassName()) ? static_cast<MilitaryCard*>(card) : nullptr;
    GameSession* session = GetVURNGameSession();
    MilitaryRoles roles;
    roles.session = session;
    roles.military = shownCard ? shownCard->GetMilitary() : nullptr;
    if (!roles.military || !session)
        return;
    roles.thisPlayer = session->GetThisVURNPlayer();
    // Taken from this player and not from the menu's player, so own stays the viewer's model even
    // on another tableau.
    roles.own = roles.thisPlayer ? roles.thisPlayer->GetPlayerImage() : nullptr;
    roles.onTurn = roles.thisPlayer && session->GetTurnPlayer() == roles.thisPlayer;
    roles.active = roles.thisPlayer && roles.thisPlayer->active;
    roles.ownActionPhase = roles.onTurn && session->IsActionPhase(false);
    roles.ownPoliticsPhase = roles.onTurn && session->IsPoliticsPhase();
    // The test for null keeps a menu without a player from matching a spectator, as both pointers
    // would be null.
    roles.ownCard = player && player == roles.thisPlayer;
    roles.opponents = session->GetPlayingPlayersCount() - 1;

    switch (card->GetStatus()) {
    case MyCard::CSInHand:
        // Needs the model as well as ownership, which is what allows the own-hand helpers to use
        // roles.own freely. In the other case the text gives the holder and the card's age, not
        // its name, so a hidden card stays hidden.
        if (roles.ownCard && roles.own)
            PrepareOwnHandMilitary(*this, roles);
        else
            description = Text("desc-otherhand-military", Named(player), roles.military->GetMsgAge());
        break;
    case MyCard::CSInPlay: PrepareInPlayMilitary(*this, roles); break;
    default:
        // A plain line, not a key of the game texts.
        description = "Action menu for military card in play is not done yet, sorry :)";
        break;
    }
}

} // namespace VURN

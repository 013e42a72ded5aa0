// The civil card menu: the roles and phase conditions every branch uses,
// and the whole branch for a card in the card row. The hand branches are in
// VURNActionMenuHand.cpp.
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameShortcuts.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

namespace VURN {

using MenuParts::ScopedModelValue;
using MenuParts::Text;

namespace {

// The own "when" text: why this player cannot act on the card yet.
Brask::String OwnWhen(const GameSession* session, bool onTurn, bool ownActionPhase) {
    // The first obstacle found wins, so the first-round text appears only for a player who is on
    // turn and already in the action phase. An empty result means none of the three obstacles
    // applies.
    if (!onTurn)
        return Text("desc-when-your-turn");
    if (!ownActionPhase)
        return Text("desc-when-your-actions");
    if (session->GetRound() == 1)
        return Text("desc-when-later-turns");
    return "";
}

// Every player's culture on finishing the wonder now, one row each.
void AppendWonderScoringRows(ActionMenu& menu, GameSession* session, Civil* wonder) {
    menu.AppendToDescription(Text("desc-wonder-scoring-row"));
    for (const Brask::Ptr<Brask::Player>& seat : session->GetPlayers()) {
        Player* each = static_cast<Player*>(seat.get());
        // An empty seat or a player without a rules model gets no row, and the remaining players
        // are still listed.
        PlayerImage* image = each ? each->GetPlayerImage() : nullptr;
        if (!image)
            continue;
        const int culture = image->AddFinishedWonderInstantEffects(nullptr, wonder, false);
        menu.AppendToDescription(Text("desc-wonder-scoring-row-player", Named(each), culture));
    }
}

} // namespace

void ActionMenu::PrepareActionMenuForCivilCard() {
    // The class is tested before the cast, so a card of another class gives a null civil and the
    // method returns with the menu untouched.
    CivilCard* shownCard = card && card->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(card) : nullptr;
    Civil* civil = shownCard ? shownCard->GetCivil() : nullptr;
    GameSession* session = GetVURNGameSession();
    if (!civil || !session)
        return;
    CivilRoles roles;
    roles.session = session;
    roles.thisPlayer = static_cast<Player*>(session->GetThisPlayer().get());
    if (!roles.thisPlayer || !roles.thisPlayer->GetPlayerImage())
        return;
    // From here on own is non-null, which the branches rely on when they use it without a test.
    // The shown player's model has no such guarantee and may be null.
    roles.own = roles.thisPlayer->GetPlayerImage();
    roles.shown = player ? player->GetPlayerImage() : nullptr;
    // With no player set this is false, because thisPlayer was tested above; a hand card then goes
    // to PrepareOtherHandMenu.
    roles.ownCard = player == roles.thisPlayer;
    roles.onTurn = session->GetTurnPlayer() == roles.thisPlayer;
    roles.ownActionPhase = roles.onTurn && session->IsActionPhase(false);
    // This differs from ownActionPhase in both halves: it asks for the active flag instead of the
    // turn, and passes true to IsActionPhase. The card row buttons depend on this one, so being on
    // turn is not what opens them.
    roles.openActionPhase = roles.thisPlayer->active && session->IsActionPhase(true);
    roles.ownPoliticsPhase = roles.onTurn && session->IsPoliticsPhase();
    roles.cardsDelay = session->HasFlag("cardsDelay");
    roles.ownWhen = OwnWhen(session, roles.onTurn, roles.ownActionPhase);
    roles.otherWhen = Text("desc-when-other-actions", Named(player));

    switch (card->GetStatus()) {
    case MyCard::CSInCardRow:
        PrepareCardRowMenu(roles, civil);
        break;
    case MyCard::CSInHand:
        if (roles.ownCard)
            PrepareOwnHandMenu(roles, civil);
        else
            PrepareOtherHandMenu(roles, civil);
        break;
    case MyCard::CSInPlay:
        PrepareInPlayMenu(roles, civil);
        break;
    default:
        break;
    }
}

// The first matching kind wins and the later tests are not reached; a card of none of these kinds
// adds nothing to the menu.
void ActionMenu::PrepareInPlayMenu(const CivilRoles& roles, Civil* civil) {
    if (civil->IsWonder())
        PrepareWonderInPlayMenu(roles, civil);
    else if (civil->IsAnyBuilding())
        PrepareBuildingInPlayMenu(roles, civil);
    else if (civil->IsUnit())
        PrepareUnitInPlayMenu(roles, civil);
    else if (civil->IsGovernment())
        PrepareGovernmentInPlayMenu(roles, civil);
    else if (civil->IsSpecTech())
        PrepareSpecialTechInPlayMenu(roles, civil);
    else if (civil->IsLeader())
        PrepareLeaderInPlayMenu(roles, civil);
}

// The first rule that refuses taking the card outright, as its text; empty
// when the card may be taken.
static Brask::String CardRowRefusal(const ActionMenu::CivilRoles& roles, Civil* civil);

// The description is filled in every case, but buttons follow only when the phase is open and
// CardRowRefusal returns no text. A refused card gets an explanation and no button, while a full
// hand or too few actions keeps the button and adds a reason to it.
void ActionMenu::PrepareCardRowMenu(const CivilRoles& roles, Civil* civil) {
    description = Text("desc-where-cardrow", civil->GetMsgCardDesc());
    if (civil->IsAirForce())
        AppendToDescription(Text("desc-hand-tech-unit-air-forces"));
    if (civil->IsWonder()) {
        const int total = civil->GetWonderTotalCost();
        const char* totalKey = civil->GetIdentifier() == "RED_CROSS" ? "desc-wonder-total-cost-food"
                                                                      : "desc-wonder-total-cost";
        if (civil->GetAge() == 3) {
            AppendToDescription("<br /><br />");
            AppendToDescription(Text(totalKey, total));
            AppendWonderScoringRows(*this, roles.session, civil);
        } else {
            AppendToDescription(Text("desc-wonder-total-cost", total));
        }
    }
    if (!roles.openActionPhase) {
        additionalDescription = Text(civil->IsWonder() ? "desc-cardrow-generic-wonder" : "desc-cardrow-generic");
        return;
    }
    const Brask::String refusal = CardRowRefusal(roles, civil);
    if (!refusal.isEmpty()) {
        additionalDescription = refusal;
        return;
    }
    PlayerImage* own = roles.own;
    GameScene* scene = GetVURNScene();
    CardRow* row = scene ? scene->GetCardRow().get() : nullptr;
    // Without a scene or card row the slot is -1. The base cost passed on below is then 0, and the
    // button still carries -1 as its value.
    const int slot = row ? row->GetSlotIndexByCard(Brask::Ptr<CivilCard>(static_cast<CivilCard*>(card))) : -1;
    const int price = own->GetCivilTakingCost(civil, slot >= 0 ? CardRow::GetSlotCostbyIndex(slot) : 0);

    // A wonder normally skips the hand limit. Under cardsDelay it is treated like any other card:
    // it gets the ordinary button text and needs room in the hand, which fits the refusal of a
    // second wonder in hand below.
    const bool takenAsWonder = civil->IsWonder() && !roles.cardsDelay;
    Brask::Ptr<ActionButton> take = AddButton(ButtonIds::kTakeCivil, GetCivilActionCostString(own, price),
                                              Text(takenAsWonder ? "ab-take-wonder" : "ab-take-card"), false);
    take->card = civil;
    take->value = slot;
    if (!takenAsWonder && !own->CanHaveMoreCivilCards())
        take->AddDisableReason(Text("abdr-full-hand", own->GetCivilHandLimit()));
    if (!own->CanPayCivilActions(price))
        take->AddDisableReason(Text("abdr-civil-actions"));

    if (!own->CanUseUskavelFor(civil))
        return;
    // The price was worked out before the discount is set, so the same number goes to both
    // buttons. What changes is the model that the cost text and the payment test read until the
    // method returns.
    ScopedModelValue<int8_t> pricing(own->civilActionDiscount, 1);
    Brask::Ptr<ActionButton> uskavel =
        AddButton(ButtonIds::kUskavelTake, GetCivilActionCostString(own, price),
                  Text("ab-take-card-uskavel", own->leader ? own->leader->GetMsgName() : Brask::String()), false);
    uskavel->card = civil;
    uskavel->value = slot;
    if (!own->CanHaveMoreCivilCards())
        uskavel->AddDisableReason(Text("abdr-full-hand", own->GetCivilHandLimit()));
    if (!own->CanPayCivilActions(price))
        uskavel->AddDisableReason(Text("abdr-civil-actions"));
}

// The order of the tests decides which text is shown when several rules refuse the card. For a
// tech, a copy in hand is reported before a developed one.
static Brask::String CardRowRefusal(const ActionMenu::CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    // HasUnfinishedWonder stands in for a null test here, since wonderUnderConstruction is used
    // directly.
    if (civil->IsWonder() && own->HasUnfinishedWonder())
        return Text("desc-cardrow-wonder-cannot", own->wonderUnderConstruction->GetMsgName());
    if (civil->IsWonder() && roles.cardsDelay && own->HasAWonderInHand())
        return Text("scenario-desc-cardrow-wonder-cannot-second");
    if (civil->IsTech() && own->HasCivilInHand(civil))
        return Text("desc-cardrow-tech-cannot-hand", civil->GetMsgName());
    if (civil->IsTech() && own->HasDevelopedTech(civil))
        return Text("desc-cardrow-tech-cannot-play", civil->GetMsgName());
    // Wonders and techs that passed their own tests leave here with the other kinds, so the rules
    // below concern leaders only.
    if (!civil->IsLeader())
        return "";
    // This branch returns either way, so the age rule below is not consulted under the flag. A
    // player who had a leader of age 1 is refused one of age 2 here, but would pass the same-age
    // test.
    if (roles.thisPlayer->HasFlag("oneLeader"))
        return own->HadLeaderFromAnyAge() ? Text("desc-cardrow-leader-cannot-scenario", civil->GetMsgAge())
                                          : Brask::String();
    if (!own->HadLeaderFromSameAge(civil))
        return "";
    // The wording depends on whether the leader is from the expansion, passed to the text as 1 or
    // 0.
    if (roles.session->HasFlag("leadersMixRule"))
        return Text("scenario-desc-cardrow-leader-cannot", civil->IsFromExpansion() ? 1 : 0, civil->GetMsgAge());
    return Text("desc-cardrow-leader-cannot", civil->GetMsgAge());
}

} // namespace VURN

/*
 * Lets one side of a conflict add a sacrificed unit, and where allowed cards, to its strength, and
 * sends the result to the session as one event. The constructor takes both strengths once and
 * derives from them what this side must reach. OnSacrificedStateChanged then recounts the total
 * from the base class's displays and sets the confirm button, whose state decides whether a tap
 * reaches confirm. Both confirm and cancel pass the same "answered" guard, hide the dialog and
 * choose the event by war and side.
 */
#include "VURNHimejiCastleSacrificeDialog.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "VURNAvatar.h"
#include "VURNCivil.h"
#include "VURNFontKeys.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNMilitaryArmyVisSlot.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"
#include "VURNTechSlot.h"

namespace VURN {

const char* const HimejiCastleSacrificeDialog::CLASS_NAME = "HimejiCastleSacrificeDialog";

namespace {

constexpr float kHimejiCastleSacrificeDialogHeight = 1376;
constexpr float kHimejiCastleSacrificeDialogButtonGap = 190;

// The screen's width is cut to a whole number before the margin comes off; without a screen the
// result is 2048 - 220 = 1828.
float DialogWidth() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    return float(int(screen ? float(screen->virtualWidth) : 2048.0f)) - 220;
}

} // namespace

HimejiCastleSacrificeDialog::HimejiCastleSacrificeDialog(GameScene* gameScene, Player* attacker, Player* defender,
                                                         bool isAttackerSide, Military* conflictCard, int index)
    : BaseUnitSacrificingDialog(gameScene), attackerSide(isAttackerSide), card(conflictCard), handIndex(index) {
    player = isAttackerSide ? attacker : defender;
    opponent = isAttackerSide ? defender : attacker;
    // A null card counts as an aggression.
    war = card && card->GetType() == Military::MCT_WAR;
    const float width = DialogWidth();
    SetSize(width, kHimejiCastleSacrificeDialogHeight);
    SetDrawLayer(7);
    SetAnimLayer(7);
    PlaceMilitaryCard(card, -100, 80, 720);
    // Only the attacker of an aggression gets no minimize button and no closing by Esc.
    const bool closable = war || !attackerSide;
    GetMinimizeButton()->SetVisible(closable);
    SetClosedWithEsc(closable);
    const float cardRight = GetCardImage() ? GetCardImage()->GetRight() : 0;
    const float minimizeWidth = GetMinimizeButton()->GetWidth();
    // If either player is missing, both strengths stay 0.
    int attack = 0, defence = 0;
    if (attacker && defender) {
        PlayerImage* a = attacker->GetPlayerImage();
        PlayerImage* d = defender->GetPlayerImage();
        attack = war ? a->GetWarStrengthRatingAttacker(defender) : a->GetStrengthForAttackOnPlayer(d, nullptr);
        defence = war ? d->GetWarStrengthRatingDefender(attacker) : d->GetStrengthForDefenseAgainstPlayer(a, false);
    }
    buildTop(attacker, defender, attack, defence);
    myStrength = attackerSide ? attack : defence;
    total = myStrength;
    // A tie goes to the defender. With attack 10 and defence 10 the attacker needs 11 and must add
    // something, while the defender needs 10 and already has it.
    required = attackerSide ? defence + 1 : attack;

    Brask::Ptr<QOR::Area> strengthIcon(new QOR::Area("Cards/img/strength.png", QOR::Area::BgImage));
    strengthIcon->SetPivot(0.5f, 0.5f);
    strengthIcon->SetSize(137, 144);
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // Starts with the player's full strength rating; each later change replaces it with
    // remainingStrength.
    remainingLabel = new QOR::BMLabel(FontKeys::kTitle, 12, 8, 102, 90,
                                      Brask::String::Format("%d", image ? image->strengthRating : 0).c_str(), false);
    remainingLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    remainingLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    remainingLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    remainingLabel->SetTextAutoresizing(true);
    remainingLabel->SetFontSize2Scale(80);
    remainingLabel->SetColor(255, 255, 255, 255);

    const bool defenderOfAggression = !war && !attackerSide;
    confirmButton = new ButtonRound(GameText(defenderOfAggression ? "defend" : "confirm"), ButtonRound::Standard);
    confirmButton->SetPivot(0.5f, 0.5f);
    // A war has no threshold: confirming is possible with any total, even with no unit chosen.
    if (war || myStrength >= required)
        confirmButton->SetNormal();
    else
        confirmButton->SetDisabled();
    // Passing in a war and conceding an aggression both send an event; the attacker's "cancel"
    // sends none.
    const char* cancelKey = war ? "pass" : defenderOfAggression ? "concede" : "cancel";
    cancelButton = new ButtonRound(GameText(cancelKey), ButtonRound::Standard);
    cancelButton->SetPivot(0.5f, 0.5f);

    // The labels and buttons exist before this call, because OnSacrificedStateChanged and
    // SetAcceptingEvents use them unchecked. The area starts 80 right of the card and ends 50
    // short of the minimize button's width: with the card's right edge at 400 and a button 100
    // wide, a dialog of 1828 leaves 1198.
    PrepareUnitSacrificingUI(this, cardRight + 80, 150, width - (cardRight + 80) - 50 - minimizeWidth,
                             kHimejiCastleSacrificeDialogHeight - 150 - 60, defenderOfAggression, false, false);
    // No army strength enters the total, so the slot for a sacrificed army stays hidden.
    if (sacrificedArmySlot)
        sacrificedArmySlot->SetVisible(false);
    Add(strengthIcon, cardRight + 80, kHimejiCastleSacrificeDialogHeight - 400);
    strengthIcon->Add(remainingLabel);
    Add(confirmButton, width * 0.5f + kHimejiCastleSacrificeDialogButtonGap, kHimejiCastleSacrificeDialogHeight);
    Add(cancelButton, width * 0.5f - kHimejiCastleSacrificeDialogButtonGap, kHimejiCastleSacrificeDialogHeight);
    choiceComplete = war || total >= required;
}

HimejiCastleSacrificeDialog::~HimejiCastleSacrificeDialog() = default;

bool HimejiCastleSacrificeDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseUnitSacrificingDialog::Is(className);
}

bool HimejiCastleSacrificeDialog::IsHimejiDialog() const { return true; }

void HimejiCastleSacrificeDialog::buildTop(Player* attacker, Player* defender, int attack, int defence) {
    // The panel is laid out by attacker and defender, not by "me" and "other", so the side decides
    // which label follows the running total.
    StrengthPanel top = AddStrengthPanel(*this, attacker, defender, attack, defence);
    myStrengthLabel = attackerSide ? top.attackLabel : top.defenceLabel;
    otherStrengthLabel = attackerSide ? top.defenceLabel : top.attackLabel;
}

bool HimejiCastleSacrificeDialog::CanCardBeChosen(Military*) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // The card itself plays no part, only the count: with a limit of 3, a third card is accepted
    // and a fourth is not. The cast keeps the comparison signed, so a negative limit would accept
    // none.
    return image && int(chosenHand->GetCards().size()) < image->GetDefenseCardLimit();
}

void HimejiCastleSacrificeDialog::AddColonisingUnitAndCheckAndResolveArmies(Civil* unit) {
    if (sacrificedDisplay)
        if (Civil* first = sacrificedDisplay->GetFirstUnit()) {
            // The earlier unit is taken out and put back among the remaining ones before the new
            // one goes in, so the sacrificed row never holds two.
            RemoveColonisingUnitAndCheckAndResolveArmies(first);
            remainingDisplay->PutUnitToCorrectSlot(first);
        }
    BaseUnitSacrificingDialog::AddColonisingUnitAndCheckAndResolveArmies(unit);
}

void HimejiCastleSacrificeDialog::OnSacrificedStateChanged() {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // Counting restarts from the strength taken in the constructor, so repeated calls do not pile
    // up and a withdrawn unit or card drops out.
    total = myStrength;
    if (image)
        for (int type = CivilConsts::TT_INFANTRY; type <= CivilConsts::TT_AIR_FORCE; ++type) {
            bool found = false;
            for (int age = 0; age < PlayerImage::kAges && !found; ++age) {
                const TechSlot& slot = image->GetSlot(type, age);
                // A marked worker shows which unit was given up. The slot counts once however many
                // are marked, and the search ends there, in line with the limit of one unit.
                if (slot.developed && slot.civil && slot.markedWorkers >= 1) {
                    // For example, strength 10 with a unit of 3 and a castle bonus of 2 gives 15;
                    // a defence card of age 2 and one other card then raise it to 20.
                    total += slot.civil->GetStrength() + image->GetHimejiBonusStrengthForSacrificing(attackerSide);
                    found = true;
                }
            }
            if (found)
                break;
        }
    // The cards count as the rules count them when the defence is applied:
    // a defence card twice its age, any other military card 1.
    for (const Brask::Ptr<QOR::Card>& chosen : chosenHand->GetCards()) {
        // The cast is unchecked, so the chosen row may hold nothing but MilitaryCard objects.
        const Military* m = static_cast<MilitaryCard*>(chosen.get())->GetMilitary();
        if (m)
            total += m->IsBonus() ? 2 * m->GetAge() : 1;
    }
    myStrengthLabel->SetText(Brask::String::Format("%d", total), Brask::TEXT_MODE_PLAIN);
    remainingLabel->SetText(Brask::String::Format("%d", remainingStrength), Brask::TEXT_MODE_PLAIN);
    choiceComplete = war || total >= required;
    if (war || total >= required)
        confirmButton->SetNormal();
    else
        confirmButton->SetDisabled();
    // Has to come after the confirm button's state is set, because SetAcceptingEvents reads that
    // state. In the other cases the session refreshes the interface, and without a session nothing
    // is refreshed.
    if (attackerSide && !war)
        SetAcceptingEvents();
    else if (GameSession* session = GetVURNGameSession())
        session->SetUI();
}

bool HimejiCastleSacrificeDialog::drivesPlayer() const {
    GameSession* session = GetVURNGameSession();
    Player* seat = player.get();
    // True only for a human player who is also the one playing on this device, so nobody can
    // answer for an opponent or an AI.
    return session && seat && !seat->HasAI() && session->GetThisVURNPlayer() == seat;
}

void HimejiCastleSacrificeDialog::SetAcceptingEvents() {
    const bool mine = drivesPlayer();
    // The arguments are negated: false is passed when the local player may use the button. Confirm
    // also has to be in its normal state, cancel does not.
    confirmButton->AcceptTap(!(mine && confirmButton->GetState() == Button::Normal));
    cancelButton->AcceptTap(!mine);
    BaseUnitSacrificingDialog::SetAcceptingEvents();
}

void HimejiCastleSacrificeDialog::Hide(bool removeWhenDone) {
    if (GameScene* board = scene.get())
        if (QOR::BMLabel* hint = board->GetHintLabel())
            hint->SetText(Brask::String(), Brask::TEXT_MODE_PLAIN);
    BaseUnitSacrificingDialog::Hide(removeWhenDone);
}

bool HimejiCastleSacrificeDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    const bool tap = event && event->Is(Brask::TapGestureEvent_ClassName);
    if (tap && target == cancelButton.get()) {
        cancel();
        return true;
    }
    // A tap on a disabled confirm button is not handled here and goes on to the base class. This
    // is what enforces the required strength, since confirm does not check the total again.
    if (tap && target == confirmButton.get() && confirmButton->GetState() == Button::Normal) {
        confirm();
        return true;
    }
    return BaseUnitSacrificingDialog::ProcessGesture(target, event);
}

// The attacker of a war over technology sends at once when the defender
// would win and may take technologies.
bool HimejiCastleSacrificeDialog::warSendsDirectly(int bonus) const {
    if (!attackerSide)
        return true;
    Player* me = player.get();
    Player* other = opponent.get();
    if (!card || card->GetIdentifier() != "WAR_OVER_TECHNOLOGY" || !me || !other)
        return false;
    // The margin by which the defender would win, with the attacker's sacrifice counted in: 15 -
    // (10 + 3) = 2. The ratings are read anew, not taken from the constructor. A tie gives 0 and
    // is not sent directly.
    const int d = other->GetPlayerImage()->GetWarStrengthRatingDefender(me) -
                  (me->GetPlayerImage()->GetWarStrengthRatingAttacker(other) + bonus);
    return d >= 1 && GameSession::CanStealInWarOverTechnology(d, other->GetPlayerImage(), me->GetPlayerImage());
}

void HimejiCastleSacrificeDialog::cancel() {
    GameSession* session = GetVURNGameSession();
    Player* me = player.get();
    if (answered || !session || !me || !drivesPlayer())
        return;
    // Set before anything else happens, so a second tap cannot send a second event.
    answered = true;
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    Hide(true);
    // Passing is the same event with a null unit, and the bonus of 0 says that nothing was added.
    // The attacker of an aggression matches neither branch: the dialog just closes and the
    // aggression is not played.
    if (war)
        session->CustomSendEvent(new EventSacrificeUnitInWar(me, nullptr), me, warSendsDirectly(0));
    else if (!attackerSide)
        session->CustomSendEvent(new EventAggresionDefense(me, false), me, true);
}

void HimejiCastleSacrificeDialog::confirm() {
    GameSession* session = GetVURNGameSession();
    Player* me = player.get();
    Player* other = opponent.get();
    if (answered || !session || !me || !other || !drivesPlayer())
        return;
    answered = true;
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    // The unit and the card indices are taken before Hide, so nothing below has to read them from
    // a dialog that is being removed.
    Civil* unit = sacrificedDisplay ? sacrificedDisplay->GetFirstUnit() : nullptr;
    const std::vector<int> cards = GetChosenCardsHandIndices();
    Hide(true);
    if (war) {
        // This number only helps decide whether to send directly; the event carries just the unit.
        // The fixed true stands for the attacker's side, which fits because warSendsDirectly
        // returns for a defender before it uses the bonus. With no unit the event equals a pass.
        const int bonus = unit ? unit->GetStrength() + me->GetPlayerImage()->GetHimejiBonusStrengthForSacrificing(true)
                               : 0;
        session->CustomSendEvent(new EventSacrificeUnitInWar(me, unit), me, warSendsDirectly(bonus));
        return;
    }
    if (!attackerSide) {
        // The unit may be null when cards alone reach the required strength, or when the defence
        // already held.
        auto* event = new EventAggresionDefenseWithSacrifice(me, true, unit);
        for (int index : cards)
            event->defenceCardIndexes.push_back(index);
        session->CustomSendEvent(event, me, true);
        return;
    }
    PlayerImage* target = other->GetPlayerImage();
    // Sent directly if the target could survive even with this unit given up.
    bool directly = target->CanSurviveAggressionByPlayer(me->GetPlayerImage(), unit, true);
    // Otherwise one more case sends directly: this card against a target without a free worker,
    // unless the session resolves events before the player's turn.
    if (!directly && !session->AreEventsResolvedBeforePlayerTurn())
        directly = card && card->GetIdentifier() == "ENSLAVE_1" && !target->HasFreeWorker();
    session->CustomSendEvent(new EventPlayAggressionWithSacrifice(me, other, card, unit, handIndex), me, directly);
}

} // namespace VURN

/*
 * Lets the winner of a war spend the science points won on the loser's special technologies and
 * sends the choice as one event. The constructor finds the winner and the points, then builds a
 * row for each technology on offer. AddRow fills techCards, rowButtons and taken together, so one
 * row number is valid in all three. A tap on a row button goes through ProcessGesture to
 * StealOrReturnTech, which flips the row and moves its cost out of or back into sciencePoints. The
 * ok button leads to SendChoice, which turns the taken rows into flags by technology type.
 */
#include "VURNWarOverTechnologyDialog.h"

#include "BraskGestureEvent.h"
#include "VURNAvatar.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNLootAnimation.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNSounds.h"
#include "VURNUnresolvedAction.h"

#include <cstdlib>

namespace VURN {

const char* const WarOverTechnologyDialog::CLASS_NAME = "WarOverTechnologyDialog";

namespace {

constexpr const char* kScienceIcon = "Cards/img/science.png";
constexpr float kWarOverTechnologyDialogFirstRow = 232.5f;
// Rows are placed by the centres of their cards: cards 185 high at a distance of 205 leave a gap
// of 20 between them.
constexpr float kRowHeight = 205;
constexpr float kCardHeight = 185;
constexpr float kMoveSeconds = 0.5f;

// The arrow points the way the card moves on the next tap.
const char* arrowText(bool towardsLeft) { return towardsLeft ? "<--" : "-->"; }

int costOf(const CivilCard* card) {
    const Civil* civil = card ? card->GetCivil() : nullptr;
    return civil ? civil->GetTechnologyCost() : 0;
}

} // namespace

WarOverTechnologyDialog::WarOverTechnologyDialog(UnresolvedAction* war) : BaseWarDialog(war, "") {
    minimizeButton->SetVisible(true);
    SetClosedWithEsc(true);
    // Without a war or one of its players the dialog gets no rows and no winner, and SendChoice
    // then returns without sending.
    if (!war || !attacker || !defender)
        return;
    // The gain is counted from the attacker's side: 12 means the attacker won 12 points, -12 that
    // the defender did. A gain of 0 falls to the defender, with no points to spend.
    const int gain = PlayerImage::CalculateWarGainsOrLosses(war);
    sciencePoints = std::abs(gain);
    attackerWon = gain >= 1;
    winner = attackerWon ? attacker : defender;
    Player* loser = attackerWon ? defender.get() : attacker.get();
    winnerX = (attackerWon ? attackerAvatar : defenderAvatar)->GetX();
    loserX = (attackerWon ? defenderAvatar : attackerAvatar)->GetX();

    PlayerImage* attackerImage = attacker->GetPlayerImage();
    PlayerImage* defenderImage = defender->GetPlayerImage();
    lootAnimation = new LootAnimation(kScienceIcon, attackerImage->sciencePoints, defenderImage->sciencePoints, gain,
                                      contentRight - contentLeft, -1);
    lootAnimation->SetValueTaken(sciencePoints);
    Add(Brask::Ptr<QOR::Component>(lootAnimation.get()), contentLeft, contentTop);

    PlayerImage* winnerImage = winner->GetPlayerImage();
    PlayerImage* loserImage = loser->GetPlayerImage();
    float y = contentTop + kWarOverTechnologyDialogFirstRow;
    // The same index means the same technology type for both players, so the winner's list must be
    // at least as long as the loser's.
    for (size_t k = 0; k < loserImage->specialTechs.size(); ++k) {
        Civil* offered = loserImage->specialTechs[k];
        if (!offered || winnerImage->HasThisTechInPlayOrHand(offered))
            continue;
        AddRow(offered, winnerImage->specialTechs[k], y);
        y += kRowHeight;
    }
    UpdateButtons();
    // After the loop y stands one row beyond the last: three rows end at contentTop + 847.5. A
    // dialog too short for that grows to it, and the ok button moves to 20 above the new lower
    // edge.
    if (y > GetHeight()) {
        SetSize(GetWidth(), y);
        okButton->SetPosition(okButton->GetX(), y - 20);
    }
}

WarOverTechnologyDialog::~WarOverTechnologyDialog() = default;

bool WarOverTechnologyDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseWarDialog::Is(className);
}

Brask::Ptr<CivilCard> WarOverTechnologyDialog::MakeTechCard(Civil* tech, float x, float y) {
    Brask::Ptr<CivilCard> card(new CivilCard(Brask::Ptr<Civil>(tech)));
    card->SetSmall();
    card->SetFacing(QOR::Card::FACE_UP);
    // Measured after SetSmall, so that the small card is what gets scaled to a height of 185; a
    // card without height keeps scale 1 instead of dividing by zero.
    const float scale = card->GetHeight() > 0 ? kCardHeight / card->GetHeight() : 1.0f;
    card->SetScaleXY(scale, scale);
    card->SetPivot(0.5f, 0.5f);
    card->SetPosition(x, y);
    return card;
}

void WarOverTechnologyDialog::AddRow(Civil* loserTech, Civil* winnerTech, float y) {
    Brask::Ptr<CivilCard> own = winnerTech ? MakeTechCard(winnerTech, winnerX, y) : Brask::Ptr<CivilCard>();
    // An older own technology lies under the taken card; a newer one covers it.
    const bool ownBelow = own && winnerTech->GetAge() < loserTech->GetAge();
    if (ownBelow)
        Add(Brask::Ptr<QOR::Component>(own.get()));
    Brask::Ptr<ButtonRound> button(new ButtonRound(arrowText(attackerWon), ButtonRound::Standard));
    button->SetPivot(0.5f, 0.5f);
    Add(Brask::Ptr<QOR::Component>(button.get()), (winnerX + loserX) / 2, y);
    rowButtons.push_back(button);
    Brask::Ptr<CivilCard> offered = MakeTechCard(loserTech, loserX, y);
    Add(Brask::Ptr<QOR::Component>(offered.get()));
    techCards.push_back(offered);
    // Components added later cover earlier ones, hence the two places where the own card is added.
    // One of equal age counts as not older and is added here, on top.
    if (own && !ownBelow)
        Add(Brask::Ptr<QOR::Component>(own.get()));
    taken.push_back(false);
}

void WarOverTechnologyDialog::UpdateButtons() {
    for (size_t row = 0; row < rowButtons.size(); ++row) {
        if (taken[row] || costOf(techCards[row].get()) <= sciencePoints)
            rowButtons[row]->SetNormal();
        else
            rowButtons[row]->SetDisabled();
    }
}

// The cost is not checked against the points here: ProcessGesture lets only rows with a normal
// button through, which keeps sciencePoints from going below 0. Taking a card of cost 7 from 12
// points leaves 5, and returning it gives 12 again. A row out of range is ignored.
void WarOverTechnologyDialog::StealOrReturnTech(int row) {
    if (row < 0 || (size_t)row >= techCards.size())
        return;
    const size_t r = (size_t)row;
    taken[r] = !taken[r];
    const bool nowTaken = taken[r];
    CivilCard* card = techCards[r].get();
    card->BeginAnimation();
    card->SetPosition(nowTaken ? winnerX : loserX, card->GetY());
    card->CommitAnimation(kMoveSeconds, Brask::ANIM_EASE_QUAD_INOUT);
    sciencePoints += nowTaken ? -costOf(card) : costOf(card);
    lootAnimation->SetValueTaken(sciencePoints);
    // When the attacker won, a card not taken shows "<--" and a taken one "-->"; when the defender
    // won, it is the other way round.
    rowButtons[r]->SetText(arrowText(attackerWon != nowTaken));
    UpdateButtons();
}

void WarOverTechnologyDialog::SetAcceptingEvents() {
    for (const Brask::Ptr<ButtonRound>& button : rowButtons)
        button->AcceptTap(button->GetState() == Button::Disabled);
    BasicInfoDialog::SetAcceptingEvents();
}

bool WarOverTechnologyDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    // Taps on the ok and row buttons are the choice's own; every other
    // gesture goes to the dialog's handling, where a tutorial waiting for a
    // tap takes it (once: asking here too would spend two of its steps).
    if (target && IsTapGesture(event)) {
        if (target == okButton.get()) {
            if (Sounds* sounds = Sounds::GetInstance())
                sounds->Click();
            SendChoice();
            return true;
        }
        for (size_t row = 0; row < rowButtons.size(); ++row) {
            // A tap on a disabled row button is not used up here; the loop runs out and the
            // dialog's general handling gets it.
            if (target != rowButtons[row].get() || rowButtons[row]->GetState() != Button::Normal)
                continue;
            if (Sounds* sounds = Sounds::GetInstance())
                sounds->Click();
            StealOrReturnTech((int)row);
            // The points left have changed, so other rows may have been enabled or disabled; what
            // the buttons accept is set again from their new states.
            SetAcceptingEvents();
            return true;
        }
    }
    return Dialog::ProcessGesture(target, event);
}

void WarOverTechnologyDialog::SendChoice() {
    GameSession* session = GetVURNGameSession();
    Player* seat = winner.get();
    // Only a seat played by a person on this device answers from here.
    if (sent || !session || !seat || !seat->local || seat->HasAI())
        return;
    // Set before sending, so a second tap on ok cannot send the choice twice.
    sent = true;
    Brask::Ptr<EventStealBlueTechs> event(new EventStealBlueTechs(seat));
    for (size_t row = 0; row < techCards.size(); ++row) {
        const Civil* civil = techCards[row]->GetCivil();
        // The event's flags go by technology type, not by row: technologies that were not offered
        // have no row, so row 0 may well be type 2. The -1 of a card without a technology fails
        // the range check below.
        const int type = civil ? (int)civil->GetSpecTechType() : -1;
        if (taken[row] && type >= 0 && type < (int)event->takeSpecialTech.size())
            event->takeSpecialTech[(size_t)type] = true;
    }
    // The last argument is true when the chooser is not the player whose turn it is, as can happen
    // when the defender wins.
    session->CustomSendEvent(event.get(), seat, seat != session->GetTurnPlayer());
    // Reached only after sending; when SendChoice returns early, the dialog stays open.
    Hide(true);
}

} // namespace VURN

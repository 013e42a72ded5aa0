/*
 * Lets the target of an aggression choose cards for his defence and answer once, by defending or
 * conceding. The constructor has build() lay out the panel, the slots, the chosen row and the own
 * hand, then brings the buttons into their first state. OnChosenCardAdded and OnChosenCardRemoved
 * keep defenceStrength as a running sum, and UpdateUI derives the defend button's state from it
 * and then renews which controls take taps. A tap on a button passes the tutorial and the strength
 * check before answer() sends the event with the chosen hand indices and hides the dialog.
 */
#include "VURNPlayDefenseCardsDialog.h"

#include "BraskGestureEvent.h"
#include "QORCard.h"
#include "VURNAvatar.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <cmath>

namespace VURN {

const char* const PlayDefenseCardsDialog::CLASS_NAME = "PlayDefenseCardsDialog";

namespace {

constexpr float kPlayDefenseCardsDialogWidth = 1600;
constexpr float kPlayDefenseCardsDialogHeight = 880;
constexpr int kLayer = 7;
// Width over height, about 0.871: multiply a height by it to get the width, divide a width by it
// to get the height.
constexpr float kCardAspect = 650.0f / 746.0f;
constexpr uint8_t kPulsing = 4;

Brask::Ptr<QOR::Area> Picture(const char* name, QOR::Area::BgType type = QOR::Area::BgImage) {
    return Brask::Ptr<QOR::Area>(new QOR::Area(name, type));
}

// Whatever its own height, the avatar is scaled to be 250 high. A height of 0 skips the scaling,
// which would divide by it.
Brask::Ptr<Avatar> PanelAvatar(Player* player) {
    Brask::Ptr<Avatar> avatar(new Avatar());
    const float h = avatar->GetHeight();
    if (h > 0)
        avatar->SetScaleXY(250 / h, 250 / h);
    avatar->SetFromPlayer(player, false);
    avatar->SetVisibleStrength(false);
    avatar->SetVisibleColonizationBonus(false);
    avatar->SetPivot(0.5f, 0.5f);
    return avatar;
}

// A strength on the top panel. The box is 120 high, centred where a box of
// 100 from y 40 would be: the score font's line at size 90 is 105 high.
Brask::Ptr<QOR::BMLabel> PanelLabel(float x, int value, bool right) {
    // From y 30 with a height of 120, the box has its middle at 90, half of the 180 high panel.
    Brask::Ptr<QOR::BMLabel> label(
        new QOR::BMLabel(FontKeys::kScore, x, 30, 200, 120, Brask::String::Format("%d", value).c_str(), false));
    label->SetHAlign(right ? Brask::TextStyle::H_RIGHT : Brask::TextStyle::H_LEFT);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetColor(255, 255, 255, 255);
    label->SetFontSize2Scale(90);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    return label;
}

// The gap that lays the chosen cards on the slots, within -0.5 .. 0.2.
float ChosenGap(float rowWidth, float cardWidth, int slots) {
    // The gap is a share of the card's width, found by spreading what the cards leave free over
    // the spaces between them. A row of 4.8 card widths with 4 slots gives 0.8 / 3 = 0.27, which
    // is then cut to 0.2.
    const float g = (rowWidth - cardWidth * float(slots)) / (cardWidth * float(slots - 1));
    // With one slot the divisor is 0: a row wider than the card gives infinity, which ends as 0.2,
    // and a row exactly as wide gives NaN. NaN needs its own test, since it fails every comparison
    // and std::min would hand it on.
    if (std::isnan(g) || g <= -0.5f)
        return -0.5f;
    return std::min(g, 0.2f);
}

} // namespace

// Returns the panel with its avatars and labels, so that the caller can keep them and change the
// numbers later. The panel itself has already been added to the dialog.
StrengthPanel AddStrengthPanel(Dialog& dialog, Player* attacker, Player* defender, int attack, int defence) {
    StrengthPanel out;
    out.panel = Picture("GameScene/dialogs/agression/top_panel.png");
    QOR::Area& top = *out.panel;
    top.SetSize(600, 180);
    top.SetPivot(0.5f, 0.5f);
    dialog.Add(out.panel);
    top.CenterX();
    out.attackerAvatar = PanelAvatar(attacker);
    top.Add(out.attackerAvatar, -16, 0);
    out.attackerAvatar->CenterY();
    out.defenderAvatar = PanelAvatar(defender);
    top.Add(out.defenderAvatar, top.GetWidth() - 16, 0);
    out.defenderAvatar->CenterY();
    // On the 600 wide panel the attack box spans 30 to 230 and ends right-aligned, the defence box
    // spans 370 to 570 and starts left-aligned. The 100 wide icon between them takes 250 to 350,
    // which leaves 20 on either side.
    out.attackLabel = PanelLabel(top.GetWidth() * 0.5f - 270, attack, true);
    top.Add(out.attackLabel);
    out.defenceLabel = PanelLabel(top.GetWidth() * 0.5f + 70, defence, false);
    top.Add(out.defenceLabel);
    Brask::Ptr<QOR::Area> icon = Picture("GameScene/dialogs/agression/aggr_icon.png");
    icon->SetSize(100, 100);
    top.Add(icon);
    icon->CenterX();
    icon->CenterY();
    return out;
}

// A defence card of age 3 gives 6, one of age 0 gives 0, and no card gives 0. Adding and removing
// both use this value, so taking a card back restores the former sum.
int PlayDefenseCardsDialog::CardValue(const Military* card) {
    if (!card)
        return 0;
    return card->IsBonus() ? 2 * card->GetAge() : 1;
}

// Without an aggression nothing is built: the buttons and the defender stay null, and the later
// methods test for that. UpdateUI has to follow build(), because the defence may reach the attack
// before any card is chosen.
PlayDefenseCardsDialog::PlayDefenseCardsDialog(UnresolvedAction* aggression, GameScene* gameScene)
    : DialogWithMilitaryHand(gameScene), defender(aggression ? aggression->GetTargetPlayer() : nullptr) {
    SetSize(kPlayDefenseCardsDialogWidth, kPlayDefenseCardsDialogHeight);
    SetDrawLayer(kLayer);
    SetAnimLayer(kLayer);
    if (aggression)
        build(aggression);
    UpdateUI();
    if (GameSession* session = GetVURNGameSession())
        session->TutorialSignal("defense-shown");
}

PlayDefenseCardsDialog::~PlayDefenseCardsDialog() = default;

// Compares addresses, not characters: callers pass the class's own CLASS_NAME constant.
bool PlayDefenseCardsDialog::Is(const char* className) const {
    return className == CLASS_NAME || DialogWithMilitaryHand::Is(className);
}

// The strengths must be known before the top panel is made, as its labels take their first numbers
// from them. The base strength without cards comes from the target's image; lacking that image or
// an attacker, it stays 0.
void PlayDefenseCardsDialog::build(UnresolvedAction* aggression) {
    Player* attacker = aggression->GetInitiatior();
    Player* target = defender.get();
    PlayerImage* targetImage = target ? target->GetPlayerImage() : nullptr;
    PlaceMilitaryCard(aggression->GetMilitary(), -100, 80, 720);
    SetClosedWithEsc(true);
    attackStrength = aggression->GetFirstNumber();
    if (targetImage && attacker)
        defenceStrength = targetImage->GetStrengthForDefenseAgainstPlayer(attacker->GetPlayerImage(), false);

    // The strengths face each other on the top panel, over the dialog's top edge.
    StrengthPanel top = AddStrengthPanel(*this, attacker, target, attackStrength, defenceStrength);
    attackerAvatar = top.attackerAvatar;
    defenderAvatar = top.defenderAvatar;
    attackLabel = top.attackLabel;
    defenceLabel = top.defenceLabel;

    // The dark panel with the slots, beneath the chosen row.
    const float cardRight = GetCardImage() ? GetCardImage()->GetRight() : 0;
    Brask::Ptr<QOR::Area> panel = Picture("GameScene/dialogs/agression/dark_panel.png", QOR::Area::Bg9Patch);
    const float panelX = cardRight + 150;
    panel->SetPosition(panelX, 150);
    panel->SetSize(kPlayDefenseCardsDialogWidth - 150 - panelX, kPlayDefenseCardsDialogHeight * 0.25f);
    AddBefore(panel, chosenHand);
    // The panel is 880 * 0.25 = 220 high, so a card is 160 high and about 139 wide.
    const float cardH = panel->GetHeight() - 60;
    const float cardW = cardH * kCardAspect;
    // A negative limit counts as 0, and so does a missing image; the row then has no slots.
    const int slots = targetImage ? std::max(0, targetImage->GetDefenseCardLimit()) : 0;
    slotHand = new QOR::PlayerHand(QOR::PlayerHand::ROW, QOR::PlayerHand::ALIGN_LEFT);
    // Each slot gets 1.2 card widths, about 167, until the row would come within 160 of the
    // panel's width. From there on more slots share the same room and move closer together.
    const float rowW = std::min(panel->GetWidth() - 160, cardW * 1.2f * float(slots));
    slotHand->SetSize(rowW, cardH);
    slotHand->SetPosition(panelX + 50 + (panel->GetWidth() - rowW) * 0.5f, panel->GetY() + 30);
    slotHand->SetGaps(-0.5f, 0.2f);
    // Inserted after the panel and likewise before chosenHand, which gives the order panel, slots,
    // chosen cards.
    AddBefore(slotHand, chosenHand);
    Brask::Ptr<QOR::Area> shield = Picture("GameScene/dialogs/agression/shield.png");
    shield->SetPivot(0.5f, 0.5f);
    shield->SetSize(237, 256);
    panel->Add(shield, 0, panel->GetHeight() * 0.5f);
    for (int i = 0; i < slots; ++i) {
        Brask::Ptr<QOR::CompositeCard> slot(new QOR::CompositeCard());
        slot->SetFrontTexture("GameScene/dialogs/agression/card_slot.png");
        slot->GetFrontArea()->SetBgType(QOR::Area::Bg9Patch);
        slot->SetFacing(QOR::Card::FACE_UP);
        // Dividing by the aspect gives cardH again, so a slot fills the height of its row.
        slot->SetSize(cardW, cardW / kCardAspect);
        slotHand->AddCard(Brask::Ptr<QOR::Card>(slot.get()), 0);
    }
    slotHand->ArrangeCards(0);

    // The chosen row takes the position, size and alignment of the slot row, and its gap is worked
    // out for the full number of slots. This is what makes the first chosen card land on the first
    // slot; change one row only together with the other.
    chosenHand->SetPosition(slotHand->GetX(), slotHand->GetY());
    chosenHand->SetSize(rowW, cardH);
    chosenHand->SetGaps(-0.5f, ChosenGap(rowW, cardW, slots));
    chosenHand->SetAlignType(QOR::PlayerHand::ALIGN_LEFT);
    chosenHand->SetTouchExtension(30, 30, 30, 30);
    myHand->SetPosition(panelX, panel->GetBottom() + 30);
    // The position must be set first, as the height is measured from it: the row starts at 150 +
    // 220 + 30 = 400 and is 880 - 140 - 400 = 340 high. The 140 below it leave room for the
    // buttons centred on the bottom edge.
    myHand->SetSize(panel->GetWidth(), kPlayDefenseCardsDialogHeight - 140 - myHand->GetY());
    myHand->SetGaps(-0.5f, 0.2f);

    Brask::Ptr<QOR::Area> arrow = Picture("GameScene/dialogs/agression/arrow.png");
    arrow->SetPivot(0.5f, 0.5f);
    arrow->SetSize(63, 147);
    Add(arrow, panel->GetRight() + 50, panel->GetBottom() + 30);
    defendButton = new ButtonRound(GameText("defend"), 400, ButtonRound::Standard);
    defendButton->SetPivot(0.5f, 0.5f);
    Add(defendButton, kPlayDefenseCardsDialogWidth * 2 / 3, kPlayDefenseCardsDialogHeight);
    concedeButton = new ButtonRound(GameText("concede"), 400, ButtonRound::Standard);
    concedeButton->SetPivot(0.5f, 0.5f);
    Add(concedeButton, kPlayDefenseCardsDialogWidth / 3, kPlayDefenseCardsDialogHeight);
    // The own row goes on top of everything.
    Brask::Ptr<QOR::PlayerHand> mine = myHand;
    // The local pointer holds the row while it has no parent.
    mine->RemoveFromParent();
    Add(mine);
    // The copies take the small form, the slots' shape, so chosen cards cover them.
    CopyPlayersMilitaryHand(target, false);
}

void PlayDefenseCardsDialog::Show() {
    ShowDarkening(6, 0.5f, 0.5f);
    DialogWithMilitaryHand::Show();
}

void PlayDefenseCardsDialog::Hide(bool removeWhenDone) {
    HideDarkening(0.5f);
    DialogWithMilitaryHand::Hide(removeWhenDone);
}

// Call this after every change of a strength; nothing else recomputes choiceComplete.
void PlayDefenseCardsDialog::UpdateUI() {
    choiceComplete = defenceStrength >= attackStrength;
    if (defendButton) {
        if (choiceComplete)
            defendButton->SetNormal();
        else
            defendButton->SetDisabled();
        if (defendButton->GetState() == Button::Normal)
            defendButton->SetVisualState(kPulsing, false);
    }
    if (defenceLabel)
        defenceLabel->SetText(Brask::String::Format("%d", defenceStrength), Brask::TEXT_MODE_PLAIN);
    if (GameSession* session = GetVURNGameSession())
        session->SetUI();
    // Comes last because it reads the state the defend button was given above.
    SetAcceptingEvents();
}

void PlayDefenseCardsDialog::SetAcceptingEvents() {
    SetCardDraggingEnabled();
    const bool mine = drivesDefender();
    // AcceptTap takes a flag to stop accepting, hence the negation. Conceding is open to the
    // player who drives the seat at any strength.
    if (concedeButton)
        concedeButton->AcceptTap(!mine);
    if (defendButton) {
        // Defending needs both the right seat and a button that is not disabled.
        const bool usable = mine && defendButton->GetState() == Button::Normal;
        defendButton->AcceptTap(!usable);
        // The pulse follows the button's state alone, so a device that does not drive the seat can
        // show it too while its taps stay off.
        if (defendButton->GetState() != Button::Normal)
            defendButton->ClearVisualState();
        else
            defendButton->SetVisualState(kPulsing, false);
    }
    DialogWithMilitaryHand::SetAcceptingEvents();
}

QOR::Component* PlayDefenseCardsDialog::GetSlot(int index) const {
    if (!slotHand || index < 0 || index >= int(slotHand->GetCards().size()))
        return nullptr;
    return slotHand->GetCards()[size_t(index)].get();
}

// With an attack of 9 and a defence of 6, a defence card of age 2 adds 4; 10 reaches 9 and the
// defend button becomes usable. Removing the card leads back to 6 and disables it.
void PlayDefenseCardsDialog::OnChosenCardAdded(Military* card, int) {
    defenceStrength += CardValue(card);
    UpdateUI();
}

void PlayDefenseCardsDialog::OnChosenCardRemoved(Military* card, int) {
    defenceStrength -= CardValue(card);
    UpdateUI();
}

// Asked before the card is added: with a limit of 3, two chosen cards still admit another and
// three do not. Without a defender or his image no card can be chosen.
bool PlayDefenseCardsDialog::CanCardBeChosen(Military*) {
    PlayerImage* image = defender ? defender->GetPlayerImage() : nullptr;
    return image && int(chosenHand->GetCards().size()) < image->GetDefenseCardLimit();
}

// Only the seat this device drives answers: never a spectator, never a
// computer seat, and never for another seat than the one stored.
bool PlayDefenseCardsDialog::drivesDefender() const {
    GameSession* session = GetVURNGameSession();
    Player* seat = defender.get();
    return session && seat && !seat->HasAI() && session->GetThisVURNPlayer() == seat;
}

// The tutorial has the first say, then taps on the two buttons; everything else, card drags
// included, is left to the base class.
bool PlayDefenseCardsDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (TutorialTakesGesture(event))
        return true;
    const bool defend = target && target == defendButton.get();
    const bool concede = target && target == concedeButton.get();
    if (!IsTapGesture(event) || (!defend && !concede))
        return DialogWithMilitaryHand::ProcessGesture(target, event);
    GameSession* session = GetVURNGameSession();
    // Any result other than 0 swallows the tap, before the click sounds and before anything is
    // sent.
    if (session && session->TutorialCheckAction(defend ? "defense-confirm" : "defense-concede", target) != 0)
        return true;
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    // Checks the numbers themselves, independent of the button's state. The tap is used up without
    // an answer, and the dialog stays open.
    if (defend && defenceStrength < attackStrength)
        return true;
    answer(defend);
    return true;
}

void PlayDefenseCardsDialog::answer(bool defend) {
    GameSession* session = GetVURNGameSession();
    Player* seat = defender.get();
    if (answered || !session || !drivesDefender())
        return;
    // Set before sending, so that a second call arriving while the event is being handled returns
    // at the test above.
    answered = true;
    Brask::Ptr<EventAggresionDefense> event(new EventAggresionDefense(seat, defend));
    // Conceding sends no indices, even if cards lie in the chosen row. The indices are read before
    // Hide, while that row is still in place.
    if (defend)
        for (int index : GetChosenCardsHandIndices())
            event->defenceCardIndexes.push_back(index);
    session->CustomSendEvent(event.get(), seat, true);
    Hide(true);
}

} // namespace VURN

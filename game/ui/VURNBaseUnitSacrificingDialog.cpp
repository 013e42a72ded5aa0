/*
 * Builds and runs the screen on which a player splits his units, and on request his military
 * cards, into given and kept ones. PrepareUnitSacrificingUI creates the displays and has to run
 * first; it ends by clearing the marks in PlayerImage or by showing them again. From then on
 * moving a unit changes its picture and its mark, and RecountArmiesAndUpdateStrength reads the
 * marks back to redraw the armies, refresh remainingStrength and call OnSacrificedStateChanged.
 * The marks are the state shared with the rules, so a new way of moving units must keep both sides
 * in step.
 */
#include "VURNBaseUnitSacrificingDialog.h"

#include "BraskGestureEvent.h"
#include "QORMultiArea.h"
#include "VURNBaseAggressionOrWarDialog.h"
#include "VURNCivil.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitaryArmyVisSlot.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNTechSlot.h"
#include "VURNUnitSlot.h"
#include "s3eDebug.h"

namespace VURN {

const char* const BaseUnitSacrificingDialog::CLASS_NAME = "BaseUnitSacrificingDialog";

namespace {

constexpr const char* kButton = "settings/button_full.png";
constexpr const char* kButtonSelected = "settings/button_full_highlight.png";
constexpr const char* kButtonDisabled = "settings/button_full_disabled.png";
constexpr int kDragLayer = 7;

// True when the tutorial answers with anything but zero; without a session nothing is refused. The
// call also tells the tutorial what happened, so endUnitDrag makes it once just for that and
// ignores the answer.
bool Refused(const char* action, QOR::Component* component) {
    GameSession* session = GetVURNGameSession();
    return session && session->TutorialCheckAction(action, component) != 0;
}

PlayerImage* ImageOf(Player* player) { return player ? player->GetPlayerImage() : nullptr; }

// Every unit slot of the display, rows in order.
std::vector<UnitSlot*> SlotsOf(PlayerMilitaryVis& display) {
    // A snapshot of raw pointers: the display keeps the slots, and callers can move units while
    // they walk the list. Empty slots are included, so callers test HasUnits.
    std::vector<UnitSlot*> out;
    for (const auto& [row, slots] : display.GetUnitSlots())
        for (const auto& [column, slot] : slots)
            if (slot)
                out.push_back(slot.get());
    return out;
}

} // namespace

// ---- the colonisation leader's buttons ---------------------------------------------

BaseUnitSacrificingDialog::KordaneButton::KordaneButton(int number, bool isEnabled)
    : QOR::Area(isEnabled ? kButton : kButtonDisabled, QOR::Area::BgImage), enabled(isEnabled) {
    SetSize(306, 80);
    // The label reads as price, arrow, gain: number 2 gives the cost of bonus 2 with the resource
    // picture, the arrow, then +2 with the colonisation picture.
    Brask::String text = Brask::String::Format("%d", PlayerImage::GetKordaneColonisationBonusCost(number));
    text.Append("<img src='GameScene/resources.png' h='f' pr='20'/>");
    text.Append("<img src='GameScene/arrow_short.png' h='f'/> +");
    text.Append(Brask::String::Format("%d", number));
    text.Append("<img src='Cards/img/colonization_bonus.png' h='f'/>");
    label = new QOR::BMLabel("fonts/myriadNums.fnt", 0, 0, 306, 80, "", true);
    // Rich mode is needed for the img tags to become pictures.
    label->SetText(text, Brask::TEXT_MODE_RICH);
    label->SetFontSize2Scale(40);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    if (!enabled)
        label->SetAlpha(64);
    Add(label);
}

void BaseUnitSacrificingDialog::KordaneButton::SetSelected(bool value) {
    // A disabled button ignores both values, so it keeps its disabled texture and can never count
    // as selected. DeselectAllKordaneButtons relies on this and calls every button without asking.
    if (!enabled)
        return;
    selected = value;
    SetTexture(value ? kButtonSelected : kButton);
}

// ---- the dialog ---------------------------------------------------------------------

BaseUnitSacrificingDialog::BaseUnitSacrificingDialog(GameScene* gameScene) : DialogWithMilitaryHand(gameScene) {}

BaseUnitSacrificingDialog::~BaseUnitSacrificingDialog() = default;

bool BaseUnitSacrificingDialog::Is(const char* className) const {
    // Compares addresses, not letters: pass the CLASS_NAME constant itself, as an equal text
    // stored elsewhere need not match.
    return className == CLASS_NAME || DialogWithMilitaryHand::Is(className);
}

void BaseUnitSacrificingDialog::OnSacrificedStateChanged() {}
// An override that returns true switches PrepareUnitSacrificingUI to the castle picture and
// layout, and makes it start without marks whatever the colonisation rules are.
bool BaseUnitSacrificingDialog::IsHimejiDialog() const { return false; }

// A dialog closed without an answer would leave its marks in the rules
// image: the next sacrifice under the tabletop rules shows marks again and
// would offer units and cards the player never chose there as given.
void BaseUnitSacrificingDialog::Hide(bool removeWhenDone) {
    // A dialog that is hidden but not removed keeps its marks, so its displays and the rules image
    // still agree when it is shown again.
    if (removeWhenDone && !keepMarksOnClose)
        if (PlayerImage* image = ImageOf(player.get()))
            image->ResetUnitsMarkedToSacrificeAndUsedCards();
    DialogWithMilitaryHand::Hide(removeWhenDone);
}

void BaseUnitSacrificingDialog::changeMark(Civil* unit, int by) {
    PlayerImage* image = ImageOf(player.get());
    // A unit without a slot in the rules image changes nothing. Callers pass 1 or -1 and must have
    // moved a real unit, since no lower bound is checked here.
    TechSlot* slot = image && unit ? image->GetCorrespondingSlot(unit) : nullptr;
    if (slot)
        slot->markedWorkers = int8_t(slot->markedWorkers + by);
}

void BaseUnitSacrificingDialog::AddColonisingUnitAndCheckAndResolveArmies(Civil* unit) {
    if (!unit || !sacrificedDisplay)
        return;
    // The unit must already be out of the remaining display, as it is not taken from there. The
    // mark is set before the recount, which reads the marks; the other way round the new unit
    // would still count as remaining.
    sacrificedDisplay->PutUnitToCorrectSlot(unit);
    changeMark(unit, 1);
    RecountArmiesAndUpdateStrength();
}

Brask::Ptr<QOR::Component> BaseUnitSacrificingDialog::RemoveColonisingUnitAndCheckAndResolveArmies(Civil* unit) {
    // When no unit of this card lies in the sacrificed display, the method leaves before touching
    // anything, so a mark is never lowered without a unit to match it.
    UnitSlot* slot = sacrificedDisplay && unit ? sacrificedDisplay->GetSlotByCivil(unit) : nullptr;
    if (!slot || !slot->HasUnits())
        return nullptr;
    Brask::Ptr<QOR::Component> visual(slot->TakeUnit().get());
    changeMark(unit, -1);
    RecountArmiesAndUpdateStrength();
    return visual;
}

void BaseUnitSacrificingDialog::recountArmies() {
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<Player> local = session ? session->GetThisPlayerWithSpectate() : nullptr;
    const PlayerImage* localImage = ImageOf(local.get());
    PlayerImage* image = ImageOf(player.get());
    // The tactic tested is that of the seat this device plays or watches, while the armies below
    // are those of the dialog's player. On an early return both army pictures stay as they were.
    if (!image || !localImage || !localImage->tactic)
        return;
    // The two lists split the same units by their marks: with five units of which two are marked,
    // the upper slot is formed from two and the lower one from three.
    if (sacrificedArmySlot)
        sacrificedArmySlot->UpdateByArmies(image->GetListOfArmiesFromTactic(UCM_MARKED));
    if (remainingDisplay)
        if (Brask::Ptr<MilitaryArmyVisSlot> armies = remainingDisplay->GetMilitaryArmyVisSlot())
            armies->UpdateByArmies(image->GetListOfArmiesFromTactic(UCM_UNMARKED));
}

void BaseUnitSacrificingDialog::RecountArmiesAndUpdateStrength() {
    // Armies first, strength second: UpdateRemainingStrength ends in OnSacrificedStateChanged, so
    // an override finds both already up to date.
    recountArmies();
    UpdateRemainingStrength();
}

void BaseUnitSacrificingDialog::UpdateRemainingStrength() {
    PlayerImage* image = ImageOf(player.get());
    if (!image)
        return;
    // Counting only unmarked units gives the strength the player would keep after the sacrifice,
    // without taking anything from him yet.
    remainingStrength = image->CountStrengthRating(false, UCM_UNMARKED);
    OnSacrificedStateChanged();
}

void BaseUnitSacrificingDialog::OnChosenCardAdded(Military*, int handIndex) {
    PlayerImage* image = ImageOf(player.get());
    // The index is a position in the player's militaryHand, not in the row on screen. With four
    // cards 0 to 3 are accepted, while -1 and 4 mark nothing, though the strength is still
    // updated.
    if (image && handIndex >= 0 && handIndex < int(image->militaryHand.size()))
        image->militaryHand[size_t(handIndex)].used = true;
    UpdateRemainingStrength();
}

void BaseUnitSacrificingDialog::OnChosenCardRemoved(Military*, int handIndex) {
    PlayerImage* image = ImageOf(player.get());
    // Clears the same flag under the same index, so a card put back is no longer marked used when
    // showMarksAgain or a derived dialog reads the hand.
    if (image && handIndex >= 0 && handIndex < int(image->militaryHand.size()))
        image->militaryHand[size_t(handIndex)].used = false;
    UpdateRemainingStrength();
}

void BaseUnitSacrificingDialog::DeselectAllKordaneButtons() {
    for (const Brask::Ptr<KordaneButton>& button : kordaneButtons)
        if (button)
            button->SetSelected(false);
}

int BaseUnitSacrificingDialog::GetSelectedKordaneButton() const {
    // The position equals the bonus, because the buttons are built with their index as number.
    // Button 0 and no selection both give 0, so a caller cannot tell them apart.
    for (int i = 0; i < 4; ++i)
        if (kordaneButtons[size_t(i)] && kordaneButtons[size_t(i)]->IsSelected())
            return i;
    return 0;
}

// ---- building the picture ---------------------------------------------------------------

Brask::Ptr<QOR::Area> BaseUnitSacrificingDialog::CreateFrame() {
    // The cuts at 0.47 and 0.53 leave a narrow middle band to stretch, so the corners keep their
    // shape at the size each caller sets afterwards.
    return Brask::Ptr<QOR::Area>(
        QOR::Area::Create9Patch("GameScene/dialogs/colonization/frame.png", 0.47f, 0.53f, 0.47f, 0.53f));
}

Brask::Ptr<QOR::PlayerHand> BaseUnitSacrificingDialog::CreateHandWithFrame(QOR::Component* container,
                                                                           QOR::Component* anchor, float scale) {
    // The sizes nest: an anchor 1000 wide gives a frame of 840 by 250 around a background and hand
    // of 790 by 200, a border of 25 on every side. All three share centre, pivot and scale, or
    // they would drift apart.
    const float w = anchor->GetWidth() - 160;
    // Finds the middle of the anchor whatever its pivot: at x 100 and width 400, pivot 0 gives 300
    // and pivot 0.5 gives 100. The hand thus straddles the anchor's bottom edge.
    const float cx = anchor->GetX() + (0.5f - anchor->GetPivot().x) * anchor->GetWidth();
    const float cy = anchor->GetBottom();
    Brask::Ptr<QOR::Area> back(new QOR::Area(48, 31, 23, 255));
    back->SetPivot(0.5f, 0.5f);
    back->SetScaleXY(scale, scale);
    back->SetSize(w - 50, 200);
    container->Add(back, cx, cy);
    Brask::Ptr<QOR::Area> frame = CreateFrame();
    frame->SetPivot(0.5f, 0.5f);
    frame->SetSize(w, 250);
    frame->SetScaleXY(scale, scale);
    container->Add(frame, cx, cy);
    Brask::Ptr<QOR::PlayerHand> hand(new QOR::PlayerHand(QOR::PlayerHand::ROW, QOR::PlayerHand::ALIGN_CENTER));
    hand->SetPivot(0.5f, 0.5f);
    hand->SetSize(w - 50, 200);
    hand->SetCardsFacing(QOR::Card::FACE_OWNER);
    hand->SetScaleXY(scale, scale);
    container->Add(hand, cx, cy);
    return hand;
}

Brask::Ptr<QOR::Component> BaseUnitSacrificingDialog::CreateLandscapeBg(QOR::Component* frame, Player* owner,
                                                                        float from, float to, bool castle) {
    Brask::Ptr<QOR::Component> clip(new QOR::Component());
    // Read from the frame once, so the frame needs its final position and size before this call.
    // The inset keeps the picture inside the frame's border.
    clip->SetPosition(frame->GetX() + 24, frame->GetY() + 25);
    clip->SetSize(frame->GetWidth() - 48, frame->GetHeight() - 48);
    clip->SetClip(true, true);
    Brask::Ptr<QOR::MultiArea> picture(new QOR::MultiArea());
    if (castle) {
        Brask::Ptr<QOR::Area> castleArea(
            new QOR::Area("Cards/img/civil/small/HIMEJI_CASTLE.png", QOR::Area::BgImage));
        castleArea->SetSize(325, 400);
        castleArea->SetAlpha(84);
        picture->SetSize(325, 400);
        picture->Add(castleArea);
    } else if (const char* colour = SeatColourName(owner)) {
        Brask::String path("GameScene/landscapes/");
        path.Append(colour);
        path.Append(".psd");
        picture->LoadFromPsd(path.c_str());
    } else {
        // The clip is still returned, with an empty picture in it, so callers can add the result
        // without a check.
        IwTrace(GAME, ("Sacrifice dialog: seat of no known colour, no landscape"));
    }
    // Scales the band from..to of the picture to the frame's full height: 390 to 585 in a frame
    // 300 high gives 300 / 195, about 1.54. An empty or reversed band falls back to 1 instead of
    // dividing by zero.
    const float scale = to > from ? frame->GetHeight() / (to - from) : 1;
    picture->SetScaleXY(scale, scale);
    // The shift is multiplied by the scale because it acts on the scaled picture: at 1.54 a start
    // of 390 moves it up by 600.
    clip->Add(picture, castle ? 0 : -330 * scale, -from * scale);
    return clip;
}

void BaseUnitSacrificingDialog::PrepareUnitSacrificingUI(QOR::Component* container, float x, float y, float width,
                                                         float height, bool withHand, bool onlyDefenceCards,
                                                         bool withKordaneButtons) {
    Player* owner = player.get();
    PlayerImage* image = ImageOf(owner);
    if (!container || !image)
        return;
    const bool castle = IsHimejiDialog();
    Brask::Ptr<QOR::Area> upper = CreateFrame();
    Brask::Ptr<QOR::Component> picture;
    if (castle) {
        // Without a hand the frame, 300 wide, is centred: a width of 1000 puts it 350 to the right
        // of x. With a hand it stays at the left edge and leaves the rest to the cards.
        upper->SetPosition(x + (withHand ? 0 : (width - 300) * 0.5f), y);
        upper->SetSize(300, 300);
        picture = CreateLandscapeBg(upper.get(), owner, 0, 325, true);
        sacrificedDisplay = new PlayerMilitaryVis(500, 200, UAATSingleRow);
        sacrificedDisplay->SetPosition(upper->GetX(), upper->GetY() - 50);
        sacrificedDisplay->SetScaleXY(1.5f, 1.5f);
    } else {
        upper->SetPosition(x, y);
        // The 326 make room for the bonus buttons, which start 17 past the frame and are 306 wide.
        upper->SetSize(width - (withKordaneButtons ? 326 : 0), 300);
        picture = CreateLandscapeBg(upper.get(), owner, 390, 585, false);
        // The display is 240 narrower than its frame: 60 to its left, and 150 for the army slot
        // plus 30 of margin to its right. It therefore ends just where the army slot begins.
        sacrificedDisplay =
            new PlayerMilitaryVis(width - (withKordaneButtons ? 566 : 240), upper->GetHeight() - 80, UAATSingleRow);
        sacrificedDisplay->SetPosition(upper->GetX() + 60, upper->GetY());
    }
    container->Add(picture);
    upperLandscape = picture;
    container->Add(sacrificedDisplay);
    container->Add(upper);
    sacrificedDisplay->SetTouchExtension(0, 0, 0, 100);
    chosenDropArea = sacrificedDisplay.get();

    sacrificedArmySlot = new MilitaryArmyVisSlot();
    sacrificedArmySlot->SetSize(150, upper->GetHeight() - 100);
    sacrificedArmySlot->SetTactic(image->tactic);
    container->Add(sacrificedArmySlot, upper->GetRight() - 150 - 30, sacrificedDisplay->GetTop() + 50);

    // Buttons of an earlier build are forgotten, so that a build without buttons cannot report an
    // old selection.
    for (auto& button : kordaneButtons)
        button = nullptr;
    if (withKordaneButtons)
        for (int i = 0; i < 4; ++i) {
            // Whether a button can be paid for is decided here, once; resources that change later
            // do not enable or disable it.
            kordaneButtons[size_t(i)] =
                new KordaneButton(i, image->resources >= PlayerImage::GetKordaneColonisationBonusCost(i));
            container->Add(kordaneButtons[size_t(i)], upper->GetRight() + 17, y + 95 * float(i));
        }

    float lowerTop = upper->GetBottom() + 30;
    if (withHand) {
        Brask::Ptr<QOR::Component> anchor;
        float scale = 0.64f;
        if (castle) {
            // This anchor is never added to the container and only lends its measures: the hand is
            // centred on its bottom edge, right of the castle and half way down it.
            anchor = new QOR::Component();
            anchor->SetPosition(upper->GetRight(), y);
            anchor->SetSize(width - upper->GetWidth(), upper->GetHeight() * 0.5f);
            scale = 1;
        } else {
            anchor = upper;
        }
        // A second build would otherwise leave the earlier row in the container beside the new
        // one.
        if (chosenHand)
            chosenHand->RemoveFromParent();
        chosenHand = CreateHandWithFrame(container, anchor.get(), scale);
        if (!castle)
            lowerTop = chosenHand->GetBottom() + 30;
    }
    lowerFrame = CreateFrame();
    lowerFrame->SetPosition(x, lowerTop);
    // With or without a hand the lower part ends 40 above y + height: the hand's frame hangs 125
    // below the lower frame, half of its 250, and 125 + 40 is the 165.
    lowerFrame->SetSize(width, height - lowerTop + y - (withHand ? 165 : 40));
    // The band from 585 on continues the landscape where the upper frame's band ends, so both
    // frames look out on one picture.
    container->Add(CreateLandscapeBg(lowerFrame.get(), owner, 585, 1050, false));
    remainingDisplay = new PlayerMilitaryVis(width, lowerFrame->GetHeight() - 125, UAATAgeRows);
    container->Add(remainingDisplay, x, lowerFrame->GetY());
    // Has to come before showMarksAgain, which takes the marked units out of these slots.
    remainingDisplay->LoadFromPlayer(owner);
    container->Add(lowerFrame);
    lowerFrame->SetTouchExtension(0, 0, 0, 100);
    myDropArea = lowerFrame.get();
    if (withHand) {
        ReplaceMyHand(CreateHandWithFrame(container, lowerFrame.get(), 1).get());
        myHand->SetOwner(owner);
        CopyPlayersMilitaryHand(owner, onlyDefenceCards);
    } else if (myHand) {
        myHand->RemoveFromParent();
        if (chosenHand)
            chosenHand->RemoveFromParent();
    }
    // Under the digital colonisation rules marks made while bidding are
    // not carried into the sacrifice.
    GameSession* session = GetVURNGameSession();
    // Both ways leave remainingStrength set, but only showMarksAgain reaches
    // OnSacrificedStateChanged. An override can thus be called while the dialog is still being
    // built.
    if (castle || (session && session->IsColonizationSingleRounded())) {
        image->ResetUnitsMarkedToSacrificeAndUsedCards();
        remainingStrength = image->CountStrengthRating(false, UCM_UNMARKED);
    } else {
        showMarksAgain();
    }
}

// The marks already in the rules image shown again: units in the
// sacrificed display, cards in the chosen row.
void BaseUnitSacrificingDialog::showMarksAgain() {
    PlayerImage* image = ImageOf(player.get());
    // The units are moved directly, not through AddColonisingUnitAndCheckAndResolveArmies, which
    // would raise the very marks the loop counts. With two marks on a slot of three units, two go
    // up and one stays; if the slot runs out first, the loop stops.
    for (UnitSlot* slot : SlotsOf(*remainingDisplay)) {
        Civil* unit = slot->GetCivil();
        TechSlot* tech = unit ? image->GetCorrespondingSlot(unit) : nullptr;
        for (int i = 0; tech && i < tech->markedWorkers && slot->HasUnits(); ++i) {
            slot->TakeUnit();
            sacrificedDisplay->PutUnitToCorrectSlot(unit);
        }
    }
    // Collected first and moved afterwards, because moving a card changes the row being walked.
    std::vector<MilitaryCard*> marked;
    for (const Brask::Ptr<QOR::Card>& card : myHand->GetCards()) {
        const int index = GetHandIndex(static_cast<MilitaryCard*>(card.get()));
        if (index >= 0 && index < int(image->militaryHand.size()) && image->militaryHand[size_t(index)].used)
            marked.push_back(static_cast<MilitaryCard*>(card.get()));
    }
    for (MilitaryCard* card : marked)
        PutCardToDifferentHand(card, chosenHand.get(), myHand.get());
    RecountArmiesAndUpdateStrength();
}

void BaseUnitSacrificingDialog::ResetSacrificedUnitsAndCards() {
    Player* owner = player.get();
    PlayerImage* image = ImageOf(owner);
    if (!image)
        return;
    // The marks are wiped at once for all units, so the moves below must not go through
    // changeMark, which would push them below zero.
    image->ResetUnitsMarkedToSacrificeAndUsedCards();
    if (sacrificedDisplay && remainingDisplay)
        for (UnitSlot* slot : SlotsOf(*sacrificedDisplay)) {
            if (!slot->HasUnits())
                continue;
            // The slot keeps its units until ClearUnits, so the count holds during the loop: three
            // units are put back three times, then cleared together.
            for (int i = 0; i < slot->GetUnitsCount(); ++i)
                remainingDisplay->PutUnitToCorrectSlot(slot->GetCivil());
            slot->ClearUnits();
        }
    // Both rows are emptied before the hand is copied anew, otherwise the old cards would stand
    // beside their copies.
    for (QOR::PlayerHand* row : {chosenHand.get(), myHand.get()})
        while (row && !row->GetCards().empty())
            row->RemoveCardFromHand(row->GetCards().front());
    CopyPlayersMilitaryHand(owner, !image->HasALeader("TRAVO_VOSKER"));
    if (sacrificedArmySlot)
        sacrificedArmySlot->ClearVisuals();
    if (remainingDisplay)
        if (Brask::Ptr<MilitaryArmyVisSlot> armies = remainingDisplay->GetMilitaryArmyVisSlot())
            armies->LoadFromPlayer(owner);
    DeselectAllKordaneButtons();
}

// ---- gestures ------------------------------------------------------------------------------

void BaseUnitSacrificingDialog::SetAcceptingEvents() {
    for (PlayerMilitaryVis* display : {sacrificedDisplay.get(), remainingDisplay.get()})
        if (display)
            display->SetUnitsAcceptGestures(true);
    SetCardDraggingEnabled();
    for (const Brask::Ptr<KordaneButton>& button : kordaneButtons)
        if (button)
            button->AcceptTap(false);
    DialogWithMilitaryHand::SetAcceptingEvents();
}

bool BaseUnitSacrificingDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (target && target->Is(UnitSlot::CLASS_NAME))
        return processUnitGesture(target, event);
    // Deselecting first keeps at most one button selected. A tap on the selected button selects it
    // again, so a tap never ends without a choice, and a disabled button leaves the choice alone.
    // The base still gets the gesture afterwards.
    if (target && event && event->Is(Brask::TapGestureEvent_ClassName))
        for (const Brask::Ptr<KordaneButton>& button : kordaneButtons)
            if (button && button.get() == target && button->IsEnabled()) {
                DeselectAllKordaneButtons();
                button->SetSelected(true);
                RecountArmiesAndUpdateStrength();
            }
    return DialogWithMilitaryHand::ProcessGesture(target, event);
}

bool BaseUnitSacrificingDialog::processUnitGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    GameScene* board = scene.get();
    if (!event || !board)
        return true;
    const auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
    auto* slot = static_cast<UnitSlot*>(target);
    // Moves and ends act only while the board is dragging, so a start that was refused or met an
    // empty slot needs no cleaning up. The gesture counts as handled in every case.
    if (event->Is(Brask::DragStartGestureEvent_ClassName)) {
        if (slot->HasUnits())
            startUnitDrag(slot, drag->x, drag->y);
    } else if (event->Is(Brask::DragMoveGestureEvent_ClassName)) {
        if (board->IsDragging())
            board->Drag(drag->x, drag->y);
    } else if (event->Is(Brask::DragEndGestureEvent_ClassName)) {
        if (board->IsDragging())
            endUnitDrag(drag->x, drag->y);
    }
    return true;
}

void BaseUnitSacrificingDialog::startUnitDrag(UnitSlot* slot, float x, float y) {
    // The same card can have a slot in both displays, so the slot itself is compared and not just
    // its card.
    const bool fromSacrificed = sacrificedDisplay && sacrificedDisplay->GetSlotByCivil(slot->GetCivil()) == slot;
    // Asked before anything is taken, so a refusal leaves displays and marks untouched.
    if (Refused(fromSacrificed ? "col-unit-drag-back-start" : "col-unit-drag-start", slot))
        return;
    draggedUnit = slot->GetCivil();
    // A unit from the sacrificed display loses its mark as soon as it is lifted; one from the
    // remaining display has none yet. In the player's hand a unit is thus always unmarked, which
    // endUnitDrag builds on.
    Brask::Ptr<QOR::Component> visual = fromSacrificed
                                            ? RemoveColonisingUnitAndCheckAndResolveArmies(draggedUnit)
                                            : Brask::Ptr<QOR::Component>(slot->TakeUnit().get());
    // A tiny empty component stands in for a missing picture, so the drag still runs and the unit
    // gets put down again.
    if (!visual) {
        visual = new QOR::Component();
        visual->SetSize(1, 1);
    }
    draggedVisual = visual;
    visual->RemoveFromParent();
    visual->SetDrawLayer(kDragLayer);
    visual->SetAnimLayer(kDragLayer);
    // Centred under the pointer, so that it follows the finger wherever the
    // slot was pressed.
    visual->SetPivot(0.5f, 0.5f);
    if (QOR::Area* root = scene->GetRootArea()) {
        // The gesture's point is turned into the root's own coordinates for placing the picture,
        // while StartDrag gets the point as it came.
        const CIwFVec2 at = root->GetModelPos2(CIwFVec2(x, y));
        root->Add(visual, at.x, at.y);
    }
    dragStartY = y;
    scene->StartDrag(visual, x, y);
}

// The unit lands in one of the two displays: the marks of the rules image
// always match what the displays show, also when the tutorial refuses.
void BaseUnitSacrificingDialog::endUnitDrag(float x, float y) {
    GameScene* board = scene.get();
    if (draggedVisual)
        draggedVisual->RemoveFromParent();
    draggedVisual = nullptr;
    Civil* unit = draggedUnit;
    draggedUnit = nullptr;
    if (unit) {
        // Smaller y is higher up. A unit lifted at 700 and let go at 650 counts as sacrificed even
        // if it missed the display, and so does one put down inside the display it came from.
        const bool up = (sacrificedDisplay && sacrificedDisplay->IsOn(x, y)) || dragStartY > y;
        if (up && !Refused("col-unit-dragged", sacrificedDisplay.get())) {
            AddColonisingUnitAndCheckAndResolveArmies(unit);
        } else {
            // The tutorial hears of a unit let go short of the sacrifice;
            // the unit goes back whatever it answers, the one place that
            // matches the marks.
            if (!up)
                Refused("col-unit-returned", remainingDisplay.get());
            // No mark to change here: the unit was either never marked or lost its mark when it
            // was lifted.
            remainingDisplay->PutUnitToCorrectSlot(unit);
        }
    }
    board->EndDrag(nullptr);
    SetAcceptingEvents();
}

} // namespace VURN

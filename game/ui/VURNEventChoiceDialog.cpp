/*
 * Builds the dialog for one unresolved action in its constructor, then turns a row selection or a
 * card tap into a single answer index. The constructor places the card first, because the list and
 * the planning hand measure their left edge from it, and then takes one of two layouts: a choice
 * list, or a planning hand with a pass button. Whichever of choiceList and planningHand is set
 * tells SetAcceptingEvents and ProcessGesture which layout is live. Both layouts keep positions
 * equal to the indices of the image's choices, and both end in SendAnswer.
 */
#include "VURNEventChoiceDialog.h"

#include "BraskGestureEvent.h"
#include "QORBMLabel.h"
#include "QORScene.h"
#include "QORUIManager.h"
#include "QORUIEvents.h"
#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>

namespace VURN {

namespace {

// The card stands inside the frame, left of the list: placed 100 past the
// dialog's left edge it covered the frame there. The dialog is as much
// wider, so that the list keeps its width.
constexpr float kEventCardLeft = 60, kEventCardTop = 80, kEventCardHeight = 720, kEventCardGap = 40;
constexpr float kEventChoiceDialogWidth = 1300;
constexpr float kEventChoiceDialogHeight = 880;
constexpr float kEventListRightMargin = 100;
constexpr float kListY = 140;
// Lower than kListY to leave room for the notice, whose label ends at 50 + 150 = 200.
constexpr float kShortageListY = 210;
constexpr float kRowHeight = 135;
constexpr int kPlanningCards = 3;
// One past the card indices 0 to 2, so an answer of 3 can't be mistaken for a card.
constexpr int kPassAnswer = 3;

// The civil card a civil decision shows; null for the other kinds.
const char* CivilOfKind(int kind) {
    switch (kind) {
    case UnresolvedAction::TairwenEffect: return "TAIRWEN";
    case UnresolvedAction::SuezDecision: return "SUEZ";
    case UnresolvedAction::UnitedNationsDecision: return "UNITED_NATIONS";
    case UnresolvedAction::ZorrickOption: return "ULVEN_ZORRICK";
    case UnresolvedAction::OlympicGames: return "VITRAMOND";
    default: return nullptr;
    }
}

// The scaled width: a card 880 wide at scale 0.5 takes up 440. A null card counts as 0, so layout
// code can call this without a check.
float CardImageWidth(const MyCard* card) { return card ? card->GetWidth() * card->GetScaleX() : 0.0f; }

float CardImageRight(const MyCard* card) { return card ? card->GetX() + CardImageWidth(card) : 0.0f; }

void PlaySound(bool click) {
    if (Sounds* sounds = Sounds::GetInstance()) {
        if (click)
            sounds->Click();
        else
            sounds->DisabledBtn();
    }
}

} // namespace

EventChoiceDialog::EventChoiceDialog(UnresolvedAction* action, Player* player, QOR::Scene* scene) : owner(player) {
    SetSize(kEventChoiceDialogWidth, kEventChoiceDialogHeight);
    SetClosedWithEsc(true);
    // -1 stands for a missing action, so the null pointer is not read here; the constructor then
    // returns before either layout is built.
    const int kind = action ? (int)action->GetType() : -1;
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (const char* civil = CivilOfKind(kind)) {
        DataLoader* loader = DataLoader::GetInstance();
        PlaceCivilCard(loader ? loader->TouchCertainCivil(civil) : nullptr, kEventCardLeft, kEventCardTop, kEventCardHeight);
    } else if (kind == UnresolvedAction::WonderBlueShortage) {
        PlaceCivilCard(image ? image->wonderUnderConstruction : nullptr, kEventCardLeft, kEventCardTop, kEventCardHeight);
    } else if (action) {
        PlaceMilitaryCard(action->GetMilitary(), kEventCardLeft, kEventCardTop, kEventCardHeight);
    }
    if (image)
        choices = image->GetEventChoices();
    if (!action)
        return;
    // Planning has its own layout and must not reach BuildChoiceList: ProcessGesture looks at
    // choiceList before planningHand.
    if (action->GetMilitaryIdentifier() == "DEVELOPMENT_OF_PLANNING") {
        PrepareForDevelOfPlanning();
        return;
    }
    BuildChoiceList(*action, scene);
}

EventChoiceDialog::~EventChoiceDialog() {
    passButton = nullptr;
    planningCards.clear();
    planningHand = nullptr;
    choices.clear();
    buttons.clear();
    choiceAdapter = nullptr;
    choiceList = nullptr;
}

void EventChoiceDialog::BuildChoiceList(UnresolvedAction& action, QOR::Scene* scene) {
    const int kind = action.GetType();
    const bool shortage = kind == UnresolvedAction::Shortage || kind == UnresolvedAction::WonderBlueShortage ||
                          (action.GetMilitaryIdentifier() == "FORAY" && choices.size() < 4);
    // Without a card the list takes the card's place.
    const float listX = cardImage ? CardImageRight(cardImage.get()) + kEventCardGap : kEventCardLeft;
    // With a card whose right edge is at 500, listX is 540 and the buttons are 1300 - 540 - 100 =
    // 660 wide; without a card they get 1300 - 60 - 100 = 1140.
    const float buttonWidth = GetWidth() - listX - kEventListRightMargin;
    for (EventChoice& choice : choices) {
        // A choice the rules leave without a button gets none: its row stays
        // empty and the positions still match the image's choices.
        if (!choice.CreateButton()) {
            buttons.emplace_back();
            continue;
        }
        Brask::Ptr<ButtonWithCost> button(new ButtonWithCost());
        button->SetCost(choice.GetButtonCost());
        button->SetText(choice.GetButtonText());
        // The width is final, but the height is provisional: AlignCostColumn sets it to
        // kRowHeight.
        button->SetSize(buttonWidth, 140);
        if (!choice.IsEnabled())
            button->SetDisabled();
        buttons.push_back(button);
    }
    choiceAdapter = new ChoiceButtonListAdapter(choices, buttons);

    // A squeezed list: a row at its edge shrinks to the part that is seen.
    choiceList = new QOR::UIScrollList(QOR::UIScrollList::LIST_SQUEEZED, true, false);
    // Starts with no row selected, so that no choice looks picked before the player acts.
    choiceList->SetSelected(-1, false);
    const float y = shortage ? kShortageListY : kListY;
    choiceList->SetPosition(listX, y);
    // Leaves 140 free below the list: it is 880 - 140 - 140 = 600 high normally and 530 when a
    // notice pushes it down.
    choiceList->SetSize(buttonWidth, GetHeight() - 140 - y);
    if (scene)
        choiceList->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, scene);
    choiceList->SetAdapter(choiceAdapter.get());
    choiceList->SetValignCenter(true);
    Add(choiceList);

    if (shortage)
        PutNotice(action);
    // The rows get their final height and fonts before the adapter is told of the change, so the
    // list lays out finished rows.
    AlignCostColumn();
    choiceAdapter->NotifyDataSetChanged();
}

void EventChoiceDialog::PutNotice(UnresolvedAction& action) {
    // The owner is held weakly and may be gone; the notice then falls back to one of the messages
    // that need no wonder.
    const PlayerImage* image = owner ? owner->GetPlayerImage() : nullptr;
    const Civil* wonder = image ? image->wonderUnderConstruction : nullptr;
    Brask::String notice;
    // A wonder shortage names the stage; without a wonder in the making it
    // is an ordinary shortage.
    if (action.GetType() == UnresolvedAction::WonderBlueShortage && wonder)
        notice = GameText("dt-blue-shortage-wonder", image->wonderStagesBuilt + 1, wonder->GetMsgName());
    else if (choices.size() == 1 && choices[0].GetResourcesGained() == 0 && choices[0].GetFoodGained() == 0)
        notice = GameText("dt_no_blue_tokens");
    else
        notice = GameText("dt_blue_token_shortage");
    PutTextLabel(notice);
    if (Label* label = GetTextLabel()) {
        // Inset by 50 on both sides of the list, so choiceList must already have its position and
        // size when this runs.
        label->SetPosition(choiceList->GetX() + 50, 50);
        label->SetSize(choiceList->GetWidth() - 100, 150);
    }
}

// Gives all rows one cost width and one text size. It works in passes, since each needs the result
// of the one before over all the rows: cost widths are measured, the widest is applied, and only
// then are the shrunken texts compared.
void EventChoiceDialog::AlignCostColumn() {
    std::vector<ButtonWithCost*> shown;
    for (const Brask::Ptr<ButtonWithCost>& button : buttons)
        if (button)
            shown.push_back(button.get());
    float widest = 0;
    for (ButtonWithCost* button : shown) {
        button->SetSize(button->GetWidth(), kRowHeight);
        button->Arrange();
        widest = std::max(widest, button->GetCostRequiredWidth());
    }
    for (ButtonWithCost* button : shown) {
        button->SetCostWidth(widest);
        // The second Arrange fits the text into what the common cost width leaves; with required
        // widths of 60, 85 and 70, each row reserves 85. The font sizes read below depend on it.
        button->Arrange();
    }
    // Each row's text shrinks on its own to fit its row; a list of rows in
    // several sizes reads as a mistake, so every row takes the size the
    // longest text shrank to.
    int smallest = 0;
    for (ButtonWithCost* button : shown) {
        const int size = button->GetTextLabel()->GetFontSize2Scale();
        // Sizes of 0 or less are passed over, and 0 in smallest means none found yet. Sizes 40, 34
        // and 36 give 34.
        if (size > 0 && (smallest == 0 || size < smallest))
            smallest = size;
    }
    if (smallest == 0)
        return;
    for (ButtonWithCost* button : shown) {
        QOR::BMLabel* text = button->GetTextLabel();
        // Autoresizing goes off first, or the label could fit the text again and undo the common
        // size.
        text->SetTextAutoresizing(false);
        text->SetFontSize2Scale(smallest);
    }
}

void EventChoiceDialog::PrepareForDevelOfPlanning() {
    SetSize(1800, 920);
    PutTextLabel(GameText("dt-dev-of-planing"));
    Label* label = GetTextLabel();
    const float right = CardImageRight(cardImage.get());
    // With the card's right edge at 500, the label and the hand start at 540 and are 1800 - 500 -
    // 120 = 1180 wide, which leaves 80 at the right. Without a card, right is 0 and they start at
    // 40.
    float labelX = right + 40;
    float labelBottom = 140;
    float labelWidth = GetWidth() - right - 120;
    if (label) {
        label->SetPosition(labelX, 40);
        label->SetSize(labelWidth, 100);
        labelBottom = label->GetY() + label->GetHeight();
    }
    planningHand = new QOR::PlayerHand(QOR::PlayerHand::ROW, QOR::PlayerHand::ALIGN_CENTER);
    planningHand->SetGaps(0.05f, 0.2f);
    planningHand->SetPosition(labelX, labelBottom + 40);
    planningHand->SetSize(labelWidth, 600);
    Add(planningHand);
    // The rules offer the top three cards of the deck; a shorter deck
    // offers fewer, and only the cards offered are shown.
    planningCards.assign(kPlanningCards, nullptr);
    for (int i = 0; i < kPlanningCards && i < (int)choices.size(); ++i) {
        Military* military = choices[(size_t)i].GetTargetMilitary();
        if (!military)
            continue;
        Brask::Ptr<MilitaryCard> card(new MilitaryCard(military));
        card->SetFacing(QOR::Card::FACE_UP);
        planningHand->AddCard(Brask::Ptr<QOR::Card>(card.get()), 0);
        planningCards[(size_t)i] = Brask::Ptr<QOR::Card>(card.get());
        if (!IsSelectedChoiceValid(i)) {
            // The cover is a child of the card, so PlanningIndexOf still resolves a tap on it to
            // that card.
            Brask::Ptr<QOR::Area> cover(new QOR::Area(221, 198, 168, 128));
            cover->SetSize(card->GetWidth(), card->GetHeight());
            card->Add(cover);
        }
    }
    passButton = new ButtonRound(GameText("pass"), 400, ButtonRound::Standard);
    passButton->SetPivot(0.5f, 0.5f);
    // The pivot is the button's middle, so it is centred across the dialog with its middle 20
    // above the bottom edge.
    Add(passButton, GetWidth() * 0.5f, GetHeight() - 20);
}

void EventChoiceDialog::SetAcceptingEvents() {
    Dialog::SetAcceptingEvents();
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<GameScene> board = session ? session->GetVURNGameScene() : nullptr;
    // Ignores null parts, which lets the loop over buttons pass the empty entries of choices
    // without a button.
    auto highlightable = [&](QOR::Component* part) {
        if (manager && part)
            manager->RegisterHighlightable(part, board.get());
    };
    if (planningHand) {
        // Only cards that are valid at this moment take taps.
        for (int i = 0; i < (int)planningCards.size(); ++i)
            if (planningCards[(size_t)i] && IsSelectedChoiceValid(i)) {
                planningCards[(size_t)i]->AcceptTap(false);
                highlightable(planningCards[(size_t)i].get());
            }
        if (passButton) {
            passButton->AcceptTap(false);
            highlightable(passButton.get());
        }
    } else if (choiceList) {
        choiceList->Enable();
        for (const Brask::Ptr<ButtonWithCost>& button : buttons)
            highlightable(button.get());
    }
}

bool EventChoiceDialog::IsSelectedChoiceValid(int index) const {
    PlayerImage* image = owner ? owner->GetPlayerImage() : nullptr;
    if (!image || index < 0)
        return false;
    // Asks the image again instead of using the choices member, which was copied when the dialog
    // was built, so a choice that has since been disabled or removed is refused.
    const std::vector<EventChoice> current = image->GetEventChoices();
    return index < (int)current.size() && current[(size_t)index].IsEnabled();
}

int EventChoiceDialog::PlanningIndexOf(const QOR::Component* target) const {
    // Climbs from the tapped component through its parents until one is a planning card; running
    // out of parents means the tap was elsewhere.
    for (const QOR::Component* c = target; c; c = c->GetParent())
        for (size_t i = 0; i < planningCards.size(); ++i)
            if (planningCards[i] && planningCards[i].get() == c)
                return (int)i;
    return -1;
}

bool EventChoiceDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (event && choiceList && target == choiceList.get() && event->Is(QOR::UIOnSelectEvent::CLASS_NAME)) {
        // Answered: the dialog is on its way out and sends nothing more.
        if (answered)
            return true;
        // The Is check above is what makes this cast valid.
        const int index = static_cast<const QOR::UIOnSelectEvent*>(event)->position;
        // A refused row is consumed with the disabled sound, and answered stays false, so the
        // player can still pick another.
        if (!IsSelectedChoiceValid(index)) {
            PlaySound(false);
            return true;
        }
        PlaySound(true);
        SendAnswer(index);
        return true;
    }
    if (planningHand && target && IsTapGesture(event)) {
        // Pass is recognised by the button itself and skips the validity check, as it has no entry
        // among the cards. A tap on neither gives -1 and goes on to Dialog.
        const int index = target == passButton.get() ? kPassAnswer : PlanningIndexOf(target);
        if (index >= 0) {
            // An invalid card takes no taps; one that gets one anyway sends nothing.
            if (!answered && (index == kPassAnswer || IsSelectedChoiceValid(index)))
                SendAnswer(index);
            return true;
        }
    }
    return Dialog::ProcessGesture(target, event);
}

void EventChoiceDialog::SendAnswer(int index) {
    // Set before anything is sent or hidden, so a gesture that arrives during either step finds
    // the dialog already answered.
    answered = true;
    GameSession* session = GetVURNGameSession();
    Player* local = session ? session->GetThisVURNPlayer() : nullptr;
    // Without a session or a local player no event goes out, but the dialog still hides.
    if (local)
        session->CustomSendEvent(new EventSendAnswer(local, index), local, session->IsEventChoiceDefinitive(index));
    Hide(true);
}

} // namespace VURN

// Edit mode of the card detail area: arrows that step the shown card of a
// hand or of the card row to another definition, and buttons that add or
// take a token of a card on a board. Every control sends an edit event as
// this device's player, so edits take the same path as play. Only a game
// played on this device edits: an online or spectated session shows none.
#include "VURNCardDetailArea.h"

#include "VURNButton.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include "QOREventSession.h"

namespace VURN {

namespace {

Brask::Ptr<Button> EditButton(const char* normal, const char* pushed, float width, float height) {
    Brask::Ptr<Button> button(new Button(normal, pushed));
    button->SetSize(width, height);
    return button;
}

Player* OwnerPlayer(const MyCard* card) { return card ? card->GetOwner<Player>() : nullptr; }

// A civil card on a player's board, or null.
const Civil* CivilOnBoard(const MyCard* card) {
    if (!card || card->GetStatus() != MyCard::CSInPlay || !card->Is(CivilCard::CLASS_NAME))
        return nullptr;
    return static_cast<const CivilCard*>(card)->GetCivil();
}

} // namespace

void CardDetailArea::BuildEditingControls() {
    editPrevFarButton = EditButton("common/leftBtn2.png", "common/leftBtnPushed2.png", 100, 160);
    editPrevButton = EditButton("common/leftBtn.png", "common/leftBtnPushed.png", 100, 160);
    editNextButton = EditButton("common/rightBtn.png", "common/rightBtnPushed.png", 100, 160);
    editNextFarButton = EditButton("common/rightBtn2.png", "common/rightBtnPushed2.png", 100, 160);
    yellowPlusButton = EditButton("common/yellow_plus.png", "common/plus.png", 100, 100);
    yellowMinusButton = EditButton("common/yellow_minus.png", "common/minus.png", 100, 100);
    bluePlusButton = EditButton("common/blue_plus.png", "common/plus.png", 100, 100);
    blueMinusButton = EditButton("common/blue_minus.png", "common/minus.png", 100, 100);
}

Button* CardDetailArea::GetEditButton(int index) const {
    const Brask::Ptr<Button>* buttons[] = {&editPrevFarButton, &editPrevButton,    &editNextButton, &editNextFarButton,
                                           &yellowPlusButton,  &yellowMinusButton, &bluePlusButton, &blueMinusButton};
    return index >= 0 && index < 8 ? buttons[index]->get() : nullptr;
}

// Online, the other devices refuse an edit from this one (it changes a game
// this device does not own alone), so an edit sent there would change this
// device's game and no one else's: the shared game would split. A spectator
// has no player of its own to send an edit as.
bool CardDetailArea::EditAllowed() const {
    Game* game = GetVURNGame();
    GameSession* session = GetVURNGameSession();
    return game && game->GetEditMode() && session && session->GetGameType() != GameSession::GTMultiPlayer &&
           session->GetThisPlayer() && card;
}

bool CardDetailArea::CanEditCard() const {
    return EditAllowed() && (card->GetStatus() == MyCard::CSInHand || card->GetStatus() == MyCard::CSInCardRow);
}

bool CardDetailArea::CanEditYellows() const {
    const Civil* civil = EditAllowed() ? CivilOnBoard(card.get()) : nullptr;
    return civil && (civil->IsProdBuilding() || civil->IsUrbanBuilding() || civil->IsUnit());
}

bool CardDetailArea::CanEditBlues() const {
    const Civil* civil = EditAllowed() ? CivilOnBoard(card.get()) : nullptr;
    return civil && civil->IsProdBuilding();
}

void CardDetailArea::AddEditControl(Button* button, float x, float y) {
    button->RemoveFromParent();
    button->SetPosition(x, y);
    button->AcceptTap(false);
    Add(button);
}

void CardDetailArea::AddEditingArrows() {
    if (!enlargedCard)
        return;
    const float left = enlargedCard->GetLeft(), right = enlargedCard->GetRight(), below = enlargedCard->GetBottom() + 100;
    const float farRight = right - 100;
    AddEditControl(editPrevButton.get(), left + editPrevFarButton->GetWidth() + 50, below);
    AddEditControl(editNextButton.get(), farRight - 150, below);
    AddEditControl(editPrevFarButton.get(), left, below);
    AddEditControl(editNextFarButton.get(), farRight, below);
}

void CardDetailArea::AddEditingYellows() {
    if (!enlargedCard)
        return;
    AddEditControl(yellowPlusButton.get(), enlargedCard->GetRight(), enlargedCard->GetTop() + 300);
    AddEditControl(yellowMinusButton.get(), enlargedCard->GetLeft() - 100, enlargedCard->GetTop() + 300);
}

void CardDetailArea::AddEditingBlues() {
    if (!enlargedCard)
        return;
    AddEditControl(bluePlusButton.get(), enlargedCard->GetRight(), enlargedCard->GetTop() + 420);
    AddEditControl(blueMinusButton.get(), enlargedCard->GetLeft() - 100, enlargedCard->GetTop() + 420);
}

void CardDetailArea::RefreshEditingControls() {
    auto drop = [](std::initializer_list<Button*> buttons) {
        for (Button* button : buttons) {
            button->RemoveFromParent();
            button->AcceptTap(true);
        }
    };
    if (CanEditCard())
        AddEditingArrows();
    else
        drop({editPrevButton.get(), editNextButton.get(), editPrevFarButton.get(), editNextFarButton.get()});
    if (CanEditYellows())
        AddEditingYellows();
    else
        drop({yellowPlusButton.get(), yellowMinusButton.get()});
    if (CanEditBlues())
        AddEditingBlues();
    else
        drop({bluePlusButton.get(), blueMinusButton.get()});
}

Brask::Ptr<EventEditCard> CardDetailArea::CreateEventEditCard(Brask::Ptr<MyCard> shownCard, int step) const {
    if (!shownCard)
        return nullptr;
    if (shownCard->GetStatus() == MyCard::CSInCardRow)
        return new EventEditCard(CardIndexOf(shownCard.get()), MyCard::CSInCardRow, Brask::PlayerID(-1), step, 'c');
    if (shownCard->GetStatus() != MyCard::CSInHand)
        return nullptr;
    Player* owner = OwnerPlayer(shownCard.get());
    if (!owner)
        return nullptr;
    const char kind = shownCard->Is(CivilCard::CLASS_NAME) ? 'c' : 'm';
    return new EventEditCard(CardIndexOf(shownCard.get()), MyCard::CSInHand, owner->GetID(), step, kind);
}

Brask::Ptr<EventEditCubes> CardDetailArea::CreateEventEditCubes(Brask::Ptr<MyCard> shownCard, int step,
                                                                char kind) const {
    if (!shownCard || shownCard->GetStatus() != MyCard::CSInPlay)
        return nullptr;
    Player* owner = OwnerPlayer(shownCard.get());
    const PlayerImage* image = owner ? owner->GetPlayerImage() : nullptr;
    if (!image)
        return nullptr;
    if (kind == 'b' && step == -1 && shownCard->GetBlueTokensCount() < 1)
        return nullptr;
    if (kind == 'b' && step == 1 && image->blueBank < 1)
        return nullptr;
    if (kind == 'y' && step == -1 && shownCard->GetYellowTokensCount() < 1)
        return nullptr;
    if (kind == 'y' && step == 1 && image->yellowBank < 1)
        return nullptr;
    return new EventEditCubes(shownCard->GetIDString(), owner->GetID(), step, kind);
}

bool CardDetailArea::ProcessEditTap(QOR::Component* target) {
    struct Control {
        Button* button;
        int step;
        char kind; // 0 for the card arrows
    } const controls[] = {{editPrevFarButton.get(), -2, 0}, {editPrevButton.get(), -1, 0},
                          {editNextButton.get(), 1, 0},      {editNextFarButton.get(), 2, 0},
                          {yellowPlusButton.get(), 1, 'y'},  {yellowMinusButton.get(), -1, 'y'},
                          {bluePlusButton.get(), 1, 'b'},    {blueMinusButton.get(), -1, 'b'}};
    for (const Control& control : controls) {
        if (target != control.button)
            continue;
        control.button->SetPushedWithReturnToState(Button::Normal, 400);
        // Only a game played on this device sends edits, with edit mode on.
        if (!EditAllowed())
            return true;
        Brask::Ptr<Brask::BaseEvent> event;
        if (control.kind == 0)
            event = CreateEventEditCard(card, control.step).get();
        else
            event = CreateEventEditCubes(card, control.step, control.kind).get();
        GameSession* session = GetVURNGameSession();
        Brask::Ptr<QOR::EventSession> sender = QOR::GetEventSession();
        if (event && sender)
            sender->SendEvent(event, Brask::PlayerID(session->GetThisPlayer()->GetID()));
        return true;
    }
    return false;
}

} // namespace VURN

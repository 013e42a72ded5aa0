/*
 * Keeps one pending change per row for a single seat and turns the changes into edit events on OK.
 * Plus and minus taps go through Change, which tests the new total against the seat's present
 * values and rewrites the label; the seat itself is not altered here. Opening the editor for a
 * seat clears what was pending, and sending does so too, so changes meant for one seat never reach
 * another. The seat is held by a weak pointer and may vanish while the editor is open, which is
 * why its readers test it first.
 */
#include "VURNEditValues.h"

#include "BraskBaseGame.h"
#include "BraskVirtualScreen.h"
#include "QOREventSession.h"
#include "VURNButton.h"
#include "VURNButtonRound.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <string>

namespace VURN {

const char* const EditValues::CLASS_NAME = "EditValues";

namespace {

struct RowLook {
    float labelY;
    const char* plus;
    const char* minus;
    const char* picture;
    // Sent in the edit event to tell which value the change belongs to.
    char code;
};

// Table order is EditValues::Row; yellow buttons raise what costs or yields
// yellow, blue ones the rest.
const RowLook kRows[EditValues::RowCount] = {
    {50, "common/yellow_plus.png", "common/yellow_minus.png", "Cards/img/culture.png", 'c'},
    {200, "common/blue_plus.png", "common/blue_minus.png", "Cards/img/science.png", 's'},
    {350, "common/yellow_plus.png", "common/yellow_minus.png", "GameScene/TokenYellow.png", 'y'},
    {500, "common/blue_plus.png", "common/blue_minus.png", "GameScene/TokenBlue.png", 'b'},
    {650, "common/yellow_plus.png", "common/yellow_minus.png", "Cards/img/raise_population.png", 'w'},
    {800, "common/blue_plus.png", "common/blue_minus.png", "GameScene/action_ball_civil.png", 'a'},
};
const char* const kPlusPushed = "common/plus.png";
const char* const kMinusPushed = "common/minus.png";

// The order in which OK sends the pending changes.
const EditValues::Row kSendOrder[] = {EditValues::Science, EditValues::Culture, EditValues::Blue,
                                      EditValues::Yellow,  EditValues::Born,    EditValues::WhiteActions};

constexpr float kWindowWidth = 1000, kWindowHeight = 1150;
constexpr float kLabelX = 50, kLabelWidth = 300, kLabelHeight = 150, kButtonSize = 150;
constexpr float kPressedMs = 400;

} // namespace

EditValues::EditValues() : EditValues(nullptr) {}
EditValues::EditValues(QOR::Scene* parent) : BaseScene(parent) {}

EditValues::~EditValues() {
    for (auto& label : labels)
        label = nullptr;
    okButton = nullptr;
    for (int row = 0; row < RowCount; ++row)
        plus[row] = minus[row] = nullptr;
}

bool EditValues::Is(const char* className) const { return className == CLASS_NAME || BaseScene::Is(className); }

// Only in a game played on this device alone: other devices refuse an edit
// sent by a seat they do not play (it would change a running game behind its
// players), so an edit made online would be applied here alone and the boards
// would part. A spectator plays no seat; a loading game takes no input.
bool EditValues::EditingAllowed() {
    Game* game = GetVURNGame();
    GameSession* session = GetVURNGameSession();
    return game && game->GetEditMode() && session && !session->IsOnline() && !session->IsSpectate() &&
           !session->IsLoading() && session->GetGameType() != GameSession::GTMultiPlayer && session->GetThisPlayer();
}

// Reuses the session's editor when there is one, in which case `scene` is only tested for null and
// not used as a parent. The seat is set before the scene becomes active, so the rows never appear
// with the values of the previous seat.
EditValues* EditValues::Open(GameScene* scene, Player* player) {
    Game* game = GetVURNGame();
    if (!scene || !player || !game || !EditingAllowed())
        return nullptr;
    // The session keeps the game's one editor.
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<EditValues> editor = session ? session->GetEditValuesScene() : nullptr;
    if (!editor) {
        editor = new EditValues(scene);
        game->AddScene(editor.get());
        if (session)
            session->SetEditValuesScene(editor);
    }
    editor->SetZoomedPlayer(player);
    editor->SetSceneActive(true);
    return editor.get();
}

void EditValues::loadResources() {
    BaseScene::loadResources();
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // The integer division drops half a pixel: a canvas 2049 wide gives 1024, the same as the
    // fallback without a screen.
    const float halfW = screen ? float(int(screen->canvasWidth) / 2) : 1024;
    const float halfH = screen ? float(int(screen->canvasHeight) / 2) : 768;
    SetWindowSize(kWindowWidth, kWindowHeight);
    SetWindowPosition(halfW + 100, halfH + 100);
    SetWindowByCenter(true);

    for (int row = 0; row < RowCount; ++row) {
        const RowLook& look = kRows[row];
        labels[row] = new Label("", kLabelX, look.labelY, Label::STYLE_BASIC, kLabelWidth, kLabelHeight);
        contentArea->Add(labels[row]);
        // The label ends at 50 + 300 = 350, so minus covers 500 to 650 and plus 650 to 800, side
        // by side within the window's width of 1000. Rows are 150 apart and 150 high, so they
        // touch without overlapping.
        const float right = kLabelX + kLabelWidth, top = look.labelY;
        minus[row] = new Button(look.minus, kMinusPushed);
        plus[row] = new Button(look.plus, kPlusPushed);
        minus[row]->SetPosition(right + 150, top);
        plus[row]->SetPosition(right + 300, top);
        for (Button* button : {minus[row].get(), plus[row].get()}) {
            button->SetSize(kButtonSize, kButtonSize);
            button->AcceptTap(false);
            contentArea->Add(button);
        }
    }
    okButton = new ButtonRound(Brask::String("OK"), ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    // The pivot is the button's middle, so half a button height stays free between its lower edge
    // and the window's bottom.
    okButton->SetPosition(kWindowWidth * 0.5f, kWindowHeight - okButton->GetHeight());
    okButton->AcceptTap(false);
    contentArea->Add(okButton);
    // A step of 0 changes nothing but writes the label. This fills the rows when the seat was set
    // before the labels existed, as RefreshLabel skips a missing label.
    for (int row = 0; row < RowCount; ++row)
        Change(Row(row), 0);
}

void EditValues::SetZoomedPlayer(Player* player) {
    editedPlayer = player;
    changes.fill(0);
    for (int row = 0; row < RowCount; ++row)
        RefreshLabel(Row(row));
}

// Gives 0 when the seat or its image is gone. RefreshLabel tests for that itself and leaves the
// number out, so such a 0 is not shown.
int EditValues::CurrentValue(Row row) const {
    const PlayerImage* image = editedPlayer ? editedPlayer->GetPlayerImage() : nullptr;
    if (!image)
        return 0;
    switch (row) {
    case Culture:
        return image->culturePoints;
    case Science:
        return image->sciencePoints;
    case Yellow:
        return image->yellowBank;
    case Blue:
        return image->blueBank;
    case Born:
        return image->freeWorkers;
    case WhiteActions:
        return image->GetCivilActions();
    default:
        return 0;
    }
}

// Tests the row's whole pending change, not a single step, against the seat's present values.
// Without an image there is nothing to compare with and any change passes, as it does for culture
// and science.
bool EditValues::WithinLimit(Row row, int change) const {
    const PlayerImage* image = editedPlayer ? editedPlayer->GetPlayerImage() : nullptr;
    if (!image)
        return true;
    switch (row) {
    case Yellow:
        return image->yellowBank + change >= 0;
    case Blue:
        return image->blueBank + change >= 0;
    case Born:
        // Births are limited by the yellow bank and removals by the free workers: with 3 in the
        // bank and 1 free worker, changes from -1 to 3 pass.
        return change <= image->yellowBank && (change >= 0 || image->freeWorkers >= -change);
    case WhiteActions: {
        // The actions left must stay between 0 and the seat's total: with 3 left of 4, changes
        // from -3 to 1 pass.
        const int left = image->GetCivilActions() + change;
        return left >= 0 && left <= image->GetCivilActionsTotal();
    }
    default:
        return true;
    }
}

void EditValues::Change(Row row, int step) {
    if (row < 0 || row >= RowCount)
        return;
    // A step over the limit is dropped whole, not cut down: with 2 in the blue bank and -2
    // pending, a step of -1 leaves -2.
    if (WithinLimit(row, changes[row] + step))
        changes[row] += step;
    RefreshLabel(row);
}

void EditValues::RefreshLabel(Row row) {
    if (!labels[row])
        return;
    std::string text;
    if (editedPlayer && editedPlayer->GetPlayerImage())
        text = std::to_string(CurrentValue(row));
    // The present value and the change stand side by side and are not added up: a value of 12
    // reads "12 +2" or, with the number's own minus sign, "12  -3". A change of zero reads "+0".
    text += changes[row] >= 0 ? " +" : "  ";
    text += std::to_string(changes[row]);
    text += std::string(" <img s='") + kRows[row].picture + "' valign='middle' height='fit'/>";
    labels[row]->SetText(text.c_str());
}

void EditValues::SendChanges() {
    // The seat the editor was opened for, not the board's zoomed one: the
    // rows show that seat's values and limits, and the zoom may have moved
    // to another seat since, which would get changes meant for this one.
    Player* target = editedPlayer.get();
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<QOR::EventSession> sender = QOR::GetEventSession();
    Brask::Ptr<Brask::Player> self = session ? session->GetThisPlayer() : nullptr;
    // Checked again: the game may have gone online or to a spectator meanwhile.
    const bool allowed = target && sender && self && EditingAllowed();
    for (Row row : kSendOrder) {
        const int change = changes[row];
        if (change == 0)
            continue;
        if (allowed) {
            // The event names the edited seat as its target, while it is sent under the ID of this
            // device's own player; the two may differ.
            Brask::Ptr<Brask::BaseEvent> event(new EventEditValues(target->GetID(), change, kRows[row].code));
            sender->SendEvent(event, self->GetID());
        }
        // Takes the pending change back to zero, also when sending was not allowed, so an unsent
        // change is dropped and cannot go out with a later OK.
        Change(row, -change);
    }
}

// The tapped object is found by comparing pointers with the buttons. Other gestures and taps
// elsewhere go to the base scene.
bool EditValues::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event && accepter && event->Is(Brask::TapGestureEvent_ClassName)) {
        for (int row = 0; row < RowCount; ++row) {
            for (int sign : {1, -1}) {
                Button* button = (sign > 0 ? plus : minus)[row].get();
                if (!button || accepter != static_cast<Brask::GestureAccepter*>(button))
                    continue;
                // The button shows its pushed picture for 400 ms even when the limit refuses the
                // step; only the label tells whether it counted.
                button->SetPushedWithReturnToState(Button::Normal, kPressedMs);
                Change(Row(row), sign);
                return true;
            }
        }
        if (okButton && accepter == static_cast<Brask::GestureAccepter*>(okButton.get())) {
            // Sending comes before closing, and the scene is only switched off, so Open can show
            // the same editor again.
            SendChanges();
            SetSceneActive(false);
            return true;
        }
    }
    return BaseScene::ProcessGesture(accepter, event);
}

} // namespace VURN

// The reveal log of a seat: what the player of "ULVEN_ZORRICK" learned about
// this seat's military cards, one block per round, in a framed window that a
// round button under the leader's picture opens and closes.
#include "VURNPlayer.h"

#include "QORArea.h"
#include "QORLog.h"
#include "QORLogArea.h"
#include "VURNButtonRound.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNAvatar.h"
#include "VURNHandManager.h"
#include "VURNInGameControlArea.h"
#include "VURNLabel.h"

#include <algorithm>

namespace VURN {

namespace {

// This leader's name serves only to look up the portrait file; the button text, the window title
// and the round marks come from text keys of their own.
constexpr const char* kLeader = "ULVEN_ZORRICK";
constexpr float kPictureSize = 154;
constexpr float kFrameWidth = 1200;
constexpr float kFrameHeight = 700;
constexpr float kLogInset = 20;
constexpr int kLayerPicture = 2;
constexpr int kLayerWindow = 7;

// Without a game object the key itself comes back, so a label shows its raw key and the callers
// need no null test of their own.
Brask::String gameText(const char* key) {
    Game* game = GetVURNGame();
    return game ? game->GetGText(key) : Brask::String(key);
}

// Falls back to the bare number when there is no game or no string manager: round 4 then reads
// "4".
Brask::String roundLine(int round) {
    Game* game = GetVURNGame();
    Brask::Ptr<Brask::StringManager> texts = game ? game->GetGTexts() : nullptr;
    return texts ? texts->Msg("log-round-n", round) : Brask::String::Format("%d", round);
}

float sceneScale() {
    GameSession* session = GetVURNGameSession();
    GameScene* scene = session ? session->GetVURNGameScene().get() : nullptr;
    return scene ? scene->GetUIScaling() : 1.0f;
}

// Draw layer and animation layer get the same number, 2 for the picture and 7 for the window.
void playerRevealLogSetLayers(QOR::Component& c, int layer) {
    c.SetDrawLayer(layer);
    c.SetAnimLayer(layer);
}

GameScene* sceneOfSession() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVURNGameScene().get() : nullptr;
}

} // namespace

// Parent of both the picture and the log window. Both callers test it for null and then leave
// their part without a parent.
QOR::Component* Player::zorrickRoot() const { return GetPlayerDesk(); }

// The button under the leader's picture, beside the seat's hands.
void Player::buildZorrickButton() {
    Game* game = GetVURNGame();
    // The interface scale is capped, so 0.5 stays 0.5 while 1.2 becomes 0.67; without a game the
    // cap applies as well.
    const float uiScale = std::min(game ? game->GetUIScaling() : 1.0f, 0.67f);
    zorrickButton = new ButtonRound(gameText("title-zorrick-button"), ButtonRound::Standard);
    zorrickButton->SetScaleXY(uiScale, uiScale);
    // Height of the button as it appears after scaling. The placing below works with this value,
    // not with the unscaled height.
    const float bh = zorrickButton->GetHeight() * zorrickButton->GetScaleY();

    zorrickPicture = new QOR::Area(Avatar::GetAvatarFileForLeader(kLeader).c_str(), QOR::Area::BgImage);
    zorrickPicture->SetPivot(0.5f, 0.5f);
    zorrickPicture->SetSize(kPictureSize, kPictureSize);
    HandManager* hands = GetHandManager();
    float x = 0, y = 0;
    if (hands) {
        x = hands->GetRight();
        // The pivot term yields the vertical middle of the hands wherever their pivot lies. Half
        // the button hangs below the picture, so the pair is 0.5 * bh taller than the picture
        // alone, and moving up by 0.25 * bh centres the pair. With y 1000, pivot 0, height 300 and
        // bh 60 the result is 1000 + 150 - 15 = 1135.
        y = hands->GetY() + (0.5f - hands->GetPivot().y) * hands->GetHeight() - 0.25f * bh;
    }
    zorrickPicture->SetPosition(x, y);
    // Extends the picture's touch area over the half of the button that hangs below it.
    zorrickPicture->touchExtension[3] = 0.5f * bh;
    // Past the control area the picture moves over the military hand.
    GameScene* scene = sceneOfSession();
    InGameControlArea* controls = scene ? scene->GetControlArea() : nullptr;
    if (controls && hands && hands->GetMilitaryHand() && zorrickPicture->GetRight() > controls->GetX())
        zorrickPicture->SetPosition(hands->GetMilitaryHand()->GetX(), y);
    playerRevealLogSetLayers(*zorrickPicture, kLayerPicture);
    if (QOR::Component* root = zorrickRoot())
        root->Add(Brask::Ptr<QOR::Component>(zorrickPicture.get()));

    const float buttonY = zorrickPicture->GetHeight() - 0.5f * bh;
    zorrickPicture->Add(Brask::Ptr<QOR::Component>(zorrickButton.get()));
    // Centring needs the parent's width, so it follows the Add; the next line keeps that x and
    // changes y alone.
    zorrickButton->CenterX();
    zorrickButton->SetPosition(zorrickButton->GetX(), buttonY);
    // The button takes taps up to the top of the picture.
    zorrickButton->touchExtension[1] = buttonY / zorrickButton->GetScaleY();
}

// Flips the window of this seat but re-animates the military hand of the zoomed player, which may
// be another seat. Without a session this seat stands in for the zoomed one.
void Player::ToggleZorrickLog() {
    SetZorrickLogVisible(!IsZorrickLogVisible());
    GameSession* session = GetVURNGameSession();
    Player* zoomed = session ? session->GetZoomedPlayer() : this;
    HandManager* hands = zoomed ? zoomed->GetHandManager() : nullptr;
    QOR::PlayerHand* military = hands ? hands->GetMilitaryHand() : nullptr;
    if (!military)
        return;
    // What changes between begin and commit is what gets animated, so these three calls must keep
    // their order.
    military->BeginAnimationOnAllCards();
    military->EmphasizeCard(nullptr);
    military->CommitAnimationOnAllCards(0.25f, Brask::ANIM_EASE_LINEAR);
}

// Builds the picture and the log on first use. Hiding closes the log window too, and showing the
// button again does not reopen it; that takes a call to ToggleZorrickLog or SetZorrickLogVisible.
void Player::SetZorrickButtonVisible(bool visible) {
    if (!visible) {
        if (zorrickPicture)
            zorrickPicture->SetVisible(false);
        if (zorrickLogWindow)
            zorrickLogWindow->SetVisible(false);
        return;
    }
    if (!zorrickButton)
        buildZorrickButton();
    if (zorrickPicture)
        zorrickPicture->SetVisible(true);
    // The log is made together with the button, not on its first opening, because the methods that
    // add entries drop their text while no log exists.
    if (!zorrickLogWindow)
        CreateZorrickLog();
}

// Must run once per seat, which SetZorrickButtonVisible ensures by testing zorrickLogWindow; a
// second call would replace the log with an empty one and leave the first window on the desk.
void Player::CreateZorrickLog() {
    QOR::Component* root = zorrickRoot();
    zorrickLogWindow = new QOR::Area(0, 0, 0, 128);
    if (root)
        zorrickLogWindow->SetSize(root->GetWidth(), root->GetHeight());
    playerRevealLogSetLayers(*zorrickLogWindow, kLayerWindow);
    if (root)
        root->Add(Brask::Ptr<QOR::Component>(zorrickLogWindow.get()));

    Brask::Ptr<QOR::Area> frame(new QOR::Area("common/ActionFrame.png", QOR::Area::Bg9Patch));
    frame->SetSize(kFrameWidth, kFrameHeight);
    const float s = sceneScale();
    frame->SetScaleXY(s, s);
    zorrickLogWindow->Add(Brask::Ptr<QOR::Component>(frame.get()));
    // Centring is relative to the window, so the frame has to be its child and carry its final
    // scale by now.
    frame->CenterX();
    frame->CenterY();

    // The black title sits behind the white one as its shadow.
    const Brask::String title = gameText("title-zorrick-log");
    // The array order is the drawing order: black first, then white, shifted by 2 units in x and
    // y. The negative y values lift both titles above the frame's top edge.
    const struct {
        float x, y;
        uint8_t shade;
    } titles[2] = {{2, -118, 0}, {0, -120, 255}};
    for (const auto& t : titles) {
        Brask::Ptr<Label> label(new Label(title.c_str(), t.x, t.y, Label::STYLE_DIALOG_TITLE, kFrameWidth, 90));
        label->SetColor(CIwColour(t.shade, t.shade, t.shade, 255));
        frame->Add(Brask::Ptr<QOR::Component>(label.get()));
    }

    zorrickLog = new QOR::Log();
    zorrickLogArea = new QOR::LogArea(zorrickLog.get());
    zorrickLogArea->SetPosition(kLogInset, kLogInset);
    // The inset counts on both sides: 1200 - 40 = 1160 wide and 700 - 40 = 660 high.
    zorrickLogArea->SetSize(kFrameWidth - 2 * kLogInset, kFrameHeight - 2 * kLogInset);
    zorrickLogArea->SetFont("#roboto");
    zorrickLogArea->InflateByLogEntries();
    zorrickLogArea->SetTextColor(236, 221, 192, 255);
    // Plain entries stand one level in, indented ones two.
    zorrickLogArea->indentWidth = 40;
    zorrickLogArea->Indent();
    zorrickLogArea->SetFontSize(32);
    // Font size and line height are each followed by an update of the scroll items, since
    // assigning the field lineHeight lays out nothing by itself.
    zorrickLogArea->UpdateAllScrollItems();
    zorrickLogArea->lineHeight = 40;
    zorrickLogArea->UpdateAllScrollItems();
    frame->Add(Brask::Ptr<QOR::Component>(zorrickLogArea.get()));

    zorrickLogWindow->SetVisible(false);
}

void Player::SetZorrickLogVisible(bool visible) {
    if (zorrickLogWindow)
        zorrickLogWindow->SetVisible(visible);
}

// A window not built yet counts as closed, so a toggle at that stage asks for visible and
// SetZorrickLogVisible ignores it.
bool Player::IsZorrickLogVisible() const { return zorrickLogWindow && zorrickLogWindow->IsVisible(); }

// Writes the round's heading once, when the first entry of that round arrives, so rounds without
// entries leave no heading. Entries in rounds 3, 3 and 5 give heading 3, two entries, a blank
// line, heading 5 and one entry.
void Player::ZorrickLogAddRoundMark() {
    GameSession* session = GetVURNGameSession();
    if (!zorrickLog || !session)
        return;
    const int round = session->GetRound();
    if (round == zorrickLastMarkedRound)
        return;
    // A last marked round of 0 or less means that no block exists yet, so the log does not open
    // with a blank line.
    if (zorrickLastMarkedRound > 0)
        zorrickLog->AddEntry(Brask::String());
    zorrickLog->AddEntry(roundLine(round));
    zorrickLastMarkedRound = round;
}

void Player::AddZorrickLogEntry(Brask::String text) {
    if (!zorrickLog)
        return;
    // The mark goes in before the text, so that the entry stands under its own round.
    ZorrickLogAddRoundMark();
    zorrickLog->AddEntry(text);
}

void Player::AddZorrickLogEntryIndented(Brask::String text) {
    if (!zorrickLog)
        return;
    ZorrickLogAddRoundMark();
    // The level is raised after the round mark and lowered again at once, so neither the heading
    // nor later plain entries are indented.
    zorrickLog->Indent();
    zorrickLog->AddEntry(text);
    zorrickLog->UnIndent();
}

} // namespace VURN

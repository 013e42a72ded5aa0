/*
 * Builds a dialog of possible pact partners and sends the offer for the chosen one. The
 * constructor stacks the partner rows, the pact already in force and, for a pact with sides, a
 * switch, then sizes the dialog to hold them. SelectPlayer stores the partner, and
 * SetInfoLabelText writes the resulting pact text onto the card and redraws it. The switch holds
 * who is on side A, and offererIsSideA reads it back for both the text and the offer. Confirming
 * sends the offer, while cancelling takes the text off the card again.
 */
#include "VURNChoosePactPartnerDialog.h"

#include "VURNConcludedPact.h"
#include "BraskGestureEvent.h"
#include "VURNAI.h"
#include "VURNAreaDecorator.h"
#include "VURNAvatar.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNLabel.h"
#include "VURNMapObject.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNNationRatingsArea.h"
#include "VURNPactSwitch.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNTokenBanks.h"

#include <algorithm>

namespace VURN {

namespace {

constexpr float kCardX = -100;
constexpr float kCardY = 80;
constexpr float kCardHeight = 720;
constexpr float kRowWidth = 1000;
constexpr float kBoxWidth = 750;
constexpr float kBoxHeight = 120;
constexpr float kButtonGap = 190;
constexpr float kSwitchX = 900;
constexpr int kDialogLayer = 7;

std::vector<Brask::Ptr<Player>> PlayingPlayers() {
    std::vector<Brask::Ptr<Player>> players;
    if (GameSession* session = GetVURNGameSession())
        session->GetPlayingPlayers(players);
    return players;
}

// Pacts with computer opponents are off in tournaments.
bool PactsWithComputersAllowed() {
    GameSession* session = GetVURNGameSession();
    // Without a session there is no tournament to ask about, and the answer is that such pacts are
    // allowed.
    return !(session && session->IsTournament());
}

bool IsTap(const Brask::GestureEvent* event) { return event && event->Is(Brask::TapGestureEvent_ClassName); }

// Tolerates a missing card or missing card data by answering no, and the constructor then builds
// no switch.
bool HasSides(const MilitaryCard* card) {
    return card && card->GetMilitary() && card->GetMilitary()->IsAsymmetricPact();
}

} // namespace

ChoosePactPartnerDialog::ChoosePactPartnerDialog(MilitaryCard* card, Player* from) : offerer(from), pactCard(card) {
    SetClosedWithEsc(true);
    const std::vector<Brask::Ptr<Player>> players = PlayingPlayers();
    // At least 1, so that the (n - 1) row count used for the layout cannot become negative when no
    // players are found.
    const int n = std::max(1, int(players.size()));
    float e = 0;
    // e is the height taken by the pact in force plus a margin of 20, and stays 0 without one. The
    // switch position and the dialog height both build on it.
    if (from && from->GetPlayerImage()->OwnsAPact())
        e = addOwnedPact(n) + 20;
    float s = 0;
    if (HasSides(card)) {
        // No partner is known yet, so the offerer is passed first and the other side is left null.
        // SelectPlayer fills it in and makes the switch visible.
        pactSwitch = new PactSwitch(from, nullptr, false);
        pactSwitch->SetScaleXY(1.5f, 1.5f);
        pactSwitch->SetPivot(0.5f, 0.5f);
        Add(pactSwitch, kSwitchX, e + 120 + (n - 1) * kRowStep);
        pactSwitch->SetVisible(false);
        s = 120;
    }
    // With three seats, no pact in force and a switch, the height is 0 + 120 + 150 + 2 * kRowStep,
    // or 820 if that is more. It must be set before the buttons are placed, because they take
    // their positions from the dialog's width and height.
    SetSize(kWidth, std::max(820.0f, e + s + 150 + (n - 1) * kRowStep));
    if (GameScene* scene = GetVURNScene())
        if (QOR::Component* ratings = scene->GetNationRatingsArea())
            SetY(ratings->GetBottom());
    if (card)
        PlaceMilitaryCard(card->GetMilitary(), kCardX, kCardY, kCardHeight);
    GetMinimizeButton()->SetVisible(false);
    int k = 0;
    for (const Brask::Ptr<Player>& p : players)
        if (p != from)
            addRow(p.get(), k++);
    SetDrawLayer(kDialogLayer);
    SetAnimLayer(kDialogLayer);
    confirmButton = new ButtonRound(GameText("confirm"), ButtonRound::Standard);
    confirmButton->SetPivot(0.5f, 0.5f);
    confirmButton->SetDisabled();
    Add(confirmButton, GetWidth() / 2 + kButtonGap, GetHeight() - 20);
    cancelButton = new ButtonRound(GameText("cancel"), ButtonRound::Standard);
    cancelButton->SetPivot(0.5f, 0.5f);
    Add(cancelButton, GetWidth() / 2 - kButtonGap, GetHeight() - 20);
}

ChoosePactPartnerDialog::~ChoosePactPartnerDialog() = default;

// The pact in force that a new one replaces, with its card and a line;
// returns the card's scaled height.
float ChoosePactPartnerDialog::addOwnedPact(int players) {
    // Must be called just when the offerer owns a pact, as the constructor checks: the result is
    // dereferenced without a test. The pact goes below the last partner row, 60 further down.
    const ConcludedPact* owned = offerer->GetPlayerImage()->GetOwnedPact();
    return AddPactInForce(*this, *owned, GameText("dialog-pact-cancel-your", owned->military->GetMsgName()), kRowX,
                          60 + (players - 1) * kRowStep, kRowWidth, 20);
}

void ChoosePactPartnerDialog::addRow(Player* p, int index) {
    Row row;
    row.player = p;
    row.area = new QOR::Area(QOR::Area::BgNone);
    row.area->SetSize(kRowWidth, kRowStep);
    Add(row.area, kRowX, kRowTop + kRowStep * index);
    Brask::Ptr<Avatar> avatar = MakePactAvatar(p, p->GetPlayerImage()->explorationBonus > 0);
    // The width as drawn, scale included: 250 at a scale of 0.8 gives 200. The information box
    // starts exactly there.
    const float avatarW = avatar->GetWidth() * avatar->GetScaleX();
    row.area->Add(avatar, avatarW / 2, kRowStep / 2);
    Brask::Ptr<QOR::Component> box(new QOR::Component());
    box->SetSize(kBoxWidth, kBoxHeight);
    row.area->Add(box, avatarW, kRowStep / 2 - 100 + 35);
    // The row stays visible but dimmed, with a note in place of the information. Clearing
    // choosable makes both SetAcceptingEvents and ProcessGesture refuse it.
    if (p->HasAI() && !PactsWithComputersAllowed()) {
        avatar->SetAlpha(127);
        Brask::Ptr<Label> note(
            new Label(GameText("dialog-pact-ai-disabled").c_str(), 0, 0, Label::STYLE_NOTE, kBoxWidth, kBoxHeight));
        note->SetVAlign(Brask::TextStyle::V_MIDDLE);
        box->Add(note, 0, 0);
        row.choosable = false;
    } else {
        fillInformation(box.get(), p);
    }
    // The row is copied into the list, so its fields have to be complete by now; a later change to
    // the local would not reach the list.
    rows.push_back(row);
}

// What the pact concerns, shown for a possible partner.
void ChoosePactPartnerDialog::fillInformation(QOR::Component* box, Player* p) {
    const Brask::String id = pactCard && pactCard->GetMilitary() ? pactCard->GetMilitary()->GetIdentifier() : "";
    PlayerImage* image = p->GetPlayerImage();
    Brask::Ptr<NationRatingsArea> ratings(new NationRatingsArea(p, true, false));
    if (id == "NAVAL_TRADE_AGREEMENT") {
        box->SetClip(true, true);
        Brask::Ptr<TokenBanks> banks(new TokenBanks());
        banks->SetOwner(p);
        QOR::Component* blue = banks->GetTokenBankBlue();
        // Stretches the blue bank to the width of the box: a bank 500 wide gets 750 / 500 = 1.5.
        // The offsets are scaled likewise, so the bank starts at the left edge while clipping
        // hides the other banks beyond the box.
        const float f = blue->GetWidth() > 0 ? box->GetWidth() / blue->GetWidth() : 1;
        banks->SetScaleXY(f, f);
        box->Add(banks, -f * blue->GetX(), -f * (blue->GetY() - 15));
        banks->CreateBlueTokens(image->blueBank);
        banks->SetDialogMode();
    } else if (id == "OPEN_BORDERS_AGREEMENT") {
        box->Add(ratings, 0, 0);
        Brask::Ptr<QOR::Area> actions = AreaDecorator::MakeActionsArea(
            image->GetMilitaryActionsTotal(), AreaDecorator::TT_MILITARY_ACTIONS, true, false, 0.75f, 0, 0.75f);
        box->Add(actions, 0, ratings->GetBottom() + 10);
    } else if (id == "INTERNATIONAL_TOURISM") {
        box->Add(ratings, 0, -20);
        box->SetSize(kBoxWidth, 170);
        box->SetY(ratings->GetBottom() + 10);
        const float w = 2 * MapObject::CARD_SLOT_W;
        Brask::Ptr<QOR::Component> strip(new QOR::Component());
        strip->SetPivot(0.5f, 0.5f);
        // Holds one square per wonder, and at least one, so that a partner without wonders does
        // not give a strip of width 0 to the scaling below.
        strip->SetSize(w * std::max(1, image->GetTotalWondersCount()), w);
        std::vector<Brask::Ptr<CivilCard>> wonders;
        if (PlayerArea* area = p->GetPlayerArea()) {
            wonders = area->GetFinishedWonders();
            // The wonder under construction follows the finished ones at the end of the strip.
            if (image->HasUnfinishedWonder() && area->GetUnfinishedWonder())
                wonders.push_back(area->GetUnfinishedWonder());
        }
        for (size_t i = 0; i < wonders.size(); ++i) {
            Brask::Ptr<BuildingImageArea> picture(new BuildingImageArea());
            picture->UpdateImagesByCard(wonders[i].get());
            strip->Add(picture, w * float(i), 0);
        }
        // Many wonders make the strip wider than the box; the scaling brings it back within the
        // given width and height.
        strip->SetScaleByMaxSize(box->GetWidth(), box->GetHeight() - ratings->GetHeight() + 10);
        box->Add(strip, box->GetWidth() / 2, box->GetHeight() / 2);
    } else {
        box->Add(ratings, 0, 45);
    }
}

QOR::Area* ChoosePactPartnerDialog::GetPartnerRow(Player* p) const {
    for (const Row& row : rows)
        if (row.player.get() == p)
            return row.area.get();
    return nullptr;
}

// Only the switch of a pact with sides puts the offerer on side A; a pact
// without sides names the partner as side A.
bool ChoosePactPartnerDialog::offererIsSideA() const {
    return pactSwitch && offerer && pactSwitch->GetSideAPlayer() == offerer.get();
}

// A change of partner unmarks the old row first. With no partner yet the lookup is expected to
// find no row to unmark.
void ChoosePactPartnerDialog::SelectPlayer(Player* p) {
    if (QOR::Area* old = GetPartnerRow(partner.get()))
        old->SetBgType(QOR::Area::BgNone);
    partner = p;
    confirmButton->SetNormal();
    if (QOR::Area* row = GetPartnerRow(p)) {
        row->SetTexture("common/frames/beige.png");
        row->SetBgType(QOR::Area::Bg9Patch);
    }
    SetInfoLabelText();
    if (pactSwitch) {
        // Keeps the offerer on the side already chosen and changes just the other player, so
        // trying another partner does not undo the choice of sides.
        if (offererIsSideA())
            pactSwitch->SetPlayers(offerer.get(), p);
        else
            pactSwitch->SetPlayers(p, offerer.get());
        pactSwitch->SetVisible(true);
    }
    // Comes last because it reads the confirm button's state and the partner, both set above.
    SetAcceptingEvents();
}

void ChoosePactPartnerDialog::SetMySwitchOnSideA(bool onA) {
    if (!pactSwitch)
        pactSwitch = new PactSwitch(offerer.get(), partner.get(), false);
    if (onA)
        pactSwitch->SetPlayers(offerer.get(), partner.get());
    else
        pactSwitch->SetPlayers(partner.get(), offerer.get());
}

void ChoosePactPartnerDialog::SetInfoLabelText() {
    MilitaryCard* card = pactCard.get();
    if (!card || !offerer || !partner)
        return;
    // The partner goes first by default. If the switch has the offerer on side A the two are
    // exchanged, and the text and the card's properties get the same order.
    Player* first = partner.get();
    Player* second = offerer.get();
    if (offererIsSideA())
        std::swap(first, second);
    card->SetExtraText(PactText(card->GetMilitary(), first, second));
    card->SetPactProperties(offerer.get(), first, second);
    // Draws the card again at the position and height used in the constructor, since its text and
    // properties have just changed.
    UpdateCardImageByMilitryCard(card, kCardX, kCardY, kCardHeight);
}

bool ChoosePactPartnerDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (!IsTap(event))
        return Dialog::ProcessGesture(target, event);
    if (pactSwitch && target == pactSwitch.get()) {
        // A tap on the switch exchanges the sides. The text must be rebuilt afterwards, as it
        // takes its order from the switch.
        SetMySwitchOnSideA(!offererIsSideA());
        SetInfoLabelText();
        return true;
    }
    if (target == cancelButton.get()) {
        cancel();
        return true;
    }
    if (target == confirmButton.get()) {
        confirm();
        return true;
    }
    for (const Row& row : rows)
        if (target == row.area.get() && row.choosable && row.player) {
            SelectPlayer(row.player.get());
            return true;
        }
    return Dialog::ProcessGesture(target, event);
}

void ChoosePactPartnerDialog::cancel() {
    Hide(true);
    if (MilitaryCard* card = pactCard.get()) {
        // The text and properties were written onto the card itself, not onto this dialog, so
        // without this the card would still show the abandoned pact.
        card->SetExtraText(Brask::String());
        card->RemovePactProperties();
    }
}

// One offer at most, and only with a partner and the card still in the hand.
void ChoosePactPartnerDialog::confirm() {
    GameSession* session = GetVURNGameSession();
    MilitaryCard* card = pactCard.get();
    Player* from = offerer.get();
    // The button's state is tested as well, so a tap before a partner is chosen sends nothing.
    if (sent || !session || !card || !from || !partner || confirmButton->GetState() != Button::Normal)
        return;
    HandManager* hand = from->GetHandManager();
    // The offer carries the card's index in the hand. No hand, or a card no longer in it, gives -1
    // and stops before sent is set.
    const int index = hand ? hand->GetCardIndex(card) : -1;
    if (index < 0)
        return;
    sent = true;
    // The sides are read from the switch at this moment, so the offer matches what the player last
    // saw. A pact without a switch sends false.
    session->CustomSendEvent(new EventOfferPact(from, partner.get(), card->GetMilitary(), index, offererIsSideA()),
                             from, true);
    Hide(true);
}

void ChoosePactPartnerDialog::SetAcceptingEvents() {
    Dialog::SetAcceptingEvents();
    // AcceptTap takes "stop accepting".
    confirmButton->AcceptTap(confirmButton->GetState() != Button::Normal);
    cancelButton->AcceptTap(false);
    for (const Row& row : rows)
        row.area->AcceptTap(!row.choosable);
    if (pactSwitch)
        pactSwitch->AcceptTap(partner.get() == nullptr);
}

// The argument is ignored and true is passed on, whichever way the dialog is closed.
void ChoosePactPartnerDialog::Hide(bool) { Dialog::Hide(true); }

} // namespace VURN

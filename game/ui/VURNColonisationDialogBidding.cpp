// The colonisation dialog's bid selector, its try-out strength, the
// bidders' statuses, its own gestures and the results.
#include "VURNColonisationDialog.h"

#include "BraskGestureEvent.h"
#include "VURNAvatar.h"
#include "VURNColonisationHelpDialog.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"

namespace VURN {

namespace {

// Init gives the label the same size through kColonisationDialogBidFontStep; keep the two equal.
constexpr int kBidFontStep = 120;
// Above this the circle's text keeps the size it was shrunk to.
constexpr int kLargestUnshrunkBid = 19;

} // namespace

// ---- the selector ---------------------------------------------------------------------------

void ColonisationDialog::SetDisplayedBid(int bid) {
    // Touches neither selectedBid nor Confirm. Autoresizing may have shrunk the label for a wide
    // number, so going from 24 to 12 sets the full size again, while going from 24 to 23 leaves it
    // alone and the figures do not jump.
    bidLabel->SetText(Brask::String::Format("%d", bid).c_str());
    if (bid <= kLargestUnshrunkBid)
        bidLabel->SetFontSize2Scale(kBidFontStep);
}

void ColonisationDialog::SetMyBid(int bid) {
    SetDisplayedBid(bid);
    confirmButton->SetText(GameText(digitalRules ? "btn_bid_up_to" : "btn_bid", bid).c_str());
    // Has to be stored before UpdateButtonsState, which compares it with the range.
    selectedBid = bid;
    UpdateButtonsState();
}

void ColonisationDialog::SetBiddingRange(int low, int high) {
    // An unchanged range returns at once, so it can be set repeatedly without working out the
    // strength again.
    if (low == lowestBid && high == highestBid)
        return;
    lowestBid = low;
    highestBid = high;
    if (player)
        UpdateRemainingStrength();
}

void ColonisationDialog::SetBiddingEnabled(bool enabled) {
    upButton->SetVisible(enabled);
    downButton->SetVisible(enabled);
    // Must be set before TryToShowHelp below, which offers nothing while bidding is off.
    biddingEnabled = enabled;
    if (testUnitsLabel)
        testUnitsLabel->SetVisible(enabled && sacrificedDisplay && !sacrificedDisplay->HasUnits());
    TryToShowHelp();
    if (enabled)
        confirmButton->SetNormal();
    else
        confirmButton->SetDisabled();
}

// With a range of 3 to 8, bid 0 hides Down, bid 2 shows both arrows but disables Confirm, bid 3
// enables it and bid 8 hides Up. Down may go below the lowest bid as far as 0, so Confirm is what
// holds the lower limit.
void ColonisationDialog::UpdateButtonsState() {
    if (biddingEnabled)
        passButton->SetNormal();
    downButton->SetVisible(biddingEnabled && selectedBid > 0);
    upButton->SetVisible(biddingEnabled && selectedBid < highestBid);
    if (biddingEnabled && selectedBid >= lowestBid)
        confirmButton->SetNormal();
    else
        confirmButton->SetDisabled();
}

// ---- the bidders -------------------------------------------------------------------------------

void ColonisationDialog::UpdateData() {
    for (const auto& [seat, entry] : avatars) {
        // Loading comes first, since the strength set below replaces the loaded one on this
        // device's avatar: it shows what remains after the units tried out.
        entry->LoadFromPlayer(seat);
        if (seat->IsThisPlayerWithSpectate())
            entry->GetAvatar()->SetStrengthValue(remainingStrength);
        entry->SetActive(seat->active);
    }
    // A spectator, a player waiting or one who has passed sees the bid to
    // beat; a sealed auction has none before its resolution.
    if (!biddingEnabled && !showingResults && auctionHighestBid >= 1)
        SetDisplayedBid(auctionHighestBid);
    UpdateButtonsState();
}

void ColonisationDialog::SetPlayerBidStatus(Player* seat, AvatarWithBid::BidStatus status) {
    // A seat without a bidder entry is passed over silently, here and in SetPlayerBid.
    if (AvatarWithBid* entry = GetBidderAvatar(seat))
        entry->SetStatus(status);
}

void ColonisationDialog::SetPlayerBid(Player* seat, int bid) {
    if (AvatarWithBid* entry = GetBidderAvatar(seat))
        entry->SetBid(bid);
}

// ---- trying units out ------------------------------------------------------------------------------

void ColonisationDialog::OnSacrificedStateChanged() {
    Player* seat = player.get();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    testStrength = image ? image->GetStrengthForColonisation(false, false) : 0;
    // Bought strength counts only on top of at least 1 from units and cards: 4 with 2 bought gives
    // 6, but 0 with 2 bought stays 0.
    if (image && image->HasALeader("KORDANNE") && testStrength >= 1)
        testStrength += GetSelectedKordaneButton();
    if (biddingEnabled) {
        // The selector follows the units laid down, so taking them all back returns the bid to 0.
        SetMyBid(testStrength);
        // The remaining strength previews what is kept once the colony is
        // won; every refresh of the badges shows it so.
        if (testStrength >= 1) {
            // Adds in place, so remainingStrength has to be freshly worked out before each call or
            // the colony would count twice. With 10 remaining and a colony of strength 2 the badge
            // reads 12.
            remainingStrength += colony ? colony->GetStrength() : 0;
            if (testUnitsLabel)
                testUnitsLabel->SetVisible(false);
        }
        if (Avatar* avatar = GetAvatar(seat))
            avatar->SetStrengthValue(remainingStrength);
    }
    // The session refreshes its interface even when bidding is off.
    if (GameSession* session = GetVURNGameSession())
        session->SetUI();
}

bool ColonisationDialog::CanCardBeChosen(Military* card) {
    // Without a player or an image no card can be chosen.
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    return image && image->CanSacrificeCardForColonisation(card);
}

bool ColonisationDialog::DrivesLocalSeat() const {
    GameSession* session = GetVURNGameSession();
    Player* seat = player.get();
    // player is whichever seat got the local panel, so spectating and computer play have to be
    // ruled out separately.
    return session && seat && !session->IsSpectate() && !seat->HasAI() && seat == session->GetThisVURNPlayer();
}

// ---- gestures -------------------------------------------------------------------------------------------

bool ColonisationDialog::refused(const char* action, QOR::Component* component) const {
    GameSession* session = GetVURNGameSession();
    // Any answer but 0 blocks the action; without a session nothing is blocked.
    return session && session->TutorialCheckAction(action, component) != 0;
}

// Up or Down: the bid moves by one and the units tried out go back.
void ColonisationDialog::onStepTap(Button* button, int step, const char* action) {
    if (refused(action, button))
        return;
    PlayClick();
    SetMyBid(selectedBid + step);
    button->SetPushedWithReturnToState(Button::Normal, 200);
    ResetSacrificedUnitsAndCards();
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // Follows the reset so that the full rating, without the colony's share, is what UpdateData
    // puts on the avatar.
    remainingStrength = image ? image->strengthRating : 0;
    UpdateData();
}

bool ColonisationDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    const bool tap = IsTapGesture(event);
    // The limits here keep a tap from moving the bid above highestBid, and those of the next
    // branch from going below 0. A tap at a limit falls through to the handling further down.
    if (tap && target == upButton.get() && selectedBid < highestBid) {
        onStepTap(upButton.get(), 1, "col-bid-up");
        return true;
    }
    if (tap && target == downButton.get() && selectedBid >= 1) {
        onStepTap(downButton.get(), -1, "col-bid-down");
        return true;
    }
    if (tap && target && target->Is(AvatarWithBid::CLASS_NAME)) {
        // The tap counts as handled even when the tutorial refuses it, so nothing further down
        // reacts to it. Help and OK work the same way.
        if (!refused("col-zoom", target)) {
            PlayClick();
            // The cast relies on the class check just above.
            SwitchViewToPlayer(static_cast<AvatarWithBid*>(target)->GetPlayer());
        }
        return true;
    }
    if (tap && target == helpButton.get()) {
        if (!refused("col-help", target)) {
            PlayClick();
            helpButton->SetPushedWithReturnToState(Button::Normal, 400);
            ShowHelp();
        }
        return true;
    }
    if (tap && target == okButton) {
        if (!refused("close-dialog", nullptr)) {
            // The owner's state is finished first and Hide(true) comes last, because it takes the
            // dialog off and the steps before it still use the dialog and its button.
            FinishOwnerState();
            okButton->SetPushedWithReturnToState(okButton->GetState(), 400);
            PlayClick();
            Hide(true);
        }
        return true;
    }
    // Gestures on the dialog's own surface end here, taps or not.
    if (target == this)
        return true;
    // Units and cards move only for the seat this device drives, never
    // for a spectator.
    if (biddingEnabled && DrivesLocalSeat())
        return BaseUnitSacrificingDialog::ProcessGesture(target, event);
    // Calling Dialog by name steps over the unit handling of BaseUnitSacrificingDialog.
    return Dialog::ProcessGesture(target, event);
}

// ---- the results ------------------------------------------------------------------------------------------

void ColonisationDialog::SwitchToShowResultsMode(Player* winner) {
    // From here on UpdateData no longer writes the highest bid into the circle.
    showingResults = true;
    for (const auto& [seat, entry] : avatars)
        entry->SetHiddenMode(false);
    ShowButtons(false);
    okButton->SetVisible(true);
    minimizeButton->SetVisible(false);
    helpButton->SetVisible(false);
    rulesLabel->SetVisible(false);
    // Must be off before the refresh below: its SetMyBid(0) updates the buttons, and with bidding
    // still on the Up arrow could come back.
    biddingEnabled = false;
    // With Esc off and the minimise button hidden, OK remains as the control that closes the
    // results, and its handler finishes the owner's state.
    SetClosedWithEsc(false);
    if (helpDialog && helpDialog->IsShown())
        helpDialog->Hide(true);
    helpDialog = nullptr;
    // Rebuilds this device's panel in the form of the others, so GetOtherPlayerMilitary finds a
    // unit display there too.
    RefreshPlayerUIs(true);
    Brask::String title =
        winner ? GameText("dt_colonization_result", Named(winner)) : GameText("dt_colonization_result_pass");
    // The title bar is dark: the winner's own colour (dark blue, red) read
    // under 4.5 : 1 on it, so the name is drawn in its light shade.
    Player::LightenPlayerColors(title);
    CreateTitle(title.c_str(), true);
    if (titleBar)
        titleBar->SetPosition(titleBar->GetX(), -120);
    // When everybody passed, winner is null, no entry is found and nobody is highlighted.
    if (AvatarWithBid* entry = GetBidderAvatar(winner))
        entry->HighlightWinner();
}

} // namespace VURN

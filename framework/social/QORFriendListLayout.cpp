// Where the friend list panel places its children, how it applies its
// settings to them, and the framework's look of its visual hooks.
#include "QORFriendList.h"

#include "BraskUtils.h"
#include "QORAvatar.h"
#include "QORBMLabel.h"
#include "QORFriendItemUI.h"
#include "QORPlayer.h"
#include "QORSocialResourceGroup.h"
#include "QORUserFindAutocomplete.h"
#include "QORUserRelations.h"

#include <algorithm>

namespace QOR {

namespace {

// The list window hangs this far left of the panel, its frame's left edge
// off the screen; the header and the list start this far into it.
constexpr float kHiddenFrame = 50;
constexpr float kHeaderInset = 40;

// An empty tabFont is passed on as a null font name, not as an empty string.
Brask::Ptr<UITextButton> MakeTab(const char* caption, const FriendListSettings& settings) {
    Brask::Ptr<UITextButton> tab(new UITextButton(caption, 255, 255, 255, 255, UITextArea::FIT_SHRINK_IF_OVERFLOW,
                                                  settings.tabFont.isEmpty() ? nullptr : settings.tabFont.c_str()));
    tab->SetTextColor(settings.tabTextColour);
    if (BMLabel* label = tab->GetTextLabel()) {
        label->SetFontScaleToHeight(18);
        label->SetHAlign(Brask::TextStyle::H_CENTER);
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    }
    return tab;
}

// Restyles the given button, or makes one when given is null. The caption and the font are used
// only for a new button; a given one keeps its own, while size, colours and label style are set on
// both.
Brask::Ptr<UITextButton> MakeAnswerButton(UITextButton* given, const char* caption, CIwColour colour,
                                          const FriendListSettings& settings) {
    Brask::Ptr<UITextButton> button(given ? given
                                          : new UITextButton(caption, UITextArea::FIT_NONE,
                                                             settings.tabFont.isEmpty() ? nullptr
                                                                                        : settings.tabFont.c_str()));
    button->SetSize(70, 70);
    button->SetBgType(Area::BgColor);
    button->SetBgColor(colour);
    button->SetNormalBgColor(colour);
    button->SetTextColor(0, 0, 0, 255);
    if (BMLabel* label = button->GetTextLabel()) {
        label->SetFontScaleToHeight(32);
        label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
        label->SetHAlign(Brask::TextStyle::H_CENTER);
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    }
    return button;
}

// Paints a tab as the one whose list is shown or as the other.
void ShowTabAs(UITextButton& tab, bool shown, const FriendListSettings& settings) {
    // A tab with a plain colour shows its state by that colour and stays enabled. Any other tab,
    // such as one with an image, shows it by its button state: the tab of the shown list is
    // disabled, the other enabled.
    if (tab.GetBgType() == Area::BgColor) {
        const CIwColour colour = shown ? settings.selectedTabColour : settings.windowColour;
        tab.SetBgColor(colour);
        tab.SetNormalBgColor(colour);
        tab.UpdateUIState();
    } else if (shown) {
        tab.Disable();
    } else {
        tab.Enable();
    }
}

} // namespace

void FriendList::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    UpdateLayout();
}

// Sets a new list width and margin, and must store both before UpdateLayout, which reads them.
// friendsAdapter has to exist by then.
void FriendList::SetWindowWidth(float width, float newMargin) {
    const float s = GetUIScaling();
    // Narrows the list as the interface scale falls, but by less than the scale itself. Scale 1
    // keeps the width; scale 0.5 gives a factor of 0.8, so 640 becomes 512.
    listWidth = width * (1.0f + (1.0f - s) / -2.5f);
    margin = newMargin;
    ChatWindowMargin(newMargin);
    friendsAdapter->SortItems(true);
    UpdateLayout();
}

// Places the children in order of dependence: the tabs fix how far the list moves down, the bottom
// row fixes where it ends, and the list's width then limits the name in the header. Later steps
// read positions back from children already placed, so moving a step up would make it use old
// values. The worked numbers below take W 1920, H 1080, L 640, M 20, scale 1 and default settings.
void FriendList::UpdateLayout() {
    CreateFriendChatTabs();
    const float W = GetWidth(), H = GetHeight(), L = listWidth, M = margin, s = GetUIScaling();
    const FriendListSettings& S = *settings;
    // How far the list moves down to make room for the tabs: 0 without them, 80 with them.
    float T = 0;
    if (inGameChatOn && friendsTab && gameChatTab) {
        friendsTab->SetPosition(M + S.friendsTabRect.x, S.friendsTabRect.y + 170);
        // Each tab takes half of the width between the margins: 300 each, the first from 20 to
        // 320, the second from 320 to 620.
        friendsTab->SetSize((L - 2 * M) * 0.5f + S.friendsTabRect.width, S.friendsTabRect.height + 80);
        friendsTabCircle->SetSize(50, 50);
        friendsTabCircle->SetPosition(friendsTab->GetWidth() * friendsTab->GetScaleX() - 45, 25);
        gameChatTab->SetPosition(L * 0.5f + S.gameChatTabRect.x, S.gameChatTabRect.y + 170);
        gameChatTab->SetSize((L - 2 * M) * 0.5f + S.gameChatTabRect.width, S.gameChatTabRect.height + 80);
        gameChatTabCircle->SetSize(50, 50);
        gameChatTabCircle->SetPosition(gameChatTab->GetWidth() - 45, 25);
        ShowTabAs(*friendsTab, !showingGameChat, S);
        ShowTabAs(*gameChatTab, showingGameChat, S);
        T = 80;
    }
    // The lowest control starts at 1080 - 50 - 60 = 970. An input 90 high then ends at 1060, 20
    // above the panel's bottom edge.
    const float y0 = H - 50 - 60 * s + S.inputOffsetY * s;
    const float inputWidth = L - 265 + S.inputWidthAdjust, inputHeight = S.inputHeight * s;
    float inputY = y0;
    if (tournamentsButton) {
        tournamentsButton->SetPosition(60, y0);
        tournamentsButton->SetSize(inputWidth + S.tournamentsWidthAdjust,
                                   S.tournamentsHeight > 0 ? S.tournamentsHeight * s : inputHeight);
        const float side = tournamentsButton->GetHeight() / 2;
        externalLinkIcon->SetSize(side, side);
        externalLinkIcon->SetPosition(tournamentsButton->GetWidth() - tournamentsButton->GetPadding().right.value,
                                      (tournamentsButton->GetHeight() - side) / 2);
        // The tournaments button takes the lowest place and the input moves above it with a gap of
        // 20: from 970 up to 970 - 90 - 20 = 860.
        inputY = tournamentsButton->GetTop() - inputHeight - 20;
    }
    findFriendInput->SetPosition(S.inputOffsetX + 60, inputY);
    findFriendInput->SetSize(inputWidth, inputHeight);
    findFriendInput->SetPadding(S.inputPaddingTop * s, S.inputPaddingRight, S.inputPaddingBottom * s,
                                S.inputPaddingLeft);
    const float inputRight = findFriendInput->GetX() + findFriendInput->GetWidth();
    // The add button begins 100 before the input's right edge and so overlaps it. An input from 60
    // to 435 puts the button at 335, and its width of 160 ends it at 495.
    addFriendButton->SetPosition(inputRight - 100 + S.addButtonOffsetX, inputY + S.addButtonOffsetY);
    addFriendButton->SetSize(S.addButtonWidthAdjust + 160, findFriendInput->GetHeight() + S.addButtonHeightAdjust);
    if (tournamentsButton) {
        const float addRight = addFriendButton->GetX() + addFriendButton->GetWidth();
        // Widened only now, because the add button's right edge was not known before. From 60 to
        // 495 the button must be at least 435 wide; a larger width set above is kept.
        tournamentsButton->SetSize(std::max(tournamentsButton->GetWidth(), addRight - tournamentsButton->GetX()),
                                   tournamentsButton->GetHeight());
        tournamentsCircle->SetSize(40, 40);
        // The circle hangs on the button's corner, so it has to wait for the final width.
        tournamentsCircle->SetPosition(tournamentsButton->GetWidth() - 5, tournamentsButton->GetHeight() - 10);
    }
    if (friendsList) {
        // Its left rim in view: from where the header starts, not from the
        // hidden part of the window's frame.
        const float listX = M + kHeaderInset, listY = T + S.listOffsetY + 170;
        friendsList->SetPosition(listX, listY);
        // Without tabs the list runs from 170 with a height of 970 - 170 - 20 = 780, ending 20
        // above the input. The gap is divided by the scale, so it grows to 40 at scale 0.5.
        friendsList->SetSize(L - M - S.listRightInset - listX, inputY - T - listY + S.listHeightAdjust - 20 / s);
        friendsList->SetScissorPadding(
            CIwFVec4(S.listScissorPadding.a, S.listScissorPadding.b, S.listScissorPadding.c, S.listScissorPadding.d));
    }
    listWindow->SetPosition(-kHiddenFrame, -1);
    // One unit too tall at either end, so that the frame covers the panel's top and bottom edges.
    listWindow->SetSize(L, H + 2);
    if (shadow) {
        shadow->SetPosition(listWindow->GetX() + listWindow->GetWidth() - 10, 0);
        shadow->SetSize(30, listWindow->GetHeight());
    }
    header->SetPosition(M + kHeaderInset, 20);
    header->SetSize(L - 2 * M - kHeaderInset, S.headerHeightAdjust + 135);
    // The avatar is made by UpdateVisuals and can still be missing here; the name button, which is
    // placed beside it, then waits too.
    if (myAvatar) {
        // UpdateVisuals sets the pivot to the avatar's middle, so the position is its centre: half
        // the scaled width puts its left edge at 0. At 150 wide the centre is 75, and the name
        // starts at 75 + 75 + 50 = 200.
        myAvatar->SetPosition(myAvatar->GetScaledWidth() / 2, header->GetHeight() / 2 + S.avatarOffsetY);
        if (BMLabel* label = myNameButton->GetTextLabel())
            label->SetFontSize2Scale(S.nameFontSize);
        const float nameX = myAvatar->GetX() + myAvatar->GetScaledWidth() / 2 + 50 + S.nameOffsetX;
        myNameButton->SetPosition(nameX, S.nameOffsetY + 33);
        const float listWidthNow = friendsList ? friendsList->GetWidth() : L - 2 * M;
        myNameButton->SetSize(listWidthNow - M - nameX, S.nameHeightAdjust + 80);
    }
    ChatWindowLines(W - L - M, S.chatLineHeight);
    if (chatWindow) {
        // An open window starts at 640 - 65 = 575, over the list's edge, and its width of 1345
        // ends exactly at 1920. A closed one keeps its size but waits beyond the panel's right
        // edge.
        chatWindow->SetPosition(chatWindowOpen ? L + S.chatWindowOffsetX : W + S.listWidth + 10, 0);
        chatWindow->SetSize(W - L - S.chatWindowOffsetX - S.chatWindowRightInset, H);
    }
    // Passes false, because a mere change of size must not mark relations as seen. UpdateVisuals
    // does not call the layout back, so the two cannot loop.
    if (account)
        UpdateVisuals(false);
}

// Applies the settings to children that already exist, and may run any number of times. With
// markSeen it also marks the relations as seen.
void FriendList::UpdateVisuals(bool markSeen) {
    if (!initialised)
        return;
    // Stays alive until the function returns, so the textures and fonts below are all set within
    // its scope.
    const SocialPermanentGroup permanent;
    const FriendListSettings& S = *settings;
    // An image wins over the colour, and a colour with alpha 0 means no background at all. The
    // friends list below shares headerColour but draws it whatever its alpha.
    if (!S.headerImage.isEmpty()) {
        header->SetTexture(S.headerImage.c_str());
        header->SetBgType(Area::Bg9Patch);
    } else if (S.headerColour.a != 0) {
        header->SetBgType(Area::BgColor);
        header->SetBgColor(S.headerColour);
    } else {
        header->SetBgType(Area::BgNone);
    }
    if (friendsList) {
        if (!S.listImage.isEmpty()) {
            friendsList->SetTexture(S.listImage.c_str());
            friendsList->SetBgType(Area::Bg9Patch);
        } else {
            friendsList->SetBgType(Area::BgColor);
            friendsList->SetBgColor(S.headerColour);
        }
    }
    if (account) {
        // This Ptr keeps the old avatar alive while it leaves the header and myAvatar is replaced.
        // GenerateUserAvatar may hand the same object back restyled or make another one; either
        // way the result is added to the header afresh, and a null result leaves the header
        // without an avatar.
        Brask::Ptr<Avatar> old = myAvatar;
        if (old)
            old->RemoveFromParent();
        myAvatar = GenerateUserAvatar(account.get(), old.get(), true, AVATAR_HEADER);
        if (myAvatar) {
            myAvatar->SetPivot(0.5f, 0.5f);
            // Scales any avatar to the height the settings ask for: the framework's own, 200 high,
            // gets 150 / 200 = 0.75. An avatar without a height keeps scale 1, which avoids a
            // division by zero.
            const float scale = myAvatar->GetHeight() > 0 ? S.avatarSize / myAvatar->GetHeight() : 1.0f;
            myAvatar->SetScaleXY(scale, scale);
            header->Add(Brask::Ptr<Component>(myAvatar.get()));
            myAvatar->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        }
        // The login is outside text: the button shows it as plain text.
        myNameButton->SetText(GetLoginMaxLength(account->login, 14, "...").c_str());
        if (!S.nameFont.isEmpty())
            myNameButton->SetFont(S.nameFont.c_str());
        if (BMLabel* label = myNameButton->GetTextLabel()) {
            label->SetVAlign(Brask::TextStyle::V_MIDDLE);
            label->SetHAlign(Brask::TextStyle::H_LEFT);
        }
        myNameButton->SetTextfitType(UITextArea::FIT_SHRINK_IF_OVERFLOW);
        myNameButton->UpdateLabel(myNameButton->GetPadding());
        myNameButton->SetTextColor(GetMyNameColor());

        statusText->SetTextColor(S.onlineStatusColour);
        if (!S.nameFont.isEmpty())
            statusText->SetFont(S.nameFont.c_str());
        if (BMLabel* label = statusText->GetTextLabel()) {
            label->SetVAlign(Brask::TextStyle::V_MIDDLE);
            label->SetHAlign(Brask::TextStyle::H_LEFT);
            label->SetFontScaleToHeight(float(S.statusFontHeight));
        }
        // The status goes 9 below the name's text, not below the button, whose box is much higher
        // than its text. Without a label the height counts as 0.
        const float nameTextHeight = myNameButton->GetTextLabel() ? myNameButton->GetTextLabel()->GetHeight() : 0.0f;
        statusText->SetPosition(myNameButton->GetX(), myNameButton->GetTop() + nameTextHeight + 9);
        statusText->SetSize(myNameButton->GetWidth(), myNameButton->GetHeight());
        ChatWindowVisuals();

        // Without an image the input keeps the texture and background type it already has.
        if (!S.inputImage.isEmpty()) {
            findFriendInput->SetTexture(S.inputImage.c_str());
            findFriendInput->SetBgType(Area::BgType(S.inputBgType));
        }
        findFriendInput->SetTextColor(S.inputTextColour);
        if (BMLabel* hint = findFriendInput->GetHintLabel())
            hint->SetColor(CIwColour(S.hintColour.r, S.hintColour.g, S.hintColour.b, 255));
        findFriendInput->SetCursorColor(S.inputTextColour);
    }
    if (markSeen) {
        if (relations)
            relations->SetRelationsSeen();
        // The rows are refreshed only while the friends list is the one shown.
        if (!showingGameChat)
            friendsAdapter->NotifyDataSetChanged();
    }
    if (inGameChatOn) {
        CreateFriendChatTabs();
        friendsTab->SetVisible(true);
        gameChatTab->SetVisible(true);
    } else {
        // Tabs are hidden, not destroyed, when game chat is off. Either may never have been made,
        // hence the null test.
        for (UITextButton* tab : {friendsTab.get(), gameChatTab.get()})
            if (tab)
                tab->SetVisible(false);
    }
    // Must follow both the sizing of the status text, which would undo the cut, and the tabs'
    // visibility, since hidden tabs cut nothing. The game's own hook runs last, so its changes are
    // not painted over.
    KeepStatusAboveTabs();
    CustomVisualsUpdate(markSeen);
}

// Under the tabs, the "OFFLINE" shown when the connection goes peeked out
// as a cut-off sliver.
void FriendList::KeepStatusAboveTabs() {
    if (!statusText || !header || !friendsTab || !friendsTab->IsVisible())
        return;
    // Brings the tab's top into the header's coordinates, in which the status text is placed. A
    // tab at 170 and a header at 20 give 150; a status at 77 then has room for 73, so a height of
    // 80 is cut to 73. A status that begins below the tab's top gets 0, not a negative height.
    const float tabsTop = friendsTab->GetY() - header->GetY();
    const float room = std::max(tabsTop - statusText->GetY(), 0.0f);
    if (statusText->GetHeight() > room)
        statusText->SetSize(statusText->GetWidth(), room);
}

// The cuts are fractions of the image, by default at one and two thirds each way. Without an image
// the window is a plain area in windowColour.
Brask::Ptr<Area> FriendList::GenerateListWindowBground() {
    const FriendListSettings& S = *settings;
    if (!S.listWindowImage.isEmpty()) {
        const FriendListSettings::Cuts& c = S.listWindowImageCuts;
        return Area::Create9Patch(S.listWindowImage.c_str(), c.u0, c.u1, c.v0, c.v1);
    }
    Brask::Ptr<Area> area(Area::CreateColor(S.windowColour.r, S.windowColour.g, S.windowColour.b, S.windowColour.a));
    return area;
}

// Only repaints the tabs and leaves showingGameChat alone. The next UpdateLayout paints them from
// that flag, so the flag has to agree or the tabs flip back.
void FriendList::FlipTabVisualsToMyFriends() {
    CreateFriendChatTabs();
    if (friendsTab)
        ShowTabAs(*friendsTab, true, *settings);
    if (gameChatTab)
        ShowTabAs(*gameChatTab, false, *settings);
}

void FriendList::FlipTabVisualsToGroupChat() {
    CreateFriendChatTabs();
    if (friendsTab)
        ShowTabAs(*friendsTab, false, *settings);
    if (gameChatTab)
        ShowTabAs(*gameChatTab, true, *settings);
}

// ---- Framework looks of the hooks ----

Brask::Ptr<UITextButton> FriendList::GenerateMyFriendsTab() { return MakeTab("FRIENDS", *settings); }

Brask::Ptr<UITextButton> FriendList::GenerateInGameChatTab() { return MakeTab("GAME-CHAT", *settings); }

Brask::Ptr<UITextButton> FriendList::GenerateFRapproveButton(UITextButton* button) {
    return MakeAnswerButton(button, "YES", CIwColour(20, 255, 20, 255), *settings);
}

Brask::Ptr<UITextButton> FriendList::GenerateFRrejectButton(UITextButton* button) {
    return MakeAnswerButton(button, "NO", CIwColour(255, 20, 20, 255), *settings);
}

// Looks at neither the account nor the style, so everyone gets the same white square. A given
// avatar is restyled and returned rather than replaced, which UpdateVisuals relies on to keep its
// old one.
Brask::Ptr<Avatar> FriendList::GenerateUserAvatar(Brask::OnlineAccount*, Avatar* avatar, bool, AvatarStyle) {
    Brask::Ptr<Avatar> made(avatar ? avatar : new Avatar());
    made->SetBgType(Area::BgColor);
    made->SetBgColor(255, 255, 255, 255);
    made->SetNormalBgColor(CIwColour(255, 255, 255, 255));
    made->SetSize(200, 200);
    return made;
}

// Like GenerateUserAvatar, but filled with the player's colour; without a player it is opaque
// white.
Brask::Ptr<Avatar> FriendList::GeneratePlayerAvatar(Player* player, bool, Avatar* avatar) {
    Brask::Ptr<Avatar> made(avatar ? avatar : new Avatar());
    // Red in the low byte, alpha in the high one.
    const uint32_t packed = player ? Brask::Utils::GetColorAsIwColour(player->GetPlayerColor()) : 0xffffffffu;
    // Each cast keeps the lowest byte after the shift. 0xff0000ff gives red 255, green 0, blue 0
    // and alpha 255: opaque red.
    const CIwColour colour(uint8_t(packed), uint8_t(packed >> 8), uint8_t(packed >> 16), uint8_t(packed >> 24));
    made->SetBgType(Area::BgColor);
    made->SetBgColor(colour);
    made->SetNormalBgColor(colour);
    made->SetSize(200, 200);
    return made;
}

Brask::Ptr<UITextButton> FriendList::CreateChatSendBtn() {
    // Without a string table the button shows the key itself, as FriendListSettings::Text returns
    // it.
    Brask::Ptr<UITextButton> button(new UITextButton(settings->Text("send_in_friendlist").c_str(),
                                                     settings->sendButtonImage.c_str(), UITextArea::FIT_NONE, nullptr));
    button->SetBgType(Area::Bg3Patch);
    // Cuts the image at about one and two thirds of its width, so the ends keep their shape and
    // the middle stretches with the text.
    button->Set3PatchU(0.33f, 0.66f);
    button->SetPadding(3, 10, 3, 10);
    if (BMLabel* label = button->GetTextLabel()) {
        label->SetFontScaleToHeight(20);
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    }
    button->pushAnywhere = true;
    return button;
}

CIwColour FriendList::GetMyNameColor() {
    // No account counts as offline, so the name has a colour before the login as well.
    const bool offline = !account || account->onlineState == Brask::BraskOnlineState::OFFLINE;
    return offline ? settings->nameOfflineColour : settings->nameColour;
}

CIwColour FriendList::GetFriendNameColor(int) { return settings->friendNameColour; }
CIwColour FriendList::GetFriendNameOfflineColor(int) { return settings->friendNameOfflineColour; }
// Asks GetFriendNameColor instead of reading the setting, so a selected row follows whatever that
// hook returns.
CIwColour FriendList::GetFriendNameSelectedColor(int userId, bool) { return GetFriendNameColor(userId); }
CIwColour FriendList::GetFriendNameHeaderColor(int, bool) { return settings->nameColour; }
CIwColour FriendList::GetIngameChatTextColor(int) { return settings->nameColour; }

CIwColour FriendList::GetIngameChatNameColor(int userId) {
    // Without an account no line counts as one's own, and every name gets the colour for others.
    return account && account->userId == userId ? settings->ownChatNameColour : settings->otherChatNameColour;
}

} // namespace QOR

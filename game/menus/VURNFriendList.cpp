/*
 * Fits the shared friend list and chat panel to this game: its pictures, dark inks, tabs, request
 * buttons, avatars and sounds. CreateDefaultSettings fills a settings object that goes to the base
 * constructor, and the Generate methods later read it or build parts on their own. Chat colours
 * come from the running session's seats for the game chat and from the own account for friend
 * chats. The text table in the settings is replaced on a language change, before the captions are
 * read from it again.
 */
#include "VURNFriendList.h"

#include "QORBMLabel.h"
#include "QORChatWindow.h"
#include "QOREventSession.h"
#include "QORUIEvents.h"
#include "QORUIInputBox.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNPaperInk.h"
#include "VURNPlayer.h"
#include "VURNSounds.h"

namespace VURN {

namespace {

// The chat's inks are dark: its lines stand on the panel's light
// parchment, where the light seat colours read at 1.2 : 1 to 3 : 1.
const CIwColour kPanelInk{0, 0, 0, 255};
// A chat partner who holds no seat of the running game.
const CIwColour kNoSeatColour{24, 88, 72, 255};
// The user's own side of a friend chat: the name by way of the settings, the lines by way of
// GetFriendChatTextColor.
const CIwColour kOwnFriendChatColour{90, 50, 20, 255};
const CIwColour kTabTextColour{253, 233, 116, 255};

// A seat's chat lines and name in its seat colour's dark ink.
CIwColour ColourOfSeat(Brask::Color seat) {
    // Starts as black, which remains the answer if DarkInkOf leaves the colour untouched.
    CIwColour ink = kPanelInk;
    Player::DarkInkOf(seat, ink);
    return ink;
}

// Red goes in the lowest byte and alpha in the highest, so kNoSeatColour (24, 88, 72, 255) packs
// to 0xFF485818. The casts come before the shifts because an alpha of 255 moved up by 24 bits
// would not fit a signed int.
uint32_t PackedPanelColour(const CIwColour& c) {
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

// Null while there is no game; settings made that early get their table only when
// OnLanguageChanged runs.
Brask::Ptr<QOR::StringManager> PanelCommonTable() {
    Game* game = GetVURNGame();
    return game ? game->GetCommonTexts() : nullptr;
}

// A text "Friends" becomes "- Friends -". Both the building of a tab and OnLanguageChanged go
// through here, so the dashes survive a change of language.
Brask::String PanelTabCaption(const QOR::FriendListSettings& settings, const char* key) {
    return Brask::String("- ") + settings.Text(key) + " -";
}

// Shared by the tab builders and OnLanguageChanged, so a tab is renamed from the same text it was
// built with.
const char* const kFriendsTabKey = "friends_in_friendlist";
const char* const kGameChatTabKey = "game_chat_in_friendlist";

// The side is part of the picture names: "left" gives "Friendlist/left_tab_deselected.png" and
// "Friendlist/left_tab_selected.png". An empty tabFont in the settings is passed on as a null
// font.
Brask::Ptr<QOR::UITextButton> MakePanelTab(const QOR::FriendListSettings& settings, const char* key, const char* side,
                                          bool padded) {
    const Brask::String caption = PanelTabCaption(settings, key);
    const Brask::String deselected = Brask::String("Friendlist/") + side + "_tab_deselected.png";
    const Brask::String selected = Brask::String("Friendlist/") + side + "_tab_selected.png";
    Brask::Ptr<QOR::UITextButton> tab(new QOR::UITextButton(caption.c_str(), deselected.c_str(),
                                                            QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW,
                                                            settings.tabFont.isEmpty() ? nullptr
                                                                                       : settings.tabFont.c_str()));
    tab->SetNormalTextureAndColor(deselected, 255, 255, 255, 255);
    // The tab whose list shows is the disabled one.
    // Its caption in the paper's dark ink on the gold picture: the light one read at 1.6 : 1.
    const CIwColour selectedInk = FiguresOnPaper();
    tab->SetDisabledTextureAndColor(selected, selectedInk.r, selectedInk.g, selectedInk.b, selectedInk.a);
    // For the tab that can be tapped; the selected one takes the ink given with its disabled
    // picture above.
    tab->SetTextColor(kTabTextColour);
    if (QOR::BMLabel* label = tab->GetTextLabel()) {
        label->SetFontScaleToHeight(30);
        label->SetHAlign(Brask::TextStyle::H_CENTER);
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    }
    if (padded)
        tab->SetPadding(5, 10, 5, 10);
    return tab;
}

// A button handed in is kept and only resized, so its picture and patches stay as they were and
// the image argument goes unused. Only a null one leads to a new button with that image.
Brask::Ptr<QOR::UITextButton> MakeRequestButton(QOR::UITextButton* given, const char* image) {
    Brask::Ptr<QOR::UITextButton> button(given);
    if (!button) {
        button = new QOR::UITextButton("", image, QOR::UITextArea::FIT_NONE, nullptr);
        button->SetBgType(QOR::Area::Bg3Patch);
        button->Set3PatchU(0.33f, 0.66f);
    }
    button->SetSize(FriendList::kRequestButtonWidth, FriendList::kRequestButtonHeight);
    return button;
}

} // namespace

// The settings are created before the base class is constructed, so CreateDefaultSettings must not
// depend on any state of this object. The temporary pointer holds them until the base constructor
// has returned.
FriendList::FriendList(bool dragOutEnabled) : QOR::FriendList(CreateDefaultSettings().get(), dragOutEnabled) {}

FriendList::~FriendList() = default;

Brask::Ptr<QOR::FriendListSettings> FriendList::CreateDefaultSettings() {
    // Starts from the base panel's defaults, so a field not assigned below keeps the base's value.
    Brask::Ptr<QOR::FriendListSettings> s = QOR::FriendList::CreateDefaultSettings();
    s->stringManager = PanelCommonTable();
    s->circleImage = "Friendlist/redcircle.png";
    s->shadowImage = "Friendlist/shadow.png";
    s->rowOfflineImage = "friendlist/friend_off.png";
    s->rowOnlineImage = "friendlist/friend_on.png";
    s->rowSelectedImage = "friendlist/friend_selected.png";
    s->listImage = s->chatListImage = "friendlist/friends_list_bg.png";
    s->listWindowImage = s->chatWindowImage = "common/frames/fancy_window_right.png";
    // Both windows use the same picture, so they must have the same cuts; a new picture for one of
    // them needs cuts of its own.
    for (QOR::FriendListSettings::Cuts* cuts : {&s->listWindowImageCuts, &s->chatWindowImageCuts}) {
        cuts->u0 = 0.01f;
        cuts->u1 = 0.1f;
    }
    s->inputImage = "common/frames/input_3patch.png";
    s->inputBgType = QOR::Area::Bg3Patch;
    s->buttonImage = s->sendButtonImage = "common/frames/normal_but.png";
    s->closeButtonImage = "common/close_frame.png";
    // The panel's popup: background, duration, font, font size.
    s->gameText1 = "common/MessageWindow.png";
    s->gameInt2 = 3000;
    s->gameText2 = "#merri";
    s->gameNumber = 50;

    s->friendNameColour = CIwColour(0, 0, 0, 255);
    // The rows' inks, dark on their light pictures.
    s->friendNameOfflineColour = CIwColour(90, 82, 74, 255);
    s->nameColour = CIwColour(0, 0, 0, 255);
    // Dark enough for the parchment (the light red read at 2.7 : 1).
    s->nameOfflineColour = CIwColour(160, 24, 24, 255);
    // "OFFLINE" under the name, in the same ink (white read at 1.3 : 1).
    s->offlineStatusColour = s->nameOfflineColour;
    // The same two colours that GetFriendChatTextColor returns, so that a name and the lines under
    // it match. Change them together.
    s->ownChatNameColour = kOwnFriendChatColour;
    s->otherChatNameColour = kNoSeatColour;
    s->windowColour = CIwColour(239, 220, 193, 255);
    // Not drawn: the pictures give the panel its background.
    s->headerColour = CIwColour(239, 220, 193, 0);
    s->rowSubtextColour = CIwColour(120, 64, 44, 255);
    s->rowSubtextOfflineColour = CIwColour(90, 82, 74, 255);
    s->hintColour = CIwColour(110, 100, 90, 255); // 2.5 : 1 on the light input when lighter
    s->inputTextColour = CIwColour(0, 0, 0, 255);
    s->buttonTextColour = CIwColour(236, 221, 192, 255);

    s->listScissorPadding = {5, 12, 10, 10};
    s->friendsTabRect = {0, 15, -7, 0};
    s->gameChatTabRect = {-13, 15, -6, 0};
    s->nameFontSize = 35;
    s->nameOffsetX = -50;
    s->tournamentsButton = true;
    s->tournamentsHeight = 109;
    s->tournamentsWidthAdjust = 140;
    s->inputPaddingTop = 20;
    s->inputPaddingRight = 150;
    s->inputPaddingBottom = 20;
    s->inputPaddingLeft = 40;
    s->addButtonOffsetX = -30;
    s->inputOffsetY = -40;
    s->listRightInset = 20;
    s->listHeightAdjust = 10;
    s->avatarOffsetY = 15;
    s->chatWindowRightInset = -8;

    // Sized to the pictures: rows fit "friendlist/friend_*.png", the header
    // the avatar frame, the chat lines the game's fonts.
    s->shownX = 0;
    s->rowNameFontHeight = 36;
    s->rowSubtextFontHeight = 26;
    s->rowAvatarSize = 130;
    s->rowAvatarOffset = 95;
    s->avatarSize = 140;
    s->chatLineHeight = 150;
    s->chatLineFontHeight = 26;
    s->chatInputFontSize = 26;
    s->chatInputPaddingLeft = 30;
    s->chatInputPaddingTop = 10;
    s->chatInputPaddingRight = 20;
    s->chatInputPaddingBottom = 10;
    s->closeButtonSize = 100;
    s->chatWindowOffsetX = -60;
    return s;
}

// False for a null accepter, for a chat window of another type and while there is no input box.
// The box is compared as a GestureAccepter, the type in which ProcessGesture receives its sender.
bool FriendList::IsChatInput(Brask::GestureAccepter* accepter) const {
    const auto* window = dynamic_cast<const QOR::ChatWindow*>(GetChatWindow());
    return accepter && window && window->GetInputBox() &&
           accepter == static_cast<Brask::GestureAccepter*>(window->GetInputBox());
}

void FriendList::InitComponents() {
    // Read before the base call, because afterwards a first call could no longer be told from a
    // repeated one. A repeat returns early below, so the focus listener is not registered a second
    // time.
    const bool first = !IsInitialised();
    QOR::FriendList::InitComponents();
    auto* window = dynamic_cast<QOR::ChatWindow*>(GetChatWindow());
    if (!first || !window || !window->GetInputBox())
        return;
    // Brings the input's focus events to ProcessGesture, which recognises them with IsChatInput
    // and stops them there.
    window->GetInputBox()->RegisterListener(QOR::UIOnFocusEvent::CLASS_NAME, this);
    window->GetInputBox()->SetCursorColor(CIwColour(0, 0, 0, 255));
}

bool FriendList::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    // Button and selection events only gain a sound and still reach the base at the end. A focus
    // event is swallowed only when it comes from the chat input; from another sender it goes to
    // the base as well.
    if (event && (event->Is(QOR::UIButtonEvent::CLASS_NAME) || event->Is(QOR::UIOnSelectEvent::CLASS_NAME))) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
    } else if (event && event->Is(QOR::UIOnFocusEvent::CLASS_NAME) && IsChatInput(sender)) {
        // Focusing the chat input is the input's own business.
        return true;
    }
    return QOR::FriendList::ProcessGesture(sender, event);
}

void FriendList::OnLanguageChanged() {
    // Must come first: the captions below are looked up in this table and would otherwise be set
    // in the old language. The base runs last, with the new table and tab captions in place. A tab
    // that does not exist yet is passed over, and gets its caption when it is built.
    settings->stringManager = PanelCommonTable();
    if (QOR::UITextButton* tab = GetFriendsTab())
        tab->SetText(PanelTabCaption(*settings, kFriendsTabKey).c_str());
    if (QOR::UITextButton* tab = GetGameChatTab())
        tab->SetText(PanelTabCaption(*settings, kGameChatTabKey).c_str());
    QOR::FriendList::OnLanguageChanged();
}

Brask::Ptr<QOR::UITextButton> FriendList::GenerateMyFriendsTab() {
    return MakePanelTab(*settings, kFriendsTabKey, "left", true);
}

Brask::Ptr<QOR::UITextButton> FriendList::GenerateInGameChatTab() {
    return MakePanelTab(*settings, kGameChatTabKey, "right", false);
}

Brask::Ptr<QOR::UITextButton> FriendList::GenerateFRapproveButton(QOR::UITextButton* button) {
    return MakeRequestButton(button, "Friendlist/button_friend_request_yes.png");
}

Brask::Ptr<QOR::UITextButton> FriendList::GenerateFRrejectButton(QOR::UITextButton* button) {
    return MakeRequestButton(button, "Friendlist/button_friend_request_no.png");
}

// Builds a new avatar on every call and ignores the one offered. The name and colonization bonus
// are hidden, and the online mark shows unless hideOnlineMark is set.
Brask::Ptr<QOR::Avatar> FriendList::GeneratePlayerAvatar(QOR::Player* player, bool hideOnlineMark, QOR::Avatar*) {
    Brask::Ptr<Avatar> made(new Avatar());
    made->SetFromPlayer(dynamic_cast<Player*>(player), true);
    made->SetVisibleName(false);
    made->SetVisibleColonizationBonus(false);
    made->SetVisibleOnlineStatus(!hideOnlineMark);
    return Brask::Ptr<QOR::Avatar>(made.get());
}

// Reuses the avatar handed in when it is this game's own type; a null or different one is replaced
// by a new object, so the caller must go on with the returned pointer. Without an account it
// becomes an empty placeholder, green, with neither rank nor name. The flag and the style have no
// effect.
Brask::Ptr<QOR::Avatar> FriendList::GenerateUserAvatar(Brask::OnlineAccount* account, QOR::Avatar* avatar, bool,
                                                       AvatarStyle) {
    Avatar* given = dynamic_cast<Avatar*>(avatar);
    Brask::Ptr<Avatar> made(given ? given : new Avatar());
    if (account) {
        made->LoadFromOnlineAccount(account, Brask::SessionId(0));
        made->SetVisibleName(false);
        made->SetAvatarColor(made->GetAvatarColor());
    } else {
        made->SetAvatarFile("Friendlist/void_avatar.png");
        made->SetVisibleRank(false);
        made->SetVisibleName(false);
        made->SetAvatarColor(Brask::COLOR_GREEN);
    }
    return Brask::Ptr<QOR::Avatar>(made.get());
}

Brask::Ptr<QOR::Avatar> FriendList::ProfileGenerateUserAvatar(Brask::OnlineAccount* account) {
    // With no avatar to reuse, this gives a new one on every call.
    return GenerateUserAvatar(account, nullptr, false, AVATAR_ROW);
}

uint32_t FriendList::GetCIwColor(Brask::Color colour) const { return PackedPanelColour(ColourOfSeat(colour)); }

// The same ink as GetCIwColor, so a highlighted entry does not differ in this colour.
uint32_t FriendList::GetCIwColorHighlight(Brask::Color colour) const { return PackedPanelColour(ColourOfSeat(colour)); }

// Three outcomes: black without a session, the seat's dark ink for a user who plays in it, and
// kNoSeatColour for anyone else.
CIwColour FriendList::SeatColour(int userId) const {
    Brask::Ptr<QOR::EventSession> session = QOR::GetEventSession();
    if (!session)
        return kPanelInk;
    // Ids of zero and below are not looked up; converted to unsigned, -1 would turn into
    // 4294967295.
    Brask::Ptr<QOR::Player> player = userId > 0 ? session->GetPlayerByUserID(unsigned(userId)) : nullptr;
    return player ? ColourOfSeat(player->GetPlayerColor()) : kNoSeatColour;
}

CIwColour FriendList::GetIngameChatTextColor(int userId) { return SeatColour(userId); }

CIwColour FriendList::GetIngameChatNameColor(int userId) { return SeatColour(userId); }

CIwColour FriendList::GetFriendChatTextColor(int userId) {
    Brask::OnlineAccount* own = GetAccount();
    // If the own id is 42, lines from 42 are brown and those from 7 are green. Without an account
    // every line counts as the partner's.
    return own && own->userId == userId ? kOwnFriendChatColour : kNoSeatColour;
}

float FriendList::GetUIScaling() {
    Game* game = GetVURNGame();
    // Without a game the panel stays at its plain size.
    return game ? game->GetUIScaling() : 1.0f;
}

} // namespace VURN

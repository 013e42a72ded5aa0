/*
 * Shows one chat with its header, lines and input, and sends what is typed. SetSession and
 * SetChatGroupID pick the target and replace each other, while SetHeader picks the person shown on
 * top. UpdateVisuals applies the settings and the person, then ends in SetSize, which places
 * header and input first and gives the list the space between them. Button presses and submitted
 * text arrive at ProcessGesture, which sends by the target's route, or leaves the text in the
 * input while offline. The send button and the predefined window are made by the panel, so the
 * code checks for both being absent.
 */
#include "QORChatWindow.h"

#include "BraskGameIds.h"
#include "QORAvatar.h"
#include "QOREventSession.h"
#include "QORFriendList.h"
#include "QORGame.h"
#include "QORSocialResourceGroup.h"

#include <algorithm>

namespace QOR {

const char* const UIPredefinedMsgEvent::CLASS_NAME = "UIPredefinedMsgEvent";
const char* const PredefinedChatWindow::CLASS_NAME = "PredefinedChatWindow";
const char* const ChatWindow::INPUT_ID = "FRIENDLIST_CHAT_INPUT_BOX";

namespace {

// A null component matches nothing, so a button that was never made cannot claim an event. The
// cast yields the address of the GestureAccepter part, which is what the sender points to.
bool IsFrom(Brask::GestureAccepter* sender, const Component* component) {
    return component && sender == static_cast<const Brask::GestureAccepter*>(component);
}

// The band of the offline line above the input.
constexpr float kOfflineNoticeHeight = 90;
const char* const kOfflineEnglish = "Offline: the chat waits for the connection. What you type stays here.";

} // namespace

bool PredefinedChatWindow::Is(const char* className) const {
    return className == CLASS_NAME || UIWindow::Is(className);
}

ChatWindow::ChatWindow(FriendList* panel, FriendListSettings* settings) : panel(panel), settings(settings) {
    // Lives until the constructor returns, so it spans the creation of the parts below;
    // UpdateVisuals holds one in the same way.
    SocialPermanentGroup permanent;
    SetBgType(BgColor);

    header = new Area(BgColor);
    Add(Brask::Ptr<Component>(header.get()));
    header->SetVisible(false);

    title = new UITextArea("", UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    header->Add(Brask::Ptr<Component>(title.get()));
    status = new UITextArea("ONLINE", UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    header->Add(Brask::Ptr<Component>(status.get()));

    messageList = new UIScrollList(255, 255, 255, 255, UIScrollList::LIST_PLAIN, true, false);
    Add(Brask::Ptr<Component>(messageList.get()));

    const char* inputImage = settings && !settings->inputImage.isEmpty() ? settings->inputImage.c_str() : nullptr;
    inputBox = inputImage ? new UIInputBox("", inputImage, UITextArea::FIT_SCROLL_IF_OVERFLOW, nullptr)
                          : new UIInputBox("", UITextArea::FIT_SCROLL_IF_OVERFLOW, nullptr);
    inputBox->SetComponentId(INPUT_ID);
    inputBox->SetMaxLength(kMaxInputLength);
    inputBox->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    inputBox->RegisterListener(UIInputSubmitEvent::CLASS_NAME, this);
    Add(Brask::Ptr<Component>(inputBox.get()));

    // Made only when the settings name an image, so the button can be null from here on. It is a
    // child of the input box, and LayoutInput therefore places it in the box's own coordinates.
    if (settings && !settings->predefinedButtonImage.isEmpty()) {
        predefinedButton = new UITextButton("", settings->predefinedButtonImage.c_str(), UITextArea::FIT_NONE, nullptr);
        predefinedButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        inputBox->Add(Brask::Ptr<Component>(predefinedButton.get()));
    }

    offlineNotice = new UITextArea("", UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    offlineNotice->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    // Visibility is more than looks here: SetSize reserves the band whenever this line is visible.
    offlineNotice->SetVisible(false);
    Add(Brask::Ptr<Component>(offlineNotice.get()));

    closeButton = new UITextButton("", UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    closeButton->SetPivot(0.5f, 0.5f);
    closeButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    Add(Brask::Ptr<Component>(closeButton.get()));

    profileButton =
        new UITextButton(Text("profile_in_friendlist").c_str(), UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    profileButton->SetPivot(0.5f, 0.5f);
    profileButton->SetPadding(5, 20, 10, 20);
    profileButton->GetTextLabel()->SetFontScaleToHeight(30);
    profileButton->SetTouchExtension(1000, 50, 0, 50);
    profileButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    header->Add(Brask::Ptr<Component>(profileButton.get()));

    // A drag on the window scrolls the lines instead of stopping here.
    SetBlockingEvent(Brask::DragGestureEvent_ClassName, true);
    Enable();
}

ChatWindow::~ChatWindow() {
    messageList = nullptr;
    inputBox = nullptr;
    sendButton = predefinedButton = profileButton = closeButton = nullptr;
    predefinedWindow = nullptr;
    downloadNotice = offlineNotice = title = status = nullptr;
    header = avatar = appIcon = nullptr;
}

// Without settings or a string manager the key itself is shown.
Brask::String ChatWindow::Text(const char* key) const {
    return settings && settings->stringManager ? settings->stringManager->Msg(key) : Brask::String(key);
}

Brask::String ChatWindow::Text(const char* key, const char* english) const {
    return settings && settings->stringManager && settings->stringManager->HasText(key)
               ? settings->stringManager->Msg(key)
               : Brask::String(english);
}

// May be called again: it does nothing once the button exists, and a panel that returned none is
// asked anew on the next call.
void ChatWindow::InitComponents() {
    if (sendButton || !panel)
        return;
    sendButton = panel->CreateChatSendBtn();
    if (!sendButton)
        return;
    Add(Brask::Ptr<Component>(sendButton.get()));
    sendButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
}

void ChatWindow::OnLanguageChanged() {
    if (!settings)
        return;
    profileButton->SetText(Text("profile_in_friendlist").c_str());
    if (sendButton)
        sendButton->SetText(Text("send_in_friendlist").c_str());
    // Online the line is hidden, and SetOffline sets its text afresh in the language of that
    // moment.
    if (!connected)
        offlineNotice->SetText(Text("chat_waits_for_connection", kOfflineEnglish).c_str());
}

void ChatWindow::SetMargin(float value) {
    margin = value;
    UpdateVisuals();
}

// The flag, not the pointer, decides in ProcessGesture how a line is sent, so it is set for a null
// session too. The group id is reset so that only one target remains.
void ChatWindow::SetSession(EventSession* value) {
    session = value;
    chatGroupId = -1;
    sessionMode = true;
}

void ChatWindow::SetChatGroupID(int groupId) {
    chatGroupId = groupId;
    session = nullptr;
    sessionMode = false;
}

// The predefined messages are offered only without a relation, so an open window of them is closed
// first. UpdateVisuals comes last because the layout pads the input text by whether the button is
// visible.
void ChatWindow::SetHeader(Relation* value) {
    if (predefinedWindow && predefinedWindow->IsShown())
        predefinedWindow->CloseWindow(false);
    if (predefinedButton)
        predefinedButton->SetVisible(value == nullptr);
    relation.AssignPtr(value);
    UpdateVisuals();
}

void ChatWindow::SetDownloading() {
    // Taking out the old notice first keeps repeated calls from stacking several on the window.
    if (downloadNotice)
        downloadNotice->RemoveFromParent();
    downloadNotice = nullptr;
    // Nothing downloads offline: the offline line says why the list waits.
    if (!connected)
        return;
    downloadNotice =
        new UITextArea(Text("chat_downloading", "Downloading...").c_str(), UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    downloadNotice->SetSize(GetWidth() - 200, GetHeight() - 200);
    if (settings)
        downloadNotice->SetTextColor(settings->nameColour);
    Add(Brask::Ptr<Component>(downloadNotice.get()));
    downloadNotice->CenterX();
    downloadNotice->CenterY();
    downloadNotice->SetVisible(true);
}

void ChatWindow::SetDownloadFinished() {
    if (downloadNotice)
        downloadNotice->SetVisible(false);
    messageList->ScrollToEnd();
}

void ChatWindow::SetOnline() {
    connected = true;
    inputBox->Enable();
    if (sendButton)
        sendButton->Enable();
    if (downloadNotice)
        downloadNotice->SetVisible(false);
    // Hidden before Relayout, since the layout reads the line's visibility to give the band back
    // to the list.
    offlineNotice->SetVisible(false);
    Relayout();
}

// Disabled, the input took no keys and nothing said why, and a line typed
// just before the connection went was lost: the input stays open, a send
// keeps the text, and a line in the player's language says chat waits.
void ChatWindow::SetOffline() {
    connected = false;
    inputBox->Enable();
    if (sendButton)
        sendButton->Enable();
    // With connected already false this only takes away the download notice and puts up none.
    SetDownloading();
    offlineNotice->SetText(Text("chat_waits_for_connection", kOfflineEnglish).c_str());
    offlineNotice->SetVisible(true);
    Relayout();
}

// The offline line takes its band, or gives it back; before the panel has
// sized the window there is nothing to lay out.
void ChatWindow::Relayout() {
    if (GetWidth() > 0 && GetHeight() > 0)
        SetSize(GetWidth(), GetHeight());
}

void ChatWindow::UpdateUIState() {
    if (sendButton)
        sendButton->Enable();
}

void ChatWindow::SetPredefinedChatMessages(const std::vector<NetChatMessage>& messages) {
    if (!predefinedButton)
        return;
    CreatePredefinedChatWindow();
    if (!predefinedWindow)
        return;
    predefinedWindow->SetMessages(messages);
    // Measured after SetMessages so that it is the height with the new messages. A window 1000
    // high, content of 300 and an input of 90 put y at 1000 - 150 - 90 - 40 = 720.
    const float contentHeight = predefinedWindow->GetPanel()->GetHeight();
    predefinedWindow->SetPosition(predefinedWindow->GetWidth() / 4,
                                  GetHeight() - contentHeight / 2 - inputBox->GetHeight() - 40);
}

// Made on first need and then kept; when the panel gives none, the next call asks again.
void ChatWindow::CreatePredefinedChatWindow() {
    if (predefinedWindow || !panel)
        return;
    predefinedWindow = panel->GeneratePredefinedChatWindow();
    if (!predefinedWindow)
        return;
    Add(Brask::Ptr<Component>(predefinedWindow.get()));
    predefinedWindow->SetFloating(true);
    predefinedWindow->RegisterListener(UIPredefinedMsgEvent::CLASS_NAME, this);
}

// Looked up at each use instead of being stored; null when there is no relation or it has no
// account.
Brask::OnlineAccount* ChatWindow::LiveAccount() const {
    Relation* live = relation.get();
    return live ? live->account.get() : nullptr;
}

void ChatWindow::UpdateHeaderPicture(Brask::OnlineAccount* account) {
    // Detaches the picture from the header before letting go of it, else the header would go on
    // showing it.
    auto drop = [](auto& picture) {
        if (picture)
            picture->RemoveFromParent();
        picture = nullptr;
    };
    Brask::BaseGame* game = Brask::GetGame();
    if (!account || !panel) {
        drop(avatar);
        drop(appIcon);
        return;
    }
    // An account of this same game gets an avatar, and one of another game gets that game's icon;
    // the one not wanted is dropped, so the header shows at most one picture.
    if (game && account->gameId == int32_t(game->GetGameID())) {
        // The present avatar is handed in, and the panel may return that same object. It is
        // therefore dropped only when a different one came back, and added only when it has no
        // parent yet.
        Brask::Ptr<Avatar> made = panel->GenerateUserAvatar(
            account, avatar.get(), false, FriendList::AVATAR_HEADER);
        if (avatar.get() != made.get())
            drop(avatar);
        avatar = made;
        if (avatar && !avatar->GetParent())
            header->Add(Brask::Ptr<Component>(avatar.get()));
        drop(appIcon);
        return;
    }
    drop(appIcon);
    appIcon = panel->CreateAppIcon(Brask::GetAppId(account->gameId));
    if (appIcon)
        header->Add(Brask::Ptr<Component>(appIcon.get()));
    drop(avatar);
}

void ChatWindow::UpdateVisuals() {
    SocialPermanentGroup permanent;
    FriendListSettings* look = settings.get();
    if (look) {
        if (!look->chatWindowImage.isEmpty()) {
            SetTexture(look->chatWindowImage.c_str());
            SetBgType(Bg9Patch);
            const FriendListSettings::Cuts& cuts = look->chatWindowImageCuts;
            Set9PatchUV(cuts.u0, cuts.u1, cuts.v0, cuts.v1);
        } else {
            SetBgType(BgColor);
            SetBgColor(look->headerColour);
        }
        if (!look->chatListImage.isEmpty()) {
            messageList->SetTexture(look->chatListImage.c_str());
            messageList->SetBgType(Bg9Patch);
        } else {
            messageList->SetBgType(BgColor);
            messageList->SetBgColor(look->chatListColour);
        }
        header->SetBgColor(look->headerColour);
    }
    header->SetVisible(true);

    Brask::OnlineAccount* account = LiveAccount();
    UpdateHeaderPicture(account);

    Brask::String name;
    if (account) {
        // Login and session names come from outside, so markup characters are escaped before the
        // text area gets them.
        name = Brask::String::escapeHTML(account->login.c_str());
        profileButton->SetVisible(true);
    } else {
        if (session)
            name = Brask::String::escapeHTML(session->GetSessionName().c_str());
        profileButton->SetVisible(false);
    }
    title->SetText(FriendList::GetLoginMaxLength(name, 25, "...").c_str());
    const bool online = account && account->onlineState != Brask::BraskOnlineState::OFFLINE;
    // An account can only have come through the relation, so relation is set here.
    if (account && panel)
        title->SetTextColor(panel->GetFriendNameHeaderColor(relation->userId, online));
    else if (look)
        title->SetTextColor(look->nameColour);
    title->GetTextLabel()->SetHAlign(Brask::TextStyle::H_LEFT);
    title->GetTextLabel()->SetVAlign(Brask::TextStyle::V_MIDDLE);
    if (look)
        title->GetTextLabel()->SetFontScaleToHeight(float(look->nameFontSize));

    if (look) {
        if (!look->nameFont.isEmpty())
            status->SetFont(look->nameFont.c_str());
        status->GetTextLabel()->SetFontScaleToHeight(float(look->statusFontHeight));
    }
    status->GetTextLabel()->SetHAlign(Brask::TextStyle::H_LEFT);
    status->GetTextLabel()->SetVAlign(Brask::TextStyle::V_MIDDLE);
    status->SetVisible(account && look && look->showOnlineStatus);
    // Without an account this says ONLINE, but the line above has hidden it by then.
    status->SetText(online || !account ? "ONLINE" : "OFFLINE");
    if (look)
        status->SetTextColor(online || !account ? look->onlineStatusColour : look->offlineStatusColour);

    if (look) {
        inputBox->SetTextColor(look->inputTextColour);
        inputBox->SetCursorColor(look->inputTextColour);
        inputBox->SetPadding(10, 10, 5, 10);
        if (look->inputImage.isEmpty()) {
            inputBox->SetBgType(BgColor);
            inputBox->SetBgColor(look->chatListColour.r, look->chatListColour.g, look->chatListColour.b,
                                 look->chatListColour.a);
        } else {
            inputBox->SetTexture(look->inputImage.c_str());
            inputBox->SetBgType(BgType(look->inputBgType));
        }
        if (sendButton && !look->sendButtonImage.isEmpty()) {
            sendButton->SetNormalTexture(look->sendButtonImage);
            sendButton->SetBgType(Bg3Patch);
            // The middle third of the image stretches with the button's width; the ends keep their
            // shape.
            sendButton->Set3PatchU(0.33f, 0.66f);
            sendButton->SetTextColor(look->buttonTextColour);
            sendButton->GetTextLabel()->SetFontSize2Scale(20);
            sendButton->SetPadding(3, 10, 3, 10);
        }
        if (!look->buttonImage.isEmpty()) {
            profileButton->SetNormalTexture(look->buttonImage);
            profileButton->SetBgType(Bg3Patch);
            profileButton->Set3PatchU(0.33f, 0.66f);
            profileButton->SetTextColor(look->buttonTextColour);
            profileButton->SetVisible(account != nullptr);
        }
        if (!look->closeButtonImage.isEmpty()) {
            closeButton->SetNormalTexture(look->closeButtonImage);
            closeButton->SetBgType(BgImage);
        }
    }
    // Runs the layout again at the present size, as paddings, fonts and the picture may have
    // changed. Scrolling comes after it because the end of the list depends on the list's height.
    SetSize(GetWidth(), GetHeight());
    messageList->ScrollToEnd();
}

void ChatWindow::LayoutHeader(float width) {
    FriendListSettings* look = settings.get();
    const float s = panel ? panel->GetUIScaling() : 1;
    const float headerHeight = (look ? look->headerHeightAdjust : 0) + 135;
    header->SetPosition(margin + 25, 20);
    header->SetSize(width - margin, headerHeight);

    Area* picture = avatar ? avatar.get() : appIcon.get();
    const float titleX = look ? look->nameOffsetX : 0;
    const float titleY = (look ? look->nameOffsetY : 0) + 33;
    const float titleHeight = (look ? look->nameHeightAdjust : 0) + 80;
    if (picture) {
        picture->SetPivot(0.5f, 0.5f);
        const float wanted = look ? look->avatarSize : 150;
        // A picture 300 high with a wanted size of 150 is scaled by 0.5. A height of 0 would
        // divide by zero, so the scale stays 1 then.
        const float scale = picture->GetHeight() > 0 ? wanted / picture->GetHeight() : 1;
        picture->SetScaleXY(scale, scale);
        picture->SetPosition(picture->GetScaledWidth() / 2,
                             headerHeight / 2 + (look ? look->avatarOffsetY : 0));
        const float right = picture->GetRight();
        title->SetPosition(right + 50 + titleX, titleY);
        title->SetSize(width - right - 100 - titleX, titleHeight);
    } else {
        title->SetPosition(titleX + 50, titleY);
        title->SetSize(width - titleX, titleHeight);
    }
    // Placed by the height of the title's text, not of its box, so the title has to be laid out
    // first.
    status->SetPosition(title->GetX(), title->GetY() + title->GetTextLabel()->GetTextHeight() + 9);
    status->SetSize(title->GetWidth(), title->GetHeight());

    const float profileWidth = look ? look->profileButtonWidth : 200;
    profileButton->SetSize(profileWidth, 0.45f * profileWidth);
    profileButton->SetPadding(5 * s, 20 * s, 10 * s, 20 * s);
    // A smaller interface moves the button left: with a width of 1000 and a button of 200, x is
    // 750 at a scaling of 1 and 650 at 0.5.
    profileButton->SetPosition(0.75f * width - profileWidth * (1 - s), headerHeight / 2);

    const float closeSize = look ? look->closeButtonSize : 110;
    closeButton->SetScaleXY(s, s);
    closeButton->SetSize(closeSize, closeSize);
    // The pivot is in the middle, so half the scaled width is taken off. Without offsets, a width
    // of 1000, a margin of 20 and a size of 110 at scaling 1 give x = 1000 - 40 - 55 + 5 = 910.
    closeButton->SetPosition(width - 2 * margin - closeButton->GetScaledWidth() / 2 + 5 -
                                 (look ? look->closeButtonOffsetX : 0) * s,
                             ((look ? look->closeButtonOffsetY : 0) + 40) * s + 40);
}

void ChatWindow::LayoutInput(float width, float height, float s) {
    FriendListSettings* look = settings.get();
    const float sendWidth = 250;
    if (look)
        inputBox->GetTextLabel()->SetFontSize2Scale(look->chatInputFontSize);
    // Leaves room for the send button: a width of 1000 and a margin of 20 give 1000 - 40 - 250 -
    // 40 = 670 before the adjustment.
    inputBox->SetSize(width - 2 * margin - sendWidth - 40 + (look ? look->chatInputWidthAdjust : 0),
                      (look ? look->inputHeight : 90) * s);
    inputBox->SetPosition(margin + (look ? look->chatInputOffsetX : 0),
                          height - 50 - 60 * s + (look ? look->chatInputOffsetY : 0) - inputBox->GetScaledHeight() / 2);

    float paddingLeft = (look ? look->chatInputPaddingLeft : 0) * s;
    if (predefinedButton && predefinedButton->IsVisible()) {
        const float side = inputBox->GetHeight() - 10;
        predefinedButton->SetScaleBySize(side, side);
        predefinedButton->SetPosition(5, (inputBox->GetHeight() - predefinedButton->GetScaledHeight()) / 2);
        // Replaces the configured left padding, so the typed text begins to the right of the
        // button.
        paddingLeft = predefinedButton->GetScaledWidth() + 10;
    }
    if (look)
        inputBox->SetPadding(look->chatInputPaddingTop * s, look->chatInputPaddingRight * s,
                             look->chatInputPaddingBottom * s, paddingLeft);

    if (sendButton) {
        sendButton->SetSize(sendWidth, inputBox->GetHeight());
        sendButton->GetTextLabel()->SetFontSize2Scale(20);
        sendButton->SetTextfitType(UITextArea::FIT_SHRINK_IF_OVERFLOW);
        sendButton->SetPadding(sendButton->GetPadding());
        sendButton->SetPivot(0.5f, 0.5f);
        // The pivot is in the middle, so without an offset the button's left edge lies 60 inside
        // the input's right edge and it is centred on the input's height.
        sendButton->SetPosition(inputBox->GetRight() - 60 + sendWidth / 2 + (look ? look->sendButtonOffsetX : 0),
                                inputBox->GetY() + inputBox->GetHeight() / 2 + (look ? look->sendButtonOffsetY : 0));
    }
}

void ChatWindow::SetSize(float width, float height) {
    FriendListSettings* look = settings.get();
    const float s = panel ? panel->GetUIScaling() : 1;
    LayoutHeader(width);
    LayoutInput(width, height, s);
    const float listY = header->GetBottom() + (look ? look->chatListTopOffset : 0);
    // Offline the line lies between the lines and the input, taking none.
    const float notice = offlineNotice->IsVisible() ? kOfflineNoticeHeight * s : 0;
    messageList->SetPosition(margin + 10, listY);
    // An input top of 800 and a listY of 155 leave 645; offline at scaling 1 the notice takes 90
    // and leaves 555. The max keeps a small window from giving a negative height.
    messageList->SetSize(width - 2 * margin + (look ? look->chatListWidthAdjust : 0),
                         std::max(inputBox->GetTop() - listY + (look ? look->chatListHeightAdjust : 0) - notice, 0.0f));
    messageList->SetClip(true, true);
    // Lines are cut 12 in from the list's sides (x left, y top, z right, w bottom).
    messageList->SetScissorPadding(CIwFVec4(12, 0, 12, 0));
    offlineNotice->SetPosition(messageList->GetX(), messageList->GetY() + messageList->GetHeight());
    offlineNotice->SetSize(messageList->GetWidth(), notice);
    if (look)
        offlineNotice->SetTextColor(look->nameColour);
    // Hands the size itself to the base class; the parts above were laid out from the arguments,
    // not from GetWidth.
    UIComponent::SetSize(width, height);
}

// A session line goes through the game's own call with the session id, not as a SendChatMessageMsg
// from here. An empty line is not sent.
void ChatWindow::SendSessionChatMsg() {
    const Brask::String typed = inputBox->GetText();
    Game* game = GetQORGame();
    if (session && !typed.isEmpty() && game)
        game->SendLobbySessionChat(session->GetSessionId(), typed, nullptr);
    inputBox->SetText("");
}

void ChatWindow::SendChatGroupMsg() {
    const Brask::String typed = inputBox->GetText();
    if (typed.isEmpty())
        return;
    SendChatMessageMsg message;
    message.text = typed;
    message.groupId = chatGroupId;
    if (Brask::BaseGame* game = Brask::GetGame())
        game->SendMessageObject(message, nullptr, false);
    inputBox->SetText("");
}

void ChatWindow::ShowProfileWindow() {
    Game* game = GetQORGame();
    if (relation && game)
        game->ShowProfileWindow(relation->userId);
}

// Returns true for the buttons it handles here and false for a send, an unknown event or a null
// one.
bool ChatWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    const bool push = event->Is(UIButtonEvent::CLASS_NAME);
    // The send button and a submit from the input share one path, so the offline check covers
    // both.
    if ((push && IsFrom(sender, sendButton.get())) ||
        (event->Is(UIInputSubmitEvent::CLASS_NAME) && IsFrom(sender, inputBox.get()))) {
        // Sent now the line would be lost: it waits in the input.
        if (!connected)
            return false;
        if (sessionMode)
            SendSessionChatMsg();
        else
            SendChatGroupMsg();
        return false;
    }
    if (push && IsFrom(sender, profileButton.get())) {
        ShowProfileWindow();
        return true;
    }
    if (push && IsFrom(sender, closeButton.get())) {
        // Only tells the listeners; hiding the window is left to them.
        InvokeListeners(UIWindowCloseEvent::CLASS_NAME, &closeEvent);
        return true;
    }
    if (push && IsFrom(sender, predefinedButton.get())) {
        CreatePredefinedChatWindow();
        if (predefinedWindow)
            predefinedWindow->OpenWindow(true);
        return true;
    }
    // An event from the predefined window ends the chat as the close button does, whoever sent it.
    if (event->Is(UIPredefinedMsgEvent::CLASS_NAME)) {
        InvokeListeners(UIWindowCloseEvent::CLASS_NAME, &closeEvent);
        return true;
    }
    return false;
}

} // namespace QOR

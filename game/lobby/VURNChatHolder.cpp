/*
 * Dresses the framework's chat panel in the game's textures and lays it out. InitUI restyles the
 * framework's widgets and creates the frame, SetSize places everything for the current interface
 * scale, and UpdateUIState swaps the frame's picture with the number of chats displayed. The
 * factory methods supply the game's own widgets and adapters for the tabs. Each step calls the
 * framework's version first and then adjusts the result, so that order matters.
 */
#include "VURNChatHolder.h"

#include "QORBMLabel.h"
#include "QORUIInputBox.h"
#include "QORUITextButton.h"
#include "VURNChatAdapter.h"
#include "VURNChatWidget.h"
#include "VURNGame.h"
#include "VURNMultiplayerLobbyV2.h"
#include "VURNSounds.h"

namespace VURN {

namespace {

const char* const kFrameOneChat = "lobby/basic_frame_topless_without.png";
const char* const kFrameTwoChats = "lobby/basic_frame_topless_without_left.png";
const CIwColour kSendTextColour{236, 221, 192, 255};

} // namespace

VURNChatHolder::VURNChatHolder(QOR::MultiplayerLobbyV2* scene, QOR::LobbyData* data) : QOR::ChatHolder(scene, data) {}

VURNChatHolder::~VURNChatHolder() { frame = nullptr; }

// Only session and lobby chats get a widget; any other type gives null. The lobby tab's title
// falls back to its key when the texts are not there.
QOR::ChatWidget* VURNChatHolder::CreateChatWidget(ChatType type) {
    if (type == SESSION_CHAT)
        return new VURNChatWidget(CreateChatAdapter(type), "Session");
    if (type != LOBBY_CHAT)
        return nullptr;
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager("lobbyStrings") : nullptr;
    return new VURNChatWidget(CreateChatAdapter(type),
                              texts ? texts->GetText("lobby_bookmark") : Brask::String("lobby_bookmark"));
}

QOR::ChatAdapter* VURNChatHolder::CreateChatAdapter(ChatType type) { return new VURNChatAdapter(type); }

// The base set-up has to run first, because the styling below works on the input box, the send
// button and the views, and skips those that are null.
void VURNChatHolder::InitUI() {
    QOR::ChatHolder::InitUI();
    SetBgType(BgNone);
    if (inputBox) {
        inputBox->SetBgColor(255, 255, 255, 255);
        inputBox->SetTexture("common/frames/input_3patch.png");
        // The texture is cut into thirds across its width, and the middle third is the part that
        // stretches.
        inputBox->Set3PatchU(1.0f / 3, 2.0f / 3);
        inputBox->SetBgType(Bg3Patch);
        inputBox->SetPadding(20, 270, 30, 30);
        inputBox->SetTextfitType(QOR::UITextArea::FIT_SCROLL_IF_OVERFLOW);
        inputBox->UpdateLabel(inputBox->GetPadding());
        if (QOR::BMLabel* label = inputBox->GetTextLabel())
            label->SetFontSize2Scale(25);
        // This brings the input box's focus events to ProcessGesture, which consumes them.
        inputBox->RegisterListener(QOR::UIOnFocusEvent::CLASS_NAME, this);
    }
    if (sendButton) {
        Game* game = GetVURNGame();
        Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager("lobbyStrings") : nullptr;
        // The pointer is used within the same statement, so a string returned by value is still
        // alive while SetText runs; keeping the pointer in a variable first would not guarantee
        // that.
        sendButton->SetText(texts ? texts->GetText("chat_send").c_str() : "chat_send");
        sendButton->SetBgColor(255, 255, 255, 255);
        sendButton->SetNormalBgColor(CIwColour{255, 255, 255, 255});
        sendButton->SetNormalTexture(Brask::String("common/frames/normal_but.png"));
        sendButton->SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
        sendButton->SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
        sendButton->Set3PatchU(1.0f / 3, 2.0f / 3);
        sendButton->SetBgType(Bg3Patch);
        sendButton->SetPadding(20, 30, 30, 30);
        sendButton->SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
        sendButton->SetTextColor(kSendTextColour);
    }
    frame = new QOR::Area(kFrameOneChat, Bg9Patch);
    frame->SetName("chatFrame");
    frame->Set9PatchUV(0.333333f, 0.666666f, 0.333333f, 0.666666f);
    // Put ahead of the children already there, so the frame does not cover the chats and the input
    // box.
    AddAsFirst(Brask::RefCountedPtr<QOR::Component>(frame.get()));
    for (auto& [type, view] : views)
        if (view)
            view->SetScaleXY(1, 1);
}

void VURNChatHolder::UpdateUIState() {
    QOR::ChatHolder::UpdateUIState();
    // The frame exists only after InitUI, hence the check.
    if (frame)
        frame->SetTexture(displayedChats > 1 ? kFrameTwoChats : kFrameOneChat);
}

void VURNChatHolder::SetSize(float w, float h) {
    QOR::ChatHolder::SetSize(w, h);
    const float s = MultiplayerLobbyV2::GetLobbyUIScaling() - 0.1f;
    // As the scale falls the frame grows upwards by m, while its bottom edge stays at h - 70,
    // because m is taken from the top and added to the height. At a lobby scale of 1, s is 0.9 and
    // m is 12.2, so the top is at 131.8.
    const float m = 122 * (1 - s);
    if (frame) {
        frame->SetPosition(20, 144 - m);
        frame->SetSize(w - 40, h - 214 + m);
    }
    if (inputBox) {
        // Half the box's height is taken off the position, so its middle stays at h - 74 at any
        // scale: with s = 0.9 it is 90 high and starts at h - 119.
        inputBox->SetPosition(50, h - 74 - 50 * s);
        inputBox->SetSize(w - 100, 100 * s);
        // The 200 kept free matches the send button's width, as the button lies over the right end
        // of the box; change both together.
        inputBox->SetPadding(15 * s, 200, 15 * s, 30);
        inputBox->UpdateLabel(inputBox->GetPadding());
    }
    if (sendButton && inputBox) {
        // Placed from the input box's edges, so the box must have its new position and size by
        // now.
        sendButton->SetPosition(inputBox->GetRight() - 200, inputBox->GetY());
        sendButton->SetSize(200, 100 * s);
        sendButton->SetPadding(20 * s, 30 * s, 30 * s, 30 * s);
        sendButton->UpdateLabel(sendButton->GetPadding());
    }
}

// A button event plays the click and still goes on to the framework, which does the actual work. A
// focus event from the input box ends here as handled, so the framework's handler never sees it;
// focus events from other senders pass through.
bool VURNChatHolder::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
    } else if (event && event->Is(QOR::UIOnFocusEvent::CLASS_NAME) && inputBox &&
               sender == static_cast<Brask::GestureAccepter*>(inputBox.get())) {
        return true;
    }
    return QOR::ChatHolder::ProcessGesture(sender, event);
}

} // namespace VURN

/*
 * Restyles the chat lines that the framework's adapter builds and composes the text of session
 * messages. A line's text comes from CreateMsgText, while GetComponent sets its look and its
 * height from the lobby's interface scale.
 */
#include "VURNChatAdapter.h"

#include "QORBMLabel.h"
#include "QORUITextArea.h"
#include "QORUsersData.h"
#include "VURNGame.h"
#include "VURNMultiplayerLobbyV2.h"

namespace VURN {

VURNChatAdapter::VURNChatAdapter(int32_t type) : QOR::ChatAdapter(type) {}

VURNChatAdapter::~VURNChatAdapter() = default;

Brask::Ptr<QOR::Component> VURNChatAdapter::GetComponent(int index, QOR::Component* view, QOR::Component* parent,
                                                         bool selected) {
    Brask::Ptr<QOR::Component> line = QOR::ChatAdapter::GetComponent(index, view, parent, selected);
    if (!line)
        return line;
    // The cast is unchecked and relies on the base adapter building its lines as text areas.
    QOR::UITextArea* text = static_cast<QOR::UITextArea*>(line.get());
    const float g = MultiplayerLobbyV2::GetLobbyUIScaling();
    text->SetBgColor(255, 255, 255, 255);
    text->SetBgType(QOR::Area::BgNone);
    if (QOR::BMLabel* label = text->GetTextLabel()) {
        // The font size has to be set before the height is read, since the text's height depends
        // on it. At a scale of 1 the line is the text's height plus 25.
        label->SetFontSize2Scale(int(40 * g));
        text->SetSize(text->GetWidth(), label->GetTextHeight() + 25 * g);
    }
    return line;
}

Brask::String VURNChatAdapter::CreateMsgText(const QOR::NetChatMessage& message) {
    if (chatType == QOR::ChatHolder::LOBBY_CHAT)
        return message.text;
    Game* game = GetVURNGame();
    // The login sent with the message is the fallback; the name from the users' data replaces it
    // when the author is found there.
    Brask::String name = message.login;
    if (game) {
        Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(QOR::UsersData::CLASS_NAME);
        if (provider && provider->Is(QOR::UsersData::CLASS_NAME))
            if (Brask::Ptr<Brask::OnlineAccount> author =
                    static_cast<QOR::UsersData*>(provider.get())->GetOnlineUser(message.authorId))
                name = author->login;
    }
    // Only the game's own texts may carry markup; a message's custom data
    // does not make another client's text safe.
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    // The test looks at the raw text, which for the game's own messages is a key of the common
    // table, and not at the localized body made from it.
    const bool ownText = common && !message.text.isEmpty() && common->HasText(message.text);
    Brask::String body = game ? game->LocalizeServerMsg(message) : message.text;
    if (!ownText)
        body = Brask::String::escapeHTML(body.c_str());
    // The name is escaped in either case, so a login such as a<b shows as typed and cannot break
    // the markup around it.
    return "<div color='8d4330'>" + Brask::String::escapeHTML(name.c_str()) + "</div>: " + body;
}

} // namespace VURN

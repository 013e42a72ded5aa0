// The game chat on an online board: the corner's chat button opens the
// panel on the game's chat, its input and send button write a line, its
// close button hides the panel and gives the board back.
#include "GateTable.h"

#include "QORChatCommunicationData.h"
#include "QORChatWindow.h"
#include "QORFriendChatAdapter.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORIngameChatLine.h"
#include "QORUIInputBox.h"
#include "QORUIScrollList.h"
#include "TableSteps.h"
#include "VURNGame.h"
#include "VURNGameSession.h"

#include <cstdio>

namespace Gate {

namespace Steps = TableTest::Steps;
using TableTest::TableDriver;

namespace {

constexpr const char* kPhase = "game chat";

QOR::FriendList* Panel(const TableDriver& table) { return table.Game().GetFriendList(); }

QOR::ChatWindow* ChatWindow(const TableDriver& table) {
    QOR::FriendList* panel = Panel(table);
    return panel ? dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow()) : nullptr;
}

QOR::FriendChatAdapter* GameLines(const TableDriver& table) {
    QOR::FriendList* panel = Panel(table);
    return panel ? dynamic_cast<QOR::FriendChatAdapter*>(panel->GetGameChatAdapter()) : nullptr;
}

// The index of the game chat line holding the text, escaped as lines are
// kept; -1 while none has come.
int LineIndex(const TableDriver& table, const std::string& text) {
    QOR::FriendChatAdapter* lines = GameLines(table);
    const std::string escaped = Brask::String::escapeHTML(text.c_str()).c_str();
    for (int i = 0; lines && i < lines->GetCount(); ++i) {
        const QOR::FriendChatAdapter::Item* item = lines->GetItem(i);
        if (item->kind == QOR::FriendChatAdapter::Item::GAME_CHAT &&
            std::string(item->text.c_str()).find(escaped) != std::string::npos)
            return i;
    }
    return -1;
}

// A line sent before the server named the game's chat group is dropped
// (the input is emptied all the same): wait for the group first.
bool ChatGroupKnown(const TableDriver& table) {
    Brask::Ptr<VURN::GameSession> session = table.Game().GetVURNGameSession();
    Brask::Ptr<Brask::DataProvider> chat = table.Game().GetDataProvider(QOR::ChatCommunicationData::CLASS_NAME);
    return session && chat && chat->Is(QOR::ChatCommunicationData::CLASS_NAME) &&
           static_cast<QOR::ChatCommunicationData&>(*chat).IsSessionGroupKnown(session->GetSessionId());
}

// The corner's button opens the panel; on a board it shows the game's chat.
QOR::ChatWindow* OpenGameChat(Client& client) {
    TableDriver& table = client.table;
    QOR::FriendScene* corner = nullptr;
    if (!client.PacedWaitFor(
            [&] {
                corner = table.Game().GetFriendScene();
                QOR::FriendList* panel = Panel(table);
                return corner && panel && panel->IsInGameChatOn() && ChatGroupKnown(table) &&
                       TableDriver::Shown(corner->GetOpenButton());
            },
            kStepSeconds)) {
        table.Missing("the chat button of a board with its game chat", "online board");
        return nullptr;
    }
    if (!table.Click(corner->GetOpenButton())) {
        table.Missing("click the chat button", "online board");
        return nullptr;
    }
    QOR::ChatWindow* window = nullptr;
    if (!table.WaitFor(
            [&] {
                window = ChatWindow(table);
                QOR::FriendList* panel = Panel(table);
                return corner->IsShown() && panel && panel->IsShowingGameChat() && panel->IsChatWindowOpen() &&
                       window && window->GetSession() && TableDriver::Shown(window->GetInputBox()) &&
                       TableDriver::Shown(window->GetSendButton()) && TableDriver::Shown(window->GetCloseButton());
            },
            Steps::kScreenFrames)) {
        table.Missing("the game chat in the opened panel", kPhase);
        return nullptr;
    }
    table.Frames(Steps::kSettleFrames);
    return window;
}

// The chat window's close button hides the whole panel; the board takes
// taps once the dark area is gone and the chat button is back.
bool CloseGameChat(Client& client, QOR::ChatWindow* window) {
    TableDriver& table = client.table;
    QOR::FriendScene* corner = table.Game().GetFriendScene();
    if (!corner || !window || !table.Click(window->GetCloseButton())) {
        table.Missing("click the game chat's close button", kPhase);
        return false;
    }
    if (!table.WaitFor(
            [&] {
                return !corner->IsShown() && !TableDriver::Shown(corner->GetPanel()) &&
                       TableDriver::Shown(corner->GetOpenButton());
            },
            Steps::kScreenFrames)) {
        table.Missing("the panel closed and the board back", kPhase);
        return false;
    }
    table.Frames(Steps::kSettleFrames);
    return true;
}

std::string Hex(const CIwColour& colour) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", colour.r, colour.g, colour.b);
    return hex;
}

} // namespace

bool WriteGameChat(Client& client, const std::string& text) {
    TableDriver& table = client.table;
    QOR::ChatWindow* window = OpenGameChat(client);
    if (!window)
        return false;
    if (!table.Click(window->GetInputBox())) {
        table.Missing("click the game chat's input", kPhase);
        return false;
    }
    table.Type(text);
    if (std::string(window->GetInputBox()->GetText().c_str()) != text) {
        table.Missing("\"" + text + "\" typed into the game chat's input", kPhase);
        return false;
    }
    client.Shot("game-chat-typed");
    if (!table.Click(window->GetSendButton())) {
        table.Missing("click the game chat's send button", kPhase);
        return false;
    }
    // Sent when it comes back as a line of the writer's own chat.
    if (!client.PacedWaitFor([&] { return LineIndex(table, text) >= 0; }, kStepSeconds)) {
        table.Missing("the sent line in the writer's own game chat", kPhase);
        return false;
    }
    return CloseGameChat(client, window);
}

std::string GameChatLine(Client& client, const std::string& text) {
    TableDriver& table = client.table;
    if (LineIndex(table, text) < 0)
        return {};
    QOR::ChatWindow* window = OpenGameChat(client);
    if (!window)
        return {};
    std::string shown;
    // The list draws a view for each line in sight; it opens scrolled to the end.
    table.WaitFor(
        [&] {
            const int index = LineIndex(table, text);
            const auto& views = window->GetMessageList()->GetViews();
            const auto view = views.find(index);
            auto* line = view != views.end() ? dynamic_cast<QOR::IngameChatLine*>(view->second.get()) : nullptr;
            if (!line || !TableDriver::Shown(line) || !line->GetName() || !line->GetText())
                return false;
            std::string name = line->GetName()->GetText().c_str();
            if (!name.empty() && name.back() == ':')
                name.pop_back();
            shown = name + "|" + Hex(line->GetName()->GetTextColor()) + "|" + line->GetText()->GetText().c_str();
            return true;
        },
        Steps::kScreenFrames);
    client.Shot("game-chat-read");
    if (shown.empty())
        table.Missing("the game chat line holding \"" + text + "\" drawn in the panel", kPhase);
    if (!CloseGameChat(client, window))
        return {};
    return shown;
}

} // namespace Gate

/*
 * Carries out a gate client's lobby actions and its waits on the other clients and the server.
 * Those waits go through PacedWaitFor, which holds frames to the wall clock, while waits on this
 * client's own screen go through table.WaitFor with a frame limit. Lobby lookups start from
 * Lobby() on each call and give null or an empty string when the lobby or the wanted item isn't
 * there, so callers must test the result. WriteLobbyChat and Choose return false after
 * table.Missing has been told what was lacking.
 */
#include "GateSteps.h"

#include "QORLobbyComponents.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORMultiplayerSession.h"
#include "QORSessionAdapter.h"
#include "QORUIDropdown.h"
#include "QORUIInputBox.h"
#include "QORUIScrollList.h"
#include "QORUITextButton.h"
#include "TableSteps.h"
#include "VURNGame.h"

#include <gtest/gtest.h>

#include <thread>
#include <unordered_set>

namespace Gate {

namespace {

// Real time a paced frame takes at least: about the program's own pace.
constexpr auto kFramePace = std::chrono::milliseconds(16);
// PacedWaitFor tests its condition once per this many frames, so at 16 ms a frame about every 96
// ms.
constexpr int kPollFrames = 6;

} // namespace

// The table and the options are kept by reference and must outlive the client. Role "a" reports to
// a.report in the run's directory.
Client::Client(TableTest::TableDriver& table, const Options& options)
    : table(table), options(options), report(options.run / (options.role + ".report")) {}

void Client::Step(const std::string& name) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char line[256];
    std::snprintf(line, sizeof line, "%s frame %d at %.1f s", name.c_str(), table.FrameCount(), seconds);
    report.Add("step", line);
    std::printf("[%s] %s\n", options.role.c_str(), line);
    // Flushed at once, so the line is out even if the process is killed right after.
    std::fflush(stdout);
}

bool Client::PacedWaitFor(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!table.Ended()) {
        if (done())
            return true;
        // Tested after done(), so a condition that came true in the last batch of frames still
        // counts, and a limit of 0 still gets one check.
        if (std::chrono::steady_clock::now() > until)
            return false;
        for (int i = 0; i < kPollFrames; ++i) {
            // Taken before the frame runs, so the frame's own work counts towards the 16 ms; a
            // slower frame is followed by no sleep.
            const auto next = std::chrono::steady_clock::now() + kFramePace;
            if (!table.Frames(1))
                return false;
            std::this_thread::sleep_until(next);
        }
    }
    return false;
}

void Client::Publish(const std::string& fact, const std::string& value) {
    // A failed publish marks the test as failed but lets this client go on.
    EXPECT_TRUE(PublishFact(options.run, fact, value)) << "fact " << fact;
}

std::string Client::WaitForFact(const std::string& fact, double seconds) {
    std::optional<std::string> value;
    // The lambda keeps what it read in value, so the fact that ended the wait is the one returned,
    // without a second read.
    if (!PacedWaitFor([&] { return (value = ReadFact(options.run, fact)).has_value(); }, seconds)) {
        ADD_FAILURE() << options.role << ": no fact " << fact << " within " << seconds << " s";
        return {};
    }
    return *value;
}

void Client::Shot(const std::string& name) {
    // The screenshot must come first, because ReportShot counts the colours of the driver's last
    // frame.
    if (options.shots && !table.Screenshot(name).empty())
        ReportShot(name);
}

void Client::ReportShot(const std::string& name) {
    const std::vector<uint8_t>& frame = table.LastFrame();
    std::unordered_set<uint32_t> colours;
    // Four bytes make a pixel; the first three are packed into one key and the fourth is ignored.
    // Bytes 255, 0, 16 give 0xFF0010, and a frame of a single colour reports 1.
    for (size_t i = 0; i + 3 < frame.size(); i += 4)
        colours.insert(uint32_t(frame[i]) << 16 | uint32_t(frame[i + 1]) << 8 | frame[i + 2]);
    report.Add("shot", name + " " + std::to_string(colours.size()));
}

QOR::MultiplayerLobbyV2* Client::Lobby() const { return TableTest::Steps::LobbyShown(table); }

QOR::MultiplayerSession* Client::OpenSession(const std::string& sessionName) const {
    QOR::MultiplayerLobbyV2* lobby = Lobby();
    if (!lobby || !lobby->GetLobbyData())
        return nullptr;
    for (const auto& session : lobby->GetLobbyData()->GetOpenSessionsOrdered())
        if (session && session->GetName() == sessionName.c_str())
            return session.get();
    return nullptr;
}

namespace {

QOR::Component* CardIn(QOR::UIScrollList* list, QOR::SessionAdapter* adapter, const std::string& sessionName) {
    if (!list || !adapter)
        return nullptr;
    // Goes by the views the list holds, not by the sessions: a session without a shown view gives
    // null even if the adapter knows it.
    for (const auto& [index, view] : list->GetViews()) {
        QOR::MultiplayerSession* session = adapter->GetSessionOn(index);
        if (session && session->GetName() == sessionName.c_str() && TableTest::TableDriver::Shown(view.get()))
            return view.get();
    }
    return nullptr;
}

} // namespace

QOR::Component* Client::OpenCard(const std::string& sessionName) const {
    QOR::MultiplayerLobbyV2* lobby = Lobby();
    return lobby ? CardIn(lobby->GetOpenList(), lobby->GetOpenAdapter(), sessionName) : nullptr;
}

QOR::Component* Client::RunningCard(const std::string& sessionName) const {
    QOR::MultiplayerLobbyV2* lobby = Lobby();
    return lobby ? CardIn(lobby->GetRunningList(), lobby->GetRunningAdapter(), sessionName) : nullptr;
}

bool Client::WriteLobbyChat(const std::string& text) {
    QOR::MultiplayerLobbyV2* lobby = Lobby();
    QOR::ChatHolder* chat = lobby ? lobby->GetChatHolder() : nullptr;
    if (!chat || !table.Click(chat->GetInputBox())) {
        table.Missing("the lobby chat's input", "lobby");
        return false;
    }
    table.Type(text);
    if (!table.Click(chat->GetSendButton())) {
        table.Missing("the lobby chat's send button", "lobby");
        return false;
    }
    // True means the send button was clicked, not that the line has arrived; LobbyChatLine tells
    // that.
    return true;
}

std::string Client::LobbyChatLine(const std::string& text) const {
    QOR::MultiplayerLobbyV2* lobby = Lobby();
    if (!lobby)
        return {};
    // A line is markup: the sender's login, then the text escaped.
    const std::string escaped = Brask::String::escapeHTML(text.c_str()).c_str();
    // The first line containing the text wins, and it is returned whole, login included. A short
    // text could match inside a longer line.
    for (const QOR::NetChatMessage& line : lobby->GetLobbyMsgs()) {
        const std::string shown = line.text.c_str();
        if (shown.find(escaped) != std::string::npos)
            return shown;
    }
    return {};
}

bool Client::Choose(QOR::UIDropdown* dropdown, int item, const std::string& what) {
    // An item already chosen is left alone, as a person would: tapped in the
    // list less than a second after it was chosen it is only confirmed there,
    // which the dropdown does not hear, and the list would stay open.
    if (dropdown && dropdown->GetList() && dropdown->GetList()->GetSelectedIndex() == item && !dropdown->IsOpened())
        return true;
    if (!dropdown || !table.Click(dropdown)) {
        table.Missing("the dropdown of " + what, "create dialog");
        return false;
    }
    // Stays null until the opened list has a view for the item; the test after the wait relies on
    // that instead of the wait's result.
    QOR::Component* view = nullptr;
    table.WaitFor(
        [&] {
            QOR::UIScrollList* list = dropdown->GetList();
            if (!dropdown->IsOpened() || !list || !list->GetViews().count(item))
                return false;
            view = list->GetViews().at(item).get();
            return TableTest::TableDriver::Shown(view);
        },
        TableTest::Steps::kScreenFrames);
    if (!view || !table.Click(view)) {
        table.Missing("item " + std::to_string(item) + " of " + what, "create dialog");
        return false;
    }
    // Gives the list time to close before the caller's next click; the result is not checked.
    table.WaitFor([&] { return !dropdown->IsOpened(); }, TableTest::Steps::kSettleFrames);
    return true;
}

} // namespace Gate

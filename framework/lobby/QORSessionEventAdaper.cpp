/*
 * Builds the rows of a session's event list, creating a row or refilling one the list hands back.
 * Row 0 shows when the session reached the device, and row n shows message n - 1 by kind and local
 * time. The message vector belongs to the session, so the session pointer held here also keeps
 * that vector alive.
 */
#include "QORSessionEventAdaper.h"

#include "QORLobbyMessages.h"
#include "QORSessionAdapter.h"
#include "QORUITextArea.h"

#include <cstring>
#include <ctime>

namespace QOR {

namespace {

constexpr float kRowHeight = 50;
// Lobby message class names all begin with this.
constexpr size_t kMessagePrefixLength = 9; // "QOR_Lobby"

} // namespace

SessionEventAdaper::SessionEventAdaper(MultiplayerSession* shown)
    : lobbyMessages(shown ? &shown->GetLobbyMsgs() : nullptr), session(shown) {
    SetReady(true);
}

// Without a session the creation row remains, so the count is at least 1.
int SessionEventAdaper::GetCount() { return (lobbyMessages ? int(lobbyMessages->size()) : 0) + 1; }

Brask::String SessionEventAdaper::LocalTimeText(int64_t seconds) {
    const std::time_t when = std::time_t(seconds);
    std::tm local{};
    char text[64] = "";
    // asctime_r writes 24 characters, a line break and a terminator, which fits the buffer. A time
    // that can't be converted shows as "?".
    if (!localtime_r(&when, &local) || !asctime_r(&local, text))
        return Brask::String("?");
    if (char* end = std::strchr(text, '\n'))
        *end = '\0';
    return Brask::String(text);
}

Brask::Ptr<Component> SessionEventAdaper::GetComponent(int position, Component* view, Component* parent, bool) {
    if (position < 0 || position >= GetCount())
        return nullptr;
    // A view passed in must be a row made here earlier, since the cast is unchecked. Everything a
    // row shows is set again below, so nothing of its previous position stays.
    SessionEventArea* row = view ? static_cast<SessionEventArea*>(view) : new SessionEventArea();
    Brask::Ptr<Component> held(row);
    const float width = parent ? parent->GetWidth() : 0.0f;
    row->SetPosition(0, 0);
    row->SetSize(width, kRowHeight);
    row->text->SetPosition(5, 5);
    row->text->SetSize(width - 10, 40);
    Brask::String line;
    if (position == 0) {
        line = Brask::String::Format("Data created: %s",
                                     LocalTimeText(session ? session->GetCreatedOnDevice() / 1000 : 0).c_str());
    } else {
        const LobbyMsg* message = (*lobbyMessages)[size_t(position - 1)].get();
        const char* kind = message ? message->GetQORClassName() : "";
        // A 13-letter class name shows its last 4 letters; a name of 9 letters or fewer shows an
        // empty kind.
        kind = std::strlen(kind) > kMessagePrefixLength ? kind + kMessagePrefixLength : "";
        // Lobby messages carry milliseconds.
        line = Brask::String::Format("%s: %s", kind,
                                     LocalTimeText(message ? message->GetTimestamp() / 1000 : 0).c_str());
    }
    row->text->SetText(line.c_str());
    if (BMLabel* label = row->text->GetTextLabel())
        label->SetFontSize2Scale(30);
    return held;
}

SessionEventArea::SessionEventArea() {
    text = new UITextArea("event", UITextArea::FIT_NONE, nullptr);
    text->SetTextColor(255, 255, 255, 255);
    if (BMLabel* label = text->GetTextLabel())
        label->SetVAlign(Brask::TextStyle::V_TOP);
    Add(Brask::RefCountedPtr<Component>(text.get()));
}

} // namespace QOR

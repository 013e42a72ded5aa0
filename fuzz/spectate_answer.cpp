// A server's answer about a session to watch (a configuration tree in the
// binary form): checked against the asked-for session (the first byte),
// then read as the spectator window reads it: its seats, the players'
// colours, leaders and resignations, and the rounds of its events.
#include "FuzzMessages.h"

#include "BraskBaseApp.h"
#include "BraskBaseGame.h"
#include "BraskEvents.h"
#include "BraskVirtualScreen.h"
#include "QOREvents.h"
#include "VURNGameEvent.h"
#include "VURNShowSpectaterWindowHelper.h"
#include "VURNSpectatorWindow.h"

namespace {

// Runs a session answer through the validity check and then through the spectator window, with a
// minimal game installed as the current one. Setup registers the event classes and installs that
// game before any input arrives. Each input then becomes a tree, the check returns a reason code,
// and a window is built from any tree that is a map, whatever the reason was. The window's seats,
// portraits and round starts are finally tested for consistency.
class WatchGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
};

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    // The leaders, the resigned list and one slot's settings are JSON held inside strings, so they
    // need a second parse. Their user ids, 11 and 12, match the users list.
    Brask::Ptr<Brask::Config> answer = Brask::Config::LoadFromYamlString(
        "{sessionID: 9, sessionName: 'Duel <b>', seed: 3, state: 1,"
        " users: [{userID: 11, login: ann, color: red}, {userID: 12, login: bob, color: blue}],"
        " slots: [{name: a, user_id: 11}, {name: b, user_id: 12, settings: '{\"x\": 1}'}],"
        " settings: {rules_events: boardgame, card_set: mix, speed: liveBlitz, leaders: '{\"11\": \"JULIUS\"}',"
        " resigned: '[12]'}}");
    // The leading byte 9 is the asked-for session and equals the answer's sessionID.
    fuzz::WriteSeed(folder, "answer", "\x09" + fuzz::BinaryOf(*answer));
    Brask::Ptr<Brask::Config> refused =
        Brask::Config::LoadFromYamlString("{sessionID: 9, error: ErrUserPrivacySetting}");
    fuzz::WriteSeed(folder, "refused", "\x09" + fuzz::BinaryOf(*refused));
}

// Holds a reference for the whole run, since currentGame is assigned from the bare pointer.
Brask::Ptr<WatchGame> watchGame;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    Brask::BraskBaseEvent::RegisterAllEvents();
    QOR::BaseGameEvent::RegisterAllEvents();
    VURN::VURNGEvent::RegisterAllEvents();
    watchGame = new WatchGame();
    Brask::currentGame = watchGame.get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    Brask::Ptr<Brask::Config> tree = fuzz::MessageTree(data + 1, size - 1);
    // Called before the null and map tests, so it must return a reason for those trees too.
    const int reason = VURN::ShowSpectatorWindowHelper::IsSessionDataValid(tree.get(), data[0]);
    fuzz::Check(reason >= 0 && reason <= 6, "a reason outside the table");
    if (!tree || !tree->IsMap())
        return 0;
    Brask::Ptr<VURN::SpectatorWindow> window(
        new VURN::SpectatorWindow(Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping())));
    fuzz::Check(window->GetSlots().size() <= VURN::SpectatorWindow::MAX_SEATS, "more seats than a game has");
    fuzz::Check(window->GetAvatars().size() == window->GetSlots().size(), "a portrait per seat");
    // The lowest round must start at event 0, even when the answer brings no events.
    fuzz::Check(!window->GetRoundStarts().empty() && window->GetRoundStarts().begin()->second == 0,
                "the rounds start at the first event");
    return 0;
}

#pragma once
// Asks the game server for a session to watch, checks the answer and opens
// the spectator window on it, or tells in an information dialog why the
// session cannot be watched. Embedded in its owner (the code input window,
// the lobby's session detail); one request at a time.
#include "BraskConfig.h"
#include "VURNSpectateRequest.h"

#include <functional>

namespace VURN {

class SpectatorWindow;

class ShowSpectatorWindowHelper {
public:
    ShowSpectatorWindowHelper();
    ~ShowSpectatorWindowHelper();

    static bool IsSessionIDValid(int id) { return id > 0; }
    // Asks for the session; false, with nothing sent, for an id of 0 or less.
    bool LoadSession(int id);
    void ProcessLoadData(Brask::Ptr<Brask::ConfigMapping> config);

    // Walks the answer's keys in order: a "sessionID" other than the
    // requested one gives 1; an "error" gives its value (0 "Enabled", 1 not
    // there, 2 the owner's privacy, 3 a tournament's, 4 running and only
    // watchable when finished, 5 wrong state, 6 not supported; an unknown
    // name 1) and ends the walk; neither gives 0. Not a mapping: 1.
    static int IsSessionDataValid(const Brask::Config* config, int requestedId);
    int IsSessionDataValid(const Brask::Config* config) const {
        return IsSessionDataValid(config, requestedSessionId);
    }
    // The common table's key that tells a reason of IsSessionDataValid.
    static const char* ReasonKey(int reason);

    // The spectator window on the answer, 1200 x 1100, scaled to fit the
    // screen, in a window scene of its own; then `onWindowShown`.
    Brask::Ptr<SpectatorWindow> CreateAndShowSpectateWindow(Brask::Ptr<Brask::ConfigMapping> config);
    // The spectator window's scale: 1 - 0.5 x (1 - ui scale), or H / 1300
    // when the window (plus 200) would not fit the screen height H.
    static float SpectateWindowScale(float uiScale, float screenHeight, float windowHeight);
    // A text of the common table in an information dialog in a scene of
    // its own; the text is markup (callers escape what came from outside).
    static void ShowInfoDialog(const Brask::String& text);
    static Brask::String CommonText(const char* key);

    std::function<void()> onWindowShown;
    int requestedSessionId = -1;

private:
    // The request ended without an answer.
    void OnGiveUp();

    SpectateRequest request;
};

} // namespace VURN

#pragma once
// The developer console's windows of one game object: the main window
// "Debug Console" (its "Windows" menu switching the other windows, the
// debug-drawing and ImGui-demo switches, the surface size) and the log
// window "Console". A game draws them once a frame inside its ImGui frame
// (DrawImGui) and adds its own windows through Console::BeginTab/EndTab.
// Made on the first draw, which reads the saved window switches; released
// by the game object, which saves them.
namespace Brask {
class BaseGame;
}

namespace QOR {

class ConsoleData {
public:
    ConsoleData();
    ~ConsoleData();

    // The instance of the running game, made on first use.
    static ConsoleData& Get();
    // Saves the switches and forgets them; the next Get starts afresh.
    static void Release();

    // Console::Draw, then the main window and the log window.
    void Draw(Brask::BaseGame& game);
    void QORTab(Brask::BaseGame& game);
    void LoggerTab();
};

} // namespace QOR

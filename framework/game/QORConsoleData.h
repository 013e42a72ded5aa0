#pragma once
// The developer console's windows of one game object: the main window
// "Debug Console" (its "Windows" menu switching the other windows, the
// account server, the connection and the frame, renderer and string
// statistics), the log window "Console", the loaded resources "Res", the
// component inspector "Components", the local profiles "Profiles" and the
// screen-insets test "ScreenInsets". A game draws them once a frame inside
// its ImGui frame (DrawImGui) and adds its own windows through
// Console::BeginTab/EndTab; a caller with a layout loader draws the layout
// editor "Components Loader" (ComponentsLoaderTabContent).
// Made on the first draw, which reads the saved window switches; released
// by the game object, which saves them. Main thread only.
#include "QORComponentsList.h"
#include "QORComponentsLoaderImguiEditor.h"

namespace QOR {

class ComponentsLoader;
class Game;

class ConsoleData {
public:
    ConsoleData();
    ~ConsoleData();

    // The instance of the running game, made on first use.
    static ConsoleData& Get();
    // Saves the switches and forgets them; the next Get starts afresh.
    static void Release();

    // Console::Draw, then every window of the framework in menu order.
    void Draw(Game& game);
    void QORTab(Game& game);
    void LoggerTab();
    void ResTab();
    void ComponentsListTab(Game& game);
    void ProfilesTab(Game& game);
    void ScreenInsetsTab(Game& game);
    // The layout editor's window "Components Loader" (off by default) for
    // `loader`; drawn only by a caller that has a loader to edit.
    void ComponentsLoaderTabContent(Game& game, ComponentsLoader* loader);

    ComponentsList& GetComponentsList() { return componentsList; }
    ComponentsLoaderImguiEditor& GetLoaderEditor() { return loaderEditor; }

private:
    // Lets go of the insets test scene (the game is going away).
    static void ForgetScreenInsetsScene();

    ComponentsList componentsList;
    ComponentsLoaderImguiEditor loaderEditor;
};

} // namespace QOR

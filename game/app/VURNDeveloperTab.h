#pragma once
// The game's own window of the developer console, "VURN": shortcuts for
// testing on this device. Drawn inside an open ImGui frame, only while the
// console shows and the window is switched on in its "Windows" menu.
namespace VURN {

class Game;

void DrawDeveloperTab(Game& game);
// The console's layout editor ("Components Loader") for the layout shown
// by the layout preview scene, while that scene is the current one.
void DrawLayoutEditorTab(Game& game);

} // namespace VURN

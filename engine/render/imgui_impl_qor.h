#pragma once
// Draws the developer windows (Dear ImGui) with the engine: feeds ImGui the
// display size, time step, pointer, keys, wheel, clipboard and typed text
// of the platform layer, makes the font texture an engine texture, and
// turns ImGui's draw lists into indexed triangle draws of the renderer in
// a sequential view of their own, after the game's views. Free functions
// over module state; main thread only.
//
// Dear ImGui 1.86 has no render callback in its IO: call
// ImGui_QOR_RenderDrawLists(ImGui::GetDrawData()) after ImGui::Render().
#include <cstdint>

struct ImDrawData;

namespace Brask {
class Renderer;
}

// The largest draw list drawn; a frame stops at a longer one.
constexpr int kImGuiQORMaxVertices = 10000;

// Not owned; drawing is skipped while null.
void ImGui_QOR_SetRenderer(Brask::Renderer* renderer);
// Creates the context and font texture and fills the key map; with
// `installCallbacks` registers the pointer-button and key callbacks.
// Always true.
bool ImGui_QOR_Init(bool installCallbacks);
void ImGui_QOR_Shutdown();
// Once a frame, before the gesture engine's update.
void ImGui_QOR_NewFrame();
void ImGui_QOR_RenderDrawLists(ImDrawData* drawData);
bool ImGui_QOR_CreateDeviceObjects();
void ImGui_QOR_InvalidateDeviceObjects();
// Whether a frame was begun and not yet rendered (the windows may build).
bool ImGui_QOR_FrameOpen();
// Whether a touch at (x, y) surface pixels belongs to the developer windows.
bool ImGui_QOR_WantCaptureMouse(int x, int y);
int32_t ImGui_QOR_PointerButtonEventCallback(void* event, void* userData);
int32_t ImGui_QOR_KeyCallback(void* event, void* userData);
const char* ImGui_QOR_GetClipboardText(void* userData);
void ImGui_QOR_SetClipboardText(void* userData, const char* text);

// What one frame starts from; ImGui_QOR_NewFrame reads it from the
// platform (surface size, screen DPI, the clock in seconds, the pointer).
struct ImGui_QOR_FrameInput {
    int surfaceWidth = 0, surfaceHeight = 0;
    float dpi = 160;
    float nowSeconds = 0;
    int pointerX = 0, pointerY = 0;
    bool buttonsHeld[3] = {false, false, false};
};
void ImGui_QOR_NewFrameFrom(const ImGui_QOR_FrameInput& input);

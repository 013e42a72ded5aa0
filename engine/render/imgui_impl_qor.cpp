#include "imgui_impl_qor.h"

#include "BraskImageData.h"
#include "BraskRenderer.h"
#include "BraskTexture.h"
#include "BraskVirtualScreen.h"
#include "s3eKeyboard.h"
#include "s3ePointer.h"
#include "s3eSurface.h"
#include "s3eTextInput.h"
#include "s3eTimer.h"

#include <SDL.h>
#include <bx/math.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>
#include <memory>

namespace {

Brask::Renderer* g_renderer = nullptr;
// One draw list's vertices, copied before its commands draw.
std::unique_ptr<CIwFVec3[]> pVertStream;
std::unique_ptr<CIwFVec2[]> pUVStream;
std::unique_ptr<CIwColour[]> pColStream;
bool g_MousePressed[3] = {false, false, false};
float g_MouseWheel = 0;
Brask::Ptr<Brask::Texture> g_FontTexture;
double g_Time = 0;

// Typed text reaches ImGui through a plain text-input session.
class ImGuiTextSession : public s3eTextInputDelegate {
public:
    void onRawInput(const char* text, int32 length) override {
        if (!ImGui::GetCurrentContext() || !text || length <= 0)
            return;
        std::string copy(text, size_t(length));
        ImGui::GetIO().AddInputCharactersUTF8(copy.c_str());
    }
    s3eTextInputRect getInputScreenRect() override { return s3eTextInputRect{0, 0, 0, 0}; }
    s3eTextInputRect getCharacterScreenRect(int32) override { return s3eTextInputRect{-1, -1, 0, 0}; }
    int32 onShortcut(s3eTextInputShortcut) override { return 1; }
    bool open = false;
};
ImGuiTextSession session;

void fillKeyMap(ImGuiIO& io) {
    const struct {
        ImGuiKey key;
        int code;
    } keys[] = {{ImGuiKey_Tab, 2},       {ImGuiKey_LeftArrow, 9}, {ImGuiKey_RightArrow, 11}, {ImGuiKey_UpArrow, 10},
                {ImGuiKey_DownArrow, 12}, {ImGuiKey_PageUp, 120}, {ImGuiKey_PageDown, 121},   {ImGuiKey_Home, 119},
                {ImGuiKey_End, 87},       {ImGuiKey_Delete, 123}, {ImGuiKey_Backspace, 3},    {ImGuiKey_Enter, 4},
                {ImGuiKey_Escape, 1},     {ImGuiKey_A, 23},       {ImGuiKey_C, 25},           {ImGuiKey_V, 44},
                {ImGuiKey_X, 46},         {ImGuiKey_Y, 47},       {ImGuiKey_Z, 48}};
    for (const auto& k : keys)
        io.KeyMap[k.key] = k.code;
}

} // namespace

void ImGui_QOR_SetRenderer(Brask::Renderer* renderer) { g_renderer = renderer; }

bool ImGui_QOR_Init(bool installCallbacks) {
    pVertStream.reset(new CIwFVec3[kImGuiQORMaxVertices]());
    pUVStream.reset(new CIwFVec2[kImGuiQORMaxVertices]());
    pColStream.reset(new CIwColour[kImGuiQORMaxVertices]);
    for (int i = 0; i < kImGuiQORMaxVertices; ++i)
        pColStream[i] = CIwColour(0xFF, 0xFF, 0xFF, 0xFF);
    if (!ImGui::GetCurrentContext())
        ImGui::CreateContext(nullptr);
    ImGui_QOR_CreateDeviceObjects();
    ImGuiIO& io = ImGui::GetIO();
    fillKeyMap(io);
    io.GetClipboardTextFn = ImGui_QOR_GetClipboardText;
    io.SetClipboardTextFn = ImGui_QOR_SetClipboardText;
    io.IniFilename = nullptr; // no window layout file next to the program
    g_Time = 0;
    if (installCallbacks) {
        s3ePointerRegister(S3E_POINTER_BUTTON_EVENT, ImGui_QOR_PointerButtonEventCallback, nullptr);
        s3eKeyboardRegister(S3E_KEYBOARD_KEY_EVENT, ImGui_QOR_KeyCallback, nullptr);
    }
    return true;
}

void ImGui_QOR_Shutdown() {
    s3ePointerUnRegister(S3E_POINTER_BUTTON_EVENT, ImGui_QOR_PointerButtonEventCallback);
    s3eKeyboardUnRegister(S3E_KEYBOARD_KEY_EVENT, ImGui_QOR_KeyCallback);
    if (session.open) {
        s3eTextInputEnd(&session);
        session.open = false;
    }
    ImGui_QOR_InvalidateDeviceObjects();
    pVertStream.reset();
    pUVStream.reset();
    pColStream.reset();
    if (ImGui::GetCurrentContext())
        ImGui::DestroyContext(nullptr);
    g_MousePressed[0] = g_MousePressed[1] = g_MousePressed[2] = false;
    g_MouseWheel = 0;
}

bool ImGui_QOR_CreateDeviceObjects() {
    if (!ImGui::GetCurrentContext())
        return false;
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Brask::ImageData image(width, height, width * 4, Brask::TF_R8G8B8A8, pixels);
    g_FontTexture = Brask::Texture::CreateImmutableTextureFromData(image);
    io.Fonts->SetTexID(g_FontTexture && g_FontTexture->ref.isValid() ? ImTextureID(g_FontTexture.get()) : nullptr);
    return true;
}

void ImGui_QOR_InvalidateDeviceObjects() {
    if (ImGui::GetCurrentContext())
        ImGui::GetIO().Fonts->SetTexID(nullptr);
    g_FontTexture = nullptr;
}

void ImGui_QOR_NewFrame() {
    ImGui_QOR_FrameInput input;
    input.surfaceWidth = s3eSurfaceGetWidth();
    input.surfaceHeight = s3eSurfaceGetHeight();
    input.dpi = Brask::VirtualScreen::GetScreenDPI();
    input.nowSeconds = float(s3eTimerGetUST()) / 1000.0f;
    input.pointerX = s3ePointerGetX();
    input.pointerY = s3ePointerGetY();
    for (int i = 0; i < 3; ++i)
        input.buttonsHeld[i] = s3ePointerGetState(s3ePointerButton(i)) != 0;
    ImGui_QOR_NewFrameFrom(input);
}

bool ImGui_QOR_FrameOpen() { return ImGui::GetCurrentContext() && ImGui::GetCurrentContext()->WithinFrameScope; }

void ImGui_QOR_NewFrameFrom(const ImGui_QOR_FrameInput& input) {
    if (!ImGui::GetCurrentContext())
        return;
    // A frame that was never drawn (a headless frame) is closed first.
    if (ImGui_QOR_FrameOpen())
        ImGui::EndFrame();
    ImGuiIO& io = ImGui::GetIO();
    // ImGui works in 1/160 inch; the framebuffer scale maps to pixels.
    const float scale = input.dpi > 0 ? input.dpi / 160.0f : 1.0f;
    io.DisplaySize = ImVec2(float(input.surfaceWidth) / scale, float(input.surfaceHeight) / scale);
    io.DisplayFramebufferScale = ImVec2(scale, scale);
    const double now = input.nowSeconds;
    io.DeltaTime = g_Time > 0 && now > g_Time ? float(now - g_Time) : 1.0f / 60.0f;
    g_Time = now;

    const ImVec2 mouse(float(input.pointerX) / scale, float(input.pointerY) / scale);
    io.MousePos = ImGui::IsMousePosValid(&mouse) ? mouse : ImVec2(-1, -1);
    // A press and release between two frames is seen as one frame held.
    for (int i = 0; i < 3; ++i) {
        io.MouseDown[i] = g_MousePressed[i] || input.buttonsHeld[i];
        g_MousePressed[i] = false;
    }
    io.MouseWheel = g_MouseWheel;
    g_MouseWheel = 0;

    ImGui::NewFrame();

    if (io.WantTextInput != session.open) {
        session.open = io.WantTextInput;
        if (session.open) {
            s3eTextInputSessionProperties properties{};
            properties.rawInput = true; // plain keyboard, no correction or capitals
            s3eTextInputBegin(&session, "", 0, 0, properties);
        } else {
            s3eTextInputEnd(&session);
        }
    }
}

int32_t ImGui_QOR_PointerButtonEventCallback(void* event, void*) {
    const s3ePointerEvent* e = static_cast<const s3ePointerEvent*>(event);
    if (!e || e->m_Pressed != 1)
        return 0;
    if (e->m_Button >= 0 && e->m_Button <= 2)
        g_MousePressed[e->m_Button] = true;
    else if (e->m_Button == 3)
        g_MouseWheel += float(e->m_y) / 1000.0f;
    else if (e->m_Button == 4)
        g_MouseWheel += float(e->m_y) / -1000.0f;
    return 0;
}

int32_t ImGui_QOR_KeyCallback(void* event, void*) {
    const s3eKeyboardEvent* e = static_cast<const s3eKeyboardEvent*>(event);
    if (!e || !ImGui::GetCurrentContext())
        return 0;
    ImGuiIO& io = ImGui::GetIO();
    if (e->m_Key >= 0 && e->m_Key < int(IM_ARRAYSIZE(io.KeysDown)) && (e->m_Pressed == 0 || e->m_Pressed == 1))
        io.KeysDown[e->m_Key] = e->m_Pressed == 1;
    const bool down = e->m_Pressed == 1;
    switch (e->m_Key) {
    case 5: case 102: io.KeyShift = down; break;
    case 6: case 100: io.KeyCtrl = down; break;
    case 99: case 101: io.KeyAlt = down; break;
    case 211: case 212: case 219: case 220: io.KeySuper = down; break;
    default: break;
    }
    return 0;
}

const char* ImGui_QOR_GetClipboardText(void*) {
    // SDL's copy must be freed; keep the last one until the next request.
    static std::unique_ptr<char, decltype(&SDL_free)> last(nullptr, &SDL_free);
    last.reset(SDL_GetClipboardText());
    return last.get();
}

void ImGui_QOR_SetClipboardText(void*, const char* text) { SDL_SetClipboardText(text); }

bool ImGui_QOR_WantCaptureMouse(int x, int y) {
    if (!ImGui::GetCurrentContext())
        return false;
    ImGuiIO& io = ImGui::GetIO();
    if (io.WantCaptureMouse)
        return true;
    const float sx = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1.0f;
    const float sy = io.DisplayFramebufferScale.y > 0 ? io.DisplayFramebufferScale.y : 1.0f;
    io.MousePos = ImVec2(float(x) / sx, float(y) / sy);
    ImGui::UpdateHoveredWindowAndCaptureFlags();
    return io.WantCaptureMouse;
}

void ImGui_QOR_RenderDrawLists(ImDrawData* drawData) {
    if (!g_renderer || !ImGui::GetCurrentContext() || !drawData || !pVertStream)
        return;
    ImGuiIO& io = ImGui::GetIO();
    const float scaleX = io.DisplayFramebufferScale.x, scaleY = io.DisplayFramebufferScale.y;
    if (int(io.DisplaySize.x * scaleX) == 0 || int(io.DisplaySize.y * scaleY) == 0)
        return;
    Brask::Renderer& renderer = *g_renderer;
    const Brask::RenderState savedState = renderer.currentState;
    const uint16_t savedView = renderer.GetView();
    Brask::Framebuffer* savedTarget = renderer.GetRenderTarget();

    // Without a platform surface (a headless or embedded run) the display
    // ImGui was given stands for it.
    int surfaceWidth = s3eSurfaceGetWidth(), surfaceHeight = s3eSurfaceGetHeight();
    const bool noSurface = surfaceWidth <= 0 || surfaceHeight <= 0;
    if (noSurface) {
        surfaceWidth = int(io.DisplaySize.x * scaleX);
        surfaceHeight = int(io.DisplaySize.y * scaleY);
    }
    const uint16_t view = renderer.AllocView();
    bgfx::setViewMode(view, bgfx::ViewMode::Sequential);
    bgfx::setViewName(view, "ImGUI Layer");
    bgfx::setViewRect(view, 0, 0, uint16_t(surfaceWidth), uint16_t(surfaceHeight));
    renderer.SetExistingView(view, nullptr);
    if (noSurface) {
        renderer.viewport[2] = surfaceWidth;
        renderer.viewport[3] = surfaceHeight;
    }

    Brask::RenderState& state = renderer.currentState;
    state.blendMode = Brask::Video::BlendNormal;
    state.SetModelTransform(glm::mat4x3(1.0f));
    float ortho[16];
    const bgfx::Caps* caps = bgfx::getCaps();
    bx::mtxOrtho(ortho, 0, io.DisplaySize.x, io.DisplaySize.y, 0, 0, 100, 0, caps ? caps->homogeneousDepth : true,
                 bx::Handedness::Left);
    state.SetProjViewTransform(ortho);

    const Brask::RectT<int> bounds{renderer.viewport[0], renderer.viewport[1], renderer.viewport[2],
                                   renderer.viewport[3]};
    for (int n = 0; n < drawData->CmdListsCount; ++n) {
        const ImDrawList* list = drawData->CmdLists[n];
        const int vertexCount = list->VtxBuffer.Size;
        if (vertexCount > kImGuiQORMaxVertices)
            break; // this list and every later one wait for a smaller frame
        for (int i = 0; i < vertexCount; ++i) {
            const ImDrawVert& v = list->VtxBuffer[i];
            pVertStream[i] = CIwFVec3(v.pos.x, v.pos.y, 1);
            pUVStream[i] = CIwFVec2(v.uv.x, v.uv.y);
            // ImGui packs R, G, B, A from the low byte up.
            pColStream[i] = CIwColour(uint8_t(v.col), uint8_t(v.col >> 8), uint8_t(v.col >> 16), uint8_t(v.col >> 24));
        }
        unsigned offset = 0;
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) {
                cmd.UserCallback(list, &cmd);
            } else {
                const Brask::RectT<int> clip{int(cmd.ClipRect.x * scaleX), int(cmd.ClipRect.y * scaleY),
                                             int(scaleX * (cmd.ClipRect.z - cmd.ClipRect.x)),
                                             int(scaleY * (cmd.ClipRect.w - cmd.ClipRect.y))};
                bool visible = false;
                state.SetCurrentClipRect(bounds, clip, false, &visible);
                if (visible && offset + cmd.ElemCount <= unsigned(list->IdxBuffer.Size)) {
                    state.SetTexture(static_cast<Brask::Texture*>(cmd.GetTexID()), nullptr);
                    renderer.DrawTriangles(vertexCount, pVertStream.get(), pUVStream.get(), pColStream.get(), false,
                                           int(cmd.ElemCount), list->IdxBuffer.Data + offset);
                }
            }
            offset += cmd.ElemCount;
        }
    }
    renderer.currentState = savedState;
    renderer.SetExistingView(savedView, savedTarget);
}

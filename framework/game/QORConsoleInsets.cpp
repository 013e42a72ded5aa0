// The console's "ScreenInsets" window: a test scene over every other scene
// draws the insets the virtual screen applies as translucent strips (red
// mandatory, green gesture, blue keyboard), editors fake the insets through
// the virtual screen's manual override, and switches turn the insets, the
// border limit and the animated insets on and off. Closing the window (or
// collapsing it) removes the scene and ends the manual override.
#include "QORConsole.h"
#include "QORConsoleData.h"
#include "QORGame.h"
#include "QORScene.h"

#include "BraskVirtualScreen.h"

#include <imgui.h>

#include <array>

namespace QOR {

namespace {

// Four strips of one kind of inset, top, left, right, bottom.
struct InsetAreas {
    std::array<Brask::Ptr<Area>, 4> strips;

    void init(Area* root, uint8_t red, uint8_t green, uint8_t blue) {
        for (Brask::Ptr<Area>& strip : strips) {
            if (strip)
                strip->RemoveFromParent();
            strip = new Area(Area::BgColor);
            strip->SetBgColor(red, green, blue, 80);
            if (root)
                root->Add(Brask::Ptr<Component>(strip.get()));
        }
    }
    void release() {
        for (Brask::Ptr<Area>& strip : strips)
            strip = nullptr;
    }
    // Inside the root area of width w and height h.
    void placeInside(const float ltrb[4], float w, float h) {
        place(0, 0, 0, w, ltrb[1]);
        place(1, 0, ltrb[1], ltrb[0], h - ltrb[1] - ltrb[3]);
        place(2, w - ltrb[2], ltrb[1], ltrb[2], h - ltrb[1] - ltrb[3]);
        place(3, 0, h - ltrb[3], w, ltrb[3]);
    }
    // Around the root area, outside it.
    void placeOutside(const float ltrb[4], float w, float h) {
        place(0, -ltrb[0], -ltrb[1], w + ltrb[0] + ltrb[2], ltrb[1]);
        place(1, -ltrb[0], 0, ltrb[0], h);
        place(2, w, 0, ltrb[2], h);
        place(3, -ltrb[0], h, w + ltrb[0] + ltrb[2], ltrb[3]);
    }
    void place(int index, float x, float y, float w, float h) {
        if (!strips[index])
            return;
        strips[index]->SetPosition(x, y);
        strips[index]->SetSize(w, h);
    }
};

class ScreenInsetsScene : public Scene {
public:
    ~ScreenInsetsScene() override {
        for (InsetAreas& group : groups)
            group.release();
    }
    void loadResources() override {
        Scene::loadResources();
        groups[0].init(GetRootArea(), 255, 0, 0);
        groups[1].init(GetRootArea(), 0, 255, 0);
        groups[2].init(GetRootArea(), 0, 0, 255);
    }
    void releaseResources() override {}
    bool IsFullscreenOpaque() const override { return false; }
    bool OnBackButtonTapped() override { return false; }

    // Mandatory, gesture, keyboard.
    std::array<InsetAreas, 3> groups;
    bool shown[3] = {true, true, true};
};

Brask::Ptr<ScreenInsetsScene>& TestScene() {
    static Brask::Ptr<ScreenInsetsScene> scene;
    return scene;
}
bool active = false;

// One record's editor; true when one of its four values changed.
bool ImGuiInsets(const char* label, s3eScreenInsetsValues& values, bool& shown) {
    ImGui::PushID(label);
    ImGui::Checkbox(label, &shown);
    int ltrb[4] = {int(values.left), int(values.top), int(values.right), int(values.bottom)};
    bool changed = false;
    auto field = [&](const char* name, int& value) {
        ImGui::SetNextItemWidth(100);
        changed |= ImGui::InputInt(name, &value, 0, 0);
        if (value < 0)
            value = 0;
    };
    ImGui::Indent(100);
    field("Top", ltrb[1]);
    ImGui::Unindent(100);
    field("Left", ltrb[0]);
    ImGui::SameLine(200);
    field("Right", ltrb[2]);
    ImGui::Indent(100);
    field("Bottom", ltrb[3]);
    ImGui::Unindent(100);
    ImGui::PopID();
    values = s3eScreenInsetsValues{uint32(ltrb[0]), uint32(ltrb[1]), uint32(ltrb[2]), uint32(ltrb[3])};
    return changed;
}

void Open(Game& game) {
    Brask::Ptr<ScreenInsetsScene> scene(new ScreenInsetsScene());
    scene->SetPermanent(true);
    scene->SetPinPosition(Brask::BaseScene::PIN_FRONT);
    game.AddScene(scene.get());
    TestScene() = scene;
    active = true;
}

void Close(Game& game) {
    if (Brask::Ptr<ScreenInsetsScene> scene = TestScene())
        game.RemoveSceneSafely(scene.get());
    if (Brask::VirtualScreen* screen = game.GetVirtualScreen())
        screen->manualInsets = false;
    TestScene() = nullptr;
    active = false;
}

void PlaceStrips(ScreenInsetsScene& scene, const Brask::VirtualScreen& screen) {
    Area* root = scene.GetRootArea();
    if (!root)
        return;
    const float w = root->GetWidth(), h = root->GetHeight();
    const float none[4] = {0, 0, 0, 0};
    // Applied, the mandatory insets are the canvas's borders; otherwise the
    // safe area the screen was given, in virtual units.
    const s3eScreenInsetsValues& safe = screen.lastInsets.screenInsets;
    const float sx = screen.scaleX > 0 ? screen.scaleX : 1.0f, sy = screen.scaleY > 0 ? screen.scaleY : 1.0f;
    const float given[4] = {float(safe.left) / sx, float(safe.top) / sy, float(safe.right) / sx,
                            float(safe.bottom) / sy};
    const float* mandatory = !scene.shown[0] ? none : screen.applyInsets ? screen.insets : given;
    if (screen.applyInsets)
        scene.groups[0].placeOutside(mandatory, w, h);
    else
        scene.groups[0].placeInside(mandatory, w, h);
    scene.groups[1].placeInside(scene.shown[1] ? screen.gestureInsets : none, w, h);
    scene.groups[2].placeInside(scene.shown[2] ? screen.imeInsets : none, w, h);
}

} // namespace

void ConsoleData::ForgetScreenInsetsScene() {
    TestScene() = nullptr;
    active = false;
}

void ConsoleData::ScreenInsetsTab(Game& game) {
    Brask::VirtualScreen* screen = game.GetVirtualScreen();
    const bool drawn = Console::BeginTab("ScreenInsets", false) && screen;
    if (drawn) {
        if (!active)
            Open(game);
        ScreenInsetsScene& scene = *TestScene();
        s3eScreenInsetsCallbackData edited = screen->manualInsets ? screen->manualInsetsData : screen->lastInsets;
        bool changed = ImGuiInsets("Mandatory", edited.screenInsets, scene.shown[0]);
        changed |= ImGuiInsets("Gesture", edited.reserved, scene.shown[1]);
        changed |= ImGuiInsets("IME (Keyboard)", edited.keyboardInsets, scene.shown[2]);
        if (changed) {
            screen->manualInsets = true;
            screen->manualInsetsData = edited;
        }
        bool recompute = ImGui::Checkbox("Enabled", &screen->applyInsets);
        ImGui::SameLine();
        bool borders = screen->maxInset == 0;
        if (ImGui::Checkbox("Borders", &borders)) {
            screen->maxInset = borders ? 0.0f : 1000.0f;
            recompute = true;
        }
        ImGui::SameLine();
        ImGui::Checkbox("Manual", &screen->manualInsets);
        ImGui::SameLine();
        ImGui::Checkbox("DANCE PARTY", &screen->animatedInsets);
        if (recompute)
            screen->dirty = true;
        PlaceStrips(scene, *screen);
    } else if (active) {
        Close(game);
    }
    Console::EndTab();
}

} // namespace QOR

/*
 * Lists the component trees of the game's framework scenes in ImGui and edits the live components
 * in place. Each Content call first settles whether picking is active, then lets Pick replace the
 * selection, and only then draws the trees, so the rows show the selection just made.
 * ComponentLine draws one row, recurses into its children and opens ComponentContent as the row's
 * context popup. The picking mode lives in two globals, while the selection is a member that both
 * Pick and a click on a row set.
 */
#include "QORComponentsList.h"

#include "BraskBaseApp.h"
#include "BraskGestureEngine.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORCardSlot.h"
#include "QORComponent.h"
#include "QORGame.h"
#include "QORLabelInput.h"
#include "QORScene.h"
#include "QORSpine.h"
#include "s3eKeyboard.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace QOR {

// A value of 0 or more names a position on the scene stack, not a particular scene: after the
// stack changes, the same index may stand for another scene.
int pickingSceneComponent = kPickingOff;
// Worked out anew at the start of each Content call and read by the button labels and the tree
// rows.
bool hoverPicking = false;

namespace {

// Change per pixel of mouse drag: dragging 10 pixels moves a value by 1.
constexpr float kDragSpeed = 0.1f;

const char* PickingLabel() { return hoverPicking ? "Picking!" : "Press space to pick"; }

// Null for no scene or for one of another kind. The Is test is what makes the static_cast valid,
// so callers need only check for null.
Scene* FrameworkScene(Brask::BaseScene* scene) {
    return scene && scene->Is(Scene::CLASS_NAME) ? static_cast<Scene*>(scene) : nullptr;
}

// Answers yes for every component, so leaving a component out of the pick is up to ShouldAccept
// alone.
bool AlwaysDescend(void*, Component*, float, float) { return true; }

// The alpha a component is drawn with: its own colour's after its parents'.
int DrawnAlpha(const Component& component) {
    int alpha = 255;
    // Integer division cuts the fraction at each level: alpha 128 under a parent with 128 gives
    // 255 * 128 / 255 = 128, then 128 * 128 / 255 = 64. A single 0 on the way up makes the result
    // 0.
    for (const Component* c = &component; c; c = c->GetParent())
        alpha = alpha * c->GetColor().a / 255;
    return alpha;
}

// Minimum and maximum are both 0, which ImGui takes as no limits. The answer is true only in a
// frame where the user changed the value.
bool Drag(const char* label, float& value) { return ImGui::DragFloat(label, &value, kDragSpeed, 0, 0, "%.3f"); }

} // namespace

void ComponentsList::SetSelectedComponent(Component* component) { selected = component; }

int ComponentsList::GetComponentsCount(const Component* component) {
    if (!component)
        return 0;
    int count = 1;
    for (const Brask::Ptr<Component>& child : component->GetChildren())
        count += GetComponentsCount(child.get());
    return count;
}

bool ComponentsList::ShouldAccept(void*, Component* component, float, float) {
    if (!component || component->GetQORClassName() == Component::CLASS_NAME)
        return false;
    // Parents count here, so an opaque component under a fully transparent parent is rejected.
    const int alpha = DrawnAlpha(*component);
    if (!component->Is(Area::CLASS_NAME))
        return alpha != 0;
    const Area* area = static_cast<const Area*>(component);
    if (alpha == 0 || area->GetBgColor().a == 0)
        return false;
    // These four kinds pass even without a background type, but only after both alpha tests above.
    if (component->Is(BMLabel::CLASS_NAME) || component->Is(CardSlot::CLASS_NAME) ||
        component->Is(LabelInput::CLASS_NAME) || component->Is(Spine::CLASS_NAME))
        return true;
    return area->GetBgType() != Area::BgNone;
}

// Searches from the top of the stack down and stops at the first scene with a hit; if no scene has
// one, the selection is cleared.
void ComponentsList::Pick(Game& game) {
    float x = ImGui::GetIO().MousePos.x, y = ImGui::GetIO().MousePos.y;
    // The mouse position is converted in place from screen to virtual coordinates; without a
    // gesture engine it is used unchanged.
    if (const Brask::GestureEngine* gestures = Brask::BaseApp::GetGestureEngine())
        gestures->ScreenToVirtual(x, y);
    // The test comes before the decrement, so an empty stack runs no pass and the unsigned index
    // never wraps inside the body: 3 scenes give 2, 1, 0.
    for (unsigned index = game.GetScenesCount(); index-- > 0;) {
        Scene* scene = FrameworkScene(game.GetScene(index));
        if (!scene || !scene->GetRootArea())
            continue;
        // Draw-paused scenes are skipped only when picking across all scenes; one chosen by its
        // index is searched even while paused.
        const bool eligible = (pickingSceneComponent == kPickingAllScenes && !scene->IsDrawPaused()) ||
                              pickingSceneComponent == int(index);
        if (!eligible)
            continue;
        Component::ComponentOn query;
        query.traverse = AlwaysDescend;
        query.accept = ShouldAccept;
        query.bestLayer = -2;
        scene->GetRootArea()->GetComponentOnRespectLayers(x, y, query);
        if (query.result) {
            SetSelectedComponent(query.result.get());
            return;
        }
    }
    SetSelectedComponent(nullptr);
}

void ComponentsList::Content(Game& game) {
    hoverPicking = pickingSceneComponent != kPickingOff && ImGui::IsKeyDown(s3eKeySpace);
    if (pickingSceneComponent == kPickingAllScenes) {
        if (ImGui::Button(PickingLabel(), ImVec2(200, 0)))
            pickingSceneComponent = kPickingOff;
    } else if (ImGui::Button("Start picking across all scenes")) {
        pickingSceneComponent = kPickingAllScenes;
    }
    ImGui::PushStyleVar(ImGuiStyleVar_IndentSpacing, ImGui::GetFontSize() * 3);
    if (hoverPicking)
        Pick(game);
    // One counter runs through all scenes, so every row drawn in this call gets its own number.
    int counter = 0;
    for (unsigned index = 0; index < game.GetScenesCount(); ++index) {
        Scene* scene = FrameworkScene(game.GetScene(index));
        if (!scene)
            continue;
        // Keeps the equally named buttons of different scenes apart. Scenes are skipped before
        // this push, so each PushID still meets its PopID.
        ImGui::PushID(int(index));
        if (pickingSceneComponent == int(index)) {
            if (ImGui::Button(PickingLabel(), ImVec2(200, 0)))
                pickingSceneComponent = kPickingOff;
        } else if (ImGui::Button("Start picking", ImVec2(200, 0))) {
            pickingSceneComponent = int(index);
        }
        ImGui::SameLine();
        ImGui::Text("%s (%d)", scene->GetQORClassName(), GetComponentsCount(scene->GetRootArea()));
        if (Area* root = scene->GetRootArea())
            ComponentLine(root, counter);
        ImGui::PopID();
    }
    ImGui::PopStyleVar();
}

// Draws one row and, if it is open, the rows below it. The component must not be null; callers
// check that.
void ComponentsList::ComponentLine(Component* component, int& counter) {
    ++counter;
    // The number is the row's ImGui id and the visible text is passed separately, so components
    // with the same class and name do not clash.
    char id[16];
    std::snprintf(id, sizeof id, "%d", counter);
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick;
    if (component == selected.get())
        flags |= ImGuiTreeNodeFlags_Selected;
    bool open = false;
    if (!component->GetChildren().empty()) {
        if (hoverPicking)
            ImGui::SetNextItemOpen(component == selected.get());
        open = ImGui::TreeNodeEx(id, flags, "%s %s (%d)", component->GetQORClassName(), component->GetName().c_str(),
                                 GetComponentsCount(component));
    } else {
        // A leaf pushes nothing on ImGui's tree stack, so open stays false and the TreePop below
        // runs only for rows that pushed.
        flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
        if (const Label* label = dynamic_cast<const Label*>(component))
            ImGui::TreeNodeEx(id, flags, "%s \"%s\" %s", component->GetQORClassName(),
                              label->GetText() ? label->GetText() : "", component->GetName().c_str());
        else
            ImGui::TreeNodeEx(id, flags, "%s %s", component->GetQORClassName(), component->GetName().c_str());
    }
    // This test and the context popup below refer to the last item drawn, the tree row; a widget
    // added in between would take over both.
    if (ImGui::IsItemClicked(ImGuiMouseButton_Left))
        SetSelectedComponent(component);
    if (ImGui::BeginPopupContextItem()) {
        ComponentContent(component);
        ImGui::EndPopup();
    }
    if (open) {
        // An edit may re-lay out the children while they are listed: list a copy.
        const std::vector<Brask::Ptr<Component>> children = component->GetChildren();
        for (const Brask::Ptr<Component>& child : children)
            if (child)
                ComponentLine(child.get(), counter);
        ImGui::TreePop();
    }
}

// Every field starts from the live value each frame, and a setter runs only when the user changed
// the number. Setters that take a pair get the other half from the component, so one field does
// not disturb its neighbour.
void ComponentsList::ComponentContent(Component* component) {
    ImGui::TextUnformatted("Size:");
    float width = component->GetWidth(), height = component->GetHeight();
    if (Drag("##Width", width) && width != component->GetWidth())
        component->SetSize(width, component->GetHeight());
    ImGui::SameLine();
    if (Drag("##Height", height) && height != component->GetHeight())
        component->SetSize(component->GetWidth(), height);

    ImGui::TextUnformatted("Position:");
    float x = component->GetX(), y = component->GetY();
    if (Drag("##X", x) && x != component->GetX())
        component->SetPosition(x, component->GetY());
    ImGui::SameLine();
    if (Drag("##Y", y) && y != component->GetY())
        component->SetPosition(component->GetX(), y);

    // The x scale scales uniformly; the y scale alone keeps x.
    ImGui::TextUnformatted("Scale:");
    float scaleX = component->GetScaleX(), scaleY = component->GetScaleY();
    if (Drag("##scaleX", scaleX) && scaleX != component->GetScaleX())
        component->SetScaleXY(scaleX, scaleX);
    ImGui::SameLine();
    if (Drag("##scaleY", scaleY) && scaleY != component->GetScaleY())
        component->SetScaleXY(component->GetScaleX(), scaleY);

    ImGui::TextUnformatted("Rotation:");
    float angle = component->GetAngle();
    if (Drag("##rotation", angle) && angle != component->GetAngle())
        component->SetAngle(angle);

    ImGui::TextUnformatted("Shear:");
    const float shearX = component->values.Get(Component::SHEARX), shearY = component->values.Get(Component::SHEARY);
    float newShearX = shearX, newShearY = shearY;
    if (Drag("##shearX", newShearX) && newShearX != shearX)
        component->SetShearXY(newShearX, shearY);
    ImGui::SameLine();
    if (Drag("##shearY", newShearY) && newShearY != shearY)
        component->SetShearXY(shearX, newShearY);

    // Colour bytes: a changed value's whole part goes into its byte, cut to
    // the low eight bits (300 stores 44, -5 stores 251).
    const CIwColour colour = component->GetColor();
    const uint8_t channels[4] = {colour.r, colour.g, colour.b, colour.a};
    const char* const labels[4] = {"##R", "##G", "##B", "##A"};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            ImGui::SameLine();
        // Applies to the next widget only, hence set again for each channel.
        ImGui::SetNextItemWidth(50);
        float value = channels[i];
        // Taken modulo 256 first: a huge typed value has no int to convert to.
        if (Drag(labels[i], value) && value != float(channels[i]) && std::isfinite(value)) {
            // Starts from the component's present colour, not from the copy taken before the loop,
            // so a channel stored earlier in this loop is kept.
            CIwColour changed = component->GetColor();
            uint8_t* bytes[4] = {&changed.r, &changed.g, &changed.b, &changed.a};
            *bytes[i] = uint8_t(int(std::fmod(std::trunc(double(value)), 256.0)));
            component->SetColor(changed);
        }
    }

    ImGui::Text("Visible: %s", component->IsVisible() ? "true" : "false");
    ImGui::Text("Draw Layer: %s", std::to_string(component->GetDrawLayer(Component::LAYER_INHERIT)).c_str());
    ImGui::Text("Anim Layer: %s", std::to_string(component->GetAnimLayer(Component::LAYER_INHERIT)).c_str());
    if (ImGui::Button("Close"))
        ImGui::CloseCurrentPopup();
}

} // namespace QOR

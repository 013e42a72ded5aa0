#pragma once
// The console's component inspector ("Components"): for every framework
// scene on the game's stack the tree of its components (class, name,
// subtree size), a picker that selects the component under the pointer
// while the space key is held, and a right-click editor per component for
// its size, position, scale, rotation, shear and colour. Main thread only,
// inside the console's ImGui frame.
#include "QORComponent.h"

namespace QOR {

class Game;

// Picking mode: kPickingOff, kPickingAllScenes, or a scene's stack index.
constexpr int kPickingOff = -1;
constexpr int kPickingAllScenes = -2;
extern int pickingSceneComponent;
// The space key is held while picking is on.
extern bool hoverPicking;

class ComponentsList {
public:
    void Content(Game& game);
    void SetSelectedComponent(Component* component);
    Component* GetSelectedComponent() const { return selected.get(); }
    // 0 for none; else 1 plus the counts of all children.
    static int GetComponentsCount(const Component* component);
    // The picking rule: never the plain component base; a component drawn
    // with some alpha; an area only with a visible background colour and a
    // background (or being a label, card slot, label input or skeleton).
    static bool ShouldAccept(void* userData, Component* component, float x, float y);

private:
    void Pick(Game& game);
    void ComponentLine(Component* component, int& counter);
    void ComponentContent(Component* component);

    Brask::Ptr<Component> selected;
};

} // namespace QOR

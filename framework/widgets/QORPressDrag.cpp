/*
 * Maps drag gesture events to press steps and passes the drag on to the scene, which is looked up
 * anew for each press or release and may be absent.
 */
#include "QORPressDrag.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "QORScene.h"

namespace QOR {

namespace {

Brask::Ptr<Scene> CurrentScene() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game || game->IsDestroying())
        return nullptr;
    Brask::Ptr<Brask::BaseScene> scene = game->getCurrentScene();
    // The class test has to come before the cast below, which checks nothing at run time.
    if (!scene || !scene->Is(Scene::CLASS_NAME))
        return nullptr;
    return Brask::Ptr<Scene>(static_cast<Scene*>(scene.get()));
}

} // namespace

PressStep TrackPress(Component& widget, const Brask::GestureEvent& event, CIwFVec2& at) {
    const bool start = event.Is(Brask::DragStartGestureEvent_ClassName);
    if (!start && !event.Is(Brask::DragEndGestureEvent_ClassName))
        return PressStep::None;
    // Only drag starts and drag ends get this far, so both can be read through their shared type.
    const auto& drag = static_cast<const Brask::DragGestureEvent&>(event);
    at = CIwFVec2(drag.x, drag.y);
    const Brask::Ptr<Scene> scene = CurrentScene();
    if (start) {
        if (scene)
            scene->StartDrag(Brask::Ptr<Component>(&widget), drag.x, drag.y);
        return PressStep::Pressed;
    }
    if (scene)
        scene->EndDrag(nullptr);
    return PressStep::Released;
}

} // namespace QOR

#include "QORPressDrag.h"

#include "BraskBaseGame.h"
#include "QORScene.h"

namespace QOR {

namespace {

Brask::Ptr<Scene> CurrentScene() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game || game->IsDestroying())
        return nullptr;
    Brask::Ptr<Brask::BaseScene> scene = game->getCurrentScene();
    if (!scene || !scene->Is(Scene::CLASS_NAME))
        return nullptr;
    return Brask::Ptr<Scene>(static_cast<Scene*>(scene.get()));
}

} // namespace

void StartPressDrag(Component* widget, float x, float y) {
    if (Brask::Ptr<Scene> scene = CurrentScene())
        scene->StartDrag(Brask::Ptr<Component>(widget), x, y);
}

void EndPressDrag() {
    if (Brask::Ptr<Scene> scene = CurrentScene())
        scene->EndDrag(nullptr);
}

} // namespace QOR

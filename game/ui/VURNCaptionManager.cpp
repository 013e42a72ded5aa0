/*
 * Makes a caption from a localised picture, hangs it on the scene's root area and queues its whole
 * pop-up in one go. The end of the animation takes it off the board, so a caller need not keep the
 * returned pointer.
 */
#include "VURNCaptionManager.h"

#include "BraskFile.h"
#include "QORScene.h"
#include "VURNGame.h"

namespace VURN {

Brask::String Caption::PicturePath(const Brask::String& language, const char* name) {
    return "Captions_" + language + "/" + Brask::String(name ? name : "") + ".png";
}

Caption::Caption(const char* name) : QOR::Area(QOR::Area::BgNone) {
    Game* game = GetVURNGame();
    Brask::String path = PicturePath(game ? game->GetCurrentLanguageAsString() : Brask::String("EN"), name);
    if (!Brask::File::fileExists(path.c_str()))
        path = PicturePath("EN", name);
    SetBgType(QOR::Area::BgImage);
    SetTexture(path.c_str());
}

CaptionManager::CaptionManager(QOR::Scene* owner) : scene(owner) {}

Brask::Ptr<Caption> CaptionManager::AddCaption(const char* name) {
    Brask::Ptr<Caption> caption(new Caption(name));
    caption->SetDrawLayer(5);
    caption->SetAnimLayer(5);
    if (scene && scene->GetRootArea())
        scene->GetRootArea()->Add(caption);
    caption->SetPivot(0.5f, 0.5f);
    if (Brask::Texture* picture = caption->GetTexture())
        caption->SetSize((float)picture->getVirtualWidth(), (float)picture->getVirtualHeight());
    caption->SetPosition(1024, 430);
    Game* game = GetVURNGame();
    const float u = game ? game->GetUIScaling() : 1.0f;
    // At an interface scale of 0.7 the caption starts at 0.21, settles at 0.7 and leaves at 0.84.
    caption->SetScaleXY(0.3f * u, 0.3f * u);
    caption->SetAlpha(0);
    // The small, transparent state has to be set before BeginAnimation, because what is set after
    // it becomes a target to animate to.
    caption->WarpAnimation();
    caption->BeginAnimation();
    caption->SetScaleXY(u, u);
    caption->SetAlpha(255);
    caption->AddAnimationKeyframe(0.4f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    caption->AddAnimationDelay(1.2f);
    caption->SetScaleXY(1.2f * u, 1.2f * u);
    caption->SetAlpha(0);
    caption->AddAnimationKeyframe(0.2f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    caption->SetAnimationAutoRemoveCallback();
    caption->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    return caption;
}

} // namespace VURN

/*
 * Finds the pictures and state signs of one challenge, builds its tile from them and animates that
 * tile. CreateImageInList puts a tile together; the caller has to store it in `tile` before
 * CreateShadow, RememberCoords or UpdateAnim have anything to work on. UpdateAnim then moves it
 * around the remembered home position, driven by the clocks that SetSelected and SetDeselected
 * restart. The unlock and completion animations work on parts kept only from a tile built for an
 * animation.
 */
#include "VURNChallenge.h"

#include "BraskFile.h"
#include "BraskResourceManager.h"
#include "QORProfile.h"
#include "VURNGame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VURN {

namespace {

constexpr const char* kImageFolder = "scenarios/images/";
constexpr const char* kLockedSign = "scenarios/images/locked.png";
constexpr const char* kOpenSign = "scenarios/images/available.png";
constexpr const char* kSavedSign = "scenarios/images/inprogress.png";
constexpr const char* kWonSign = "scenarios/images/finished.png";
constexpr const char* kWonSavedSign = "scenarios/images/finished_inprogress.png";
constexpr const char* kShadow = "scenarios/UI_imgs/slot_shadow.png";
constexpr const char* kPlainFrame = "scenarios/UI_imgs/slot.png";
// Milliseconds of the rise after a selection and of the settling after a
// deselection.
constexpr float kRiseMs = 300.0f;

// Loaded already (an atlas page) or on disk under the resolution prefix.
bool PictureExists(const Brask::String& name) {
    // The prefixed path is both the key of the loaded resource and the name looked for on disk.
    // Without a resource manager the bare name is tried on disk alone.
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    const Brask::String path = resources ? resources->GetPrefix(name.c_str()) : name;
    if (resources && resources->Get(Brask::ResourceManager::Hash(path.c_str()), path.c_str()))
        return true;
    return Brask::File::fileExists(path.c_str());
}

// The name without the first occurrence of the part.
Brask::String WithoutFirst(const Brask::String& name, const char* part) {
    const int at = name.indexOf(part);
    if (at < 0)
        return name;
    // With "_exp" in "d-a_exp.png" the part starts at 3 and is 4 long, so "d-a" and ".png" are
    // joined to "d-a.png".
    const int length = (int)std::strlen(part);
    return name.getSubString(0, at) + name.getSubString(at + length);
}

Brask::Ptr<QOR::Area> ImagePart(const char* image, float x, float y, float width, float height, bool centred) {
    Brask::Ptr<QOR::Area> part(new QOR::Area(image, QOR::Area::BgImage));
    if (centred)
        part->SetPivot(0.5f, 0.5f);
    part->SetPosition(x, y);
    part->SetSize(width, height);
    return part;
}

} // namespace

Challenge::Challenge(const Brask::String& id) : id(id) {}

Brask::Ptr<Brask::Config> Challenge::GetAsConfig() const {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Add("challengeID", new Brask::ConfigScalar(id));
    tree->Add("bestResult", new Brask::ConfigScalar((int)bestResult));
    return Brask::Ptr<Brask::Config>(tree.get());
}

// The identifier becomes part of a file name here, which is why the lists accept plain identifiers
// only (Challenges::IsPlainId). Without an active profile there is no saved game.
bool Challenge::SaveFileExists() const {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (!profile)
        return false;
    const Brask::String path = profile->GetProfileDirectory() + "saves/" + id + ".events";
    return Brask::File::fileExists(path.c_str());
}

Brask::String Challenge::GetImageFile(bool dimmed) const {
    const Brask::String name = Brask::String(kImageFolder) + (dimmed ? "d-" : "") + id + ".png";
    if (PictureExists(name))
        return name;
    // The fallback is returned without a second look on disk. The "d-" stays in front, so a dimmed
    // picture falls back to a dimmed one.
    Brask::String base = WithoutFirst(name, "_exp");
    if (name.indexOf("_mix") >= 0)
        base = WithoutFirst(base, "_mix");
    return base;
}

Brask::String Challenge::GetFrameFile(int difficulty) {
    // Difficulty 4 gives "slot4.png"; 0, 7 or -1 give "slot.png".
    if (difficulty < 1 || difficulty > 6)
        return kPlainFrame;
    return Brask::String::Format("scenarios/UI_imgs/slot%d.png", difficulty);
}

Brask::String Challenge::GetStateSign() const {
    const bool saved = SaveFileExists();
    if (!open)
        return kLockedSign;
    if (IsWon())
        return saved ? kWonSavedSign : kWonSign;
    return saved ? kSavedSign : kOpenSign;
}

Brask::Ptr<QOR::Area> Challenge::CreateImageInList(bool forAnimation) {
    // For an animation the earlier state follows from the result alone: a won challenge is drawn
    // open and undimmed with the won sign waiting, one not won is drawn locked and dimmed with the
    // open sign waiting.
    const bool locked = forAnimation ? !IsWon() : !open;
    const Brask::String sign = forAnimation ? Brask::String(IsWon() ? kOpenSign : kLockedSign) : GetStateSign();

    Brask::Ptr<QOR::Area> newTile(new QOR::Area());
    newTile->SetSize(kTileWidth, kTileHeight);
    Brask::Ptr<QOR::Area> newPicture = ImagePart(GetImageFile(locked).c_str(), 30, 38, 340, 284, false);
    Brask::Ptr<QOR::Area> newSign = ImagePart(sign.c_str(), 200, 325, 162, 122, true);
    newTile->Add(newPicture.get());
    newTile->Add(newSign.get());
    Brask::Ptr<QOR::Area> newFade;
    if (forAnimation) {
        newFade = ImagePart(IsWon() ? kWonSign : kOpenSign, 200, 325, 162, 122, true);
        newFade->SetAlpha(0);
        newTile->Add(newFade.get());
    }
    Brask::Ptr<QOR::Area> newFrame = ImagePart(GetFrameFile(difficulty).c_str(), 0, 0, kTileWidth, kTileHeight, false);
    newTile->Add(newFrame.get());
    newTile->SetPivot(0.5f, 0.5f);
    // Only the animated tile leaves its parts in the members, where DoUnlockAnim and FadeInSign
    // find them. An ordinary tile is handed out without touching them.
    if (forAnimation) {
        picture = newPicture;
        stateSign = newSign;
        fadeSign = newFade;
        frame = newFrame;
    }
    return newTile;
}

void Challenge::CreateShadow() {
    if (!tile)
        return;
    // The old shadow leaves the tile first, or a second call would draw two.
    if (shadow)
        shadow->RemoveFromParent();
    shadow = ImagePart(kShadow, 212, 208, 420, 408, true);
    const int layer = tile->GetLayer(-1) - 1;
    shadow->SetDrawLayer(layer);
    shadow->SetAnimLayer(layer);
    tile->Add(shadow.get());
}

void Challenge::SetSelected() {
    // A repeated call must not restart the rise: MakeChallStateAsConfigFromChallenges calls this
    // each time it runs for the active challenge.
    if (selected)
        return;
    selected = true;
    selectTime = 0.0f;
    animationDone = false;
}

void Challenge::SetDeselected() {
    if (!selected)
        return;
    selected = false;
    deselectTime = 0.0f;
    animationDone = false;
}

// To be called while the tile rests in its place. UpdateAnim sets positions counted from this
// home, so one taken in mid-float would shift the resting place.
void Challenge::RememberCoords() {
    if (!tile)
        return;
    homeX = tile->GetX();
    homeY = tile->GetY();
}

void Challenge::UpdateAnim(float dt) {
    if (animationDone)
        return;
    selectTime += dt;
    deselectTime += dt;
    float a = 0.0f;
    // The share `a` runs from 0 at rest to 1 fully raised: 150 ms after a selection it is 0.5,
    // which gives a scale of 1.05 x 0.53 = 0.5565. While selected it stays at 1 and the float goes
    // on.
    if (selected) {
        a = std::min(selectTime / kRiseMs, 1.0f);
    } else if (deselectTime / kRiseMs <= 1.0f) {
        a = 1.0f - deselectTime / kRiseMs;
    }
    // Set before the tile is moved: `a` is 0 in this last pass, so the tile still lands exactly on
    // its home and at its plain scale. A selected tile never ends its animation.
    if (!selected && deselectTime > kRiseMs)
        animationDone = true;
    const float t = selectTime;
    const float wx = 1.4f * std::sin(t / 350.0f) + 1.4f * std::sin(t / 600.0f);
    const float wy = 2.6f * std::sin(t / 450.0f) + 2.6f * std::sin(t / 750.0f);
    const float dx = a * wx - 8.0f * a;
    const float dy = a * wy - 16.0f * a;
    if (!tile)
        return;
    tile->SetPosition(homeX + dx, homeY + dy);
    const float scale = (1.0f + 0.1f * a) * kTileScale;
    tile->SetScaleXY(scale, scale);
    // The shadow is a child of the tile, so taking off dx and dy cancels the float. What remains
    // is 212 + 8a and 208 + 16a: the place CreateShadow gave it at rest, further right and down as
    // the tile rises.
    if (shadow)
        shadow->SetPosition(a * wx + 2.0f + shadow->GetWidth() / 2.0f - dx,
                            a * wy + 4.0f + shadow->GetHeight() / 2.0f - dy);
}

void Challenge::FadeInSign(float delay) {
    if (!fadeSign)
        return;
    // The first keyframe is recorded with alpha still 0, which keeps the sign hidden through the
    // delay; the second, recorded with 255, brings it in.
    fadeSign->SetAlpha(0);
    fadeSign->BeginAnimation();
    fadeSign->AddAnimColorKeyframe(delay, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    fadeSign->SetAlpha(255);
    fadeSign->AddAnimationKeyframe(0.8f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void Challenge::DoUnlockAnim(float delay) {
    FadeInSign(delay);
    if (picture)
        picture->SetTexture(GetImageFile(false).c_str());
}

void Challenge::DoCompletionAnim(float delay) { FadeInSign(delay); }

} // namespace VURN

/*
 * Builds a texture name from a prefix and a number, fetches that texture at the first drawing and
 * reuses it until the number changes.
 */
#include "QORDice.h"

#include "BraskResourceManager.h"

#include <cstdio>

namespace QOR {

const char* const Dice::CLASS_NAME = "Dice";

Dice::Dice(const char* value) : prefix(value ? value : "") {}

// Compares addresses, not characters, so a match at this level needs the CLASS_NAME pointer
// itself.
bool Dice::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

Brask::String Dice::GetFaceName() const {
    char name[64];
    // Prefix "die" and value 6 give "die6.png"; a name longer than 63 characters is cut off.
    std::snprintf(name, sizeof name, "%s%d.png", prefix.c_str(), int(value));
    return Brask::String(name);
}

void Dice::SetValue(int newValue) {
    if (newValue == value)
        return;
    value = newValue;
    face = nullptr;
}

void Dice::DrawContent(DrawParams params) {
    if (value < 1)
        return;
    // A lookup that yields nothing leaves the face null, so the next drawing tries again.
    if (!face)
        if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance())
            face = resources->GetTexture(GetFaceName().c_str(), true);
    if (!face || !params.renderer)
        return;
    const Brask::RenderState saved = params.renderer->currentState;
    DrawComponentTexture(params.renderer, face.get(), params.color, params.highlight);
    params.renderer->currentState = saved;
}

} // namespace QOR

#include "QORLabelInput.h"

#include "BraskGestureEvent.h"

namespace QOR {

namespace {
// An array of its own: a plain literal may share its address with the
// game's input field's equal name when the linker merges equal strings, and
// each would then answer for the other.
const char kLabelInputIdentity[] = "LabelInput";
} // namespace

const char* const LabelInput::CLASS_NAME = kLabelInputIdentity;

LabelInput::LabelInput() : Area(BgNone) {
    SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    SetAcceptingEvent(Brask::TouchGestureEvent_ClassName, false);
}

bool LabelInput::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void LabelInput::SetText(const char* value) { text = value ? value : ""; }

const char* LabelInput::GetText() const { return text.c_str(); }

bool LabelInput::onTap(float, float) { return false; }
bool LabelInput::onTouchStart(int, float, float) { return false; }
bool LabelInput::onTouchMove(int, float, float) { return false; }
bool LabelInput::onTouchEnd(int, float, float) { return false; }

} // namespace QOR

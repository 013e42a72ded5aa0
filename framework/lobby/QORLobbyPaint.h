#pragma once
// The plain-colour look the lobby's panels and dialogs give their widgets:
// a colour background that is also the widget's normal-state colour.
#include "QORAvatar.h"
#include "QORUIDropdown.h"
#include "QORUITextButton.h"

namespace QOR::LobbyPaint {

inline void Paint(Area& area, const CIwColour& colour) {
    area.SetBgType(Area::BgColor);
    area.SetBgColor(colour);
}

// Refreshes the button's look.
inline void Paint(UITextButton& button, const CIwColour& colour) {
    Paint(static_cast<Area&>(button), colour);
    button.SetNormalBgColor(colour);
}

inline void Paint(UIDropdown& dropdown, const CIwColour& colour) {
    Paint(static_cast<Area&>(dropdown), colour);
    dropdown.SetNormalColor(colour);
    dropdown.UpdateUIState();
}

// A caption with the same padding on every side and the text fit given.
inline void Caption(UITextArea& area, float padding, UITextArea::TextfitType fit) {
    area.SetPadding(padding, padding, padding, padding);
    area.SetTextfitType(fit);
}

} // namespace QOR::LobbyPaint

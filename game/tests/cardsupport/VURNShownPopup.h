#pragma once
// The text of the notice the popup scene shows now, as a person reads it.
#include "QORBMLabel.h"
#include "QORPopupScene.h"

#include <string>

namespace VURNTest {

// Empty when no popup shows; "?" when the popup holds no text label.
inline std::string ShownPopupText(QOR::PopupScene* popups) {
    QOR::Component* popup = popups ? popups->GetCurrentPopup() : nullptr;
    if (!popup)
        return "";
    for (const auto& child : popup->GetChildren())
        if (child->Is(QOR::BMLabel::CLASS_NAME))
            return static_cast<QOR::BMLabel*>(child.get())->GetText();
    return "?";
}

} // namespace VURNTest

#pragma once
// The main menu's profiles button: a text button on the profile button
// picture with its text in the picture's lower part.
#include "QORUITextButton.h"

namespace VURN {

class ButtonProfiles : public QOR::UITextButton {
public:
    explicit ButtonProfiles(const Brask::String& text);
    ~ButtonProfiles() override;

    void SetSize(float width, float height) override;
};

} // namespace VURN

#pragma once
// The settings screens' button: a captioned push button on the wide
// settings picture, with an optional icon at its left end.
#include "QORArea.h"
#include "QORUITextButton.h"

namespace VURN {

class SettingsButton : public QOR::UITextButton {
public:
    // An empty (or null) icon path makes a button without icon.
    SettingsButton(const char* caption, const char* icon);
    ~SettingsButton() override;

    // Replaces the icon's picture; a button made without icon keeps none.
    void SetIconTexture(const char* image);
    QOR::Area* GetIcon() const { return icon.get(); }
    // The icon keeps a square at the left end, the caption the rest.
    void SetSize(float width, float height) override;

private:
    Brask::Ptr<QOR::Area> icon;
};

} // namespace VURN

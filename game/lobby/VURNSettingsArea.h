#pragma once
// The collapsed face of a set-up choice's dropdown: a wide button picture
// with an icon at its left and a one-line label.
#include "QORArea.h"
#include "QORUITextArea.h"

namespace VURN {

class SettingsArea : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "SettingsArea"

    SettingsArea();
    ~SettingsArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Fills `width` x `height`: the icon square at the left, the label over
    // the rest, the pressed or normal picture. A full button leaves no room
    // for the icon and takes the full-button pictures, with dark ink.
    void Layout(float width, float height, bool pressed, bool fullButton = false);

    QOR::Area* GetBackground() const { return background.get(); }
    QOR::Area* GetIcon() const { return icon.get(); }
    QOR::UITextArea* GetLabel() const { return label.get(); }

private:
    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<QOR::Area> icon;
    Brask::Ptr<QOR::UITextArea> label;
};

} // namespace VURN

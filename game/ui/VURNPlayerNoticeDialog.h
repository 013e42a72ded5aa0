#pragma once
// A player's big avatar over a title bar, a log-style text and the OK
// button, stacked from top to bottom without a frame. The resignation and
// dictator notices differ only in their title.
#include "VURNBasicInfoDialog.h"

namespace VURN {

class Avatar;
class Player;

class PlayerNoticeDialog : public BasicInfoDialog {
public:
    static const char* const CLASS_NAME; // "PlayerNoticeDialog"

    // `text` is rich text (a log transcript); `title` the shown title.
    PlayerNoticeDialog(const Brask::String& title, Player* player, const Brask::String& text);
    ~PlayerNoticeDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    const Brask::String& GetText() const { return text; }
    Avatar* GetAvatar() const { return avatar.get(); }
    QOR::Area* GetTextBox() const { return textBox.get(); }

private:
    Brask::String text;
    Brask::Ptr<Avatar> avatar;
    Brask::Ptr<QOR::Area> textBox;
};

} // namespace VURN

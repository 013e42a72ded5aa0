#pragma once
// What the scenario's dictator took at the start of its turn: the
// dictator's avatar and the logged effects; OK lets the turn go on.
#include "VURNPlayerNoticeDialog.h"

namespace VURN {

class TheDictatorDialog : public PlayerNoticeDialog {
public:
    static const char* const CLASS_NAME; // "TheDictatorDialog"

    // `text` is the rich text the dictator's rule logged.
    TheDictatorDialog(Player* dictator, const Brask::String& text);
    ~TheDictatorDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

} // namespace VURN

#pragma once
// The outcome of a war: for a war over territory, technology or culture the
// goods the attacker gains or loses, counted from the stocks before the war.
// Closing it restarts the music of the situation.
#include "VURNBaseWarDialog.h"

namespace VURN {

class WarResultDialog : public BaseWarDialog {
public:
    static const char* const CLASS_NAME; // "WarResultDialog"

    explicit WarResultDialog(UnresolvedAction* war);
    ~WarResultDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Hide(bool removeWhenDone) override;
};

// The music that fits the game's situation once a war result is closed.
void StartMusicAfterWarResult();

} // namespace VURN

#pragma once
// The details of a player's token banks. Here: the dialog the board keeps
// hidden and centred; its rows of figures come with the token banks.
#include "VURNDialog.h"

namespace VURN {

class TokenBanksDetailDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "TokenBanksDetailDialog"

    TokenBanksDetailDialog();
    ~TokenBanksDetailDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

} // namespace VURN

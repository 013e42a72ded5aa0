#include "VURNTokenBanksDetailDialog.h"

namespace VURN {

const char* const TokenBanksDetailDialog::CLASS_NAME = "TokenBanksDetailDialog";

TokenBanksDetailDialog::TokenBanksDetailDialog() { SetSize(1400, 900); }

TokenBanksDetailDialog::~TokenBanksDetailDialog() = default;

bool TokenBanksDetailDialog::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

} // namespace VURN

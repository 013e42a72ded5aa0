#include "BraskOnlineAccount.h"

namespace Brask {

void OnlineAccount::UpdateWith2(const ConfigMapping* stored) {
    if (!stored)
        return;
    loginServerIndex = stored->GetValueAsInt("loginServerIndex", loginServerIndex);
    login = stored->GetValueAsString("login", "");
    avatar = stored->GetValueAsString("avatar", "");
    userId = stored->GetValueAsInt("user_id", userId);
    termsAgreement = stored->GetValueAsInt("terms_agreement", termsAgreement);
}

Ptr<ConfigMapping> OnlineAccount::CreateDataConfig2() const {
    Ptr<ConfigMapping> stored(new ConfigMapping());
    stored->Set("loginServerIndex", (int)loginServerIndex);
    stored->Set("login", login);
    stored->Set("avatar", avatar);
    stored->Set("user_id", (int)userId);
    stored->Set("terms_agreement", (int)termsAgreement);
    return stored;
}

} // namespace Brask

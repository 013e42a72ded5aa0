/*
 * Loads and saves the three base statistics keys as a config mapping.
 */
#include "BraskPlayerStat.h"

namespace Brask {

// A missing key leaves its field as it was, so Init can overlay a partial tree; CreateDataConfig
// writes all three keys.
void PlayerStat::Init(Config* tree) {
    if (!tree || !tree->IsMap())
        return;
    const ConfigMapping& mapping = tree->AsMapping();
    if (mapping.HasKey("userID"))
        userId = mapping.GetValueAsInt("userID", 0);
    if (mapping.HasKey("login"))
        login = mapping.GetValueAsString("login", "");
    if (mapping.HasKey("avatar"))
        avatar = mapping.GetValueAsString("avatar", "");
}

Ptr<Config> PlayerStat::CreateDataConfig(int) {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    tree->AddScalar("userID", (int)userId);
    tree->AddScalar("login", login);
    tree->AddScalar("avatar", avatar);
    return Ptr<Config>(tree.get());
}

} // namespace Brask

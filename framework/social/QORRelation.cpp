/*
 * Fills a relation record from a config map and writes it back. Reading overwrites a field only
 * when its key is present, so a partial record leaves the rest as it was. Accounts are resolved
 * through the running game's users cache, so records about one user can share an account.
 */
#include "QORRelation.h"

#include "BraskBaseGame.h"
#include "QORUsersData.h"

namespace QOR {

namespace {

UsersData* runningUsersCache() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(UsersData::CLASS_NAME) : nullptr;
    return provider ? static_cast<UsersData*>(provider.get()) : nullptr;
}

} // namespace

void Relation::Init(Brask::Config* tree) {
    if (!tree || !tree->IsMap())
        return;
    const Brask::ConfigMapping& m = tree->AsMapping();
    if (m.HasKey("targetID"))
        userId = m.GetValueAsInt("targetID", userId);
    // Milliseconds: 64 bits, a 32-bit reading would lose every real time.
    if (m.HasKey("lastUpdate"))
        lastUpdate = m.GetValueAsLLInt("lastUpdate", lastUpdate);
    if (m.HasKey("type"))
        type = m.GetValueAsInt("type", type);
    UsersData* users = runningUsersCache();
    if (users && m.HasMap("onlineAccount")) {
        const Brask::ConfigMapping* user = &m.GetValue("onlineAccount")->AsMapping();
        account = users->GetOnlineUser(user);
        if (account)
            account->UpdateWith(user);
    }
    // Read after "onlineAccount", so this account wins when a record carries both. It is only
    // looked up here, with no UpdateWith.
    if (users && m.HasMap("accountInfo"))
        account = users->GetOnlineUser(&m.GetValue("accountInfo")->AsMapping());
    if (m.HasKey("seen"))
        seen = m.GetValueAsBool("seen", seen);
}

// The account goes out as "onlineAccount" and is left out when there is none; "accountInfo" is
// read but not written.
Brask::Ptr<Brask::ConfigMapping> Relation::CreateDataConfig(int version) const {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("targetID", int(userId));
    m->AddScalar("lastUpdate", (long long)lastUpdate);
    m->AddScalar("type", int(type));
    if (account)
        m->Add("onlineAccount", account->CreateDataConfig(version).get());
    m->AddScalar("seen", seen);
    return m;
}

} // namespace QOR

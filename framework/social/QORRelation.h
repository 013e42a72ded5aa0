#pragma once
// What the signed-in user is to another user (friend, requested, ignored,
// …), shared by intrusive reference between the relation lists and the
// messages that carried it. The account is the users cache's shared one.
#include "BraskConfig.h"
#include "BraskOnlineAccount.h"
#include "BraskSoftLink.h"

namespace QOR {

class Relation : public Brask::RefCount, public Brask::RemoveSoftLinks {
public:
    enum Type : int32_t {
        UNDEFINED = -13,
        REQUEST_DECLINED = -2, // the other user asked me; I declined
        IGNORED = -1,
        NONE = 0,
        FRIEND = 1,
        REQUESTED = 2,      // I asked the other user
        REQUEST_FOR_ME = 3, // the other user asked me; not answered
    };

    Relation(int userId = 0, Type type = UNDEFINED) : userId(userId), type(type) {}

    // "onlineAccount" and "accountInfo" go through the users cache of the
    // running game; without one the account stays.
    void Init(Brask::Config* tree);
    Brask::Ptr<Brask::ConfigMapping> CreateDataConfig(int version) const;

    int32_t userId;
    int32_t type; // Type
    int64_t lastUpdate = 0;
    bool seen = false;
    Brask::Ptr<Brask::OnlineAccount> account;
};

} // namespace QOR

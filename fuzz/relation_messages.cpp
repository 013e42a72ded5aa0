// The relation messages from the game server: the input is a configuration
// tree in the binary form, read by every relation message's reader and the
// relation record's, with a users cache in the running game so that the
// accounts inside records are read too. What a reader took must write a
// tree that reads back to the same written form.
#include "FuzzMessages.h"

#include "BraskBaseGame.h"
#include "BraskVirtualScreen.h"
#include "QORRelationMessages.h"
#include "QORUsersData.h"

namespace {

const char* const kRelationTypes[] = {
    QOR::AskRelationListMsg::CLASS_NAME,        QOR::SetRelationsSeenMsg::CLASS_NAME,
    QOR::RelationsListMsg::CLASS_NAME,          QOR::FriendRequestMsg::CLASS_NAME,
    QOR::IncomingFriendRequestMsg::CLASS_NAME,  QOR::FriendRequestResponseMsg::CLASS_NAME,
    QOR::FriendRemoveMsg::CLASS_NAME,           QOR::FriendRemoveResponse::CLASS_NAME,
    QOR::IgnoreUserMsg::CLASS_NAME,             QOR::IgnoreUserResponseMsg::CLASS_NAME,
    QOR::UnignoreUserMsg::CLASS_NAME,           QOR::UnignoreUserResponseMsg::CLASS_NAME,
    QOR::FriendRequestResponseConfirmMsg::CLASS_NAME,
};

// The running game whose users cache the records consult.
class CacheGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen& screen) override {
        screen.setVirtualTransform(1280, 720, Brask::VirtualScreen::FitExpand, Brask::VirtualScreen::OriginCenter);
    }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
};

Brask::Ptr<QOR::Relation> seedRecord(int userId, int type) {
    Brask::Ptr<QOR::Relation> record(new QOR::Relation(userId, QOR::Relation::Type(type)));
    record->lastUpdate = 1700000000123LL;
    record->account = new Brask::OnlineAccount();
    record->account->userId = userId;
    record->account->login = "ada";
    return record;
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    QOR::RelationsListMsg list;
    list.relations[1][7] = seedRecord(7, 1);
    list.relations[-1][8] = seedRecord(8, -1);
    QOR::IncomingFriendRequestMsg incoming;
    incoming.relation = seedRecord(9, 3);
    QOR::FriendRequestResponseConfirmMsg confirm;
    confirm.senderUserId = 1;
    confirm.targetUserId = 9;
    confirm.relation = seedRecord(9, 1);
    QOR::IgnoreUserResponseMsg ignored;
    ignored.ignoredUserId = 4;
    ignored.relation = -1;
    fuzz::WriteMessageSeeds(folder, {&list, &incoming, &confirm, &ignored});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    QOR::RegisterRelationMessages();
    static CacheGame* game = new CacheGame();
    game->AddDataProvider(new QOR::UsersData());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Brask::Ptr<Brask::Config> tree = fuzz::MessageTree(data, size);
    if (!tree)
        return 0;
    QOR::Relation record;
    record.Init(tree.get());
    record.CreateDataConfig(350);

    fuzz::CheckMessageReaders(kRelationTypes, tree.get());
    return 0;
}

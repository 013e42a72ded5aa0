// The friends and ignore lists: each user's view of every other user they
// have a relation with, changed by requests, answers, removals and
// ignores, each change told to the users it concerns.
#include "TestServerSocial.h"

#include "TestServerLog.h"

namespace TestServer {

namespace {

enum RelationType { DECLINED = -2, IGNORED = -1, NONE = 0, FRIEND = 1, REQUESTED = 2, REQUEST_FOR_ME = 3 };

int bodyInt(Brask::ConfigMapping& message, const char* key, int fallback) {
    Brask::Ptr<Brask::Config> data = message.GetValue("data");
    return data && data->IsMap() ? data->AsMapping().GetValueAsInt(key, fallback) : fallback;
}

bool bodyBool(Brask::ConfigMapping& message, const char* key) {
    Brask::Ptr<Brask::Config> data = message.GetValue("data");
    return data && data->IsMap() && data->AsMapping().GetValueAsBool(key, false);
}

class RelationService {
public:
    RelationService(Server& server, std::shared_ptr<Social> social) : server(server), social(std::move(social)) {}

    void List(User& user) {
        const int me = social->Know(user);
        Brask::Ptr<Brask::ConfigMapping> body(new Brask::ConfigMapping());
        for (const auto& [other, relation] : social->relations[me]) {
            const std::string type = std::to_string(relation.type);
            if (!body->HasMap(type.c_str()))
                body->Add(type.c_str(), new Brask::ConfigMapping());
            body->GetValue(type.c_str())->AsMapping().Add(std::to_string(other).c_str(), social->RecordOf(me, other).get());
        }
        server.SendTyped(user, "QOR_RelationsListMsg", body.get());
    }

    void Request(User& user, int target) {
        const int me = social->Know(user);
        std::string refusal;
        if (me <= 0 || target == me)
            refusal = "to oneself";
        else if (!social->names.count(target))
            refusal = "to an unknown user";
        else if (social->RelationType(me, target) == FRIEND)
            refusal = "to a friend";
        else if (social->RelationType(target, me) == IGNORED)
            refusal = "to a user who ignores the sender";
        if (!refusal.empty()) {
            Log("friend request of " + user.name + " " + refusal + " refused");
            return;
        }
        social->SetRelation(me, target, REQUESTED, true);
        social->SetRelation(target, me, REQUEST_FOR_ME, false);
        tell(target, "QOR_IncomingFriendRequestMsg", social->RecordOf(target, me));
    }

    // The target answers the requester's request.
    void Answer(User& user, int requester, bool accept) {
        const int me = social->Know(user);
        if (me <= 0 || social->RelationType(me, requester) != REQUEST_FOR_ME) {
            Log("answer of " + user.name + " to no request of user " + std::to_string(requester) + " ignored");
            return;
        }
        social->SetRelation(me, requester, accept ? FRIEND : DECLINED, true);
        if (accept)
            social->SetRelation(requester, me, FRIEND, false);
        Brask::Ptr<Brask::ConfigMapping> body(new Brask::ConfigMapping());
        body->Set("_senderUserID", requester);
        body->Set("_targetUserID", me);
        body->Set("_accept", accept);
        body->Add("_relation", social->RecordOf(requester, me).get());
        tell(requester, "QOR_FriendRequestResponseConfirmMsg", body);
        tell(me, "QOR_FriendRequestResponseConfirmMsg", body);
    }

    void Remove(User& user, int other) {
        const int me = social->Know(user);
        if (me <= 0 || social->RelationType(me, other) != FRIEND) {
            Log("removal by " + user.name + " of user " + std::to_string(other) + ", no friend, ignored");
            return;
        }
        social->SetRelation(me, other, NONE, true);
        if (social->RelationType(other, me) == FRIEND)
            social->SetRelation(other, me, NONE, true);
        tell(me, "QOR_FriendRemoveResponse", removal(other));
        tell(other, "QOR_FriendRemoveResponse", removal(me));
    }

    void Ignore(User& user, int other) {
        const int me = social->Know(user);
        if (me <= 0 || other == me || !social->names.count(other)) {
            Log("ignore by " + user.name + " of user " + std::to_string(other) + " refused");
            return;
        }
        social->SetRelation(me, other, IGNORED, true);
        // A friendship or a request of the ignored user's ends with it.
        if (social->relations[other].count(me) && social->RelationType(other, me) != IGNORED)
            social->SetRelation(other, me, NONE, true);
        Brask::Ptr<Brask::ConfigMapping> body(new Brask::ConfigMapping());
        body->Set("ignoredUserId", other);
        body->Set("relation", IGNORED);
        tell(me, "QOR_IgnoreUserResponseMsg", body);
    }

    void Unignore(User& user, int other) {
        const int me = social->Know(user);
        if (me <= 0 || social->RelationType(me, other) != IGNORED) {
            Log("unignore by " + user.name + " of user " + std::to_string(other) + ", not ignored, ignored");
            return;
        }
        social->SetRelation(me, other, NONE, true);
        Brask::Ptr<Brask::ConfigMapping> body(new Brask::ConfigMapping());
        body->Set("unignoredUserId", other);
        tell(me, "QOR_UnignoreUserResponseMsg", body);
    }

    void Seen(User& user) {
        for (auto& [other, relation] : social->relations[social->Know(user)])
            relation.seen = true;
    }

private:
    static Brask::Ptr<Brask::ConfigMapping> removal(int userId) {
        Brask::Ptr<Brask::ConfigMapping> body(new Brask::ConfigMapping());
        body->Set("_removedUserID", userId);
        return body;
    }

    // To the user when online; the lists tell the rest at the next sign-in.
    void tell(int userId, const char* type, const Brask::Ptr<Brask::ConfigMapping>& body) {
        User* user = social->UserById(userId);
        if (user && user->connections > 0)
            server.SendTyped(*user, type, body.get());
    }

    Server& server;
    std::shared_ptr<Social> social;
};

} // namespace

void InstallRelations(Server& server, std::shared_ptr<Social> social) {
    auto relations = std::make_shared<RelationService>(server, social);
    server.OnMessage("QOR_AskRelationListMsg", [relations](User& user, Brask::ConfigMapping&) { relations->List(user); });
    server.OnMessage("QOR_FriendRequestMsg", [relations](User& user, Brask::ConfigMapping& message) {
        relations->Request(user, bodyInt(message, "_targetUserID", 0));
    });
    server.OnMessage("QOR_FriendRequestResponseMsg", [relations](User& user, Brask::ConfigMapping& message) {
        relations->Answer(user, bodyInt(message, "_requesterUserID", 0), bodyBool(message, "_accept"));
    });
    server.OnMessage("QOR_FriendRemoveMsg", [relations](User& user, Brask::ConfigMapping& message) {
        relations->Remove(user, bodyInt(message, "_toRemoveUserID", 0));
    });
    server.OnMessage("QOR_IgnoreUserMsg", [relations](User& user, Brask::ConfigMapping& message) {
        relations->Ignore(user, bodyInt(message, "_toIgnoreUserID", 0));
    });
    server.OnMessage("QOR_UnignoreUserMsg", [relations](User& user, Brask::ConfigMapping& message) {
        relations->Unignore(user, bodyInt(message, "_toUnignoreUserID", 0));
    });
    server.OnMessage("QOR_SetRelationsSeenMsg", [relations](User& user, Brask::ConfigMapping&) { relations->Seen(user); });
}

} // namespace TestServer

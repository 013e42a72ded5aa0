/*
 * Declares four messages in two pairs, each a request and its answer: one pair for uploading a
 * token on behalf of sets of users, the other for removing a token from a single user. Each
 * message can be built empty, filled from a config through Init and turned into a config through
 * CreateDataConfig. The payload sits in public fields with no setters, so a sender fills them
 * before the config is made and a receiver reads them after Init.
 */
#pragma once
// The upload and removal of the device's push-notification token, with the
// server's answers. User-id sets travel as sequences in no fixed order.
#include "BraskId.h"
#include "BraskNetMessageObject.h"

#include <cstdint>
#include <unordered_set>

namespace QOR {

using UserIdSet = std::unordered_set<Brask::UserId>;

class UpdateFirebaseCloudMessagingTokenMessage : public Brask::NetMessageObject {
public:
    // GetQORClassName returns this very pointer, so each class needs a constant of its own.
    static const char* const CLASS_NAME; // "QOR_UpdateFirebaseCloudMessagingTokenMessage"
    static bool _registeredInMessageFactory;

    UpdateFirebaseCloudMessagingTokenMessage();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Received ids are added to the sets.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::String currentToken;
    // Separate from currentToken: one message can carry two different tokens, and nothing in the
    // class ties them together.
    Brask::String uploadedToken;
    UserIdSet usersWithNoToken;
    UserIdSet usersWithUploadedToken;
    Brask::String language;
};

class UpdateFirebaseCloudMessagingTokenResponseMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UpdateFirebaseCloudMessagingTokenResponseMessage"
    static bool _registeredInMessageFactory;

    UpdateFirebaseCloudMessagingTokenResponseMessage();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::String token;
    // A set, so an id that comes twice is held once; iteration order must not be relied on.
    UserIdSet users;
    Brask::String language;
};

class RemoveFirebaseCloudMessagingTokenMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_RemoveFirebaseCloudMessagingTokenMessage"
    static bool _registeredInMessageFactory;

    RemoveFirebaseCloudMessagingTokenMessage();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::String token;
    // A plain integer, unlike the UserId sets of the upload pair; -1 until a user is filled in.
    int32_t userId = -1;
};

// Without "removalSuccess" the removal counts as failed.
class RemoveFirebaseCloudMessagingTokenResponseMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_RemoveFirebaseCloudMessagingTokenResponseMessage"
    static bool _registeredInMessageFactory;

    RemoveFirebaseCloudMessagingTokenResponseMessage();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::String token;
    int32_t userId = -1;
    bool removalSuccess = false;
};

} // namespace QOR

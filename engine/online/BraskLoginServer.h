#pragma once
// The account servers: the list of known servers (six built in, custom ones
// kept in "ram://custom_login_servers.txt"), the forms the client posts
// there, the reading of their replies and the life of one request with its
// retries. Main thread only.
#include "BraskConfig.h"
#include "BraskString.h"
#include "BraskUtils.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

struct HttpRequest;

namespace Brask {

class OnlineAccount;

class LoginServer {
public:
    static constexpr int kBuiltInServerCount = 6;
    static constexpr int kTokenSize = 256;

    enum ResponseStatus : uint8_t {
        STATUS_NONE = 0,
        STATUS_SUCCESS = 1,
        STATUS_ANNOUNCEMENTS = 2,
        STATUS_ACCOUNTS = 3,
        STATUS_NUMBERS = 4,
        STATUS_UPDATE_REQUIRED = 5,
        STATUS_WRONG_CREDENTIALS = 6,
        STATUS_WRONG_PASSWORD = 7,
        STATUS_PRIVACY_POLICY = 8,
        STATUS_INVALID_TOKEN = 9,
        STATUS_LOGIN_TAKEN = 10,
        STATUS_EMAIL_TAKEN = 11,
        STATUS_NO_SERVER = 12,
        STATUS_BANNED = 13,
        STATUS_409 = 14,
        STATUS_410 = 15,
        STATUS_INVALID_GPG_USER = 16,
        STATUS_GPG_NEEDS_LOGIN = 17,
        STATUS_TOO_MANY_LOGINS = 18,
        STATUS_OVERLOADED = 19,
        STATUS_SERVER_ERROR = 20,
        STATUS_INVALID_RESPONSE = 21,
        STATUS_TRANSFER_FAILED = 22,
        STATUS_UNKNOWN = 23,
    };

    struct CommonRequestData {
        int32_t gameId = 0;
        int32_t clientVersion = 0;
        int32_t clientApiVersion = 0;
        bool privacyPolicyAgreed = false;
        String customData;
        int32_t loginServerIndex = 0;
    };

    // Empty strings are credentials not given.
    struct AuthData {
        String login;
        String password; // plain; hashed before it is sent
        String hashedPassword;
        String hashedPassword2;
        String googlePlayGamesUserId;
        String clientToken;
    };

    struct Announcement {
        String text;
        int64_t date = 0;
        int64_t expireDate = 0;
        int32_t banType = 0;
    };

    struct Account {
        String login;
        bool secured = false;
        String avatar;
    };

    struct PendingAnnouncement {
        String login;
        int32_t gameId = -1;
        String text;
        int64_t date = 0;
        int64_t expireDate = 0;
        int32_t banType = 0;
    };

    struct LoginResult {
        struct ConnectionParams {
            String token;
            std::vector<String> endpoints;
            int32_t serverVersion = 0;
            int32_t dbVersion = 0;
            bool clientChanged = false;
            int32_t lastAckMsg = 0; // 0..65535
        };

        ResponseStatus status = STATUS_NONE;
        int32_t userId = -1;
        String login;
        String avatar;
        String email;
        String sex;
        Color color = (Color)0;
        int32_t rank = 0;
        int32_t rankScore = 0;
        int32_t scoreToNextRank = 0;
        int32_t scoreToPrevRank = 0;
        float topPercents = 0;
        Ptr<Config> extAccounts;
        Ptr<ConfigMapping> customData;
        String clientToken;
        ConnectionParams connectionParams;
        std::vector<Announcement> announcements;
        std::vector<Account> accounts;
        std::vector<int32_t> numbers;
        std::vector<String> alternatives;
        String errorText;
        int32_t loginServerIndex = -1;
        int32_t gameId = -1;
    };

    using FormFields = std::vector<std::pair<const char*, String>>;

    class LoginRequestImpl {
    public:
        LoginRequestImpl() = default;
        ~LoginRequestImpl();
        LoginRequestImpl(const LoginRequestImpl&) = delete;
        LoginRequestImpl& operator=(const LoginRequestImpl&) = delete;

        // Starts an attempt with the form.
        void PerformRequest();
        // Polls the transfer; a finished one becomes the result.
        void UpdateRequest();
        uint8_t GetProgress() const { return progress.load(std::memory_order_acquire); }
        void SetProgress(uint8_t value) { progress.store(value, std::memory_order_release); }

        int32_t loginServerIndex = 0;
        FormFields formFields;
        String login;
        int32_t gameId = -1;
        uint8_t attempts = 0;
        int64_t nextAttemptTime = 0;
        std::atomic<uint8_t> progress{0};
        int32_t requestNumber = 0;
        ::HttpRequest* httpRequest = nullptr;
        int32_t lastHttpState = 0;
        LoginResult result;

        static int32_t nextHttpRequestID;
    };

    enum Progress : uint8_t {
        PROGRESS_NONE = 0,
        PROGRESS_IN_FLIGHT = 1,
        PROGRESS_DELAYED = 2,
        PROGRESS_RETRY_ERROR = 3,
        PROGRESS_RETRY_OVERLOADED = 4,
        PROGRESS_RETRY_NO_SERVER = 5,
        PROGRESS_RETRY_NETWORK = 6,
        PROGRESS_FINISHED = 7,
    };

    // Owns one request; moved, never copied.
    class LoginRequest {
    public:
        LoginRequest() = default;
        explicit LoginRequest(LoginRequestImpl* impl) : impl(impl) {}
        LoginRequest(LoginRequest&& other) noexcept : impl(std::exchange(other.impl, nullptr)) {}
        LoginRequest& operator=(LoginRequest&& other) noexcept {
            std::swap(impl, other.impl);
            return *this;
        }
        LoginRequest(const LoginRequest&) = delete;
        LoginRequest& operator=(const LoginRequest&) = delete;
        ~LoginRequest() { delete impl; }

        // Polls the request and, with `retry`, schedules and starts new
        // attempts after transient failures. Answers the progress.
        uint8_t UpdateLoginRequest(bool retry, bool* retried);
        uint8_t GetProgress() const { return impl ? impl->GetProgress() : 0; }
        float GetSecondsUntilNextRetry() const;
        const LoginResult& GetResult() const;
        // The form the request sends on every attempt; empty without one.
        const FormFields& GetFormFields() const;

    private:
        LoginRequestImpl* impl = nullptr;
    };

    // ---- the server list ----
    static int GetAvailableLoginServerCount();
    static String GetLoginServerURL(int index);
    static const char* GetLoginServerLegacyName(int index);
    static int GetSelectedLoginServerIndex();
    static void SelectLoginServerURL(int index);
    // Answers the URL's index; -1 when the URL is refused (only "https://"
    // servers are added: the forms carry password digests and tokens).
    static int AddCustomLoginServerURL(String url, bool select);
    // `kDeletedLoginServerURL` marks a deleted server: it keeps its line and
    // index in the file, so accounts on the servers after it stay where they
    // are; an empty URL is dropped on the next start.
    static void SetCustomLoginServerURL(int index, String url);
    // A deleted server's entry: listed nowhere, never sent to.
    static constexpr const char* kDeletedLoginServerURL = "DELETED";
    static bool IsUsableLoginServerURL(const String& url);
    // The index of `url` in the list, -1 when it is not there.
    static int FindLoginServerURL(const String& url);
    // Reads the custom servers file text into the list (built-in servers
    // first) and answers the selected index. Test and fuzz seam.
    static int ParseCustomLoginServers(const char* text, size_t length, std::vector<String>& urls);
    // Forgets the list so that the next use builds it again from the
    // configuration and the file. Test seam.
    static void ResetLoginServerList_internal();

    // ---- requests ----
    static CommonRequestData CreateCommonRequestData(OnlineAccount* account);
    static AuthData CreateAuthData(OnlineAccount* account);

    static LoginRequest RequestLogin(const CommonRequestData& common, const AuthData& auth, float delay);
    static LoginRequest RequestGetOmberlinLanguages(const CommonRequestData& common, const AuthData& auth);
    static LoginRequest RequestCreateAccount(const CommonRequestData& common, const String& login,
                                             const String& password, const String& googlePlayGamesUserId,
                                             const String& displayName, const String& email, Color color,
                                             const String& sex, const String& avatar);
    static LoginRequest RequestAnnouncementsHistory(const CommonRequestData& common, const String& login,
                                                    const String& clientToken);
    static LoginRequest RequestSecureAccount(const CommonRequestData& common, const String& login,
                                             const String& clientToken, const String& newLogin,
                                             const String& newPassword, const String& email);
    static LoginRequest RequestMergeCheck(const CommonRequestData& common, const String& login,
                                          const String& clientToken, const String& oldLogin,
                                          const String& oldPassword);
    static LoginRequest RequestMergeToAccount(const CommonRequestData& common, const String& login,
                                              const String& password, const String& tmpLogin,
                                              const String& tmpClientToken);
    static LoginRequest RequestGetAccounts(const CommonRequestData& common, const String& googlePlayGamesUserId);

    // A spread of -2999..2999 ms derived from the time, so that clients
    // failing together do not come back together.
    static int64_t LoginRequestJitter(int64_t timeMs);
    // When a request that has made `attempts` attempts tries again.
    static int64_t LoginRequestBackoffTime(int64_t nowMs, int attempts);
    // What a finished attempt's result calls for: one of the PROGRESS_RETRY_*
    // kinds of wait when another attempt may succeed, PROGRESS_FINISHED when
    // it cannot (a success, or an answer about the account).
    static uint8_t RetryProgressOf(const LoginResult& result);
    // How many attempts a request makes for such a result before it gives up.
    static int RetryAttemptLimit(const LoginResult& result);

    // ---- replies ----
    // A reply: the HTTP status (0 or below for a failed transfer, then
    // `errorText` tells why) and the body. Announcements found are queued
    // with `login` and `gameId`.
    static LoginResult ReadReply(int httpStatus, const char* body, size_t size, const String& errorText,
                                 const String& login, int32_t gameId);
    static void FillCommonResponse(LoginResult& result, Config& document);

    // ---- announcements ----
    static void PushPendingAnnouncement(PendingAnnouncement announcement, bool toFront);
    static const PendingAnnouncement& PeekPendingAnnouncement();
    static PendingAnnouncement PopPendingAnnouncement();
    static bool HasPendingAnnouncement();

    // Above 0: every finished attempt reads as that HTTP status; below 0:
    // as a failed transfer. The developer console's "Force login error".
    static int32_t debugForceError;
};

} // namespace Brask

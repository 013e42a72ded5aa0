#pragma once
// The data provider behind the online profile window of other users: a
// user's profile details fetched from the account website's user
// information endpoint over the HTTP queue, each answer kept for 60 s and
// handed to the listeners as an OnlineProfileDetailEvent; and, on request,
// a newer layout of that window with the files it needs. Registered under
// "OnlineProfileDetailsData" at start-up. Main thread only. Nothing is asked
// while the engine configuration's "accountWebHost" is empty.
//
// The engine cannot name the framework's detail record: the framework
// installs a creator (SetDetailCreator) and the provider keeps each detail
// through OnlineProfileDetailBase, which that record derives from.
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskHttpRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Brask {

class OnlineProfileDetailBase {
public:
    virtual ~OnlineProfileDetailBase() = default;
    virtual void Init(Config* config) = 0;
    // Takes a freshly read record's contents: the cache refreshes a user in
    // place, since reading appends to the lists of the record read into.
    virtual void TakeFrom(OnlineProfileDetailBase& fresh) = 0;
};

class OnlineProfileDetailEvent : public DataEvent {
public:
    static const char* const CLASS_NAME; // "OnlineProfileDetailEvent"
    OnlineProfileDetailEvent(const OnlineProfileDetailBase& detail, int32_t userId) : detail(detail), userId(userId) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The cached record: it lives as long as the provider.
    const OnlineProfileDetailBase& detail;
    int32_t userId;
};

class OnlineProfileDetailsData : public DataProvider {
public:
    static const char* const CLASS_NAME;   // "OnlineProfileDetailsData"
    static const char* const HTTP_DATA;    // "api/userinfo/" on the account website
    static const char* const HTTP_WINDOW;  // "games.php" on the account website
    static const char* const TIMESTAMP_OPTION; // "profile_win_timestamp"
    static constexpr long long kDefaultTimestamp = 1536318765;
    static constexpr int64_t kCacheMs = 60000;
    // A failed detail request is sent again while the failure lasts, after a
    // wait that doubles from 1 s up to a minute.
    static constexpr int64_t kResendMaxMs = 60000;

    using DetailCreator = std::function<std::unique_ptr<OnlineProfileDetailBase>()>;
    static void SetDetailCreator(DetailCreator creator);

    OnlineProfileDetailsData() = default;
    ~OnlineProfileDetailsData() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(WeakPtr<DataListener>) override {}
    // Sends the resends that are due.
    void Update(float ms) override;

    bool IsDetailAvailable(int32_t userId) const;
    // An event at once for a fresh entry, else a request.
    void GetDetail(int32_t userId);
    void AskProfileDetail(int32_t userId);
    void SendTimestamp();
    long long GetTimestamp() const;
    static const char* GetDetailWindowLayoutPah() { return "ComponentsConf/online_profile.yaml"; }

    void OnHTTPResponse(HttpRequest* request, void* userData);
    void ProcessIncomingUserConfig(Config* document);
    void ProcessIncomingWindowConfig(ConfigMapping* document);
    void CheckFiles(Config* list);

    size_t GetPendingCount() const { return pending.size(); }
    size_t GetScheduledResendCount() const { return resends.size(); }
    bool IsLayoutRequestRunning() const { return layoutRequest != nullptr; }

private:
    struct Cached {
        std::unique_ptr<OnlineProfileDetailBase> detail;
        int64_t received = 0;
    };
    struct Pending {
        Ptr<HttpRequest> request;
        int32_t userId = 0;
        int resends = 0; // how often this user's request was sent again
    };
    struct Resend {
        int32_t userId = 0;
        int resends = 0;
        uint64_t dueMs = 0;
    };

    void Ask(int32_t userId, int resends);
    Ptr<HttpRequest> NewRequest(const String& url);
    // "https://<accountWebHost>/<path>", empty without a host.
    static String SiteUrl(const char* path);

    std::map<int32_t, Cached> cache;
    std::vector<Pending> pending;
    std::vector<Resend> resends;
    Ptr<HttpRequest> layoutRequest;
};

} // namespace Brask

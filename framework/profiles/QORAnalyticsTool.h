#pragma once
// The usage-analytics client: every tagged event is kept as a small file in
// "analytics/events" of the writable drive until the makers' endpoint
// ("analyticsApi" of the engine configuration, https only) has confirmed it;
// a send tick every 3000 ms of frame time posts the oldest ten, one request
// at a time, under the installation identifier.
//
// Nothing is tagged, stored or sent unless the player agreed: the user
// option "analyticsConsent" (false by default) is read at every call, and
// taking it back deletes every queued event. Main thread only.
#include "BraskConfig.h"
#include "BraskHttpRequest.h"
#include "BraskString.h"

#include <cstdint>
#include <list>
#include <map>

namespace QOR {

class Game;

class AnalyticsTool {
public:
    using Params = std::map<Brask::String, Brask::String>;

    struct QueueItem {
        Brask::String name;
        Brask::Ptr<Brask::ConfigMapping> params;
        int64_t timestamp = 0;
        int32_t number = 0;
        bool sending = false;
        Brask::Ptr<Brask::HttpRequest> request;
        bool operator<(const QueueItem& other) const { return number < other.number; }
    };

    static const char* const CONSENT_OPTION; // "analyticsConsent"
    static const char* const ENDPOINT_KEY;   // "analyticsApi"
    static constexpr int MAX_STORED_EVENTS = 10000;

    explicit AnalyticsTool(Game& game);
    // Cancels the request in flight; the event files stay for the next run.
    ~AnalyticsTool();
    AnalyticsTool(const AnalyticsTool&) = delete;
    AnalyticsTool& operator=(const AnalyticsTool&) = delete;

    // A cold start gives "sessionStart" and "baseParams", a resume
    // "sessionStart" with "resume"; the first one reads the stored events.
    void StartSession(bool resume);
    // "sessionEnd", with "pause" when going to the background.
    void EndSession(bool pause);
    void TagEvent(const Brask::String& name, const Params& params);
    void TagEvent(const Brask::String& name);
    // The send clock, once a frame. Also notices the consent changing:
    // given, a cold session starts; taken back, the queue is deleted.
    void Update(float ms);

    bool HasConsent() const;
    bool IsDisabled() const { return disabled; }
    bool IsInitialised() const { return initialised; }
    const std::list<QueueItem>& GetQueue() const { return queue; }
    int32_t GetLastEventNumber() const { return lastEventNumber; }
    // The https endpoint, or empty when there is none to send to.
    Brask::String GetEndpoint() const;

    static Brask::String GetEventsPath(const Brask::String& name); // "analytics/events/<name>"
    static Brask::String GetTimestampPath();                       // "analytics/a_time.yaml"
    static Brask::String GetDisableFlag2Path();                    // "analytics/dis_n"
    static Brask::String GetMistakenDisableFlagPath();             // "analytics/dis"
    // A map of texts as a mapping of text scalars, in key order.
    static Brask::Ptr<Brask::ConfigMapping> CreateConfig(const Params& params);
    // The batch as the form field "events" carries it.
    static Brask::String BatchText(const std::list<QueueItem>& items, size_t count);

    // The HTTP queue's delegate of an upload, on the main thread: a 200
    // deletes the request's events; anything else (also a request that
    // reports no status at all) makes them sendable again.
    void OnHTTPResponse(Brask::HttpRequest* request, void* userData);

    float sendInterval = 3000.0f;
    int32_t batchSize = 10;

private:
    void CheckDisability();
    void Init();
    void StoreEvent(const Brask::String& name, int64_t timestamp, const Brask::Ptr<Brask::ConfigMapping>& params);
    int64_t ReadMarkedTimestamp() const;
    void MarkTimeStamp();
    void ReadCurrentBaseParams();
    void SendEvents();
    void Disable();
    void ClearEvents();
    // The consent was taken back: nothing queued, nothing stored.
    void DeleteQueuedEvents();
    // The highest number among the stored event files, 0 without any.
    static int32_t HighestStoredNumber();

    Game& game;
    std::list<QueueItem> queue;
    int32_t lastEventNumber = 0;
    Params baseParams;
    bool initialised = false;
    bool disabled = false;
    bool storedNumbersRead = false;
    float elapsed = 0.0f;
    // What the consent was at the last update: -1 not yet looked at.
    int consentSeen = -1;
    bool endpointRefusalLogged = false;
};

} // namespace QOR

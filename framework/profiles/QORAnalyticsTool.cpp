/*
 * Holds each tagged event twice, as a numbered item in a queue and as a file named after that
 * number, until an upload succeeds. TagEvent passes events to StoreEvent, which numbers, queues
 * and saves them; Update drives SendEvents, which posts the front of the queue and marks those
 * items with their request. OnHTTPResponse finds the items again by that request and either
 * removes them with their files or unmarks them for another try. Init rebuilds the queue from the
 * files of earlier runs and has to run before a session's first events are tagged. Consent and the
 * disabled flag gate this path at its entry points.
 */
#include "QORAnalyticsTool.h"

#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskOptions.h"
#include "BraskUtils.h"
#include "QORAEvent.h"
#include "QORGame.h"
#include "s3eFile.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace QOR {

const char* const AnalyticsTool::CONSENT_OPTION = "analyticsConsent";
const char* const AnalyticsTool::ENDPOINT_KEY = "analyticsApi";

namespace {

const char* const kLogCategory = "Analytics";
const char* const kFolder = "analytics";
const char* const kEventsFolder = "analytics/events";

void Log(const Brask::String& text) { Brask::ConsoleLog::Info(kLogCategory, text); }

// An event file's number: a canonical positive decimal (no sign, no
// leading zero) that fits 32 bits; 0 for any other name.
int32_t EventNumber(const char* name) {
    const size_t length = std::strlen(name);
    // Ten digits at most keep the sum below far from overflowing 64 bits. "42" gives 42, while
    // "042" and "2147483648" give 0. Leading zeros are refused because paths are rebuilt from the
    // number: "042" would later be looked for as "42".
    if (length == 0 || length > 10 || name[0] == '0')
        return 0;
    long long value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        value = value * 10 + (name[i] - '0');
    }
    return value <= 0x7fffffff ? int32_t(value) : 0;
}

std::vector<Brask::String> StoredEventNames() { return Brask::Utils::GetDirectoryFilesList(kEventsFolder); }

} // namespace

// Only the marker files are looked at here; reading the stored events waits for Init. When the old
// marker exists, the game's options are already consulted, so game has to be usable by now.
AnalyticsTool::AnalyticsTool(Game& game) : game(game) { CheckDisability(); }

// The request's delegate points at this object, so the request is withdrawn before the object
// goes.
AnalyticsTool::~AnalyticsTool() { ClearEvents(); }

Brask::String AnalyticsTool::GetEventsPath(const Brask::String& name) {
    return Brask::String(kFolder) + "/events/" + name;
}
Brask::String AnalyticsTool::GetTimestampPath() { return Brask::String(kFolder) + "/" + "a_time.yaml"; }
Brask::String AnalyticsTool::GetDisableFlag2Path() { return Brask::String(kFolder) + "/dis_n"; }
Brask::String AnalyticsTool::GetMistakenDisableFlagPath() { return Brask::String(kFolder) + "/dis"; }

bool AnalyticsTool::HasConsent() const {
    const Brask::Options* options = game.GetOptions();
    // Without an options object the answer is no consent.
    return options && options->GetBool(CONSENT_OPTION, false);
}

Brask::String AnalyticsTool::GetEndpoint() const {
    Brask::Config* config = game.GetConfig();
    if (!config || !config->IsMap())
        return Brask::String();
    const Brask::String url = config->AsMapping().GetValueAsString(ENDPOINT_KEY, "");
    return strncasecmp(url.c_str(), "https://", 8) == 0 && url.getLength() > 8 ? url : Brask::String();
}

void AnalyticsTool::CheckDisability() {
    // The old marker is answered with "EDIS" only once the player agreed;
    // until then it stays where it is.
    if (Brask::File::fileExists(GetMistakenDisableFlagPath().c_str()) && HasConsent()) {
        // At this point disabled still has its initial false, whatever the second marker says, so
        // the event is not refused on that ground. It is stored before the old marker is deleted.
        TagEvent("EDIS");
        Brask::File::fileDelete(GetMistakenDisableFlagPath().c_str());
    }
    disabled = Brask::File::fileExists(GetDisableFlag2Path().c_str());
}

void AnalyticsTool::Init() {
    if (disabled) {
        Log("AT disabled!");
        return;
    }
    initialised = true;
    ClearEvents();
    // Events tagged before this point are read back from their files below; kept in the queue they
    // would appear twice.
    queue.clear();
    s3eFileMakeDirectory(kFolder);
    s3eFileMakeDirectory(kEventsFolder);
    for (const Brask::String& name : StoredEventNames()) {
        const int32_t number = EventNumber(name.c_str());
        // Files with other names are left alone, neither queued nor deleted.
        if (number == 0)
            continue;
        AEvent event;
        if (!event.LoadFromFile(GetEventsPath(name)) || event.name.isEmpty()) {
            // It could never be sent: it would only fill the folder.
            Brask::ConsoleLog::Error(kLogCategory, "An unreadable event file is deleted");
            Brask::File::fileDelete(GetEventsPath(name).c_str());
            continue;
        }
        QueueItem item;
        item.name = event.name;
        item.params = event.params;
        item.timestamp = event.timestamp;
        item.number = number;
        queue.push_back(item);
        lastEventNumber = std::max(lastEventNumber, number);
        // The 10001st event trips this. Disable leaves a marker that CheckDisability finds at the
        // next start, so the client stays off in later runs too.
        if (queue.size() > size_t(MAX_STORED_EVENTS)) {
            Disable();
            return;
        }
    }
    storedNumbersRead = true;
    // The order of the directory listing is not relied on: as text "10" would come before "9".
    // From here on the front is the oldest event and the back the newest, which the check below
    // and the sending need.
    queue.sort();
    // A last event other than "sessionEnd" means the previous run stopped without closing its
    // session, so the end is added at the last marked time. With an empty queue the timestamp file
    // alone decides.
    if ((queue.empty() || queue.back().name != "sessionEnd") && Brask::File::fileExists(GetTimestampPath().c_str()))
        StoreEvent("sessionEnd", ReadMarkedTimestamp(), CreateConfig(Params()));
    ReadCurrentBaseParams();
}

int32_t AnalyticsTool::HighestStoredNumber() {
    int32_t highest = 0;
    for (const Brask::String& name : StoredEventNames())
        highest = std::max(highest, EventNumber(name.c_str()));
    return highest;
}

void AnalyticsTool::StoreEvent(const Brask::String& name, int64_t timestamp,
                               const Brask::Ptr<Brask::ConfigMapping>& params) {
    // Events tagged before the stored ones are read must not take their numbers.
    if (!storedNumbersRead) {
        lastEventNumber = std::max(lastEventNumber, HighestStoredNumber());
        storedNumbersRead = true;
    }
    // Counting on would overflow the signed number, so the event is dropped instead.
    if (lastEventNumber == 0x7fffffff) {
        Brask::ConsoleLog::Error(kLogCategory, "No event number is left");
        return;
    }
    QueueItem item;
    item.name = name;
    item.params = params;
    item.timestamp = timestamp;
    // Incremented before use, so the first number is 1; 0 is what EventNumber returns for a name
    // that is no event.
    item.number = ++lastEventNumber;
    queue.push_back(item);
    // Events can be stored before Init has made the folders, as "EDIS" is from the constructor.
    s3eFileMakeDirectory(kFolder);
    s3eFileMakeDirectory(kEventsFolder);
    // A failed save keeps the event queued for this run only.
    AEvent(name, timestamp, params).SaveToFile(GetEventsPath(Brask::String::Format("%d", item.number)));
}

Brask::Ptr<Brask::ConfigMapping> AnalyticsTool::CreateConfig(const Params& params) {
    Brask::Ptr<Brask::ConfigMapping> mapping(new Brask::ConfigMapping());
    for (const auto& [key, value] : params)
        if (!mapping->HasKey(key.c_str()))
            mapping->AddScalar(key.c_str(), value);
    return mapping;
}

void AnalyticsTool::TagEvent(const Brask::String& name, const Params& params) {
    if (disabled || !HasConsent())
        return;
    StoreEvent(name, s3eTimerGetUTC(), CreateConfig(params));
}

void AnalyticsTool::TagEvent(const Brask::String& name) { TagEvent(name, Params()); }

void AnalyticsTool::StartSession(bool resume) {
    if (disabled || !HasConsent())
        return;
    if (!initialised)
        Init();
    // Checked again because Init may just have found too many stored events and disabled the
    // client.
    if (disabled)
        return;
    Params params;
    if (resume)
        params["resume"] = "true";
    TagEvent("sessionStart", params);
    // The values were collected by Init, which has run by now.
    if (!resume)
        TagEvent("baseParams", baseParams);
}

void AnalyticsTool::EndSession(bool pause) {
    if (disabled || !HasConsent())
        return;
    Params params;
    if (pause)
        params["pause"] = "true";
    TagEvent("sessionEnd", params);
}

int64_t AnalyticsTool::ReadMarkedTimestamp() const {
    int64_t value = 0;
    if (s3eFile* file = s3eFileOpen(GetTimestampPath().c_str(), "rb")) {
        char text[32] = {0};
        const uint32 read = s3eFileRead(text, 1, sizeof text - 1, file);
        s3eFileClose(file);
        value = Brask::String(text, int(read)).getAsLLInt();
    }
    // The mark is written only on send ticks, so the last event may be younger than it. With a
    // mark of 5000 and a last event at 7000 the result is 7001, which keeps the session's end
    // after its events. A file that cannot be opened counts as 0 and is corrected the same way.
    if (!queue.empty() && value < queue.back().timestamp)
        return queue.back().timestamp + 1;
    return value;
}

// Refreshed on each send tick, this file tells the next run roughly how long the session lasted if
// it never got its "sessionEnd".
void AnalyticsTool::MarkTimeStamp() {
    const Brask::String text = Brask::String::Format("%lld", (long long)s3eTimerGetUTC());
    s3eFileMakeDirectory(kFolder);
    Brask::File::saveAtomically(GetTimestampPath().c_str(), text.c_str(), text.getLength());
}

void AnalyticsTool::ReadCurrentBaseParams() {
    baseParams.clear();
    baseParams["deviceType"] = Brask::Utils::getDeviceTypeAsStr();
    baseParams["deviceModel"] = Brask::Utils::getDeviceModelNameAsStr();
    baseParams["deviceLanguage"] = Brask::Utils::getDeviceLanguageAsStr();
    baseParams["osVersion"] = Brask::Utils::getDeviceOsVersionAsStr();
    baseParams["deviceLocale"] = Brask::Utils::getDeviceLocaleAsStr();
    baseParams["timezone"] = Brask::Utils::getDeviceTimezoneAsStr();
    baseParams["serverVersion"] = Brask::String::Format("%d", int(game.version));
    baseParams["appVersion"] = Brask::Utils::getAppVersion();
}

// The consent is compared with the last look before disabled is tested, so a disabled client also
// deletes its files when the consent is withdrawn. A first look without consent counts as a change
// and deletes leftovers of earlier runs; a first look with consent starts no session, which is
// left to the caller of StartSession.
void AnalyticsTool::Update(float ms) {
    const int consent = HasConsent() ? 1 : 0;
    if (consent != consentSeen) {
        const bool firstLook = consentSeen < 0;
        consentSeen = consent;
        if (!consent)
            DeleteQueuedEvents();
        else if (!firstLook && !initialised)
            StartSession(false);
    }
    if (disabled || !consent)
        return;
    elapsed += ms;
    if (elapsed > sendInterval) {
        // Set to zero rather than reduced by the interval, so a single frame of 10000 ms gives one
        // tick, not three.
        elapsed = 0.0f;
        MarkTimeStamp();
        SendEvents();
    }
}

// Joins the first count items into a JSON array, or fewer if the list is shorter. No items give
// "[]", which SendEvents refuses to post.
Brask::String AnalyticsTool::BatchText(const std::list<QueueItem>& items, size_t count) {
    Brask::String text("[");
    size_t taken = 0;
    for (auto item = items.begin(); item != items.end() && taken < count; ++item, ++taken) {
        Brask::String json;
        AEvent(item->name, item->timestamp, item->params).CreateDataConfig(0)->SaveAsJsonString(json, false);
        if (taken > 0)
            text.Append(",");
        text.Append(json);
    }
    text.Append("]");
    return text;
}

void AnalyticsTool::SendEvents() {
    // Batches are taken from the front, so a marked front item means a request is still
    // unanswered. This is what keeps uploads to one at a time and the same events from being
    // posted twice.
    if (queue.empty() || queue.front().sending)
        return;
    Brask::HttpManager* manager = Brask::HttpManager::GetInstance();
    const Brask::String endpoint = GetEndpoint();
    if (!manager || endpoint.isEmpty()) {
        // Reported once per object, since this point is reached again on every tick while events
        // wait.
        if (!endpointRefusalLogged)
            Log("No https analytics endpoint: the events stay queued");
        endpointRefusalLogged = true;
        return;
    }
    Brask::Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
    // batchSize is public and may be set to 0 or less; at least one event is taken then. With the
    // default of 10, a queue of 25 gives 10 and a queue of 3 gives 3.
    const size_t count = std::min(queue.size(), size_t(std::max(batchSize, 1)));
    const Brask::String events = BatchText(queue, count);
    if (events == "[]") {
        Brask::ConsoleLog::Error(kLogCategory, "Batch is empty");
        return;
    }
    Log("Sending event");
    Log(Brask::String::Format("Events count: %d", int(queue.size())));
    request->method = Brask::HttpRequest::POST;
    request->url = endpoint;
    request->setFormData("events", events);
    request->setFormData("gameID", Brask::String::Format("%d", int(game.GetGameID())));
    request->setFormData("deviceID", Brask::Utils::GetDeviceUniqueID());
    const int server = game.GetActiveLoginServerIndex();
    if (server != 0)
        request->setFormData("server", Brask::LoginServer::GetLoginServerLegacyName(server));
    request->setContentAvailableCallback(Brask::HttpRequest::Delegate(this, &AnalyticsTool::OnHTTPResponse), nullptr);
    // Items are marked only once the manager has accepted the request. After a refusal they stay
    // unmarked and the next tick tries again.
    if (!manager->addRequest(request))
        return;
    size_t marked = 0;
    // Walks the same first count items that BatchText wrote; the queue must not change between the
    // two, or events would be deleted without having been sent.
    for (auto item = queue.begin(); item != queue.end() && marked < count; ++item, ++marked) {
        item->sending = true;
        item->request = request;
    }
}

void AnalyticsTool::OnHTTPResponse(Brask::HttpRequest* answered, void*) {
    // The items may hold the last references to it.
    const Brask::Ptr<Brask::HttpRequest> request(answered);
    Log("HTTP response");
    if (request->getError() || request->getResponseCode() != 200) {
        // Neither an error nor a status counts as a failure too: left
        // marked, the events would block every later upload.
        Log("HTTP response - error");
        // Matching by request leaves events alone that were tagged while the upload was under way.
        for (QueueItem& item : queue)
            if (item.sending && item.request == request) {
                item.sending = false;
                item.request = nullptr;
            }
    } else {
        Log("HTTP response - result ok");
        if (disabled)
            return;
        // If 1 to 10 were posted and 13 was tagged meanwhile, a 200 removes 1 to 10 and their
        // files, and 11 to 13 form the next batch.
        for (auto item = queue.begin(); item != queue.end();) {
            if (item->sending && item->request == request) {
                // Deleted before the erase, because the path is built from the item's number.
                Brask::File::fileDelete(GetEventsPath(Brask::String::Format("%d", item->number)).c_str());
                item = queue.erase(item);
            } else {
                ++item;
            }
        }
    }
    if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
        manager->removeRequest(request);
}

// The marker file makes this last beyond the run. Queued events and their files are not deleted
// here.
void AnalyticsTool::Disable() {
    Log("Disabling AT");
    disabled = true;
    s3eFileMakeDirectory(kFolder);
    Brask::File::fileCreateEmpty(GetDisableFlag2Path().c_str());
}

// Despite its name it keeps the items in the queue and their files on disk; it only withdraws
// their requests and makes the items sendable again. Items of one batch share a request, so the
// manager may be asked to remove the same one several times.
void AnalyticsTool::ClearEvents() {
    Brask::HttpManager* manager = Brask::HttpManager::GetInstance();
    for (QueueItem& item : queue) {
        if (item.request && manager)
            manager->removeRequest(item.request);
        item.request = nullptr;
        item.sending = false;
    }
}

void AnalyticsTool::DeleteQueuedEvents() {
    // Comes before the queue is emptied, since the items are where the request to withdraw is
    // found.
    ClearEvents();
    queue.clear();
    // Goes by the folder and not by the queue, so files that were never read in, or whose names
    // are no event number, are deleted too.
    for (const Brask::String& name : StoredEventNames())
        Brask::File::fileDelete(GetEventsPath(name).c_str());
    // Left in place, the mark would make the next Init add a "sessionEnd" for a session whose
    // events are gone.
    if (Brask::File::fileExists(GetTimestampPath().c_str()))
        Brask::File::fileDelete(GetTimestampPath().c_str());
    // Lets Update start a cold session when the consent is given again. lastEventNumber is kept,
    // so numbering goes on from there within this run.
    initialised = false;
    elapsed = 0.0f;
}

} // namespace QOR

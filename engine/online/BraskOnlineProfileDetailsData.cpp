#include "BraskOnlineProfileDetailsData.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskOptions.h"
#include "BraskUtilsData.h"
#include "BraskZip.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cstring>

namespace Brask {

const char* const OnlineProfileDetailEvent::CLASS_NAME = "OnlineProfileDetailEvent";
const char* const OnlineProfileDetailsData::CLASS_NAME = "OnlineProfileDetailsData";
const char* const OnlineProfileDetailsData::HTTP_DATA = "api/userinfo/";
const char* const OnlineProfileDetailsData::HTTP_WINDOW = "games.php";
const char* const OnlineProfileDetailsData::TIMESTAMP_OPTION = "profile_win_timestamp";

namespace {

const char* const kDetailLog = "ProfileDetails";

OnlineProfileDetailsData::DetailCreator& DetailCreatorSlot() {
    static OnlineProfileDetailsData::DetailCreator creator;
    return creator;
}

// The delay before the n-th resend (1-based): 1, 2, 4 s and so on, at most
// a minute.
uint64_t ResendDelayMs(int resend) {
    const int doublings = std::min(resend - 1, 16);
    return std::min<uint64_t>(uint64_t(1000) << doublings, uint64_t(OnlineProfileDetailsData::kResendMaxMs));
}

bool QueueSiteRequest(const Ptr<HttpRequest>& request) {
    HttpManager* queue = HttpManager::GetInstance();
    return queue && queue->addRequest(request);
}

// An answer worth parsing: not empty, and not the site's "unknown server".
Ptr<Config> ParseAnswer(HttpRequest& request) {
    const String& body = request.getContent();
    if (body.isEmpty() || std::strstr(body.c_str(), "unknown server"))
        return nullptr;
    return Config::LoadFromJsonString(body.c_str(), body.getLength());
}

} // namespace

bool OnlineProfileDetailEvent::Is(const char* className) const {
    return (className && std::strcmp(className, CLASS_NAME) == 0) || DataEvent::Is(className);
}

void OnlineProfileDetailsData::SetDetailCreator(DetailCreator creator) { DetailCreatorSlot() = std::move(creator); }

OnlineProfileDetailsData::~OnlineProfileDetailsData() {
    HttpManager* queue = HttpManager::GetInstance();
    if (!queue)
        return;
    for (Pending& entry : pending)
        queue->removeRequest(entry.request);
    queue->removeRequest(layoutRequest);
}

bool OnlineProfileDetailsData::Is(const char* className) const {
    return className == CLASS_NAME || DataProvider::Is(className);
}

String OnlineProfileDetailsData::SiteUrl(const char* path) {
    BaseGame* game = GetGame();
    const Config* config = game ? game->GetConfig() : nullptr;
    const String host = config && config->IsMap() ? config->AsMapping().GetValueAsString("accountWebHost", "") : String();
    return host.isEmpty() ? host : String::Format("https://%s/%s", host.c_str(), path);
}

long long OnlineProfileDetailsData::GetTimestamp() const {
    BaseGame* game = GetGame();
    Options* options = game ? game->GetOptions() : nullptr;
    return options ? options->GetLInt(TIMESTAMP_OPTION, kDefaultTimestamp) : kDefaultTimestamp;
}

bool OnlineProfileDetailsData::IsDetailAvailable(int32_t userId) const {
    auto found = cache.find(userId);
    return found != cache.end() && s3eTimerGetUTC() < found->second.received + kCacheMs;
}

void OnlineProfileDetailsData::GetDetail(int32_t userId) {
    if (IsDetailAvailable(userId)) {
        Ptr<DataEvent> event(new OnlineProfileDetailEvent(*cache[userId].detail, userId));
        InvokeListeners(event.get());
        return;
    }
    AskProfileDetail(userId);
}

// A POST to the site that starts with the layout timestamp; answered in order.
Ptr<HttpRequest> OnlineProfileDetailsData::NewRequest(const String& url) {
    Ptr<HttpRequest> request(new HttpRequest());
    request->method = HttpRequest::POST;
    request->url = url;
    request->setFormData("timestamp", String::Format("%lld", GetTimestamp()));
    request->setContentAvailableCallback(HttpRequest::Delegate(this, &OnlineProfileDetailsData::OnHTTPResponse), nullptr,
                                         true);
    return request;
}

void OnlineProfileDetailsData::AskProfileDetail(int32_t userId) { Ask(userId, 0); }

void OnlineProfileDetailsData::Ask(int32_t userId, int resendCount) {
    BaseGame* game = GetGame();
    const String url = SiteUrl(HTTP_DATA);
    if (url.isEmpty() || !game)
        return;
    Ptr<HttpRequest> request = NewRequest(String::Format("%s%d/%d", url.c_str(), userId, int(game->GetGameID())));
    const int server = LoginServer::GetSelectedLoginServerIndex();
    if (server > 5)
        request->setFormData("server", "dev");
    if (server != 0)
        request->setFormData("server", LoginServer::GetLoginServerLegacyName(server));
    if (QueueSiteRequest(request))
        pending.push_back(Pending{request, userId, resendCount});
}

void OnlineProfileDetailsData::SendTimestamp() {
    BaseGame* game = GetGame();
    const String url = SiteUrl(HTTP_WINDOW);
    if (layoutRequest || url.isEmpty() || !game)
        return;
    Ptr<HttpRequest> request = NewRequest(url);
    request->setFormData("gameID", String::Format("%d", int(game->GetGameID())));
    const int server = LoginServer::GetSelectedLoginServerIndex();
    if (server != 0)
        request->setFormData("server", LoginServer::GetLoginServerLegacyName(server));
    if (QueueSiteRequest(request))
        layoutRequest = request;
}

void OnlineProfileDetailsData::Update(float) {
    const uint64_t now = s3eTimerGetMs();
    std::vector<Resend> due;
    for (auto it = resends.begin(); it != resends.end();) {
        if (it->dueMs <= now) {
            due.push_back(*it);
            it = resends.erase(it);
        } else {
            ++it;
        }
    }
    for (const Resend& resend : due)
        Ask(resend.userId, resend.resends);
}

void OnlineProfileDetailsData::OnHTTPResponse(HttpRequest* request, void*) {
    if (!request)
        return;
    Ptr<HttpRequest> held(request);
    const bool answered = request->getError() == 0 && request->getResponseCode() == 200;
    if (request == layoutRequest.get()) {
        if (answered) {
            Ptr<Config> document = ParseAnswer(*request);
            if (document && document->IsMap() && !document->AsMapping().GetValueAsBool("uptodate", false))
                ProcessIncomingWindowConfig(&document->AsMapping());
        }
        if (HttpManager* queue = HttpManager::GetInstance())
            queue->removeRequest(layoutRequest);
        layoutRequest = nullptr;
        return;
    }
    auto found = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.request.get() == request; });
    if (found == pending.end())
        return;
    const Pending entry = *found;
    pending.erase(found);
    if (!answered) {
        // Asked again while the failure lasts, but after a growing wait: sent
        // again at once, a site that fails at once would be asked in a tight
        // loop, every frame.
        if (entry.userId > 0) {
            const int next = entry.resends < 1000 ? entry.resends + 1 : entry.resends;
            const uint64_t wait = ResendDelayMs(next);
            ConsoleLog::Error(kDetailLog, String::Format("the details of user %d could not be fetched; asked again in %d s",
                                                         entry.userId, int(wait / 1000)));
            resends.push_back(Resend{entry.userId, next, s3eTimerGetMs() + wait});
        }
        return;
    }
    if (Ptr<Config> document = ParseAnswer(*request))
        ProcessIncomingUserConfig(document.get());
}

void OnlineProfileDetailsData::ProcessIncomingUserConfig(Config* document) {
    if (!document || !document->IsMap() || !DetailCreatorSlot())
        return;
    const int32_t userId = document->AsMapping().GetValueAsInt("userID", 0);
    std::unique_ptr<OnlineProfileDetailBase> fresh = DetailCreatorSlot()();
    if (!fresh)
        return;
    fresh->Init(document);
    Cached& entry = cache[userId];
    // Kept in place: an earlier event's reference shows the newest detail.
    if (entry.detail)
        entry.detail->TakeFrom(*fresh);
    else
        entry.detail = std::move(fresh);
    entry.received = s3eTimerGetUTC();
    Ptr<DataEvent> event(new OnlineProfileDetailEvent(*entry.detail, userId));
    InvokeListeners(event.get());
}

void OnlineProfileDetailsData::ProcessIncomingWindowConfig(ConfigMapping* document) {
    if (!document)
        return;
    BaseGame* game = GetGame();
    Options* options = game ? game->GetOptions() : nullptr;
    // A reply without a timestamp keeps the stored one. Stored with its 64
    // bits: cut to 32, a timestamp past 2^31 would be kept, and sent back to
    // the site, as another number.
    if (options && document->HasKey("timestamp")) {
        options->SetLInt(TIMESTAMP_OPTION, document->GetValueAsLLInt("timestamp", GetTimestamp()));
        options->Save();
    }
    const String layout = String::Format("ram://%s", GetDetailWindowLayoutPah());
    if (Ptr<Config> window = document->GetValue("window")) {
        Utils::CreateDirectories(layout.c_str());
        if (!window->SaveAsFile(layout.c_str(), Config::COMPRESSION_NONE))
            ConsoleLog::Error(kDetailLog, "the profile window's layout cannot be saved");
    }
    if (Ptr<Config> files = document->GetValue("files_list"))
        CheckFiles(files.get());
}

void OnlineProfileDetailsData::CheckFiles(Config* list) {
    if (!list || !list->IsSeq())
        return;
    std::vector<String> missing;
    for (const Ptr<Config>& entry : list->AsSequence().GetItems()) {
        if (!entry || !entry->IsScalar())
            continue;
        const String name = entry->AsString();
        // Names from the site stay on their drive, as zip entries do.
        String normalised;
        if (!Unzip::NormaliseEntryName(name, normalised)) {
            ConsoleLog::Error(kDetailLog, "a listed file leaves its folder; not asked for");
            continue;
        }
        if (!File::fileExists(name.c_str()))
            missing.push_back(name);
    }
    if (BaseGame* game = GetGame())
        game->SendAskFiles(missing);
}

} // namespace Brask

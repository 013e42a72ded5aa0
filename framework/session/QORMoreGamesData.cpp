/*
 * Keeps a server-supplied list of games in a local file and asks for the images it names that are
 * not on the device. Construction posts the stored list's timestamp; the answer arrives in
 * OnAnswer, which saves a newer list and then looks for missing images. The file is the shared
 * state: readers load it again on each call instead of keeping a copy in memory. At most one
 * request is open at a time, and the request member doubles as the busy mark.
 */
#include "QORMoreGamesData.h"

#include "BraskBaseGame.h"
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "s3eDebug.h"
#include "s3eFile.h"

#include <cstring>

namespace QOR {

const char* const MoreGamesData::CLASS_NAME = "MoreGamesData";

namespace {

// The engine configuration's mapping, when there is one.
const Brask::ConfigMapping* EngineConfig() {
    // The returned mapping belongs to the game's configuration, so callers use it at once and do
    // not keep it. Null means no game, no configuration or one that is not a mapping.
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Config* config = game ? game->GetConfig() : nullptr;
    return config && config->IsMap() ? &config->AsMapping() : nullptr;
}

// What an entry needs: a scalar image, or a custom flag. An image path is
// used as the server gives it: the file layer keeps it in its drive, and a
// received file's name is checked before it is written.
bool EntryIsWellFormed(const Brask::Config& entry) {
    if (!entry.IsMap())
        return false;
    if (entry.HasKey("custom"))
        return true;
    return entry.HasScalar("image");
}

} // namespace

MoreGamesData::MoreGamesData() { SendTimestamp(); }

MoreGamesData::~MoreGamesData() {
    // The request's callback is bound to this object, so an open request must leave the manager
    // before the object is gone.
    if (request)
        if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
            manager->removeRequest(request);
    request = nullptr;
}

bool MoreGamesData::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataProvider::Is(className);
}

Brask::String MoreGamesData::GetEndpoint() {
    const Brask::ConfigMapping* config = EngineConfig();
    return config ? config->GetValueAsString("moreGamesApi", "") : Brask::String();
}

// Does nothing while a request is open, or when the manager, the game or the endpoint is missing.
// Those cases leave no trace, so a later call can try again.
void MoreGamesData::SendTimestamp() {
    if (request)
        return;
    Brask::HttpManager* manager = Brask::HttpManager::GetInstance();
    const Brask::String endpoint = GetEndpoint();
    Brask::BaseGame* game = Brask::GetGame();
    if (!manager || !game || endpoint.getLength() == 0)
        return;
    const Brask::ConfigMapping* config = EngineConfig();
    const int store = config ? config->GetValueAsInt("store", -1) : -1;
    request = new Brask::HttpRequest();
    request->method = Brask::HttpRequest::POST;
    request->url = endpoint;
    // The timestamp comes from the stored list and is 0 when there is none, as on a first start.
    request->setFormData("timestamp", Brask::String::Format("%lld", GetTimestamp()));
    request->setFormData("gameID", Brask::String::Format("%d", int(game->GetGameID())));
    request->setFormData("store", Brask::Utils::GetStoreAsString(Brask::StoreName(store)));
    // The callback is set before the request is queued, so no answer can arrive without a
    // receiver.
    request->setContentAvailableCallback(fastdelegate::MakeDelegate(this, &MoreGamesData::OnAnswer), nullptr);
    // A request the queue refused is dropped, so that a later call may try.
    if (!manager->addRequest(request))
        request = nullptr;
}

void MoreGamesData::OnAnswer(Brask::HttpRequest* answered, void*) {
    // An answer to any request other than the open one is ignored.
    if (answered != request.get())
        return;
    // Keep the request alive for this call; the provider lets go of it.
    Brask::Ptr<Brask::HttpRequest> done = request;
    if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
        manager->removeRequest(done);
    // Cleared before the checks below, so a failed or refused answer also frees the way for the
    // next SendTimestamp.
    request = nullptr;

    if (done->getError() || done->getResponseCode() != 200)
        return;
    const Brask::String& body = done->getContent();
    // A reply with code 200 can still carry an error text in its body, so the code alone does not
    // decide.
    if (body.getLength() == 0 || body.indexOf("unknown server") >= 0)
        return;
    // The size is tested before parsing, so an oversized answer costs no parsing and leaves the
    // stored list as it was.
    if (body.getLength() > MAX_BODY) {
        IwTraceChannel("MOREGAMES", "answer of %d bytes refused", body.getLength());
        return;
    }
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(body);
    if (!tree)
        return;
    // A missing uptodate key counts as true, so only an answer that says false replaces the file.
    if (tree->IsMap() && !tree->AsMapping().GetValueAsBool("uptodate", true)) {
        s3eFileMakeDirectory("moreGames");
        if (!tree->SaveAsFile(GetConfigPath().c_str(), Brask::Config::COMPRESSION_NONE))
            IwTraceChannel("MOREGAMES", "cannot save %s", GetConfigPath().c_str());
    }
    // Runs for an up-to-date answer as well, since images can be missing while the list is
    // current. After a failed save it works with whatever list can be loaded.
    CheckFiles();
}

// A missing file, one that cannot be parsed and one whose root is not a mapping all give null, so
// callers need a single test.
Brask::Ptr<Brask::Config> MoreGamesData::LoadList() {
    if (!Brask::File::fileExists(GetConfigPath().c_str()))
        return nullptr;
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromFile(GetConfigPath().c_str(), Brask::Config::COMPRESSION_NONE);
    return tree && tree->IsMap() ? tree : nullptr;
}

// Returns only the sections sequence, never the whole list; a list without one counts as no list.
Brask::Ptr<Brask::Config> MoreGamesData::GetConfig() {
    Brask::Ptr<Brask::Config> tree = LoadList();
    Brask::Ptr<Brask::Config> sections = tree ? tree->AsMapping().GetValue("sections") : nullptr;
    if (!sections || !sections->IsSeq())
        return nullptr;
    return sections;
}

long long MoreGamesData::GetTimestamp() {
    Brask::Ptr<Brask::Config> tree = LoadList();
    return tree ? tree->AsMapping().GetValueAsLLInt("ts", 0) : 0;
}

// Without a resource manager the name is returned unchanged.
Brask::String MoreGamesData::GetImagePath(const Brask::String& image) {
    if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance())
        return resources->GetPrefix(image.c_str());
    return image;
}

bool MoreGamesData::IsFileAvailable(const Brask::String& path) {
    return Brask::File::fileExists(path.c_str());
}

// Works on an all-or-nothing basis: one malformed section or entry ends the check and nothing is
// requested, not even images already found missing. With two missing images in the first section
// and a broken second section, no request goes out.
void MoreGamesData::CheckFiles() {
    Brask::Ptr<Brask::Config> sections = GetConfig();
    if (!sections)
        return;
    std::vector<Brask::String> missing;
    for (const Brask::Ptr<Brask::Config>& section : sections->AsSeq()) {
        // A section needs a games sequence or a divider key. One with only a divider is valid but
        // names no images, so it is skipped below.
        if (!section || !section->IsMap() || (!section->HasSeq("games") && !section->HasKey("divider")))
            return;
        if (!section->HasSeq("games"))
            continue;
        for (const Brask::Ptr<Brask::Config>& entry : (*section)["games"].AsSeq()) {
            if (!entry || !EntryIsWellFormed(*entry))
                return;
            // Entries flagged as custom are not checked for an image.
            if (entry->AsMapping().GetValueAsBool("custom", false))
                continue;
            const Brask::String path = GetImagePath((*entry)["image"].AsString());
            // Paths are not compared with each other, so an image named by two entries is listed
            // twice.
            if (!IsFileAvailable(path))
                missing.push_back(path);
        }
    }
    // The missing files go out together in one request, after the whole list has passed the
    // checks.
    if (!missing.empty())
        if (Brask::BaseGame* game = Brask::GetGame())
            game->SendAskFiles(missing);
}

} // namespace QOR

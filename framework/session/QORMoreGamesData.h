#pragma once
// The cross-promotion list: "moreGames/config.yaml" on the device, refreshed
// from the maker's server. At start-up the provider posts the time stamp
// of the list it has; the server answers that the list is up to date or
// with a whole new list, which replaces the file. Then every image the list
// names must be on the device: missing ones are asked of the game server.
//
// The endpoint is the engine configuration's "moreGamesApi" (empty: no
// request is ever sent); the build's store is its "store" (a store number).
// Answers over MAX_BODY bytes are refused (the HTTP layer bounds no body,
// and a larger one would be parsed on the main thread, stalling the menu);
// image paths are used as given, the file layer keeping them in their
// drive. Main thread only; failures are silent (a trace line), the old
// list stays.
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskHttpRequest.h"

namespace QOR {

class MoreGamesData : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "MoreGamesData"
    // The answer is parsed on the main thread: a flood from the server must
    // not stall the menu, and no list of the maker's games comes near this.
    static constexpr int MAX_BODY = 1 << 20;

    // Sends the request at once.
    MoreGamesData();
    // Takes a request still in flight out of the HTTP queue.
    ~MoreGamesData() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    // Unless one is in flight: posts "timestamp", "gameID" and "store".
    void SendTimestamp();
    bool IsRequestInFlight() const { return request.get() != nullptr; }

    // The list file's "sections", or null when the file is missing or is
    // not a mapping with a "sections" sequence.
    static Brask::Ptr<Brask::Config> GetConfig();
    // The list's "ts"; 0 when the file or the key is missing.
    static long long GetTimestamp();
    // Asks the game server for the images of the list that are missing; a
    // malformed list asks for nothing.
    static void CheckFiles();

    static Brask::String GetConfigPath() { return "moreGames/config.yaml"; }
    // The image's path with the resource prefix rules.
    static Brask::String GetImagePath(const Brask::String& image);
    // Whether the file is on one of the drives.
    static bool IsFileAvailable(const Brask::String& path);
    // The configured endpoint; empty when there is none.
    static Brask::String GetEndpoint();

private:
    void OnAnswer(Brask::HttpRequest* answered, void* userData);
    static Brask::Ptr<Brask::Config> LoadList();

    Brask::Ptr<Brask::HttpRequest> request;
};

} // namespace QOR

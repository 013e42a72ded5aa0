// Watching sessions: a load request with the spectate flag, or any load
// request of a user who does not play in the session, is answered as the
// watcher may see the session; with the flag the watcher then hears the
// session's new events as its members do. The session's settings say who
// may watch: "spectating" while it runs, "spectating_finished" once it has
// ended; a member replaying its own game may always.
#include "TestServerSessions.h"

#include "TestServerLog.h"

namespace TestServer {

namespace {

constexpr int kOpenState = 0;
constexpr int kRunningState = 1;
constexpr int kFinishedState = 2;

// The error a watcher gets, or null when the session may be watched.
const char* watchRefusal(const Session& session, bool member)
{
    if (session.state != kRunningState && session.state != kFinishedState)
        return "ErrWrongState";
    if (member)
        return nullptr;
    const bool running = WatchSetting(session, "spectating");
    const bool finished = WatchSetting(session, "spectating_finished");
    if (!running && !finished)
        return "ErrUserPrivacySetting";
    if (session.state == kRunningState && !running)
        return "ErrCantSpectateRunning";
    return nullptr;
}

bool watchLoad(Server& server, SessionBook& book, User& user, Brask::ConfigMapping& data)
{
    const int id = data.GetValueAsInt("sessionToLoad", -1);
    const bool force = data.GetValueAsBool("_spectateEnabledForce", false);
    Session* session = book.find(id);
    if (!session)
        return false; // the members' handling answers "ErrDoesntExist"
    const bool member = session->member(user.name) != nullptr;
    if (member && !force)
        return false;
    Brask::Ptr<Brask::ConfigMapping> answer;
    if (const char* refusal = watchRefusal(*session, member)) {
        answer = new Brask::ConfigMapping();
        answer->Set("sessionID", id);
        answer->Set("error", refusal);
        Log("watch request of " + user.name + " for session " + std::to_string(id) + ": " + refusal);
    } else {
        // A watcher sees every event from the first; what it has seen is its own business.
        Member watcher;
        watcher.name = user.name;
        answer = LoadedAnswer(server, book, *session, watcher, -1);
        answer->Set("user_events_seen", 0);
        if (force && !member)
            session->watchers.insert(user.name);
    }
    server.SendQuery(user, "session_loaded", answer.get());
    return true;
}

} // namespace

void InstallSpectateFeatures(Server& server)
{
    std::shared_ptr<SessionBook> book = SessionBookOf(server);
    if (!book) {
        Log("watching needs the session features installed first");
        return;
    }
    book->watchLoad = [&server, weak = std::weak_ptr<SessionBook>(book)](User& user, Brask::ConfigMapping& data) {
        std::shared_ptr<SessionBook> held = weak.lock();
        return held && watchLoad(server, *held, user, data);
    };
}

} // namespace TestServer

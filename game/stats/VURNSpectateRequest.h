#pragma once
// One load request of a spectating screen and the wait for its answer: the
// framework game's load-data handler points here while it waits; the wait
// ends with the answer, after 30 seconds, when the connection ends, or when
// its owner lets it go. An owner that lets it go while waiting leaves the
// game's handler clean (when it is still this one) and has the game drop
// the late answer.
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskTimer.h"

#include <functional>
#include <memory>

namespace VURN {

class SpectateRequest : public Brask::DataListener {
public:
    static constexpr float TIMEOUT_SECONDS = 30;

    using AnswerFn = std::function<void(Brask::Ptr<Brask::ConfigMapping>)>;
    using GiveUpFn = std::function<void()>;

    // `onAnswer` hears the answer once; `onGiveUp` the timeout or the end
    // of the connection, once. Both run on the game's thread.
    SpectateRequest(AnswerFn onAnswer, GiveUpFn onGiveUp);
    ~SpectateRequest() override;
    SpectateRequest(const SpectateRequest&) = delete;
    SpectateRequest& operator=(const SpectateRequest&) = delete;

    // Asks the server for the session (entering it when `enter`). False,
    // with nothing sent, without a game or a connected net client. A new
    // request replaces a pending one.
    bool Send(int sessionId, bool enter, bool spectateForce);
    // Stops waiting; see the top of the file.
    void Cancel();
    bool IsPending() const { return pending; }
    // An entering request put up the game's connection overlay; an answer
    // that is not loaded takes it down here.
    void HideWaiting();

    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;

private:
    void OnAnswer(Brask::Ptr<Brask::ConfigMapping> answer);
    void GiveUp();
    void Stop();

    AnswerFn onAnswer;
    GiveUpFn onGiveUp;
    std::unique_ptr<Brask::Timer> timer;
    bool pending = false;
    bool listening = false;
    bool entered = false;
};

} // namespace VURN

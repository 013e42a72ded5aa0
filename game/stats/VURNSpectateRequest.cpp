/*
 * Sends one load request at a time and waits for its answer. Send puts the game's session data
 * handler, a connection listener and a timer in place, and the wait then ends in OnAnswer or in
 * GiveUp. The pending flag decides whether a late timer call or connection event still counts, and
 * both endings clear it before they call the owner back.
 */
#include "VURNSpectateRequest.h"

#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "BraskNetClientEvents.h"
#include "QORGame.h"

namespace VURN {

namespace {

QOR::Game::SessionDataHandler HandlerOf(SpectateRequest* request,
                                        void (SpectateRequest::*method)(Brask::Ptr<Brask::ConfigMapping>)) {
    return fastdelegate::MakeDelegate(request, method);
}

} // namespace

SpectateRequest::SpectateRequest(AnswerFn answer, GiveUpFn giveUp)
    : onAnswer(std::move(answer)), onGiveUp(std::move(giveUp)) {}

SpectateRequest::~SpectateRequest() { Cancel(); }

bool SpectateRequest::Send(int sessionId, bool enter, bool spectateForce) {
    QOR::Game* game = QOR::GetQORGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    if (!client || !client->IsConnected())
        return false;
    // Stop, not Cancel: a pending request's handler is replaced on the next line anyway.
    Stop();
    game->SetSessionDataHandler(HandlerOf(this, &SpectateRequest::OnAnswer));
    pending = true;
    entered = enter;
    if (!listening) {
        client->RegisterListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)));
        listening = true;
    }
    if (!timer) {
        // Kept for the request's life: it may stop from inside its own call.
        timer = std::make_unique<Brask::Timer>("spectateRequest");
        timer->duration = TIMEOUT_SECONDS * 1000;
        timer->function = [this] { GiveUp(); };
        game->GetTimerManager().AddTimer(timer.get());
    }
    timer->Reset();
    timer->Start();
    // Sent last, so handler, listener and timer already stand when the answer comes.
    client->SendLoadSessionRequest(Brask::SessionId(sessionId), enter, spectateForce);
    return true;
}

void SpectateRequest::Stop() {
    if (timer)
        timer->Stop();
    pending = false;
}

void SpectateRequest::Cancel() {
    if (!pending)
        return;
    QOR::Game* game = QOR::GetQORGame();
    // Another screen may have set its own handler since; clearing that one would lose its answer.
    if (game && game->GetSessionDataHandler() == HandlerOf(this, &SpectateRequest::OnAnswer)) {
        game->SetSessionDataHandler(QOR::Game::SessionDataHandler());
        game->DropNextSessionAnswer();
    }
    Stop();
}

// The entered flag outlives Stop and Cancel, so this still works after the wait has ended, and a
// second call does nothing.
void SpectateRequest::HideWaiting() {
    QOR::Game* game = QOR::GetQORGame();
    if (game && entered)
        game->HideConnectionScene(false);
    entered = false;
}

void SpectateRequest::OnAnswer(Brask::Ptr<Brask::ConfigMapping> answer) {
    // The game cleared its handler before this call.
    Stop();
    if (onAnswer)
        onAnswer(answer);
}

void SpectateRequest::GiveUp() {
    // Timer and connection events both lead here; whichever comes second finds nothing pending.
    if (!pending)
        return;
    Brask::ConsoleLog::Info("Spectate", "no answer to the load request; given up");
    Cancel();
    HideWaiting();
    if (onGiveUp)
        onGiveUp();
}

void SpectateRequest::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (pending && event &&
        (event->Is(Brask::ConnectionClosedEvent_ClassName) || event->Is(Brask::ConnectionLostEvent_ClassName)))
        GiveUp();
}

} // namespace VURN

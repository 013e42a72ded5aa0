/*
 * Connects the engine's callbacks to the game's scenes, session, UI manager and network messages.
 * Construction registers message types, listeners and the gesture dispatcher; init then starts
 * what needs a running engine. Each frame, update serves the console, delegates, connection and UI
 * with real time before the base game gets time scaled by the session's state. Gestures take two
 * steps: a search through the scene stack from the top finds an accepter and notes its scene, and
 * later events go to that scene. Session changes are stored first and carried out by
 * ActiveNewSession, while loading a save switches directly.
 */
#include "QORGame.h"

#include "BraskBaseApp.h"
#include "BraskBaseScene.h"
#include "BraskGestureEngine.h"
#include "BraskHttpManager.h"
#include "BraskNetClient.h"
#include "BraskOnlineProfileDetailsData.h"
#include "BraskUtils.h"
#include "s3eTimer.h"
#include "s3eWebView.h"
#include "BraskVirtualScreen.h"
#include "QORBMLabel.h"
#include "QORConsole.h"
#include "QORConsoleData.h"
#include "QORBillboard.h"
#include "QORUITextAreaSetter.h"
#include "QORUIManager.h"
#include "QORPopupScene.h"
#include "QORAchievements.h"
#include "QORProfileCloudMessages.h"
#include "QOREventSession.h"
#include "QOREvents.h"
#include "QORProfiles.h"
#include "QORNetMessages.h"
#include "QORChatMessages.h"
#include "QORRelationMessages.h"
#include "QORLobbyMessages.h"
#include "QOROnlineProfileDetail.h"
#include "QORPuppetMasterMsg.h"
#include "QORConnectionFailedMsg.h"
#include "QORDisconnectByOtherClientMsg.h"
#include "BraskNetMessageConfig.h"

namespace QOR {

namespace {
// A notice about a save that cannot be loaded stays long enough to be read.
constexpr int kUnreadableSaveNoticeMs = 6000;
} // namespace

// The engine's gesture engine asks the game through this.
class Game::Dispatcher : public Brask::GestureDispatcher {
public:
    // Keeps a plain pointer to the game that owns it, so it must not be used after the game is
    // gone; the destructor takes it off the engine for that reason.
    explicit Dispatcher(Game* game) : game(game) {}
    Brask::GestureAccepter* GetGestureAccepter(float x, float y, const char* name) override {
        return game->GetGestureAccepter(x, y, name);
    }
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override {
        return game->ProcessGesture(accepter, event);
    }
    bool CloseVirtualKeyboard() override { return game->CloseVirtualKeyboard(); }

private:
    Game* game;
};

Game::Game() : dispatcher(new Dispatcher(this)) {
    // The callback captures this game, so heldMoves must not call it once the game is destroyed.
    heldMoves.onRefused = [this](const HeldMoves::Entry& entry) { AskToGiveUpHeldMoves(entry); };
    // The framework's events registered their factories before main; this
    // call is what keeps their registry in a program linked from the
    // static library (an object nothing names is left out, with its
    // initialisers).
    BaseGameEvent::RegisterAllEvents();
    RegisterNetMessages();
    RegisterChatMessages();
    RegisterRelationMessages();
    RegisterLobbyMessages();
    RegisterProfileCloudMessages();
    Brask::OnlineProfileDetailsData::SetDetailCreator(
        [] { return std::unique_ptr<Brask::OnlineProfileDetailBase>(new OnlineProfileDetail()); });
    RegisterDispatcher();
    // A manager that already exists is used as it is. The flag records that this game made one,
    // and the destructor deletes it only then.
    if (!UIManager::GetInstance()) {
        new UIManager();
        ownsUIManager = true;
    }
    // The remote-control message reaches the running session through here.
    if (Brask::NetClient* client = GetNetClient())
        client->RegisterNetMsgListener(PuppetMasterMsg_ClassName, this, 0);
    RegisterServerAnswerListeners();
    RegisterWidgetClasses();
}

// Called from the constructor and again from init. The flag is set only when an engine was there,
// so an early call without one can be made up for later and the dispatcher is not added twice.
void Game::RegisterDispatcher() {
    if (dispatcherRegistered)
        return;
    if (Brask::GestureEngine* engine = Brask::BaseApp::GetGestureEngine()) {
        engine->addDispatcher(dispatcher.get());
        dispatcherRegistered = true;
    }
}

Game::~Game() {
    if (ownsUIManager)
        delete UIManager::GetInstance();
    BMLabel::Terminate();
    // The plane holds components: let it go while the engine still runs.
    Billboard::_projectionPlane = nullptr;
    // The engine is asked for again because it may have gone since the registration.
    if (dispatcherRegistered)
        if (Brask::GestureEngine* engine = Brask::BaseApp::GetGestureEngine())
            engine->removeDispatcher(dispatcher.get());
    // A request still running is taken out of the manager, so that it does not outlive the game it
    // was made for.
    if (connectedAccountsRequest)
        if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
            manager->removeRequest(connectedAccountsRequest);
    s3eWebViewTerminate();
    UnregisterPlatformCallbacks();
    Console::SetLogHook(false);
    ConsoleData::Release();
}

Brask::GestureDispatcher* Game::GetGestureDispatcher() const { return dispatcher.get(); }

void Game::init() {
    s3eWebViewInit();
    // Held from the start; the first popup puts it on the scene stack.
    if (!popupScene)
        popupScene = new PopupScene();
    BMLabel::Init();
    Brask::BaseGame::init();
    // The destructor switches the hook off again.
    Console::SetLogHook(Console::IsAllowed(IsDebugMode()));
    RegisterPlatformCallbacks();
    CreateCrashReportUploader();
    InitAnalytics();
    // Heard only once the game runs; the net client acts on both itself
    // after its listeners.
    if (Brask::NetClient* client = GetNetClient())
        for (const char* type : {DisconnectByOtherClientMsg_ClassName, ConnectionFailedMsg_ClassName})
            client->RegisterNetMsgListener(type, this, 0);
    // Used without a null check, so the analytics front end must be set up before this line.
    analyticsFrontEnd->StartSession(false);
    // The gesture engine may have started after the game was made.
    RegisterDispatcher();
}

int Game::ProcessKeyEvent(s3eKeyboardEvent* event) {
    // The UI manager is asked first, and any result other than 0 ends the matter; only 0 lets the
    // key reach the base game.
    if (UIManager* manager = UIManager::GetInstance())
        if (int result = manager->ProcessKeyEvent(event))
            return result;
    return Brask::BaseGame::ProcessKeyEvent(event);
}

void Game::OnKeyboardHeightChanged(float height) {
    if (UIManager* manager = UIManager::GetInstance())
        manager->OnKeyboardHeightChanged(height);
}

bool Game::CloseVirtualKeyboard() {
    UIManager* manager = UIManager::GetInstance();
    return manager && manager->CloseVirtualKeyboard();
}

float Game::GetUIScaling() const {
    // The notched iPhone layout leaves room around the notch; other screens
    // with cut-outs keep the full scale unless they are very wide.
    if (Brask::Utils::IsIPhoneXLayout())
        return 0.7f;
    const Brask::VirtualScreen* screen = GetVirtualScreen();
    // The limit is exclusive: a surface 2000 wide keeps 1.0 and one 2001 wide gets 0.7. Without a
    // screen the scale is 1.0.
    return screen && screen->surfaceWidth > 2000 ? 0.7f : 1.0f;
}

void Game::changeScene(const Brask::Ptr<Brask::BaseScene>& scene) {
    // Set before the branch, so both ways of changing the scene ask for the reset and record the
    // next main scene.
    frameRateResetRequested = true;
    nextMainScene = scene;
    Brask::Ptr<EventSession> current = GetEventSession();
    // Without a session, or in any loading state but the replay, the base game carries out the
    // change.
    if (!current || current->GetLoadingState() != EventSession::LOADING_REPLAY) {
        Brask::BaseGame::changeScene(scene);
        return;
    }
    // A session being rebuilt shows no loading scene: the new scene replaces
    // the stack now, and the engine's switch finds nothing left to do.
    ClearScenes();
    mainScene = scene;
    // A null scene is allowed here and leaves the stack empty.
    if (scene)
        AddScene(scene.get());
    sceneChangeTime = s3eTimerGetMs();
}

// Uses the same test as changeScene: during a replay there is no loading scene to hide.
bool Game::IsAbleToHideLoadingScene() {
    Brask::Ptr<EventSession> current = GetEventSession();
    return !current || current->GetLoadingState() != EventSession::LOADING_REPLAY;
}

// Removes the first match only, so a delegate added twice stays registered once. Returning right
// after erase also matters because the iterator is no longer valid then.
void Game::RemoveFrameDelegate(const FrameDelegate& delegate) {
    for (auto it = frameDelegates.begin(); it != frameDelegates.end(); ++it) {
        if (*it == delegate) {
            frameDelegates.erase(it);
            return;
        }
    }
}

Brask::GestureAccepter* Game::GetGestureAccepter(float x, float y, const char* eventName) {
    // Held while asked: a scene's search may change the stack.
    const std::vector<Brask::Ptr<Brask::BaseScene>> copy = scenes;
    // Runs from the last scene to the first, so the topmost one is asked first: three scenes give
    // the indices 2, 1, 0. The test comes before the decrement, so an empty stack skips the loop
    // without the unsigned index wrapping.
    for (size_t i = copy.size(); i-- > 0;) {
        Brask::BaseScene* scene = copy[i].get();
        if (scene->IsInputPaused() || scene->IsStopped())
            continue;
        if (Brask::GestureAccepter* accepter = scene->GetGestureAccepter(x, y, eventName)) {
            // The topmost accepter found decides. If it declines, the search ends with null, so
            // scenes below do not get the gesture and it is not reported as uncaught either.
            if (!accepter->IsAcceptingEvent(eventName, x, y))
                return nullptr;
            // ProcessGesture reads this scene back to find where the following events belong.
            accepter->SetGestureScene(scene);
            return accepter;
        }
    }
    // Reached only when no scene offered an accepter. The pause and stop tests are made again,
    // since the search or a scene's handler may have changed them.
    for (size_t i = copy.size(); i-- > 0;) {
        Brask::BaseScene* scene = copy[i].get();
        if (!scene->IsInputPaused() && !scene->IsStopped())
            scene->ProcessUncaughtGesture(x, y, eventName);
    }
    return nullptr;
}

bool Game::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!accepter)
        return false;
    Brask::Ptr<Brask::BaseScene> scene(accepter->GetGestureScene());
    // The scene may have been paused or stopped since the accepter was found, in which case the
    // rest of the gesture is dropped.
    if (!scene || scene->IsInputPaused() || scene->IsStopped())
        return false;
    return scene->ProcessGesture(accepter, event);
}

void Game::ActiveNewSession() {
    // A prepared session goes first. A requested change is left untouched by this branch and waits
    // for the next call.
    if (preparedSession) {
        Brask::Ptr<Brask::GameSession> prepared(preparedSession.get());
        // The member is cleared before the switch while the local pointer keeps the session alive,
        // so code run by the switch does not find it still pending.
        preparedSession = nullptr;
        changeGameSession(prepared, true);
        return;
    }
    // The flag and not the pointer tells whether a change is wanted, so a request with a null
    // nextSession is still carried out.
    if (!sessionChangeRequested)
        return;
    Brask::Ptr<Brask::GameSession> next = nextSession;
    nextSession = nullptr;
    sessionChangeRequested = false;
    changeGameSession(next, true);
}

// Gives null when there is no game, when it is being destroyed, or when it is of another class, so
// callers must check the result.
Game* GetQORGame() {
    Brask::BaseGame* game = Brask::currentGame;
    if (!game || game->IsDestroying())
        return nullptr;
    return dynamic_cast<Game*>(game);
}

// Each cast relies on the Is test just before it. Messages not matched here go to the base game.
bool Game::ProcessNetMessage(const Brask::NetMessage& message) {
    if (message.Is(PuppetMasterMsg_ClassName))
        return ProcessPuppetMasterMessage(static_cast<const PuppetMasterMsg&>(message));
    if (message.Is(Brask::NetMessageConfig_ClassName)) {
        ProcessConfigMessage(const_cast<Brask::NetMessageConfig*>(static_cast<const Brask::NetMessageConfig*>(&message)));
        // The one message handled twice: the base game processes it after this class and supplies
        // the result.
        return Brask::BaseGame::ProcessNetMessage(message);
    }
    if (message.Is(UpdateFirebaseCloudMessagingTokenResponseMessage::CLASS_NAME)) {
        const auto& reply = static_cast<const UpdateFirebaseCloudMessagingTokenResponseMessage&>(message);
        OnFirebaseTokenUpdateResponse(reply.users, reply.token, reply.language);
        return true;
    }
    if (message.Is(RemoveFirebaseCloudMessagingTokenResponseMessage::CLASS_NAME)) {
        const auto& reply = static_cast<const RemoveFirebaseCloudMessagingTokenResponseMessage&>(message);
        OnFirebaseTokenRemovalResponse(reply.removalSuccess, reply.userId, reply.token);
        return true;
    }
    return Brask::BaseGame::ProcessNetMessage(message);
}

void Game::ProcessEvents(float ms) {
    if (Brask::Ptr<EventSession> current = GetEventSession())
        current->ProcessEvents(ms);
}

bool Game::update(float ms) {
    Console::OnFrame(IsDebugMode());
    // A copy: a delegate may add or remove delegates.
    const std::vector<FrameDelegate> delegates = frameDelegates;
    // Because of the copy, a delegate removed during this loop is still called in this frame, and
    // one added is first called in the next.
    for (const FrameDelegate& delegate : delegates)
        delegate(ms);
    ProcessSavedSessionLoadingData();
    UpdateLostConnection(ms);
    heldMoves.Update(*this, ms);
    // The frame's own milliseconds, before any state's speed factor.
    analyticsTool->Update(ms);
    if (UIManager* manager = UIManager::GetInstance())
        manager->Update(ms);
    // Only the base game's time is scaled. With a 16 ms frame and a speed factor of 2, the
    // delegates and managers above get 16 and the base game gets 32. This block must therefore
    // stay below them.
    if (Brask::Ptr<EventSession> current = GetEventSession())
        if (Brask::Ptr<State> state = current->GetCurrentState())
            ms *= state->GetSpeedFactor();
    return Brask::BaseGame::update(ms);
}

void Game::OnConnectionLost() {
    if (pushLoading)
        SessionLoadingByPushCanceled();
    // Answers to these requests can no longer arrive over the lost connection, so the wait and the
    // list of requested files are dropped.
    waitingForSessionLoad = false;
    requestedFiles.clear();
    Brask::Ptr<EventSession> current = GetEventSession();
    // Only an online session gives up its AI and puppet master; a local one plays on unchanged.
    if (current && current->IsOnline()) {
        current->ReleaseAllAI();
        current->RemovePuppetMaster();
    }
    if (connectionScene) {
        // Once true it stays true here, so a second loss does not erase it. The waiting state is
        // read before ShowInfo changes what the scene shows.
        lostPanelShown = lostPanelShown || connectionScene->IsWaitingForEvent();
        connectionScene->ShowInfo();
    }
    forEachNetProvider([](Brask::NetMessagesDataProvider& provider) { provider.OnConnectionLost(); });
    // A copy: a scene may leave the stack while it hears of it.
    const std::vector<Brask::Ptr<Brask::BaseScene>> stack = scenes;
    for (const Brask::Ptr<Brask::BaseScene>& scene : stack)
        if (scene)
            scene->OnConnectionLost();
    Brask::Ptr<Brask::OnlineAccount> account = GetNetClient() ? GetNetClient()->GetActiveAccount() : nullptr;
    // The providers are told in a second round, after the scenes have heard of the loss. Without a
    // net client the account passed is null.
    forEachNetProvider([&](Brask::NetMessagesDataProvider& provider) { provider.OnlineAccountRemoved(account); });
}

bool Game::LoadGameFromFile(const Brask::String& name) {
    // A negative count keeps the whole log.
    return LoadGameFromFileWithEventsCnt(name, -1);
}

bool Game::LoadGameFromFileWithEventsCnt(const Brask::String& name, int n) {
    // The new session stays local until its events are read; on the early returns it is dropped
    // without having touched the running game.
    Brask::Ptr<EventSession> loaded = CreateSessionFromFile(name);
    if (!loaded)
        return false;
    // Read before switching: a save that cannot be read leaves the running
    // game as it was.
    EventSaver& log = loaded->GetEventSaver();
    EventSaver::LoadResult result = log.LoadEvents(name);
    // Only these two results stop the load; any other goes on with the events that were read.
    if (result == EventSaver::LOAD_NO_FILE || result == EventSaver::LOAD_BAD_HEADER) {
        // The saver has logged why; the player is told as well.
        if (Brask::Ptr<StringManager> texts = GetStringManager("common"))
            ShowPopupNotification(texts->GetText("save_unreadable"), kUnreadableSaveNoticeMs);
        return false;
    }
    changeGameSession(Brask::Ptr<Brask::GameSession>(loaded.get()), true);
    // The count serves as the first index to erase: 10 keeps events 0 to 9, and 0 empties the log.
    if (n >= 0)
        log.EraseEventsFromIndex(n);
    loaded->SetIsLoading(true);
    return true;
}

Brask::Ptr<Achievements> Game::GetAchievements() {
    Brask::Ptr<Brask::DataProvider> provider = GetDataProvider(Achievements_ClassName);
    // The cast is unchecked, so the provider registered under this name must be an Achievements
    // object; a missing one gives null.
    return Brask::Ptr<Achievements>(static_cast<Achievements*>(provider.get()));
}

Brask::Ptr<Profile> Game::GetActiveProfile() const { return profiles ? profiles->GetActiveProfile() : nullptr; }

Brask::Ptr<Brask::OnlineAccount> Game::GetActiveProfileOnlineAccount() const {
    Brask::Ptr<Profile> profile = GetActiveProfile();
    // Null stands both for no active profile and for a profile without an account.
    return profile ? profile->onlineAccount : nullptr;
}

int Game::GetActiveLoginServerIndex() const {
    Brask::Ptr<Brask::OnlineAccount> account = GetActiveProfileOnlineAccount();
    // Index 0 is a valid server, so only a negative one counts as unset: an account with 0 gives
    // 0, one with -1 gives the server selected in general.
    if (account && account->loginServerIndex >= 0)
        return account->loginServerIndex;
    return Brask::LoginServer::GetSelectedLoginServerIndex();
}

} // namespace QOR

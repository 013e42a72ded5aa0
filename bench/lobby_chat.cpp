// The lobby chat under a flood, from the server's answer as the game object
// receives it to the laid-out list of the lobby scene's chat (DejaVu Sans,
// a 2048 x 1536 screen): one "server_lobby_info" answer of 10,000 chat
// lines, one line of 7 MiB, one line from a login of 1 MiB, and one
// ordinary line into a full chat ("one_line_ms" beside each). Goal: each
// answer within 100 ms. Last, one unbreakable line of 64 KiB and of 1 MiB
// laid out alone in a 600-unit box by the text engine, the aligner's worst
// case.
#include "BenchDevice.h"
#include "BraskNetMessageConfig.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "BraskTextSimple.h"
#include "BraskVirtualScreen.h"
#include "LobbyChatAnswer.h"
#include "QORBMLabel.h"
#include "QORGame.h"
#include "QORLobbyComponents.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORUIManager.h"
#include "QORUIScrollList.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

using Brask::Ptr;

namespace {

class ChatBenchGame : public QOR::Game {
public:
    ChatBenchGame() {
        virtualScreen = new Brask::VirtualScreen();
        virtualScreen->setVirtualTransform(2048, 1536, Brask::VirtualScreen::FitPixel,
                                           Brask::VirtualScreen::OriginTopLeft);
        virtualScreen->update(2048, 1536, s3eScreenInsetsCallbackData{}, true);
    }
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
};

// The framework's lobby on the game object, its chat drawn in DejaVu Sans.
struct LobbyWorld {
    LobbyWorld() : resources(std::make_unique<Brask::ResourceManager>()) {
        QOR::BMLabel::Init();
        Brask::ResFontFT* font = Brask::ResFontFT::Create("chat", false);
        font->AddFont("rom://fonts/dejavusans.ttf", 28, 0);
        resources->Add(font);
        game = new ChatBenchGame();
        QOR::UIManager::GetInstance()->SetDefaultFont("#chat");
        lobby = new QOR::MultiplayerLobbyV2();
        game->SetMainScene(lobby.get());
        lobby->loadResources();
    }
    ~LobbyWorld() {
        game->SetMainScene(nullptr);
        lobby = nullptr;
        game = nullptr;
        QOR::BMLabel::Terminate();
    }
    QOR::UIScrollList* List() const {
        return lobby->GetChatHolder()->GetView(QOR::ChatHolder::LOBBY_CHAT)->GetList();
    }

    BenchSupport::RomAndDevice device;
    std::unique_ptr<Brask::ResourceManager> resources;
    Ptr<ChatBenchGame> game;
    Ptr<QOR::MultiplayerLobbyV2> lobby;
};

double Seconds(LobbyWorld& world, const Brask::NetMessageConfig& answer) {
    const auto start = std::chrono::steady_clock::now();
    world.game->ProcessNetMessage(answer);
    benchmark::DoNotOptimize(world.List()->GetContentSize());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The answer handled once per iteration; beside it, one ordinary line
// into the chat the answer left full.
void RunAnswer(benchmark::State& state, const QORTest::ChatEntries& lines) {
    LobbyWorld world;
    const Ptr<Brask::NetMessageConfig> answer = QORTest::LobbyChatAnswer(lines);
    const Ptr<Brask::NetMessageConfig> one = QORTest::LobbyChatAnswer({{"ann", "good luck, have fun"}});
    Seconds(world, *answer); // renders the glyphs once
    double total = 0, oneLine = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += Seconds(world, *answer);
        state.PauseTiming();
        oneLine += Seconds(world, *one);
        state.ResumeTiming();
        ++runs;
    }
    state.counters["answer_ms"] = total / double(runs) * 1e3;
    state.counters["one_line_ms"] = oneLine / double(runs) * 1e3;
    state.counters["rows"] = world.List()->GetAdapter()->GetCount();
}

void BM_LobbyChatTenThousandLines(benchmark::State& state) {
    QORTest::ChatEntries lines;
    for (int i = 0; i < 10000; ++i)
        lines.emplace_back("player" + std::to_string(i % 50), "line " + std::to_string(i) + " of the flood");
    RunAnswer(state, lines);
}
BENCHMARK(BM_LobbyChatTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_LobbyChatLineOf7MiB(benchmark::State& state) {
    RunAnswer(state, {{"ann", std::string(7u << 20, 'x')}});
}
BENCHMARK(BM_LobbyChatLineOf7MiB)->Unit(benchmark::kMillisecond);

void BM_LobbyChatLoginOf1MiB(benchmark::State& state) {
    RunAnswer(state, {{std::string(1u << 20, 'n'), "hello"}});
}
BENCHMARK(BM_LobbyChatLoginOf1MiB)->Unit(benchmark::kMillisecond);

// The line's length in bytes is the argument: the time grows with it, not
// with its square.
void BM_UnbreakableLine(benchmark::State& state) {
    BenchSupport::RomAndDevice device;
    Brask::ResourceManager resources;
    Brask::ResFontFT* font = Brask::ResFontFT::Create("line", false);
    font->AddFont("rom://fonts/dejavusans.ttf", 28, 0);
    resources.Add(font);
    const Brask::String text(std::string(size_t(state.range(0)), 'x').c_str());
    for (auto _ : state) {
        Ptr<Brask::TextSimple> box = new Brask::TextSimple();
        box->SetFont(Brask::ResourceManager::GetFont("#line"));
        box->SetSize(600, 400);
        box->SetMultiline(2);
        box->SetText(text, Brask::TEXT_MODE_PLAIN);
        benchmark::DoNotOptimize(box->GetLinesCount());
    }
}
BENCHMARK(BM_UnbreakableLine)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

// A client of the online gate: the real program at the table, playing the
// role the test gives it against vurn-testserver through its screens alone.
//
//   game_online_gate_client --role=a|b|c --run=FOLDER --login=L --other=L2
//                           [--rounds=N] [--replay] [--shots] [gtest options]
//
// The password comes in the environment ("GATE_PASSWORD"), never on the
// command line; the server's ready file in "VURN_TESTSERVER_READY". What
// the client did goes to "<role>.report" in the run folder, which the test
// reads afterwards; facts for the other clients go beside it.
#include "GateSteps.h"
#include "GateTable.h"

#include "TableSteps.h"
#include "TestServerClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Gate {

Options g_options;

namespace {

TEST(GateClient, PlaysItsRole) {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    ASSERT_TRUE(server.ok) << server.error;
    g_options.protocol = server.protocol;
    const std::vector<std::string> programOptions = {"--NET:AccountServer=" + server.baseUrl + "/vazoriviz.eva",
                                                     "--NET:TrustedCAFile=" + server.caPath};
    // The program started again on the same documents folder: the profile
    // and what the program kept on disk when it was closed or killed.
    auto startAgain = [&] {
        TableTest::TableDriver restarted("gate-" + g_options.role + "-again", g_options.run / g_options.role,
                                         TableTest::TableDriver::EarlierRun::Kept);
        restarted.drawOnlyShots = g_options.shots;
        restarted.programOptions = programOptions;
        Options againOptions = g_options;
        againOptions.role = g_options.role + "2";
        Client second(restarted, againOptions);
        EXPECT_TRUE(restarted.Run([&] { PlayLeftTurnAgain(second); }, TableTest::Steps::kStartFrames * 60));
        second.report.Add("done", ::testing::Test::HasFailure() ? "failed" : "ok");
    };
    if (g_options.scenario == "left-killed-again") {
        startAgain();
        return;
    }
    TableTest::TableDriver table("gate-" + g_options.role, g_options.run / g_options.role);
    // The players start fresh and make their profiles on the screen; the
    // watcher comes with a profile of an earlier session.
    if (g_options.role == "c")
        table.beforeStart = [] { TableTest::Steps::SeatProfile(); };
    // On OpenGL the whole game is run, and only its screenshots drawn.
    table.drawOnlyShots = g_options.shots;
    table.programOptions = programOptions;
    Client client(table, g_options);
    if (g_options.scenario.rfind("left", 0) == 0) {
        bool again = false;
        EXPECT_TRUE(table.Run([&] { again = PlayLeftTurn(client); }, TableTest::Steps::kStartFrames * 60));
        if (again && !::testing::Test::HasFailure())
            startAgain();
        client.report.Add("done", ::testing::Test::HasFailure() ? "failed" : "ok");
        return;
    }
    const bool ran = table.Run([&] { PlayRole(client); }, TableTest::Steps::kStartFrames * 60);
    EXPECT_TRUE(ran);
    client.report.Add("done", ::testing::Test::HasFailure() ? "failed" : "ok");
}

} // namespace
} // namespace Gate

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* key) -> const char* {
            const size_t n = std::strlen(key);
            return arg.compare(0, n, key) == 0 ? argv[i] + n : nullptr;
        };
        if (const char* v = value("--role="))
            Gate::g_options.role = v;
        else if (const char* v = value("--run="))
            Gate::g_options.run = v;
        else if (const char* v = value("--login="))
            Gate::g_options.login = v;
        else if (const char* v = value("--other="))
            Gate::g_options.other = v;
        else if (const char* v = value("--rounds="))
            Gate::g_options.rounds = std::atoi(v);
        else if (const char* v = value("--scenario="))
            Gate::g_options.scenario = v;
        else if (arg == "--replay")
            Gate::g_options.replay = true;
        else if (arg == "--shots")
            Gate::g_options.shots = true;
    }
    if (const char* password = std::getenv("GATE_PASSWORD"))
        Gate::g_options.password = password;
    if (Gate::g_options.role.empty() || Gate::g_options.run.empty() || Gate::g_options.login.empty()) {
        std::fprintf(stderr,
                     "usage: %s --role=a|b|c --run=FOLDER --login=LOGIN [--other=LOGIN] [--rounds=N] [--replay]"
                     " [--shots]\n",
                     argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}

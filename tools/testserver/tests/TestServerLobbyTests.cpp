// The server reads and writes lobby messages with the client's classes.
#include "TestServerLobby.h"

#include <gtest/gtest.h>

namespace {

using namespace TestServer;

// The status travels the whole path: its data goes into an envelope, and ReadLobbyMessage turns
// that back into a typed message with equal fields.
TEST(TestServerLobby, EnvelopesOfLobbyTypesReadAsTheirClasses)
{
    QOR::RegisterLobbyMessages();
    QOR::LobbyUserStatusUpdate status;
    status.userId = 7;
    status.onlineState = 1;
    Brask::Ptr<Brask::ConfigMapping> envelope =
        Server::Envelope("QOR_LobbyUserStatusUpdate", "QOR_LobbyUserStatusUpdate", status.CreateDataConfig(350));
    Brask::Ptr<QOR::LobbyMsg> read = ReadLobbyMessage(*envelope);
    ASSERT_TRUE(read);
    // The cast below is unchecked, so a message of another class must end the test here.
    ASSERT_TRUE(read->Is(QOR::LobbyUserStatusUpdate::CLASS_NAME));
    const auto& typed = static_cast<const QOR::LobbyUserStatusUpdate&>(*read);
    EXPECT_EQ(typed.userId, 7);
    EXPECT_EQ(typed.onlineState, 1);
    EXPECT_EQ(typed.GetTimestamp(), status.GetTimestamp());

    // The data stays valid in this loop and just the envelope's names change, so a null result
    // shows that the name decides the class.
    for (const char* other : {"QOR_LobbyMsg", "echo", ""}) {
        envelope = Server::Envelope(other, other, status.CreateDataConfig(350));
        EXPECT_FALSE(ReadLobbyMessage(*envelope)) << other;
    }
}

} // namespace

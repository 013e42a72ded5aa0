// Account-server replies: the first two bytes of the input are the HTTP
// status (big-endian, 0 for a failed transfer), the rest is the body. The
// reading must end with a status of the table; a success must hold the
// 256-byte token and at least one endpoint, and acknowledged ids stay in
// 16 bits.
#include "FuzzSupport.h"

#include "BraskLoginServer.h"

namespace {

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    auto seed = [&](const char* name, int status, const std::string& body) {
        std::string bytes{char(status >> 8), char(status & 0xFF)};
        fuzz::WriteSeed(folder, name, bytes + body);
    };
    const std::string token(256, 'T');
    seed("success", 200,
         token + R"({"endpoints":["wss://a",5],"server_version":3,"last_ack_msg":70000,"userid":1,"login":"a",)"
                 R"("color":"blue","custom_data":"{\"k\":1}","ext_accounts":{"gog":{"account":"g","display":"G"}},)"
                 R"("announcements":["x","y"],"announcement_extra":[{"date":5}]})");
    seed("policy", 402, R"({"login":"a","userid":2})");
    seed("taken", 405, R"({"alternatives":["a","","b"]})");
    seed("accounts", 201, R"([{"login":"a","secured":true},{"login":""}])");
    seed("history", 202, R"([{"text":"t","date":1,"expire_date":2,"ban_type":3}])");
    seed("numbers", 203, "[3,0,-1,4]");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 16)
        return 0;
    int status = (data[0] << 8) | data[1];
    const char* body = reinterpret_cast<const char*>(data + 2);
    Brask::LoginServer::LoginResult r =
        Brask::LoginServer::ReadReply(status, body, size - 2, "failed", "login", 2);
    fuzz::Check(r.status >= 1 && r.status <= 23, "a reply ends without a status");
    if (r.status == Brask::LoginServer::STATUS_SUCCESS) {
        fuzz::Check(r.connectionParams.token.getLength() == 256, "a success without its token");
        fuzz::Check(!r.connectionParams.endpoints.empty(), "a success without an endpoint");
    }
    fuzz::Check(r.connectionParams.lastAckMsg >= 0 && r.connectionParams.lastAckMsg <= 0xFFFF,
                "an acknowledged id beyond 16 bits");
    while (Brask::LoginServer::HasPendingAnnouncement())
        Brask::LoginServer::PopPendingAnnouncement();
    return 0;
}

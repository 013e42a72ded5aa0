#pragma once
// The server's log: one line per event on standard error, with the time.
// Tokens never appear in it.
#include <string>

namespace TestServer {

void Log(const std::string& line);

} // namespace TestServer

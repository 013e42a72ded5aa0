#pragma once
// The test certificate authorities and server certificates, made with
// OpenSSL when the server is built and kept in one folder:
//   ca.pem                       the authority clients trust in tests
//   server.pem / server.key      127.0.0.1 and localhost, issued by ca.pem
//   otherhost.pem / otherhost.key  "otherhost.invalid", issued by ca.pem
//   other-ca.pem                 a second authority nobody trusts
//   untrusted.pem / untrusted.key  127.0.0.1 and localhost, issued by other-ca.pem
#include <string>

namespace TestServer {

// False, with the reason, when a key, a certificate or a file fails.
bool MakeCertificates(const std::string& folder, std::string& error);

// The pair "<name>.pem"/"<name>.key" the server presents.
inline std::string CertificatePath(const std::string& folder, const std::string& name) { return folder + "/" + name + ".pem"; }
inline std::string KeyPath(const std::string& folder, const std::string& name) { return folder + "/" + name + ".key"; }
inline std::string AuthorityPath(const std::string& folder) { return folder + "/ca.pem"; }

} // namespace TestServer

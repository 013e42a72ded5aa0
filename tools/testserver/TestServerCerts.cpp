#include "TestServerCerts.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace TestServer {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// Valid from an hour ago for ten years: the build's certificates outlive
// any build folder.
CertPtr newCertificate(EVP_PKEY* key, const char* commonName, long serial)
{
    CertPtr cert(X509_new());
    if (!cert)
        return nullptr;
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600L * 24 * 3650);
    X509_set_pubkey(cert.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return cert;
}

struct Authority {
    KeyPtr key;
    CertPtr cert;
};

bool makeAuthority(const char* name, long serial, Authority& out)
{
    out.key.reset(EVP_EC_gen("P-256"));
    if (!out.key)
        return false;
    out.cert = newCertificate(out.key.get(), name, serial);
    if (!out.cert)
        return false;
    X509* cert = out.cert.get();
    X509_set_issuer_name(cert, X509_get_subject_name(cert));
    return addExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE") &&
           addExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign") &&
           addExtension(cert, cert, NID_subject_key_identifier, "hash") &&
           X509_sign(cert, out.key.get(), EVP_sha256()) > 0;
}

bool writePem(const std::string& path, X509* cert, EVP_PKEY* key)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    if (key)
        ::chmod(path.c_str(), 0600);
    bool ok = key ? PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1
                  : PEM_write_X509(file, cert) == 1;
    return std::fclose(file) == 0 && ok;
}

bool issue(Authority& authority, const std::string& folder, const char* name, const char* altNames, long serial)
{
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key)
        return false;
    CertPtr cert = newCertificate(key.get(), name, serial);
    if (!cert)
        return false;
    X509_set_issuer_name(cert.get(), X509_get_subject_name(authority.cert.get()));
    bool ok = addExtension(cert.get(), authority.cert.get(), NID_subject_alt_name, altNames) &&
              addExtension(cert.get(), authority.cert.get(), NID_basic_constraints, "critical,CA:FALSE") &&
              addExtension(cert.get(), authority.cert.get(), NID_ext_key_usage, "serverAuth") &&
              addExtension(cert.get(), authority.cert.get(), NID_authority_key_identifier, "keyid") &&
              X509_sign(cert.get(), authority.key.get(), EVP_sha256()) > 0;
    return ok && writePem(KeyPath(folder, name), nullptr, key.get()) &&
           writePem(CertificatePath(folder, name), cert.get(), nullptr);
}

} // namespace

bool MakeCertificates(const std::string& folder, std::string& error)
{
    ::mkdir(folder.c_str(), 0755);
    Authority authority, other;
    if (!makeAuthority("vurn test authority", 1, authority) || !makeAuthority("vurn other authority", 1, other)) {
        error = "cannot make the certificate authorities";
        return false;
    }
    if (!writePem(AuthorityPath(folder), authority.cert.get(), nullptr) ||
        !writePem(folder + "/other-ca.pem", other.cert.get(), nullptr)) {
        error = "cannot write the authorities into " + folder;
        return false;
    }
    if (!issue(authority, folder, "server", "IP:127.0.0.1,DNS:localhost", 2) ||
        !issue(authority, folder, "otherhost", "DNS:otherhost.invalid", 3) ||
        !issue(other, folder, "untrusted", "IP:127.0.0.1,DNS:localhost", 2)) {
        error = "cannot issue the server certificates into " + folder;
        return false;
    }
    return true;
}

} // namespace TestServer

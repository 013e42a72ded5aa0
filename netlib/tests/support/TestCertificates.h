// A certificate authority and server certificates made at run time with
// OpenSSL, for the loopback TLS servers of the tests.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <string>

namespace netlibtest {

// Makes throwaway elliptic-curve keys and certificates in memory and hands them out as PEM text.
// An authority signs itself when constructed, and then signs each server certificate it issues.
// Tests give its certificate to the client as a root and the issued pair to a server. The OpenSSL
// objects are freed here, while the returned strings live on by themselves.
struct KeyAndCert {
    std::string keyPem;
    std::string certPem;
};

inline std::string pemOfKey(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    // BIO_get_mem_data gives a pointer into the BIO's own memory, so the text is copied before the
    // BIO is freed.
    std::string out(data, size_t(n));
    BIO_free(bio);
    return out;
}

inline std::string pemOfCert(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    std::string out(data, size_t(n));
    BIO_free(bio);
    return out;
}

// The issuer is passed for extensions that draw on it; a self-signed certificate passes itself
// twice. X509_add_ext stores a copy, at the end for -1, so the extension made here is freed.
inline void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// The result has no issuer and no signature yet; the caller sets both and frees it.
inline X509* newCert(EVP_PKEY* key, const char* commonName, long serial)
{
    X509* cert = X509_new();
    // Versions count from zero here: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Valid from an hour ago until a day from now, which leaves room for small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return cert;
}

class TestAuthority {
public:
    TestAuthority()
    {
        m_key = EVP_EC_gen("P-256");
        m_cert = newCert(m_key, "netlib test authority", 1);
        X509_set_issuer_name(m_cert, X509_get_subject_name(m_cert));
        addExtension(m_cert, m_cert, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(m_cert, m_cert, NID_key_usage, "critical,keyCertSign,cRLSign");
        // Signing comes last, as the signature covers the names and extensions set above.
        X509_sign(m_cert, m_key, EVP_sha256());
    }
    ~TestAuthority()
    {
        X509_free(m_cert);
        EVP_PKEY_free(m_key);
    }
    // A copy would free the same key and certificate twice.
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    std::string certPem() const { return pemOfCert(m_cert); }

    // A server certificate for the given subjectAltName ("DNS:localhost,IP:127.0.0.1").
    KeyAndCert issue(const char* altNames)
    {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        // The authority has serial 1, so the first certificate issued gets 2, the next 3.
        X509* cert = newCert(key, "netlib test server", ++m_serial);
        X509_set_issuer_name(cert, X509_get_subject_name(m_cert));
        addExtension(cert, m_cert, NID_subject_alt_name, altNames);
        addExtension(cert, m_cert, NID_ext_key_usage, "serverAuth");
        X509_sign(cert, m_key, EVP_sha256());
        KeyAndCert out{pemOfKey(key), pemOfCert(cert)};
        X509_free(cert);
        EVP_PKEY_free(key);
        return out;
    }

private:
    EVP_PKEY* m_key = nullptr;
    X509* m_cert = nullptr;
    long m_serial = 1;
};

} // namespace netlibtest

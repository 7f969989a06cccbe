/*
 * Makes a throwaway certificate authority and a server certificate issued by it, then writes both
 * certificates and the server's key as PEM files. Each certificate is first filled in, then given
 * its extensions, and signed last, because the signature covers all that came before. The CA has
 * to be complete first, since the server certificate takes its issuer name and key identifier from
 * it. A failed key generation, extension or file write throws std::runtime_error.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace testing_net {

namespace {

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The context names issuer and subject so that values such as "hash" and "keyid:always" can be
  // worked out from the certificates; a self-signed one passes itself as both.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (!ext) throw std::runtime_error("bad extension " + value);
  // X509_add_ext stores a copy, so the extension is still ours to free.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A null issuer makes the certificate name itself as issuer. The result is unsigned, and the
// caller signs and frees it.
X509* MakeCertificate(EVP_PKEY* key, X509* issuer, const char* commonName, long serial) {
  X509* cert = X509_new();
  // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
  return cert;
}

// Writes the certificate if there is one, otherwise the key, which goes out unencrypted as no
// cipher is given.
void WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) throw std::runtime_error("cannot write " + path);
  bool ok = cert ? PEM_write_X509(f, cert) == 1
                 : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(f);
  if (!ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace

TestCertificates MakeTestCertificates(const std::string& dir, const std::string& prefix,
                                      const std::string& subjectAltName) {
  EVP_PKEY* caKey = EVP_EC_gen("P-256");
  EVP_PKEY* serverKey = EVP_EC_gen("P-256");
  if (!caKey || !serverKey) throw std::runtime_error("key generation failed");

  X509* ca = MakeCertificate(caKey, nullptr, "Test CA", 1);
  AddExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
  // The server's authority key identifier below is copied from this one, so it has to be on the CA
  // first.
  AddExtension(ca, ca, NID_subject_key_identifier, "hash");
  X509_sign(ca, caKey, EVP_sha256());

  X509* server = MakeCertificate(serverKey, ca, "test server", 2);
  AddExtension(server, ca, NID_basic_constraints, "CA:FALSE");
  AddExtension(server, ca, NID_key_usage, "critical,digitalSignature");
  AddExtension(server, ca, NID_ext_key_usage, "serverAuth");
  AddExtension(server, ca, NID_subject_alt_name, subjectAltName);
  AddExtension(server, ca, NID_authority_key_identifier, "keyid:always");
  X509_sign(server, caKey, EVP_sha256());

  TestCertificates files{dir + "/" + prefix + "ca.pem", dir + "/" + prefix + "server.pem",
                         dir + "/" + prefix + "server.key"};
  WritePem(files.caFile, ca, nullptr);
  WritePem(files.serverCertFile, server, nullptr);
  WritePem(files.serverKeyFile, nullptr, serverKey);
  X509_free(ca);
  X509_free(server);
  EVP_PKEY_free(caKey);
  EVP_PKEY_free(serverKey);
  return files;
}

}  // namespace testing_net

#pragma once
#include <string>

namespace testing_net {

// A certificate authority and a server certificate signed by it, made at test
// time and written as PEM files into `dir`.
struct TestCertificates {
  std::string caFile;          // the CA certificate
  std::string serverCertFile;  // server certificate (subject alternative name below)
  std::string serverKeyFile;
};

// `subjectAltName` in OpenSSL's form, e.g. "IP:127.0.0.1" or "DNS:other.invalid".
TestCertificates MakeTestCertificates(const std::string& dir, const std::string& prefix,
                                      const std::string& subjectAltName);

}  // namespace testing_net

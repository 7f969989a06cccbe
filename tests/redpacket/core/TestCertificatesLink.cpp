// The engine tests' certificate maker, shared with the red-packet tests.
#include "platform/net/TestCertificates.cpp"

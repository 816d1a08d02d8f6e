#pragma once
// What went wrong on a connection: a number and a text. The numbers are those of the transfer
// library (libcurl) for transport failures, and a few of our own (kInvalidOperation ...) for
// the failures the connection finds itself. 0 means no error.
#include <string>

namespace vexa::net {

struct NetError {
  int code = 0;
  std::string text;
  bool failed() const { return code != 0; }
};

// A transfer could not start or a local file could not be made (the number the Windows
// internet functions used for an invalid operation).
inline constexpr int kInvalidOperation = 12016;
// The server answered a request with an error status (4xx or 5xx).
inline constexpr int kHttpStatusError = 22;
// A password would go over a connection that is not encrypted.
inline constexpr int kInsecurePassword = 12157;
// The user ended the request (Cancel).
inline constexpr int kCancelled = 12017;
// The request moved too few bytes for too long (ConnectionOptions::stallTimeout).
inline constexpr int kStalled = 12002;

// True for a request ended by the user or by the stall rule rather than by the server or the
// network.
inline bool isInterruption(int code) { return code == kCancelled || code == kStalled; }

// The library's own text for an error number; empty for a number it does not know.
std::string errorText(int code);

}  // namespace vexa::net

#pragma once
// The receiving end of a transfer.
#include <functional>
#include <string_view>

namespace vexa::net {

// Receives the bytes of a file as they arrive; false stops the transfer as failed.
using Sink = std::function<bool(std::string_view bytes)>;

}  // namespace vexa::net

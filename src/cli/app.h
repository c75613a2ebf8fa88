#pragma once

// The morvid-cli program as a function, so tests run it in-process with
// their own streams.

#include <iosfwd>

namespace morvid::cli {

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a calculation or file error, or failed batch rows
inline constexpr int kExitUsage = 2;   // the command line (or a batch header) cannot be used

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace morvid::cli

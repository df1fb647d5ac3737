#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace test {

/// Where a test's clock starts: 2026-03-10 12:00 UTC.
constexpr std::int64_t kStartTime = 1'773'144'000;

/// The world in which every test runs: the built assets, an empty data folder with its store, a set clock, a fixed
/// seed, the journal switched on, no sound card, and `javaSide()` in place of Java.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

private:
    std::string _folder;
};

/// The checkout that this program was built in, without a closing "/".
std::string projectRoot();

/// Writes a file into the writable folder, which it also puts first among the search paths. Gives its full path.
std::string writeFile(const std::string& name, std::string_view bytes);

/// Creates a folder beside the writable one. Gives its full path, with a closing "/".
std::string scratchFolder(const std::string& name);

} // namespace test

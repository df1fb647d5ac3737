#include "engine/core/Json.h"
#include "fuzz/FuzzTarget.h"

// What the writer gives, the parser reads back as the same value.
FUZZ_TARGET(bytes) {
    std::string error;
    const json11::Json value = json11::Json::parse(bytes, error);
    if (!error.empty())
        return;
    const std::string written = value.dump();
    FUZZ_EXPECT(json11::Json::parse(written, error).dump() == written && error.empty());
}

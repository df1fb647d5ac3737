// Every reply, save and picture list goes through the JSON reader: what its writer gives, it reads back as it was.
#include "Fuzz.h"

#include "engine/core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const json11::Json value = json11::Json::parse(fuzz::text(data, size), error);
    if (error.empty()) {
        const std::string written = value.dump();
        fuzz::check(json11::Json::parse(written, error).dump() == written && error.empty(), "parse(dump(v)) == v");
    }
    return 0;
}

/*
 * Runs the property list parser on each input and drops its result.
 */
#include "engine/file/PropertyList.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(bytes) {
    [[maybe_unused]] const auto value = engine::parsePropertyList(bytes);
}

// The gateways' codec reads server replies, and what it writes it must read back.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"
#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const TorvaneTool& tool = *TorvaneTool::getInstance();
    std::string input = fuzz::text(data, size);
    // Both results are dropped, since arbitrary bytes have no known answer; the two calls only
    // have to return.
    tool.decrypt(input);
    tool.decompress(input);
    constexpr std::size_t kBound = 64;
    fuzz::check(sdk::unscrambleWithin(input, kBound).text.size() <= kBound, "unscrambleWithin keeps its bound");
    fuzz::check(sdk::inflateWithin(input, {"fuzzed reply", kBound}).size() <= kBound, "inflateWithin keeps its bound");
    // The round trips below are asked only of text without a zero byte. With none in the input,
    // find gives npos and substr keeps it whole.
    input = input.substr(0, input.find('\0'));
    fuzz::check(tool.decrypt(tool.encrypt(input)) == input, "decrypt(encrypt(text)) == text");
    // The bound is exactly the text's size, so a text that just fits must come back whole and
    // unflagged.
    const sdk::Unscrambled bounded = sdk::unscrambleWithin(tool.encrypt(input), input.size());
    fuzz::check(bounded.text == input && !bounded.isTooLarge, "unscrambleWithin(encrypt(text), its size) == text");
    fuzz::check(tool.decompress(tool.compress(input)) == input, "decompress(compress(text)) == text");
    return 0;
}

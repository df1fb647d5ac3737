// The gateways' codec reads server replies, and what it writes it must read back.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const TorvaneTool& tool = *TorvaneTool::getInstance();
    std::string input = fuzz::text(data, size);
    tool.decrypt(input);
    tool.decompress(input);
    input = input.substr(0, input.find('\0'));
    fuzz::check(tool.decrypt(tool.encrypt(input)) == input, "decrypt(encrypt(text)) == text");
    fuzz::check(tool.decompress(tool.compress(input)) == input, "decompress(compress(text)) == text");
    return 0;
}

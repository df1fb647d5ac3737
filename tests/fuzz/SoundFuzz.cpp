// Packs and house ads bring sounds of their own: a damaged one is no sound, none plays past the longest sound, and
// none that ends a decoder ends the program. Half of the mutations set a field of a header, which the mixer divides by or sizes its
// buffers from, to a value at the edge of what it takes: byte flips alone seldom reach a count of 256 channels.
#include "Fuzz.h"

#include "engine/audio/SoundCard.h"
#include "engine/audio/SoundJudge.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

extern "C" __attribute__((weak)) std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

namespace {

struct Field {
    std::size_t at;
    int size;
    bool bigEndian;
};

/// The fields of the header that the input starts with: a wave's format and the sizes of its chunks, an AIFF's
/// format, a FLAC stream's information, and the first packet of an Ogg stream.
std::vector<Field> headerFields(std::string_view bytes) {
    std::vector<Field> fields;
    const auto chunks = [&](bool big, std::string_view format, std::initializer_list<std::pair<int, int>> offsets) {
        for (std::size_t at = 12; at + 8 <= bytes.size();) {
            fields.push_back({at + 4, 4, big});
            std::uint32_t size = 0;
            std::memcpy(&size, bytes.data() + at + 4, 4);
            if (big)
                size = __builtin_bswap32(size);
            if (bytes.substr(at, 4) == format)
                for (const auto& [offset, width] : offsets)
                    fields.push_back({at + 8 + static_cast<std::size_t>(offset), width, big});
            if (size > bytes.size())
                break;
            at += 8 + size + (size & 1);
        }
    };
    if (bytes.starts_with("RIFF"))
        chunks(false, "fmt ", {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 2}, {14, 2}, {16, 2}, {18, 2}, {24, 2}});
    else if (bytes.starts_with("FORM"))
        chunks(true, "COMM", {{0, 2}, {2, 4}, {6, 2}, {8, 2}, {10, 4}, {14, 4}, {18, 4}});
    else if (bytes.starts_with("fLaC"))
        for (const int offset : {8, 10, 12, 15, 18, 19, 20, 21, 22})
            fields.push_back({static_cast<std::size_t>(offset), offset >= 18 ? 1 : 2, true});
    else if (bytes.starts_with("OggS") && bytes.size() > 27)
        for (const auto& [offset, width] : {std::pair{11, 1}, {12, 4}, {16, 4}, {28, 1}, {9, 1}, {10, 2}})
            fields.push_back({28u + static_cast<unsigned char>(bytes[26]) - 1 + static_cast<std::size_t>(offset),
                              width, false});
    std::erase_if(fields, [&](const Field& field) { return field.at + field.size > bytes.size(); });
    return fields;
}

constexpr std::uint64_t kEdges[] = {0,      1,      2,       3,          4,          7,          8,
                                    9,      16,     24,      32,         64,         255,        256,
                                    1000,   8000,   44100,   384000,     384001,     0x7fff,     0x8000,
                                    0xffff, 0x10000, 0x7fffffff, 0x80000000, 0xfffffffe, 0xffffffff};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most,
                                               unsigned seed) {
    std::minstd_rand chance(seed);
    const auto fields = headerFields({reinterpret_cast<const char*>(data), size});
    if (fields.empty() || chance() % 2 == 0)
        return LLVMFuzzerMutate ? LLVMFuzzerMutate(data, size, most) : size;
    const Field field = fields[chance() % fields.size()];
    const std::uint64_t value = kEdges[chance() % std::size(kEdges)];
    for (int byte = 0; byte < field.size; ++byte) {
        const int shift = 8 * (field.bigEndian ? field.size - 1 - byte : byte);
        data[field.at + static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value >> shift);
    }
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    // Opened once, so that each input costs its decoding alone.
    [[maybe_unused]] static const bool opened = (engine::soundCard::open(), true);
    const std::string bytes = fuzz::text(data, size);
    // As the game takes a sound from outside: judged apart, where a fault of a decoder ends only the judging.
    const engine::SoundJudgement judged = engine::soundJudge::now(bytes);
    fuzz::check(judged.plays() == judged.finding.empty(), "a finding for every refusal, and for it alone");
    fuzz::check(!judged.plays() || (judged.seconds > 0 && judged.seconds <= engine::kLongestSoundSeconds),
                "sound length");
    if (judged.verdict == engine::SoundVerdict::EndsItsDecoder)
        return 0;
    // What the judging survived, this process does too, and finds the same; then it plays as it was judged to.
    const engine::SoundJudgement weighed = engine::Clip::weigh(bytes);
    fuzz::check(weighed.verdict == judged.verdict && weighed.seconds == judged.seconds, "the verdict of the judging");
    if (weighed.plays())
        fuzz::check(engine::Clip::open(bytes, weighed.seconds) != nullptr, "a sound that plays as it was judged to");
    engine::SoundJudgement decoded;
    const auto clip = engine::Clip::decode(bytes, &decoded);
    fuzz::check((clip != nullptr) == decoded.plays(), "a verdict that says what decoded");
    return 0;
}

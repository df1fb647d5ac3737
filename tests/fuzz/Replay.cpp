// Without the fuzzer, a target runs over seed files and over mutations of them. The mutations come from a fixed
// seed, so that every run tries the same inputs.
//   usage: fuzz_NAME [--rounds N] [--largest BYTES] [--pair SUFFIX] FOLDER SUFFIX
// With `--pair`, each seed is the file with that suffix, a zero byte, and the file of the same stem with SUFFIX.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

struct Settings {
    int rounds = 40;
    std::uintmax_t largest = 64 << 10;
    std::string pairedSuffix;
    fs::path folder;
    std::string suffix;
};

std::string contentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> seedsOf(const Settings& settings) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(settings.folder)) {
        if (entry.path().extension() == settings.suffix && entry.file_size() <= settings.largest)
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::vector<std::string> seeds;
    for (const fs::path& file : files) {
        seeds.push_back(contentOf(file));
        if (!settings.pairedSuffix.empty())
            seeds.back() += '\0' + contentOf(fs::path(file).replace_extension(settings.pairedSuffix));
    }
    return seeds;
}

/// Small changes of the kinds that break readers: a flipped bit, a byte of syntax, a lost, doubled or foreign piece.
std::string mutated(std::string bytes, const std::vector<std::string>& seeds, std::mt19937& chance) {
    static constexpr char kSyntax[] = "\n \t\"'<>/=,:.-+#%@~^{}[]()0123456789eE\\\0\xff";
    const auto below = [&](std::size_t bound) { return bound == 0 ? 0 : std::size_t(chance() % bound); };
    for (std::size_t changes = 1 + below(4); changes-- > 0;) {
        const std::size_t at = below(bytes.size() + 1);
        const std::size_t length = std::min(below(16) + 1, bytes.size() - at);
        switch (below(5)) {
        case 0:
            if (at < bytes.size())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
            break;
        case 1: bytes.insert(at, 1, kSyntax[below(sizeof kSyntax - 1)]); break;
        case 2: bytes.erase(at, length); break;
        case 3: bytes.insert(at, bytes.substr(at, length)); break;
        default: {
            const std::string& other = seeds[below(seeds.size())];
            const std::size_t from = below(other.size());
            bytes.insert(at, other.substr(from, below(64) + 1));
        }
        }
    }
    return bytes;
}

void run(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

Settings settingsFrom(int argc, char** argv) {
    Settings settings;
    std::vector<std::string> positional;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--rounds" && hasValue)
            settings.rounds = std::atoi(argv[++index]);
        else if (argument == "--largest" && hasValue)
            settings.largest = std::strtoull(argv[++index], nullptr, 10);
        else if (argument == "--pair" && hasValue)
            settings.pairedSuffix = argv[++index];
        else
            positional.push_back(argument);
    }
    if (positional.size() != 2) {
        std::fprintf(stderr, "usage: %s [--rounds N] [--largest BYTES] [--pair SUFFIX] FOLDER SUFFIX\n", argv[0]);
        std::exit(2);
    }
    settings.folder = positional[0];
    settings.suffix = positional[1];
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    const Settings settings = settingsFrom(argc, argv);
    const std::vector<std::string> seeds = seedsOf(settings);
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds of %s in %s\n", settings.suffix.c_str(), settings.folder.c_str());
        return 1;
    }
    std::mt19937 chance(1);
    run("");
    for (const std::string& seed : seeds) {
        run(seed);
        for (int round = 0; round < settings.rounds; ++round)
            run(mutated(seed, seeds, chance));
    }
    std::printf("%zu seeds, %zu inputs\n", seeds.size(), seeds.size() * (settings.rounds + 1) + 1);
}

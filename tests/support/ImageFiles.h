#pragma once

// Image files as packs and house ads may bring them: whole, of any size, or cut short.

#include "engine/file/Files.h"
#include "engine/render/Image.h"

#include <cstdlib>
#include <string>

namespace test {

/// A black PNG of any size that takes a few kilobytes per 64 megapixels: the file is made row by row, never held
/// whole. Gives the path.
inline std::string writePngOfSize(const std::string& path, int width, int height) {
    const std::string script = "import struct, sys, zlib\n"
                               "w, h = int(sys.argv[2]), int(sys.argv[3])\n"
                               "def chunk(kind, data): return struct.pack('>I', len(data)) + kind + data + "
                               "struct.pack('>I', zlib.crc32(kind + data))\n"
                               "packer, row = zlib.compressobj(9), bytes(w + 1)\n"
                               "pixels = b''.join(packer.compress(row) for _ in range(h)) + packer.flush()\n"
                               "open(sys.argv[1], 'wb').write(b'\\x89PNG\\r\\n\\x1a\\n' + chunk(b'IHDR', "
                               "struct.pack('>IIBBBBB', w, h, 8, 0, 0, "
                               "0, 0)) + chunk(b'IDAT', pixels) + chunk(b'IEND', b''))\n";
    engine::files().write(path + ".py", script);
    const std::string command =
        "/usr/bin/python3 -B '" + path + ".py' '" + path + "' " + std::to_string(width) + " " + std::to_string(height);
    if (std::system(command.c_str()) != 0)
        std::abort();
    engine::files().removeFile(path + ".py");
    return path;
}

/// A picture of noise, which no codec can shrink much, so that half its file holds half its pixels.
inline engine::Image noiseImage(int width, int height) {
    engine::Image image(width, height);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : image.bytes()) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    for (std::size_t alpha = 3; alpha < image.bytes().size(); alpha += 4)
        image.bytes()[alpha] = 255;
    return image;
}

} // namespace test

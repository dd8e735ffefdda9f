/*
 * Serialises 16-bit mono samples into a RIFF/WAVE image with a 44-byte header, and parses such
 * images back chunk by chunk. Every multi-byte field is little-endian, written through put16 and
 * put32 and read through get16 and get32. readWav walks the chunks from byte 12, requires a PCM
 * "fmt " chunk before the first "data" chunk, and returns at that data chunk, so anything after it
 * is ignored.
 */
#include "Wav.h"

#include <cstring>
#include <fstream>

namespace sounds {

namespace {

void put16(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    // Low half first, so 0x12345678 is stored as the bytes 78 56 34 12.
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// These reads do no bounds checks; every caller first confirms that the bytes exist.
std::uint32_t get16(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t get32(const std::vector<unsigned char>& b, std::size_t at) {
    return get16(b, at) | (get16(b, at + 2) << 16);
}
bool tagAt(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after its own field: the 36 header bytes after it plus the
    // samples, which is the file size minus 8.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, SampleRate);
    put32(out, SampleRate * 2);  // bytes per second
    put16(out, 2);               // bytes per sample frame
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // Casting through uint16 stores negative samples in two's complement, so -1 becomes FF FF.
    for (std::int16_t s : samples) put16(out, std::uint16_t(s));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // If the file failed to open, the write leaves the stream failed and the result is false.
    return bool(file.flush());
}

std::optional<WavInfo> readWav(const std::vector<unsigned char>& b) {
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
    // The size must match exactly, so a file that is truncated or has extra bytes is refused.
    if (get32(b, 4) != b.size() - 8) return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = get32(b, at + 4);
        const std::size_t body = at + 8;
        // Written as a subtraction so that a huge size cannot overflow. The loop guard keeps body
        // within b.size().
        if (size > b.size() - body) return std::nullopt;
        if (tagAt(b, at, "fmt ")) {
            if (size < 16 || get16(b, body) != 1) return std::nullopt;  // PCM only
            info.channels = int(get16(b, body + 2));
            info.sampleRate = int(get32(b, body + 4));
            const std::uint32_t byteRate = get32(b, body + 8);
            const std::uint32_t blockAlign = get16(b, body + 12);
            info.bitsPerSample = int(get16(b, body + 14));
            if (info.channels < 1 || info.bitsPerSample % 8 != 0 || info.bitsPerSample == 0) return std::nullopt;
            // Mono 16-bit needs a blockAlign of 2, and then a byteRate of 2·22050 = 44100.
            if (blockAlign != std::uint32_t(info.channels * info.bitsPerSample / 8)) return std::nullopt;
            if (byteRate != blockAlign * std::uint32_t(info.sampleRate)) return std::nullopt;
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            if (!haveFormat) return std::nullopt;
            if (info.bitsPerSample == 16) {
                // An even size keeps every two-byte read inside the chunk.
                if (size % 2 != 0) return std::nullopt;
                for (std::size_t i = 0; i < size; i += 2)
                    info.samples.push_back(static_cast<std::int16_t>(get16(b, body + i)));
            }
            return info;
        }
        at = body + size + (size & 1);  // chunks are padded to even lengths
    }
    // Reached when no "data" chunk is found, for example when its tag has been overwritten.
    return std::nullopt;
}

}  // namespace sounds

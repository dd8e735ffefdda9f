// Writes the game's four sounds into a folder: makesounds <folder>

#include <cstdio>
#include <string>

#include "Synth.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // Each file name is paired with its generator. The names are the ones the sound-file test
    // reads from the assets folder.
    const struct {
        const char* name;
        std::vector<std::int16_t> (*make)();
    } files[] = {{"biggun.wav", sounds::gunReport},
                 {"bombex~2.wav", sounds::explosion},
                 {"bomb.wav", sounds::impact},
                 {"gong.wav", sounds::gong}};
    for (const auto& f : files) {
        const std::string path = folder + "/" + f.name;
        // Stops at the first failure, leaving earlier files written, and exits with 1; bad usage
        // exits with 2.
        if (!sounds::writeWav(path, f.make())) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

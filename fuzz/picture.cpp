// Picture headers: any bytes are either refused with a FileError or give a picture
// of 1..65535 pixels each way.
#include <cstdint>
#include <string>

#include "FuzzFile.h"
#include "ui/Picture.h"
#include "ui/Types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::TempFile file;  // one file for the whole run: creating one per input is slow
    file.write(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const ui::Picture p = ui::loadPicture(file.path());
        fuzz::check(p.widthPx >= 1 && p.widthPx <= 65535 && p.heightPx >= 1 && p.heightPx <= 65535,
                    "a picture's size is 1..65535 each way");
    } catch (const common::FileError&) {
    }
    return 0;
}

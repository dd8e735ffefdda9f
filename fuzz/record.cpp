// The settings record: reading record 5 gives exactly bytes 40..49 of the file, or
// fails when the file is shorter; writing it changes those bytes only (a short file is
// first padded with blanks).
#include <cstdint>
#include <string>

#include "FuzzFile.h"
#include "common/FileError.h"
#include "common/RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static fuzz::TempFile file;  // one file for the whole run: creating one per input is slow
    file.write(bytes);
    try {
        const std::string record = common::readRecord(file.path(), 5, 10);
        fuzz::check(bytes.size() >= 50 && record == bytes.substr(40, 10), "a record read gives its bytes");
    } catch (const common::FileError&) {
        fuzz::check(bytes.size() < 50, "only a short file fails to give record 5");
    }
    const std::string text = bytes.substr(0, std::min<std::size_t>(bytes.size(), 12));
    common::writeRecord(file.path(), 5, text, 10);
    std::string expected = bytes;
    if (expected.size() < 40) expected.resize(40, ' ');
    std::string record = text.substr(0, 10);
    record.resize(10, ' ');
    expected.replace(40, 10, record);
    fuzz::check(file.read() == expected, "a write changes record 5 only");
    return 0;
}

// The Masters list, as its window handles it: any bytes read from the file give entries
// that write back in one canonical form (each entry in Windows-1252, then CR LF), which
// reads back to the same entries; the code page turns every byte into a character and
// back into itself; any name, whatever it holds, makes the one entry the window adds; a
// file above the reading limit is refused; a rewrite replaces the file with exactly the
// bytes written.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "common/CodePage.h"
#include "common/FileError.h"
#include "common/WholeFile.h"
#include "game/frmMastersFile.h"

namespace {

bool refusedAbove(const std::string& path, std::size_t limit) {
    try {
        common::readWholeFile(path, limit);
        return false;
    } catch (const common::FileError&) {
        return true;
    }
}

// The window's list of the file's bytes: each entry read is added in turn.
std::vector<std::string> listOf(const std::string& bytes) {
    std::vector<std::string> list;
    game::forEachMastersEntry(bytes, [&list](const std::string& entry) { list.push_back(entry); });
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static fuzz::TempFile file;  // one file for the whole run: creating one per input is slow
    file.write(bytes);
    const auto read = common::readWholeFile(file.path(), size);
    fuzz::check(read && *read == bytes, "the whole file is read");
    if (size > 0) fuzz::check(refusedAbove(file.path(), size - 1), "a file above the limit is refused");
    const auto entries = listOf(bytes);
    const std::string written = game::formatMastersList(entries);
    fuzz::check(listOf(written) == entries, "written entries read back the same");
    fuzz::check(game::formatMastersList(listOf(written)) == written, "the written form is stable");
    fuzz::check(common::toCp1252(common::fromCp1252(bytes)) == bytes, "every byte reads back as itself");
    common::toCp1252(bytes);  // any text, malformed UTF-8 included, has a code-page form
    // The entry as the window adds it for this name, and as the next loading shows it.
    const std::string entry =
        common::fromCp1252(common::toCp1252(game::withoutLineBreaks(bytes) + " - Master of Korvane"));
    fuzz::check(listOf(game::formatMastersList({entry})) == std::vector<std::string>{entry}, "a name makes one entry");
    common::replaceWholeFile(file.path(), written);
    fuzz::check(file.read() == written, "a rewrite holds exactly what was written");
    return 0;
}

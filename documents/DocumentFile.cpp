#include "documents/DocumentFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace documents {

std::string readDocument(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw common::FileError(path, "a folder stands in its place");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw common::FileError(path, errno == ENOENT ? "file not found" : std::strerror(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw common::FileError(path, "it could not be read to its end");
    return text;
}

void reportDocumentFault(ui::Host& host, const common::FileError& fault) {
    host.msgBox("The document " + fault.path() + " cannot be shown: " + fault.fault() + ".", ui::mb::OKOnly + ui::mb::Exclamation,
                "Korvane");
}

}  // namespace documents

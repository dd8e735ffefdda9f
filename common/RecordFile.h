#pragma once
// A file of fixed-length text records with no header, read and written one record at a
// time. Record n (counting from 1) occupies bytes len*(n-1) .. len*n-1. Each call opens
// the file, does its one transfer and closes it again, so the file is never held open.

#include <string>
#include <string_view>

namespace common {

// The len bytes of record recordNo. Opening creates a missing file (empty); a record
// that does not lie wholly inside the file cannot be read and throws, as does any
// failure to open or read. Throws FileError naming the path and the fault, and
// std::invalid_argument for a record number or length below 1.
std::string readRecord(const std::string& path, int recordNo, int len = 10);

// Writes `text`, left-justified and blank-padded or cut to len bytes, as record
// recordNo. A missing file is created; a file too short to reach the record is first
// extended with blanks, so a fresh file reads as text throughout. Every other byte of
// the file stays as it was. Throws FileError naming the path and the fault, and
// std::invalid_argument for a record number or length below 1.
void writeRecord(const std::string& path, int recordNo, std::string_view text, int len = 10);

}  // namespace common

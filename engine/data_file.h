// One rhyme data file, opened by the engine operation that reads it and
// closed before that operation returns. Positions are record numbers, as the
// files are read record-wise; every call reports whether it succeeded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class DataFile {
public:
    DataFile() = default;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();  // closes a file still open, ignoring the result

    // Opens dataDir + name for reading records of recordSize bytes. When no
    // file has that exact name, a file in dataDir whose name equals it without
    // regard to case is opened instead.
    [[nodiscard]] bool Open(const std::string& dataDir, const char* name, std::size_t recordSize);
    // Sets the record the next read starts at; fails for a negative record.
    [[nodiscard]] bool Seek(long record);
    // Reads up to maxRecords whole records from the current record on into
    // buffer and moves past them. Returns the number of whole records read,
    // or -1 on a read error.
    [[nodiscard]] long ReadRecords(uint8_t* buffer, long maxRecords);
    // Reads exactly one record; false when it is missing or incomplete.
    [[nodiscard]] bool ReadRecord(uint8_t* buffer) { return ReadRecords(buffer, 1) == 1; }
    [[nodiscard]] bool Close();

private:
    int fd_ = -1;
    std::size_t recordSize_ = 1;
    long record_ = 0;
};

// Whether dataDir holds an entry of any kind (file, directory, device) named
// name, matched the way DataFile::Open matches it.
bool DataFileExists(const std::string& dataDir, const char* name);

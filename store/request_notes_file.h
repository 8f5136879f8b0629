#pragma once
// The notes of the store request under way (link/request_notes.h) as a file beside the write
// record: "<port>.request" in the record folder. Each note is a plain write into the open file,
// without a sync: it survives the program being killed, which is what it is for. A note that
// cannot be written fails nothing; the write record says what is known then. A Note without a
// Begin notes on in the file an earlier write left (while its request is completed).

#include "link/request_notes.h"

#include <string>

namespace vormel {

class TRequestNotesFile final : public IRequestNotes {
  public:
    TRequestNotesFile() = default;
    ~TRequestNotesFile() override;
    TRequestNotesFile(const TRequestNotesFile&) = delete;
    TRequestNotesFile& operator=(const TRequestNotesFile&) = delete;

    void Begin(const std::string& portName, const TConfigImage& image,
               std::uint8_t lastAddress) override;
    void Note(const std::string& portName, const TStoreRequestNote& note) override;
    void Clear(const std::string& portName) override;
    std::optional<TCutOffWrite> Find(const std::string& portName) override;

    // The file of `portName` in the record folder of the environment.
    static std::string PathOf(const std::string& portName);

  private:
    void CloseFile();

    int Fd_ = -1;
    std::string Path_;    // of the open file
    bool Failed_ = false; // a note could not be written: none is written until the next Begin
};

} // namespace vormel

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tervalo {

// Replaces the file `name` (UTF-8) with `bytes`, or leaves it exactly as it was. The bytes go to
// a new temporary file in the target's folder; only when every byte is written and synced does
// it take the target's place. A target that is not a regular file, or an existing file that may
// not be written, is refused. A symbolic link keeps pointing where it pointed: the file it names
// is replaced. A successful replace also removes the temporaries that earlier saves of the same
// target left behind when they were killed ("<name>.tmp" and eight letters or digits). Returns
// whether the file now holds `bytes`.
bool ReplaceFile(const std::string& name, std::string_view bytes);

// The same, for contents written piece by piece: Open makes the temporary (false when the target
// may not be replaced), Write appends to it, Commit puts it in the target's place once every
// byte is written and synced. Until Commit succeeds the target stays exactly as it was; a writer
// destroyed or reopened before that removes its temporary.
class SafeFileWriter {
public:
    SafeFileWriter();
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool Open(const std::string& name);
    bool Write(std::string_view bytes);
    bool Commit();

private:
    void Discard();
    struct Pending;
    std::unique_ptr<Pending> pending_;
};

} // namespace tervalo

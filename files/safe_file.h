#pragma once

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

} // namespace tervalo

#pragma once

#include <string>
#include <string_view>

namespace tervalo {

// Replaces the file `name` with `bytes`, or leaves it exactly as it was. The bytes go to a new
// temporary file in the target's folder, locked by this save while it lives; only when every
// byte is written and synced does it take the target's place. A target that is not a regular
// file, or an existing file that may not be written, is refused. A symbolic link keeps pointing
// where it pointed: the file it names is replaced, or created when it does not exist yet. A
// successful replace also removes the temporaries in that folder that saves killed while writing
// left behind, and only those: marked as this program's and no longer locked. Returns whether
// the file now holds `bytes`.
bool ReplaceFile(const std::string& name, std::string_view bytes);

} // namespace tervalo

#pragma once

// The engine keeps text in UTF-8; the program's files are Windows-1252.

#include <string>
#include <string_view>

namespace tervalo {

// UTF-8 to Windows-1252. A character the code page lacks, and a malformed piece of UTF-8,
// become "?", so that each character of the text is one byte of the result.
std::string Utf8ToWindows1252(std::string_view text);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the control characters of the same number, so every byte has a character.
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace tervalo

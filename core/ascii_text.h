#pragma once

#include <string_view>

namespace tervalo {

// Whether two names are the same letters in either case. Only ASCII letters fold, whatever the
// C library's locale: a column name or a keyword means the same under every locale.
inline bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

} // namespace tervalo

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tervalo {

// A fixed-length text of N characters: a shorter value is stored from the left and padded with
// blanks, a longer one is cut. Reading it yields all N characters, trailing blanks included.
template <std::size_t N> class FixedText {
public:
    FixedText() : text_(N, ' ') {}
    FixedText(std::string_view value) { Assign(value); }
    FixedText& operator=(std::string_view value) {
        Assign(value);
        return *this;
    }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    friend bool operator==(const FixedText& a, std::string_view b) { return a.text_ == b; }

private:
    void Assign(std::string_view value) {
        text_.assign(value.substr(0, N));
        text_.resize(N, ' ');
    }

    std::string text_;
};

} // namespace tervalo

#include "files/csv_table.h"

#include <charconv>
#include <cstring>

namespace tervalo {

namespace {

constexpr std::size_t kReadSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsCandidateDelimiter(char c) {
    return c == ',' || c == ';' || c == '\t';
}

} // namespace

CsvReader::CsvReader(std::istream& in) : in_(in) {
    buffer_.resize(kReadSize);
    while (size_ < kByteOrderMark.size() && Refill()) {
    }
    if (std::string_view(buffer_.data(), size_).substr(0, kByteOrderMark.size()) == kByteOrderMark)
        begin_ = kByteOrderMark.size();
    scan_ = begin_;
}

// Reads more input behind what is unread; false at the end of the input.
bool CsvReader::Refill() {
    if (atEof_)
        return false;
    if (begin_ > 0) { // the consumed records make room
        std::memmove(buffer_.data(), buffer_.data() + begin_, size_ - begin_);
        size_ -= begin_;
        scan_ -= begin_;
        begin_ = 0;
    }
    if (buffer_.size() - size_ < kReadSize / 2)
        buffer_.resize(buffer_.size() * 2); // a record longer than the buffer
    in_.read(buffer_.data() + size_, static_cast<std::streamsize>(buffer_.size() - size_));
    const std::size_t got = static_cast<std::size_t>(in_.gcount());
    size_ += got;
    if (!in_) {
        atEof_ = true;
        failed_ = in_.bad();
    }
    return got > 0 || !atEof_;
}

// Walks the current record from where the last call stopped; `end` is the position of its line
// feed (or the end of the input). False when the input read so far ends inside the record.
bool CsvReader::FindRecordEnd(std::size_t& end) {
    const char* data = buffer_.data();
    for (; scan_ < size_; ++scan_) {
        const char c = data[scan_];
        switch (state_) {
        case ScanState::FieldStart:
            if (c == '"') {
                state_ = ScanState::Quoted;
                break;
            }
            if (c == ' ' || (c == '\t' && delimiter_ != 0 && delimiter_ != '\t'))
                break;
            state_ = ScanState::Unquoted;
            [[fallthrough]];
        case ScanState::Unquoted:
        case ScanState::AfterQuoted:
            if (c == '\n') {
                end = scan_;
                return true;
            }
            if (delimiter_ == 0 && IsCandidateDelimiter(c))
                delimiter_ = c;
            if (c == delimiter_)
                state_ = ScanState::FieldStart;
            break;
        case ScanState::Quoted:
            if (c == '"')
                state_ = ScanState::QuoteInQuoted;
            else if (c == '\n')
                ++quotedLineFeeds_;
            break;
        case ScanState::QuoteInQuoted:
            if (c == '"') { // a doubled quote stands for one
                state_ = ScanState::Quoted;
                break;
            }
            state_ = ScanState::AfterQuoted;
            --scan_; // this character ends the quoted part: look at it again
            break;
        }
    }
    if (!atEof_)
        return false;
    end = size_;
    return true;
}

// Skips a comment line at the start of the unread input; false when there is none.
bool CsvReader::SkipComment() {
    while (begin_ >= size_)
        if (!Refill())
            return false;
    if (buffer_[begin_] != '#')
        return false;
    while (true) {
        const char* data = buffer_.data();
        const void* lineFeed = std::memchr(data + begin_, '\n', size_ - begin_);
        if (lineFeed) {
            begin_ = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - data) + 1;
            break;
        }
        if (!Refill()) {
            begin_ = size_;
            break;
        }
    }
    scan_ = begin_;
    ++nextLine_;
    return true;
}

bool CsvReader::Next(std::vector<std::string_view>& fields) {
    fields.clear();
    while (true) {
        if (!firstRecordRead_ && scan_ == begin_ && SkipComment())
            continue;
        std::size_t end = 0;
        if (!FindRecordEnd(end)) {
            Refill();
            continue;
        }
        if (begin_ >= size_ && end == size_)
            return false;
        std::size_t stop = end;
        if (stop > begin_ && buffer_[stop - 1] == '\r')
            --stop;
        recordLine_ = nextLine_;
        nextLine_ += 1 + quotedLineFeeds_;
        const std::size_t start = begin_;
        begin_ = end < size_ ? end + 1 : end;
        scan_ = begin_;
        state_ = ScanState::FieldStart;
        quotedLineFeeds_ = 0;
        if (stop == start)
            continue; // an empty line
        if (delimiter_ == 0)
            delimiter_ = ',';
        firstRecordRead_ = true;
        Split(start, stop, fields);
        return true;
    }
}

// Splits the record [start, stop) into fields, removing the quotes in place.
void CsvReader::Split(std::size_t start, std::size_t stop, std::vector<std::string_view>& fields) {
    char* data = buffer_.data();
    const char delimiter = delimiter_;
    auto isBlank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
    std::size_t i = start;
    while (true) {
        while (i < stop && isBlank(data[i]))
            ++i;
        std::size_t fieldBegin = i, fieldEnd, keep;
        if (i < stop && data[i] == '"') {
            std::size_t w = i;
            for (++i; i < stop; ++i) {
                if (data[i] == '"') {
                    if (i + 1 < stop && data[i + 1] == '"')
                        ++i;
                    else {
                        ++i;
                        break;
                    }
                }
                data[w++] = data[i];
            }
            keep = w; // everything inside the quotes stays, blanks too
            while (i < stop && data[i] != delimiter)
                data[w++] = data[i++];
            fieldEnd = w;
        } else {
            const void* found = std::memchr(data + i, delimiter, stop - i);
            i = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : stop;
            fieldEnd = i;
            keep = fieldBegin;
        }
        while (fieldEnd > keep && isBlank(data[fieldEnd - 1]))
            --fieldEnd;
        fields.emplace_back(data + fieldBegin, fieldEnd - fieldBegin);
        if (i >= stop)
            return;
        ++i; // the delimiter: another field follows, perhaps an empty one
    }
}

void AppendCsvField(std::string& record, std::string_view field) {
    const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!field.empty() && (field.front() == ' ' || field.front() == '\t' ||
                                           field.back() == ' ' || field.back() == '\t'));
    if (!quote) {
        record += field;
        return;
    }
    record += '"';
    for (char c : field) {
        if (c == '"')
            record += '"';
        record += c;
    }
    record += '"';
}

void AppendShortestNumber(std::string& text, double value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

} // namespace tervalo

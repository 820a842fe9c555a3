#pragma once

// Comma-separated tables (RFC 4180): a streaming reader and the pieces of a writer.

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tervalo {

// Reads a table record by record, holding only the current stretch of the input in memory.
//
// Fields may be quoted ("a, ""b""" is the text a, "b"; a quoted field may span lines). Outside
// quotes a record ends with LF, CR LF or a bare CR (the line end of older spreadsheets); a line
// with no characters but blanks is not a record. A record longer than kMaxRecordBytes throws
// CsvError: no fuel table has one, and reading on would hold the whole input in memory. A UTF-8
// byte order mark at the start is skipped. The delimiter is the first of ',' ';' TAB that occurs in
// the first record outside quotes (',' when none does). Blanks (spaces, and tabs unless TAB is the
// delimiter) around a field are not part of it; inside quotes every character is. Lines before the
// first record that start with '#' are comments (sheets name their sources there): they are skipped
// and take no part in choosing the delimiter.
class CsvError : public std::runtime_error {
public:
    explicit CsvError(const std::string& what) : std::runtime_error(what) {}
};

inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

class CsvReader {
public:
    explicit CsvReader(std::istream& in);

    char delimiter() const { return delimiter_ ? delimiter_ : ','; }

    // The next record's fields, valid until the next call; false at the end of the input.
    bool Next(std::vector<std::string_view>& fields);

    // The next record as the input holds it, without its line end, valid until the next call;
    // false at the end of the input. Split turns a copy of it into the fields Next gives.
    bool NextRaw(std::string_view& record);

    // Splits a record of NextRaw, in writable memory, into its fields (views into that memory),
    // removing the quotes in place.
    static void Split(char* begin, char* end, char delimiter,
                      std::vector<std::string_view>& fields);

    // Whether the last record returned ended inside a quoted field at the end of the input.
    bool unterminated() const { return unterminated_; }

    // Whether the input could not be read to its end (a read error, not a format error).
    bool failed() const { return failed_; }

    // Number of the line on which the last record returned began (1 for the first line).
    std::size_t line() const { return recordLine_; }

private:
    enum class ScanState { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };

    bool FindRecordEnd(std::size_t& end);
    bool SkipComment();
    void SkipLineFeedAfterCarriageReturn();
    bool Refill();
    [[noreturn]] void ThrowTooLong() const;

    std::istream& in_;
    std::string buffer_;
    std::size_t begin_ = 0; // start of the unread input in buffer_
    std::size_t size_ = 0;  // bytes of buffer_ that hold input
    std::size_t scan_ = 0;  // how far the current record has been looked at
    ScanState state_ = ScanState::FieldStart;
    std::size_t quotedLineFeeds_ = 0;
    bool atEof_ = false;
    bool failed_ = false;
    char delimiter_ = 0; // 0 until the first record shows it
    bool firstRecordRead_ = false;
    std::size_t nextLine_ = 1;
    std::size_t recordLine_ = 0;
    std::size_t records_ = 0;        // records returned so far
    bool lineFeedMayFollow_ = false; // the last line ended with CR: a LF after it is its part
    bool unterminated_ = false;
};

// Appends a field to a record being written: as it is, or quoted (with doubled quotes) when it
// holds the delimiter ',', a quote, CR or LF, or starts or ends with a blank.
void AppendCsvField(std::string& record, std::string_view field);

// Appends the shortest decimal text that reads back to the same double ("0.1", "1e-07", "-0");
// nothing for a value that is not finite.
void AppendShortestNumber(std::string& text, double value);

// Writes the text std::to_chars gives for a finite value, the shortest that reads back to it (at
// most kShortestNumberRoom characters), and returns its end.
inline constexpr std::size_t kShortestNumberRoom = 24;
char* WriteShortestNumber(char* out, double value);

} // namespace tervalo

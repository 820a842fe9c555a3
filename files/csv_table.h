#pragma once

// Comma-separated tables (RFC 4180): a streaming reader and the pieces of a writer.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tervalo {

// Reads a table record by record, holding only the current stretch of the input in memory.
//
// Fields may be quoted ("a, ""b""" is the text a, "b"; a quoted field may span lines). Records end
// with LF or CR LF; a line with no characters at all is not a record. A UTF-8 byte order mark at
// the start is skipped. The delimiter is the first of ',' ';' TAB that occurs in the first record
// outside quotes (',' when none does). Blanks (spaces, and tabs unless TAB is the delimiter)
// around a field are not part of it; inside quotes every character is. Lines before the first
// record that start with '#' are comments (sheets name their sources there): they are skipped and
// take no part in choosing the delimiter.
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

    // Whether the input could not be read to its end (a read error, not a format error).
    bool failed() const { return failed_; }

    // Number of the line on which the last record returned began (1 for the first line).
    std::size_t line() const { return recordLine_; }

private:
    enum class ScanState { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };

    bool FindRecordEnd(std::size_t& end);
    bool SkipComment();
    bool Refill();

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
};

// Appends a field to a record being written: as it is, or quoted (with doubled quotes) when it
// holds the delimiter ',', a quote, CR or LF, or starts or ends with a blank.
void AppendCsvField(std::string& record, std::string_view field);

// Appends the shortest decimal text that reads back to the same double ("0.1", "1e-07", "-0").
void AppendShortestNumber(std::string& text, double value);

} // namespace tervalo

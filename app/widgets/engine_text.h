#pragma once

// The engine's texts (messages, notes, warnings) as the window shows them. The engine writes
// English, with numbers and names inside; the window shows each text in the user's language
// where the table of engine texts has it (the parts that vary carried over as they came), and
// every number in the locale's format. Under English, or for a text the table lacks, the text
// stays as the engine wrote it.

#include <QString>

#include <span>
#include <string>

namespace tervalo {

// One text, each of its lines on its own.
QString ShownEngineText(const std::string& text);

// The table: each of the engine's texts, with %1, %2 ... where a number or a name goes.
std::span<const char* const> EngineTextPatterns();

// The pattern a text is an instance of, or nullptr when the table has none.
const char* EngineTextPatternOf(const std::string& text);

} // namespace tervalo

// tervalo-cli batch: a table of fuels in, a table of results out.

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include <tervalo/batch/batch_run.h>
#include <tervalo/batch/batch_species.h>
#include <tervalo/files/file_input.h>
#include <tervalo/files/gasifier_table.h>
#include <tervalo/files/result_table.h>
#include <tervalo/files/safe_file.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace tervalo::cli {

namespace {

const char* const kBatchUsage =
    "Usage: tervalo-cli batch [INPUT] [--output FILE] [--percent] [--jobs N]\n\n"
    "Calculates every fuel of a comma-separated table (INPUT; '-' or none reads standard input)\n"
    "and writes one result row per input row, in input order, to standard output or FILE.\n\n"
    "Input: RFC 4180 (quoted fields; LF, CR LF or CR line ends; UTF-8 with or without a byte\n"
    "order mark; a record of at most 1 MiB; lines of blanks are skipped). The\n"
    "delimiter is the first of ',' ';' TAB in the header line; under ';' or TAB a ',' is a\n"
    "decimal point too. Column names in any case:\n"
    "  name, fuel_type (Coal or Oil; empty = Coal), prox_basis, fc, vm, moisture, ash,\n"
    "  ult_basis, c, o, h, n, s, ult_ash (mass fractions; bases MAF, AF, MF, AR or empty),\n"
    "  lhv (entered lower heating value, MAF, kJ/kg) or hhv (higher heating value, MAF, kJ/kg),\n"
    "  hv_basis and hv_unit (the basis and unit of lhv or hhv: MAF, AF, MF, AR; kJ/kg, MJ/kg,\n"
    "  Btu/lb, kcal/kg; empty = MAF, kJ/kg), ult_moisture (moisture listed apart: the ultimate\n"
    "  H and O exclude the water's, the calculation adds it back), cl (chlorine; kept in the\n"
    "  ultimate ash by the calculation, shown apart as ult_*_cl).\n"
    "  estimate (corr2, corr1 or unified: the estimate when nothing is measured; empty =\n"
    "  corr2), keep_measured (yes or no: keep a measured value whatever the 25 % rule says),\n"
    "  net (latent or iso1928: the net-value convention, as calc --net), bed_moisture (the\n"
    "  bed moisture of the rank; empty: the AR moisture stands in).\n"
    "  AD (air-dried) is a basis of prox_basis, ult_basis and hv_basis too: the\n"
    "  optional total_moisture (the AR moisture) takes an AD proximate analysis on\n"
    "  AR; an AD ultimate analysis is taken on MF with ult_moisture or the AD\n"
    "  proximate's moisture.\n"
    "All but name, fuel_type, lhv, hhv, hv_basis, hv_unit, ult_moisture, cl, estimate,\n"
    "keep_measured, net, bed_moisture and total_moisture are required; other columns are\n"
    "ignored. An empty number is 0. Lines that start with '#' before the header are comments.\n\n"
    "Output: comma-separated, '.' decimal point, LF; name, status (\"ok\" or the message), the\n"
    "analyses on every basis, the heating values and the fuel molecule. A value the\n"
    "calculation did not give for the fuel is empty; a row with a message has only its name\n"
    "and status.\n"
    "lhv_entered is empty when no heating value was entered; heating_value_source says\n"
    "where the one used comes from (measured, corr2, corr1, unified); MAF is ASTM D3180's.\n"
    "After cp_c: hhv_maf, hhv_af, hhv_mf, hhv_ar, lhv_af, lhv_mf, lhv_ar (kJ/kg),\n"
    "rank (ASTM D388), fc_dmmf (%), hhv_mmmf (Btu/lb), then notes (\"; \" between\n"
    "them), which do not make a row's message. gasifier_duty is the heat added to the\n"
    "gasifier per kg of fuel (negative: heat removed).\n\n"
    "Options:\n"
    "  --output FILE     write the results to FILE (replaced only once complete; '-' is\n"
    "                    standard output, './-' a file named '-')\n"
    "  --percent         the analysis values are percentages\n"
    "  --raw-names       write names as given: by default a name that starts with '=', '+',\n"
    "                    '-', '@', TAB or CR gets a leading \"'\" so that a spreadsheet does\n"
    "                    not run it as a formula\n"
    "  --jobs N          threads that calculate (default: the machine's cores); the output is\n"
    "                    the same for any N\n"
    "  --cantera FILE    also write every row that is ok as a fuel species of a Cantera YAML\n"
    "                    file with the gas of the component table (see calc --cantera); the\n"
    "                    species is named after the row's name: other characters than\n"
    "                    letters, digits, '_' and '-' become '_', a name taken is numbered\n"
    "                    (_2, _3, ...); '-' is standard output when --output names a file\n\n"
    "Exit status: 0 when every row is ok, 1 when a row has a message (all rows are still\n"
    "written), 2 on a usage error or an input that cannot be read.\n";

// A title line and the column names under it, comma-separated, as one paragraph that the help
// fitting wraps.
std::string ColumnList(std::string_view title, std::string_view names) {
    std::string text = std::string(title) + ":\n  ";
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        if (end > start)
            text += std::string(names.substr(start, end - start)) + ", ";
        start = end + 1;
    }
    text.resize(text.size() - 2);
    return text + '\n';
}

// The help with every column the engine reads and writes, from the engine's own lists.
std::string BatchUsage() {
    std::string input;
    for (const InputColumn& column : InputColumns())
        input += std::string(column.header) + (column.required ? "*," : ",");
    std::string result = ResultTableHeader();
    result.pop_back(); // its line end
    return std::string(kBatchUsage) + '\n' + ColumnList("Input columns (* required)", input) +
           ColumnList("Output columns", result) +
           ColumnList("With any gasifier input column, the output columns after those",
                      GasifierColumnsHeader());
}

struct BatchArguments {
    std::optional<std::string> input, output, jobs, cantera;
    bool percent = false;
    bool rawNames = false;
};

unsigned ParseJobs(const std::optional<std::string>& text) {
    if (!text) {
        const unsigned cores = std::thread::hardware_concurrency();
        return cores > 0 ? cores : 1;
    }
    unsigned jobs = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, jobs);
    if (error != std::errc() || stop != end || jobs < 1 || jobs > 1024)
        throw UsageError("--jobs: '" + *text + "' is not a number of threads from 1 to 1024");
    return jobs;
}

BatchSummary RunToSink(std::istream& in, const BatchSink& sink, const BatchOptions& options,
                       const ThreadsStartedNote& fewerThreads) {
    try {
        return RunBatch(in, sink, options, fewerThreads);
    } catch (const TableError& error) {
        throw CommandFailure(error.what(), kExitUsage);
    }
}

// The names of the program's standard output, written through it (see calc).
bool NamesStandardOutput(const std::string& name) {
    return name == "-" || name == "/dev/stdout" || name == "/dev/fd/1" || name == "/proc/self/fd/1";
}

// Every row that is ok as a species of the --cantera file; false with the reason told on `err`.
bool WriteTableSpecies(const std::string& table, const BatchArguments& given, std::ostream& out,
                       std::ostream& err) {
    std::istringstream in(table);
    SimulatorText species;
    try {
        species = TableSimulatorFile(in, given.percent, SimulatorFormat::CanteraYaml);
    } catch (const TableError& error) {
        throw CommandFailure(error.what(), kExitUsage);
    }
    if (!species.ok()) {
        err << "tervalo-cli batch: " << species.refusal << '\n';
        return false;
    }
    if (NamesStandardOutput(*given.cantera)) {
        if (!out.write(species.text.data(), static_cast<std::streamsize>(species.text.size())) ||
            !out.flush())
            throw OutputError(OutputErrorReason(out));
        return true;
    }
    std::error_code reason;
    if (!ReplaceFile(*given.cantera, species.text, &reason))
        throw CommandFailure("cannot write " + EscapeForDisplay(*given.cantera) +
                                 "\n  reason: " + reason.message(),
                             kExitUsage);
    return true;
}

int RunBatchCommand(const BatchArguments& given, std::ostream& out, std::ostream& err) {
    BatchOptions options;
    options.percent = given.percent;
    options.rawNames = given.rawNames;
    options.jobs = ParseJobs(given.jobs);

    const ThreadsStartedNote fewerThreads = [&err](unsigned started, unsigned jobs) {
        err << "tervalo-cli: " << started << " of " << jobs << " threads started\n";
    };

    std::optional<FileInput> file;
    std::istream fileStream(nullptr);
    std::istream* in = &std::cin;
    if (given.input && *given.input != "-") {
        std::error_code reason;
        std::optional<FileDescriptor> opened = OpenToRead(*given.input, reason);
        if (!opened)
            throw CommandFailure("cannot read " + EscapeForDisplay(*given.input) +
                                     "\n  reason: " + reason.message(),
                                 kExitUsage);
        file.emplace(std::move(*opened));
        fileStream.rdbuf(&*file);
        in = &fileStream;
    }

    // The species file reads the table once more: it is kept in memory.
    std::optional<std::string> table;
    std::istringstream tableStream;
    if (given.cantera) {
        if (NamesStandardOutput(*given.cantera) &&
            (!given.output || NamesStandardOutput(*given.output)))
            throw UsageError("--cantera - needs --output FILE: the results go to standard output");
        table.emplace(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>());
        if (in->bad())
            throw CommandFailure("cannot read the input", kExitUsage);
        tableStream.str(*table);
        in = &tableStream;
    }

    BatchSummary summary;
    if (given.output && !NamesStandardOutput(*given.output)) {
        SafeFileWriter writer;
        const auto cannotWrite = [&] {
            return CommandFailure("cannot write " + EscapeForDisplay(*given.output) +
                                      "\n  reason: " + writer.LastError().message(),
                                  kExitUsage);
        };
        if (!writer.Open(*given.output))
            throw cannotWrite();
        summary = RunToSink(
            *in,
            [&](std::string_view bytes) {
                if (!writer.Write(bytes)) // a full disk, say: the reason goes with the name
                    throw cannotWrite();
                return true;
            },
            options, fewerThreads);
        if (!writer.Commit())
            throw cannotWrite();
    } else {
        // Standard output fails as a whole: the run ends at the first piece that did not go out.
        summary = RunToSink(
            *in,
            [&out](std::string_view bytes) {
                if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
                    throw OutputError(OutputErrorReason(out));
                return true;
            },
            options, fewerThreads);
        if (!out.flush())
            throw OutputError(OutputErrorReason(out));
    }
    if (table && !WriteTableSpecies(*table, given, out, err))
        return kExitMessage;
    return summary.rowsWithMessage == 0 ? kExitOk : kExitMessage;
}

} // namespace

CommandRun AddBatchCommand(CLI::App& program) {
    CLI::App* app = AddCommandApp(program, "batch", "calculate a table of fuels", BatchUsage());
    auto given = AddGiven<BatchArguments>(*app);
    AddPositionalText(*app, "input", [given](const std::string& value) { given->input = value; });
    AddTextOption(*app, "--output", given->output);
    AddTextOption(*app, "--jobs", given->jobs);
    AddTextOption(*app, "--cantera", given->cantera);
    AddFlag(*app, "--percent", given->percent);
    AddFlag(*app, "--raw-names", given->rawNames);
    return
        [given](std::ostream& out, std::ostream& err) { return RunBatchCommand(*given, out, err); };
}

} // namespace tervalo::cli

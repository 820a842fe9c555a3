#include "batch/batch_run.h"

#include "calc/coal_properties.h"
#include "calc/heating_value.h"
#include "calc/laboratory_input.h"
#include "calc/laboratory_results.h"
#include "calc/result_cells.h"
#include "core/error.h"
#include "core/indexes.h"
#include "core/message_recorder.h"
#include "core/state.h"
#include "files/csv_table.h"
#include "files/gasifier_table.h"
#include "files/result_table.h"
#include "thermo/component_table.h"
#include "thermo/engine_thread.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tervalo {

namespace {

// Everything a calculation of feed 0 reads or changes, as InitProgram left it; restoring it is
// the start-up state for the next record without asking the platform again. A calculation step
// that gains state of its own adds it here.
class StartupState {
public:
    StartupState()
        : prox_(ProxAnalysis), ult_(UltAnalysis), lhv_(CoalLHV), proxWritten_(ProxWritten),
          ultWritten_(UltWritten), lhvWritten_(LhvWritten), compData_(CompData),
          elemMatrix_(ElemMatrix), fuelFormula_(CompFormula(SlotFuel)), feedType_(FeedType),
          proxBasis_(ProxBasis), ultBasis_(UltBasis), resultsValid_(ResultsValid) {}

    void Restore() const {
        ProxAnalysis = prox_;
        UltAnalysis = ult_;
        CoalLHV = lhv_;
        ProxWritten = proxWritten_;
        UltWritten = ultWritten_;
        LhvWritten = lhvWritten_;
        CompData = compData_;
        ElemMatrix = elemMatrix_;
        CompFormula(SlotFuel) = fuelFormula_.str();
        for (int f = 0; f <= 2; ++f)
            if (FeedType(f) != feedType_(f))
                FeedType(f) = feedType_(f);
        ProxBasis = proxBasis_;
        UltBasis = ultBasis_;
        ResultsValid = resultsValid_;
    }

private:
    decltype(ProxAnalysis) prox_;
    decltype(UltAnalysis) ult_;
    decltype(CoalLHV) lhv_;
    decltype(ProxWritten) proxWritten_;
    decltype(UltWritten) ultWritten_;
    decltype(LhvWritten) lhvWritten_;
    decltype(CompData) compData_;
    decltype(ElemMatrix) elemMatrix_;
    FixedText<8> fuelFormula_;
    decltype(FeedType) feedType_;
    int16_t proxBasis_;
    int16_t ultBasis_;
    bool resultsValid_;
};

// The calling thread's profile, read once: the calculating threads start with the same
// separators without calling the platform layer (Qt's locale) from several threads at once.
class FrozenProfile : public PlatformServices {
public:
    FrozenProfile() {
        for (const char* key : {"sDecimal", "sThousand", "sTime"})
            if (std::string value = Platform().ProfileString("intl", key, kNone); value != kNone)
                values_.emplace_back(key, std::move(value));
    }
    std::string ProfileString(const std::string& section, const std::string& key,
                              const std::string& fallback) override {
        if (section == "intl")
            for (const auto& [name, value] : values_)
                if (name == key)
                    return value;
        return fallback;
    }

private:
    static constexpr const char* kNone = "\x01none";
    std::vector<std::pair<std::string, std::string>> values_;
};

// Records copied out of the reader as the input holds them, to be split and calculated on
// another thread, and their result rows.
class Chunk {
public:
    void Clear() {
        text_.clear();
        recordEnds_.clear();
        unterminated_ = false;
        output.clear();
        rowsWithMessage = 0;
    }
    void Add(std::string_view record, bool unterminated) {
        text_ += record;
        recordEnds_.push_back(text_.size());
        unterminated_ = unterminated_ || unterminated; // only the input's last record can be
    }
    std::size_t size() const { return recordEnds_.size(); }
    bool Unterminated(std::size_t r) const { return unterminated_ && r + 1 == size(); }
    // The fields of record r (views into the chunk, which keeps them until it is cleared).
    void Record(std::size_t r, char delimiter, std::vector<std::string_view>& fields) {
        const std::size_t begin = r == 0 ? 0 : recordEnds_[r - 1];
        CsvReader::Split(text_.data() + begin, text_.data() + recordEnds_[r], delimiter, fields);
    }

    std::string output;
    std::size_t rowsWithMessage = 0;
    bool done = false;

private:
    std::string text_;
    std::vector<std::size_t> recordEnds_;
    bool unterminated_ = false;
};

bool FillChunk(CsvReader& reader, Chunk& chunk, std::size_t rows) {
    chunk.Clear();
    std::string_view record;
    while (chunk.size() < rows && reader.NextRaw(record))
        chunk.Add(record, reader.unterminated());
    return chunk.size() > 0;
}

// Calculates records on the thread that made it, from that thread's own start-up state.
class RowCalculator {
public:
    RowCalculator(PlatformServices& platform, const TableLayout& layout, const FieldRules& rules,
                  bool rawNames)
        : layout_(layout), rules_(rules), rawNames_(rawNames),
          startup_(Start(platform, recorder_)) {}

    // Appends the chunk's result rows to its output.
    void Run(Chunk& chunk, char delimiter) {
        for (std::size_t r = 0; r < chunk.size(); ++r) {
            chunk.Record(r, delimiter, fields_);
            if (!RunRecord(fields_, chunk.Unterminated(r), chunk.output))
                ++chunk.rowsWithMessage;
        }
    }

    // Appends the record's result row; false when the row has a message.
    // A record whose quote never closed holds the rest of the input in one field: its fields
    // are not what the table meant, and it is not calculated.
    bool RunRecord(const std::vector<std::string_view>& record, bool unterminated,
                   std::string& output) {
        recorder_.messages.clear();
        errors_.clear();
        ClearLaboratoryResults(0); // a refused record has no notes
        if (unterminated) {
            recorder_.messages.push_back("unterminated quote");
        } else if (layout_.Read(record, rules_, fuel_, errors_)) {
            startup_.Restore();
            CalculateGivenFuel(fuel_);
        } else {
            recorder_.messages.push_back(errors_);
        }
        ReadResultCells(0, recorder_.messages, cells_);
        AppendResultRecord(output, layout_.Name(record), cells_, rawNames_);
        // A row whose gasifier gave no estimate has a message like a fuel that gave none.
        const bool gasifierOk = !layout_.HasGasifier() || AppendGasifier(output);
        return recorder_.messages.empty() && gasifierOk;
    }

private:
    static StartupState Start(PlatformServices& platform, UserInterface& ui) {
        StartEngineThread(platform, ui);
        return StartupState();
    }

    // The gasifier fields go between the fuel's and the record's line end; true for an estimate.
    bool AppendGasifier(std::string& output) const {
        output.pop_back();
        bool estimated = false;
        if (cells_.status != "ok") {
            AppendGasifierFields(output, "not calculated", nullptr);
        } else if (const std::string problem = GasifierInputProblem(fuel_.gasifier);
                   !problem.empty()) {
            AppendGasifierFields(output, problem, nullptr);
        } else {
            GasifierInput input = fuel_.gasifier;
            input.steamT = DefaultSteamTemperature(input.agentT, input.pressure);
            try {
                const GasifierResult result = EstimateGasifier(input, 0);
                AppendGasifierFields(output, result.ok() ? "ok" : result.refusal, &result);
                estimated = result.ok();
            } catch (const CoreError& error) {
                AppendGasifierFields(output, error.what(), nullptr);
            }
        }
        output += '\n';
        return estimated;
    }

    const TableLayout& layout_;
    const FieldRules rules_;
    const bool rawNames_;
    MessageRecorder recorder_;
    const StartupState startup_;
    std::vector<std::string_view> fields_;
    GivenFuel fuel_;
    std::string errors_;
    ResultCells cells_;
};

// The result rows in input order, with the counts the summary needs.
class OrderedWriter {
public:
    OrderedWriter(const BatchSink& sink, BatchSummary& summary) : sink_(sink), summary_(summary) {}
    void Write(const Chunk& chunk) { Write(chunk, chunk.size()); }
    void Write(const Chunk& chunk, std::size_t rows) {
        if (!sink_(chunk.output))
            throw TableError("cannot write the results");
        summary_.rows += rows;
        summary_.rowsWithMessage += chunk.rowsWithMessage;
    }

private:
    const BatchSink& sink_;
    BatchSummary& summary_;
};

// Runs `work` on a thread of its own and passes on what it throws.
template <typename Work> void RunOnThread(Work&& work) {
    std::exception_ptr failure;
    std::thread([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }).join();
    if (failure)
        std::rethrow_exception(failure);
}

void RunOneThread(CsvReader& reader, const TableLayout& layout, const FieldRules& rules,
                  const BatchOptions& options, OrderedWriter& writer) {
    FrozenProfile platform;
    RunOnThread([&] {
        // The records straight from the reader; a chunk only gathers the output.
        RowCalculator calculator(platform, layout, rules, options.rawNames);
        Chunk chunk;
        std::vector<std::string_view> fields;
        bool more = true;
        while (more) {
            chunk.Clear();
            std::size_t rows = 0;
            while (rows < options.rowsPerChunk && (more = reader.Next(fields))) {
                ++rows;
                if (!calculator.RunRecord(fields, reader.unterminated(), chunk.output))
                    ++chunk.rowsWithMessage;
            }
            writer.Write(chunk, rows);
        }
    });
}

// The calling thread reads and writes; `jobs` threads calculate. At most 4 x jobs chunks are in
// flight, so memory does not grow with the table.
class Pipeline {
public:
    Pipeline(const TableLayout& layout, const FieldRules& rules, const BatchOptions& options)
        : layout_(layout), rules_(rules), options_(options) {}

    void Run(CsvReader& reader, OrderedWriter& writer) {
        FrozenProfile platform;
        for (unsigned j = 0; j < options_.jobs; ++j)
            threads_.emplace_back([this, &platform] { Work(platform); });
        try {
            Feed(reader, writer);
        } catch (...) {
            Stop();
            if (failure_)
                std::rethrow_exception(failure_);
            throw;
        }
        Stop();
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    void Feed(CsvReader& reader, OrderedWriter& writer) {
        const std::size_t maxInFlight = 4 * static_cast<std::size_t>(options_.jobs);
        delimiter_ = reader.delimiter();
        while (true) {
            std::unique_ptr<Chunk> chunk;
            if (inFlight_.size() >= maxInFlight)
                chunk = WriteOldest(writer);
            else
                chunk = std::make_unique<Chunk>();
            if (!FillChunk(reader, *chunk, options_.rowsPerChunk))
                break;
            std::lock_guard lock(mutex_);
            chunk->done = false;
            todo_.push_back(chunk.get());
            inFlight_.push_back(std::move(chunk));
            workReady_.notify_one();
        }
        while (!inFlight_.empty())
            WriteOldest(writer);
    }

    // Waits for the oldest chunk, writes it and hands it back for reuse.
    std::unique_ptr<Chunk> WriteOldest(OrderedWriter& writer) {
        std::unique_ptr<Chunk> oldest;
        {
            std::unique_lock lock(mutex_);
            chunkDone_.wait(lock, [&] { return inFlight_.front()->done || failure_; });
            if (failure_)
                throw TableError("a calculation thread failed");
            oldest = std::move(inFlight_.front());
            inFlight_.pop_front();
        }
        writer.Write(*oldest);
        return oldest;
    }

    void Work(PlatformServices& platform) {
        try {
            RowCalculator calculator(platform, layout_, rules_, options_.rawNames);
            while (Chunk* chunk = NextTodo()) {
                calculator.Run(*chunk, delimiter_);
                std::lock_guard lock(mutex_);
                chunk->done = true;
                chunkDone_.notify_all();
            }
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!failure_)
                failure_ = std::current_exception();
            chunkDone_.notify_all();
        }
    }

    Chunk* NextTodo() {
        std::unique_lock lock(mutex_);
        workReady_.wait(lock, [&] { return !todo_.empty() || stopping_; });
        if (todo_.empty())
            return nullptr;
        Chunk* chunk = todo_.front();
        todo_.pop_front();
        return chunk;
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            todo_.clear();
        }
        workReady_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
        threads_.clear();
    }

    const TableLayout& layout_;
    const FieldRules& rules_;
    const BatchOptions& options_;
    std::vector<std::thread> threads_;
    std::deque<std::unique_ptr<Chunk>> inFlight_; // in input order; the calling thread's
    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable chunkDone_;
    std::deque<Chunk*> todo_;
    bool stopping_ = false;
    std::exception_ptr failure_;
    char delimiter_ = ',';
};

} // namespace

namespace {

// An air-dried proximate analysis is stored on AR with the total moisture; false with the row's
// message when it cannot be.
bool StoreProximate(const GivenFuel& fuel) {
    constexpr int16_t F = 0;
    int16_t basis = fuel.proxBasis;
    std::array<double, 4> values = fuel.prox;
    bool taken = true;
    if (basis == BasisAD) {
        const ProximateConversion ar = AirDriedToAsReceived(
            values,
            fuel.totalMoistureGiven ? std::optional<double>(fuel.totalMoisture) : std::nullopt);
        taken = ar.error.empty();
        if (taken) {
            basis = BasisAR;
            values = ar.asReceived;
        } else {
            MsgBox(ar.error);
            basis = BasisNone;
        }
    }
    ProxBasis = basis;
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        ProxAnalysis(c, ColGiven, F) = values[static_cast<std::size_t>(c - 1)];
    return taken;
}

// An air-dried ultimate analysis is stored on MF; its sample moisture is ult_moisture or the AD
// proximate's.
bool StoreUltimate(const GivenFuel& fuel) {
    LaboratoryUltimate lab;
    lab.listed = fuel.ult;
    lab.moisture = fuel.ultMoisture;
    lab.chlorine = fuel.chlorine;
    int16_t basis = fuel.ultBasis;
    if (basis == BasisAD) {
        const UltimateConversion dry = AirDriedToDry(
            lab, fuel.ultMoistureGiven ? std::optional<double>(fuel.ultMoisture) : std::nullopt,
            fuel.proxBasis == BasisAD ? std::optional<double>(fuel.prox[2]) : std::nullopt);
        if (!dry.error.empty()) {
            MsgBox(dry.error);
            UltBasis = BasisNone;
            return false;
        }
        basis = BasisMF;
        lab = dry.dry;
    }
    if (SetLaboratoryUltimate(0, basis, lab))
        return true;
    UltBasis = basis; // the analysis is refused, its message is the row's
    return false;
}

std::optional<MeasuredHeatingValue> MeasuredValue(const GivenFuel& fuel) {
    // A value on MAF in kJ/kg is the entered value as it stands (0 when none is given); any other
    // basis or unit, and a higher heating value, is converted once the analyses are.
    const bool converted =
        fuel.hhvGiven ||
        (fuel.lhvGiven && (fuel.hvBasis != BasisMAF || fuel.hvUnit != HeatingValueUnit::KJPerKg));
    if (!converted)
        return std::nullopt;
    MeasuredHeatingValue measured{fuel.hhvGiven ? fuel.hhv : fuel.lhv,
                                  fuel.hhvGiven ? HeatingValueKind::Higher
                                                : HeatingValueKind::Lower,
                                  fuel.hvBasis, fuel.hvUnit};
    measured.airDriedMoisture = fuel.prox[2];
    measured.airDriedAsh = fuel.prox[3];
    return measured;
}

} // namespace

void CalculateGivenFuel(const GivenFuel& fuel) {
    constexpr int16_t F = 0;
    ClearLaboratoryResults(F); // no note of the row before
    const bool proximateTaken = StoreProximate(fuel);
    const bool ultimateTaken = proximateTaken && StoreUltimate(fuel);
    if (fuel.type)
        FeedType(F) = fuel.type;
    const std::optional<MeasuredHeatingValue> measured = MeasuredValue(fuel);
    CoalLHV(LhvEntered, F) = measured ? 0 : fuel.lhv;
    UpdateSums(F);
    if (!ultimateTaken)
        return;
    if (measured && measured->basis == BasisAD && fuel.proxBasis != BasisAD) {
        MsgBox("Input error: a heating value on AD needs the proximate analysis on AD");
        return;
    }
    if (measured)
        CoalProperties(F, *measured);
    else
        CoalProperties(F);
    UpdateSums(F);
}

namespace {

BatchSummary RunTable(std::istream& in, const BatchSink& out, const BatchOptions& options) {
    CsvReader reader(in);
    std::vector<std::string_view> header;
    if (!reader.Next(header))
        throw TableError(reader.failed() ? "cannot read the input" : "the table has no header");
    const TableLayout layout(header);
    const FieldRules rules{reader.delimiter() == ';' || reader.delimiter() == '\t',
                           options.percent};

    BatchSummary summary;
    std::string resultHeader = ResultTableHeader();
    if (layout.HasGasifier()) {
        resultHeader.pop_back(); // the gasifier columns follow the fuel's on the same line
        resultHeader += GasifierColumnsHeader();
        resultHeader += '\n';
    }
    if (!out(resultHeader))
        throw TableError("cannot write the results");
    OrderedWriter writer(out, summary);
    if (options.jobs <= 1)
        RunOneThread(reader, layout, rules, options, writer);
    else
        Pipeline(layout, rules, options).Run(reader, writer);
    if (reader.failed())
        throw TableError("cannot read the input");
    return summary;
}

} // namespace

BatchSummary RunBatch(std::istream& in, const BatchSink& out, const BatchOptions& options) {
    try {
        return RunTable(in, out, options);
    } catch (const CsvError& error) {
        throw TableError(error.what());
    }
}

} // namespace tervalo

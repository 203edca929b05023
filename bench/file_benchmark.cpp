/*
 * Times saving the start values over an existing calculation file, and opening that file again
 * field by field, once a save has been shown to reopen unchanged. OpenCalculationFile reads the
 * lengths in lengthsInFileOrder, then the diagonal flag, then the heading, and SameSet compares
 * them in that same order. Each benchmark writes into its own temporary folder.
 */
#include "files/calculation_file_reader.h"
#include "files/save_calculation_file.h"
#include "support/start_values.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// What Open reads, field after field, as the window takes it.
std::optional<files::CalculationSet> OpenCalculationFile(const std::string& path)
{
    // A file that cannot be opened gives no set at all, rather than a partly filled one.
    std::optional<files::CalculationFileReader> file = files::CalculationFileReader::Open(path);
    if (!file)
        return std::nullopt;
    files::CalculationSet set;
    // Each entry is a pointer to a member of the lengths, so the reads run in the order the
    // entries list.
    for (const auto length : files::lengthsInFileOrder)
        set.lengths.*length = file->ReadLength();
    set.showDiagonal = file->ReadShowDiagonal();
    set.heading = file->ReadHeading();
    return set;
}

bool SameSet(const files::CalculationSet& a, const files::CalculationSet& b)
{
    for (const auto length : files::lengthsInFileOrder)
        if (a.lengths.*length != b.lengths.*length)
            return false;
    return a.showDiagonal == b.showDiagonal && a.heading == b.heading;
}

// Save as onto an existing file, as a user saves the same plot again.
void SaveCalculationFile(benchmark::State& state)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path("Garten.ber");
    const files::CalculationSet set = StartValues();
    // Every iteration writes to the same path, so from the second iteration on the save replaces
    // an existing file.
    for (auto _ : state)
        if (!files::SaveCalculationFile(path, set))
            state.SkipWithError("the file cannot be created");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void OpenCalculationFile(benchmark::State& state)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path("Garten.ber");
    if (!files::SaveCalculationFile(path, StartValues()))
        state.SkipWithError("the file cannot be created");
    // The file is reopened and compared with fresh start values before timing, so a broken round
    // trip is never measured.
    const std::optional<files::CalculationSet> opened = OpenCalculationFile(path);
    if (!opened || !SameSet(*opened, StartValues()))
        state.SkipWithError("the file does not open as it was saved");
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenCalculationFile(path));
}

BENCHMARK(SaveCalculationFile);
BENCHMARK(OpenCalculationFile);

} // namespace

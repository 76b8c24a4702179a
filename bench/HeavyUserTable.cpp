/*
 * Runs the part that every heavy-user benchmark shares: it writes the file of each size, passes
 * each file in turn to the caller's measure, and prints the Markdown table. runHeavySizes calls
 * writeHeavyFiles, then measure for each file, then printHeavyTable, and keeps names, sizes and
 * figures as parallel vectors with the same index.
 */
#include "bench/HeavyUserTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "bench/HeavyPreferenceFile.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// The sizes' default files in folder, by name; empty when one cannot be written. S is a
// copy of the shipped file: a measured Apply writes the file it edits.
std::vector<std::pair<std::string, std::string>> writeHeavyFiles(const std::string& folder,
                                                                 const HeavyBenchOptions& options) {
    const std::string small = folder + "/S.json";
    std::error_code error;
    // Any failed copy or write returns an empty list, so runHeavySizes measures nothing and
    // returns 1.
    if (!std::filesystem::copy_file(WHIRLEN_BACKUP_PREFERENCES_FILE, small, error)) {
        return {};
    }
    std::vector<std::pair<std::string, std::string>> files{{"S", small}};
    std::vector<HeavyPreferenceShape> shapes{kHeavyShapeM, kHeavyShapeL};
    if (options.xl) {
        shapes.push_back(kHeavyShapeXL);
    }
    for (const HeavyPreferenceShape& shape : shapes) {
        const std::string path = folder + "/" + shape.name + ".json";
        if (!writeHeavyPreferenceFile(shape, path)) {
            return {};
        }
        files.emplace_back(shape.name, path);
    }
    return files;
}

void printHeavyTable(const std::vector<std::string>& names, const std::vector<double>& sizes,
                     const std::vector<HeavyFigures>& figures,
                     const std::vector<const char*>& rows) {
    std::printf("\n| | ");
    for (size_t i = 0; i < names.size(); ++i) {
        std::printf("%s (%.2f MiB) | ", names[i].c_str(), sizes[i] / kMiB);
    }
    // The list always holds S, M and L, so last is at least 2 and the growth column compares the
    // two largest sizes.
    const size_t last = names.size() - 1;
    std::printf("growth %s→%s |\n|---|", names[last - 1].c_str(), names[last].c_str());
    // One separator per size plus one for growth; the "|---|" printed above covers the row-name
    // column.
    for (size_t i = 0; i <= names.size(); ++i) {
        std::printf("---|");
    }
    std::printf("\n");
    for (const char* row : rows) {
        std::printf("| %s | ", row);
        for (const HeavyFigures& size : figures) {
            std::printf("%.4g | ", size.at(row));
        }
        // The exponent is the log of the figures' ratio over the log of the sizes' ratio: a
        // tenfold size with a hundredfold time gives 2.
        const double exponent = std::log(figures[last].at(row) / figures[last - 1].at(row)) /
                                std::log(sizes[last] / sizes[last - 1]);
        const bool ratio = std::strstr(row, "x file") != nullptr;
        // Ratio rows are divided by the file size, so the growth of the underlying quantity is one
        // more; a constant ratio prints size^1.00.
        std::printf("size^%.2f |\n", ratio ? exponent + 1 : exponent);
    }
}

}  // namespace

HeavyBenchOptions parseHeavyBenchOptions(int argc, char** argv) {
    HeavyBenchOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--xl") == 0) {
            options.xl = true;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            // The flag counts only when a value follows it; a value that is not a number gives 0
            // from atoi, which is raised to 1. Unknown arguments are ignored.
            options.runs = std::max(1, std::atoi(argv[++i]));
        }
    }
    return options;
}

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // The upper middle is taken for an even count (four values give index 2), and an empty list
    // gives NAN.
    return values.empty() ? NAN : values[values.size() / 2];
}

int runHeavySizes(const std::string& folder, const HeavyBenchOptions& options,
                  const std::vector<const char*>& rows, const HeavyMeasure& measure) {
    const auto files = writeHeavyFiles(folder, options);
    std::vector<std::string> names;
    std::vector<double> sizes;
    std::vector<HeavyFigures> figures;
    for (const auto& [name, path] : files) {
        std::fprintf(stderr, "%s...\n", name.c_str());
        names.push_back(name);
        // The size on disk is what the columns show and what the exponent divides by.
        sizes.push_back(static_cast<double>(std::filesystem::file_size(path)));
        figures.emplace_back();
        // The first size that fails stops the run with 1, and no table is printed.
        if (!measure(path, figures.back())) {
            return 1;
        }
    }
    if (files.empty()) {
        return 1;
    }
    printHeavyTable(names, sizes, figures, rows);
    return 0;
}

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// What the heavy user's benchmarks share: their command line, the files of each size and the
// table they print.

struct HeavyBenchOptions {
    // Also XL, ten times L.
    bool xl = false;
    // Each figure is the median of this many runs.
    int runs = 3;
};

// [--xl] [--runs N]
HeavyBenchOptions parseHeavyBenchOptions(int argc, char** argv);

double medianOf(std::vector<double> values);

// One size's figures, by row name.
using HeavyFigures = std::map<std::string, double>;
// Fills one size's figures from its default file; false when it could not.
using HeavyMeasure = std::function<bool(const std::string& file, HeavyFigures& figures)>;

// Writes the sizes' default files into folder (S is the shipped file; M, L and, when asked,
// XL), measures each in turn and prints a Markdown table: a column per size, a row per name
// of rows, and the growth exponent between the two largest sizes (time ~ size^exponent; rows
// whose name says "x file" are ratios to the file, whose growth is the exponent less one).
// The program's exit code: 1 when a file could not be written or measured.
int runHeavySizes(const std::string& folder, const HeavyBenchOptions& options,
                  const std::vector<const char*>& rows, const HeavyMeasure& measure);

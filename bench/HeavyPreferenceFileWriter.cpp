// Writes one of a heavy user's preference files (bench/HeavyPreferenceFile.h) for the
// benchmarks that run the programs themselves, such as bench/window_cost.
//
//   heavy_preference_file M|L|XL PATH

#include <cstdio>
#include <string>

#include "bench/HeavyPreferenceFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s M|L|XL PATH\n", argv[0]);
        return 2;
    }
    const std::string size = argv[1];
    for (const HeavyPreferenceShape& shape : {kHeavyShapeM, kHeavyShapeL, kHeavyShapeXL}) {
        if (size == shape.name) {
            if (writeHeavyPreferenceFile(shape, argv[2])) {
                return 0;
            }
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
    }
    std::fprintf(stderr, "no size %s: M, L or XL\n", argv[1]);
    return 2;
}

#pragma once

#include <string>

// A heavy user's default preference file: profiles of both models that bind
// every control (keystrokes with modifiers, Run Macro, programs, text, profile
// switches, volume) and the buttons again in three application contexts each,
// macros of groups of ten steps, and application contexts.
struct HeavyPreferenceShape {
    const char* name;
    int profilesPerModel;
    int macros;
    int stepsPerMacro;
    int contexts;
};

// M: about 4 MiB; L: about 60 MiB; XL: ten times L.
inline constexpr HeavyPreferenceShape kHeavyShapeM{"M", 50, 100, 20, 30};
inline constexpr HeavyPreferenceShape kHeavyShapeL{"L", 500, 1000, 50, 200};
inline constexpr HeavyPreferenceShape kHeavyShapeXL{"XL", 5000, 10000, 50, 2000};

// Writes the file of that shape to path, one profile and macro at a time, so
// that even XL is written without its whole document in memory. False when it
// cannot be written.
bool writeHeavyPreferenceFile(const HeavyPreferenceShape& shape, const std::string& path);

// The identity key of the first profile of the Whirlen Max in such a file.
std::string heavyFirstMaxProfileKey();

#pragma once
// What the games service reports about a written cloud copy.
#include <string>

struct SavedGameMetadata {
    std::string Filename;
    std::string Description;
};

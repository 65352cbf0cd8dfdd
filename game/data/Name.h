#pragma once
#include <string>

// One name for a computer player.
struct Name {
    std::string name;
};

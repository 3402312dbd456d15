#pragma once
#include <stdexcept>

// An error in the authored tables, with a message that names table, row and column.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

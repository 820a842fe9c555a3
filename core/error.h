#pragma once

#include <stdexcept>
#include <string>

namespace tervalo {

// The one error type of the engine: an operation that cannot produce a result (an index outside
// its bounds, a logarithm of a value that is not positive, a division by zero, no convergence).
class CoreError : public std::runtime_error {
public:
    explicit CoreError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace tervalo

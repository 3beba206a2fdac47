#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bench {

// What a run of the benchmark found: a table for the reader, and one closing line of
// name=value pairs for scripts.
class Report {
public:
    void line(std::string text) { lines_.push_back(std::move(text)); }
    // A figure of the closing line; the names of the timing goals come first, in their order.
    void figure(const std::string& name, double value, int decimals);
    void print() const;

private:
    std::vector<std::string> lines_;
    std::vector<std::pair<std::string, std::string>> figures_;
};

// printf into a std::string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// `value` with `decimals` places; a value that rounds to zero reads 0, never -0.
std::string fixed(double value, int decimals);

} // namespace bench

#pragma once

#include <memory>
#include <vector>

namespace bench {

// A screen reader's questions while the windows work: a thread of its own asks the program
// over the accessibility bus, twenty times a second, for the role of its root, as a reader
// asks about an event it has just been told of, and keeps how long each answer took.
// Nothing is asked where no accessibility bus is connected.
class ScreenReaderQuestions {
public:
    ScreenReaderQuestions();
    ~ScreenReaderQuestions();
    ScreenReaderQuestions(const ScreenReaderQuestions&) = delete;
    ScreenReaderQuestions& operator=(const ScreenReaderQuestions&) = delete;

    bool asking() const;
    void start();
    // Stops asking; the times of the answers, in milliseconds, in the order they came.
    std::vector<double> stop();

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
};

// The median of the times, 0 for none.
double median(std::vector<double> values);

} // namespace bench

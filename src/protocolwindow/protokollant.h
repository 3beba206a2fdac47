#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ui {
class Form;
}

// One line of the protocol: what happened, the values as they stood after it, and what it
// cost; a line that counts nothing, as the start of a sort, has no counts.
struct Protokollzeile {
    std::string Vorgang;
    std::string Werte;
    std::optional<std::int64_t> Vergleiche;
    std::optional<std::int64_t> Vertauschungen;
};

// Where the windows write down what their sorts did: a line at the end of each pass or run,
// never at a yield, so that keeping the record costs the animation nothing; and where they
// show it.
class Protokollant {
public:
    virtual void Eintragen(Protokollzeile zeile) = 0;
    // The learner asks to see the protocol from the window `von`.
    virtual void Oeffnen(const ui::Form& von) = 0;

protected:
    ~Protokollant() = default;
};

#pragma once

#include "types.h"

#include <set>
#include <utility>
#include <vector>

namespace ui {

class Component;
class Form;

// Holds the drawing of a window, as LockWindowUpdate did on the classic desktop: while the
// hold lasts, what changes in the window's components reaches their peers only when it ends,
// each change once, in the order it was first made, so the window goes from what it showed
// before to what it shows after without a picture between. The properties keep their values
// as code writes them; the window's showing, hiding and focus are never held, nor is a line
// announced to a screen reader, which is said when it is announced. A hold that
// ends after the program has ended draws nothing more.
class DrawingHold {
public:
    explicit DrawingHold(Form& form);
    ~DrawingHold();
    DrawingHold(const DrawingHold&) = delete;
    DrawingHold& operator=(const DrawingHold&) = delete;

private:
    friend class Component;
    // Whether a hold keeps this change back from the component's peer; if so it remembers it.
    static bool keepsBack(const Component& component, Property property);
    // The component goes away: nothing is drawn for it any more.
    static void forget(const Component& component);

    Form& form_;
    std::vector<std::pair<const Component*, Property>> changes_;
    std::set<std::pair<const Component*, Property>> kept_;
};

} // namespace ui

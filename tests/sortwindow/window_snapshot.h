#pragma once

#include <string>
#include <vector>

namespace ui {
class Form;
}

// Everything a learner can see of a window and a screen reader can tell of it, one property a
// line, such as "lblEl(3).Caption=50000": the window's own, its menus', and those of every
// control in every container, with the order the controls lie in, from back to front.
std::vector<std::string> snapshotOf(const ui::Form& window);

// The lines in which two snapshots of one window differ, as "-before" and "+after"; empty when
// they agree.
std::string differences(const std::vector<std::string>& before,
                        const std::vector<std::string>& after);

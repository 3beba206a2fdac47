#pragma once

#include <string>
#include <string_view>

namespace ui {

class Component;

// What a screen reader says of a caption: without the "&" that marks the Alt letter ("&&"
// stands for one "&"), and with its line breaks and runs of blanks as single blanks.
std::string spokenCaption(std::string_view caption, bool hasMnemonic = true);

// The name a screen reader gives the component: its accessible name where the window set one,
// else the caption as the learner reads it (a frame's only where its border shows it).
std::string spokenName(const Component& component);

// The description a screen reader gives it. A label with a name of its own says what it shows
// first, and then what the window adds: "54321, sortiert". Where the caption begins with the
// name, as a banner's does, it says nothing the name has not said.
std::string spokenDescription(const Component& component);

} // namespace ui

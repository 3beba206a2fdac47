#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Colours are laid out as 0x00BBGGRR. Values with the high bit set name a colour of the
// desktop's scheme instead (as the classic toolkit's system colours do).
using Color = std::uint32_t;

namespace SystemColor {
inline constexpr Color ButtonFace = 0x8000000F;
inline constexpr Color ButtonText = 0x80000012;
inline constexpr Color Window = 0x80000005;
inline constexpr Color WindowText = 0x80000008;
} // namespace SystemColor

constexpr bool isSystemColor(Color c) {
    return (c & 0x80000000u) != 0;
}
constexpr int redOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

enum class Alignment { Left, Right, Center };
enum class BorderStyle { None, FixedSingle };
enum class BackStyle { Transparent, Opaque };

struct Font {
    std::string name;
    double points = 8.0;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// A column of a table: the header over it and how its cells stand in it.
struct TableColumn {
    std::string header;
    Alignment alignment = Alignment::Left;
    bool operator==(const TableColumn&) const = default;
};

// "MS Sans Serif" does not exist on this desktop; every font of the windows is a sans-serif
// face at the point size they ask for. Liberation Sans runs as narrow as the classic face, so
// captions such as "optimiert" fit their design widths; where it is missing, the desktop
// substitutes its own sans-serif (DejaVu Sans).
inline constexpr const char* kSansSerif = "Liberation Sans";
inline Font defaultFont() {
    return Font{kSansSerif, 8.0, false};
}
inline Font sansSerif(double points) {
    return Font{kSansSerif, points, false};
}

// Every observable property; a renderer learns through these which part of a control to
// bring up to date.
enum class Property {
    Left,
    Top,
    Width,
    Height,
    Caption,
    Text,
    BackColor,
    ForeColor,
    BackStyle,
    BorderStyle,
    Alignment,
    Font,
    Visible,
    Enabled,
    Value,
    Checked,
    ZOrder,
    Selection,
    MaxLength,
    LineEnds,
    BorderColor,
    BorderWidth,
    Icon,
    Shortcut,
    FocusOrder,
    Focus,
    AccessibleName,
    AccessibleDescription,
    Columns,
    Rows,
    Announcement,
    ViewSize,
    FullScreen,
};

} // namespace ui

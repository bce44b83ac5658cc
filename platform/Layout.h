// A window's layout as the window designer stores it: client size and
// control places in twips (1/1440 inch), colours as 0x00BBGGRR values, fonts
// by name and point size. Each window class holds one such table; the
// platform turns it into real widgets.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// 0x00BBGGRR: red in the lowest byte.
using Colour = std::uint32_t;

struct Font {
    const char *name;
    float points;
    bool bold;
    bool italic;
    int charset = 204; // Cyrillic
};

enum class ControlKind {
    CommandButton, // graphical style: face in its own colour, caption centred
    Label,         // opaque, caption centred, takes no focus
    Image,         // stretches its picture to fill it, takes no focus
    PictureBox,    // sunken border, picture at its own size, clipped
};

struct Control {
    const char *name;
    ControlKind kind;
    const char *caption; // UTF-8; empty for pictures
    int left;
    int top;
    int width;
    int height;
    std::optional<Colour> background;
    std::optional<Font> font;
    std::optional<int> tabIndex; // none for image controls
    const char *picture = nullptr;       // resource path of the picture, if any
    const char *pictureDescription = nullptr; // what the picture shows, for screen readers
};

struct WindowLayout {
    const char *name;
    const char *caption; // UTF-8
    Colour background;
    int left; // stored only; a window is centred when it loads
    int top;
    int width; // client area
    int height;
    std::vector<Control> controls; // in the order the window holds them
};

} // namespace platform

// The layout pattern that the six information windows Frm2 to Frm7 share: one
// caption, a dark red ground, a light pink picture box holding the
// substance's card, and a white "Продолжить" button. Each window gives its own
// geometry, tab order and card.
#pragma once

#include "platform/Layout.h"

namespace windows::information {

inline constexpr const char *kCaption = "Информация о веществе";
inline constexpr platform::Colour kBackground = 0x000000C0;
inline constexpr platform::Colour kCardBackground = 0x00C0C0FF;
inline constexpr platform::Colour kButtonBackground = 0x00FFFFFF;
inline constexpr platform::Font kButtonFont{"Times New Roman", 14.25f, true, true};

inline platform::Control ContinueButton(const char *name, int left, int top, int width, int height,
                                        int tabIndex)
{
    return {name,   platform::ControlKind::CommandButton, "Продолжить", left, top, width,
            height, kButtonBackground,                     kButtonFont,  tabIndex};
}

inline platform::Control CardBox(const char *name, int left, int top, int width, int height,
                                 int tabIndex, const char *picture, const char *description)
{
    return {name,   platform::ControlKind::PictureBox, "",       left,   top,    width,
            height, kCardBackground,                   std::nullopt, tabIndex, picture, description};
}

inline platform::WindowLayout Window(const char *name, int width, int height,
                                     std::vector<platform::Control> controls)
{
    return {name, kCaption, kBackground, 60, 450, width, height, std::move(controls)};
}

} // namespace windows::information

#pragma once
// What the control panel and the about box offer: help, fast mode, the
// picture button and the about box's links.
#include <array>
#include <string>
#include <string_view>

namespace velorim {

class Cockpit;
class Platform;
struct AboutBox;
struct ControlPanel;
struct ProgramConfig;

// `cockpit` is null while no game is open.
void loadControlPanel(const Cockpit* cockpit, ControlPanel& panel);
void showHelp(Platform& platform);
void fastModeChanged(Cockpit* cockpit, bool on);
void badgeHovered(ControlPanel& panel);
void badgeLeft(ControlPanel& panel);

void loadAbout(Platform& platform, const ProgramConfig& config, AboutBox& about);
// Opens the link `index` of `tags`; false for no such link.
bool openLink(Platform& platform, const std::array<std::string, 3>& tags, int index);
void clearLinkUnderlines(AboutBox& about);

// Only web and mail addresses are handed to the desktop.
bool isOpenableAddress(std::string_view address);

}  // namespace velorim

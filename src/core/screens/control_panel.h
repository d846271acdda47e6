#pragma once
// What the control panel and the about box offer: help, fast mode, the
// picture button and the about box's links.
#include <string_view>

namespace velorim {

class Program;
struct ControlPanel;
struct AboutBox;

void loadControlPanel(Program& program, ControlPanel& panel);
void showHelp(Program& program);
void fastModeChanged(Program& program, bool on);
void badgeHovered(ControlPanel& panel);
void badgeLeft(ControlPanel& panel);

void loadAbout(Program& program, AboutBox& about);
void openLink(Program& program, int index);
void clearLinkUnderlines(AboutBox& about);

// Only web and mail addresses are handed to the desktop.
bool isOpenableAddress(std::string_view address);

}  // namespace velorim

#pragma once
// The game's four windows by identity, and their designer names.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorim {

// In the order they open over each other.
enum class Window : uint8_t { StartScreen, Cockpit, ControlPanel, About };

inline constexpr int kWindowCount = 4;
inline constexpr std::array<Window, kWindowCount> kAllWindows = {
    Window::StartScreen, Window::Cockpit, Window::ControlPanel, Window::About};

// Form1, Form2, Form3 and frmAbout.
const char* windowName(Window w);
std::optional<Window> windowNamed(std::string_view name);
// What the window is, for the tools' messages: "the cockpit (Form1)".
std::string windowDescription(Window w);

}  // namespace velorim

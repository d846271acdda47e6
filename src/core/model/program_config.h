#pragma once
// The program's settings: its title, the regional decimal separator and the
// about box's links.
#include <array>
#include <string>
#include <string_view>

namespace velorim {

inline constexpr std::string_view kProgramTitle = "Velorim";

struct ProgramConfig {
  char decimalSeparator = ',';
  // The about box's links: an e-mail address and two web pages.
  std::array<std::string, 3> links = {"mailto:contato@example.com", "https://velorim.example.org/",
                                      "https://www.example.net/jogos/"};
};

}  // namespace velorim

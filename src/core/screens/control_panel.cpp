/*
 * Carries out the actions of the control panel and the about box: help, fast mode, the badge that
 * reacts to the mouse, and the links. The functions keep no state of their own and work on the
 * windows, cockpit and platform they are given. loadAbout stores each full address beside the
 * shortened text it shows. openLink takes an array of such addresses, has isOpenableAddress check
 * the chosen one and reports a failure in a message box.
 */
#include "core/screens/control_panel.h"

#include <cctype>
#include <string>

#include "core/model/cockpit.h"
#include "core/model/platform.h"
#include "core/model/program_config.h"
#include "core/numeric/number_text.h"
#include "core/numeric/translatable.h"
#include "core/screens/program.h"
#include "core/screens/windows.h"

namespace velorim {

namespace {

constexpr TextConstant kHelpTitle = VELORIM_TR("Ajuda do Velorim.");

// One text, as the box shows it: the translators' tools take it whole.
constexpr TextConstant kHelpText = VELORIM_TR(
    "Para acionar o motor principal use a barra de espaço e os botões direcionais do teclado "
    "para acionar os motores de atitude."
    "\nO objetivo do jogo é se ejetar de uma estação espacial condenada e reentrar na Terra em "
    "um Velorim."
    "\nOs detalhes técnicos de funcionamento da nave são \"próximos\" ao real."
    "\nÉ evidente que muitos fatores foram modificados para tornar o jogo mais desafiador."
    "\nO defletor serve para, por meio de um forte pulso eletromagnético, repelir as partículas "
    "ionizadas provenientes do vento solar ou dos cinturões de radiação da Terra ( medidos "
    "pelo solarímetro )."
    "\nPara acionar o defletor depois que ele estiver carregado, clique sobre o botão \"D\" na "
    "lateral do visor externo ou pressione a tecla \"D\"."
    "\n\tBoa viagem !");

}  // namespace

// Fast mode is recognised by Timer3's interval of 200, the value fastModeChanged sets, so the two
// functions must agree on that number. The box is only ever ticked here, not cleared.
void loadControlPanel(const Cockpit* cockpit, ControlPanel& panel) {
  panel.aboutBadge.Value = 0;
  // Showing the current state only: no interval changes here.
  if (cockpit && cockpit->timers.Timer3.interval() == 200) panel.fastModeBox.Value = 1;
}

void showHelp(Platform& platform) {
  platform.messageBox(kHelpTitle, kHelpText, BoxIcon::Question);
}

void fastModeChanged(Cockpit* cockpit, bool on) {
  // Without a cockpit there are no timers to change, so the call does nothing.
  if (!cockpit) return;  // a death closed the cockpit meanwhile
  Timers& t = cockpit->timers;
  // An interval the timer refuses (below 0) is skipped.
  if (on) {
    t.Timer3.setInterval(200);
    // Timer9 moves relative to its present interval while Timer3 takes fixed values: 4000 becomes
    // 2500 here and 4000 again when fast mode ends. Call this only when the setting really
    // changes, since a repeated call would shift the interval again.
    t.Timer9.setInterval(t.Timer9.interval() - 1500.0);
  } else {
    t.Timer3.setInterval(300);
    t.Timer9.setInterval(t.Timer9.interval() + 1500.0);
  }
}

void badgeHovered(ControlPanel& panel) {
  // Value is written only when it has to change, so repeated hover events cause no further writes.
  if (panel.aboutBadge.Value == 0) panel.aboutBadge.Value = 1;
}

void badgeLeft(ControlPanel& panel) {
  if (panel.aboutBadge.Value == 1) panel.aboutBadge.Value = 0;
}

void loadAbout(Platform& platform, const ProgramConfig& config, AboutBox& about) {
  const ScreenSize s = platform.screenSize();
  // Half the space left over goes above the box and half to its left; a box larger than the screen
  // gets a negative position.
  about.Form.Top = static_cast<float>((s.height - about.Form.Height) / 2);
  about.Form.Left = static_cast<float>((s.width - about.Form.Width) / 2);
  // Appended piece by piece: g++ 12 at -O3 sees a false overlap (-Wrestrict) in
  // `" " + std::string`.
  std::string app(kProgramTitle);
  app += ' ';
  app += plainNumberText(kVersionMajor, config.decimalSeparator);
  app += '.';
  app += plainNumberText(kVersionMinor, config.decimalSeparator);
  // A revision of 0 leaves out the build part altogether. Otherwise the closing bracket comes from
  // the pattern "000)", so it must not be appended again.
  if (kVersionRevision != 0) {
    app += " (Build ";
    app += formatPattern(kVersionRevision, "000)", config.decimalSeparator);
  }
  about.titleLine.Caption = app;

  // lblWeb(1) is the e-mail link, lblWeb(2) and lblWeb(0) the web pages.
  const int linkOf[3] = {2, 0, 1};
  for (int i = 0; i < 3; ++i) {
    // Here i is the label's index and linkOf[i] the place in config.links: label 0 takes link 2,
    // label 1 link 0 and label 2 link 1.
    const std::string& address = config.links[static_cast<size_t>(linkOf[i])];
    about.linkTags[static_cast<size_t>(i)] = address;
    std::string shown = address;
    // Only the caption loses its scheme and one trailing slash. The tag keeps the full address,
    // because isOpenableAddress refuses an address without a scheme.
    for (std::string_view scheme : {"mailto:", "https://", "http://"})
      if (shown.rfind(scheme, 0) == 0) shown.erase(0, scheme.size());
    if (!shown.empty() && shown.back() == '/') shown.pop_back();
    about.webLinks[static_cast<size_t>(i)].Caption = shown;
  }
}

// Accepts an address only if it begins with one of three schemes, in any letter case, and contains
// no control character.
bool isOpenableAddress(std::string_view a) {
  auto startsWith = [&](std::string_view p) {
    // The length is tested first so that the loop never reads past the end of a short address.
    if (a.size() < p.size()) return false;
    // Only the address is lowered, so the prefixes passed in must be in lower case. The cast is
    // needed because std::tolower is undefined for negative char values.
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != p[i]) return false;
    return true;
  };
  if (!(startsWith("http://") || startsWith("https://") || startsWith("mailto:"))) return false;
  // Looks at the whole address, not just its start. As ch is unsigned, bytes from 0x80 up, such as
  // those of UTF-8 letters, pass.
  for (unsigned char ch : a)
    if (ch < 0x20 || ch == 0x7F) return false;
  return true;
}

bool openLink(Platform& platform, const std::array<std::string, 3>& tags, int index) {
  // The only case that returns false, and the check that keeps the array access below in range.
  if (index < 0 || index > 2) return false;
  // A copy: the box below may outlive the about box.
  const std::string address = tags[static_cast<size_t>(index)];
  // Anything but a web or mail address is refused as "access denied".
  constexpr int kAccessDenied = 5;
  int result = isOpenableAddress(address) ? platform.openAddress(address) : kAccessDenied;
  // Results up to 32 count as failures, so a refused address with its 5 takes the same path and
  // the box shows (5).
  if (result <= 32) {
    platform.messageBox(VELORIM_TR("Web Access"),
                        "Unable to open document (" + std::to_string(result) + ")",
                        BoxIcon::Critical);
  }
  // True means that the link exists, not that it opened; a failure has already been shown to the
  // player.
  return true;
}

void clearLinkUnderlines(AboutBox& about) {
  for (Control& link : about.webLinks) link.font.underline = false;
}

}  // namespace velorim

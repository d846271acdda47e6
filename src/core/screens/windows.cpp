/*
 * Builds the start screen, control panel and about box with their fixed positions, captions and
 * colours. Each constructor makes its controls through the window and control helpers, then
 * overrides what differs from their defaults. The forms start hidden, and Program loads or places
 * them before showing them. Program's routing finds a control by name and index and often compares
 * its address with a member, so names, indexes and members have to stay in step.
 */
#include "core/screens/windows.h"

#include "core/model/cockpit.h"
#include "core/numeric/translatable.h"

namespace velorim {

namespace {

// Hidden at first, so that a window can be placed and filled before it is seen.
Control window(const char* name, float w, float h, Color back) {
  Control c = makeControl(ControlKind::Window, name, 0, 0, w, h);
  c.BackColor = back;
  c.Visible = false;
  return c;
}

// Sets the common look, grey and centred; callers change it afterwards. Index -1 marks a control
// that is not part of an array.
Control control(ControlKind kind, const char* name, const char* caption, float l, float t, float w,
                float h, int index = -1) {
  Control c = makeControl(kind, name, l, t, w, h);
  c.index = index;
  c.Caption = caption;
  c.BackColor = 0x00C0C0C0;
  c.Alignment = Align::Center;
  return c;
}

const Font kBold{"MS Sans Serif", 8.25f, true};

}  // namespace

// Command2 and Check1 are names in the control panel too, so a name identifies a control only
// together with its window.
StartScreen::StartScreen() : GameWindow(Window::StartScreen) {
  Form = window("Form3", 5835, 4035, 0x00E0E0E0);
  startButton = control(ControlKind::Button, "Command1", VELORIM_TR("Inicia"), 60, 1515, 1200, 315);
  startButton.font = kBold;
  hardModeBox = control(ControlKind::CheckBox, "Check1", "", 45, 1920, 195, 210);
  hardModeBox.BackColor = 0x00404040;
  quitButton =
      control(ControlKind::Button, "Command2", VELORIM_TR("Sai do jogo"), 60, 2190, 1200, 315);
  quitButton.font = kBold;
}

// Form is not visited; form() hands it out. A control added to the struct must be listed here as
// well, or callers of forEach miss it.
void StartScreen::forEach(const std::function<void(Control&)>& f) {
  for (Control* c : {&startButton, &hardModeBox, &quitButton}) f(*c);
}

ControlPanel::ControlPanel() : GameWindow(Window::ControlPanel) {
  Form = window("Form2", 3210, 1230, 0x00808080);
  helpButton = control(ControlKind::Button, "Command2", VELORIM_TR("Ajuda"), 345, 225, 1035, 360);
  helpButton.font = kBold;
  finishButton =
      control(ControlKind::Button, "Command3", VELORIM_TR("Finalizar"), 345, 600, 1035, 360);
  finishButton.font = kBold;
  fastModeBox = control(ControlKind::CheckBox, "Check1", "", 1440, 195, 210, 195);
  fastModeBox.BackColor = 0x00404040;
  aboutBadge = control(ControlKind::Image, "Image1", "", 1995, 435, 480, 480);
  aboutBadge.MousePointer = Pointer::Hand;
  aboutBadge.face = Face::Badge;
}

void ControlPanel::forEach(const std::function<void(Control&)>& f) {
  for (Control* c : {&aboutBadge, &helpButton, &finishButton, &fastModeBox}) f(*c);
}

AboutBox::AboutBox() : GameWindow(Window::About) {
  Form = window("frmAbout", 5025, 5145, 0x00F0F0F0);
  Form.Caption = VELORIM_TR("Sobre o Velorim");
  Form.font = Font{"Tahoma", 8.25f};
  const Font tahoma{"Tahoma", 8.25f};
  programIcon = control(ControlKind::Image, "img1", "", 135, 180, 480, 480);
  programIcon.face = Face::ProgramIcon;
  // The one-line texts grow to their text; the two long ones wrap in their boxes.
  titleLine = control(ControlKind::Label, "lblApp", "", 930, 120, 2475, 210);
  titleLine.font = Font{"Arial", 8.25f, true};
  titleLine.Alignment = Align::Left;
  titleLine.Transparent = true;
  titleLine.AutoSize = true;
  okButton = control(ControlKind::Button, "cmdOK", "OK", 3600, 4710, 1320, 360);
  okButton.font = kBold;

  struct Text {
    float l, t, w, h;
    const char* caption;
    Font font;
    Align align;
    Color color;
  };
  // A row's place becomes its control's index. Rows 3 and 5 hold the same text, white at 1755, 765
  // and black at 1740, 750: 15 units apart they read as shaded lettering, and forEach visits the
  // black one second.
  const Text texts[8] = {
      {930, 1335, 645, 195, VELORIM_TR("Contato:"), tahoma, Align::Left, colors::Black},
      {930, 1875, 4020, 1725,
       VELORIM_TR("Este programa é gratuito. Você pode copiá-lo e distribuí-lo livremente, sem "
                  "alterações e sem cobrar por isso. Novidades, dicas e novas versões estão nas "
                  "páginas abaixo: visite-nos!"),
       Font{"Arial", 8.25f}, Align::Left, colors::Black},
      {930, 465, 2145, 195, VELORIM_TR("Um jogo desenvolvido por"), tahoma, Align::Left,
       colors::Black},
      {1755, 765, 2385, 270, VELORIM_TR("Equipe Velorim"), Font{"Verdana", 11.25f, true},
       Align::Center, colors::White},
      {2175, 1020, 1440, 195, VELORIM_TR("Edição de 2026"), tahoma, Align::Center, colors::Black},
      {1740, 750, 2385, 270, VELORIM_TR("Equipe Velorim"), Font{"Verdana", 11.25f, true},
       Align::Center, colors::Black},
      {930, 1575, 2400, 195, VELORIM_TR("© 2026 Equipe Velorim"), tahoma, Align::Left,
       colors::Black},
      {930, 4275, 4230, 255, VELORIM_TR("Mais jogos da Equipe Velorim nas páginas acima."),
       Font{"Arial", 8.25f}, Align::Left, colors::Black},
  };
  for (int i = 0; i < 8; ++i) {
    const Text& x = texts[i];
    Control& c = textLines[static_cast<size_t>(i)];
    c = control(ControlKind::Label, "Label1", x.caption, x.l, x.t, x.w, x.h, i);
    c.font = x.font;
    c.Alignment = x.align;
    c.ForeColor = x.color;
    c.Transparent = true;
    // Rows 1 and 7 keep their given size so that their text wraps; reordering the table means
    // changing these numbers.
    c.AutoSize = i != 1 && i != 7;
  }
  // Left, top, width and height by link index, which does not run down the window: link 1 stands
  // at 1335 beside the contact label, link 2 at 3690 and link 0 below it at 3975. Routing passes
  // this index to openLink along with linkTags, so the order of the rows matters. Captions are
  // left blank here.
  const float web[3][4] = {
      {1605, 3975, 2655, 195}, {1650, 1335, 2670, 195}, {1605, 3690, 2490, 195}};
  const Font webFonts[3] = {Font{"Verdana", 8.25f, true}, Font{"Tahoma", 8.25f, true},
                            Font{"Verdana", 8.25f, true}};
  for (int i = 0; i < 3; ++i) {
    Control& c = webLinks[static_cast<size_t>(i)];
    c = control(ControlKind::Label, "lblWeb", "", web[i][0], web[i][1], web[i][2], web[i][3], i);
    c.font = webFonts[i];
    c.ForeColor = 0x00FF0000;
    c.Transparent = true;
    c.Alignment = Align::Left;
    c.MousePointer = Pointer::Hand;
    c.AutoSize = true;
  }
}

void AboutBox::forEach(const std::function<void(Control&)>& f) {
  for (Control* c : {&programIcon, &titleLine}) f(*c);
  for (Control& c : textLines) f(c);
  for (Control& c : webLinks) f(c);
  f(okButton);
}

// The caller owns the result. The cockpit case builds a CockpitWindow, which needs none of the
// services a Cockpit is constructed with. A value outside the enum gives null.
std::unique_ptr<GameWindow> designWindow(Window w) {
  switch (w) {
    case Window::Cockpit:
      return std::make_unique<CockpitWindow>();
    case Window::ControlPanel:
      return std::make_unique<ControlPanel>();
    case Window::StartScreen:
      return std::make_unique<StartScreen>();
    case Window::About:
      return std::make_unique<AboutBox>();
  }
  return nullptr;
}

}  // namespace velorim

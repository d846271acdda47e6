#include "core/panel/panel.h"
#include "core/numeric/translatable.h"

namespace velorim {

namespace {

const Font kDefault{};
const Font kSmall{"Small Fonts", 6.75f};
const Font kSmall6{"Small Fonts", 6.0f};
const Font kBold{"MS Sans Serif", 8.25f, true};
const Font kBoldLarge{"MS Sans Serif", 9.75f, true};

Control button(const char* name, const char* caption, float l, float t, float w, float h,
               bool enabled, const Font& font = kDefault) {
  Control c = makeControl(ControlKind::Button, name, l, t, w, h);
  c.Caption = caption;
  c.Enabled = enabled;
  c.font = font;
  c.BackColor = 0x00C0C0C0;  // system button face
  c.Alignment = Align::Center;
  return c;
}

Control lamp(const char* name, const char* caption, float l, float t, float w, float h, Color back,
             const Font& font = kDefault, bool bordered = true) {
  Control c = makeControl(ControlKind::Label, name, l, t, w, h);
  c.Caption = caption;
  c.BackColor = back;
  c.Bordered = bordered;
  c.Alignment = Align::Center;
  c.font = font;
  return c;
}

Control text(const char* name, float l, float t, float w, float h, const char* caption = "") {
  Control c = makeControl(ControlKind::Label, name, l, t, w, h);
  c.Caption = caption;
  c.Transparent = true;
  c.ForeColor = colors::Green;
  return c;
}

Control line(const char* name, float x1, float y1, float x2, float y2, Color color, int width,
             bool visible = true) {
  Control c = makeControl(ControlKind::Line, name, 0, 0, 0, 0);
  c.X1 = x1;
  c.Y1 = y1;
  c.X2 = x2;
  c.Y2 = y2;
  c.ForeColor = color;
  c.LineWidth = width;
  c.Visible = visible;
  return c;
}

Control shape(const char* name, float l, float t, float w, float h, Color fill, Color border) {
  Control c = makeControl(ControlKind::Shape, name, l, t, w, h);
  c.BackColor = fill;
  c.ForeColor = border;
  return c;
}

}  // namespace

Panel::Panel() {
  using namespace colors;
  Command14 =
      button("Command14", VELORIM_TR("Integrar computador"), 105, 195, 1500, 315, false, kSmall);
  Command16 = button("Command16", VELORIM_TR("Traje pr."), 1605, 195, 720, 315, true, kSmall);
  Command18 = button("Command18", VELORIM_TR("Defletor"), 2325, 195, 750, 315, false);
  Command12 =
      button("Command12", VELORIM_TR("Compr. de ar aux."), 105, 510, 1500, 315, false, kSmall);
  Command13 = button("Command13", VELORIM_TR("HiperImpulso"), 1605, 510, 1470, 315, false);
  Command4 = button("Command4", VELORIM_TR("Bat. Carga aux."), 105, 825, 1500, 315, false, kSmall);
  Command6 = button("Command6", VELORIM_TR("GSR"), 1605, 825, 720, 315, true, kBold);
  Command15 = button("Command15", VELORIM_TR("DRA"), 2325, 825, 750, 315, true, kBold);
  Command9 = button("Command9", "A", 8970, 930, 420, 255, true, kBold);
  Command10 = button("Command10", "B", 8970, 1200, 420, 255, true, kBold);
  Command11 = button("Command11", "C", 8970, 1470, 420, 255, true, kBold);
  Command19 = button("Command19", VELORIM_TR("&D"), 7035, 1950, 240, 405, false, kBold);
  SSRibbon1 = button("SSRibbon1", VELORIM_TR("Radar"), 8880, 1980, 525, 315, false, kSmall);
  Command1 = button("Command1", "1", 2310, 3615, 225, 375, true);
  Command2 = button("Command2", "2", 2550, 3615, 225, 375, true);
  Command3 = button("Command3", "3", 2790, 3615, 225, 375, true);
  Command17 = button("Command17", VELORIM_TR("QC"), 3195, 3765, 465, 405, false, kBold);
  Command5 = button("Command5", VELORIM_TR("Naveg."), 150, 3780, 810, 225, true, kSmall6);
  Command8 = button("Command8", "", 6900, 4980, 330, 390, true, kBoldLarge);
  Command8.BackColor = 0x00004040;
  Command7 = button("Command7", VELORIM_TR("Controle Geral"), 7440, 6510, 1455, 375, true, kBold);

  Check1 = makeControl(ControlKind::CheckBox, "Check1", 8865, 1725, 675, 225);
  Check1.Caption = VELORIM_TR("Som");
  Check1.Value = 1;
  Check1.ForeColor = Green;
  Check1.BackColor = 0x00404040;
  Check2 = makeControl(ControlKind::CheckBox, "Check2", 5940, 90, 210, 195);
  Check2.BackColor = 0x00808080;

  Picture1 = makeControl(ControlKind::PictureBox, "Picture1", 3510, 750, 3450, 2115);
  Picture1.BackColor = Black;
  Picture1.Enabled = false;  // the ejection enables the view
  Image6 = makeControl(ControlKind::Image, "Image6", -945, -840, 2205, 3495);
  Shape1 = shape("Shape1", 2445, -1740, 3720, 2235, Red, Red);
  Shape1.Visible = false;

  Label11 = makeControl(ControlKind::Label, "Label11", 210, 6120, 2730, 585);
  Label11.ForeColor = Green;
  Label11.BackColor = LampOff;
  Label11.Alignment = Align::Center;
  Label11.MousePointer = Pointer::Hand;
  Text1 = makeControl(ControlKind::TextBox, "Text1", 3945, 5820, 3435, 1065);
  Text1.ForeColor = 0x00FFFF00;
  Text1.BackColor = Black;
  Text1.font = kSmall;
  Text1.MousePointer = Pointer::Arrow;

  Label3 = text("Label3", 210, 4080, 1785, 195);
  Label4 = text("Label4", 210, 4410, 2685, 195);
  Label5 = text("Label5", 210, 4650, 2685, 195);
  Label6 = text("Label6", 210, 4890, 2685, 195);
  Label7 = text("Label7", 210, 5130, 2685, 195);
  Label8 = text("Label8", 210, 5370, 2685, 195);
  Label9 = text("Label9", 210, 5610, 2685, 195);
  Label10 = text("Label10", 210, 5850, 2685, 195);
  Label13 = text("Label13", 1995, 4065, 975, 285, "00:00");
  Label13.Alignment = Align::Right;
  Label13.font = kBoldLarge;

  SSPanel5 = lamp("SSPanel5", VELORIM_TR("Casco externo"), 135, 1305, 1620, 285, LampIdle);
  SSPanel2 = lamp("SSPanel2", VELORIM_TR("Propulsor principal"), 135, 1605, 1620, 285, LampIdle);
  SSPanel7 = lamp("SSPanel7", VELORIM_TR("Perda de pressão"), 135, 1905, 1620, 285, LampIdle);
  SSPanel6 = lamp("SSPanel6", VELORIM_TR("Apoio à vida"), 135, 2205, 1620, 285, LampIdle);
  Label1 = lamp("Label1", VELORIM_TR("RADAR"), 135, 2505, 1620, 255, LampIdle);
  Label19 = lamp("Label19", VELORIM_TR("Traje ativo"), 855, 2775, 900, 270, LampOff);
  Label21 =
      lamp("Label21", VELORIM_TR("Ângulo de reentrada incorreto"), 6330, 45, 2325, 270, LampIdle);
  Label24 = lamp("Label24", VELORIM_TR("Unid. de baterias A"), 7530, 2400, 1770, 225, LampOk);
  Label25 = lamp("Label25", VELORIM_TR("Unid. de baterias B"), 7530, 2610, 1770, 225, LampOk);
  Label26 = lamp("Label26", VELORIM_TR("Unid. de baterias C"), 7530, 2820, 1770, 225, LampOk);
  Label29 = lamp("Label29", VELORIM_TR("Radiofaróis"), 7530, 3030, 1770, 225, LampOk);
  Label27 = lamp("Label27", VELORIM_TR("Sistemas hidráulicos"), 7530, 3240, 1770, 225, LampOk);
  Label28 = lamp("Label28", VELORIM_TR("Blindagens térmicas"), 7530, 3450, 1770, 225, LampOk);
  Label30 = lamp("Label30", VELORIM_TR("Atividade solar muito intensa"), 7755, 5550, 1035, 375,
                 LampDark, kSmall);
  Label31 = lamp("Label31", VELORIM_TR("RADIAÇÃO na cabine"), 7785, 5955, 990, 405, LampDark,
                 Font{"Small Fonts", 6.75f, true});
  Label32 = lamp("Label32", "H", 8910, 3870, 195, 225, LampIdle, kBold);
  Label32.Alignment = Align::Right;
  Label14 = lamp("Label14", "", 6855, 5475, 405, 150, LampDark);
  Label16 = lamp("Label16", "", 7035, 1230, 210, 555, LampDark, kDefault, false);
  Label15 = lamp("Label15", "", 8940, 4500, 165, 165, LampDark);
  SSPanel13 = lamp("SSPanel13", "", 3240, 4350, 810, 360, AlertDark, kDefault, false);
  SSPanel13.Enabled = false;  // the ejection enables the alert lamp
  SSPanel13.MousePointer = Pointer::Hand;
  Label2 = text("Label2", 3285, 4425, 735, 195, VELORIM_TR("ALERTA"));
  Label2.ForeColor = White;
  Label2.font = kBold;
  Label2.Alignment = Align::Center;
  Label2.MousePointer = Pointer::Hand;
  Label18 = text("Label18", 7575, 4920, 465, 195, VELORIM_TR("ERRO"));
  Label18.ForeColor = Red;
  Label18.Visible = false;

  Line3 = line("Line3", 7620, 600, 7800, 600, 0x00800000, 2);
  Line4 = line("Line4", 8025, 600, 8205, 600, 0x00800000, 2);
  Line5 = line("Line5", 8430, 600, 8610, 600, 0x00800000, 2);
  CMed1 = shape("CMed1", 3180, 3300, 2055, 255, 0x00FF8080, 0x00400000);
  CombMP = lamp("CombMP", "", 9240, 3870, 135, 0, Black, kDefault, false);
  TrajAr = shape("TrajAr", 180, 3150, 1530, 210, 0x00788273, 0x00464637);
  Shape4 = shape("Shape4", 3750, 3765, 1485, 255, 0x00788273, 0x00464637);
  Line16 = line("Line16", 3420, 6690, 3420, 6430, 0x00FF00FF, 3);
  MSoL = line("MSoL", 7605, 6300, 7605, 6300, Yellow, 5);
  Line8 = line("Line8", 8160, 4410, 8160, 4590, LampOk, 3);
  Line13 = line("Line13", 8070, 4500, 8250, 4500, LampOk, 3);
  Line20 = line("Line20", 4845, 5280, 4845, 5295, 0x00E0E0E0, 2);
  Line19 = line("Line19", 4815, 5265, 4830, 5265, 0x00E0E0E0, 2);
  Line15 = line("Line15", 4455, 5190, 4470, 5205, Yellow, 3);
  Line21 = line("Line21", 5535, 4845, 6375, 4845, Green, 1);
  Line22 = line("Line22", 5970, 4470, 5970, 5235, Green, 1);
  Line1 = line("Line1", 1845, 3210, 2925, 3210, Green, 1, false);
  Label17 = text("Label17", 5940, 5475, 375, 225);
  Label17.ForeColor = 0x00FFC0C0;
  Label17.Alignment = Align::Right;

  static const float coverGeometry[6][4] = {
      {5400, 3690, 135, 135}, {5760, 3300, 150, 165}, {5775, 4035, 135, 120},
      {6135, 3675, 105, 135}, {6240, 3690, 150, 135}, {6990, 3615, 315, 255},
  };
  for (int i = 0; i < 6; ++i) {
    const float* g = coverGeometry[i];
    Label12[static_cast<size_t>(i)] =
        lamp("Label12", "", g[0], g[1], g[2], g[3], Black, kDefault, false);
    Label12[static_cast<size_t>(i)].index = i;
  }
  Line2 = line("Line2", -735, 6930, 9870, 6930, 0x000000C0, 3);
}

std::span<Control Panel::*const> Panel::members() {
  static constexpr Control Panel::*kMembers[] = {
      &Panel::Command14, &Panel::Command16, &Panel::Command18, &Panel::Command12, &Panel::Command13,
      &Panel::Command4,  &Panel::Command6,  &Panel::Command15, &Panel::Command9,  &Panel::Command10,
      &Panel::Command11, &Panel::Command19, &Panel::SSRibbon1, &Panel::Command1,  &Panel::Command2,
      &Panel::Command3,  &Panel::Command17, &Panel::Command5,  &Panel::Command8,  &Panel::Command7,
      &Panel::Check1,    &Panel::Check2,    &Panel::Picture1,  &Panel::Image6,    &Panel::Shape1,
      &Panel::Label11,   &Panel::Text1,     &Panel::Label3,    &Panel::Label4,    &Panel::Label5,
      &Panel::Label6,    &Panel::Label7,    &Panel::Label8,    &Panel::Label9,    &Panel::Label10,
      &Panel::Label13,   &Panel::SSPanel5,  &Panel::SSPanel2,  &Panel::SSPanel7,  &Panel::SSPanel6,
      &Panel::Label1,    &Panel::Label19,   &Panel::Label21,   &Panel::Label24,   &Panel::Label25,
      &Panel::Label26,   &Panel::Label29,   &Panel::Label27,   &Panel::Label28,   &Panel::Label30,
      &Panel::Label31,   &Panel::Label32,   &Panel::Label14,   &Panel::Label16,   &Panel::Label15,
      &Panel::SSPanel13, &Panel::Label2,    &Panel::Label18,   &Panel::Line3,     &Panel::Line4,
      &Panel::Line5,     &Panel::CMed1,     &Panel::CombMP,    &Panel::TrajAr,    &Panel::Shape4,
      &Panel::Line16,    &Panel::MSoL,      &Panel::Line8,     &Panel::Line13,    &Panel::Line20,
      &Panel::Line19,    &Panel::Line15,    &Panel::Line21,    &Panel::Line22,    &Panel::Line1,
      &Panel::Label17,   &Panel::Line2,
  };
  return kMembers;
}

void Panel::switchViewToPixels() {
  if (Picture1.ScaleMode == ScalePixels) return;
  Picture1.ScaleMode = ScalePixels;
  for (Control* c : {&Image6, &Shape1}) {
    c->Left /= TwipsPerPixel;
    c->Top /= TwipsPerPixel;
    c->Width /= TwipsPerPixel;
    c->Height /= TwipsPerPixel;
  }
}

double Panel::scaleWidth() const {
  return Picture1.ScaleMode == ScalePixels ? Picture1.Width / TwipsPerPixel : Picture1.Width;
}

double Panel::scaleHeight() const {
  return Picture1.ScaleMode == ScalePixels ? Picture1.Height / TwipsPerPixel : Picture1.Height;
}

}  // namespace velorim

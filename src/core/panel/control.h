#pragma once
// A control of a window, as plain data. The game logic reads and writes these
// fields directly; front ends compare a control with the copy they last showed
// to find what changed.
#include <cstdint>
#include <string>

#include "core/panel/colors.h"

namespace velorim {

enum class ControlKind : uint8_t {
  Window,
  Button,
  CheckBox,
  Label,
  Line,
  Shape,
  Image,
  PictureBox,
  TextBox,
};

enum class Align : uint8_t { Left, Center, Right };

// How a front end draws a control where its kind alone does not say.
enum class Face : uint8_t {
  ByKind,        // a label, a line or a framed shape; an image without a picture draws nothing
  Lamp,          // a label with its caption in the middle of its height, as a lamp's
  InverseHatch,  // a shape hatched and framed "not merge pen": the inverse of what lies under it
  Badge,         // the picture button: dim, or bright while its Value is 1
  ProgramIcon,   // the program's icon, square, in the control's top-left corner
};
enum class Pointer : uint8_t { Default, Arrow, Hand, Hourglass };

struct Font {
  std::string name = "MS Sans Serif";
  float size = 8.25f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Scale modes of a picture box.
inline constexpr int ScaleTwips = 1;
inline constexpr int ScalePixels = 3;
inline constexpr int TwipsPerPixel = 15;

struct Control {
  ControlKind kind = ControlKind::Label;
  const char* name = "";
  int index = -1;  // position in a control array, -1 for a single control

  // Geometry in twips (single precision, kept exactly as written). Controls
  // inside the view count in the view's scale units.
  float Left = 0, Top = 0, Width = 0, Height = 0;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // lines

  bool Visible = true;
  bool Enabled = true;
  std::string Caption;  // also the text of a text box
  Color BackColor = colors::LampDark;
  Color ForeColor = colors::Black;  // text colour; a line's or a shape border's colour
  bool Transparent = false;         // labels without a background of their own
  bool Bordered = false;            // lamps with a fixed border
  int LineWidth = 1;
  Align Alignment = Align::Left;
  int Value = 0;  // check boxes: 1 ticked
  int ScaleMode = ScaleTwips;
  Font font;
  Pointer MousePointer = Pointer::Default;
  // Design values the game itself never reads: what a front end shows and how.
  const char* ToolTipText = nullptr;  // Portuguese, marked for translation; null for none
  bool AutoSize = false;              // a label that grows to its text on one line
  Face face = Face::ByKind;

  // Sizes refuse negative values, as the toolkit does; the caller learns
  // that the step failed and goes on.
  bool setWidth(double w) {
    if (!(w >= 0)) return false;
    Width = static_cast<float>(w);
    return true;
  }
  bool setHeight(double h) {
    if (!(h >= 0)) return false;
    Height = static_cast<float>(h);
    return true;
  }

  bool operator==(const Control&) const = default;
};

// A control of the given kind and name at its design place and size.
inline Control makeControl(ControlKind kind, const char* name, float left, float top, float width,
                           float height) {
  Control c;
  c.kind = kind;
  c.name = name;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

}  // namespace velorim

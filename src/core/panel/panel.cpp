/*
 * Builds the cockpit's controls from the entries of cockpit_controls.def and handles the view's
 * change of scale. Builders such as lamp, button and line make a Design of one kind, chained
 * modifiers adjust it, and named or namedArray turn it into controls with a name and an index. The
 * constructor and nameOf include the same list under different macros, so a single control added
 * there reaches both.
 */
#include "core/panel/panel.h"
#include "core/numeric/translatable.h"

namespace velorim {

namespace {

const Font kDefault{};
const Font kSmall{"Small Fonts", 6.75f};
const Font kSmall6{"Small Fonts", 6.0f};
const Font kBold{"MS Sans Serif", 8.25f, true};
const Font kBoldLarge{"MS Sans Serif", 9.75f, true};

// A control's design values as cockpit_controls.def writes them: a kind with
// its place and main values, then the rest by name.
struct Design {
  Control c;
  Design back(Color v) const {
    return with([&](Control& d) { d.BackColor = v; });
  }
  Design fore(Color v) const {
    return with([&](Control& d) { d.ForeColor = v; });
  }
  Design align(Align v) const {
    return with([&](Control& d) { d.Alignment = v; });
  }
  Design font(const Font& v) const {
    return with([&](Control& d) { d.font = v; });
  }
  Design pointer(Pointer v) const {
    return with([&](Control& d) { d.MousePointer = v; });
  }
  Design disabled() const {
    return with([](Control& d) { d.Enabled = false; });
  }
  Design hidden() const {
    return with([](Control& d) { d.Visible = false; });
  }
  Design ticked() const {
    return with([](Control& d) { d.Value = 1; });
  }
  Design tip(const char* v) const {
    return with([&](Control& d) { d.ToolTipText = v; });
  }
  Design face(Face v) const {
    return with([&](Control& d) { d.face = v; });
  }

 private:
  template <typename F>
  Design with(F&& f) const {
    // Works on a copy, so calls can be chained and one design can serve as the base of several. A
    // modifier whose result is dropped has no effect.
    Design d = *this;
    f(d.c);
    return d;
  }
};

// The name stays empty here; named() fills it in later, together with the index.
Design placed(ControlKind kind, float l, float t, float w, float h) {
  return {makeControl(kind, "", l, t, w, h)};
}

// The grey face and centred caption are only starting values: a modifier chained afterwards, such
// as back() or align(), replaces them.
Design button(const char* caption, float l, float t, float w, float h, bool enabled,
              const Font& font = kDefault) {
  Design d = placed(ControlKind::Button, l, t, w, h);
  d.c.Caption = caption;
  d.c.Enabled = enabled;
  d.c.font = font;
  d.c.BackColor = 0x00C0C0C0;  // system button face
  d.c.Alignment = Align::Center;
  return d;
}

Design checkBox(const char* caption, float l, float t, float w, float h) {
  Design d = placed(ControlKind::CheckBox, l, t, w, h);
  d.c.Caption = caption;
  return d;
}

Design lamp(const char* caption, float l, float t, float w, float h, Color back,
            const Font& font = kDefault, bool bordered = true) {
  Design d = placed(ControlKind::Label, l, t, w, h);
  d.c.Caption = caption;
  d.c.BackColor = back;
  d.c.Bordered = bordered;
  d.c.Alignment = Align::Center;
  d.c.font = font;
  return d;
}

// The thrusters' covers: black labels over the flames in the artwork.
Design cover(float l, float t, float w, float h) {
  return lamp("", l, t, w, h, colors::Black, kDefault, false);
}

// Unlike lamp, this leaves caption, colours, border and alignment as makeControl sets them.
Design label(float l, float t, float w, float h) {
  return placed(ControlKind::Label, l, t, w, h);
}

// Green text straight on the panel.
Design text(float l, float t, float w, float h, const char* caption = "") {
  Design d = placed(ControlKind::Label, l, t, w, h);
  d.c.Caption = caption;
  d.c.Transparent = true;
  d.c.ForeColor = colors::Green;
  return d;
}

Design textBox(float l, float t, float w, float h) {
  return placed(ControlKind::TextBox, l, t, w, h);
}

Design picture(float l, float t, float w, float h) {
  return placed(ControlKind::PictureBox, l, t, w, h);
}

Design image(float l, float t, float w, float h) {
  return placed(ControlKind::Image, l, t, w, h);
}

// The two end points alone place a line, so its rectangle is left at zero. Its colour goes into
// ForeColor.
Design line(float x1, float y1, float x2, float y2, Color color, int width) {
  Design d = placed(ControlKind::Line, 0, 0, 0, 0);
  d.c.X1 = x1;
  d.c.Y1 = y1;
  d.c.X2 = x2;
  d.c.Y2 = y2;
  d.c.ForeColor = color;
  d.c.LineWidth = width;
  return d;
}

// The two colours share the general fields: the fill is kept in BackColor and the border in
// ForeColor.
Design shape(float l, float t, float w, float h, Color fill, Color border) {
  Design d = placed(ControlKind::Shape, l, t, w, h);
  d.c.BackColor = fill;
  d.c.ForeColor = border;
  return d;
}

// Tooltips that several controls share.
constexpr const char* kSystemLamp = VELORIM_TR(
    "Verde: funcionando. Amarelo: danificado. Vermelho: destruído ou esgotado. Escuro: "
    "desconectado ou desligado.");
constexpr const char* kStatusLamp =
    VELORIM_TR("Apagado: normal. Amarelo: atenção. Vermelho: falha.");
constexpr const char* kAlert = VELORIM_TR("Alerta: clique para reconhecê-lo e calar o alarme.");

// An index of -1 marks a control that is not part of an array, the same value GameWindow::find
// looks for by default.
Control named(const char* name, const Design& d, int index = -1) {
  Control c = d.c;
  c.name = name;
  c.index = index;
  return c;
}

// All elements get the same designer name and differ only in their index, so both are needed to
// tell them apart. A missing or surplus design stops the build.
template <size_t N, typename... D>
std::array<Control, N> namedArray(const char* name, const D&... designs) {
  static_assert(sizeof...(D) == N, "one design per element of the array");
  int index = 0;
  // A braced list is evaluated from left to right, so index++ numbers the elements 0, 1, 2 in the
  // order the designs are written.
  return {named(name, designs, index++)...};
}

}  // namespace

Panel::Panel() {
  using namespace colors;
#define VELORIM_CONTROL(member, name, design) member = named(#name, design);
// The designs come in through __VA_ARGS__ because the commas between them separate macro
// arguments.
#define VELORIM_CONTROL_ARRAY(member, name, count, ...) \
  member = namedArray<count>(#name, __VA_ARGS__);
#include "core/panel/cockpit_controls.def"
#undef VELORIM_CONTROL
#undef VELORIM_CONTROL_ARRAY
}

// Compares the pointer with each single control in turn and returns that entry's designer name as
// a string literal, which the caller need not copy or free.
const char* Panel::nameOf(Control Panel::*member) {
#define VELORIM_CONTROL(m, name, design) \
  if (member == &Panel::m) return #name;
// Arrays expand to nothing here: a pointer of type Control Panel::* cannot refer to an element
// inside a std::array.
#define VELORIM_CONTROL_ARRAY(m, name, count, ...)
#include "core/panel/cockpit_controls.def"
#undef VELORIM_CONTROL
#undef VELORIM_CONTROL_ARRAY
  // Reached for a null pointer or a member that is not a single control in the list, so callers
  // get an empty string and never null.
  return "";
}

void Panel::switchViewToPixels() {
  // Makes a second call harmless; without it the numbers below would be divided again and the two
  // controls would shrink towards the corner.
  if (view.ScaleMode == ScalePixels) return;
  view.ScaleMode = ScalePixels;
  // Only the controls inside the view are converted. The view's own place and size stay in twips,
  // which scaleWidth and scaleHeight rely on.
  for (Control* c : {&earthImage, &viewOverlay}) {
    c->Left /= TwipsPerPixel;
    c->Top /= TwipsPerPixel;
    c->Width /= TwipsPerPixel;
    c->Height /= TwipsPerPixel;
  }
}

double Panel::scaleWidth() const {
  // view.Width is in twips in both scales, so it is divided only when the view counts in pixels.
  return view.ScaleMode == ScalePixels ? view.Width / TwipsPerPixel : view.Width;
}

double Panel::scaleHeight() const {
  return view.ScaleMode == ScalePixels ? view.Height / TwipsPerPixel : view.Height;
}

}  // namespace velorim

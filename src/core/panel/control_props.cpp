/*
 * Gives tools access to a control's members by name, through one constant table of member
 * pointers. A caller gets an entry from findControlProperty or controlProperties and hands it to
 * readProperty or writeProperty. These visit the member pointer and convert between the member's
 * own type and a NamedValue. Numeric writes end in the storeNumber overload for the member's type,
 * which decides whether the number is accepted.
 */
#include "core/panel/control_props.h"

#include <array>
#include <type_traits>

namespace velorim {

namespace {

using C = Control;
using R = PropertyRule;
using S = PropertyScope;

// The array takes its size from the list, so a new entry needs no count. Text stands after Caption
// because an alias has to follow the entry whose member it shares.
const std::array kProperties = {
    ControlProperty{"Caption", &C::Caption},
    ControlProperty{"Text", &C::Caption, R::Any, S::Every, true},
    ControlProperty{"Visible", &C::Visible},
    ControlProperty{"Enabled", &C::Enabled},
    ControlProperty{"BackColor", &C::BackColor},
    ControlProperty{"ForeColor", &C::ForeColor},
    ControlProperty{"Left", &C::Left, R::Any, S::Placed},
    ControlProperty{"Top", &C::Top, R::Any, S::Placed},
    ControlProperty{"Width", &C::Width, R::NotNegative, S::Placed},
    ControlProperty{"Height", &C::Height, R::NotNegative, S::Placed},
    ControlProperty{"X1", &C::X1, R::Any, S::Lines},
    ControlProperty{"Y1", &C::Y1, R::Any, S::Lines},
    ControlProperty{"X2", &C::X2, R::Any, S::Lines},
    ControlProperty{"Y2", &C::Y2, R::Any, S::Lines},
    ControlProperty{"Value", &C::Value, R::ZeroOrOne, S::Checkable},
    ControlProperty{"Underline", &Font::underline, R::Any, S::Labels},
    ControlProperty{"ScaleMode", &C::ScaleMode, R::ReadOnly, S::Views},
};

bool storeNumber(float& m, double x, PropertyRule rule) {
  // Written as a negated test so that NaN, which fails every comparison, is refused along with the
  // negative numbers.
  if (rule == PropertyRule::NotNegative && !(x >= 0)) return false;
  return storeSingle(m, x);
}
bool storeNumber(Color& m, double x, PropertyRule) {
  return storeColour(m, x);
}
// Any nonzero number counts as true, so the -1 that readProperty gives for true can be written
// back unchanged.
bool storeNumber(bool& m, double x, PropertyRule) {
  m = x != 0;
  return true;
}
// The rule is not consulted: 0.5, 2 and NaN are refused for every int member, so a writable int
// with a wider range would need a branch of its own here.
bool storeNumber(int& m, double x, PropertyRule) {
  // The only writable whole number is a check box's value.
  if (x != 0 && x != 1) return false;
  m = static_cast<int>(x);
  return true;
}

template <typename Member>
Member& memberOf(Control& c, Member Control::*m) {
  return c.*m;
}
// Underline lives in the control's font, not in the control itself; this overload lets the
// visitors below treat both kinds of member pointer alike.
bool& memberOf(Control& c, bool Font::*m) {
  return c.font.*m;
}

}  // namespace

bool ControlProperty::describes(ControlKind kind) const {
  switch (scope) {
    case PropertyScope::Every:
      return true;
    case PropertyScope::Lines:
      return kind == ControlKind::Line;
    case PropertyScope::Placed:
      // A line is placed by its end points X1 to Y2, so Left, Top, Width and Height describe every
      // kind but that one.
      return kind != ControlKind::Line;
    case PropertyScope::Checkable:
      return kind == ControlKind::CheckBox || kind == ControlKind::Image;
    case PropertyScope::Labels:
      return kind == ControlKind::Label;
    case PropertyScope::Views:
      return kind == ControlKind::PictureBox;
  }
  return false;
}

std::span<const ControlProperty> controlProperties() {
  return kProperties;
}

// Names must match exactly, letter case included. The result points into the constant table, so it
// stays valid and is not the caller's to free; an unknown name gives null.
const ControlProperty* findControlProperty(std::string_view name) {
  for (const ControlProperty& p : kProperties)
    if (p.name == name) return &p;
  return nullptr;
}

NamedValue readProperty(const Control& control, const ControlProperty& property) {
  return std::visit(
      [&](auto member) -> NamedValue {
        // The cast lets reads share memberOf with writes; the result is bound to a const
        // reference, so nothing is changed through it.
        const auto& m = memberOf(const_cast<Control&>(control), member);
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, std::string>)
          return m;
        else if constexpr (std::is_same_v<M, bool>)
          return m ? -1.0 : 0.0;
        else
          return static_cast<double>(m);
      },
      property.member);
}

WriteResult writeProperty(Control& control, const ControlProperty& property,
                          const NamedValue& value) {
  // Tested before the value's type, so text written to ScaleMode answers ReadOnly and not
  // NeedsNumber. The control's kind is not checked here; a caller that cares asks describes()
  // first.
  if (property.rule == PropertyRule::ReadOnly) return WriteResult::ReadOnly;
  return std::visit(
      [&](auto member) {
        auto& m = memberOf(control, member);
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, std::string>) {
          const std::string* text = std::get_if<std::string>(&value);
          if (!text) return WriteResult::NeedsText;
          m = *text;
          return WriteResult::Stored;
        } else {
          const double* n = std::get_if<double>(&value);
          if (!n) return WriteResult::NeedsNumber;
          return storeNumber(m, *n, property.rule) ? WriteResult::Stored : WriteResult::OutOfRange;
        }
      },
      property.member);
}

}  // namespace velorim

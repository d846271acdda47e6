/*
 * Maps dotted names to pieces of the running game and reads or writes them. A read tries
 * variables, stars, recorded readings, a window's own properties and then controls and timers, and
 * the first form that fits wins; a write follows a similar path through an edit of the program.
 * Lookup is shared by both through templates whose pointers are const for reading. A write that
 * the game must react to returns a follow-up, which runs as a handler once the edit is over.
 */
#include "sim/state.h"

#include <array>
#include <functional>
#include <type_traits>

#include "core/model/message_line.h"
#include "core/model/recording_platform.h"
#include "core/model/var_table.h"
#include "core/panel/control_props.h"
#include "core/screens/program.h"
#include "sim/command.h"
#include "sim/message.h"

namespace velorim::sim {

namespace {

using Parts = std::vector<NamePart>;

// The reason a write by name was refused.
[[noreturn]] void refused(WriteResult r, std::string_view name, const Value& v,
                          PropertyRule rule = PropertyRule::Any) {
  const std::string n(name);
  switch (r) {
    case WriteResult::NeedsNumber:
      throw ScriptError(n + " needs a number, not a text");
    case WriteResult::NeedsText:
      throw ScriptError(n + " needs a text in double quotes");
    case WriteResult::ReadOnly:
      throw ScriptError(n + " is read-only");
    // What remains is treated as a value out of range. The property's rule picks a more telling
    // message where it has one; star and variable writes pass no rule and get the general text.
    default:
      if (rule == PropertyRule::NotNegative) throw ScriptError("a size cannot be negative");
      if (rule == PropertyRule::ZeroOrOne) throw ScriptError("a check box's value is 0 or 1");
      throw ScriptError("value " + v.show() + " is out of range for " + n);
  }
}

// The write has already been tried by the time this is called; it only turns a result other than
// Stored into a ScriptError.
void write(WriteResult r, std::string_view name, const Value& v,
           PropertyRule rule = PropertyRule::Any) {
  if (r != WriteResult::Stored) refused(r, name, v, rule);
}

// `Vars` is CockpitVars, const to read.
template <typename Vars>
auto& star(Vars& vars, const NamePart& part) {
  const int i = part.index;
  // A name written without parentheses carries index -1, so a bare "Stars" is refused here too.
  if (i < 0 || i >= kStarCount) throw ScriptError("star index out of 0..100");
  return vars.Stars[static_cast<size_t>(i)];
}

const StarField& starField(const std::string& name) {
  const StarField* f = findStarField(name);
  if (!f) throw ScriptError("unknown star field " + quoteWord(name));
  return *f;
}

// --- What the platform recorded, and other read-only names ----------------

struct Reading {
  std::string_view object, field;
  Value (*read)(const Program&, const RecordingPlatform&);
};

template <typename T>
Value count(const std::vector<T>& v) {
  return Value::num(static_cast<double>(v.size()));
}

// Gives an empty text when nothing has been recorded, so a script can ask before the first event
// without an error.
template <typename T, typename F>
Value last(const std::vector<T>& v, F&& text) {
  return Value::str(v.empty() ? std::string() : std::string(text(v.back())));
}

std::string_view same(const std::string& s) {
  return s;
}

const RecordedBox& lastBox(const RecordingPlatform& h) {
  // Static, so the reference returned for an empty record outlives the call.
  static const RecordedBox none;
  return h.boxes.empty() ? none : h.boxes.back();
}

using P = const Program&;
using H = const RecordingPlatform&;
// Each entry pairs a two-part name with a captureless function, which is what lets it be stored as
// a plain pointer in a constexpr table. Surface.Points is the entry that can throw, as its points
// exist only while the cockpit does.
constexpr std::array<Reading, 16> kReadings = {{
    {"Program", "Running", [](P p, H) { return Value::boolean(p.running()); }},
    {"Screen", "Width", [](P p, H) { return Value::num(p.platform().screenSize().width); }},
    {"Screen", "Height", [](P p, H) { return Value::num(p.platform().screenSize().height); }},
    {"Screen", "Pointer",
     [](P, H h) {
       return Value::str(h.pointer == ScreenPointer::Hourglass ? "hourglass" : "default");
     }},
    {"Box", "Count", [](P, H h) { return count(h.boxes); }},
    {"Box", "Text", [](P, H h) { return Value::str(lastBox(h).text); }},
    {"Box", "Title", [](P, H h) { return Value::str(lastBox(h).title); }},
    {"Box", "Icon",
     [](P, H h) { return Value::str(h.boxes.empty() ? "" : boxIconName(lastBox(h).icon)); }},
    {"Sound", "Count", [](P, H h) { return count(h.sounds); }},
    {"Sound", "Last", [](P, H h) { return last(h.sounds, same); }},
    {"Sound", "All",
     [](P, H h) {
       std::string all;
       // The comma goes before every name but the first: sounds a, b, a read as "a,b,a".
       for (const std::string& n : h.sounds) all += (all.empty() ? "" : ",") + n;
       return Value::str(all);
     }},
    {"Focus", "Count", [](P, H h) { return count(h.focusRequests); }},
    {"Focus", "Last",
     [](P, H h) {
       return last(h.focusRequests,
                   [](FocusTarget f) { return f == FocusTarget::View ? "view" : "cockpit"; });
     }},
    {"Link", "Count", [](P, H h) { return count(h.openedAddresses); }},
    {"Link", "Last", [](P, H h) { return last(h.openedAddresses, same); }},
    {"Surface", "Points",
     [](P p, H) {
       if (!p.cockpit()) throw ScriptError(windowDescription(Window::Cockpit) + " is not open");
       return Value::num(static_cast<double>(p.cockpit()->panel.surface.points().size()));
     }},
}};

const Reading* reading(const Parts& parts) {
  // Index -1 means no parentheses were written. An indexed name such as "Box(1).Count" therefore
  // matches no reading and goes on to the later lookups.
  if (parts.size() != 2 || parts[0].index != -1 || parts[1].index != -1) return nullptr;
  for (const Reading& r : kReadings)
    if (parts[0].name == r.object && parts[1].name == r.field) return &r;
  return nullptr;
}

// --- Controls, windows and timers -------------------------------------------

// A property of a control, of a window itself, or of a cockpit timer; found
// through the program to read it (const) or through an edit to write it.
template <bool Writable>
struct Target {
  template <typename T>
  using Ptr = std::conditional_t<Writable, T*, const T*>;
  Ptr<Control> control = nullptr;
  Ptr<Timer> timer = nullptr;
  Ptr<Panel> panel = nullptr;  // the cockpit's, for its controls
  std::string property;
};
// A const Program gives a target with const pointers and a Program::Edit gives writable ones, so
// code on the read path cannot change a control by mistake.
template <typename Game>
using TargetIn = Target<!std::is_const_v<Game>>;

// "Window.Property": the window's own control; Shown is its Visible.
template <typename Game>
std::optional<TargetIn<Game>> windowProperty(Game& p, const Parts& parts) {
  if (parts.size() != 2 || parts[0].index != -1 || parts[1].index != -1) return std::nullopt;
  auto w = windowNamed(parts[0].name);
  if (!w) return std::nullopt;
  const std::string& prop = parts[1].name;
  // A second part that is no control property means the name has another form. Returning nothing
  // lets the caller go on to resolve, which takes the first part as a cockpit control.
  if (prop != "Shown" && !findControlProperty(prop)) return std::nullopt;
  TargetIn<Game> t;
  t.property = prop == "Shown" ? "Visible" : prop;
  // The pointer may be null for a window that is not open. That differs from returning nothing:
  // the name was understood, and the caller decides what a closed window means.
  t.control = p.form(*w);
  return t;
}

template <typename Game>
TargetIn<Game> resolve(Game& p, Parts parts, std::string_view text) {
  // A two-part name is short for a cockpit one: "A.B" is looked up as part B of A in the cockpit
  // window. The parts are taken by value because this insert changes them.
  if (parts.size() == 2) parts.insert(parts.begin(), NamePart{windowName(Window::Cockpit), -1});
  if (parts.size() != 3) throw ScriptError("unknown name " + quoteWord(text));
  auto w = windowNamed(parts[0].name);
  if (!w || parts[0].index != -1) throw ScriptError("unknown window " + quoteWord(parts[0].name));
  const NamePart& ctl = parts[1];
  TargetIn<Game> target;
  target.property = parts[2].name;
  if (parts[2].index != -1) throw ScriptError("a property takes no index");
  auto* window = p.window(*w);
  if (!window) throw ScriptError(windowDescription(*w) + " is not open");
  if (*w == Window::Cockpit) {
    auto& c = *p.cockpit();
    // Timers are tried before controls, so an unindexed name that fits both means the timer. With
    // an index the name can only be a control.
    if (auto t = timerNamed(ctl.name); t && ctl.index == -1) {
      target.timer = &c.timers.get(*t);
      return target;
    }
    // Set for the cockpit alone; viewProperty and assign rely on it to recognise the view, the
    // message line and the log by address.
    target.panel = &c.panel;
  }
  target.control = window->find(ctl.name, ctl.index);
  if (!target.control)
    throw ScriptError("unknown control " + quoteWord(ctl.name) + " of " + window->name());
  return target;
}

Value timerProperty(const Timer& t, const std::string& prop) {
  if (prop == "Enabled") return Value::boolean(t.enabled());
  if (prop == "Interval") return Value::num(t.interval());
  throw ScriptError("unknown property " + quoteWord(prop) + " of " + t.name());
}

void setTimerProperty(Timer& t, const std::string& prop, const Value& value) {
  if (prop == "Enabled") {
    // Any number other than zero enables the timer, so -1 and 1 have the same effect.
    t.setEnabled(toNumber(value, prop) != 0);
  } else if (prop == "Interval") {
    if (!t.setInterval(toNumber(value, prop)))
      throw ScriptError("interval " + value.show() + " out of 0..65535");
  } else {
    throw ScriptError("unknown property " + quoteWord(prop) + " of " + t.name());
  }
}

// The view's properties beyond a control's own: its inner size in the
// current scale and the points plotted on it.
std::optional<Value> viewProperty(const Target<false>& t) {
  // The view is recognised by address, not by name. Returning nothing sends the property on to the
  // ordinary table.
  if (!t.panel || t.control != &t.panel->view) return std::nullopt;
  if (t.property == "ScaleWidth") return Value::num(t.panel->scaleWidth());
  if (t.property == "ScaleHeight") return Value::num(t.panel->scaleHeight());
  if (t.property == "Points")
    return Value::num(static_cast<double>(t.panel->viewPixels.points().size()));
  return std::nullopt;
}

Value controlProperty(const Target<false>& t) {
  // Asked first, so the view's extra names take precedence over the same names in the property
  // table.
  if (std::optional<Value> v = viewProperty(t)) return *v;
  const ControlProperty* prop = findControlProperty(t.property);
  if (!prop)
    throw ScriptError("unknown property " + quoteWord(t.property) + " of " + t.control->name);
  return Value::of(readProperty(*t.control, *prop));
}

// What a script's `set` writes; a new message line or log text is taken in
// afterwards, as a handler (what it returns).
std::function<void(Cockpit&)> assign(Program::Edit& p, RecordingPlatform& history,
                                     std::string_view text, const Value& value) {
  Parts parts = parseName(text);
  const NamePart& head = parts[0];

  if (parts.size() == 1) {
    if (head.index != -1) throw ScriptError(quoteWord(head.name) + " takes no index");
    const VarEntry* v = findVariable(head.name);
    if (!v) throw ScriptError("unknown variable " + quoteWord(head.name));
    // The arguments are evaluated first, so the variable is already written, or refused, when
    // write looks at the result.
    write(writeVariable(p.vars(), *v, value.named()), head.name, value);
    return {};
  }
  if (parts.size() == 2 && head.name == "Stars") {
    const StarField& f = starField(parts[1].name);
    write(writeStarField(star(p.vars(), head), f, value.named()), f.name, value);
    return {};
  }
  // Of the names in kReadings, only the two screen sizes have a write branch; the others go on to
  // the window and control lookup below.
  if (parts.size() == 2 && head.name == "Screen" && head.index == -1 &&
      (parts[1].name == "Width" || parts[1].name == "Height")) {
    double n = toNumber(value, parts[1].name);
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(n >= 0 && n < 1e9)) throw ScriptError("screen size out of range");
    (parts[1].name == "Width" ? history.screen.width : history.screen.height) = n;
    return {};
  }

  std::optional<Target<true>> target = windowProperty(p, parts);
  // A window property cannot be written while its window is closed, not even Shown, which get
  // reads as False in that case.
  if (target && !target->control) throw ScriptError("window " + head.name + " is not open");
  if (!target) target = resolve(p, parts, text);
  Target<true>& t = *target;
  if (t.timer) {
    setTimerProperty(*t.timer, t.property, value);
    return {};
  }

  Control& c = *t.control;
  const std::string& prop = t.property;
  // Stays null for controls of other windows, so a caption there is written as a plain property.
  Cockpit* cockpit = t.panel ? p.cockpit() : nullptr;
  if (cockpit && (prop == "Caption" || prop == "Text") &&
      (&c == &cockpit->panel.messageLine || &c == &cockpit->panel.messageLog)) {
    std::string s = toText(value, prop);
    // The caption is not stored here; postMessage receives the text later. It is captured by value
    // because this function has returned by the time the follow-up runs.
    if (&c == &cockpit->panel.messageLine) return [s](Cockpit& into) { postMessage(into, s); };
    // The log differs from the message line: its new text is stored during the edit, and only the
    // check waits for the handler.
    c.Caption = s;
    return [](Cockpit& into) { checkLog(into); };
  }
  if (prop == "ScaleMode" && t.panel && &c == &t.panel->view) {
    double n = toNumber(value, prop);
    // Pixels are accepted, and twips only while the view is still in twips, where nothing needs
    // doing. Going back from pixels to twips is an error, as is any other mode.
    if (n == ScalePixels) {
      t.panel->switchViewToPixels();
    } else if (n != ScaleTwips || c.ScaleMode != ScaleTwips) {
      throw ScriptError("the view's scale mode can only be switched to pixels (3)");
    }
    return {};
  }
  const ControlProperty* property = findControlProperty(prop);
  if (!property)
    throw ScriptError("unknown or read-only property " + quoteWord(prop) + " of " + c.name);
  write(writeProperty(c, *property, value.named()), prop, value, property->rule);
  return {};
}

}  // namespace

Value State::get(std::string_view text) const {
  Parts parts = parseName(text);
  const Program& p = program_;
  const NamePart& head = parts[0];

  if (parts.size() == 1) {
    if (head.index != -1) throw ScriptError(quoteWord(head.name) + " takes no index");
    // Tested before the variable table, so Time is the program's clock even if a variable has that
    // name.
    if (head.name == "Time") return Value::num(static_cast<double>(p.clock().now()));
    if (const VarEntry* v = findVariable(head.name)) return Value::of(readVariable(p.vars(), *v));
    throw ScriptError("unknown name " + quoteWord(head.name));
  }
  if (parts.size() == 2 && head.name == "Stars")
    return Value::of(readStarField(star(p.vars(), head), starField(parts[1].name)));
  if (const Reading* r = reading(parts)) return r->read(p, history_);
  if (std::optional<Target<false>> w = windowProperty(p, parts)) {
    // A closed window still answers Shown with False, so a script can test whether it is open; its
    // other properties have no control to be read from.
    if (!w->control) {
      if (parts[1].name == "Shown") return Value::boolean(false);
      throw ScriptError("window " + head.name + " is not open");
    }
    return controlProperty(*w);
  }
  Target<false> target = resolve(p, parts, text);
  if (target.timer) return timerProperty(*target.timer, target.property);
  return controlProperty(target);
}

void State::set(std::string_view text, const Value& value) {
  // A script sets the game up between inputs, and may still write the run's
  // variables once the program has ended: an edit, not a handler.
  std::function<void(Cockpit&)> then;
  // The edit returns false when it is refused, and then the assignment has not been made. An error
  // thrown by assign is a different case and carries its own message.
  if (!program_.edit([&](Program::Edit& e) { then = assign(e, history_, text, value); }))
    throw ScriptError("cannot change the game while a handler runs");
  // Most writes leave this empty. The cockpit is fetched again from the handler's own edit instead
  // of being kept from the first one, and the step is skipped if there is none.
  if (then)
    program_.runAsHandler([&](Program::Edit& e) {
      if (Cockpit* c = e.cockpit()) then(*c);
    });
}

}  // namespace velorim::sim

#include "state.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "model/recording_platform.h"
#include "numeric/checked.h"
#include "screens/program.h"
#include "systems/messages.h"

namespace velorim::sim {

namespace {

// --- Cockpit variables -------------------------------------------------------

struct VarEntry {
  const char* name;
  std::function<Value(const CockpitVars&)> get;
  std::function<void(CockpitVars&, const Value&)> set;
};

[[noreturn]] void outOfRange(const char* name, const Value& v) {
  throw ScriptError(std::string("value ") + v.show() + " is out of range for " + name);
}

VarEntry var(const char* n, int16_t CockpitVars::*m) {
  return {n, [m](const CockpitVars& v) { return Value::num(v.*m); },
          [m, n](CockpitVars& v, const Value& x) {
            if (!storeInt16(v.*m, toNumber(x, n))) outOfRange(n, x);
          }};
}
VarEntry var(const char* n, uint8_t CockpitVars::*m) {
  return {n, [m](const CockpitVars& v) { return Value::num(v.*m); },
          [m, n](CockpitVars& v, const Value& x) {
            if (!storeByte(v.*m, toNumber(x, n))) outOfRange(n, x);
          }};
}
VarEntry var(const char* n, int32_t CockpitVars::*m) {
  return {n, [m](const CockpitVars& v) { return Value::num(v.*m); },
          [m, n](CockpitVars& v, const Value& x) {
            if (!storeInt32(v.*m, toNumber(x, n))) outOfRange(n, x);
          }};
}
VarEntry var(const char* n, double CockpitVars::*m) {
  return {n, [m](const CockpitVars& v) { return Value::num(v.*m); },
          [m, n](CockpitVars& v, const Value& x) { v.*m = toNumber(x, n); }};
}
VarEntry var(const char* n, bool CockpitVars::*m) {
  return {n, [m](const CockpitVars& v) { return Value::boolean(v.*m); },
          [m, n](CockpitVars& v, const Value& x) { v.*m = toNumber(x, n) != 0; }};
}
VarEntry var(const char* n, std::string CockpitVars::*m) {
  return {n, [m](const CockpitVars& v) { return Value::str(v.*m); },
          [m, n](CockpitVars& v, const Value& x) { v.*m = toText(x, n); }};
}

const std::vector<VarEntry>& variables() {
  using V = CockpitVars;
  static const std::vector<VarEntry> table = {
      var("Energy", &V::Energy),
      var("EnergyDrain", &V::EnergyDrain),
      var("AirRate", &V::AirRate),
      var("ThrustStep", &V::ThrustStep),
      var("ThrustCost", &V::ThrustCost),
      var("SolarDecay", &V::SolarDecay),
      var("ForwardSpeed", &V::ForwardSpeed),
      var("HorizontalSpeed", &V::HorizontalSpeed),
      var("VerticalSpeed", &V::VerticalSpeed),
      var("MainEngineState", &V::MainEngineState),
      var("ReentryEnded", &V::ReentryEnded),
      var("MeteorState", &V::MeteorState),
      var("EarthLost", &V::EarthLost),
      var("SuitActive", &V::SuitActive),
      var("SupplyManagerOn", &V::SupplyManagerOn),
      var("AuxCoolingOn", &V::AuxCoolingOn),
      var("OxygenWarned", &V::OxygenWarned),
      var("ClockTicks", &V::ClockTicks),
      var("DeflectorCharging", &V::DeflectorCharging),
      var("ComputerDamage", &V::ComputerDamage),
      var("HeatEvents", &V::HeatEvents),
      var("SolarLevel", &V::SolarLevel),
      var("DeflectorCharge", &V::DeflectorCharge),
      var("CollisionCourse", &V::CollisionCourse),
      var("MeteorX", &V::MeteorX),
      var("MeteorY", &V::MeteorY),
      var("AlertAcknowledged", &V::AlertAcknowledged),
      var("EnergySample", &V::EnergySample),
      var("ClockMinutes", &V::ClockMinutes),
      var("ClockSeconds", &V::ClockSeconds),
      var("OrbitalPlane", &V::OrbitalPlane),
      var("ApproachAngle", &V::ApproachAngle),
      var("HoldLeft", &V::HoldLeft),
      var("HoldRight", &V::HoldRight),
      var("HoldUp", &V::HoldUp),
      var("HoldDown", &V::HoldDown),
      var("StatusDigital", &V::StatusDigital),
      var("StatusHydraulic", &V::StatusHydraulic),
      var("StatusPropellant", &V::StatusPropellant),
      var("StatusRadioNav", &V::StatusRadioNav),
      var("StatusCooling", &V::StatusCooling),
      var("StatusTrajectory", &V::StatusTrajectory),
      var("StatusTelemetry", &V::StatusTelemetry),
      var("StatusParachute", &V::StatusParachute),
      var("StatusEnvironment", &V::StatusEnvironment),
  };
  return table;
}

const VarEntry* findVar(std::string_view name) {
  for (const VarEntry& e : variables())
    if (name == e.name) return &e;
  return nullptr;
}

float Star::*starField(std::string_view f) {
  if (f == "X") return &Star::X;
  if (f == "Y") return &Star::Y;
  if (f == "Depth") return &Star::Depth;
  if (f == "VX") return &Star::VX;
  if (f == "VY") return &Star::VY;
  return nullptr;
}

// --- Controls ---------------------------------------------------------------

std::optional<Window> windowNamed(std::string_view n) {
  if (n == "Form1") return Window::Cockpit;
  if (n == "Form2") return Window::ControlPanel;
  if (n == "Form3") return Window::StartScreen;
  if (n == "frmAbout") return Window::About;
  return std::nullopt;
}

std::optional<TimerId> timerNamed(std::string_view n) {
  for (int i = 0; i < kTimerCount; ++i)
    if (n == timerName(static_cast<TimerId>(i))) return static_cast<TimerId>(i);
  return std::nullopt;
}

Value controlProperty(const Control& c, std::string_view prop, const Panel* panel) {
  if (prop == "Caption" || prop == "Text") return Value::str(c.Caption);
  if (prop == "BackColor") return Value::num(c.BackColor);
  if (prop == "ForeColor") return Value::num(c.ForeColor);
  if (prop == "Visible") return Value::boolean(c.Visible);
  if (prop == "Enabled") return Value::boolean(c.Enabled);
  if (prop == "Left") return Value::num(c.Left);
  if (prop == "Top") return Value::num(c.Top);
  if (prop == "Width") return Value::num(c.Width);
  if (prop == "Height") return Value::num(c.Height);
  if (prop == "X1") return Value::num(c.X1);
  if (prop == "Y1") return Value::num(c.Y1);
  if (prop == "X2") return Value::num(c.X2);
  if (prop == "Y2") return Value::num(c.Y2);
  if (prop == "Value") return Value::num(c.Value);
  if (prop == "Underline") return Value::boolean(c.font.underline);
  if (panel && &c == &panel->Picture1) {
    if (prop == "ScaleMode") return Value::num(c.ScaleMode);
    if (prop == "ScaleWidth") return Value::num(panel->scaleWidth());
    if (prop == "ScaleHeight") return Value::num(panel->scaleHeight());
    if (prop == "Points") return Value::num(static_cast<double>(panel->viewPixels.points().size()));
  }
  throw ScriptError("unknown property '" + std::string(prop) + "' of " + c.name);
}

float numberAsSingle(const Value& v, std::string_view what) {
  double n = toNumber(v, what);
  if (!std::isfinite(n) || std::fabs(n) > 3.4e38) throw ScriptError("value out of range");
  return static_cast<float>(n);
}

// A control property (or a timer's) named Window.Control.Property.
struct Target {
  Control* control = nullptr;
  Timer* timer = nullptr;
  Panel* panel = nullptr;  // set for the cockpit's controls
  std::string property;
};

Target resolve(Program& p, std::vector<NamePart> parts, std::string_view text) {
  if (parts.size() == 2) parts.insert(parts.begin(), NamePart{"Form1", -1});
  if (parts.size() != 3) throw ScriptError("unknown name '" + std::string(text) + "'");
  auto w = windowNamed(parts[0].name);
  if (!w || parts[0].index != -1) throw ScriptError("unknown window '" + parts[0].name + "'");
  const NamePart& ctl = parts[1];
  Target target;
  target.property = parts[2].name;
  if (parts[2].index != -1) throw ScriptError("a property takes no index");
  auto notFound = [&](const char* window) {
    return ScriptError("unknown control '" + ctl.name + "' of " + window);
  };
  switch (*w) {
    case Window::Cockpit: {
      if (!p.cockpit) throw ScriptError("the cockpit (Form1) is not open");
      Cockpit& c = *p.cockpit;
      if (auto t = timerNamed(ctl.name); t && ctl.index == -1) {
        target.timer = &c.t.get(*t);
        return target;
      }
      target.control = c.p.find(ctl.name, ctl.index);
      target.panel = &c.p;
      if (!target.control) throw notFound("Form1");
      return target;
    }
    case Window::ControlPanel:
      if (!p.form2) throw ScriptError("the control panel (Form2) is not open");
      target.control = p.form2->find(ctl.name, ctl.index);
      if (!target.control) throw notFound("Form2");
      return target;
    case Window::StartScreen:
      if (!p.form3) throw ScriptError("the start screen (Form3) is not open");
      target.control = p.form3->find(ctl.name, ctl.index);
      if (!target.control) throw notFound("Form3");
      return target;
    case Window::About:
      if (!p.about) throw ScriptError("the about box (frmAbout) is not open");
      target.control = p.about->find(ctl.name, ctl.index);
      if (!target.control) throw notFound("frmAbout");
      return target;
  }
  throw ScriptError("unknown name '" + std::string(text) + "'");
}

Control* windowControl(Program& p, Window w) {
  switch (w) {
    case Window::Cockpit:
      return p.cockpit ? &p.cockpit->Form1 : nullptr;
    case Window::ControlPanel:
      return p.form2 ? &p.form2->Form : nullptr;
    case Window::StartScreen:
      return p.form3 ? &p.form3->Form : nullptr;
    case Window::About:
      return p.about ? &p.about->Form : nullptr;
  }
  return nullptr;
}

}  // namespace

Value State::get(std::string_view text) {
  std::vector<NamePart> parts = parseName(text);
  Program& p = program_;
  const std::string& a = parts[0].name;

  if (parts.size() == 1) {
    if (parts[0].index != -1) throw ScriptError("'" + a + "' takes no index");
    if (a == "Time") return Value::num(static_cast<double>(p.clock.now()));
    if (const VarEntry* e = findVar(a)) return e->get(p.vars);
    throw ScriptError("unknown name '" + a + "'");
  }
  const NamePart& b = parts[1];
  if (parts.size() == 2) {
    if (a == "Stars") {
      int i = parts[0].index;
      if (i < 0 || i >= kStarCount) throw ScriptError("star index out of 0..100");
      const Star& s = p.vars.Stars[static_cast<size_t>(i)];
      if (b.name == "Color") return Value::num(s.Color);
      if (float Star::*f = starField(b.name)) return Value::num(s.*f);
      throw ScriptError("unknown star field '" + b.name + "'");
    }
    if (parts[0].index == -1) {
      if (a == "Program" && b.name == "Running") return Value::boolean(p.running);
      if (a == "Screen") {
        ScreenSize s = p.platform.screenSize();
        if (b.name == "Width") return Value::num(s.width);
        if (b.name == "Height") return Value::num(s.height);
        if (b.name == "Pointer")
          return Value::str(history_.pointer == ScreenPointer::Hourglass ? "hourglass" : "default");
      }
      if (a == "Box") {
        const auto& boxes = history_.boxes;
        if (b.name == "Count") return Value::num(static_cast<double>(boxes.size()));
        if (boxes.empty()) {
          if (b.name == "Text" || b.name == "Icon" || b.name == "Title") return Value::str("");
        } else {
          if (b.name == "Text") return Value::str(boxes.back().text);
          if (b.name == "Icon") return Value::str(boxIconName(boxes.back().icon));
          if (b.name == "Title") return Value::str(boxes.back().title);
        }
      }
      if (a == "Sound") {
        const auto& s = history_.sounds;
        if (b.name == "Count") return Value::num(static_cast<double>(s.size()));
        if (b.name == "Last") return Value::str(s.empty() ? "" : s.back());
        if (b.name == "All") {
          std::string all;
          for (const auto& n : s) all += (all.empty() ? "" : ",") + n;
          return Value::str(all);
        }
      }
      if (a == "Focus") {
        const auto& f = history_.focusRequests;
        if (b.name == "Count") return Value::num(static_cast<double>(f.size()));
        if (b.name == "Last")
          return Value::str(f.empty() ? "" : f.back() == FocusTarget::View ? "view" : "cockpit");
      }
      if (a == "Link") {
        const auto& l = history_.openedAddresses;
        if (b.name == "Count") return Value::num(static_cast<double>(l.size()));
        if (b.name == "Last") return Value::str(l.empty() ? "" : l.back());
      }
      if (a == "Surface" && b.name == "Points") {
        if (!p.cockpit) throw ScriptError("the cockpit (Form1) is not open");
        return Value::num(static_cast<double>(p.cockpit->p.surface.points().size()));
      }
      if (auto w = windowNamed(a)) {
        const Control* form = windowControl(p, *w);
        if (b.name == "Shown") return Value::boolean(form && form->Visible);
        if (b.name == "Top" || b.name == "Left" || b.name == "Width" || b.name == "Height" ||
            b.name == "Enabled" || b.name == "Caption") {
          if (!form) throw ScriptError("window " + a + " is not open");
          return controlProperty(*form, b.name, nullptr);
        }
      }
    }
    parts.insert(parts.begin(), NamePart{"Form1", -1});
  }
  Target target = resolve(p, parts, text);
  if (target.timer) {
    if (target.property == "Enabled") return Value::boolean(target.timer->enabled());
    if (target.property == "Interval") return Value::num(target.timer->interval());
    throw ScriptError("unknown property '" + target.property + "' of " + target.timer->name());
  }
  return controlProperty(*target.control, target.property, target.panel);
}

void State::set(std::string_view text, const Value& value) {
  std::vector<NamePart> parts = parseName(text);
  Program& p = program_;
  const std::string& a = parts[0].name;

  if (parts.size() == 1) {
    if (parts[0].index != -1) throw ScriptError("'" + a + "' takes no index");
    if (const VarEntry* e = findVar(a)) {
      e->set(p.vars, value);
      return;
    }
    throw ScriptError("unknown variable '" + a + "'");
  }
  if (parts.size() == 2) {
    const std::string& b = parts[1].name;
    if (a == "Stars") {
      int i = parts[0].index;
      if (i < 0 || i >= kStarCount) throw ScriptError("star index out of 0..100");
      Star& s = p.vars.Stars[static_cast<size_t>(i)];
      if (b == "Color") {
        double n = toNumber(value, "Color");
        if (n < 0 || n > 0xFFFFFFFF) throw ScriptError("colour out of range");
        s.Color = static_cast<Color>(n);
      } else if (float Star::*f = starField(b)) {
        s.*f = numberAsSingle(value, b);
      } else {
        throw ScriptError("unknown star field '" + b + "'");
      }
      return;
    }
    if (a == "Screen" && parts[0].index == -1 && (b == "Width" || b == "Height")) {
      double n = toNumber(value, b);
      if (!(n >= 0 && n < 1e9)) throw ScriptError("screen size out of range");
      (b == "Width" ? history_.screen.width : history_.screen.height) = n;
      return;
    }
    if (auto w = windowNamed(a); w && parts[0].index == -1) {
      if (b == "Shown" || b == "Enabled" || b == "Top" || b == "Left" || b == "Width" ||
          b == "Height") {
        Control* form = windowControl(p, *w);
        if (!form) throw ScriptError("window " + a + " is not open");
        if (b == "Shown") form->Visible = toNumber(value, b) != 0;
        if (b == "Enabled") form->Enabled = toNumber(value, b) != 0;
        if (b == "Top") form->Top = numberAsSingle(value, b);
        if (b == "Left") form->Left = numberAsSingle(value, b);
        if (b == "Width") form->Width = numberAsSingle(value, b);
        if (b == "Height") form->Height = numberAsSingle(value, b);
        return;
      }
    }
  }

  Target t = resolve(p, parts, text);
  const std::string& prop = t.property;
  if (t.timer) {
    if (prop == "Enabled") {
      t.timer->setEnabled(toNumber(value, prop) != 0);
    } else if (prop == "Interval") {
      if (!t.timer->setInterval(toNumber(value, prop)))
        throw ScriptError("interval " + value.show() + " out of 0..65535");
    } else {
      throw ScriptError("unknown property '" + prop + "' of " + t.timer->name());
    }
    return;
  }
  Control& c = *t.control;
  Cockpit* cockpit = t.panel ? p.cockpit.get() : nullptr;
  if (prop == "Caption" || prop == "Text") {
    std::string s = toText(value, prop);
    if (cockpit && &c == &cockpit->p.Label11) {
      p.runAsHandler([&] { postMessage(*cockpit, s); });
    } else if (cockpit && &c == &cockpit->p.Text1) {
      c.Caption = s;
      p.runAsHandler([&] { checkLog(*cockpit); });
    } else {
      c.Caption = s;
    }
    return;
  }
  auto colour = [&](Color& target) {
    double n = toNumber(value, prop);
    if (n < 0 || n > 0xFFFFFFFF) throw ScriptError("colour out of range");
    target = static_cast<Color>(n);
  };
  if (prop == "BackColor") return colour(c.BackColor);
  if (prop == "ForeColor") return colour(c.ForeColor);
  if (prop == "Visible") {
    c.Visible = toNumber(value, prop) != 0;
    return;
  }
  if (prop == "Enabled") {
    c.Enabled = toNumber(value, prop) != 0;
    return;
  }
  if (prop == "Underline") {
    c.font.underline = toNumber(value, prop) != 0;
    return;
  }
  if (prop == "Width" || prop == "Height") {
    double n = numberAsSingle(value, prop);
    if (!(prop == "Width" ? c.setWidth(n) : c.setHeight(n)))
      throw ScriptError("a size cannot be negative");
    return;
  }
  struct Coord {
    const char* name;
    float Control::*member;
  };
  static const Coord coords[] = {{"Left", &Control::Left}, {"Top", &Control::Top},
                                 {"X1", &Control::X1},     {"Y1", &Control::Y1},
                                 {"X2", &Control::X2},     {"Y2", &Control::Y2}};
  for (const Coord& k : coords) {
    if (prop == k.name) {
      c.*k.member = numberAsSingle(value, prop);
      return;
    }
  }
  if (prop == "Value") {
    double n = toNumber(value, prop);
    if (n != 0 && n != 1) throw ScriptError("a check box's value is 0 or 1");
    c.Value = static_cast<int>(n);
    return;
  }
  if (prop == "ScaleMode" && t.panel && &c == &t.panel->Picture1) {
    double n = toNumber(value, prop);
    if (n == ScalePixels) {
      t.panel->switchViewToPixels();
    } else if (n != ScaleTwips || c.ScaleMode != ScaleTwips) {
      throw ScriptError("the view's scale mode can only be switched to pixels (3)");
    }
    return;
  }
  throw ScriptError("unknown or read-only property '" + prop + "' of " + c.name);
}

namespace {

void jsonString(std::ostringstream& o, std::string_view s) {
  o << '"';
  for (unsigned char ch : s) {
    switch (ch) {
      case '"':
        o << "\\\"";
        break;
      case '\\':
        o << "\\\\";
        break;
      case '\n':
        o << "\\n";
        break;
      case '\r':
        o << "\\r";
        break;
      case '\t':
        o << "\\t";
        break;
      default:
        if (ch < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          o << buf;
        } else {
          o << ch;
        }
    }
  }
  o << '"';
}

void jsonValue(std::ostringstream& o, const Value& v) {
  if (v.isText)
    jsonString(o, v.text);
  else
    o << Value::num(v.number).show();
}

void jsonControl(std::ostringstream& o, const Control& c) {
  o << "{\"Caption\":";
  jsonString(o, c.Caption);
  o << ",\"Visible\":" << (c.Visible ? "true" : "false")
    << ",\"Enabled\":" << (c.Enabled ? "true" : "false") << ",\"BackColor\":" << c.BackColor
    << ",\"ForeColor\":" << c.ForeColor;
  auto num = [&](const char* n, float f) { o << ",\"" << n << "\":" << Value::num(f).show(); };
  if (c.kind == ControlKind::Line) {
    num("X1", c.X1);
    num("Y1", c.Y1);
    num("X2", c.X2);
    num("Y2", c.Y2);
  } else {
    num("Left", c.Left);
    num("Top", c.Top);
    num("Width", c.Width);
    num("Height", c.Height);
  }
  if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::Image)
    o << ",\"Value\":" << c.Value;
  o << '}';
}

std::string controlKey(const Control& c) {
  std::string k = c.name;
  if (c.index >= 0) {  // appended, not `"(" + ...`: a false -Wrestrict in g++ 12 at -O3
    k += '(';
    k += std::to_string(c.index);
    k += ')';
  }
  return k;
}

}  // namespace

std::string State::dumpJson() {
  Program& p = program_;
  std::ostringstream o;
  o << "{\"Time\":" << p.clock.now() << ",\"Running\":" << (p.running ? "true" : "false");
  o << ",\"Vars\":{";
  bool first = true;
  for (const VarEntry& e : variables()) {
    o << (first ? "" : ",") << '"' << e.name << "\":";
    jsonValue(o, e.get(p.vars));
    first = false;
  }
  o << "},\"Stars\":[";
  for (int i = 0; i < kStarCount; ++i) {
    const Star& s = p.vars.Stars[static_cast<size_t>(i)];
    o << (i ? "," : "") << "{\"X\":" << Value::num(s.X).show()
      << ",\"Y\":" << Value::num(s.Y).show() << ",\"Depth\":" << Value::num(s.Depth).show()
      << ",\"VX\":" << Value::num(s.VX).show() << ",\"VY\":" << Value::num(s.VY).show()
      << ",\"Color\":" << s.Color << '}';
  }
  o << "],\"Windows\":{";
  auto window = [&](const char* name, const Control* form, auto&& controls) {
    o << '"' << name << "\":";
    if (!form) {
      o << "null";
      return;
    }
    o << "{\"Form\":";
    jsonControl(o, *form);
    o << ",\"Controls\":{";
    bool firstControl = true;
    controls([&](const Control& c) {
      o << (firstControl ? "" : ",");
      jsonString(o, controlKey(c));
      o << ':';
      jsonControl(o, c);
      firstControl = false;
    });
    o << '}';
  };
  window("Form1", p.cockpit ? &p.cockpit->Form1 : nullptr,
         [&](auto&& f) { p.cockpit->p.forEach([&](const Control& c) { f(c); }); });
  if (p.cockpit) {
    o << ",\"Timers\":{";
    for (int i = 0; i < kTimerCount; ++i) {
      const Timer& t = p.cockpit->t.get(static_cast<TimerId>(i));
      o << (i ? "," : "") << '"' << t.name()
        << "\":{\"Enabled\":" << (t.enabled() ? "true" : "false")
        << ",\"Interval\":" << t.interval() << '}';
    }
    o << "},\"ScaleMode\":" << p.cockpit->p.Picture1.ScaleMode
      << ",\"ViewPoints\":" << p.cockpit->p.viewPixels.points().size()
      << ",\"SurfacePoints\":" << p.cockpit->p.surface.points().size() << '}';
  }
  o << ',';
  window("Form2", p.form2 ? &p.form2->Form : nullptr, [&](auto&& f) {
    for (const Control* c :
         {&p.form2->Command2, &p.form2->Command3, &p.form2->Check1, &p.form2->Image1})
      f(*c);
  });
  if (p.form2) o << '}';
  o << ',';
  window("Form3", p.form3 ? &p.form3->Form : nullptr, [&](auto&& f) {
    for (const Control* c : {&p.form3->Command1, &p.form3->Check1, &p.form3->Command2}) f(*c);
  });
  if (p.form3) o << '}';
  o << ',';
  window("frmAbout", p.about ? &p.about->Form : nullptr, [&](auto&& f) {
    for (const Control* c : {&p.about->img1, &p.about->lblApp, &p.about->cmdOK}) f(*c);
    for (const Control& c : p.about->Label1) f(c);
    for (const Control& c : p.about->lblWeb) f(c);
  });
  if (p.about) o << '}';
  o << "},\"Boxes\":[";
  first = true;
  for (const RecordedBox& b : history_.boxes) {
    o << (first ? "" : ",") << "{\"Title\":";
    jsonString(o, b.title);
    o << ",\"Text\":";
    jsonString(o, b.text);
    o << ",\"Icon\":\"" << boxIconName(b.icon) << "\"}";
    first = false;
  }
  o << "],\"Sounds\":[";
  first = true;
  for (const std::string& s : history_.sounds) {
    o << (first ? "" : ",");
    jsonString(o, s);
    first = false;
  }
  o << "]}";
  return o.str();
}

}  // namespace velorim::sim

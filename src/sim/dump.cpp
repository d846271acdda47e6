/*
 * Collects the state of a game into one JSON object and writes it as a single line. dumpJson asks
 * for the windows, variables, stars and history in turn, and the helpers below it turn them into
 * JSON. Properties, star fields and variables come from tables, so what those tables list decides
 * what is written. The ordered JSON type keeps keys in the order they are inserted, so moving a
 * statement or a table entry changes the text that golden runs compare.
 */
#include "sim/dump.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/model/recording_platform.h"
#include "core/model/var_table.h"
#include "core/panel/control_props.h"
#include "core/screens/program.h"

namespace velorim::sim {

namespace {

using Json = nlohmann::ordered_json;

// NaN and infinities are caught first, because JSON has no numbers for them and the cast to
// int64_t would be undefined. Then 3.0 is written as 3 and 2.5 stays a real. Below 9.0e15 a double
// holds whole numbers exactly, so the cast loses nothing.
Json number(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  // Whole numbers as integers, so that counts and colours read as such.
  if (x == std::trunc(x) && std::fabs(x) < 9.0e15) return static_cast<int64_t>(x);
  return x;
}

Json value(const NamedValue& v) {
  if (const std::string* text = std::get_if<std::string>(&v)) return *text;
  return number(std::get<double>(v));
}

// The properties that describe a control of its kind: Caption, Visible,
// Enabled, the colours, the place (X1..Y2 for a line, Left..Height for
// anything else), Value for check boxes and pictures, Underline for labels,
// ScaleMode for a view. Flags are true or false.
Json control(const Control& c) {
  Json j = Json::object();
  for (const ControlProperty& p : controlProperties()) {
    if (p.alias || !p.describes(c.kind)) continue;
    const NamedValue v = readProperty(c, p);
    // readProperty hands flags over as doubles, so only the type of the member pointer tells a
    // flag from a number.
    const bool flag = std::holds_alternative<bool Control::*>(p.member) ||
                      std::holds_alternative<bool Font::*>(p.member);
    j[std::string(p.name)] = flag ? Json(std::get<double>(v) != 0) : value(v);
  }
  return j;
}

// Elements of a control array share a name, so the index keeps them from overwriting one another
// in the object: "Lamp" with index 2 becomes "Lamp(2)".
std::string controlKey(const Control& c) {
  std::string k = c.name;
  if (c.index >= 0) {  // appended, not `"(" + ...`: a false -Wrestrict in g++ 12 at -O3
    k += '(';
    k += std::to_string(c.index);
    k += ')';
  }
  return k;
}

Json cockpitExtras(const Cockpit& c) {
  Json timers = Json::object();
  for (int i = 0; i < kTimerCount; ++i) {
    const Timer& t = c.timers.get(static_cast<TimerId>(i));
    timers[t.name()] = {{"Enabled", t.enabled()}, {"Interval", t.interval()}};
  }
  return {{"Timers", timers},
          {"ScaleMode", c.panel.view.ScaleMode},
          {"ViewPoints", c.panel.viewPixels.points().size()},
          {"SurfacePoints", c.panel.surface.points().size()}};
}

Json window(const Program& p, Window id) {
  const GameWindow* w = p.window(id);
  // A window that is not there becomes a JSON null, so its key stays in the dump.
  if (!w) return nullptr;
  Json controls = Json::object();
  w->forEach([&](const Control& c) { controls[controlKey(c)] = control(c); });
  Json j = {{"Form", control(w->form())}, {"Controls", controls}};
  if (id == Window::Cockpit) j.update(cockpitExtras(*p.cockpit()));
  return j;
}

Json stars(const CockpitVars& vars) {
  Json all = Json::array();
  for (const Star& s : vars.Stars) {
    Json star = Json::object();
    for (const StarField& f : starFields()) star[std::string(f.name)] = value(readStarField(s, f));
    all.push_back(star);
  }
  return all;
}

Json variables(const CockpitVars& vars) {
  Json j = Json::object();
  for (const VarEntry& v : cockpitVariables())
    j[std::string(v.name)] = value(readVariable(vars, v));
  return j;
}

Json history(const RecordingPlatform& h) {
  Json boxes = Json::array();
  for (const RecordedBox& b : h.boxes)
    boxes.push_back({{"Title", b.title}, {"Text", b.text}, {"Icon", boxIconName(b.icon)}});
  return {{"Boxes", boxes}, {"Sounds", h.sounds}};
}

}  // namespace

std::string dumpJson(const Program& p, const RecordingPlatform& h) {
  Json windows = Json::object();
  for (Window id : kAllWindows) windows[windowName(id)] = window(p, id);
  Json j = {{"Time", p.clock().now()},
            {"Running", p.running()},
            {"Vars", variables(p.vars())},
            {"Stars", stars(p.vars())},
            {"Windows", windows}};
  j.update(history(h));
  // An indent of -1 keeps the output on one line. The replace handler matters because the default
  // one throws on bytes that are not UTF-8.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velorim::sim

#pragma once
// What reaches the game from outside: clicks, check boxes, keys, mouse moves,
// close boxes and timer ticks, all through Program::dispatch.
#include <string_view>

#include "core/model/timers.h"
#include "core/panel/window_id.h"

namespace velorim {

struct Event {
  enum class Type : uint8_t {
    Click,      // window + control (empty control: the window's background)
    Check,      // a check box set to `value` by the player
    KeyDown,    // cockpit key, code in `value`
    KeyUp,      //
    MouseMove,  // window + control under the mouse (empty: background)
    Close,      // the window's close box
    Tick,       // `timer`
    Help,       // the help of "Ajuda" asked for from the cockpit (F1 in the desktop game)
  };
  Type type = Type::Click;
  Window window = Window::Cockpit;
  std::string_view control;
  int index = -1;
  int value = 0;
  TimerId timer = TimerId::Timer1;

  static Event make(Type type, Window window, std::string_view control = {}, int index = -1,
                    int value = 0) {
    Event e;
    e.type = type;
    e.window = window;
    e.control = control;
    e.index = index;
    e.value = value;
    return e;
  }
  static Event click(Window w, std::string_view control = {}, int index = -1) {
    return make(Type::Click, w, control, index);
  }
  static Event check(Window w, std::string_view control, int value) {
    return make(Type::Check, w, control, -1, value);
  }
  static Event keyDown(int code) { return make(Type::KeyDown, Window::Cockpit, {}, -1, code); }
  static Event keyUp(int code) { return make(Type::KeyUp, Window::Cockpit, {}, -1, code); }
  static Event mouseMove(Window w, std::string_view control = {}, int index = -1) {
    return make(Type::MouseMove, w, control, index);
  }
  static Event close(Window w) { return make(Type::Close, w); }
  static Event help() { return make(Type::Help, Window::Cockpit); }
  static Event tick(TimerId id) {
    Event e;
    e.type = Type::Tick;
    e.timer = id;
    return e;
  }
};

}  // namespace velorim

#pragma once
// A window of the game as data: the window itself (place, size, shown,
// enabled, caption) and its controls. Each window lists its controls once, in
// forEach; everything that needs a window's controls (the dispatcher, the
// scenario runner and its dump, the fuzzer, the front ends) walks that list.
#include <functional>
#include <string_view>

#include "core/panel/control.h"
#include "core/panel/window_id.h"

namespace velorim {

class GameWindow {
 public:
  explicit GameWindow(Window id) : id_(id) {}
  virtual ~GameWindow() = default;

  Window id() const { return id_; }
  const char* name() const { return windowName(id_); }

  // The window's own control: Form1, Form2, Form3 or frmAbout.
  virtual Control& form() = 0;
  const Control& form() const { return const_cast<GameWindow*>(this)->form(); }

  // Every control of the window, in a fixed order.
  virtual void forEach(const std::function<void(Control&)>& f) = 0;
  void forEach(const std::function<void(const Control&)>& f) const;

  // A control by designer name and array index (-1 for a single control).
  Control* find(std::string_view name, int index = -1);
  const Control* find(std::string_view name, int index = -1) const {
    return const_cast<GameWindow*>(this)->find(name, index);
  }

 protected:
  GameWindow(const GameWindow&) = default;
  GameWindow& operator=(const GameWindow&) = default;

 private:
  Window id_;
};

}  // namespace velorim

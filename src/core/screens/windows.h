#pragma once
// The windows around the game: start screen, control panel and about box.
// Each exists only while it is open and is built with its design values; each
// lists its controls once, in forEach.
#include <array>
#include <memory>
#include <string>

#include "core/numeric/translatable.h"
#include "core/panel/game_window.h"

namespace velorim {

struct StartScreen : GameWindow {  // Form3
  VELORIM_TR_CONTEXT(velorim)
  StartScreen();
  Control Form;
  Control startButton;  // Command1, "Inicia"
  Control hardModeBox;  // Check1
  Control quitButton;   // Command2, "Sai do jogo"

  Control& form() override { return Form; }
  void forEach(const std::function<void(Control&)>& f) override;
  using GameWindow::forEach;
};

struct ControlPanel : GameWindow {  // Form2
  VELORIM_TR_CONTEXT(velorim)
  ControlPanel();
  Control Form;
  Control helpButton;    // Command2, "Ajuda"
  Control finishButton;  // Command3, "Finalizar"
  Control fastModeBox;   // Check1
  Control aboutBadge;    // Image1: opens the about box; Value 1 while the pointer is on it

  Control& form() override { return Form; }
  void forEach(const std::function<void(Control&)>& f) override;
  using GameWindow::forEach;
};

struct AboutBox : GameWindow {  // frmAbout
  VELORIM_TR_CONTEXT(velorim)
  AboutBox();
  Control Form;
  Control programIcon;                  // img1
  Control titleLine;                    // lblApp
  Control okButton;                     // cmdOK
  std::array<Control, 8> textLines;     // Label1(0..7)
  std::array<Control, 3> webLinks;      // lblWeb(0..2)
  std::array<std::string, 3> linkTags;  // the full address each link opens

  Control& form() override { return Form; }
  void forEach(const std::function<void(Control&)>& f) override;
  using GameWindow::forEach;
};

// A window with its design values, outside any game: for tools that need a
// window's controls before it is open (the fuzzer's targets, the monkey).
std::unique_ptr<GameWindow> designWindow(Window w);

}  // namespace velorim

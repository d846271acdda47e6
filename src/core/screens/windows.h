#pragma once
// The windows around the game: start screen, control panel and about box.
// Each exists only while it is open and is built with its design values.
#include <array>
#include <string>
#include <string_view>

#include "panel/control.h"

namespace velorim {

struct StartScreen {  // Form3
  StartScreen();
  Control Form;
  Control Command1;  // "Inicia"
  Control Check1;    // hard mode
  Control Command2;  // "Sai do jogo"
  Control* find(std::string_view name, int index = -1);
};

struct ControlPanel {  // Form2
  ControlPanel();
  Control Form;
  Control Command2;  // "Ajuda"
  Control Command3;  // "Finalizar"
  Control Check1;    // fast mode
  Control Image1;    // picture button; Value 0 shows the normal look, 1 the highlighted one
  Control* find(std::string_view name, int index = -1);
};

struct AboutBox {  // frmAbout
  AboutBox();
  Control Form;
  Control img1, lblApp, cmdOK;
  std::array<Control, 8> Label1;
  std::array<Control, 3> lblWeb;
  std::array<std::string, 3> linkTags;  // the full address each link opens
  Control* find(std::string_view name, int index = -1);
};

}  // namespace velorim

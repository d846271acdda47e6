#pragma once
// The display platform (Qt platform plugin) the game asks for, decided before the QApplication
// exists.
//
// The game places each of its windows itself: the control panel over the
// cockpit, the start screen and the about box in the middle of the screen.
// A native Wayland client cannot place its windows; an X client can, and a
// Wayland desktop runs X clients through XWayland. So on a Wayland session
// with XWayland the game asks Qt for "xcb;wayland": XWayland first, native
// Wayland where no X server answers. A display platform the player chose
// (QT_QPA_PLATFORM, or -platform on the command line) always wins.
#include <QByteArray>
#include <functional>

namespace velorim::game {

// The display platform list to ask Qt for, or empty to leave the choice to Qt.
// `env` reads an environment variable; unset and empty read the same.
QByteArray preferredDisplayPlatform(const std::function<QByteArray(const char*)>& env, int argc,
                                    const char* const* argv);

// Applies preferredDisplayPlatform() to this process by appending "-platform LIST" to
// the arguments, which Qt takes out again; the environment, which programs
// the game starts (a browser for the about box's links) inherit, is left
// alone. argv then points at storage that lasts as long as the program. Call
// once, right before the QApplication is made and after any other reading of
// the command line.
void chooseDisplayPlatform(int& argc, char**& argv);

}  // namespace velorim::game

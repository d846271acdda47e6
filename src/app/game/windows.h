#pragma once
// The four windows of the game, built over the core's window objects.
#include <QImage>
#include <future>

#include "screens/program.h"

namespace velorim::game {

class FormWindow;
class GameShell;

FormWindow* makeStartScreen(GameShell& shell, StartScreen& form3);
FormWindow* makeCockpit(GameShell& shell, Cockpit& cockpit);
FormWindow* makeControlPanel(GameShell& shell, ControlPanel& form2);
FormWindow* makeAbout(GameShell& shell, AboutBox& about);

// The Earth picture at the size the view needs at this scale; cached.
QImage earthForScale(double factor, qreal devicePixelRatio);
// Starts making it on a worker thread; the cockpit then finds it ready.
std::shared_future<QImage> prepareEarth(double factor, qreal devicePixelRatio);

}  // namespace velorim::game

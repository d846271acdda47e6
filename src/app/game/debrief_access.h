#pragma once
// The ways to the debrief ("Diário de bordo") from the game, none of which
// moves or changes a control of the game's windows: a discreet link painted
// in the start screen's footer, below its captions, and the F2 key on the
// start screen. After a game the debrief opens on that game, the newest.
// "Reproduzir" starts `velorim --replay FILE` beside the game, never while a
// game is in progress.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

namespace velorim::game {

class DebriefWindow;
class FlightLog;
class GameShell;

// The debrief's scale: the game's, as far as the desktop area has room for the
// window, in the game's quarter steps and never below half size.
double debriefScale(double game, const QRect& area);

class DebriefAccess : public QObject {
  Q_OBJECT
 public:
  DebriefAccess(GameShell& shell, FlightLog& log);
  ~DebriefAccess() override;

  // Opens the debrief (or brings it forward), on the newest flight.
  void open();
  DebriefWindow* window() const;
  // A game was kept: an open debrief lists it and shows it.
  void flightSaved(const QString& file);

  // Where the start screen's link goes, in twips of the start screen.
  static constexpr double kLinkLeft = 150, kLinkTop = 3835, kLinkWidth = 2100, kLinkHeight = 160;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addLink(QWidget* startScreen);
  // Tells the window whether a game is in progress (the cockpit is open).
  void followGame();

  GameShell& shell_;
  FlightLog& log_;
  QPointer<DebriefWindow> window_;
};

}  // namespace velorim::game

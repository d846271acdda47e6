#pragma once
// The ways to the flight manual, none of which moves or changes a control of
// the game's windows: a discreet link in the start screen's footer beside the
// debrief's, F1 on the start screen, and F3 anywhere in the game. F3 is the
// front end's own key, as P is: the game never sees it. From the cockpit it
// pauses the game under its "PAUSA" sign while the manual is open, and the
// game goes on when the manual closes, if the manual paused it.
#include <QObject>
#include <QPointer>

namespace velorim::game {

class GameShell;
class ManualWindow;

class ManualAccess : public QObject {
  Q_OBJECT
 public:
  // Put it after the shell: its key filter then sees every key before the
  // shell's key preview does.
  explicit ManualAccess(GameShell& shell);
  ~ManualAccess() override;

  // Opens the manual (or brings it forward); `pauseGame` pauses a game in
  // flight until the manual closes.
  void open(bool pauseGame = false);
  ManualWindow* window() const;
  // Whether the manual's opening paused the game, which its closing lets go on.
  bool pausedGame() const { return pausedGame_; }

  // Where the start screen's link goes, in twips of the start screen: right of
  // the debrief's, on the same line of the footer.
  static constexpr double kLinkLeft = 1700, kLinkTop = 3835, kLinkWidth = 1450, kLinkHeight = 160;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addLink(QWidget* startScreen);
  void closed();

  GameShell& shell_;
  QPointer<ManualWindow> window_;
  bool pausedGame_ = false;
};

}  // namespace velorim::game

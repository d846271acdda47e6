#pragma once
// velorim --replay FILE: a recorded game played again through the real
// windows, at the speed it was played or 2, 4 or 8 times faster, with a pause.
// The player's clicks and keys never reach the game meanwhile; the replay's
// own keys are read before the windows see them:
//   1 2 4 8   the speed          + -   faster, slower
//   P, Pause  pause and go on    Esc, Q  leave
// A sign in the windows says it is a replay, its speed, its pause and its end
// (the titles say so too). A box the game shows closes by itself after a few
// seconds (or when the viewer closes it). Once the replay has ended, anything
// that would start or end a game leaves it: the start screen's "Inicia" and
// "Sai do jogo", Return, Esc and the desktop's close request.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

#include "app/game/pause_sign.h"
#include "record/replay.h"

namespace velorim::game {

class GameShell;
struct ShellOptions;

class ReplayDriver : public QObject {
  Q_OBJECT
 public:
  // The shell was built on replay.layer() and started; the replay is attached.
  ReplayDriver(GameShell& shell, record::Replay& replay);
  ~ReplayDriver() override;

  void start();
  void setSpeed(int speed);  // 1, 2, 4 or 8
  void setPaused(bool paused);
  int speed() const { return speed_; }
  bool paused() const { return paused_; }
  bool finished() const { return finished_; }
  // The sign in the windows (null while no window of the game is shown).
  const ReplaySign* sign() const { return sign_; }
  // A box stays up this long at 1x, in ms of the viewer's time.
  static constexpr int kBoxMs = 3000;

 signals:
  // Every input applied (or the replay failed).
  void done();
  // The viewer asked to leave.
  void leave();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onTimer();
  void onBoxTimer();
  void reanchor();
  int64_t gameNow() const;
  void showState();
  void showSign();
  // At the end: the start screen's buttons leave the replay.
  void leaveFrom(QWidget* window);

  GameShell& shell_;
  record::Replay& replay_;
  QTimer timer_, boxTimer_;
  QElapsedTimer wall_;
  int64_t anchorGame_ = 0;
  double anchorWall_ = 0;
  int speed_ = 1;
  bool paused_ = false;
  bool stepping_ = false;
  bool finished_ = false;
  double boxShownMs_ = 0;
  QString suffix_;
  QPointer<ReplaySign> sign_;
  QPointer<QWidget> leavesFrom_;
};

// Loads FILE and plays it in the windows; the exit status of the game
// (1 when the file is no readable recording or does not replay).
int playRecording(const QString& file, ShellOptions options);

}  // namespace velorim::game

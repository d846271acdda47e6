/*
 * Carries out the core's requests with Qt. Boxes, sounds and links are handled here, while focus,
 * pointer and screen size go on to the shell. A message box holds its caller until it is answered,
 * but events still run meanwhile. The sound player is made at the first need, and only if the
 * options allow sound.
 */
#include "app/game/qt_platform.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "app/audio/sound_player.h"
#include "app/game/language.h"
#include "app/game/message_box.h"
#include "app/game/shell.h"

namespace velorim::game {

QtPlatform::QtPlatform(GameShell& shell, const ShellOptions& options)
    : shell_(shell), sound_(options.sound) {}

void QtPlatform::startSound() {
  // Repeated calls keep the first player; with sound off player_ stays null, which the callers
  // check.
  if (sound_ && !player_) player_ = std::make_unique<audio::SoundPlayer>();
}

// Defined here, where SoundPlayer is a complete type, as unique_ptr needs to delete it; the header
// only declares the class.
QtPlatform::~QtPlatform() = default;

void QtPlatform::messageBox(std::string_view title, std::string_view text, BoxIcon icon) {
  // The player sees the state that led to the box while it is up.
  shell_.sync();
  GameMessageBox box(shell_.topWindow(), shell_.screenArea(), shell_.scale());
  box.setWindowTitle(coreText(title));
  // Keeps Qt from reading markup into the text, which is shown as written.
  box.setTextFormat(Qt::PlainText);
  box.setText(coreText(text));
  switch (icon) {
    case BoxIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case BoxIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case BoxIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case BoxIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as the game's other buttons
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // Runs its own event loop and returns once the box closes, so timers, a replay's among them, go
  // on firing meanwhile.
  box.exec();
}

void QtPlatform::playSound(std::string_view name) {
  startSound();  // a sound before the warm-up opens the output itself
  if (player_) player_->play(name);
}

void QtPlatform::holdSound(bool hold) {
  // Holding never opens the output: with no player there is nothing to pause.
  if (!player_) return;
  if (hold)
    player_->pause();
  else
    player_->resume();
}

void QtPlatform::focus(FocusTarget target) {
  shell_.requestFocus(target);
}

void QtPlatform::setScreenPointer(ScreenPointer p) {
  shell_.setHourglass(p == ScreenPointer::Hourglass);
}

int QtPlatform::openAddress(std::string_view address) {
  // Shell-style results: above 32 is success; 31 is "no program for it".
  constexpr int kOpened = 42, kNoAssociation = 31;
  const QUrl url(toQString(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // Web and mail addresses alone reach the desktop; a file address or a bare path returns 31 here,
  // as does one the desktop fails to open below.
  if (!url.isValid() || !(scheme == "http" || scheme == "https" || scheme == "mailto"))
    return kNoAssociation;
  return QDesktopServices::openUrl(url) ? kOpened : kNoAssociation;
}

ScreenSize QtPlatform::screenSize() const {
  return shell_.screenTwips();
}

}  // namespace velorim::game

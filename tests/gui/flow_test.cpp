// A game played through the windows: start screen, cockpit, keys and clicks,
// control panel, help, fast mode, about box and the ways back.
#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QUrl>

#include "app/game/widgets.h"
#include "core/model/message_line.h"
#include "gui_support.h"

namespace velorim::game::testing {
namespace {

using FlowTest = GuiTest;

// Follows one launch from the start screen: "Inicia" replaces that window with the cockpit, then
// the eject button disables itself, starts Timer3 and lowers the forward speed. The speed is read
// before the click because only the direction of the change is asserted.
TEST_F(FlowTest, IniciaOpensTheCockpitAndTheEjectButtonLaunchesThePod) {
  FormWindow* start = win(Window::StartScreen);
  ASSERT_TRUE(start);
  EXPECT_TRUE(start->isVisible());
  EXPECT_EQ(start->size(), QSize(389, 269));  // 5835 x 4035 twips at 15 twips a pixel

  startGame();
  EXPECT_FALSE(win(Window::StartScreen));
  FormWindow* cockpit = win(Window::Cockpit);
  EXPECT_TRUE(cockpit->isVisible());
  EXPECT_EQ(cockpit->size(), QSize(638, 476));  // 9570 x 7140 after the load step
  // The hourglass from "Inicia" is gone once the cockpit shows.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  const double speed = program().vars().ForwardSpeed;
  click(Window::Cockpit, "Command8");
  EXPECT_TRUE(cockpit->controlWidget("Command8")->isEnabled() == false);
  EXPECT_TRUE(program().cockpit()->timers.Timer3.enabled());
  EXPECT_LT(program().vars().ForwardSpeed, speed);
}

TEST_F(FlowTest, SpaceAndArrowsReachTheCoreAsRealKeys) {
  startGame();
  click(Window::Cockpit, "Command8");
  // Read after the launch, which itself changes the speed; an earlier reading would mix that
  // change with the thrust of the key.
  const double speed = program().vars().ForwardSpeed;
  key(Qt::Key_Space);
  EXPECT_DOUBLE_EQ(program().vars().ForwardSpeed, speed + program().vars().ThrustStep);
  EXPECT_EQ(shell->history().sounds.back(), "qm-fogp");

  const auto horizontal = program().vars().HorizontalSpeed;
  key(Qt::Key_Left);
  EXPECT_EQ(program().vars().HorizontalSpeed, horizontal + 1);
  // A focused button still gets its key after the cockpit saw it: the space
  // bar fires the engine and presses the button.
  QWidget* naveg = win(Window::Cockpit)->controlWidget("Command5");
  // With the focus on a button, the key is addressed to the button and not to the view, so both
  // effects below must come from one key press.
  naveg->setFocus();
  const double before = program().vars().ForwardSpeed;
  // Timer5 is stopped first so that finding it enabled afterwards can only mean the button was
  // pressed.
  program().runAsHandler([](Program::Edit& e) { e.cockpit()->timers.Timer5.disable(); });
  key(Qt::Key_Space);
  EXPECT_DOUBLE_EQ(program().vars().ForwardSpeed, before + program().vars().ThrustStep);
  EXPECT_TRUE(program().cockpit()->timers.Timer5.enabled());  // "Naveg." restarts the readouts
  // and, as most buttons do, hands the keyboard to the view
  EXPECT_EQ(win(Window::Cockpit)->focusWidget(), win(Window::Cockpit)->controlWidget("Picture1"));
}

TEST_F(FlowTest, TheLogKeepsTheSelectionWhenNewEntriesArrive) {
  startGame();
  auto* log = qobject_cast<QPlainTextEdit*>(win(Window::Cockpit)->controlWidget("Text1"));
  ASSERT_TRUE(log);
  EXPECT_TRUE(log->isReadOnly());
  EXPECT_EQ(log->toPlainText(), "* Cordão umbilical ativado e funcional\n");
  QTextCursor c = log->textCursor();
  // Positions 2 to 8 skip the "* " and cover the six letters of "Cordão". New entries go on top,
  // so the selection has to move with its text: left at 2 to 8 it would read "Ejeção" after the
  // message below.
  c.setPosition(2);
  c.setPosition(8, QTextCursor::KeepAnchor);
  log->setTextCursor(c);
  ASSERT_EQ(log->textCursor().selectedText(), "Cordão");
  shell->run([&](Program::Edit& e) {
    postMessage(*e.cockpit(), "Ejeção realizada, em curso para a Terra.");
  });
  EXPECT_TRUE(log->toPlainText().startsWith("* Ejeção realizada"));
  EXPECT_EQ(log->textCursor().selectedText(), "Cordão");
  // Shown with or without the focus.
  EXPECT_EQ(log->palette().color(QPalette::Inactive, QPalette::Highlight),
            log->palette().color(QPalette::Active, QPalette::Highlight));
}

// Builds the key events by hand because the auto-repeat flag has to be set on them. HoldLeft is -1
// while the key is down and 0 once it is let go; only a release without the flag may clear it.
TEST_F(FlowTest, AutoRepeatedReleasesDoNotLetGoOfAHeldKey) {
  startGame();
  click(Window::Cockpit, "Command8");
  // When no child has the focus, the window itself receives the events, since sendEvent needs a
  // receiver. It delivers at once, so each check can follow its event directly.
  QWidget* target = win(Window::Cockpit)->focusWidget();
  if (!target) target = win(Window::Cockpit);
  auto send = [&](QEvent::Type t, bool repeat) {
    QKeyEvent e(t, Qt::Key_Left, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(target, &e);
  };
  const auto horizontal = program().vars().HorizontalSpeed;
  send(QEvent::KeyPress, false);
  EXPECT_EQ(program().vars().HoldLeft, -1);
  // While the key is held the desktop sends release/press pairs.
  send(QEvent::KeyRelease, true);
  EXPECT_EQ(program().vars().HoldLeft, -1);
  send(QEvent::KeyPress, true);
  // One step from the first press and one from the repeated press make 2; the repeated release
  // between them adds nothing.
  EXPECT_EQ(program().vars().HorizontalSpeed, horizontal + 2);  // every press counts
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(program().vars().HoldLeft, 0);
}

TEST_F(FlowTest, AlertLampAndMessageLineTakeClicks) {
  startGame();
  click(Window::Cockpit, "Command8");
  shell->run([&](Program::Edit& e) { raiseAlert(*e.cockpit()); });
  shell->advance(500);
  // The timer must be running before the lamp is clicked, or finding it stopped afterwards would
  // show nothing about the click.
  ASSERT_TRUE(cockpit().timers.Timer10.enabled());
  click(Window::Cockpit, "SSPanel13");
  EXPECT_FALSE(cockpit().timers.Timer10.enabled());
  EXPECT_EQ(cockpit().panel.alertLamp.BackColor, colors::AlertDark);

  shell->run([&](Program::Edit& e) { postMessage(*e.cockpit(), "Uma mensagem qualquer"); });
  click(Window::Cockpit, "Label11");
  EXPECT_EQ(cockpit().panel.messageLine.Caption, "");
}

TEST_F(FlowTest, ControlPanelHelpFastModeAndFinalizar) {
  startGame();
  click(Window::Cockpit, "Command7");
  FormWindow* panel = win(Window::ControlPanel);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(cockpit().Form1.Enabled);
  // The panel opens at the cockpit's top + 5220 and left + 5685 twips, also
  // after the player has moved the cockpit.
  EXPECT_EQ(panel->pos() - win(Window::Cockpit)->pos(), QPoint(379, 348));
  // A click on the background closes the panel, so the next "Command7" opens a new one. The old
  // pointer is no longer usable and is fetched again below.
  clickAt(Window::ControlPanel, QPoint(5, 5));
  win(Window::Cockpit)->move(win(Window::Cockpit)->pos() + QPoint(-100, 40));
  click(Window::Cockpit, "Command7");
  panel = win(Window::ControlPanel);
  ASSERT_TRUE(panel);
  // At 15 twips a pixel, 5685 / 15 = 379 across and 5220 / 15 = 348 down. The same offset after
  // the move shows that the panel follows the cockpit's present place, not where it first stood.
  EXPECT_EQ(panel->pos() - win(Window::Cockpit)->pos(), QPoint(379, 348));

  // The disabled cockpit takes no clicks and no keys.
  const double speed = program().vars().ForwardSpeed;
  // With the cockpit enabled, this click would launch the pod and the space bar would add thrust.
  // The eject button still enabled and the speed unchanged show that neither got through.
  click(Window::Cockpit, "Command8");
  key(Qt::Key_Space);
  EXPECT_TRUE(cockpit().panel.ejectButton.Enabled);
  EXPECT_DOUBLE_EQ(program().vars().ForwardSpeed, speed);

  SeenBox help;
  // Has to be set up before the click: the box holds up the click's handler until it is closed, so
  // a later call would come too late.
  closeNextBox(&help);
  click(Window::ControlPanel, "Command2");
  ASSERT_TRUE(help.seen);
  EXPECT_EQ(help.title, "Ajuda do Velorim.");
  EXPECT_EQ(help.icon, QMessageBox::Question);
  EXPECT_EQ(help.buttons, 1);
  EXPECT_TRUE(help.text.startsWith("Para acionar o motor principal use a barra de espaço"));
  EXPECT_TRUE(help.text.endsWith("\n\tBoa viagem !"));

  click(Window::ControlPanel, "Check1");
  // Fast mode shortens Timer3's interval from 300 to 200 ms while the game runs, and the second
  // click on the same box brings back 300.
  EXPECT_EQ(cockpit().timers.Timer3.interval(), 200);
  EXPECT_TRUE(static_cast<QAbstractButton*>(panel->controlWidget("Check1"))->isChecked());
  click(Window::ControlPanel, "Check1");
  EXPECT_EQ(cockpit().timers.Timer3.interval(), 300);

  click(Window::ControlPanel, "Command3");  // "Finalizar"
  EXPECT_FALSE(program().cockpit());
  EXPECT_FALSE(win(Window::Cockpit));
  EXPECT_FALSE(win(Window::ControlPanel));
  ASSERT_TRUE(win(Window::StartScreen));
  EXPECT_TRUE(win(Window::StartScreen)->isVisible());
}

TEST_F(FlowTest, BackgroundClickGivesTheCockpitBack) {
  startGame();
  click(Window::Cockpit, "Command7");
  clickAt(Window::ControlPanel, QPoint(5, 5));
  EXPECT_FALSE(win(Window::ControlPanel));
  EXPECT_TRUE(cockpit().Form1.Enabled);
  // The launch works again, so the cockpit has really regained its input and not just its Enabled
  // flag.
  click(Window::Cockpit, "Command8");
  EXPECT_FALSE(cockpit().panel.ejectButton.Enabled);
}

TEST_F(FlowTest, ADeathShowsItsBoxThenTheStartScreen) {
  startGame();
  click(Window::Cockpit, "Command8");
  SeenBox death;
  closeNextBox(&death);
  // A log at its limit: the next message destroys the pod.
  shell->run([&](Program::Edit& e) {
    // Written straight into the caption, the filler does not go through postMessage. The 33
    // letters of the next message then take the log past 30,000 characters, and that one call
    // brings the death.
    e.cockpit()->panel.messageLog.Caption = std::string(29990, 'x');
    postMessage(*e.cockpit(), "Mais uma mensagem para o registro");
  });
  settle();
  ASSERT_TRUE(death.seen);
  EXPECT_EQ(death.title, "Velorim");
  EXPECT_EQ(death.icon, QMessageBox::NoIcon);
  EXPECT_TRUE(death.text.contains("você morreu"));
  EXPECT_FALSE(program().cockpit());
  EXPECT_FALSE(win(Window::Cockpit));
  ASSERT_TRUE(win(Window::StartScreen));
  EXPECT_TRUE(win(Window::StartScreen)->isVisible());
  // and a new game starts from there
  startGame();
  // The launch of the lost game had disabled this button, so finding it enabled shows that the new
  // game starts from fresh state.
  EXPECT_TRUE(cockpit().panel.ejectButton.Enabled);
}

// Stands in for the browser. QDesktopServices calls its handler by slot name, which needs a
// QObject with meta-object data; as the class is declared in a source file, the generated moc file
// is included at the end.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(FlowTest, AboutBoxLinksUnderlineUnderTheMouseAndOpen) {
  startGame();
  click(Window::Cockpit, "Command7");
  FormWindow* panel = win(Window::ControlPanel);
  const QRect badge = panel->controlRect("Image1");
  moveTo(Window::ControlPanel, badge.center());
  EXPECT_EQ(program().controlPanel()->aboutBadge.Value, 1);
  moveTo(Window::ControlPanel, QPoint(3, 3));
  EXPECT_EQ(program().controlPanel()->aboutBadge.Value, 0);

  click(Window::ControlPanel, "Image1");
  FormWindow* about = win(Window::About);
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->isModal());
  EXPECT_EQ(program().aboutBox()->titleLine.Caption, "Velorim 1.2");
  // The panel under the modal box ignores its input.
  click(Window::ControlPanel, "Command3");
  EXPECT_TRUE(program().cockpit());

  const QRect link = about->controlRect("lblWeb", 2);
  moveTo(Window::About, link.center());
  EXPECT_TRUE(program().aboutBox()->webLinks[2].font.underline);
  moveTo(Window::About, QPoint(about->width() - 5, 5));
  EXPECT_FALSE(program().aboutBox()->webLinks[2].font.underline);

  LinkCatcher catcher;
  // Only https addresses are caught, and only for this click. The handler is removed straight
  // after it because the catcher is a local object and must not stay registered once it is gone.
  QDesktopServices::setUrlHandler("https", &catcher, "open");
  click(Window::About, "lblWeb", 2);
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened[0], QUrl(QString::fromStdString(program().aboutBox()->linkTags[2])));
  EXPECT_EQ(program().aboutBox()->webLinks[2].font.underline, false);

  // Nothing handles mail here: the shell-style failure box.
  SeenBox failure;
  closeNextBox(&failure);
  click(Window::About, "lblWeb", 1);
  ASSERT_TRUE(failure.seen);
  EXPECT_EQ(failure.title, "Web Access");
  EXPECT_EQ(failure.text, "Unable to open document (31)");
  EXPECT_EQ(failure.icon, QMessageBox::Critical);

  click(Window::About, "cmdOK");
  EXPECT_FALSE(program().aboutBox());
  EXPECT_FALSE(win(Window::About));
  EXPECT_TRUE(win(Window::ControlPanel));
}

// The desktop's close request and the keys of a default button, as each
// window's look says: the about box closes (its OK is also its cancel), the
// cockpit and the control panel stay, the start screen ends the program.
TEST_F(FlowTest, DesktopCloseAndDefaultKeysActAsEachWindowSays) {
  startGame();
  click(Window::Cockpit, "Command7");
  win(Window::Cockpit)->close();
  win(Window::ControlPanel)->close();
  settle();
  EXPECT_TRUE(program().cockpit());
  EXPECT_TRUE(program().controlPanel());
  for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    click(Window::ControlPanel, "Image1");
    ASSERT_TRUE(win(Window::About));
    // Sent to the native window and not to a chosen widget, so the key takes Qt's usual way to
    // whatever has the focus. Each round opens a new about box, because the key before has closed
    // the last one.
    QTest::keyClick(win(Window::About)->windowHandle(), k);
    settle();
    EXPECT_FALSE(program().aboutBox()) << k;
  }
  click(Window::ControlPanel, "Image1");
  ASSERT_TRUE(win(Window::About));
  win(Window::About)->close();
  settle();
  EXPECT_FALSE(program().aboutBox());
  EXPECT_FALSE(win(Window::About));
  EXPECT_TRUE(program().controlPanel());

  click(Window::ControlPanel, "Command3");  // "Finalizar"
  bool quit = false;
  // Connected before the close request, since a signal sent earlier would be missed. The start
  // screen is the one window here whose closing ends the program.
  QObject::connect(shell.get(), &GameShell::quitRequested, [&] { quit = true; });
  win(Window::StartScreen)->close();
  settle();
  EXPECT_TRUE(quit);
  EXPECT_FALSE(program().running());
}

// The button's way out gives the same signal as closing the start screen from the desktop, and the
// window goes with it.
TEST_F(FlowTest, SaiDoJogoEndsTheProgram) {
  bool quit = false;
  QObject::connect(shell.get(), &GameShell::quitRequested, [&] { quit = true; });
  click(Window::StartScreen, "Command2");
  EXPECT_TRUE(quit);
  EXPECT_FALSE(win(Window::StartScreen));
}

}  // namespace
}  // namespace velorim::game::testing

#include "flow_test.moc"

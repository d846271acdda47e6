#pragma once
// A discreet link painted in the start screen's footer, in its small print: a
// link's blue, underlined while the mouse is over it. The debrief's and the
// manual's ways in; neither moves or covers a control of the designed window.
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>

namespace velorim::game {

class FooterLink : public QWidget {
 public:
  // `twips`: its place on the start screen, laid out at `scale`.
  FooterLink(QWidget* startScreen, double scale, const QRectF& twips, const QString& name,
             QString text, const QString& tip, std::function<void()> onClick);

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Presses stop here: the start screen behind takes no click from the link.
  void mousePressEvent(QMouseEvent* e) override;

 private:
  double scale_;
  QString text_;
  std::function<void()> onClick_;
  bool hover_ = false;
};

// Adds the link to the start screen once; a start screen opened again gets its own.
void addFooterLink(QWidget* startScreen, double scale, const QRectF& twips, const QString& name,
                   const QString& text, const QString& tip, std::function<void()> onClick);

}  // namespace velorim::game

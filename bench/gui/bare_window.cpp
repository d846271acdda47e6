// velorim-bare-window: the floor of the game's start-up, started as the game is
// started. A Qt Widgets program that shows one plain window of the size the
// game's start screen has, and nothing else; with VELORIM_QUIT_AFTER_FIRST_PAINT
// set it prints, as the game does, "first paint <steady clock ns> peak <KiB>"
// once the window has been painted, and quits.
//
//   velorim-bare-window WIDTHxHEIGHT
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class Bare : public QWidget {
 public:
  explicit Bare(QSize size) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.fillRect(e->rect(), QColor(224, 224, 224));
    if (painted_ || !qEnvironmentVariableIsSet("VELORIM_QUIT_AFTER_FIRST_PAINT")) return;
    painted_ = true;
    QTimer::singleShot(0, qApp, [] {  // once the paint is done
      std::ifstream status("/proc/self/status");
      std::string line;
      long peak = 0;
      while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6);
      std::printf(
          "first paint %lld peak %ld\n",
          static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count()),
          peak);
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int w = 0, h = 0;
  if (argc < 2 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
    std::fprintf(stderr, "usage: velorim-bare-window WIDTHxHEIGHT\n");
    return 2;
  }
  Bare window(QSize(w, h));
  window.show();
  return QApplication::exec();
}

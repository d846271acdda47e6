// velorim-art-preview: writes every piece of artwork as PNG, at scale 1 and at scale 3.
//
//   velorim-art-preview [--controls] [--mock] OUTDIR
//
// --controls also writes copies with the game's control rectangles outlined on top, to check
// that painted areas line up with the controls. --mock writes copies with rough stand-ins for
// the controls in their starting colours, to judge the whole window at a glance.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include "artwork.h"

namespace {

using velorim::art::kCockpitSize;
using velorim::art::kControlPanelSize;
using velorim::art::kStartScreenSize;

enum class Kind { Button, Lamp, Text, Check, View, Cover, Box, Line, Badge, Log };

struct Control {
  const char* name;
  Kind kind;
  double x, y, w, h;    // for Line: x1, y1, x2, y2
  std::uint32_t color;  // 0x00BBGGRR; lamps: back colour, texts and lines: fore colour
  const char* caption;
  double width = 1;  // line width in pixels
};

QColor bgr(std::uint32_t v) {
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

constexpr std::uint32_t kIdle = 0x004040, kOff = 0x004000, kOk = 0xC0FFC0, kDark = 0x404040;

const std::vector<Control> kCockpit = {
    {"Command14", Kind::Button, 105, 195, 1500, 315, 0, "Integrar computador"},
    {"Command16", Kind::Button, 1605, 195, 720, 315, 0, "Traje pr."},
    {"Command18", Kind::Button, 2325, 195, 750, 315, 0, "Defletor"},
    {"Command12", Kind::Button, 105, 510, 1500, 315, 0, "Compr. de ar aux."},
    {"Command13", Kind::Button, 1605, 510, 1470, 315, 0, "HiperImpulso"},
    {"Command4", Kind::Button, 105, 825, 1500, 315, 0, "Bat. Carga aux."},
    {"Command6", Kind::Button, 1605, 825, 720, 315, 0, "GSR"},
    {"Command15", Kind::Button, 2325, 825, 750, 315, 0, "DRA"},
    {"Command9", Kind::Button, 8970, 930, 420, 255, 0, "A"},
    {"Command10", Kind::Button, 8970, 1200, 420, 255, 0, "B"},
    {"Command11", Kind::Button, 8970, 1470, 420, 255, 0, "C"},
    {"Command19", Kind::Button, 7035, 1950, 240, 405, 0, "D"},
    {"SSRibbon1", Kind::Button, 8880, 1980, 525, 315, 0, "Radar"},
    {"Command1", Kind::Button, 2310, 3615, 225, 375, 0, "1"},
    {"Command2", Kind::Button, 2550, 3615, 225, 375, 0, "2"},
    {"Command3", Kind::Button, 2790, 3615, 225, 375, 0, "3"},
    {"Command17", Kind::Button, 3195, 3765, 465, 405, 0, "QC"},
    {"Command5", Kind::Button, 150, 3780, 810, 225, 0, "Naveg."},
    {"Command8", Kind::Button, 6900, 4980, 330, 390, 0x004040, ""},
    {"Command7", Kind::Button, 7440, 6510, 1455, 375, 0, "Controle Geral"},
    {"Check1", Kind::Check, 8865, 1725, 675, 225, 0x00FF00, "Som"},
    {"Check2", Kind::Check, 5940, 90, 210, 195, 0x808080, ""},
    {"Picture1", Kind::View, 3510, 750, 3450, 2115, 0, ""},
    {"Label11", Kind::Lamp, 210, 6120, 2730, 585, kOff, ""},
    {"Text1", Kind::Log, 3945, 5820, 3435, 1065, 0xFFFF00, "Velorim pronto."},
    {"Label3", Kind::Text, 210, 4080, 1785, 195, 0x00FF00, "Computador integrado"},
    {"Label4", Kind::Text, 210, 4410, 2685, 195, 0x00FF00, "Velocidade: 28800 km/h"},
    {"Label5", Kind::Text, 210, 4650, 2685, 195, 0x00FF00, "Altitude: 47340 km"},
    {"Label6", Kind::Text, 210, 4890, 2685, 195, 0x00FF00, ""},
    {"Label7", Kind::Text, 210, 5130, 2685, 195, 0x00FF00, ""},
    {"Label8", Kind::Text, 210, 5370, 2685, 195, 0x00FF00, ""},
    {"Label9", Kind::Text, 210, 5610, 2685, 195, 0x00FF00, ""},
    {"Label10", Kind::Text, 210, 5850, 2685, 195, 0x00FF00, ""},
    {"Label13", Kind::Text, 1995, 4065, 975, 285, 0x00FF00, "00:00"},
    {"SSPanel5", Kind::Lamp, 135, 1305, 1620, 285, kIdle, "Casco externo"},
    {"SSPanel2", Kind::Lamp, 135, 1605, 1620, 285, kIdle, "Propulsor principal"},
    {"SSPanel7", Kind::Lamp, 135, 1905, 1620, 285, kIdle, "Perda de pressão"},
    {"SSPanel6", Kind::Lamp, 135, 2205, 1620, 285, kIdle, "Apoio à vida"},
    {"Label1", Kind::Lamp, 135, 2505, 1620, 255, kIdle, "RADAR"},
    {"Label19", Kind::Lamp, 855, 2775, 900, 270, kOff, "Traje ativo"},
    {"Label21", Kind::Lamp, 6330, 45, 2325, 270, kIdle, "Ângulo de reentrada incorreto"},
    {"Label24", Kind::Lamp, 7530, 2400, 1770, 225, kOk, "Unid. de baterias A"},
    {"Label25", Kind::Lamp, 7530, 2610, 1770, 225, kOk, "Unid. de baterias B"},
    {"Label26", Kind::Lamp, 7530, 2820, 1770, 225, kOk, "Unid. de baterias C"},
    {"Label29", Kind::Lamp, 7530, 3030, 1770, 225, kOk, "Radiofaróis"},
    {"Label27", Kind::Lamp, 7530, 3240, 1770, 225, kOk, "Sistemas hidráulicos"},
    {"Label28", Kind::Lamp, 7530, 3450, 1770, 225, kOk, "Blindagens térmicas"},
    {"Label30", Kind::Lamp, 7755, 5550, 1035, 375, kDark, "Atividade solar muito intensa"},
    {"Label31", Kind::Lamp, 7785, 5955, 990, 405, kDark, "RADIAÇÃO na cabine"},
    {"Label32", Kind::Lamp, 8910, 3870, 195, 225, kIdle, "H"},
    {"Label14", Kind::Lamp, 6855, 5475, 405, 150, kDark, ""},
    {"Label16", Kind::Lamp, 7035, 1230, 210, 555, kDark, ""},
    {"Label15", Kind::Lamp, 8940, 4500, 165, 165, kDark, ""},
    {"SSPanel13", Kind::Lamp, 3240, 4350, 810, 360, 0x000040, ""},
    {"Label2", Kind::Text, 3285, 4425, 735, 195, 0xFFFFFF, "ALERTA"},
    {"Label18", Kind::Text, 7575, 4920, 465, 195, 0x0000FF, ""},
    {"Label17", Kind::Text, 5940, 5475, 375, 225, 0xFFC0C0, "12"},
    {"CMed1", Kind::Box, 3180, 3300, 2055, 255, 0xFF8080, ""},
    {"CombMP", Kind::Cover, 9240, 3870, 135, 0, 0, ""},
    {"TrajAr", Kind::Box, 180, 3150, 1530, 210, 0x788273, ""},
    {"Shape4", Kind::Box, 3750, 3765, 1485, 255, 0x788273, ""},
    {"Label12(0)", Kind::Cover, 5400, 3690, 135, 135, 0, ""},
    {"Label12(1)", Kind::Cover, 5760, 3300, 150, 165, 0, ""},
    {"Label12(2)", Kind::Cover, 5775, 4035, 135, 120, 0, ""},
    {"Label12(3)", Kind::Cover, 6135, 3675, 105, 135, 0, ""},
    {"Label12(4)", Kind::Cover, 6240, 3690, 150, 135, 0, ""},
    {"Label12(5)", Kind::Cover, 6990, 3615, 315, 255, 0, ""},
    {"Line3", Kind::Line, 7620, 600, 7800, 600, 0x800000, "", 2},
    {"Line4", Kind::Line, 8025, 600, 8205, 600, 0x800000, "", 2},
    {"Line5", Kind::Line, 8430, 600, 8610, 600, 0x800000, "", 2},
    {"Line16", Kind::Line, 3420, 6690, 3420, 6430, 0xFF00FF, "", 3},
    {"Line8", Kind::Line, 8160, 4410, 8160, 4590, kOk, "", 3},
    {"Line13", Kind::Line, 8070, 4500, 8250, 4500, kOk, "", 3},
    {"Line20", Kind::Line, 4845, 5280, 4845, 5295, 0xE0E0E0, "", 2},
    {"Line19", Kind::Line, 4815, 5265, 4830, 5265, 0xE0E0E0, "", 2},
    {"Line15", Kind::Line, 4455, 5190, 4455, 5190, 0x00FFFF, "", 3},
    {"Line21", Kind::Line, 5535, 4845, 6375, 4845, 0x00FF00, "", 1},
    {"Line22", Kind::Line, 5970, 4470, 5970, 5235, 0x00FF00, "", 1},
};

// Extents the gauges can reach, outlined in the --controls overlay.
const std::vector<Control> kCockpitRanges = {
    {"CombMP max", Kind::Cover, 9240, 3870, 135, 2895, 0, ""},
    {"Line1 sweep", Kind::Cover, 1845, 1410, 1080, 1800, 0, ""},
    {"Line21 range", Kind::Cover, 5535, 4455, 840, 795, 0, ""},
    {"Line22 range", Kind::Cover, 5570, 4470, 800, 765, 0, ""},
    {"Line8 range", Kind::Cover, 7620, 4410, 1050, 180, 0, ""},
    {"Line13 range", Kind::Cover, 8070, 3960, 180, 1080, 0, ""},
    {"Line20 range", Kind::Cover, 4540, 5280, 610, 15, 0, ""},
    {"Line19 range", Kind::Cover, 4815, 4820, 15, 760, 0, ""},
    {"MSoL range", Kind::Cover, 7570, 5415, 75, 885, 0, ""},
    {"Line16 range", Kind::Cover, 3398, 5040, 45, 1650, 0, ""},
    {"Tanks range", Kind::Cover, 7620, 600, 990, 1440, 0, ""},
};

const std::vector<Control> kStart = {
    {"Command1", Kind::Button, 60, 1515, 1200, 315, 0, "Inicia"},
    {"Check1", Kind::Check, 45, 1920, 195, 210, 0x404040, ""},
    {"Command2", Kind::Button, 60, 2190, 1200, 315, 0, "Sai do jogo"},
};

const std::vector<Control> kPanel = {
    {"Command2", Kind::Button, 345, 225, 1035, 360, 0, "Ajuda"},
    {"Command3", Kind::Button, 345, 600, 1035, 360, 0, "Finalizar"},
    {"Check1", Kind::Check, 1440, 195, 210, 195, 0x404040, ""},
    {"Image1", Kind::Badge, 1995, 435, 480, 480, 0, ""},
};

QFont uiFont(double twips, bool bold = false) {
  QFont f("Liberation Sans");
  f.setPixelSize(int(twips));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void drawMock(QPainter& p, const Control& c) {
  const QRectF r(c.x, c.y, c.w, c.h);
  switch (c.kind) {
    case Kind::Button: {
      p.fillRect(r, c.color ? bgr(c.color) : QColor(212, 208, 200));
      p.setPen(QPen(Qt::white, 15));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(QPen(QColor(64, 64, 64), 15));
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      p.setFont(uiFont(std::min(150.0, c.h * 0.55), true));
      p.setPen(Qt::black);
      p.drawText(r, Qt::AlignCenter, QString::fromUtf8(c.caption));
      break;
    }
    case Kind::Lamp:
      p.fillRect(r, bgr(c.color));
      p.setPen(QPen(QColor(0, 0, 0, 120), 15));
      p.drawRect(r);
      p.setFont(uiFont(std::min(150.0, c.h * 0.6)));
      p.setPen(Qt::black);
      p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(c.caption));
      break;
    case Kind::Text:
      p.setFont(uiFont(150, true));
      p.setPen(bgr(c.color));
      p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(c.caption));
      break;
    case Kind::Log:
      p.fillRect(r, Qt::black);
      p.setFont(uiFont(135));
      p.setPen(bgr(c.color));
      p.drawText(r.adjusted(45, 30, -300, 0), Qt::AlignLeft | Qt::AlignTop,
                 QString::fromUtf8(c.caption));
      p.fillRect(QRectF(r.right() - 255, r.top(), 255, r.height()), QColor(212, 208, 200));
      break;
    case Kind::Check: {
      if (c.color == 0x00FF00)
        p.fillRect(r, bgr(0x404040));
      else
        p.fillRect(r, bgr(c.color));
      const QRectF box(r.left(), r.center().y() - 97, 195, 195);
      p.fillRect(box.adjusted(15, 15, -15, -15), Qt::white);
      p.setPen(QPen(QColor(64, 64, 64), 15));
      p.drawRect(box.adjusted(15, 15, -15, -15));
      p.setFont(uiFont(150, true));
      p.setPen(bgr(c.color));
      p.drawText(r.adjusted(240, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8(c.caption));
      break;
    }
    case Kind::View: {
      p.fillRect(r, Qt::black);
      p.save();
      p.setClipRect(r);
      const QRectF earth(r.left() - 945, r.top() - 840, 2205, 3495);
      const QTransform t = p.worldTransform();
      const QRectF px = t.mapRect(earth);
      // The photo is stretched into the image's frame, as the game does.
      const int h = int(std::lround(px.height()));
      p.drawImage(earth, velorim::art::earthImage(QSize(h * 534 / 614, h)));
      p.restore();
      break;
    }
    case Kind::Cover:
      p.fillRect(r, Qt::black);
      break;
    case Kind::Box:
      p.setPen(QPen(bgr(c.color).darker(180), 15));
      p.setBrush(bgr(c.color));
      if (std::string(c.name) == "CMed1") p.setBrush(QBrush(QColor(127, 127, 0), Qt::VerPattern));
      p.drawRect(r);
      break;
    case Kind::Line:
      p.setPen(QPen(bgr(c.color), c.width * 15, Qt::SolidLine, Qt::SquareCap));
      p.drawLine(QPointF(c.x, c.y), QPointF(c.w, c.h));
      break;
    case Kind::Badge:
      velorim::art::paintBadge(p, r, false);
      break;
  }
}

void drawOutline(QPainter& p, const Control& c, const QColor& color) {
  QRectF r = c.kind == Kind::Line ? QRectF(QPointF(c.x, c.y), QPointF(c.w, c.h)).normalized()
                                  : QRectF(c.x, c.y, c.w, c.h);
  if (c.kind == Kind::Line) r.adjust(-c.width * 7.5, -c.width * 7.5, c.width * 7.5, c.width * 7.5);
  p.setPen(QPen(color, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  QFont f("Liberation Sans");
  f.setPixelSize(70);
  p.setFont(f);
  p.drawText(r.topLeft() + QPointF(10, 62), QString::fromUtf8(c.name));
}

using PaintFn = void (*)(QPainter&);

QImage render(PaintFn paint, QSize twips, double scale, const std::vector<Control>* mock,
              const std::vector<Control>* outline, const std::vector<Control>* ranges) {
  const QSize px(int(std::ceil(twips.width() * scale / 15)),
                 int(std::ceil(twips.height() * scale / 15)));
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale / 15, scale / 15);
  paint(p);
  if (mock)
    for (const Control& c : *mock) drawMock(p, c);
  if (outline)
    for (const Control& c : *outline) drawOutline(p, c, QColor(255, 40, 200));
  if (ranges)
    for (const Control& c : *ranges) drawOutline(p, c, QColor(40, 255, 255));
  return img;
}

bool save(const QImage& img, const QString& path) {
  if (!img.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bool controls = false, mock = false;
  QString dir;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == "--controls")
      controls = true;
    else if (a == "--mock")
      mock = true;
    else if (a.startsWith("-"))
      dir.clear(), i = argc;
    else
      dir = a;
  }
  if (dir.isEmpty()) {
    std::fprintf(stderr, "usage: velorim-art-preview [--controls] [--mock] OUTDIR\n");
    return 2;
  }
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
    return 1;
  }
  const auto out = [&dir](const QString& name) { return QDir(dir).filePath(name); };
  bool ok = true;

  struct Piece {
    const char* name;
    PaintFn paint;
    QSize size;
    const std::vector<Control>* controls;
    const std::vector<Control>* ranges;
  };
  const Piece pieces[] = {
      {"cockpit", velorim::art::paintCockpitBackground, kCockpitSize, &kCockpit, &kCockpitRanges},
      {"start", velorim::art::paintStartScreen, kStartScreenSize, &kStart, nullptr},
      {"panel", velorim::art::paintControlPanel, kControlPanelSize, &kPanel, nullptr},
  };
  for (int scale : {1, 3}) {
    const QString s = QString("-s%1.png").arg(scale);
    for (const Piece& piece : pieces) {
      ok &= save(render(piece.paint, piece.size, scale, nullptr, nullptr, nullptr),
                 out(piece.name + s));
      if (controls)
        ok &= save(render(piece.paint, piece.size, scale, nullptr, piece.controls, piece.ranges),
                   out(QString(piece.name) + "-controls" + s));
      if (mock)
        ok &= save(render(piece.paint, piece.size, scale, piece.controls, nullptr, nullptr),
                   out(QString(piece.name) + "-mock" + s));
    }
    for (bool bright : {false, true}) {
      QImage badge(QSize(32, 32) * scale, QImage::Format_ARGB32_Premultiplied);
      badge.fill(Qt::transparent);
      QPainter p(&badge);
      p.scale(scale / 15.0, scale / 15.0);
      velorim::art::paintBadge(p, QRectF(0, 0, 480, 480), bright);
      p.end();
      ok &= save(badge, out(QString(bright ? "badge-bright" : "badge-dim") + s));
    }
    ok &= save(velorim::art::earthImage(velorim::art::kEarthAspect * scale), out("earth" + s));
  }
  for (int size : velorim::art::kIconSizes)
    ok &= save(velorim::art::programIcon(size), out(QString("icon-%1.png").arg(size)));
  return ok ? 0 : 1;
}

#include "ui/qt/icons.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace ui::qt {

namespace {

const QColor kInk(40, 44, 52);
const QColor kBlue(38, 96, 190);
const QColor kRed(200, 40, 40);
const QColor kPaper(250, 250, 246);

// Icons are drawn on a 24 x 24 grid, scaled to the size asked for.
using Drawing = std::function<void(QPainter&)>;

QPen Pen(const QColor& colour, double width = 1.6) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Template(QPainter& p) {
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  p.drawRect(QRectF(2.5, 4.5, 19, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 160, 90));
  p.drawPolygon(QPolygonF({{3.5, 18.5}, {9, 10}, {13, 15}, {16, 12}, {20.5, 18.5}}));
  p.setBrush(QColor(235, 180, 40));
  p.drawEllipse(QPointF(16.5, 8.5), 2, 2);
}

void ClearScreen(QPainter& p) {
  p.setPen(Pen(kInk));
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(QRectF(2.5, 3.5, 19, 14));
  p.drawLine(QPointF(8, 21), QPointF(16, 21));
  p.drawLine(QPointF(12, 17.5), QPointF(12, 21));
  p.setPen(Pen(kRed, 2.2));
  p.drawLine(QPointF(7, 6.5), QPointF(17, 14.5));
  p.drawLine(QPointF(17, 6.5), QPointF(7, 14.5));
}

void Zoom(QPainter& p) {
  p.setPen(Pen(kInk, 2));
  p.setBrush(QColor(210, 230, 250));
  p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
  p.setPen(Pen(kInk, 3.2));
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
  p.setPen(Pen(kBlue, 1.6));
  p.drawLine(QPointF(7, 10), QPointF(13, 10));
  p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

void Reset(QPainter& p) {
  p.setPen(Pen(kRed, 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(4, 4, 16, 16), 100 * 16, 290 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawPolygon(QPolygonF({{9.5, 1.5}, {15.5, 4.2}, {10.5, 8.5}}));
}

void Save(QPainter& p) {
  p.setPen(Pen(kInk));
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}}));
  p.setBrush(kPaper);
  p.drawRect(QRectF(7, 3, 9, 6));
  p.drawRect(QRectF(6, 13, 12, 8));
  p.setPen(Pen(kInk, 1));
  p.drawLine(QPointF(8, 16), QPointF(16, 16));
  p.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
}

// A folder with its front flap opening towards the viewer.
void OpenListing(QPainter& p) {
  const QColor back(214, 168, 64);
  const QColor front(242, 200, 96);
  p.setPen(Pen(kInk));
  p.setBrush(back);
  p.drawPolygon(
      QPolygonF({{2.5, 5.5}, {9, 5.5}, {11, 7.5}, {19.5, 7.5}, {19.5, 19.5}, {2.5, 19.5}}));
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 9.5, 12, 6));
  p.setBrush(front);
  p.drawPolygon(QPolygonF({{2.5, 19.5}, {6.5, 11.5}, {22.5, 11.5}, {19.5, 19.5}}));
}

void Copy(QPainter& p) {
  p.setPen(Pen(kInk));
  p.setBrush(QColor(225, 225, 220));
  p.drawRect(QRectF(3.5, 2.5, 12, 15));
  p.setBrush(kPaper);
  p.drawRect(QRectF(8.5, 6.5, 12, 15));
  p.setPen(Pen(kBlue, 1.2));
  for (double y : {10.5, 13.5, 16.5}) p.drawLine(QPointF(11, y), QPointF(18, y));
}

// A curved arrow turning back to the left: the last step taken back.
void Undo(QPainter& p) {
  p.setPen(Pen(kBlue, 2.6));
  p.setBrush(Qt::NoBrush);
  QPainterPath bend(QPointF(18.5, 19.5));
  bend.cubicTo(QPointF(22.5, 13), QPointF(19, 7.5), QPointF(12, 7.5));
  bend.lineTo(QPointF(9, 7.5));
  p.drawPath(bend);
  p.setPen(Pen(kBlue, 1));
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({{2.5, 7.5}, {9.5, 2.5}, {9.5, 12.5}}));
}

// The same arrow turning to the right: the step brought back.
void Redo(QPainter& p) {
  p.translate(24, 0);
  p.scale(-1, 1);
  Undo(p);
}

void Help(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(12, 12), 10, 10);
  QFont font;
  font.setBold(true);
  font.setPixelSize(16);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, "?");
}

void Up(QPainter& p) {
  p.setPen(Pen(kInk, 1.2));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({{5, 16}, {12, 7}, {19, 16}}));
}

void Down(QPainter& p) {
  p.setPen(Pen(kInk, 1.2));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({{5, 8}, {12, 17}, {19, 8}}));
}

void ClearCode(QPainter& p) {
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({{4, 2.5}, {15, 2.5}, {19, 6.5}, {19, 21.5}, {4, 21.5}}));
  p.setPen(Pen(QColor(120, 120, 120), 1));
  for (double y : {7.5, 10.5, 13.5}) p.drawLine(QPointF(7, y), QPointF(15, y));
  p.setPen(Pen(kRed, 2.4));
  p.drawLine(QPointF(12, 13), QPointF(21, 22));
  p.drawLine(QPointF(21, 13), QPointF(12, 22));
}

// A 4 x 4 corner of the UDG grid, its cells set where `set` says.
void UdgCells(QPainter& p, const QPointF& at, double cell, const bool (&set)[4][4]) {
  p.setPen(Pen(QColor(110, 110, 110), 0.8));
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      p.setBrush(set[row][column] ? QColor(Qt::black) : QColor(Qt::white));
      p.drawRect(QRectF(at.x() + column * cell, at.y() + row * cell, cell, cell));
    }
  }
}

// A round badge with a bold digit: the value every cell is given.
void DigitBadge(QPainter& p, const QString& digit) {
  p.setPen(Pen(Qt::white, 1.2));
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(17.5, 17.5), 6, 6);
  QFont font;
  font.setBold(true);
  font.setPixelSize(10);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(11.5, 11.5, 12, 12), Qt::AlignCenter, digit);
}

// All cells clear: a white grid, every value 0.
void UdgClear(QPainter& p) {
  const bool none[4][4] = {};
  UdgCells(p, {1.5, 1.5}, 4.5, none);
  DigitBadge(p, "0");
}

// All cells set: a black grid, every value 1.
void UdgFill(QPainter& p) {
  bool all[4][4];
  for (auto& row : all) std::fill(std::begin(row), std::end(row), true);
  UdgCells(p, {1.5, 1.5}, 4.5, all);
  DigitBadge(p, "1");
}

// The grid's face becomes lines of code: a small pattern, an arrow, a page.
void UdgGenerate(QPainter& p) {
  const bool face[4][4] = {{false, true, true, false},
                           {true, false, false, true},
                           {true, true, true, true},
                           {true, false, false, true}};
  // The character alone, crisp at small sizes: its set cells on white.
  p.setPen(Pen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(0.5, 0.5, 13, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (face[row][column]) p.drawRect(QRectF(1 + column * 3, 1 + row * 3, 3, 3));
    }
  }
  p.setPen(Pen(kInk, 1));
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({{13.5, 7.5}, {20, 7.5}, {23, 10.5}, {23, 23}, {13.5, 23}}));
  p.setPen(Pen(kBlue, 1.2));
  for (double y : {12.0, 15.0, 18.0, 21.0}) p.drawLine(QPointF(15.5, y), QPointF(21, y));
  const QColor green(30, 140, 60);
  p.setPen(Pen(green, 2));
  p.setBrush(Qt::NoBrush);
  QPainterPath bend(QPointF(6.5, 14.5));
  bend.quadTo(QPointF(6.5, 19), QPointF(10, 19));
  p.drawPath(bend);
  p.setPen(Qt::NoPen);
  p.setBrush(green);
  p.drawPolygon(QPolygonF({{9.5, 15.8}, {13.3, 19}, {9.5, 22.2}}));
}

void Stop(QPainter& p) {
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    const double angle = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
    octagon << QPointF(12 + 10.5 * std::cos(angle), 12 + 10.5 * std::sin(angle));
  }
  p.setPen(Pen(Qt::white, 1.2));
  p.setBrush(kRed);
  p.drawPolygon(octagon);
  p.setPen(Pen(Qt::white, 2.6));
  p.drawLine(QPointF(8, 8), QPointF(16, 16));
  p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

const std::map<std::string, Drawing>& Icons() {
  static const std::map<std::string, Drawing> icons{
      {"template", Template},
      {"clear-screen", ClearScreen},
      {"zoom", Zoom},
      {"reset", Reset},
      {"save", Save},
      {"open-listing", OpenListing},
      {"copy", Copy},
      {"undo", Undo},
      {"redo", Redo},
      {"help", Help},
      {"up", Up},
      {"down", Down},
      {"clear-code", ClearCode},
      {"udg-clear", UdgClear},
      {"udg-fill", UdgFill},
      {"udg-generate", UdgGenerate},
      {"stop", Stop},
  };
  return icons;
}

// The Spectrum's rainbow stripes, bottom right of a badge.
void Stripes(QPainter& p, const QRectF& box) {
  const QColor colours[] = {QColor(215, 0, 0), QColor(215, 215, 0), QColor(0, 215, 0),
                            QColor(0, 215, 215)};
  const double w = box.height() * 0.22;
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    const double x = box.right() - box.height() * 1.1 + i * w;
    p.setBrush(colours[i]);
    p.drawPolygon(QPolygonF({{x, box.bottom()},
                             {x + box.height() * 0.55, box.top()},
                             {x + box.height() * 0.55 + w, box.top()},
                             {x + w, box.bottom()}}));
  }
}

struct Badge {
  QString title;
  QString subtitle;
  QColor back;
  QColor text;
};

const std::map<std::string, Badge>& Badges() {
  static const std::map<std::string, Badge> badges{
      {"logo-brezomar", {"Brezomar", "proyecto", QColor(20, 20, 24), Qt::white}},
      {"logo-plumio", {"Plumio", "web", QColor(0, 0, 160), Qt::white}},
      {"logo-tarvex", {"Tarvex", "GDU", QColor(0, 110, 110), Qt::white}},
      {"banner-brezomar", {"BREZOMAR", "ZX-Spectrum homebrew", QColor(20, 20, 24), Qt::white}},
  };
  return badges;
}

// The largest pixel size up to `largest` at which `text` fits `width`.
QFont FittingFont(const QString& text, bool bold, int largest, double width) {
  QFont font;
  font.setBold(bold);
  for (int size = largest; size > 6; --size) {
    font.setPixelSize(size);
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) break;
  }
  return font;
}

QPixmap DrawBadge(const Badge& badge, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
  p.setPen(QPen(badge.back.darker(160), 1));
  p.setBrush(badge.back);
  p.drawRoundedRect(box, 3, 3);
  p.save();
  p.setClipRect(box);
  Stripes(p, box);
  p.restore();
  const double text_width = box.width() - 8 - size.height() * 0.9;
  // The small badges share one title size, the one their longest title fits.
  QString fitted = badge.title;
  if (size == NaturalIconSize("logo-plumio")) {
    for (const auto& [name, other] : Badges()) {
      if (NaturalIconSize(name) == size && other.title.size() > fitted.size()) {
        fitted = other.title;
      }
    }
  }
  p.setFont(FittingFont(fitted, true, size.height() * 4 / 10, text_width));
  p.setPen(badge.text);
  const QRectF title_box = box.adjusted(5, 2, 0, -size.height() * 0.42);
  p.drawText(title_box, Qt::AlignLeft | Qt::AlignBottom, badge.title);
  p.setFont(FittingFont(badge.subtitle, false, size.height() * 26 / 100, text_width));
  p.setPen(badge.text.darker(130));
  const QRectF subtitle_box = box.adjusted(5, size.height() * 0.58, 0, -2);
  p.drawText(subtitle_box, Qt::AlignLeft | Qt::AlignTop, badge.subtitle);
  return pixmap;
}

// A small pen lying from the top right down to its tip at the origin.
void Pen(QPainter& p, double length) {
  const double w = length / 6;
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(250, 210, 60));
  p.drawRect(QRectF(length * 0.3, -w / 2, length * 0.55, w));
  p.setBrush(QColor(230, 90, 90));
  p.drawRect(QRectF(length * 0.85, -w / 2, length * 0.15, w));
  p.setBrush(QColor(240, 220, 180));
  p.drawPolygon(QPolygonF({{0, 0}, {length * 0.3, -w / 2}, {length * 0.3, w / 2}}));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({{0, 0}, {length * 0.1, -w / 6}, {length * 0.1, w / 6}}));
}

// The help window's picture: a little Spectrum screen with a figure being
// traced, beside the editor's name, on the dark face of the link badges.
QPixmap DrawHelpTitle(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
  const QColor face(20, 20, 24);
  p.setPen(QPen(face.darker(160), 1));
  p.setBrush(face);
  p.drawRoundedRect(box, 5, 5);
  p.save();
  p.setClipRect(box);
  Stripes(p, box.adjusted(0, box.height() * 0.62, 0, 0));
  p.restore();
  // The screen: border, paper, a house traced in ink.
  const double h = box.height() - 16;
  const QRectF border(8, 8, h * 256 / 176 * 0.9, h);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 192));
  p.drawRect(border);
  const QRectF paper = border.adjusted(6, 6, -6, -6);
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(paper);
  const auto at = [&paper](double x, double y) {
    return QPointF(paper.left() + x * paper.width(), paper.top() + y * paper.height());
  };
  p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(
      QPolygonF({at(0.2, 0.9), at(0.2, 0.5), at(0.45, 0.22), at(0.7, 0.5), at(0.7, 0.9)}));
  p.drawRect(QRectF(at(0.38, 0.65), at(0.52, 0.9)));
  p.drawEllipse(QRectF(at(0.74, 0.1), at(0.9, 0.33)));
  p.save();
  p.translate(at(0.7, 0.9));
  p.rotate(-40);
  Pen(p, paper.height() * 0.75);
  p.restore();
  // The name and what the window is.
  const double left = border.right() + 12;
  const double text_width = box.right() - left - 6;
  p.setPen(Qt::white);
  p.setFont(FittingFont("Plumio", true, static_cast<int>(box.height() * 0.34), text_width));
  p.drawText(QRectF(left, box.top() + 6, text_width, box.height() * 0.42),
             Qt::AlignLeft | Qt::AlignBottom, "Plumio");
  p.setPen(QColor(200, 200, 200));
  p.setFont(
      FittingFont("Ayuda integrada", false, static_cast<int>(box.height() * 0.17), text_width));
  p.drawText(QRectF(left, box.top() + box.height() * 0.5, text_width, box.height() * 0.3),
             Qt::AlignLeft | Qt::AlignTop, "Ayuda integrada");
  return pixmap;
}

}  // namespace

QPixmap IconPixmap(const std::string& name, QSize size) {
  if (size.isEmpty()) return QPixmap();
  if (name == "help-title") return DrawHelpTitle(size);
  if (auto badge = Badges().find(name); badge != Badges().end()) {
    return DrawBadge(badge->second, size);
  }
  const auto icon = Icons().find(name);
  if (icon == Icons().end()) return QPixmap();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / 24.0, size.height() / 24.0);
  icon->second(p);
  return pixmap;
}

QSize NaturalIconSize(const std::string& name) {
  // The classic sizes of web badges.
  if (name == "banner-brezomar") return QSize(120, 31);
  if (name == "help-title") return QSize(250, 100);
  if (Badges().count(name) != 0) return QSize(88, 31);
  return QSize(22, 22);
}

QCursor PenCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A pen lying from the top right down to its tip at (1, 30).
  p.translate(1, 30);
  p.rotate(-45);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(250, 210, 60));
  p.drawRect(QRectF(8, -3, 20, 6));
  p.setBrush(QColor(230, 90, 90));
  p.drawRect(QRectF(28, -3, 5, 6));
  p.setBrush(QColor(240, 220, 180));
  p.drawPolygon(QPolygonF({{0, 0}, {8, -3}, {8, 3}}));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({{0, 0}, {3, -1.1}, {3, 1.1}}));
  p.end();
  return QCursor(pixmap, 1, 30);
}

}  // namespace ui::qt

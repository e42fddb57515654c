// Draws the program's own pictures once; the results are committed under src/graphic and
// compiled in as a resource. Run: draw_graphics <output folder>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

void ball(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(255, 140, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void paddle(QPainter& p, QPointF c, double r, double angle, QColor rubber) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(QColor(200, 150, 90));
    p.drawRoundedRect(QRectF(-r * 0.18, r * 0.8, r * 0.36, r * 1.1), 4, 4);
    p.setBrush(rubber);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QPointF(0, 0), r, r * 1.05);
    p.restore();
}

QImage background() {
    QImage img(800, 600, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, QColor(40, 80, 170));
    g.setColorAt(1, QColor(10, 30, 90));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int x = -600; x < 800; x += 24) p.drawLine(x, 600, x + 600, 0);
    return img;
}

QImage table() {
    QImage img(220, 150, QImage::Format_RGB32);
    img.fill(QColor(20, 50, 120));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF top({{20, 110}, {200, 110}, {170, 45}, {50, 45}});
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(20, 110, 60));
    p.drawPolygon(top);
    p.drawLine(QPointF(110, 110), QPointF(110, 45));
    p.setPen(QPen(QColor(230, 230, 230), 2));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(35, 70, 150, 12));
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.drawLine(QPointF(30, 112), QPointF(30, 140));
    p.drawLine(QPointF(190, 112), QPointF(190, 140));
    ball(p, {150, 30}, 8);
    return img;
}

QImage paddles() {
    QImage img(180, 150, QImage::Format_RGB32);
    img.fill(QColor(20, 50, 120));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paddle(p, {65, 65}, 38, -25, QColor(200, 20, 30));
    paddle(p, {115, 70}, 38, 25, QColor(25, 25, 25));
    ball(p, {90, 22}, 10);
    return img;
}

QImage trophy() {
    QImage img(180, 150, QImage::Format_RGB32);
    img.fill(QColor(20, 50, 120));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(50, 0, 130, 0);
    gold.setColorAt(0, QColor(190, 140, 20));
    gold.setColorAt(0.5, QColor(255, 220, 90));
    gold.setColorAt(1, QColor(170, 120, 10));
    p.setPen(QPen(QColor(120, 80, 0), 2));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(55, 20);
    cup.lineTo(125, 20);
    cup.cubicTo(125, 70, 105, 85, 90, 88);
    cup.cubicTo(75, 85, 55, 70, 55, 20);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 30), 5));
    p.drawArc(QRectF(35, 28, 30, 34), 90 * 16, 180 * 16);
    p.drawArc(QRectF(115, 28, 30, 34), 270 * 16, 180 * 16);
    p.setPen(QPen(QColor(120, 80, 0), 2));
    p.setBrush(gold);
    p.drawRect(QRectF(84, 88, 12, 22));
    p.drawRoundedRect(QRectF(62, 110, 56, 14), 3, 3);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"), 11, QFont::Bold);
    p.setFont(f);
    p.drawText(QRectF(0, 126, 180, 22), Qt::AlignCenter, QStringLiteral("FINALE"));
    return img;
}

QImage icon() {
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paddle(p, {28, 26}, 20, -30, QColor(200, 20, 30));
    ball(p, {48, 14}, 7);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    bool ok = background().save(out + QStringLiteral("/backblau.jpg"), "JPG", 90);
    ok = table().save(out + QStringLiteral("/falnor1_z.jpg"), "JPG", 92) && ok;
    ok = paddles().save(out + QStringLiteral("/sevi1.jpg"), "JPG", 92) && ok;
    ok = trophy().save(out + QStringLiteral("/tt_final.jpg"), "JPG", 92) && ok;
    ok = icon().save(out + QStringLiteral("/morvane3.ico"), "ICO") && ok;
    return ok ? 0 : 1;
}

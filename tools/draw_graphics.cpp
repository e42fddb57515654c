// Draws the program's own pictures once; the results are committed under src/graphic and
// compiled in as a resource. Run: draw_graphics <output folder>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The highlight comes from moving the gradient's centre up and left by a third of the radius: for
// r = 10 it sits about 3.3 pixels off in both directions and fades from white to orange over 14
// pixels. The painter's pen and brush are left changed, unlike in paddle, so table, paddles and
// icon call this last.
void ball(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(255, 140, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Here c is the middle of the blade, not of the whole paddle, and sizes scale with r except the
// pen widths and the handle's corner rounding. Save and restore keep the shift, rotation, pen and
// brush from leaking into what the caller paints next.
void paddle(QPainter& p, QPointF c, double r, double angle, QColor rubber) {
    p.save();
    p.translate(c);
    // Rotating after the translation turns the paddle about c. Positive angles turn clockwise on
    // screen, so the handle, which hangs down at 0, swings to the left at 25 and to the right at
    // -25.
    p.rotate(angle);
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(QColor(200, 150, 90));
    // The handle goes first so that the blade covers its upper end. With r = 38 it runs from 30.4
    // to 72.2 below the centre, while the blade reaches down to 39.9.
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
    // The diagonals start a full picture height to the left, because a line climbs 600 while
    // moving 600 to the right. Starting at x = 0 would leave the upper left triangle bare. The
    // pen's alpha of 18 out of 255 keeps them faint over the gradient.
    for (int x = -600; x < 800; x += 24) p.drawLine(x, 600, x + 600, 0);
    return img;
}

QImage table() {
    QImage img(220, 150, QImage::Format_RGB32);
    img.fill(QColor(20, 50, 120));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The far edge is 120 wide against 200 for the near one, which gives the perspective. The
    // centre line, net and legs below use fixed coordinates fitted to these corners, so they must
    // be moved along with them.
    const QPolygonF top({{20, 110}, {200, 110}, {170, 45}, {50, 45}});
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(20, 110, 60));
    p.drawPolygon(top);
    p.drawLine(QPointF(110, 110), QPointF(110, 45));
    p.setPen(QPen(QColor(230, 230, 230), 2));
    p.setBrush(QColor(255, 255, 255, 90));
    // At about y = 76 the table's sides lie near x = 36 and x = 184, so a net from 35 to 185 spans
    // it there. The brush is partly transparent so that the green and the centre line show
    // through.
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
    // The two handles cross: the first ends near x = 95 and the second near x = 85. The second
    // paddle lies on top because it is painted later.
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
    // The gradient is fixed in picture coordinates, not relative to each shape, so cup, stem and
    // foot share one bright band at x = 90, the axis they are all centred on.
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
    // This curve ends on the starting point, which closes the outline without closeSubpath. Its
    // lowest point, (90, 88), is where the stem begins.
    cup.cubicTo(75, 85, 55, 70, 55, 20);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 30), 5));
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Starting at 90
    // and spanning 180 gives the left half of the ellipse; starting at 270 in the next call gives
    // the right half.
    p.drawArc(QRectF(35, 28, 30, 34), 90 * 16, 180 * 16);
    p.drawArc(QRectF(115, 28, 30, 34), 270 * 16, 180 * 16);
    p.setPen(QPen(QColor(120, 80, 0), 2));
    p.setBrush(gold);
    p.drawRect(QRectF(84, 88, 12, 22));
    p.drawRoundedRect(QRectF(62, 110, 56, 14), 3, 3);
    p.setPen(Qt::white);
    // Qt substitutes another font if this family is not installed, so the lettering can differ
    // between machines. Drawing text also needs the application object that main creates first.
    QFont f(QStringLiteral("Liberation Sans"), 11, QFont::Bold);
    p.setFont(f);
    p.drawText(QRectF(0, 126, 180, 22), Qt::AlignCenter, QStringLiteral("FINALE"));
    return img;
}

// Unlike the other pictures this one has an alpha channel, so the area around paddle and ball
// stays see-through. The fill is required because a new QImage holds uninitialised pixels.
QImage icon() {
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paddle(p, {28, 26}, 20, -30, QColor(200, 20, 30));
    ball(p, {48, 14}, 7);
    return img;
}

// GIF: Qt reads the format but does not write it. The picture as 256 colours, its pixels
// written as plain 9-bit codes with a clear code before the table could grow past 9 bits, which
// every GIF reader decodes.
bool saveGif(const QImage& picture, const QString& path) {
    // Indexed8 stores one byte per pixel, an index into the colour table. That byte is written
    // below directly as a code, so the conversion has to come before everything else.
    const QImage img =
        picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray out("GIF89a");
    // GIF stores its 16-bit numbers low byte first: a width of 240 becomes F0 00.
    auto word = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    word(img.width());
    word(img.height());
    out.append(char(0xF7));  // global colour table of 256 entries
    out.append('\0');
    out.append('\0');
    const QList<QRgb> colours = img.colorTable();
    for (int i = 0; i < 256; ++i) {
        // The header announces 256 entries, so a shorter table is padded with black. Without the
        // padding a reader would take the following image data for colours.
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(',');
    word(0);
    word(0);
    word(img.width());
    word(img.height());
    // Zero flags mean that the image has no colour table of its own and is not interlaced, so the
    // rows follow from top to bottom.
    out.append('\0');
    out.append(char(8));  // minimum code size
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Packs 9-bit codes into bytes, lowest bits first. At most 7 bits wait between calls, so 16
    // are the most ever held. Example: 256 emits 00 and leaves one set bit; a following 5 makes 11
    // in the buffer, emits 0B and leaves two zero bits.
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 9;
        while (count >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    int sinceClear = 0;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* line = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            // A reader adds one table entry for each code after the first that follows a clear.
            // Numbering starts at 258, so 250 pixels fill it up to 506, below the 512 at which
            // codes would become 10 bits wide. The count runs on across rows, and the stream opens
            // with a clear because it starts at zero.
            if (sinceClear == 0) put(kClear);
            put(line[x]);
            sinceClear = (sinceClear + 1) % 250;
        }
    }
    put(kEnd);
    // The last bits go out as a byte padded with zeros; otherwise the end code could be cut off.
    if (count > 0) codes.append(char(bits & 0xFF));
    // Image data is split into blocks with a length byte in front, hence the limit of 255. A 16 by
    // 16 lamp gives 259 codes, or 292 bytes, stored as blocks of 255 and 37.
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    // An empty block ends the image data, and the semicolon ends the file.
    out.append('\0');
    out.append(';');
    QFile f(path);
    // The result is false if the file cannot be opened or write accepts fewer bytes than were
    // built.
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

// Filling is not optional, since QImage does not initialise its pixels. The default grey is solid
// and becomes part of the picture.
QImage canvas(int w, int h, QColor ground = QColor(212, 208, 200)) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ground);
    return img;
}

// The pairing-check buttons: a round lamp, red when up, blue when pressed.
QImage lamp(QColor colour) {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The bright spot sits up and left of the lamp's middle at (8, 8). Highlight, body and rim all
    // derive from the one colour passed in, so another lamp needs only another colour.
    QRadialGradient g(QPointF(6, 6), 9);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return img;
}

// The grey block the member list's rows are dragged by, with an arrow to another group.
QImage moverBox() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(3, 8, 12, 16));
    p.setPen(QPen(QColor(20, 90, 30), 3));
    p.drawLine(QPointF(17, 16), QPointF(28, 16));
    p.drawLine(QPointF(23, 10), QPointF(29, 16));
    p.drawLine(QPointF(23, 22), QPointF(29, 16));
    return img;
}

// The hub's buttons: players into a group, the schedule of a group, printing.
QImage assignPicture() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(30, 80, 170));
        p.drawEllipse(QPointF(6 + 10 * i, 6), 3, 3);
        // The left edge of 2.5 and the width of 7 centre each body under its head, at x = 6, 16
        // and 26. The short line further down joins the middle figure to the box.
        p.drawRoundedRect(QRectF(2.5 + 10 * i, 10, 7, 7), 2, 2);
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 20, 24, 10));
    p.drawLine(QPointF(16, 17), QPointF(16, 20));
    return img;
}

QImage schedulePicture() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(5, 2, 22, 28));
    // Five rows at y = 7, 12, 17, 22 and 27 stay within the sheet, which spans 2 to 30.
    // Antialiasing is left off here, as the lines are all horizontal on whole coordinates.
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(200, 20, 30), 2));
        p.drawLine(8, 7 + 5 * i, 13, 7 + 5 * i);
        p.setPen(QPen(QColor(30, 80, 170), 2));
        p.drawLine(17, 7 + 5 * i, 24, 7 + 5 * i);
    }
    return img;
}

QImage printPicture() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(120, 120, 120));
    // The order gives the depth: the body covers the lower edge of the sheet behind it, and the
    // front sheet is then painted over the body.
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 19, 16, 10));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
    return img;
}

// The barcode switch of the print page: bars over a white ground.
QImage barcodePicture() {
    QImage img = canvas(48, 24, Qt::white);
    QPainter p(&img);
    const int widths[] = {1, 3, 1, 1, 2, 1, 3, 2, 1, 1, 2, 3, 1, 2, 1, 1, 3, 1};
    int x = 3;
    // Even entries are bars and odd ones gaps. The widths add up to 30, so x runs from 3 to 33 and
    // the index ends the loop; the 18 must be kept equal to the length of the array.
    for (int i = 0; i < 18 && x < 45; ++i) {
        if (i % 2 == 0) p.fillRect(QRect(x, 3, widths[i], 18), Qt::black);
        x += widths[i];
    }
    return img;
}

// The exact game-score dialog as the help window explains it: above, the two players with the
// winner switch between them; below, the keypad for the mouse.
QImage scoreDialogTop() {
    QImage img = canvas(240, 56);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 9, QFont::Bold));
    // The two name boxes mirror each other about x = 120, leaving 94 to 146 free for the arrows.
    const QRectF a(8, 8, 86, 22), b(146, 8, 86, 22);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 230, 230));
    p.drawRect(a);
    p.setBrush(QColor(230, 235, 255));
    p.drawRect(b);
    p.drawText(a, Qt::AlignCenter, QStringLiteral("Spieler A"));
    p.drawText(b, Qt::AlignCenter, QStringLiteral("Spieler B"));
    p.setPen(QPen(QColor(20, 110, 30), 2.5));
    p.drawLine(QPointF(102, 15), QPointF(138, 15));
    p.drawLine(QPointF(102, 15), QPointF(108, 10));
    p.drawLine(QPointF(138, 15), QPointF(132, 20));
    p.drawLine(QPointF(102, 23), QPointF(138, 23));
    p.drawLine(QPointF(138, 23), QPointF(132, 18));
    // Text takes the pen's colour, so without this the score would appear in the green of the
    // arrows.
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    p.drawText(QRectF(0, 34, 240, 18), Qt::AlignCenter, QStringLiteral("3 : 1"));
    return img;
}

QImage scoreDialogBottom() {
    QImage img = canvas(240, 84);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 9, QFont::Bold));
    for (int d = 0; d < 10; ++d) {
        const QRectF key(8 + (d % 5) * 30, 8 + (d / 5) * 30, 26, 26);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(240, 240, 240));
        p.drawRoundedRect(key, 3, 3);
        p.setPen(Qt::black);
        // The keys read 1 to 5 above and 6 to 9 then 0 below: d = 0 gives 1, while d = 9, in the
        // last column of the second row, gives 10 % 10 = 0.
        p.drawText(key, Qt::AlignCenter, QString::number((d + 1) % 10));
    }
    // The mouse: left button plus, right button minus.
    const QRectF mouse(182, 10, 44, 64);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(mouse, 20, 20);
    p.drawLine(QPointF(204, 10), QPointF(204, 38));
    p.drawLine(QPointF(182, 38), QPointF(226, 38));
    p.setPen(QColor(20, 110, 30));
    p.drawText(QRectF(182, 14, 22, 22), Qt::AlignCenter, QStringLiteral("+"));
    p.setPen(QColor(200, 20, 30));
    p.drawText(QRectF(204, 14, 22, 22), Qt::AlignCenter, QStringLiteral("-"));
    return img;
}

// The selector's hidden picture: a road-works sign.
QImage underConstruction() {
    QImage img = canvas(96, 86);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the 7-pixel border lies outside the triangle. Round joins keep the top corner inside
    // the picture; a mitred one would stick out about 7 pixels above y = 6.
    p.setPen(QPen(QColor(200, 20, 30), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{48, 6}, {90, 80}, {6, 80}}));
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(42, 36), 4, 4);
    p.drawLine(QPointF(42, 43), QPointF(38, 58));
    p.drawLine(QPointF(38, 58), QPointF(32, 70));
    p.drawLine(QPointF(38, 58), QPointF(45, 70));
    p.drawLine(QPointF(41, 47), QPointF(52, 55));
    p.drawLine(QPointF(52, 55), QPointF(58, 67));
    // The heap is filled without a pen, as the 4-pixel outline still set would enlarge it.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{56, 71}, {66, 60}, {77, 71}}));
    return img;
}

// The sex choice of the TOP pages: the male sign beside the first option, the female sign
// beside the second.
QImage duoPicture() {
    QImage img = canvas(28, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 70, 200), 2.5));
    p.drawEllipse(QPointF(11, 15), 6, 6);
    // The shaft starts on the circle's rim at 45 degrees, so that it does not cut into the open
    // ring.
    p.drawLine(QPointF(15.5, 10.5), QPointF(22, 4));
    p.drawLine(QPointF(22, 4), QPointF(16, 4));
    p.drawLine(QPointF(22, 4), QPointF(22, 10));
    p.setPen(QPen(QColor(210, 40, 60), 2.5));
    p.drawEllipse(QPointF(14, 31), 6, 6);
    p.drawLine(QPointF(14, 37), QPointF(14, 46));
    p.drawLine(QPointF(10, 42), QPointF(18, 42));
    return img;
}

// The certificate button of the knock-out windows: a sheet with a heading and lines, and a
// seal with two ribbons at its foot.
QImage certificatePicture() {
    QImage img = canvas(28, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 40), 1));
    p.setBrush(QColor(255, 248, 220));
    // Half-pixel coordinates let the 1-pixel antialiased outline cover whole pixels instead of
    // blurring over two.
    p.drawRect(QRectF(3.5, 1.5, 21, 19));
    p.setPen(QPen(QColor(30, 70, 160), 2));
    p.drawLine(QPointF(8, 5), QPointF(20, 5));
    p.setPen(QPen(QColor(110, 110, 110), 1));
    for (int i = 0; i < 2; ++i) p.drawLine(QPointF(7, 9.5 + 3 * i), QPointF(21, 9.5 + 3 * i));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawPolygon(QPolygonF({{16, 18}, {14.5, 23.5}, {17, 22}, {18.5, 23.5}}));
    p.drawPolygon(QPolygonF({{19, 18}, {18.5, 23.5}, {21, 22}, {22.5, 23.5}}));
    p.setBrush(QColor(220, 170, 30));
    p.setPen(QPen(QColor(160, 110, 10), 1));
    // The seal comes after the ribbons to hide their upper ends: it reaches down to y = 20, and
    // they start at 18 and hang below the sheet.
    p.drawEllipse(QPointF(18.5, 16.5), 3.5, 3.5);
    return img;
}

}  // namespace

// The application object must exist before any picture with text is drawn. It also removes the
// options Qt itself recognises from argv, so the folder is read only afterwards; with no argument
// the current directory is used.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    bool ok = background().save(out + QStringLiteral("/backblau.jpg"), "JPG", 90);
    // The save stands before "&& ok" so that it runs even after an earlier failure. With the
    // operands swapped, the first failure would skip all later pictures. One failed save is enough
    // to make the exit code 1.
    ok = table().save(out + QStringLiteral("/falnor1_z.jpg"), "JPG", 92) && ok;
    ok = paddles().save(out + QStringLiteral("/sevi1.jpg"), "JPG", 92) && ok;
    ok = trophy().save(out + QStringLiteral("/tt_final.jpg"), "JPG", 92) && ok;
    ok = icon().save(out + QStringLiteral("/morvane3.ico"), "ICO") && ok;
    ok = saveGif(lamp(QColor(220, 30, 30)), out + QStringLiteral("/red2a.gif")) && ok;
    ok = saveGif(lamp(QColor(30, 70, 220)), out + QStringLiteral("/blue2a.gif")) && ok;
    ok = moverBox().save(out + QStringLiteral("/moverbox1.bmp"), "BMP") && ok;
    ok = assignPicture().save(out + QStringLiteral("/zuordnen.bmp"), "BMP") && ok;
    ok = schedulePicture().save(out + QStringLiteral("/ablauf_erstellen.bmp"), "BMP") && ok;
    ok = printPicture().save(out + QStringLiteral("/print.bmp"), "BMP") && ok;
    ok = saveGif(barcodePicture(), out + QStringLiteral("/barcode1.gif")) && ok;
    ok = saveGif(scoreDialogTop(), out + QStringLiteral("/eergebn_oben.gif")) && ok;
    ok = saveGif(scoreDialogBottom(), out + QStringLiteral("/eergebn_unten.gif")) && ok;
    ok = saveGif(underConstruction(), out + QStringLiteral("/underconstruction00002.gif")) && ok;
    ok = saveGif(duoPicture(), out + QStringLiteral("/duo.gif")) && ok;
    ok = saveGif(certificatePicture(), out + QStringLiteral("/urkunde.gif")) && ok;
    return ok ? 0 : 1;
}
